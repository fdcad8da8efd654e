// The keyboard pictures the build draws: every shipped layout is drawn as
// the picture generator draws it, and every legend must be printed whole
// (no "H..." for Home), at a readable size, on a keycap inside the picture.

#include "TestSupport.h"
#include "keyboardLayout/keyboardPicture.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QDir>
#include <QPainter>

using KeyboardPicture::DrawnKey;
using KeyboardPicture::Legend;

namespace {

// The ink of a legend drawn without any clip, outside its area (a picture
// that clips the legend there shows it cut).
int inkOutside(const Legend &legend)
{
    const int margin = 40;
    const QRect canvas = legend.area.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage scratch(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(-canvas.topLeft());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(legend.pixelSize);
    p.setFont(font);
    p.setPen(Qt::white);
    // The same call the picture makes, only with no clip.
    p.drawText(legend.area, int(legend.alignment) | Qt::TextDontClip, legend.lines.join(QLatin1Char('\n')));
    p.end();
    // Anti-aliasing may leave a faint fringe half a pixel out.
    const QRectF inside = legend.area.adjusted(-0.5, -0.5, 0.5, 0.5);
    int outside = 0;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(scratch.pixel(x, y)) < 64)
                continue;
            if (!inside.contains(QPointF(x + 0.5, y + 0.5) + canvas.topLeft()))
                ++outside;
        }
    }
    return outside;
}

} // namespace

class TestKeyboardPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyLegendIsWhole_data();
    void everyLegendIsWhole();
    void triggerValuesLeaveTheLegendsClear_data();
    void triggerValuesLeaveTheLegendsClear();
    void fitting_data();
    void fitting();
    void legendsAsPrinted_data();
    void legendsAsPrinted();
};

void TestKeyboardPictures::everyLegendIsWhole_data()
{
    QTest::addColumn<QString>("model");
    const QStringList files =
        QDir(QStringLiteral(":/images/configDir")).entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files);
    QVERIFY(files.size() >= 10);
    for (const QString &file : files) {
        const QString model = file.mid(int(qstrlen("KeyInfo_"))).chopped(int(qstrlen(".config")));
        QTest::newRow(qPrintable(model)) << model;
    }
}

void TestKeyboardPictures::everyLegendIsWhole()
{
    QFETCH(QString, model);
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));
    QVector<DrawnKey> drawn;
    const QImage picture = KeyboardPicture::drawKeyboard(model, layout, -1, &drawn);
    QVERIFY(!drawn.isEmpty());

    QStringList cut;
    for (const DrawnKey &key : qAsConst(drawn)) {
        const QString name = QStringLiteral("%1 (key %2)").arg(key.legend.text).arg(key.keyCode);
        // The keycap lies inside the picture.
        QVERIFY2(QRectF(picture.rect()).contains(key.rect), qPrintable(name));
        if (key.legend.text.isEmpty())
            continue;
        const Legend &legend = key.legend;
        // Whole and readable: every character of the legend is printed.
        if (!legend.fits || legend.pixelSize < KeyboardPicture::kMinLegendPixels
            || legend.lines.join(QString()).remove(QLatin1Char(' '))
                   != legend.text.simplified().remove(QLatin1Char(' ')))
            cut << name;
        // Its area is on the keycap.
        QVERIFY2(key.rect.contains(legend.area.translated(key.rect.topLeft())), qPrintable(name));
        // Drawn without a clip, no ink falls outside the area.
        const int outside = inkOutside(legend);
        if (outside > 0)
            cut << QStringLiteral("%1: %2 pixels outside").arg(name).arg(outside);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestKeyboardPictures::triggerValuesLeaveTheLegendsClear_data()
{
    everyLegendIsWhole_data();
}

void TestKeyboardPictures::triggerValuesLeaveTheLegendsClear()
{
    QFETCH(QString, model);
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));
    QVector<DrawnKey> drawn;
    KeyboardPicture::drawKeyboard(model, layout, -1, &drawn);
    DDataManager::instance(); // the key buttons read the theme through it

    QStringList covered;
    for (float zoom : {1.0f, 1.2f, 1.4f, 2.0f}) {
        for (const DrawnKey &drawnKey : qAsConst(drawn)) {
            const Legend &legend = drawnKey.legend;
            if (legend.text.isEmpty())
                continue;
            // The key button as the keyboard view sizes it at this zoom.
            keyboardButCustom key;
            key.setModelName(model);
            key.setKeyInfo(drawnKey.keyCode, legend.text);
            key.setSpecialEnterKey(layout.specialEnterKey && drawnKey.keyCode == 40);
            key.setKeySize(hidDeviceJoinFrame::zoomRound(float(drawnKey.rect.width() * double(zoom))),
                           hidDeviceJoinFrame::zoomRound(float(drawnKey.rect.height() * double(zoom))));
            key.setTriggerPageShowStatus(true);
            // The legend's area (its ink stays inside, see above), scaled
            // with the picture.
            const QRectF ink(legend.area.topLeft() * double(zoom), legend.area.size() * double(zoom));
            const QRectF overlay = QRectF(key.triggerOverlayArea()).intersected(QRectF(key.rect()));
            if (overlay.intersects(ink))
                covered << QStringLiteral("%1 at %2").arg(legend.text).arg(double(zoom));
        }
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
}

