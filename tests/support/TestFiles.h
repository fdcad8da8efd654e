#pragma once
// Files a test writes and reads back whole, links it plants where the
// program writes, and the pictures of what it showed. Header only.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <unistd.h>

namespace TavrinTest {

// Writes `content` to `path`, replacing it, its folders made as needed.
inline bool writeTestFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size()
           && file.flush();
}

// The file's bytes; `missing` when it cannot be read.
inline QByteArray readTestFile(const QString &path, const QByteArray &missing = QByteArray())
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : missing;
}

// What a planted link points at: `target` made to hold `content`, or made
// to be missing when content is null.
inline bool setLinkTarget(const QString &target, const QByteArray &content)
{
    QFile::remove(target);
    return content.isNull() ? !QFileInfo::exists(target) : writeTestFile(target, content);
}

// A symbolic link at `link` to `target`.
inline bool plantLink(const QString &link, const QString &target)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// Whether `target` is as setLinkTarget left it: holding `content`, or still
// missing when content is null.
inline bool linkTargetUnchanged(const QString &target, const QByteArray &content)
{
    if (content.isNull())
        return !QFileInfo::exists(target) && !QFileInfo(target).isSymLink();
    return QFileInfo(target).isFile() && readTestFile(target) == content;
}

// Where a test leaves the pictures of what it showed, for a look: the build
// tree's test-screenshots/.
inline QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace TavrinTest
