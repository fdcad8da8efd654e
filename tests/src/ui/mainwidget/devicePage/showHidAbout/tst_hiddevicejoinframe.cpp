// The keyboard frame: picture size, zoom, drag selection, the select
// buttons, clicks through the drag overlay, and the picture layer.

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

// Drives the keyboard frame and its drag overlay separately: frame tests call the frame's own
// functions with points in frame coordinates, while overlay tests send mouse events to a lone
// dragShowArea and read its signals. A frame test builds a device record, loads it into a shown
// frame and compares the key buttons with the unscaled layout rectangles. Clicks on the frame take
// two steps: a pointer move sets what is hovered, then click mode going on acts on it and going
// off ends the press. The picture size is also published through the DDataManager singleton, which
// the tests share.
hidStructInfoAll deviceOf(const QString &model, int width = 0, int height = 0)
{
    hidStructInfoAll info;
    hidStructInfoAll::setText(info.hidName, model.toLatin1());
    hidStructInfoAll::setText(info.hidPath, QByteArrayLiteral("sim:test"));
    info.viewWidth = width;
    info.viewHeight = height;
    return info;
}

// A frame with a loaded device, shown at its form size.
struct LoadedFrame
{
    // The frame gets its size before the device is loaded, and the events are processed after
    // show() so that the layout has settled. Without that, origin() could map from a position that
    // is still to change.
    explicit LoadedFrame(const QString &model, int width = 0, int height = 0)
    {
        frame.resize(1104, 477);
        frame.loadHidDevice(deviceOf(model, width, height));
        frame.show();
        QCoreApplication::processEvents();
    }
    hidDeviceJoinFrame frame;

    // Where the picture area starts inside the frame. It is asked for afresh at each call because
    // a zoom can move the area.
    QPoint origin() const { return frame.pictureArea()->mapTo(&frame, QPoint(0, 0)); }
    // Centre of a key in frame coordinates at zoom 1.
    QPoint centreOf(int code) const
    {
        // The list keeps the unscaled layout, so the result is wrong at another zoom; zoomed tests
        // map from the key button instead. The 10 is the margin around the picture. A code that is
        // not in the layout gives the point (0, 0).
        for (const keyRectInfo &r : frame.keyLayer()->getKeyRectInfoList()) {
            if (r.keyCode == code)
                return origin() + QPoint(r.posX + 10 + r.width / 2, r.posY + 10 + r.height / 2);
        }
        return QPoint();
    }
    // Gives null for a code the model does not have, so callers must pass a key that exists on the
    // loaded model.
    keyboardButCustom *key(int code) const { return frame.keyLayer()->getKeyButtonMap().value(code); }
    // The map holds one entry that is no key, so it is taken off: 88 entries on KBM129HERGB are 87
    // keys.
    int keyCount() const { return frame.keyLayer()->getKeyButtonMap().size() - 1; }
};

} // namespace

// Each test function builds its own frame or overlay, so no selection, zoom or hover carries over
// from one to the next.
class TestHidDeviceJoinFrame : public QObject
{
    Q_OBJECT

private slots:
    void zoomRounding_data();
    void zoomRounding();
    void pictureArea_data();
    void pictureArea();
    void zoomPlacesKeysAndReportsTheSize();
    void zoomScalesTheEnterNotch();
    void zoomPlacesSideLeds();
    void rowBandsOfModelWithOwnOutlines();
    void areaSelection();
    void bandFromAKeyTakesTheKeysItCrosses_data();
    void bandFromAKeyTakesTheKeysItCrosses();
    void allInvertClear();
    void clickThroughTheOverlayTogglesOneKey();
    void selectButtonsThroughTheOverlay();
    void hiddenSelectButtonsTakeNoClicks();
    void overlayReportsDragsAndClicks();
    void overlayClampsTheRelease();
    void heldClickOnAKeyBecomesABand();
    void pictureLayerFollowsTheMode();
    void pictureDrawnOverTheFrameBackground();
    void backgroundFollowsTheStyleSheet();
};

void TestHidDeviceJoinFrame::zoomRounding_data()
{
    // The limit lies at the first decimal as written, not at one half: 2.4 becomes 3. The second
    // decimal is cut off and not rounded first, or 2.39 would turn into 2.4 and then 3. Both 19.5
    // and 22.5 go up, so there is no rounding to even.
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("first decimal 4 rounds up") << 2.4f << 3;
    QTest::newRow("first decimal 3 rounds down") << 2.39f << 2;
    QTest::newRow("19.5") << 19.5f << 20;
    QTest::newRow("22.5") << 22.5f << 23;
    QTest::newRow("whole") << 40.0f << 40;
    QTest::newRow("zero") << 0.0f << 0;
}

void TestHidDeviceJoinFrame::zoomRounding()
{
    QFETCH(float, value);
    QFETCH(int, rounded);
    QCOMPARE(hidDeviceJoinFrame::zoomRound(value), rounded);
}

