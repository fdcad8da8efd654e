// The device page's device list over simulated keyboards: the tiles and
// their order after discovery, receivers and their keyboards, two keyboards
// of one model, keyboards arriving and leaving, one at a time, in quick
// succession and through the main window's device events; what the page
// shows and tells the main window. Which keyboard is opened, and when, is
// the keyboards' registry's (tests/src/session/tst_keyboardsessionspasses).

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/BatteryItem.h"

using namespace pagetest;

namespace {

// Runs a device page against simulated keyboards that are added, removed or slowed down, and
// checks the tiles, the open path and the signals sent. Plug events reach the page through
// theUSB_HaveChangedEvent(), or through the main window's monitor in the last test, while a
// receiver reports its keyboard by itself. Spies are connected before the step whose signals they
// count, and waitIdle() lets the page finish before its final state is read. Where timing matters,
// a FakeClock holds the page's delays until the test advances it, while the simulated keyboards go
// on answering. The simulated keyboards outlive a page, so they are cleared around each test.
const QByteArray kHe68 = "KBM065HERGB";      // magnetic, USB only
const QByteArray kHe75 = "KBM002HERGB";      // magnetic, game pad, receiver
const QByteArray kTkl = "KBM167JLBTRGB";     // USB and receiver
const QByteArray kHe84 = "KBM004HERGB";      // magnetic, USB only

// Gives the tile texts expected for models that are listed but not connected: HE84 ISO RGB becomes
// HE84 ISO RGB(OffLine).
QStringList offlineModels(const QStringList &shownNames)
{
    QStringList names;
    for (const QString &name : shownNames)
        names << name + QStringLiteral("(OffLine)");
    return names;
}

// A page on the test's clock, its discovery started.
std::unique_ptr<DDevicePage> discoveringPage(const std::shared_ptr<FakeClock> &clock)
{
    PageOptions options;
    options.clock = clock;
    auto page = makePage(options);
    // Ends the delay before the device list is loaded, so discovery has begun on return. Later
    // pauses of the page stay pending until the caller advances the same clock.
    clock->advance(DDevicePage::kLoadDeviceListDelayMs);
    return page;
}

} // namespace

class TestDevicePageDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { sim::removeAllKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void discoveryListsUsbThenReceiversThenModelsAndOpensTheFirstUsb()
    {
        // The SDK lists the receiver first (its path sorts first).
        const QByteArray receiver = sim::addKeyboard(keyboard(kHe75, sim::Connection::Receiver));
        // The receiver itself stays listed without its keyboard, so its tile must follow the USB
        // keyboards and read (OffLine).
        sim::keyboard(receiver)->setReceiverKeyboardPresent(false);
        const QByteArray he68 = sim::addKeyboard(keyboard(kHe68));
        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));

        auto page = makePage();
        // The spies are connected before the event loop runs again, so the signals of the delayed
        // discovery are not missed.
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QCOMPARE(opened.at(0).at(0).toString(), path(he68));
        QVERIFY(opened.at(0).at(1).toBool());
        QCOMPARE(names.at(0), (QList<QVariant>{"HE68 Magnetic", "HE68 RGB"}));
        QVERIFY(waitIdle(*page));

        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(he68));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_HaveDevice"));
        // The three connected models are followed by the seven other models as offline tiles, ten
        // in all. A connected model does not get an offline tile as well, and the receiver's model
        // counts as connected even while its keyboard is away.
        QStringList expected{"HE68 RGB(USB)", "TKL Wireless RGB(USB)", "HE75 RGB(OffLine)"};
        expected += offlineModels({"HE84 ISO RGB", "HE87 Frame RGB", "HE82 Contour RGB", "HE87 TKL RGB",
                                   "HE100 Full RGB", "Macro Pad RGB", "Magnetic 82 RGB"});
        QCOMPARE(DDevicePageTestAccess::tileNames(*page), expected);
        Q_UNUSED(tkl)
    }

    // With no supported keyboard listed at all, the page says how Linux may
    // be keeping it out; once one is listed it does not.
    void accessHintWhileNoKeyboardIsListed()
    {
        auto page = makePage();
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QTRY_COMPARE_WITH_TIMEOUT(names.count(), 1, TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle(*page));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        // (The trigger page has a label of that name too.)
        QCOMPARE(widgetText(*child(*page, "page_TipShow"), "label_Tip"), QStringLiteral("Device not connected"));
        QWidget *hint = child(*page, "label_NoKeyboardHint");
        QVERIFY(hint);
        QVERIFY(!hint->isHidden());
        QVERIFY(widgetText(*page, "label_NoKeyboardHint").contains(QStringLiteral("70-tavrin-keyboards.rules")));
        QVERIFY(widgetText(*page, "label_NoKeyboardHint").contains(QStringLiteral("README")));

        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        // In these tests 11 goes with a keyboard that was added and 12 with one that was removed.
        // The simulated keyboard is changed before the event is sent, so that the page finds the
        // new state when it looks.
        page->theUSB_HaveChangedEvent(11, QString());
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QVERIFY(waitIdle(*page));
        sim::removeKeyboard(tkl);
        page->theUSB_HaveChangedEvent(12, QString());
        QVERIFY(waitIdle(*page));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        // The hint has to come back after the last keyboard is gone, not just appear at the first
        // discovery.
        QVERIFY(!hint->isHidden());
    }

    void receiverWithoutItsKeyboardOpensNothingUntilTheKeyboardComes()
    {
        const QByteArray receiver = sim::addKeyboard(keyboard(kTkl, sim::Connection::Receiver));
        const auto kb = sim::keyboard(receiver);
        kb->setReceiverKeyboardPresent(false);

        auto page = makePage();
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QTRY_COMPARE_WITH_TIMEOUT(names.count(), 1, TavrinTest::scaledMs(10000));
        // HID and RGB are the names the page sends when no keyboard is open. takeFirst() also
        // empties the spy, so this early signal is not taken for a later one.
        QCOMPARE(names.takeFirst(), (QList<QVariant>{"HID", "RGB"}));
        QVERIFY(waitIdle(*page));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).first(), QStringLiteral("TKL Wireless RGB(OffLine)"));
        // The tile stands for a receiver that is plugged in, yet it is dimmed: its look follows
        // the keyboard behind the receiver.
        QVERIFY(DDevicePageTestAccess::tiles(*page).first()->isDimmed());
        // A receiver is listed: the system lets the program reach it.
        QVERIFY(child(*page, "label_NoKeyboardHint")->isHidden());

        // The keyboard comes: the receiver reports it, and it opens.
        kb->setReceiverKeyboardPresent(true);
        // No plug event is sent here. The receiver's own report is enough to start the open.
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(10000));
        QVERIFY(opened.at(0).at(1).toBool());
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(receiver));
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).first(), QStringLiteral("TKL Wireless RGB(2.4G)"));
        // Waited for, as the label can be filled in after deviceOpenFinished was sent.
        QTRY_COMPARE(widgetText(*page, "label_Mode"), QStringLiteral("2.4G"));

        // It goes away again: nothing is open, the receiver stays listed.
        names.clear();
        kb->setReceiverKeyboardPresent(false);
        QTRY_COMPARE(DDevicePageTestAccess::openPath(*page), QString());
        // The names were cleared before the keyboard left, so this last signal belongs to its
        // departure. The path, the page and the tile have to return to what they were before it
        // came.
        QCOMPARE(names.last(), (QList<QVariant>{"HID", "RGB"}));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).first(), QStringLiteral("TKL Wireless RGB(OffLine)"));
    }

    void receiverReportDuringDiscoveryLeavesTheFirstUsbKeyboardOpen()
    {
        // The receiver's link settles and its keyboard reports in while the
        // slower USB keyboard's link still waits for its answers.
        const QByteArray receiver = sim::addKeyboard(keyboard(kHe75, sim::Connection::Receiver));
        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));
        // A latency of 400 keeps the USB keyboard's link busy long enough for the receiver to
        // report first, which is the order this test is about.
        sim::keyboard(tkl)->setLatency(400);
        auto clock = std::make_shared<FakeClock>();
        auto page = discoveringPage(clock);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        // A status of 0 means that the receiver has reported its keyboard present, and 1 that it
        // is away. The default of -1 keeps a receiver without a report from passing as 0, which is
        // what value() would give for a missing entry.
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::dongleStatus(*page).value(path(receiver), -1), 0,
                                  TavrinTest::scaledMs(10000));
        // The clock is not advanced here: discovery opens its first keyboard as soon as the links
        // have answered, without the pause that a switch makes.
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QCOMPARE(opened.at(0).at(0).toString(), path(tkl));
        QVERIFY(opened.at(0).at(1).toBool());

        // No switch to the receiver's keyboard is left to fire.
        clock->advance(DDevicePage::kSwitchPauseMs + DDevicePage::kLightModeWaitMs);
        // Delivers what the advanced clock may have queued, so that a switch still pending would
        // show up in the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(opened.count(), 1);
        QVERIFY(!DDevicePageTestAccess::busy(*page));
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(tkl));
        // The receiver's keyboard is present and shown as 2.4G, but it keeps its place after the
        // USB keyboard although it reported first.
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).mid(0, 2),
                 (QStringList{"TKL Wireless RGB(USB)", "HE75 RGB(2.4G)"}));
    }

    // The counterpart of the test before: with no USB keyboard listed, a receiver's keyboard that
    // is already present is the one to open.
    void receiverKeyboardPresentAtDiscoveryOpensWithoutAUsbKeyboard()
    {
        const QByteArray receiver = sim::addKeyboard(keyboard(kTkl, sim::Connection::Receiver));
        auto page = makePage();
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QVERIFY(waitIdle(*page));
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(receiver));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_HaveDevice"));
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).first(), QStringLiteral("TKL Wireless RGB(2.4G)"));
    }

    // The two rows take the keyboard away at different stages of one switch: while the page still
    // waits for its pause, and after the pause, when key queries are already on their way.
    void receiverKeyboardLeavingBeforeItIsOpenEndsItsSwitch_data()
    {
        QTest::addColumn<bool>("duringTheOpen");
        QTest::newRow("in the pause before the open") << false;
        QTest::newRow("while its keys are read") << true;
    }

    void receiverKeyboardLeavingBeforeItIsOpenEndsItsSwitch()
    {
        QFETCH(bool, duringTheOpen);
        const QByteArray receiver = sim::addKeyboard(keyboard(kHe75, sim::Connection::Receiver));
        const auto kb = sim::keyboard(receiver);
        kb->setLatency(15); // the keys are read slowly enough to take the keyboard away in between
        auto clock = std::make_shared<FakeClock>();
        auto page = discoveringPage(clock);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        // The receiver reports its keyboard: the switch to it waits for its
        // pause, which only the test's clock ends.
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::dongleStatus(*page).value(path(receiver), -1), 0,
                                  TavrinTest::scaledMs(10000));
        // The page counts as busy during the pause as well, before a single key has been read.
        QVERIFY(DDevicePageTestAccess::busy(*page));
        if (duringTheOpen) {
            clock->advance(DDevicePage::kSwitchPauseMs);
            // Ten key queries show that the open is under way. Taking the keyboard away sooner
            // could still hit the moment before the reading starts and repeat the other row.
            QVERIFY(QTest::qWaitFor([&] { return oneKeyQueries(*kb) >= 10; }, TavrinTest::scaledMs(20000)));
        }
        // In both rows the switch must still be unfinished here, otherwise the departure below
        // would test the closing of an open keyboard instead.
        QCOMPARE(opened.count(), 0);

        kb->setReceiverKeyboardPresent(false);
        // No default is needed this time, since a missing entry would read as 0 and the wait is
        // for 1.
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::dongleStatus(*page).value(path(receiver)), 1,
                                  TavrinTest::scaledMs(10000));
        // Ended at once, not opened, without waiting out the keyboard's time-outs.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), path(receiver));
        // An abandoned switch still reports its end, with the keyboard's path and false, so
        // whoever waits for deviceOpenFinished gets an answer.
        QVERIFY(!opened.at(0).at(1).toBool());
        QVERIFY(!DDevicePageTestAccess::busy(*page));
        QCOMPARE(DDevicePageTestAccess::openPath(*page), QString());
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));

        // Nothing left to fire later opens the absent keyboard.
        clock->advance(DDevicePage::kSwitchPauseMs + DDevicePage::kLightModeWaitMs + 200 * DDevicePage::kOneKeyWaitMs
                       + 3 * DDevicePage::kTableWaitMs);
        // The clock has just passed the pause, the light-mode wait, 200 key waits and 3 table
        // waits in one step. A timer left over from the ended switch would have come due by now.
        QCoreApplication::processEvents();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(DDevicePageTestAccess::openPath(*page), QString());
        QVERIFY(!DDevicePageTestAccess::busy(*page));
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).first(), QStringLiteral("HE75 RGB(OffLine)"));
    }

    void twoKeyboardsOfOneModelKeepTheirOwnStatus()
    {
        // Same model, same serial number, different batteries.
        const QByteArray first = sim::addKeyboard(keyboard(kTkl));
        const QByteArray second = sim::addKeyboard(keyboard(kTkl));
        // The batteries are the one thing that tells the two keyboards apart, since model and
        // serial number are the same. The page can keep their states separate only by path.
        sim::keyboard(first)->setBattery(0, 80);
        sim::keyboard(second)->setBattery(0, 20);

        auto page = makePage();
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QCOMPARE(opened.at(0).at(0).toString(), path(first));
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).mid(0, 2),
                 (QStringList{"TKL Wireless RGB(USB)", "TKL Wireless RGB(USB)"}));

        // The first keyboard's status came before the page opened it, and
        // it has not changed since: the open still shows it.
        auto *battery = page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
        // A reading of 20 would mean that the second keyboard's status had replaced the first
        // one's. The value was received before the open and is not sent again, so the page must
        // have kept it.
        QTRY_COMPARE(battery->level(), 80);
    }

    void arrivalOpensTheKeyboardWhenNoneIsOpen()
    {
        auto page = makePage();
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QSignalSpy removedOver(page.get(), &DDevicePage::sigIntoOrRemoveHidOver);
        // The first signal comes from the discovery that finds nothing. Waiting for it keeps the
        // arrival below from falling into the discovery.
        QTRY_COMPARE(names.count(), 1);
        QVERIFY(waitIdle(*page));
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).size(), 10);

        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        // The text hidPath is not the path of the keyboard, yet the right one is opened: the page
        // goes by the devices it finds, not by this argument.
        page->theUSB_HaveChangedEvent(11, QStringLiteral("hidPath"));
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle(*page));
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(tkl));
        QCOMPARE(names.last(), (QList<QVariant>{"TKL Wireless", "TKL Wireless RGB"}));
        // The model's tile was taken for the keyboard.
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).size(), 10);
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).first(), QStringLiteral("TKL Wireless RGB(USB)"));
        // This signal belongs to removals, so an arrival must not send it.
        QCOMPARE(removedOver.count(), 0);
    }

    void removalOfTheOpenKeyboardOpensTheNext()
    {
        const QByteArray he68 = sim::addKeyboard(keyboard(kHe68));
        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));
        auto page = makePage();
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QVERIFY(waitIdle(*page));
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(he68));

        QSignalSpy removedOpen(page.get(), &DDevicePage::sigRemoveCurrentOpenHid);
        QSignalSpy removedOver(page.get(), &DDevicePage::sigIntoOrRemoveHidOver);
        sim::removeKeyboard(he68);
        page->theUSB_HaveChangedEvent(12, QStringLiteral("hidPath"));
        // The count includes the open made by discovery, so 2 means one further open, that of the
        // keyboard that is left.
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 2, TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle(*page));
        QCOMPARE(opened.at(1).at(0).toString(), path(tkl));
        // One removal sends each of the two signals once, also when another keyboard is opened in
        // the same go.
        QCOMPARE(removedOpen.count(), 1);
        QCOMPARE(removedOver.count(), 1);
        const QStringList tiles = DDevicePageTestAccess::tileNames(*page);
        QCOMPARE(tiles.first(), QStringLiteral("TKL Wireless RGB(USB)"));
        QVERIFY(tiles.contains(QStringLiteral("HE68 RGB(OffLine)")));
        // The list keeps its length: the removed keyboard's model comes back as an offline tile in
        // place of the connected one.
        QCOMPARE(tiles.size(), 10);
    }

    void removalOfTheOnlyKeyboardLeavesTheNoDevicePage()
    {
        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));
        auto page = makePage();
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QVERIFY(waitIdle(*page));

        // The order the main window sees: no device, the open one removed,
        // the removal handled.
        QStringList order;
        // Three separate spies could count these signals but not tell their order, so the handlers
        // write to one common list. They are connected after the first open, which keeps the
        // signals of discovery out of it.
        connect(page.get(), &DDevicePage::sigReturnHidLikeName, [&](QString product, QString like) {
            order << product + QLatin1Char('/') + like;
        });
        connect(page.get(), &DDevicePage::sigRemoveCurrentOpenHid, [&] { order << QStringLiteral("removed open"); });
        connect(page.get(), &DDevicePage::sigIntoOrRemoveHidOver, [&] { order << QStringLiteral("removal over"); });
        sim::removeKeyboard(tkl);
        page->theUSB_HaveChangedEvent(12, QStringLiteral("hidPath"));
        QVERIFY(waitIdle(*page));
        // The main window hears that no device is left before it hears that the open one was
        // removed, and the end of the handling comes last. Anything that changes this order
        // changes what the window sees at each step.
        QCOMPARE(order, (QStringList{"HID/RGB", "removed open", "removal over"}));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        // With no keyboard open, the page's light display has to be stopped as well.
        QVERIFY(!DDevicePageTestAccess::lightsRunning(*page));
    }

    void rapidPlugAndUnplugEndsInTheRightList()
    {
        auto page = makePage();
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QTRY_COMPARE(names.count(), 1);
        QVERIFY(waitIdle(*page));

        // Events come faster than the page handles them; some keyboards
        // come and go without an event of their own.
        const QByteArray a = sim::addKeyboard(keyboard(kHe68));
        // The page gets no chance to run between these calls, so by the time it handles an event
        // the devices may have changed again. An event for a keyboard that has already gone must
        // do no harm.
        page->theUSB_HaveChangedEvent(11, QString());
        const QByteArray b = sim::addKeyboard(keyboard(kTkl));
        page->theUSB_HaveChangedEvent(11, QString());
        sim::removeKeyboard(a);
        page->theUSB_HaveChangedEvent(12, QString());
        const QByteArray c = sim::addKeyboard(keyboard(kHe84));
        page->theUSB_HaveChangedEvent(11, QString());
        sim::removeKeyboard(b);
        page->theUSB_HaveChangedEvent(12, QString());
        const QByteArray d = sim::addKeyboard(keyboard(kTkl, sim::Connection::Receiver));

        // The order of events is a in, b in, a out, c in, b out, d in, which leaves c and d. The
        // receiver d has no event of its own and must turn up in the listing made for an earlier
        // one.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Both conditions are needed: the page can be idle for a moment with an older
                // list, or hold the right list while an open is still running. The USB keyboard c
                // comes before the receiver d in the list.
                return !DDevicePageTestAccess::busy(*page)
                    && DDevicePageTestAccess::connectedPaths(*page) == QStringList{path(c), path(d)};
            },
            TavrinTest::scaledMs(30000)));
        QVERIFY(waitIdle(*page));
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(c));
        const QStringList tiles = DDevicePageTestAccess::tileNames(*page);
        QCOMPARE(tiles.size(), 10);
        QCOMPARE(tiles.first(), QStringLiteral("HE84 ISO RGB(USB)"));
        QVERIFY(tiles.contains(QStringLiteral("HE68 RGB(OffLine)")));
        // Whether the receiver has reported its keyboard by now is a matter of timing, so both
        // texts are accepted. The sum must be 1: the model may not have an offline tile beside the
        // receiver's tile.
        QCOMPARE(tiles.count(QStringLiteral("TKL Wireless RGB(OffLine)")) + tiles.count(QStringLiteral("TKL Wireless RGB(2.4G)")), 1);
    }

    void secondKeyboardOfAModelLeavesOneOfflineTile()
    {
        // The serial numbers differ here, so these are two distinct keyboards of one model, each
        // with its own tile while connected.
        const QByteArray first = sim::addKeyboard(keyboard(kTkl, sim::Connection::Usb, "SERIAL-ONE"));
        const QByteArray second = sim::addKeyboard(keyboard(kTkl, sim::Connection::Usb, "SERIAL-TWO"));
        auto page = makePage();
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QVERIFY(waitIdle(*page));

        sim::removeKeyboard(second);
        page->theUSB_HaveChangedEvent(12, QString());
        QVERIFY(waitIdle(*page));
        sim::removeKeyboard(first);
        page->theUSB_HaveChangedEvent(12, QString());
        QVERIFY(waitIdle(*page));
        // Two keyboards of the model have left, one after the other, but offline tiles stand for
        // models, so the second departure must not add another.
        QCOMPARE(DDevicePageTestAccess::tileNames(*page).count(QStringLiteral("TKL Wireless RGB(OffLine)")), 1);
        // Counts the tile widgets themselves rather than the list's entries, which would reveal
        // tiles dropped from the list but never deleted. The wait allows for widgets that are
        // deleted a little later.
        QTRY_COMPARE(page->findChildren<DDeviceListItem *>().size(), 10);
    }

    // The user picks a keyboard while discovery still waits for the links:
    // that keyboard is opened, and discovery does not open its first one
    // on top of it.
    void tileClickDuringDiscoveryOpensOnlyTheChosenKeyboard()
    {
        const QByteArray he68 = sim::addKeyboard(keyboard(kHe68));
        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));
        auto clock = std::make_shared<FakeClock>();
        PageOptions options;
        options.clock = clock;
        auto page = makePage(options);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        clock->advance(DDevicePage::kLoadDeviceListDelayMs);
        // Discovery has listed the tiles but still waits for the links, and a click has to be
        // accepted in this state.
        QVERIFY(DDevicePageTestAccess::busy(*page));

        DDeviceListItem *chosen = nullptr;
        for (DDeviceListItem *tile : DDevicePageTestAccess::tiles(*page)) {
            // The tile is found by the path in its record rather than by its position, so the test
            // does not depend on the order of the list.
            if (deviceRecords::pathOf(tile->getHidInfo()) == path(tkl))
                chosen = tile;
        }
        QVERIFY(chosen);
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(20, 20));

        // The links settle (discovery is over), then the switch's pause ends.
        DDeviceKeyboardLink *he68Link = DDevicePageTestAccess::link(*page, path(he68));
        DDeviceKeyboardLink *tklLink = DDevicePageTestAccess::link(*page, path(tkl));
        // The clock stands still until both links are ready, so the chosen keyboard's switch is
        // held in its pause when discovery ends. That is the moment at which discovery would open
        // the HE68, the first USB keyboard, if the click had not taken precedence.
        QTRY_VERIFY_WITH_TIMEOUT(he68Link->isLightModeListsReady() && tklLink->isLightModeListsReady(),
                                 TavrinTest::scaledMs(10000));
        clock->advance(DDevicePage::kSwitchPauseMs);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QVERIFY(waitIdle(*page));

        // Checked again after the page is idle, because a second open could have followed the one
        // waited for above.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), path(tkl));
        QVERIFY(opened.at(0).at(1).toBool());
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(tkl));
        // The signal count alone would miss an open that was started and given up. With no key
        // query sent to it, the HE68 was not even begun.
        QCOMPARE(oneKeyQueries(*sim::keyboard(he68)), 0);
    }

    void mainWindowDeviceEventsReachThePage()
    {
        const QByteArray tkl = sim::addKeyboard(keyboard(kTkl));
        // Adding the keyboard and unplugging it at once gives the test its path in advance, while
        // the window starts with no keyboard present.
        sim::keyboard(tkl)->unplug(); // not there yet
        auto window = MainWidgetTest::makeWindow({MainWidgetTest::entry("KBM167JLBTRGB", "F055", "0012")});
        auto *page = window->widget->findChild<DDevicePage *>();
        QVERIFY(page);
        QSignalSpy names(page, &DDevicePage::sigReturnHidLikeName);
        QTRY_COMPARE(names.count(), 1);
        QVERIFY(waitIdle(*page));

        sim::keyboard(tkl)->replug();
        // The vendor and product numbers have to match the entry the window was made with, F055
        // and 0012, for the event to concern a known keyboard. The keyboard is plugged in again
        // first, so that it can be found once the event is handled.
        window->monitor->send(true, QStringLiteral("/dev/hidraw7"), 0xF055, 0x0012);
        // The window lets a device settle before it passes the event on to the page. That delay
        // runs on the window's clock, so without this step the page would hear nothing.
        window->clock->advance(DMainWidget::kDeviceSettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*page), path(tkl), TavrinTest::scaledMs(10000));
        // Shows that the page's name signal reaches the window's own label, not just that the page
        // has opened the keyboard.
        QTRY_COMPARE(window->widget->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text(),
                     QStringLiteral("TKL Wireless RGB"));

        sim::keyboard(tkl)->unplug();
        window->monitor->send(false, QStringLiteral("/dev/hidraw7"), 0xF055, 0x0012);
        window->clock->advance(DMainWidget::kDeviceSettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*page), QString(), TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle(*page));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
    }
};

TAVRIN_TEST_MAIN(TestDevicePageDiscovery)
#include "tst_ddevicepage_discovery.moc"
