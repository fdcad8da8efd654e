// The one reader of keyboard picture files: a picture is checked from its
// header before anything is decoded, and one that is not a PNG, is larger
// than any keyboard needs or is no regular file is refused with the reason
// in the log (once for the file as it is), without the memory its header
// asks for.

#include "CraftedPng.h"
#include "MessageCapture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "keyboardLayout/pictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <sys/stat.h>

namespace {

QByteArray pngOf(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage sample(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(20, 160, 60));
    image.setPixelColor(0, 0, Qt::red);
    return image;
}

} // namespace

class TestPictureFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pictures_data();
    void pictures();
    void aHugeHeaderAsksForNoMemory();
    void refusalIsLoggedOnceForTheFileAsItIs();
    void notARegularFile();

private:
    QString m_folder;
};

void TestPictureFile::init()
{
    m_folder = TavrinTest::testHome() + QStringLiteral("/pictures");
    QDir(m_folder).removeRecursively();
    QVERIFY(QDir().mkpath(m_folder));
}

void TestPictureFile::pictures_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<int>("status");
    QTest::addColumn<QSize>("size"); // of a picture that is read
    QTest::addColumn<QString>("why"); // words of the reason of a refusal

    const int ok = int(PictureFile::Status::Ok);
    const int refused = int(PictureFile::Status::Refused);
    QTest::newRow("a PNG") << pngOf(sample(QSize(120, 40))) << ok << QSize(120, 40) << QString();
    QTest::newRow("a PNG at the largest size") << pngOf(sample(QSize(4096, 2))) << ok << QSize(4096, 2) << QString();
    QTest::newRow("no file") << QByteArray() << int(PictureFile::Status::Missing) << QSize() << QString();
    QTest::newRow("claims 16000 x 16000 RGBA")
        << TavrinTest::craftedPng(16000, 16000, 6, 8, 1) << refused << QSize()
        << QStringLiteral("it claims 16000 x 16000 pixels; a keyboard picture is at most 4096 x 4096");
    QTest::newRow("one pixel too wide") << TavrinTest::craftedPng(4097, 1, 6, 8, 1) << refused << QSize()
                                        << QStringLiteral("it claims 4097 x 1 pixels");
    QTest::newRow("one pixel too high") << TavrinTest::craftedPng(1, 4097, 0, 1, 4097) << refused << QSize()
                                        << QStringLiteral("it claims 1 x 4097 pixels");
    QTest::newRow("a BMP picture named .png") << pngOf(sample(QSize(8, 8)), "BMP") << refused << QSize()
                                              << QStringLiteral("it is not a PNG picture but a bmp one");
    QTest::newRow("text named .png") << QByteArray("not a picture at all\n") << refused << QSize()
                                     << QStringLiteral("it is not a PNG picture");
    QTest::newRow("a PNG whose data ends early") << TavrinTest::craftedPng(64, 64, 6, 8, 1).left(60) << refused
                                                 << QSize() << QStringLiteral("it cannot be decoded");
}

void TestPictureFile::pictures()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QFETCH(QSize, size);
    QFETCH(QString, why);
    const QString path = m_folder + QStringLiteral("/Keyboard_X.png");
    if (!content.isEmpty())
        QVERIFY(TavrinTest::writeTestFile(path, content));

    TavrinTest::MessageCapture log;
    QString reason;
    const QImage image = PictureFile::read(path, &reason);
    QCOMPARE(image.isNull(), status != int(PictureFile::Status::Ok));
    if (!size.isEmpty()) {
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1, 1), QColor(20, 160, 60));
        QSize checked;
        QCOMPARE(int(PictureFile::check(path, &checked)), status);
        QCOMPARE(checked, size);
    }
    if (status == int(PictureFile::Status::Refused)) {
        QVERIFY2(reason.contains(why), qPrintable(reason));
        // The log names the file and says why.
        QCOMPARE(log.count(QStringLiteral("Keyboard picture %1 is refused: %2").arg(path, reason)), 1);
    } else {
        QCOMPARE(log.count(QStringLiteral("is refused")), 0);
    }
    if (status != int(PictureFile::Status::Ok) && !why.contains(QLatin1String("decoded")))
        QCOMPARE(int(PictureFile::check(path)), status);
}

// A header of 16000 x 16000 pixels whose rows are all there (1 bit a pixel:
// some 30 KB on disk), which a decoder that believed it would spread over
// 32 MB, and over 1 GB as a pixmap: the check reads the header alone.
void TestPictureFile::aHugeHeaderAsksForNoMemory()
{
    const QString path = m_folder + QStringLiteral("/Keyboard_Huge.png");
    const QByteArray huge = TavrinTest::craftedPng(16000, 16000, 0, 1, 16000);
    QVERIFY2(huge.size() < 64 * 1024, qPrintable(QString::number(huge.size())));
    QVERIFY(TavrinTest::writeTestFile(path, huge));

    QVERIFY(TavrinTest::resetPeakMemory());
    const qint64 before = TavrinTest::processStatusKiB("VmRSS");
    QString why;
    QVERIFY(PictureFile::read(path, &why).isNull());
    QCOMPARE(PictureFile::check(path), PictureFile::Status::Refused);
    const qint64 peak = TavrinTest::processStatusKiB("VmHWM");
    QVERIFY2(why.contains(QLatin1String("claims 16000 x 16000")), qPrintable(why));
    QVERIFY2(peak - before < 16 * 1024,
             qPrintable(QStringLiteral("%1 KiB before, %2 KiB at the peak").arg(before).arg(peak)));
}

void TestPictureFile::refusalIsLoggedOnceForTheFileAsItIs()
{
    const QString path = m_folder + QStringLiteral("/Keyboard_Y.png");
    QVERIFY(TavrinTest::writeTestFile(path, TavrinTest::craftedPng(5000, 10, 6, 8, 1)));
    TavrinTest::MessageCapture log;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(PictureFile::read(path).isNull());
        QCOMPARE(PictureFile::check(path), PictureFile::Status::Refused);
    }
    QCOMPARE(log.count(QStringLiteral("claims 5000 x 10 pixels")), 1);
    // Another file in its place is another refusal.
    QVERIFY(TavrinTest::writeTestFile(path, TavrinTest::craftedPng(5001, 10, 6, 8, 1)));
    QCOMPARE(PictureFile::check(path), PictureFile::Status::Refused);
    QCOMPARE(log.count(QStringLiteral("claims 5001 x 10 pixels")), 1);
    // And a good picture there is read.
    QVERIFY(TavrinTest::writeTestFile(path, pngOf(sample(QSize(3, 3)))));
    QCOMPARE(PictureFile::read(path).size(), QSize(3, 3));
}

// A FIFO is refused at once, not waited on; a folder is refused too.
void TestPictureFile::notARegularFile()
{
    const QString fifo = m_folder + QStringLiteral("/Keyboard_Fifo.png");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString why;
    QVERIFY(PictureFile::read(fifo, &why).isNull());
    QCOMPARE(why, QStringLiteral("it is not a regular file"));
    const QString folder = m_folder + QStringLiteral("/Keyboard_Folder.png");
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(PictureFile::check(folder, nullptr, &why), PictureFile::Status::Refused);
    QCOMPARE(why, QStringLiteral("it is not a regular file"));
}

TAVRIN_TEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