void TestHidDeviceJoinFrame::pictureArea_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("area");
    // The expected area is the picture plus a margin of 10 on each side: 564 x 250 gives 584 x
    // 270. A width and height of 0 in the device record mean that the picture table is asked, and
    // a model unknown to it leaves just the margins, 20 x 20.
    QTest::newRow("from the picture table") << "KBM065HERGB" << 0 << 0 << QSize(584, 270);
    QTest::newRow("from the device table") << "KBM062HERGB" << 604 << 279 << QSize(624, 299);
    QTest::newRow("device table wins") << "KBM065HERGB" << 500 << 200 << QSize(520, 220);
    QTest::newRow("unknown model") << "KBM999UNKNOWN" << 0 << 0 << QSize(20, 20);
}

void TestHidDeviceJoinFrame::pictureArea()
{
    QFETCH(QString, model);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, area);
    LoadedFrame f(model, width, height);
    // Minimum and maximum are both compared because the area has a fixed size, which no layout may
    // stretch or shrink.
    QCOMPARE(f.frame.pictureArea()->minimumSize(), area);
    QCOMPARE(f.frame.pictureArea()->maximumSize(), area);
}

void TestHidDeviceJoinFrame::zoomPlacesKeysAndReportsTheSize()
{
    LoadedFrame f(QStringLiteral("KBM065HERGB"));
    // The factors go up, down and up again, so a zoom that multiplied the previous size instead of
    // the original one would fail at 1.3.
    const float factors[] = {1.0f, 1.5f, 1.3f, 2.0f};
    for (float factor : factors) {
        f.frame.setKeyboardZoom(factor);
        // The margin is added after scaling and is not scaled itself. At 1.5 the width is 564 *
        // 1.5 = 846, plus 20 = 866, and the height 375 + 20 = 395.
        const int W = hidDeviceJoinFrame::zoomRound(564.0f * factor) + 20;
        const int H = hidDeviceJoinFrame::zoomRound(250.0f * factor) + 20;
        QCOMPARE(f.frame.pictureArea()->size(), QSize(W, H));
        // The singleton's B value carries the width and its A value the height; swapping the two
        // would break this pair of checks.
        QCOMPARE(DDataManager::instance()->getLightValueB(), W);
        QCOMPARE(DDataManager::instance()->getLightValueA(), H);
        for (const keyRectInfo &r : f.frame.keyLayer()->getKeyRectInfoList()) {
            // A rectangle with code 0 has no key button to compare with.
            if (r.keyCode == 0)
                continue;
            // The product is made in double and only then narrowed to float, the type zoomRound
            // takes. Position and size are rounded separately, and the margin follows: a layout x
            // of 100 at 1.5 lands at 150 + 10 = 160.
            auto R = [factor](int v) { return hidDeviceJoinFrame::zoomRound(float(double(v) * double(factor))); };
            keyboardButCustom *key = f.key(r.keyCode);
            QCOMPARE(key->geometry(), QRect(R(r.posX) + 10, R(r.posY) + 10, R(r.width), R(r.height)));
            // The key remembers its own position beside the widget's, and a zoom has to update
            // both.
            QCOMPARE(key->getKeyPos(), key->pos());
        }
    }
    // Back at zoom 1 every key is at its layout position plus 10.
    f.frame.setKeyboardZoom(1.0f);
    // Exact equality here shows that zooming loses nothing: the layout rectangles were not
    // overwritten by rounded values on the way.
    for (const keyRectInfo &r : f.frame.keyLayer()->getKeyRectInfoList()) {
        if (r.keyCode != 0)
            QCOMPARE(f.key(r.keyCode)->geometry(), QRect(r.posX + 10, r.posY + 10, r.width, r.height));
    }
}

void TestHidDeviceJoinFrame::zoomScalesTheEnterNotch()
{
    LoadedFrame f(QStringLiteral("KBM167JLBTRGB"));
    // The notch is a point inside the key and has no margin to add. At 1.5 it becomes 15 and 52.5,
    // and the latter rounds up to 53.
    QCOMPARE(f.key(40)->specialEnterNotch(), QPoint(10, 35));
    f.frame.setKeyboardZoom(1.5f);
    QCOMPARE(f.key(40)->specialEnterNotch(), QPoint(15, 53));
}

