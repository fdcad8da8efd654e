// A keyboard that goes and comes back while the page waits on the user: the
// download it cut ends in a message box, and inside the box's event loop
// the keyboard arrives again, the page rebuilds its keyboard view for it and
// the keyboard reports a change of its own before the page has finished
// opening it. Nothing may reach the buttons of the view that went: the
// lighting engine's key table and the page's own follow the view in the
// same step that frees the old one (run under AddressSanitizer, a stale
// pointer is a heap-use-after-free; without it, the tables are compared
// with the view's keys).

#include "DevicePageFixture.h"

#include "../../../../download/DownloadTestSupport.h"

#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include "drovikSdkSim.h"

#include <QPointer>
#include <QSet>

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM167JLBTRGB"; // key lights and a side light, not magnetic

// The unasked "custom light in use" report (0x09) a keyboard sends when its
// own keys switch to a custom-light slot.
QByteArray customLightInUse(int slot)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x09;
    report[2] = char(slot);
    report[5] = 0x01;
    return report;
}

// Every key the light painter's table names is a key of the view shown now.
bool engineTableFollowsTheView(const DDevicePage &page, QString *what)
{
    const QList<keyboardButCustom *> keys = viewKeyList();
    const QSet<keyboardButCustom *> live(keys.cbegin(), keys.cend());
    keyboardLightPainter *painter = DDevicePageTestAccess::lightPainter(page);
    for (int row = 0; row < keyboardLightPainter::kRows; ++row) {
        for (int column = 0; column < keyboardLightPainter::kColumns; ++column) {
            keyboardButCustom *button = painter->keyButton(row, column);
            if (button && !live.contains(button)) {
                *what = QStringLiteral("row %1 column %2 names a key of a view that is gone").arg(row).arg(column);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestDevicePageReplugs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void keyboardAnswersWhileTheDownloadFailureIsShown_data()
    {
        QTest::addColumn<int>("replugs");
        QTest::newRow("one replug") << 1;
        QTest::newRow("three replugs") << 3;
    }
    void keyboardAnswersWhileTheDownloadFailureIsShown()
    {
        QFETCH(int, replugs);
        sim::KeyboardConfig config = keyboard(kModel);
        config.latencyMs = 1;
        const QByteArray simPath = sim::addKeyboard(config);
        const auto kb = sim::keyboard(simPath);

        std::unique_ptr<DDevicePage> page;
        QStringList shown;
        int answeredInsideTheBox = 0;
        PageOptions options;
        options.showMessage = [&](QWidget *, const QString &, const QString &text) {
            shown << text;
            // The box runs an event loop of its own (QMessageBox::exec):
            // the page goes on handling the keyboard meanwhile.
            for (int i = 0; i < replugs; ++i) {
                QPointer<hidDeviceJoinFrame> oldView = DDevicePageTestAccess::keyboardView(*page);
                kb->unplug();
                page->theUSB_HaveChangedEvent(12, path(simPath));
                QTRY_VERIFY_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*page).isEmpty() && waitIdle(*page),
                                         TavrinTest::scaledMs(20000));
                // The keyboard comes back but does not tell its light modes,
                // so its open waits for them: the window in which the page
                // has a new view and the engine has not started on it.
                kb->injectFault(sim::Fault::drop(0x0a).always());
                kb->injectFault(sim::Fault::drop(0x02).always());
                kb->replug();
                page->theUSB_HaveChangedEvent(11, path(simPath));
                QTRY_VERIFY_WITH_TIMEOUT(oldView.isNull() && DDevicePageTestAccess::keyboardView(*page)
                                             && DDevicePageTestAccess::openLink(*page),
                                         TavrinTest::scaledMs(20000));
                DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(*page);
                QSignalSpy inUse(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
                kb->sendUnaskedReport(customLightInUse(1));
                QTRY_VERIFY_WITH_TIMEOUT(inUse.count() == 1, TavrinTest::scaledMs(20000));
                ++answeredInsideTheBox;
                QString what;
                QVERIFY2(engineTableFollowsTheView(*page, &what), qPrintable(what));
            }
        };
        options.askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
        page = openPage(path(simPath), nullptr, options);
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(simPath));

        // The keyboard goes away in the middle of the download.
        kb->clearReceivedReports();
        kb->disconnectAfter(20);
        QSignalSpy answered(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        page->theKeyboardIntoDownloading_Start(0);
        QTRY_VERIFY_WITH_TIMEOUT(answered.count() == 1 && !shown.isEmpty(), TavrinTest::scaledMs(30000));
        QCOMPARE(answered.at(0).at(0).toInt(), 0);
        QCOMPARE(answeredInsideTheBox, replugs);

        // Once the box is closed the keyboard is open on the new view, and
        // a custom light it reports reaches only that view's keys.
        QVERIFY(waitIdle(*page, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*page), path(simPath), TavrinTest::scaledMs(20000));
        QSignalSpy inUse(DDevicePageTestAccess::openLink(*page),
                         &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        kb->sendUnaskedReport(customLightInUse(0));
        QTRY_VERIFY_WITH_TIMEOUT(inUse.count() == 1, TavrinTest::scaledMs(20000));
        QString what;
        QVERIFY2(engineTableFollowsTheView(*page, &what), qPrintable(what));
    }
};

QTEST_MAIN(TestDevicePageReplugs)
#include "tst_ddevicepage_replugs.moc"
