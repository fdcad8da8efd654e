// The pictures the forms and style sheets load by ".png" names are PNGs in
// the compiled resources, drawn when the program was built exactly as Qt
// would draw their SVG sources at run time; a drawing with text in it is
// left to be drawn with the fonts of the computer that shows it.

#include "TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

QByteArray resourceBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isPng(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

// The largest difference of one channel between two pictures of one size,
// compared premultiplied (what a pixmap holds); -1 when the sizes differ.
int largestDifference(QImage a, QImage b)
{
    if (a.size() != b.size())
        return -1;
    a = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    b = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16, 24})
                largest = qMax(largest, qAbs(int((pa[x] >> shift) & 0xff) - int((pb[x] >> shift) & 0xff)));
        }
    }
    return largest;
}

} // namespace

class TestResourcePictures : public QObject
{
    Q_OBJECT

private slots:
    void everyDrawingWithoutTextIsCompiledAsPng()
    {
        int pictures = 0;
        QStringList stillDrawings;
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            if (!name.endsWith(QLatin1String(".png")))
                continue;
            ++pictures;
            const QByteArray bytes = resourceBytes(name);
            if (isPng(bytes))
                continue;
            QVERIFY2(bytes.contains("<svg"), qPrintable(name + QStringLiteral(" is neither a PNG nor a drawing")));
            QVERIFY2(bytes.contains("<text"), qPrintable(name + QStringLiteral(" is a drawing left to the start")));
            stillDrawings << name;
        }
        QVERIFY(pictures > 100);
        // The help pages, whose text is laid out where they are shown.
        QCOMPARE(stillDrawings.size(), 2);
    }

    void compiledPictureIsWhatQtDrawsFromTheSource_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("source");
        QTest::newRow("title bar: close") << ":/images/mainpage/closeWindowDef.png" << "images/mainwin/closeWindowDef.svg";
        QTest::newRow("title bar: logo") << ":/images/mainpage/leftTopLogo_Black.png"
                                         << "images/mainwin/leftTopLogo_Black.svg";
        QTest::newRow("the program's icon") << ":/images/drovikLogo.png" << "../packaging/tavrin.svg";
        QTest::newRow("a widget's icon") << ":/images/device/defaultDef.png" << "images/widgets/defaultDef.svg";
    }

    void compiledPictureIsWhatQtDrawsFromTheSource()
    {
        QFETCH(QString, resource);
        QFETCH(QString, source);
        const QByteArray bytes = resourceBytes(resource);
        QVERIFY2(isPng(bytes), qPrintable(resource));
        const QImage compiled = QImage::fromData(bytes, "PNG");
        QImageReader reader(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/") + source, "svg");
        const QImage drawn = reader.read();
        QVERIFY2(!drawn.isNull(), qPrintable(reader.errorString()));
        QVERIFY(!compiled.isNull());
        QCOMPARE(compiled.size(), drawn.size());
        // A PNG holds colours unpremultiplied: a half-covered edge may come
        // back one step off.
        QVERIFY(largestDifference(compiled, drawn) <= 1);
        // And it is a picture, not an empty square.
        const QImage argb = compiled.convertToFormat(QImage::Format_ARGB32);
        int covered = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                covered += qAlpha(argb.pixel(x, y)) > 0;
        QVERIFY(covered > argb.width());
    }
};

TAVRIN_TEST_MAIN(TestResourcePictures)
#include "tst_resourcepictures.moc"