void TestHidDeviceJoinFrame::zoomPlacesSideLeds()
{
    {
        LoadedFrame f(QStringLiteral("KBM002HERGB")); // left and right strips
        f.frame.setKeyboardZoom(1.5f);
        const int W = f.frame.pictureArea()->width();
        const auto leds = f.frame.keyLayer()->getSideLightButtonMap();
        // Strips beside the picture scale along it only. Their height follows the zoom, while the
        // width of the left strip stays as in the layout.
        for (const keyRectInfo &r : f.frame.keyLayer()->getSideLightRectInfoList()) {
            sideLightButtonCustom *led = leds.value(r.keyCode);
            if (r.sidePosition == 1) {
                QCOMPARE(led->x(), r.posX + 10); // left of the picture: not scaled
                QCOMPARE(led->width(), r.width);
            } else if (r.sidePosition == 2) {
                // The right strip hangs on the scaled area's right edge, inside its margin of 10,
                // so its x comes from the area's width and not from its own layout position.
                QCOMPARE(led->x(), W - 10);
            }
            if (r.sidePosition == 1 || r.sidePosition == 2)
                QCOMPARE(led->height(), hidDeviceJoinFrame::zoomRound(float(r.height * 1.5)));
        }
    }
    {
        LoadedFrame f(QStringLiteral("KBM210HERGB")); // top and bottom strips
        f.frame.setKeyboardZoom(1.2f);
        const int H = f.frame.pictureArea()->height();
        const auto leds = f.frame.keyLayer()->getSideLightButtonMap();
        // Counted so that the test cannot pass on a layout in which the loop met no strip at the
        // top or the bottom.
        int top = 0;
        int bottom = 0;
        for (const keyRectInfo &r : f.frame.keyLayer()->getSideLightRectInfoList()) {
            sideLightButtonCustom *led = leds.value(r.keyCode);
            if (r.sidePosition == 3) {
                ++top;
                // The top strip starts at the area's upper edge and the bottom one 10 above its
                // lower edge. Neither gets thicker with the zoom.
                QCOMPARE(led->y(), 0);
                QCOMPARE(led->height(), r.height);
            } else if (r.sidePosition == 4) {
                ++bottom;
                QCOMPARE(led->y(), H - 10);
                QCOMPARE(led->height(), r.height);
            }
        }
        QVERIFY(top > 0 && bottom > 0);
    }
}

