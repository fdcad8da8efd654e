// The keyboard pictures the build draws: every shipped layout is drawn as
// the picture generator draws it, and every legend must be printed whole
// (no "H..." for Home), at a readable size, on a keycap inside the picture.

#include "TestSupport.h"
#include "keyboardLayout/keyboardPicture.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/themeColor.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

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
    void travelValuesReadBesideTheLegends_data();
    void travelValuesReadBesideTheLegends();
    void everyKeyWholeAndClickableAtTheLeastZoom_data();
    void everyKeyWholeAndClickableAtTheLeastZoom();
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

void TestKeyboardPictures::travelValuesReadBesideTheLegends_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("rightToLeft");
    // Every layout at the least zoom (that of a 1280 x 720 screen), in a
    // left-to-right and a right-to-left language.
    const QStringList files =
        QDir(QStringLiteral(":/images/configDir")).entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files);
    for (const QString &file : files) {
        const QString model = file.mid(int(qstrlen("KeyInfo_"))).chopped(int(qstrlen(".config")));
        if (!model.endsWith(QLatin1String("HERGB")))
            continue; // no trigger page
        QTest::newRow(qPrintable(model)) << model << false;
        QTest::newRow(qPrintable(model + QStringLiteral(" right-to-left"))) << model << true;
    }
}

// On the trigger page each key prints its travel under its legend. Drawn
// over the picture at the least zoom, in the theme's colours, with the dot
// of its switch colour: the travel's digits are at least 7 pixels tall,
// read at 4.5:1 against what they are drawn on, and share no pixel with
// the legend's glyphs or with the dot.
void TestKeyboardPictures::travelValuesReadBesideTheLegends()
{
    QFETCH(QString, model);
    QFETCH(bool, rightToLeft);
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (!KeyboardLayout::loadKeyboardLayout(model, &layout, &error))
        QSKIP(qPrintable(QStringLiteral("no layout for %1: %2").arg(model, error)));
    QVector<DrawnKey> drawn;
    const QImage picture = KeyboardPicture::drawKeyboard(model, layout, -1, &drawn);
    DDataManager *data = DDataManager::instance();
    data->initInfo();
    const themeColorInfo theme = data->getThemeColorInfo();
    const QColor travelInk = ThemeColor::opaque(theme.MagneticAxisTravelValueColor);
    QVERIFY(travelInk.isValid());
    const QColor switchColour(255, 0, 0);

    QStringList faults;
    int judged = 0;
    // The zoom of a 1280 x 720 screen (its keys a fifth smaller than the
    // picture's) and the picture's own.
    for (float zoom : {0.8f, 1.0f}) {
        for (const DrawnKey &drawnKey : qAsConst(drawn)) {
            const Legend &legend = drawnKey.legend;
            if (legend.text.isEmpty() || legend.lines.isEmpty())
                continue;
            const QSize atLoad(qRound(drawnKey.rect.width()), qRound(drawnKey.rect.height()));
            const QSize shownSize(hidDeviceJoinFrame::zoomRound(float(drawnKey.rect.width() * double(zoom))),
                                  hidDeviceJoinFrame::zoomRound(float(drawnKey.rect.height() * double(zoom))));
            // (A layout drawn with small keys takes a larger zoom: no screen
            // of 1280 x 720 or more shows a key row below 22 pixels.)
            if (shownSize.height() < 22)
                continue;
            // The knob's narrow side buttons are read at the picture's zoom.
            if (drawnKey.keyCode >= 601 && drawnKey.keyCode <= 605 && zoom < 1.0f)
                continue;
            const qreal sx = shownSize.width() / drawnKey.rect.width();
            const qreal sy = shownSize.height() / drawnKey.rect.height();
            // Drawn with the travel in its colour, and once more with none.
            const auto draw = [&](const QColor &ink) {
                keyboardButCustom key;
                key.setModelName(model);
                key.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
                key.setKeyInfo(drawnKey.keyCode, legend.text);
                key.setSpecialEnterKey(layout.specialEnterKey && drawnKey.keyCode == 40);
                key.setKeySize(atLoad.width(), atLoad.height());
                key.setLegend(legend.lines, legend.pixelSize, legend.area, legend.alignment);
                key.setKeySize(shownSize.width(), shownSize.height());
                key.setTriggerShowColor(ink, ThemeColor::opaque(theme.QuickTriggerPressColor),
                                        ThemeColor::opaque(theme.QuickTriggerReleaseColor),
                                        ThemeColor::opaque(theme.QuickTriggerPressAndReleaseColor),
                                        ThemeColor::opaque(theme.QuickTriggerPressAndReleaseBgColor), theme.TextFont);
                key.setTriggerShowInfo(0, 1, 2, 150, 150, 5, 5, 5, false);
                key.setAxialTypeInfo(1, 400, QStringLiteral("R"), switchColour);
                key.setTriggerPageShowStatus(true);
                QImage image = picture.copy(drawnKey.rect.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
                QImage shown(key.size(), QImage::Format_RGB32);
                shown.fill(Qt::black);
                {
                    QPainter p(&shown);
                    p.drawImage(QRect(QPoint(), key.size()), image);
                }
                key.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
                return shown;
            };
            const QImage with = draw(travelInk);
            // (The ink all but transparent: its colour is what the key reads
            // its backing from.)
            QColor noInk = travelInk;
            noInk.setAlpha(1);
            const QImage without = draw(noInk);
            // The legend's glyphs as the picture prints them.
            QImage glyphs(shownSize, QImage::Format_ARGB32_Premultiplied);
            glyphs.fill(Qt::transparent);
            {
                QPainter p(&glyphs);
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPixelSize(qMax(1, qRound(legend.pixelSize * sy)));
                p.setFont(font);
                p.setPen(Qt::white);
                const QRectF area(legend.area.left() * sx, legend.area.top() * sy, legend.area.width() * sx,
                                  legend.area.height() * sy);
                p.drawText(area, int(legend.alignment), legend.lines.join(QLatin1Char('\n')));
            }
            QCOMPARE(with.size(), shownSize);
            int top = with.height(), bottom = -1, onLegend = 0, onDot = 0, dotOnLegend = 0;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    const QRgb z = without.pixel(x, y);
                    if (qRed(z) > qGreen(z) + 80 && qRed(z) > qBlue(z) + 80 && qAlpha(glyphs.pixel(x, y)) > 0)
                        ++dotOnLegend;
                }
            }
            const auto luminance = [](QRgb c) {
                const auto channel = [](int v) {
                    const double s = v / 255.0;
                    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
            };
            // The contrast of each pixel of ink with what it is drawn on; the
            // digits read as their strongest tenth does, as in the program's
            // other contrast checks (the rest are their anti-aliased edges).
            std::vector<double> inks;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    const QRgb a = with.pixel(x, y);
                    const QRgb z = without.pixel(x, y);
                    const int diff = qAbs(qRed(a) - qRed(z)) + qAbs(qGreen(a) - qGreen(z)) + qAbs(qBlue(a) - qBlue(z));
                    if (diff < 24)
                        continue;
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                    if (glyphs.rect().contains(x, y) && qAlpha(glyphs.pixel(x, y)) > 0)
                        ++onLegend;
                    if (qRed(z) > qGreen(z) + 80 && qRed(z) > qBlue(z) + 80)
                        ++onDot;
                    const double li = luminance(a), lb = luminance(z);
                    inks.push_back((qMax(li, lb) + 0.05) / (qMin(li, lb) + 0.05));
                }
            }
            const QString name =
                QStringLiteral("%1 (key %2) at %3").arg(legend.text).arg(drawnKey.keyCode).arg(double(zoom));
            if (inks.empty()) {
                faults << name + QStringLiteral(": no travel shown");
                continue;
            }
            ++judged;
            std::sort(inks.begin(), inks.end());
            const double ratio = inks.at(inks.size() - 1 - inks.size() / 10);
            if (bottom - top + 1 < 7)
                faults << QStringLiteral("%1: %2 px tall").arg(name).arg(bottom - top + 1);
            if (ratio < 4.5)
                faults << QStringLiteral("%1: %2:1").arg(name).arg(ratio, 0, 'f', 2);
            if (onLegend > 0)
                faults << QStringLiteral("%1: %2 px on the legend").arg(name).arg(onLegend);
            if (dotOnLegend > 0)
                faults << QStringLiteral("%1: the dot on %2 px of the legend").arg(name).arg(dotOnLegend);
            if (onDot > 0)
                faults << QStringLiteral("%1: %2 px under the dot").arg(name).arg(onDot);
        }
    }
    QVERIFY(judged > 40);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TestKeyboardPictures::everyKeyWholeAndClickableAtTheLeastZoom_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<float>("zoom");
    // Every shipped keyboard at the zoom of a 1280 x 720 screen and at the
    // picture's own.
    for (const TavrinTest::ShippedKeyboard &keyboard : TavrinTest::shippedKeyboards()) {
        for (float zoom : {0.8f, 1.0f})
            QTest::newRow(keyboard.model + " at " + QByteArray::number(double(zoom)))
                << keyboard.model << keyboard.picture << zoom;
    }
}

