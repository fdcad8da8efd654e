// The keyboard picture under the keys as the device page shows it, read
// back from the rendered frame: a picture the program draws from a layout
// (its own pictures, a mode's accent, the picture of a keyboard of the
// user's file) is drawn at the size and pixel ratio it is shown, so its
// legends and keycap edges are sharp at a zoom or pixel ratio above 1; a
// picture the user supplied (a photograph) is stretched over the frame.
// Rows at pixel ratio 2 run again on an X server of their own at scale 2.

#include "DDataManager.h"
#include "LegendEdges.h"
#include "OwnScreen.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "drovikSdkHid.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardPicture.h"
#include "keyboardLayout/userKeyboards.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

const QColor kFormColor(26, 27, 49); // the keyboard frame's background
const QColor kLegendInk(222, 222, 232);
const QString kRatio2Screen = QStringLiteral("2560x1440@2");

QByteArray shippedLayout(const QString &model)
{
    QByteArray text;
    QString error;
    if (!KeyboardLayout::readResource(QStringLiteral("KeyInfo_%1.config").arg(model), &text, &error))
        qWarning().noquote() << error;
    return text;
}

// Writes the user's device table with one keyboard, its layout beside it,
// and has the SDK read it as at a start.
bool installUserKeyboard(const QString &model, const QByteArray &layout)
{
    const QString folder = QFileInfo(CDrovikHid_UserDeviceTablePath()).path();
    QDir(folder).removeRecursively();
    const QByteArray entry = "{\"model\": \"" + model.toLatin1()
        + "\", \"kind\": \"keyboard\", \"productName\": \"P\", \"shownName\": \"S\", "
          "\"keyCount\": 87, \"sideLight\": false, \"magnetic\": true, \"ids\": [{\"connection\": "
          "\"usb\", \"vendorId\": \"1234\", \"productId\": \"0001\"}]}";
    return TavrinTest::writeTestFile(CDrovikHid_UserDeviceTablePath(),
                                     "{\"formatVersion\": 1, \"devices\": [" + entry + "]}")
        && TavrinTest::writeTestFile(UserKeyboards::layoutFile(model), layout) && CDrovikHid_Init() == 0;
}

void removeUserKeyboards()
{
    QDir(QFileInfo(CDrovikHid_UserDeviceTablePath()).path()).removeRecursively();
    CDrovikHid_Init();
}

hidStructInfoAll deviceOf(const QString &model, const QSize &pictureSize)
{
    hidStructInfoAll info;
    hidStructInfoAll::setText(info.hidName, model.toLatin1());
    hidStructInfoAll::setText(info.hidPath, QByteArrayLiteral("sim:picture"));
    // None (0): the view's picture table gives it.
    info.viewWidth = qMax(0, pictureSize.width());
    info.viewHeight = qMax(0, pictureSize.height());
    return info;
}

// How many pixels of the two differ by more than rounding in a channel.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += qAbs(qRed(p[x]) - qRed(q[x])) > 2 || qAbs(qGreen(p[x]) - qGreen(q[x])) > 2
                || qAbs(qBlue(p[x]) - qBlue(q[x])) > 2;
        }
    }
    return differing;
}

} // namespace

class TestKeyboardImageFrameItem : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void shownPicture_data();
    void shownPicture();
};

void TestKeyboardImageFrameItem::cleanup()
{
    if (QFileInfo::exists(CDrovikHid_UserDeviceTablePath()))
        removeUserKeyboards();
}

void TestKeyboardImageFrameItem::shownPicture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("userLayout"); // a user's keyboard with the layout of this model; empty: none
    QTest::addColumn<bool>("ownPicture"); // that keyboard has a picture file of its own
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QString>("screen"); // an own screen (OwnScreen.h), or empty

    struct Ratio
    {
        const char *name;
        QString screen;
    };
    const Ratio ratios[] = {{"r1", QString()}, {"r2", kRatio2Screen}};
    // The program's pictures: square keycaps, a 65% board, round keycaps.
    for (const char *model : {"KBM210HERGB", "KBM002HERGB", "KBM009HERGB"}) {
        for (const Ratio &ratio : ratios) {
            for (float zoom : {1.0f, 1.2f}) {
                QTest::addRow("%s-%s-z%s", model, ratio.name, zoom == 1.0f ? "1" : "1.2")
                    << QString::fromLatin1(model) << QString() << false << -1 << zoom << ratio.screen;
            }
        }
    }
    for (const Ratio &ratio : ratios) {
        // A mode's picture keeps its accent.
        QTest::addRow("KBM238JLBTRGB-mode1-%s-z1.2", ratio.name)
            << QStringLiteral("KBM238JLBTRGB") << QString() << false << 1 << 1.2f << ratio.screen;
        // A keyboard of the user's file without a picture: the one drawn
        // from its layout.
        QTest::addRow("user-drawn-%s-z1.2", ratio.name)
            << QStringLiteral("MyBoard87") << QStringLiteral("KBM129HERGB") << false << -1 << 1.2f << ratio.screen;
        // With a picture of its own (a photograph): stretched over the frame.
        QTest::addRow("user-own-%s-z1.2", ratio.name)
            << QStringLiteral("MyBoard87") << QStringLiteral("KBM129HERGB") << true << -1 << 1.2f << ratio.screen;
    }
}