void TestHidDeviceJoinFrame::rowBandsOfModelWithOwnOutlines()
{
    LoadedFrame f(QStringLiteral("KBM062HERGB"), 604, 279);
    // A band is kept in the same structure as a key rectangle. This model replaces some of its row
    // outlines with its own numbers, and the checks touch both replaced bands and ones taken from
    // the row's first cell.
    const QList<keyRectInfo> bands = f.frame.rowBands();
    QCOMPARE(bands.size(), 6);
    QCOMPARE(bands.at(0).posY, 40);
    QCOMPARE(bands.at(3).keyCode, 604);
    QCOMPARE(bands.at(4).posY, 149);
    QCOMPARE(bands.at(5).height, 58);
    // Rows 1 and 2 keep their first cell.
    QCOMPARE(bands.at(1).keyCode, f.frame.keyRect(1, 0).keyCode);

    // Hover finds a key of the bottom row through its replaced band.
    QSignalSpy overKey(&f.frame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    // Hover is looked up by row band first, so a wrong band would make the keys of that row
    // unreachable although their rectangles are right.
    f.frame.onDragMovePoint(f.centreOf(227).x(), f.centreOf(227).y(), 1);
    QCOMPARE(f.frame.hoveredKey(), f.key(227));
    QCOMPARE(overKey.last().first().toBool(), true);
}

void TestHidDeviceJoinFrame::areaSelection()
{
    LoadedFrame f(QStringLiteral("KBM065HERGB"));
    QSignalSpy changed(&f.frame, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);

    // Only the top-left corner of a key counts: a band from Esc's corner to
    // the centre of the 2 key takes Esc, 1 and 2.
    const QPoint esc = f.centreOf(41) - QPoint(f.key(41)->width() / 2, f.key(41)->height() / 2);
    // The centre of key 31 lies right of and below its corner, so that corner falls inside the
    // band, while the next key's corner lies beyond it.
    const QPoint two = f.centreOf(31);
    f.frame.selectKeysInArea(esc.x(), esc.y(), two.x(), two.y());
    QCOMPARE(f.frame.getSelectedKeys().size(), 3);
    QVERIFY(f.key(41)->isDragSelected() && f.key(30)->isDragSelected() && f.key(31)->isDragSelected());
    // A first value of 0 marks a change made by a band, and the other three stay -1 because no
    // single key is meant. A click on one key reports 1, the new state, and the key's row and
    // column.
    QCOMPARE(changed.last(), QVariantList({0, -1, -1, -1}));

    // Dragged the other way round: the same keys.
    f.frame.selectKeysInArea(two.x(), two.y(), esc.x(), esc.y());
    QCOMPARE(f.frame.getSelectedKeys().size(), 3);

    // A band that holds no key's corner clears the selection.
    f.frame.selectKeysInArea(esc.x(), esc.y() + 5, two.x(), esc.y() + 5);
    QCOMPARE(f.frame.getSelectedKeys().size(), 0);
    QVERIFY(!f.key(41)->isDragSelected());

    // At zoom 1.5 the keys move with the picture.
    f.frame.setKeyboardZoom(1.5f);
    // The picture area has to take its new place before positions are mapped from it.
    QCoreApplication::processEvents();
    const QPoint zoomedTwo = f.key(31)->mapTo(&f.frame, f.key(31)->rect().center());
    f.frame.selectKeysInArea(f.origin().x(), f.origin().y(), zoomedTwo.x(), zoomedTwo.y());
    QCOMPARE(f.frame.getSelectedKeys().size(), 3);
    // The points that took key 31 at zoom 1 now end short of its corner, so the selection goes by
    // the zoomed places and not by the stored layout.
    f.frame.selectKeysInArea(esc.x(), esc.y(), two.x(), two.y());
    QVERIFY(!f.key(31)->isDragSelected());
}

void TestHidDeviceJoinFrame::bandFromAKeyTakesTheKeysItCrosses_data()
{
    QTest::addColumn<int>("from"); // key codes: the band runs centre to centre
    QTest::addColumn<int>("to");
    QTest::addColumn<float>("zoom");
    // The expected codes may be in any order, because the test sorts both sides before comparing
    // them.
    QTest::addColumn<QList<int>>("selected");
    // A band along a row has no height; it still crosses the keys.
    QTest::newRow("along a row") << 30 << 32 << 1.0f << QList<int>{30, 31, 32};
    QTest::newRow("along a row, backwards") << 32 << 30 << 1.0f << QList<int>{30, 31, 32};
    // The band's ends lie in two rows. Keys 20 and 26 are crossed in the upper row, 4 and 22 in
    // the lower one.
    QTest::newRow("down and right") << 20 << 22 << 1.0f << QList<int>{20, 26, 4, 22};
    QTest::newRow("up and left") << 22 << 20 << 1.0f << QList<int>{20, 26, 4, 22};
    QTest::newRow("zoomed") << 30 << 32 << 1.5f << QList<int>{30, 31, 32};
}

void TestHidDeviceJoinFrame::bandFromAKeyTakesTheKeysItCrosses()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(float, zoom);
    QFETCH(QList<int>, selected);
    LoadedFrame f(QStringLiteral("KBM065HERGB"));
    f.frame.setKeyboardZoom(zoom);
    QCoreApplication::processEvents();
    // With every key selected beforehand, a band that only added keys would leave too many. The
    // signal spy is created after this call, so it counts the band's own signal alone.
    f.frame.selectKeysInArea(0, 0, f.frame.width(), f.frame.height()); // replaced by the band
    QSignalSpy changed(&f.frame, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    // Mapped from the button itself, which is right at any zoom, unlike centreOf().
    const QPoint a = f.key(from)->mapTo(&f.frame, f.key(from)->rect().center());
    const QPoint b = f.key(to)->mapTo(&f.frame, f.key(to)->rect().center());

    f.frame.selectKeysCrossed(a.x(), a.y(), b.x(), b.y());
    QList<int> codes;
    for (keyboardButCustom *key : f.frame.getSelectedKeys()) {
        QVERIFY(key->isDragSelected());
        codes << key->getKeyCode();
    }
    std::sort(codes.begin(), codes.end());
    std::sort(selected.begin(), selected.end());
    QCOMPARE(codes, selected);
    // The selection is kept twice, as the frame's list and as a mark on each key. Counting the
    // marks over all buttons finds one left over on a key that has dropped out of the list. The
    // null check covers the map's entry without a button.
    int marked = 0;
    for (keyboardButCustom *key : f.frame.keyLayer()->getKeyButtonMap())
        marked += key && key->isDragSelected() ? 1 : 0;
    QCOMPARE(marked, selected.size());
    // One signal for the whole band, not one for each key it takes.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last(), QVariantList({0, -1, -1, -1}));
}

void TestHidDeviceJoinFrame::allInvertClear()
{
    LoadedFrame f(QStringLiteral("KBM129HERGB"));
    const int keys = f.keyCount();
    QCOMPARE(keys, 87);

    f.frame.onSelectButtonClicked(1); // Invert on an empty selection
    QCOMPARE(f.frame.getSelectedKeys().size(), keys);
    f.frame.onSelectButtonClicked(2); // Clear
    QCOMPARE(f.frame.getSelectedKeys().size(), 0);
    f.frame.onSelectButtonClicked(0); // All
    QCOMPARE(f.frame.getSelectedKeys().size(), keys);

    // An empty area at the corner holds no key, so this clears the selection. It is also what the
    // overlay sends for a right click.
    f.frame.selectKeysInArea(0, 0, 0, 0);
    const QPoint a = f.centreOf(4);
    f.frame.selectKeysInArea(0, 0, a.x(), a.y());
    QList<keyboardButCustom *> before = f.frame.getSelectedKeys();
    // Without this check, inverting an empty selection would pass the comparisons below and prove
    // nothing about a partial one.
    QVERIFY(!before.isEmpty());
    f.frame.onSelectButtonClicked(1);
    // On 87 keys, a selection of n must leave 87 - n, with none of the earlier keys among them.
    QCOMPARE(f.frame.getSelectedKeys().size(), keys - before.size());
    for (keyboardButCustom *k : before)
        QVERIFY(!k->isDragSelected());
    // Inverting twice restores the selection.
    f.frame.onSelectButtonClicked(1);
    QList<keyboardButCustom *> after = f.frame.getSelectedKeys();
    // Inverting may list the keys in another order. Sorting the pointers makes the comparison one
    // of sets.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QCOMPARE(after, before);

    // Multi-select mode starts from an empty selection.
    f.frame.setMultiSelectMode(true);
    QVERIFY(f.frame.getSelectedKeys().isEmpty());
    QVERIFY(f.key(4)->isMultiSelectMode());
    f.frame.clearMultiSelectMode();
    QVERIFY(!f.key(4)->isMultiSelectMode());
}

void TestHidDeviceJoinFrame::clickThroughTheOverlayTogglesOneKey()
{
    LoadedFrame f(QStringLiteral("KBM065HERGB"));
    QSignalSpy changed(&f.frame, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    QSignalSpy overKey(&f.frame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    const QPoint a = f.centreOf(4);

    // The click call carries no position, so this move decides which key it will toggle.
    f.frame.onDragMovePoint(a.x(), a.y(), 4);
    QCOMPARE(f.frame.hoveredKey(), f.key(4));
    QVERIFY(f.key(4)->isPointerOver());
    QCOMPARE(overKey.last().first().toBool(), true);

    f.frame.setClickSelectMode(true);
    // The second value tells the new state: 1 for selected here, and -1 when the same key is
    // clicked again below.
    QCOMPARE(changed.last(), QVariantList({1, 1, f.key(4)->getGridRow(), f.key(4)->getGridColumn()}));
    // While the button is held, moves change no hover.
    const QPoint s = f.centreOf(22);
    f.frame.onDragMovePoint(s.x(), s.y(), 4);
    QCOMPARE(f.frame.hoveredKey(), f.key(4));
    // Ends the press. Until then moves are ignored, so leaving it out would freeze the hover on
    // this key.
    f.frame.setClickSelectMode(false);

    // No move comes between the two clicks: the hovered key has to survive the release for the
    // second click to find it.
    f.frame.setClickSelectMode(true);
    QCOMPARE(changed.last(), QVariantList({1, -1, f.key(4)->getGridRow(), f.key(4)->getGridColumn()}));
    f.frame.setClickSelectMode(false);
    QVERIFY(f.frame.getSelectedKeys().isEmpty());

    // Leaving the keys forgets the hovered key.
    f.frame.onDragMovePoint(2, 2, 4);
    QVERIFY(!f.frame.hoveredKey());
    QVERIFY(!f.key(4)->isPointerOver());
    QCOMPARE(overKey.last().first().toBool(), false);
}

void TestHidDeviceJoinFrame::selectButtonsThroughTheOverlay()
{
    LoadedFrame f(QStringLiteral("KBM065HERGB"));
    f.frame.showSelectButtons(true);
    // The buttons need not be on screen at once after the call, so the test waits before it relies
    // on their places.
    QTRY_VERIFY(f.frame.selectButton(0)->isVisible());
    const QPoint g = f.origin();
    // Three buttons of 100 x 30 stand left of the picture, 40 apart from top to top. The hover
    // points below follow from this: y + 25 lies within 10 to 40, the first button, and y + 105
    // within 90 to 120, the third.
    QCOMPARE(f.frame.buttonRects(),
             QList<QRect>({QRect(g.x() - 100, g.y() + 10, 100, 30), QRect(g.x() - 100, g.y() + 50, 100, 30),
                           QRect(g.x() - 100, g.y() + 90, 100, 30)}));

    QSignalSpy overKey(&f.frame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    // Hover a key first, then jump straight onto "All".
    const QPoint a = f.centreOf(4);
    f.frame.onDragMovePoint(a.x(), a.y(), 4);
    // The move goes from a key to a button with no empty spot between, so hovering the button must
    // take over from the key by itself.
    f.frame.onDragMovePoint(g.x() - 50, g.y() + 25, 4);
    QCOMPARE(f.frame.hoveredButtonIndex(), 0);
    // The signal says true over a button as well as over a key: both are things to click, where a
    // press should not start a band.
    QCOMPARE(overKey.last().first().toBool(), true);
    QVERIFY(f.frame.selectButton(0)->styleSheet().contains(QStringLiteral("border: 2px solid rgb(255,143,31)")));
    f.frame.setClickSelectMode(true);
    f.frame.setClickSelectMode(false);
    // The click goes to the button and not to key 4, which was hovered before; that would have
    // selected one key only.
    QCOMPARE(f.frame.getSelectedKeys().size(), f.keyCount());

    f.frame.onDragMovePoint(g.x() - 50, g.y() + 105, 4); // "Clear"
    f.frame.setClickSelectMode(true);
    f.frame.setClickSelectMode(false);
    QVERIFY(f.frame.getSelectedKeys().isEmpty());

    f.frame.showSelectButtons(false);
    QVERIFY(f.frame.selectButton(0)->isHidden());
}

void TestHidDeviceJoinFrame::hiddenSelectButtonsTakeNoClicks()
{
    LoadedFrame f(QStringLiteral("KBM065HERGB"));
    const QPoint g = f.origin();
    // The rectangles exist even while the buttons are hidden, so the hover test has to look at
    // visibility too and not at the rectangles alone.
    QVERIFY(!f.frame.buttonRects().isEmpty());
    QSignalSpy overKey(&f.frame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    f.frame.onDragMovePoint(g.x() - 50, g.y() + 25, 1);
    QCOMPARE(overKey.last().first().toBool(), false);
}

void TestHidDeviceJoinFrame::overlayReportsDragsAndClicks()
{
    dragShowArea overlay;
    overlay.resize(400, 300);
    overlay.show();
    QSignalSpy area(&overlay, &dragShowArea::sigDragArea);
    QSignalSpy moved(&overlay, &dragShowArea::sigDragShowAreaMouseMovePoint);
    QSignalSpy clicked(&overlay, &dragShowArea::sigDragAreaMousePressOrRelease);

    // Disabled: nothing.
    QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(50, 60));
    QCOMPARE(area.count(), 0);

    overlay.setDragAreaEnabled(true);
    QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(overlay.isDragging());
    // Built by hand to say exactly which button is held: a move has no button of its own, so Left
    // goes into the set of held ones.
    QMouseEvent move(QEvent::MouseMove, QPoint(50, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&overlay, &move);
    // The band drawn is 2 smaller each way than the distance moved: 50 - 10 - 2 = 38 and 60 - 10 -
    // 2 = 48. The signal on release still carries the full points.
    QCOMPARE(overlay.rubberBand(), QRect(10, 10, 38, 48));
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(50, 60));
    QCOMPARE(area.count(), 1);
    QCOMPARE(area.last(), QVariantList({10, 10, 50, 60}));
    QVERIFY(!overlay.isDragging());

    // Without a button the overlay reports where the pointer is.
    QMouseEvent hover(QEvent::MouseMove, QPoint(70, 80), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&overlay, &hover);
    QCOMPARE(moved.last(), QVariantList({70, 80}));

    // A right click asks to clear.
    QTest::mousePress(&overlay, Qt::RightButton, {}, QPoint(30, 30));
    // Four zeros describe an area without keys, so the receiver needs no separate message for
    // clearing. This is the second area signal of the test, after the drag.
    QCOMPARE(area.last(), QVariantList({0, 0, 0, 0}));

    // Over a key: a press is a click.
    overlay.setMoveOneKeyStatus(true);
    QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(!overlay.isDragging());
    QCOMPARE(clicked.last(), QVariantList({true}));
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(31, 32));
    QCOMPARE(clicked.last(), QVariantList({false}));
    // The release also reports its position, so that the hover, which stood still during the
    // press, can catch up with the pointer.
    QCOMPARE(moved.last(), QVariantList({31, 32}));
    // Still the drag and the right click: the click over a key added no area.
    QCOMPARE(area.count(), 2);
}

void TestHidDeviceJoinFrame::overlayClampsTheRelease()
{
    dragShowArea overlay;
    overlay.resize(400, 300);
    overlay.setDragAreaEnabled(true);
    QSignalSpy area(&overlay, &dragShowArea::sigDragArea);
    QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(-40, 900));
    // Each coordinate is brought into 0 to the overlay's size: x from -40 to 0, y from 900 to 300.
    // The upper limit is the height itself, not the last pixel row at 299.
    QCOMPARE(area.last(), QVariantList({300, 200, 0, 300}));
}

// A press on a key is a click until the pointer moves away with the button
// held: then the click ends and a band runs from the press point.
void TestHidDeviceJoinFrame::heldClickOnAKeyBecomesABand()
{
    dragShowArea overlay;
    overlay.resize(400, 300);
    overlay.show();
    overlay.setDragAreaEnabled(true);
    overlay.setMoveOneKeyStatus(true);
    QSignalSpy area(&overlay, &dragShowArea::sigDragArea);
    QSignalSpy fromKey(&overlay, &dragShowArea::sigDragFromKey);
    QSignalSpy clicked(&overlay, &dragShowArea::sigDragAreaMousePressOrRelease);
    const auto moveHeld = [&](const QPoint &at) {
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&overlay, &move);
    };
    // One pixel short of the distance at which Qt starts a drag. With a distance of 10 this gives
    // a move of 9, from x = 30 to 39. The lower bound of 0 keeps the point from moving left when
    // the distance is 0.
    const int near = qMax(0, QApplication::startDragDistance() - 1);

    QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(clicked.size(), 1);
    // A hand that shakes a little still clicks.
    moveHeld(QPoint(30 + near, 30));
    QVERIFY(!overlay.isDragging());
    moveHeld(QPoint(300, 30));
    QVERIFY(overlay.isDragging());
    // The click that began with the press is ended before the band takes over, so a receiver sees
    // a matching false for its true and does not stay in the pressed state.
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.last(), QVariantList({false}));
    QVERIFY(!overlay.rubberBand().isNull());
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(500, 30));
    QVERIFY(!overlay.isDragging());
    QCOMPARE(fromKey.size(), 1);
    // The band starts at the press point, not where the drag was noticed, and its end is clamped
    // from 500 to the width of 400. It has a signal of its own, so the plain area signal stays
    // silent.
    QCOMPARE(fromKey.last(), QVariantList({30, 30, 400, 30}));
    QCOMPARE(area.size(), 0);
    // The release adds no second false, because the click was already ended when the band began.
    QCOMPARE(clicked.size(), 2);

    // The next press that does not move is a click again.
    QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(40, 40));
    // Two more than before, the press and its release, which shows that the finished band left no
    // state behind in the overlay.
    QCOMPARE(clicked.size(), 4);
    QCOMPARE(clicked.last(), QVariantList({false}));
    QCOMPARE(fromKey.size(), 1);
    QCOMPARE(area.size(), 0);
}