// The keyboard view as the device page shows it: each key and each button
// of the knob lies whole in the picture, and the pointer over its middle
// (where a click through the drag overlay toggles the key under it) finds
// that key.
void TestKeyboardPictures::everyKeyWholeAndClickableAtTheLeastZoom()
{
    QFETCH(QByteArray, model);
    QFETCH(QSize, picture);
    QFETCH(float, zoom);
    DDataManager::instance(); // the key buttons read the theme through it
    hidStructInfoAll device;
    hidStructInfoAll::setText(device.hidName, model);
    hidStructInfoAll::setText(device.hidPath, QByteArrayLiteral("sim:test"));
    device.viewWidth = picture.width();
    device.viewHeight = picture.height();
    hidDeviceJoinFrame view;
    view.resize(1104, 477);
    view.loadHidDevice(device);
    view.show();
    view.setKeyboardZoom(zoom);
    QCoreApplication::processEvents();
    QVERIFY(view.keyLayer());
    const auto inView = [&view](const QWidget *w) { return QRect(w->mapTo(&view, QPoint()), w->size()); };
    const QRect area = inView(view.pictureArea());
    QStringList faults;
    int keys = 0;
    for (keyboardButCustom *key : view.keyLayer()->getKeyButtonMap()) {
        if (!key || key->getKeyCode() == 0 || !key->isVisibleTo(&view))
            continue;
        ++keys;
        const QRect at = inView(key);
        const QString name = QStringLiteral("key %1 at %2,%3 %4x%5")
                                 .arg(key->getKeyCode())
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(at.width())
                                 .arg(at.height());
        QRect shown = at;
        for (QWidget *up = key->parentWidget(); up && up != &view; up = up->parentWidget())
            shown &= inView(up);
        if (!area.contains(at) || shown != at)
            faults << name + QStringLiteral(" is cut");
        view.onDragMovePoint(at.center().x(), at.center().y(), 1);
        if (view.hoveredKey() != key)
            faults << name + QStringLiteral(" is not found under the pointer");
    }
    QVERIFY(keys > 10);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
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