void TestKeyboardPictures::fitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("smallerThanPreferred");
    QTest::addColumn<bool>("fits");

    QTest::newRow("room to spare") << "Esc" << QSizeF(40, 30) << QStringList{"Esc"} << false << true;
    QTest::newRow("smaller type") << "Home" << QSizeF(22, 30) << QStringList{"Home"} << true << true;
    QTest::newRow("two words on two lines") << "PgUp" << QSizeF(14, 24) << QStringList{"Pg", "Up"} << true << true;
    QTest::newRow("no room at all") << "Pause" << QSizeF(8, 8) << QStringList{"Pause"} << true << false;
}

void TestKeyboardPictures::fitting()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, area);
    QFETCH(QStringList, lines);
    QFETCH(bool, smallerThanPreferred);
    QFETCH(bool, fits);
    const Legend legend = KeyboardPicture::fitLegend(text, QRectF(QPointF(2, 3), area), 11);
    QCOMPARE(legend.lines, lines);
    QCOMPARE(legend.fits, fits);
    QCOMPARE(legend.pixelSize < 11, smallerThanPreferred);
    QVERIFY(legend.pixelSize >= KeyboardPicture::kMinLegendPixels);
}

void TestKeyboardPictures::legendsAsPrinted_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("legend");
    // The layouts name the keypad's keys apart from the others; the
    // picture prints what the keycap prints.
    QTest::newRow("keypad digit") << 95 << "Num 7"
                                  << "7";
    QTest::newRow("keypad slash") << 84 << "Num./"
                                  << "/";
    QTest::newRow("keypad Enter") << 88 << "Num.Ent"
                                  << "Enter";
    QTest::newRow("digit row") << 36 << "7&"
                               << "7&";
    QTest::newRow("ISO key") << 100 << "ISO \\|"
                             << "\\|";
    QTest::newRow("JIS key") << 139 << QString::fromUtf8("\u7121\u5909\u63db")
                             << QString::fromUtf8("\u7121\u5909\u63db");
}

void TestKeyboardPictures::legendsAsPrinted()
{
    QFETCH(int, code);
    QFETCH(QString, label);
    QFETCH(QString, legend);
    KeyboardLayout::Cell cell;
    cell.dec = code;
    cell.label = label;
    QCOMPARE(KeyboardPicture::legendText(cell), legend);
}

TAVRIN_TEST_MAIN(TestKeyboardPictures)
#include "tst_keyboardpictures.moc"