void TestHidDeviceJoinFrame::pictureLayerFollowsTheMode()
{
    LoadedFrame f(QStringLiteral("KBM238JLBTRGB"));
    keyboardImageFrameItem *picture = f.frame.imageLayer();
    // The pictures are looked up beside the program, so the test needs the images folder in place
    // there.
    const QString base = QCoreApplication::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_");
    QCOMPARE(picture->currentPicture(), base + QStringLiteral("KBM238JLBTRGB.png"));
    f.frame.setKeyboardImageType(1);
    // The mode is appended to the model name. Mode 5 below has no picture for this model and falls
    // back to the plain one, instead of keeping that of mode 1.
    QCOMPARE(picture->currentPicture(), base + QStringLiteral("KBM238JLBTRGB_1.png"));
    // The frame draws the checked picture itself: no style sheet names the
    // file, which Qt would decode unchecked (pictureDrawnOverTheFrameBackground
    // reads what it shows).
    auto *frame = picture->findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY2(!frame->styleSheet().contains(QLatin1String("url(")), qPrintable(frame->styleSheet()));
    f.frame.setKeyboardImageType(5);
    QCOMPARE(picture->currentPicture(), base + QStringLiteral("KBM238JLBTRGB.png"));

    // A name that is no model name never reaches a path or a style sheet.
    keyboardImageFrameItem odd;
    // The name contains style sheet syntax and a path. Both the picture path and the style sheet
    // must stay empty, so no part of the name is passed on.
    hidStructInfoAll info = deviceOf(QStringLiteral("x); background: url(/etc/passwd"));
    odd.setHidDevice(hidDeviceDescription::fromDevice(info));
    QVERIFY(odd.currentPicture().isEmpty());
    QVERIFY(odd.findChild<QFrame *>(QStringLiteral("frame"))->styleSheet().isEmpty());
}

