// Builds the keyboard view of every shipped model the way the device page
// stacks it (frame under the drag overlay), marks a few keys, and saves a
// screenshot of each into the build tree (keyboard-view/ beside bin/).

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"
#include "TestSupport.h"

#include <QDir>
#include <QSet>
#include <QStackedLayout>

class TestKeyboardViewDemo : public QObject
{
    Q_OBJECT

private slots:
    void screenshotOfEveryModel_data();
    void screenshotOfEveryModel();
};

void TestKeyboardViewDemo::screenshotOfEveryModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QSize>("deviceTableSize");
    QTest::addColumn<float>("zoom");
    for (const char *model : {"KBM002HERGB", "KBM065HERGB", "KBM004HERGB", "KBM129HERGB", "KBM210HERGB",
                              "KBM009HERGB", "KBM167JLBTRGB", "KBM238JLBTRGB", "KBM259RGB"})
        QTest::newRow(model) << QString::fromLatin1(model) << QSize() << 1.0f;
    // Not in the view's picture table: the device table gives its size.
    QTest::newRow("KBM062HERGB") << QStringLiteral("KBM062HERGB") << QSize(604, 279) << 1.0f;
    QTest::newRow("KBM002HERGB zoomed") << QStringLiteral("KBM002HERGB") << QSize() << 1.4f;
}

void TestKeyboardViewDemo::screenshotOfEveryModel()
{
    QFETCH(QString, model);
    QFETCH(QSize, deviceTableSize);
    QFETCH(float, zoom);

    hidStructInfoAll device;
    hidStructInfoAll::setText(device.hidName, model.toLatin1());
    hidStructInfoAll::setText(device.hidPath, QByteArrayLiteral("sim:demo"));
    if (deviceTableSize.isValid()) {
        device.viewWidth = deviceTableSize.width();
        device.viewHeight = deviceTableSize.height();
    }

    QWidget page;
    page.resize(1104, 477);
    auto *frame = new hidDeviceJoinFrame;
    auto *overlay = new dragShowArea;
    auto *stack = new QStackedLayout(&page);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(frame);
    stack->addWidget(overlay);
    frame->raise();
    frame->loadHidDevice(device);
    page.show();
    QCoreApplication::processEvents();
    if (zoom != 1.0f)
        frame->setKeyboardZoom(zoom);

    keySelectFrame *keys = frame->keyLayer();
    QVERIFY2(keys->loadError().isEmpty(), qPrintable(keys->loadError()));
    const QString picture = frame->imageLayer()->currentPicture();
    QVERIFY2(QFile::exists(picture), qPrintable(picture));

    // A few keys in the states a user sees: selected, bound, hovered,
    // unusable; the side light on.
    const QMap<int, keyboardButCustom *> map = keys->getKeyButtonMap();
    const int selectedCode = model == QLatin1String("KBM167JLBTRGB") ? 40 : (map.contains(4) ? 4 : 89);
    map.value(selectedCode)->click();
    if (keyboardButCustom *bound = map.value(map.contains(5) ? 5 : 90))
        bound->setCustomKeyMark(true);
    if (keyboardButCustom *hovered = map.value(map.contains(6) ? 6 : 91))
        hovered->setPointerOverStatus(true);
    if (keyboardButCustom *unusable = map.value(-10))
        unusable->setKeyUsableStatus(false), unusable->update();
    keys->setSideLightButtonsShow(true);
    QCoreApplication::processEvents();

    const QImage shot = page.grab().toImage();
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../keyboard-view"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    QVERIFY(shot.save(out.filePath(name + QStringLiteral(".png"))));

    // Not blank: the picture and its keys bring many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    }
    QVERIFY2(colours.size() > 40, qPrintable(QString::number(colours.size())));
    // The selected key shows the selection over the picture.
    keyboardButCustom *selected = map.value(selectedCode);
    // (The L-shaped Enter key has its left edge in the upper row only.)
    const QPoint edge = selected->mapTo(&page, QPoint(0, qMin(15, selected->height() / 2)));
    const QColor border = shot.pixelColor(edge);
    QVERIFY2(border.red() > 200 && border.blue() < 120,
             qPrintable(QStringLiteral("%1,%2,%3").arg(border.red()).arg(border.green()).arg(border.blue())));
}

TAVRIN_TEST_MAIN(TestKeyboardViewDemo)
#include "tst_keyboardview_demo.moc"
