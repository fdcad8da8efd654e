#include "keyboardLayout/pictureFile.h"

#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PictureFile {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A refusal is logged once for a file as it is (its size and time), however
// often the views ask for it.
void logRefusal(const QString &path, const struct stat *st, const QString &why)
{
    static QMutex mutex;
    static QSet<QString> logged;
    const QString key = st ? QStringLiteral("%1|%2|%3|%4")
                                 .arg(path)
                                 .arg(qint64(st->st_size))
                                 .arg(qint64(st->st_mtim.tv_sec))
                                 .arg(qint64(st->st_mtim.tv_nsec))
                           : path + QLatin1Char('|') + why;
    QMutexLocker lock(&mutex);
    if (logged.contains(key))
        return;
    logged.insert(key);
    qDebug().noquote() << "Keyboard picture" << path << "is refused:" << why;
}

// Opens the picture file for reading: a regular file only (a FIFO is not
// waited on). Returns the open file's descriptor, or -1 with the status and
// the reason.
int openPicture(const QString &path, struct stat *st, Status *status, QString *why)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        *status = err == ENOENT ? Status::Missing : Status::Refused;
        *why = QStringLiteral("it cannot be opened: %1").arg(systemError(err));
        return -1;
    }
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        *why = QStringLiteral("it is not a regular file");
        *status = Status::Refused;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *status = Status::Ok;
    return fd;
}

// What the header says: a PNG picture of an acceptable size.
Status checkHeader(QImageReader &reader, QSize *size, QString *why)
{
    const QByteArray format = reader.format();
    if (format != "png") {
        *why = format.isEmpty()
            ? QStringLiteral("it is not a PNG picture")
            : QStringLiteral("it is not a PNG picture but a %1 one").arg(QString::fromLatin1(format));
        return Status::Refused;
    }
    const QSize claimed = reader.size();
    if (!claimed.isValid() || claimed.isEmpty()) {
        *why = QStringLiteral("its header gives no size: %1").arg(reader.errorString());
        return Status::Refused;
    }
    if (claimed.width() > kMaxSide || claimed.height() > kMaxSide) {
        *why = QStringLiteral("it claims %1 x %2 pixels; a keyboard picture is at most %3 x %3")
                   .arg(claimed.width())
                   .arg(claimed.height())
                   .arg(kMaxSide);
        return Status::Refused;
    }
    if (size)
        *size = claimed;
    return Status::Ok;
}

// Checks the file and, with image given, reads it.
Status load(const QString &path, QSize *size, QImage *image, QString *whyOut)
{
    QString why;
    struct stat st;
    Status status = Status::Refused;
    const int fd = openPicture(path, &st, &status, &why);
    QFile file;
    if (fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        why = QStringLiteral("it cannot be read: %1").arg(file.errorString());
        status = Status::Refused;
    }
    if (status == Status::Ok) {
        // The format from the content, whatever the name says.
        QImageReader reader(&file);
        status = checkHeader(reader, size, &why);
        if (status == Status::Ok && image && !reader.read(image)) {
            why = QStringLiteral("it cannot be decoded: %1").arg(reader.errorString());
            status = Status::Refused;
        }
    }
    if (status == Status::Refused)
        logRefusal(path, fd >= 0 ? &st : nullptr, why);
    if (whyOut)
        *whyOut = why;
    if (status != Status::Ok && image)
        *image = QImage();
    return status;
}

} // namespace

Status check(const QString &path, QSize *size, QString *why)
{
    return load(path, size, nullptr, why);
}

QImage read(const QString &path, QString *why)
{
    QImage image;
    load(path, nullptr, &image, why);
    return image;
}

} // namespace PictureFile