// The slots defined after this line run as well: they are declared in the class, and the generated
// code included at the end lists them.
TAVRIN_TEST_MAIN(TestHidDeviceJoinFrame)
// The frame paints all of itself (its background and the picture over it):
// a repaint of the keys stops there. Where no key and no picture is, the
// frame's own colour shows; the picture shows as its style sheet draws it,
// also after the mode changes it.
void TestHidDeviceJoinFrame::pictureDrawnOverTheFrameBackground()
{
    LoadedFrame f(QStringLiteral("KBM238JLBTRGB"));
    // Builds the picture to compare with: Qt's own border-image drawing of the file, stretched to
    // the given size over the frame's colour. The background is needed because the picture may let
    // it show through.
    const auto styleSheetPicture = [](const QString &file, const QSize &size) {
        QWidget back;
        back.setObjectName(QStringLiteral("back"));
        back.setAttribute(Qt::WA_StyledBackground, true);
        back.setStyleSheet(QStringLiteral("QWidget#back{background-color: rgb(26, 27, 49);}"));
        back.resize(size);
        QFrame picture(&back);
        picture.setObjectName(QStringLiteral("frame"));
        picture.setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(file));
        picture.resize(size);
        return back.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto differingPixels = [](const QImage &a, const QImage &b) {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                // A difference of up to 2 in each channel is allowed for rounding in the blending.
                // Beyond that a pixel counts once, however many channels differ. Both images must
                // have the same size.
                differing += qAbs(p.red() - q.red()) > 2 || qAbs(p.green() - q.green()) > 2
                             || qAbs(p.blue() - q.blue()) > 2;
            }
        return differing;
    };
    // The -1 stands for no change, so the first round looks at the picture as the device was
    // loaded and the second at the one for mode 1.
    for (int mode : {-1, 1}) {
        if (mode >= 0)
            f.frame.setKeyboardImageType(mode);
        const QImage shown = f.frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixelColor(2, 2), QColor(26, 27, 49));
        auto *pictureFrame = f.frame.imageLayer()->findChild<QFrame *>(QStringLiteral("frame"));
        QVERIFY(pictureFrame);
        const QRect at(pictureFrame->mapTo(&f.frame, QPoint(0, 0)), pictureFrame->size());
        const QImage expected = styleSheetPicture(f.frame.imageLayer()->currentPicture(), at.size());
        // Only the picture's own rectangle is cut out, so the frame's margins and buttons do not
        // enter the comparison.
        const int differing = differingPixels(shown.copy(at), expected);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("mode %1: %2 of %3 pixels differ from the picture")
                                               .arg(mode)
                                               .arg(differing)
                                               .arg(at.width() * at.height())));
    }

    // What changes over the picture (a key's look) is repainted by the key
    // layer alone, over the picture and at the layer's edge beside it (where
    // side-light LEDs lie): it draws what lies under it, and neither the
    // picture nor the form behind it is painted again. The window shows what
    // it showed before.
    struct PaintCounter : QObject
    {
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Counts and lets the event through: the base class returns false, so the watched
            // widget still paints.
            count += event->type() == QEvent::Paint ? 1 : 0;
            return QObject::eventFilter(watched, event);
        }
    } formPaints, layerPaints, picturePaints;
    QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
    // Paints still pending from the mode change would otherwise arrive after the counters are
    // installed and be counted as caused by the key layer.
    f.frame.repaint(); // what is pending from the mode's change
    QCoreApplication::processEvents();
    const auto onScreen = [&] {
        // Read from the screen, because grab() would render the frame and all its children anew
        // and hide what a partial repaint really left there.
        return f.frame.screen()->grabWindow(f.frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = onScreen();
    f.frame.installEventFilter(&formPaints);
    QWidget *layer = f.frame.keyLayer();
    layer->installEventFilter(&layerPaints);
    auto *pictureFrame = f.frame.imageLayer()->findChild<QFrame *>(QStringLiteral("frame"));
    pictureFrame->installEventFilter(&picturePaints);
    // The centre of the picture in the layer's own coordinates, which update() expects.
    const QPoint middle = layer->mapFrom(&f.frame, pictureFrame->mapTo(&f.frame, pictureFrame->rect().center()));
    layer->update(QRect(middle, QSize(40, 40)));
    // update() only schedules a paint. The two zeros below mean something only once the layer is
    // known to have painted.
    QTRY_VERIFY(layerPaints.count > 0);
    QCOMPARE(formPaints.count, 0);
    QCOMPARE(picturePaints.count, 0);
    layerPaints.count = 0;
    layer->update(); // the whole layer, its edge beside the picture too
    QTRY_VERIFY(layerPaints.count > 0);
    QCOMPARE(formPaints.count, 0);
    QCOMPARE(picturePaints.count, 0);
    QVERIFY2(onScreen() == before, "the layer drew something else than the picture and the form under it");

    // Still so after the theme gives the form its style sheet again (the
    // style sheet's polish of the picture resets what the picture set).
    f.frame.setStyleSheet(QStringLiteral("QWidget#hidDeviceJoinFrame{background-color: rgb(26, 27, 49);}"));
    f.frame.repaint();
    QCoreApplication::processEvents();
    // The new style sheet repaints the form itself, and rightly so; the count starts again to hold
    // only what the layer's next update causes.
    formPaints.count = 0;
    layerPaints.count = 0;
    layer->update(QRect(middle, QSize(40, 40)));
    QTRY_VERIFY(layerPaints.count > 0);
    QCOMPARE(formPaints.count, 0);
}

// The frame's background is drawn once and copied: a new style sheet (the
// theme's) or size shows at once.
void TestHidDeviceJoinFrame::backgroundFollowsTheStyleSheet()
{
    LoadedFrame f(QStringLiteral("KBM002HERGB"));
    QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
    const auto corner = [&] {
        const QImage shown = f.frame.grab().toImage();
        // Three pixels in from the bottom right corner, where neither a key nor the picture lies,
        // so the colour is the background's.
        return shown.pixelColor(shown.width() - 3, shown.height() - 3);
    };
    QCOMPARE(corner(), QColor(26, 27, 49));
    f.frame.setStyleSheet(QStringLiteral("QWidget#hidDeviceJoinFrame{background-color: rgb(200, 30, 40);}"));
    QCOMPARE(corner(), QColor(200, 30, 40));
    // The corner now lies outside the old size, so a background copy that was kept and not redrawn
    // would show something else here.
    f.frame.resize(f.frame.width() + 50, f.frame.height() + 30);
    QCOMPARE(corner(), QColor(200, 30, 40));
    // A change of colour at an unchanged size: a copy renewed only when the size differs would
    // still show the old one.
    f.frame.setStyleSheet(QStringLiteral("QWidget#hidDeviceJoinFrame{background-color: rgb(10, 120, 60);}"));
    QCOMPARE(corner(), QColor(10, 120, 60));
}

#include "tst_hiddevicejoinframe.moc"