void TestKeyboardImageFrameItem::shownPicture()
{
    QFETCH(QString, model);
    QFETCH(QString, userLayout);
    QFETCH(bool, ownPicture);
    QFETCH(int, mode);
    QFETCH(float, zoom);
    QFETCH(QString, screen);
    if (TavrinTest::ownScreen() != screen) {
        QCOMPARE(TavrinTest::runThisTestOnOwnScreen(screen), 0);
        return;
    }
    const qreal ratio = screen.isEmpty() ? 1.0 : 2.0;
    QCOMPARE(qApp->devicePixelRatio(), ratio);

    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    QSize deviceTableSize;
    if (!userLayout.isEmpty()) {
        QVERIFY(installUserKeyboard(model, shippedLayout(userLayout)));
        QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));
        deviceTableSize = KeyboardLayout::layoutExtent(layout);
    } else {
        QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));
    }
    // A photograph of the user's: fine detail that shows how it is scaled.
    QImage photo(deviceTableSize.isEmpty() ? QSize(1, 1) : deviceTableSize, QImage::Format_RGB32);
    if (ownPicture) {
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, (x / 3 + y / 2) % 2 ? qRgb(200, 40, 40) : qRgb(20, 160, 60));
        QVERIFY(photo.save(UserKeyboards::pictureFile(model)));
    }

    hidDeviceJoinFrame view;
    view.resize(1104, 477);
    view.loadHidDevice(deviceOf(model, deviceTableSize));
    view.setKeyboardZoom(zoom, 0);
    if (mode >= 0)
        view.setKeyboardImageType(mode);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The pointer off the view: a key under it would show itself hovered.
    QCursor::setPos(view.screen()->geometry().bottomRight());
    QTRY_VERIFY(!view.underMouse());

    keyboardImageFrameItem *layer = view.imageLayer();
    QVERIFY(layer);
    auto *frame = layer->findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(frame);
    QCOMPARE(layer->currentPicture().startsWith(UserKeyboards::folder() + QLatin1Char('/')), ownPicture);
    const QSize pictureSize = deviceTableSize.isEmpty() ? KeyboardPicture::pictureSize(model, layout) : deviceTableSize;
    QTRY_COMPARE(frame->size(),
                 QSize(hidDeviceJoinFrame::zoomRound(float(pictureSize.width()) * zoom),
                       hidDeviceJoinFrame::zoomRound(float(pictureSize.height()) * zoom)));

    // What the view shows where the picture is (the keys over it, unlit,
    // leave it as it is), in the screen's pixels.
    const QPixmap grabbed = view.grab();
    QCOMPARE(grabbed.devicePixelRatioF(), ratio);
    const QSize pixels = frame->size() * ratio;
    const QImage shown = grabbed.toImage()
                             .copy(QRect(frame->mapTo(&view, QPoint(0, 0)) * ratio, pixels))
                             .convertToFormat(QImage::Format_RGB32);
    shown.save(TavrinTest::screenshotPath(
        QStringLiteral("keyboard-picture-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));

    // What it should show: the picture drawn at that size, or the user's
    // own stretched over it, on the form's colour.
    QImage expected(pixels, QImage::Format_RGB32);
    expected.fill(kFormColor);
    QPainter painter(&expected);
    if (ownPicture) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        QPixmap stretched(pixels);
        stretched.setDevicePixelRatio(ratio);
        stretched.fill(kFormColor);
        QPainter p(&stretched);
        p.drawPixmap(QRect(QPoint(0, 0), frame->size()), QPixmap::fromImage(photo), photo.rect());
        p.end();
        QImage inPixels = stretched.toImage();
        inPixels.setDevicePixelRatio(1);
        painter.drawImage(0, 0, inPixels);
    } else {
        painter.drawImage(0, 0, KeyboardPicture::drawKeyboard(model, layout, mode, pixels));
    }
    painter.end();
    const int differing = differingPixels(shown, expected);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 of %2 pixels differ from the picture %3")
                            .arg(differing)
                            .arg(pixels.width() * pixels.height())
                            .arg(ownPicture ? QStringLiteral("stretched") : QStringLiteral("drawn"))));

    if (mode >= 0) {
        // The mode's accent along the top of the case.
        int accent = 0;
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < int(8 * zoom * ratio); ++y)
                accent += shown.pixelColor(x, y) == QColor(80, 220, 120);
        QVERIFY2(accent > 50 * zoom * ratio, qPrintable(QString::number(accent)));
    }
    if (ownPicture || mode >= 0 || ratio < 2)
        return;

    // At pixel ratio 2 the legends' edges are sharp: between the face and
    // the ink lies at most one pixel that is neither, on nearly all edges.
    QVector<KeyboardPicture::DrawnKey> drawn;
    KeyboardPicture::drawKeyboard(model, layout, mode, &drawn);
    const qreal sx = qreal(pixels.width()) / pictureSize.width();
    const qreal sy = qreal(pixels.height()) / pictureSize.height();
    TavrinTest::LegendEdges edges;
    for (const KeyboardPicture::DrawnKey &key : qAsConst(drawn)) {
        if (key.legend.text.isEmpty())
            continue;
        const QRectF area = key.legend.area.translated(key.rect.topLeft());
        edges.add(
            TavrinTest::legendEdges(shown,
                                    QRectF(area.left() * sx, area.top() * sy, area.width() * sx, area.height() * sy)
                                        .toAlignedRect()
                                        .adjusted(1, 1, -1, -1),
                                    kLegendInk));
    }
    QVERIFY2(edges.count > 200, qPrintable(QString::number(edges.count)));
    QVERIFY2(edges.blurred * 100 <= edges.count * 15,
             qPrintable(QStringLiteral("%1 of %2 legend edges are blurred").arg(edges.blurred).arg(edges.count)));
}

TAVRIN_TEST_MAIN(TestKeyboardImageFrameItem)
#include "tst_keyboardimageframeitem.moc"
