// The painter of the keyboard picture with a lighting engine: the preview
// that stops while the picture cannot be seen (the window in the tray or
// minimised, another page, the keys showing the key page's states), the
// stream that goes on meanwhile, keys repainted where they are after a
// move, keys of an earlier layout left alone, and the colours the buttons
// take from the engine and give it.

#include "LightEngineKeyboards.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"
#include "lightEngine/lightDealMain.h"
#include "lightEngine/lightTickScheduler.h"
#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include "drovikSdkLight.h"
#include "drovikSdkSim.h"

#include <QPaintEvent>
#include <QStackedWidget>

#include <memory>

namespace sim = drovik::sim;
namespace light = drovik::light;

namespace {

// (the keyboards, records and colours: LightEngineKeyboards.h)
using namespace lighttest;

// A window with a keyboard picture of a few keys that show their light
// colours, on the first page of a stack; the second page is another one.
struct PreviewWindow
{
    QWidget window;
    QStackedWidget *pages = new QStackedWidget(&window);
    QWidget *picture = new QWidget;
    QWidget *otherPage = new QWidget;
    QList<keyboardButCustom *> keys;
    keyboardLightPainter painter;

    PreviewWindow()
    {
        window.resize(400, 200);
        pages->resize(400, 200);
        pages->addWidget(picture);
        pages->addWidget(otherPage);
        for (int column = 0; column < 8; ++column) {
            auto *key = new keyboardButCustom(picture);
            key->setGridPosition(1, column);
            key->move(10 + 40 * column, 50);
            key->setLightShowEnabled(true);
            key->setMultiSelectMode(true);
            key->setLightColorShowStatus(true);
            keys.append(key);
        }
    }
    void attach(lightDealMain &engine)
    {
        for (keyboardButCustom *key : qAsConst(keys))
            painter.setKeyButton(key->getGridRow(), key->getGridColumn(), key);
        painter.setEngine(&engine);
    }
    // Neon (the colour changes every step) previewed on this picture.
    void startNeonPreview(lightDealMain &engine)
    {
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        attach(engine);
        engine.setKeyboardColorInfo(record(0, 3));
        engine.setSideColorInfo(record(1, 2));
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
    }
    // Whether every key shows the colour the engine computed for it.
    bool showsEngineColours(const lightDealMain &engine) const
    {
        for (keyboardButCustom *key : keys) {
            if (key->getKeyLightColor() != engine.keyColor(key->getGridRow(), key->getGridColumn()))
                return false;
        }
        return true;
    }
};

// What the picture and the widgets on it painted, in the picture's
// coordinates.
class PaintedArea : public QObject
{
public:
    explicit PaintedArea(QWidget *picture) : m_picture(picture)
    {
        picture->installEventFilter(this);
        for (QWidget *child : picture->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    QRegion area() const { return m_area; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            m_area += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(m_picture, QPoint()));
        }
        return false;
    }

private:
    QWidget *m_picture;
    QRegion m_area;
};

// Ways the picture goes out of sight, and comes back.
enum class Unseen { WindowHidden, WindowMinimised, OtherPage, KeyPageStates };

void setSeen(PreviewWindow &w, Unseen how, bool seen)
{
    switch (how) {
    case Unseen::WindowHidden: w.window.setVisible(seen); break;
    case Unseen::WindowMinimised: seen ? w.window.showNormal() : w.window.showMinimized(); break;
    case Unseen::OtherPage: w.pages->setCurrentIndex(seen ? 0 : 1); break;
    case Unseen::KeyPageStates:
        for (keyboardButCustom *key : qAsConst(w.keys))
            key->setMultiSelectMode(seen);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Unseen)

class TestKeyboardLightPainter : public QObject
{
    Q_OBJECT

private:
    light::ManualTimeSource m_time{1000000, 3};

private slots:
    void init()
    {
        sim::removeAllKeyboards();
        light::setTimeSource(&m_time);
        light::resetEffects();
    }
    void cleanup() { sim::removeAllKeyboards(); }
    void cleanupTestCase() { light::setTimeSource(nullptr); }

    void unseenPictureStopsThePreview_data()
    {
        QTest::addColumn<Unseen>("how");
        QTest::newRow("window closed to the tray") << Unseen::WindowHidden;
        QTest::newRow("window minimised") << Unseen::WindowMinimised;
        QTest::newRow("another page shown") << Unseen::OtherPage;
        QTest::newRow("keys show the key page's states") << Unseen::KeyPageStates;
    }

    void unseenPictureStopsThePreview()
    {
        QFETCH(Unseen, how);
        PreviewWindow w;
        w.window.show();
        lightDealMain engine(nullptr, &m_time);
        auto *ticks = engine.findChild<lightTickScheduler *>();
        QVERIFY(ticks);
        w.startNeonPreview(engine);

        // Seen: the effect frames ride on the paint tick's wake-ups.
        QVERIFY(ticks->isActive(lightTickScheduler::PaintTick));
        QVERIFY(ticks->isRiding(lightTickScheduler::KeyTick));
        QVERIFY(ticks->isRiding(lightTickScheduler::SideTick));
        QTRY_VERIFY_WITH_TIMEOUT(ticks->runCount(lightTickScheduler::PaintTick) >= 3, TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(ticks->runCount(lightTickScheduler::KeyTick) >= 1, TavrinTest::scaledMs(10000));
        QVERIFY(w.showsEngineColours(engine));

        setSeen(w, how, false);
        QVERIFY(engine.isKeyboardTickRunning());
        for (int t = 0; t < lightTickScheduler::TickCount; ++t)
            QVERIFY2(!ticks->isActive(lightTickScheduler::Tick(t)), qPrintable(QString::number(t)));
        QVERIFY(!ticks->isWaking());
        const qint64 keySteps = ticks->runCount(lightTickScheduler::KeyTick);
        const QColor hiddenColour = engine.keyColor(1, 0);

        setSeen(w, how, true);
        // at once, before any tick: one step further, and on the keys
        QCOMPARE(ticks->runCount(lightTickScheduler::KeyTick), keySteps);
        QVERIFY(engine.keyColor(1, 0) != hiddenColour);
        QVERIFY(w.showsEngineColours(engine));
        QVERIFY(ticks->isActive(lightTickScheduler::PaintTick));
        const qint64 paints = ticks->runCount(lightTickScheduler::PaintTick);
        QTRY_VERIFY_WITH_TIMEOUT(ticks->runCount(lightTickScheduler::PaintTick) >= paints + 2,
                                 TavrinTest::scaledMs(10000));

        engine.setLightEngineRunning(false);
        QVERIFY(!ticks->isWaking());
    }

    // What goes to the keyboard does not depend on the picture: with the
    // window in the tray the frames keep their rate and their colours.
    void streamingGoesOnWhileThePictureIsUnseen()
    {
        Keyboard kb = openKeyboard("KBM002HERGB");
        QVERIFY(kb.hid->isOpened());
        PreviewWindow w;
        w.window.show();
        lightDealMain engine(nullptr, &m_time);
        auto *ticks = engine.findChild<lightTickScheduler *>();
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 0));
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setController(kb.controller.get());
        w.attach(engine);
        engine.loadProfileLightConfig();
        engine.setKeyboardColorInfo(record(0, 3));
        engine.setSideColorInfo(record(1, 2));
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
        engine.setLightSynchronousMode(true);
        // streaming: the effect steps ride on the paint and send ticks'
        // wake-ups, which come together
        QVERIFY(ticks->isRiding(lightTickScheduler::KeyTick));
        QVERIFY(ticks->isRiding(lightTickScheduler::SideTick));
        QVERIFY(ticks->isActive(lightTickScheduler::PaintTick));
        QTRY_VERIFY_WITH_TIMEOUT(kb.state().keyFramesReceived >= 2, TavrinTest::scaledMs(10000));

        w.window.hide();
        QVERIFY(!ticks->isActive(lightTickScheduler::PaintTick));
        QVERIFY(ticks->isActive(lightTickScheduler::KeyTick));
        QVERIFY(ticks->isActive(lightTickScheduler::SideTick));
        QVERIFY(ticks->isActive(lightTickScheduler::SendTick));
        // in the tray the thread wakes for the send tick only; the effect
        // still takes a step for every interval that went by
        QVERIFY(ticks->isRiding(lightTickScheduler::KeyTick));
        QVERIFY(ticks->isRiding(lightTickScheduler::SideTick));
        const qint64 paints = ticks->runCount(lightTickScheduler::PaintTick);
        const qint64 steps = ticks->runCount(lightTickScheduler::KeyTick);
        const qint64 sends = ticks->runCount(lightTickScheduler::SendTick);
        const int frames = kb.state().keyFramesReceived;
        // Frames queued before the window was hidden may still reach the
        // keyboard: wait for sends of the hidden window's own as well.
        QTRY_VERIFY_WITH_TIMEOUT(ticks->runCount(lightTickScheduler::SendTick) - sends >= 4
                                     && kb.state().keyFramesReceived >= frames + 4,
                                 TavrinTest::scaledMs(10000));
        const qint64 sent = ticks->runCount(lightTickScheduler::SendTick) - sends;
        QVERIFY2(ticks->runCount(lightTickScheduler::KeyTick) - steps
                     >= sent * lightDealMain::kSendIntervalMs / engine.keyTickIntervalMs() - 1,
                 qPrintable(QStringLiteral("%1 steps in %2 sends")
                                .arg(ticks->runCount(lightTickScheduler::KeyTick) - steps)
                                .arg(sent)));
        QCOMPARE(ticks->runCount(lightTickScheduler::PaintTick), paints);
        // the keyboard still gets what the engine computes
        engine.setLightEngineRunning(false);
        const QByteArray computed = keyColourBytes(engine);
        const int settled = kb.state().keyFramesReceived;
        QTRY_VERIFY_WITH_TIMEOUT(kb.state().keyFramesReceived >= settled + 2, TavrinTest::scaledMs(10000));
        QCOMPARE(kb.state().keyFrameColors.toHex(), computed.toHex());

        // streaming ends while hidden: nothing is left running
        engine.setLightEngineRunning(true);
        engine.setLightSynchronousMode(false);
        QVERIFY(!ticks->isWaking());
        QTRY_VERIFY_WITH_TIMEOUT(!kb.state().lightSync, TavrinTest::scaledMs(10000));
        w.window.show();
        QVERIFY(w.showsEngineColours(engine));
        QVERIFY(ticks->isRiding(lightTickScheduler::KeyTick));
    }

    // An engine the page has stopped shows nothing when its picture comes back.
    void stoppedEngineStaysStoppedWhenShown()
    {
        PreviewWindow w;
        lightDealMain engine(nullptr, &m_time);
        auto *ticks = engine.findChild<lightTickScheduler *>();
        w.startNeonPreview(engine);
        QVERIFY(!ticks->isWaking()); // the window was never shown
        engine.setLightEngineRunning(false);
        w.window.show();
        QVERIFY(!ticks->isWaking());
        QCOMPARE(ticks->runCount(lightTickScheduler::KeyTick), 0);
        engine.setLightEngineRunning(true);
        QVERIFY(ticks->isActive(lightTickScheduler::PaintTick));
        engine.setPreviewEnabled(false);
        QVERIFY(!ticks->isWaking());
    }

    // A key laid out anew (the picture at another zoom) while the light
    // runs: its next colours are painted where it is now.
    void movedKeyIsRepaintedWhereItIs()
    {
        PreviewWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        lightDealMain engine(nullptr, &m_time);
        auto *ticks = engine.findChild<lightTickScheduler *>();
        w.startNeonPreview(engine);
        QTRY_VERIFY_WITH_TIMEOUT(ticks->runCount(lightTickScheduler::PaintTick) >= 2, TavrinTest::scaledMs(10000));

        keyboardButCustom *key = w.keys.first();
        key->move(key->x(), 130);
        // The move's own repaint is done with before the record starts.
        qint64 paints = ticks->runCount(lightTickScheduler::PaintTick);
        QTRY_VERIFY_WITH_TIMEOUT(ticks->runCount(lightTickScheduler::PaintTick) >= paints + 1,
                                 TavrinTest::scaledMs(10000));
        PaintedArea painted(w.picture);
        const QColor before = key->getKeyLightColor();
        paints = ticks->runCount(lightTickScheduler::PaintTick);
        QTRY_VERIFY_WITH_TIMEOUT(ticks->runCount(lightTickScheduler::PaintTick) >= paints + 2,
                                 TavrinTest::scaledMs(10000));
        QVERIFY(key->getKeyLightColor() != before);
        QVERIFY2(painted.area().contains(key->geometry()), "the key's new place was not repainted");
        QVERIFY(w.showsEngineColours(engine));
        engine.setLightEngineRunning(false);
    }

    // A new layout deletes the keys while the picture stays: the engine
    // asks the keys it was given no more, and stops painting.
    void keysOfAnEarlierLayoutAreNotTouched()
    {
        PreviewWindow w;
        w.window.show();
        lightDealMain engine(nullptr, &m_time);
        auto *ticks = engine.findChild<lightTickScheduler *>();
        w.startNeonPreview(engine);
        QVERIFY(ticks->isActive(lightTickScheduler::PaintTick));
        qDeleteAll(w.keys);
        w.keys.clear();
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        QVERIFY(!ticks->isActive(lightTickScheduler::PaintTick));
        w.window.hide();
        w.window.show();
        QVERIFY(!ticks->isWaking());
        for (int row = 0; row < lightDealMain::kRows; ++row) {
            for (int column = 0; column < lightDealMain::kColumns; ++column)
                w.painter.setKeyButton(row, column, nullptr);
        }
        engine.setLightEngineRunning(false);
    }

    // The buttons take the custom effect's cells and the music base colours
    // from the engine, and give it the custom colours the user chose; the
    // painter paints one engine at a time.
    void buttonsAndTheEngineTradeColours()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-test");
        PreviewWindow w;
        lightDealMain engine(nullptr, &m_time);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 0));
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        w.attach(engine);
        QCOMPARE(engine.view(), static_cast<lightFrameView *>(&w.painter));
        keyboardButCustom *key = w.keys.at(2);
        key->setCustomLightColor(QColor(10, 20, 30));
        engine.setKeyboardColorInfo(record(0, 10));
        engine.sendCustomLightToKeyboard(0, 0);
        QCOMPARE(engine.keyCell(1, 2).value[0], 10);
        QCOMPARE(engine.keyCell(1, 2).value[2], 30);
        QCOMPARE(engine.keyCell(1, 9).value[0], 0); // no key there
        key->setCustomLightColor(QColor(0, 0, 0));
        engine.onDviceUpdateAllKeyColor();
        QCOMPARE(key->getCustomLightColor(), QColor(10, 20, 30)); // the effect's cell, back on the key

        engine.setKeyboardColorInfo(record(0, 100, 0)); // one colour: 255, 80, 0
        QCOMPARE(key->getKeyLightColor(), QColor(255, 80, 0, 180));

        lightDealMain other(nullptr, &m_time);
        w.painter.setEngine(&other);
        QCOMPARE(engine.view(), nullptr);
        QCOMPARE(other.view(), static_cast<lightFrameView *>(&w.painter));
        w.painter.setEngine(nullptr);
        QCOMPARE(other.view(), nullptr);
        engine.setKeyboardColorInfo(record(0, 0));
        qunsetenv("PULSE_SERVER");
    }
};

TAVRIN_TEST_MAIN(TestKeyboardLightPainter)
#include "tst_keyboardlightpainter.moc"
