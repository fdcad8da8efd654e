// The firmware update as the user reaches it, on a real X server: the
// settings dialog's check and the Update button are clicked through the X
// server (XTest), against a real FTP server on 127.0.0.1 and simulated
// keyboards. A real keyboard of a boot-loader model is named as one this
// build cannot update and never asked into its boot loader; of two
// keyboards of one model only the clicked one is written, and where their
// boot loaders cannot be told apart nothing is written and the dialog says
// why; a keyboard away from its 2.4 GHz receiver is offered, and only its
// receiver is written. Screenshots go to test-screenshots/ beside bin/.

#include "../page/DevicePageFixture.h"
#include "FirmwareImages.h"
#include "../../../../firmware/FirmwareTestSupport.h"
#include "FtpTestServer.h"

#include "firmware/DFirmwareUpdateFlow.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/dsettingsdia.h"

#include "drovikSdkFirmware.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

using TavrinTest::FtpTestServer;
using namespace pagetest;
using namespace firmwaretest;

namespace {

const QByteArray kModel = "KBM002HERGB";

QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

QString rowPage(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

} // namespace

// Last: Xlib's macros (None, Status ...) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

class TestFirmwareUpdateX11 : public QObject
{
    Q_OBJECT

private:
    Display *m_x = nullptr;
    FtpTestServer m_server;
    std::shared_ptr<FakeClock> m_updateClock;
    std::unique_ptr<MainWidgetTest::Window> m_window;

    // A click through the X server at the middle of the widget.
    void click(QWidget *widget)
    {
        QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
    }

    // The main window over the keyboards there are now, with the firmware
    // update on a clock of the test's.
    DMainWidget *showWindow(int expectedKeyboards)
    {
        m_updateClock = std::make_shared<FakeClock>();
        m_window = MainWidgetTest::makeWindow(MainWidgetTest::sdkTable(), false, 0, [this](DMainWidgetServices &s) {
            s.onlineUpdate.clock = m_updateClock;
            s.onlineUpdate.internetConnected = [] { return true; };
            s.onlineUpdate.transferOptions = [this] {
                ftpTransferOptions options;
                options.caFile = m_server.certificateFile();
                return options;
            };
        });
        DMainWidget *w = m_window->widget.get();
        w->resize(1500, 820);
        w->move(0, 0);
        w->show();
        DDevicePage *page = w->findChild<DDevicePage *>();
        if (!page
            || !QTest::qWaitFor([&] { return page->getHidStructInfoListMap().size() == expectedKeyboards; },
                                TavrinTest::scaledMs(60000)))
            return nullptr;
        return w;
    }

    // The settings dialog's firmware check, clicked; returns the update
    // dialog it opened.
    DUpdateFirmwareDia *checkFromTheSettings(DMainWidget *w)
    {
        click(w->findChild<QPushButton *>(QStringLiteral("pushButton_Setting")));
        if (!QTest::qWaitFor([&] { return w->findChild<DSettingsDia *>() != nullptr; }, TavrinTest::scaledMs(10000)))
            return nullptr;
        auto *settings = w->findChild<DSettingsDia *>();
        click(settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck")));
        if (!QTest::qWaitFor([&] { return w->firmwareUpdateDialog() && w->firmwareUpdateDialog()->isVisible(); },
                             TavrinTest::scaledMs(60000)))
            return nullptr;
        DUpdateFirmwareDia *dialog = w->firmwareUpdateDialog();
        dialog->raise();
        dialog->activateWindow();
        return dialog;
    }

    // Asks the window manager to put the widget's window in front and give
    // it the focus, again every second, until it has (or the time is out).
    bool bringToFront(QWidget *widget)
    {
        QElapsedTimer waited;
        waited.start();
        const qint64 limit = TavrinTest::scaledMs(30000);
        while (!widget->isActiveWindow()) {
            if (waited.elapsed() > limit)
                return false;
            widget->window()->raise();
            widget->window()->activateWindow();
            if (QTest::qWaitFor([widget] { return widget->isActiveWindow(); }, 1000))
                return true;
        }
        return true;
    }

    // The screen's pixels of the widget, once its latest state is painted.
    void saveShot(QWidget *widget, const QString &name)
    {
        widget->repaint();
        const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        const QImage shot = widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        QVERIFY(shot.save(screenshotPath(name)));
    }

    // Lets the update's time pass in steps until the condition holds.
    bool runUntil(const std::function<bool()> &condition)
    {
        int passed = 0;
        return QTest::qWaitFor(
            [&] {
                if (condition())
                    return true;
                if (passed < DFirmwareUpdateFlow::kSessionDeadlineMs) {
                    m_updateClock->advance(50);
                    passed += 50;
                }
                return false;
            },
            TavrinTest::scaledMs(120000));
    }

private slots:
    void initTestCase()
    {
        m_x = XOpenDisplay(nullptr);
        QVERIFY2(m_x, "no X display");
        int event = 0, error = 0, major = 0, minor = 0;
        QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
        QCOMPARE(CDrovikHid_Init(), 0);
        // Firmware images come only over TLS.
        FtpTestServer::Options options;
        options.tls = FtpTestServer::Tls::Required;
        QVERIFY2(m_server.start(options), qPrintable(m_server.error()));
        dataManager()->setFtpAccount(0, QString::fromLatin1(m_server.baseUrl()),
                                     QString::fromLatin1(FtpTestServer::kUser),
                                     QString::fromLatin1(FtpTestServer::kPassword));
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"),
                             TavrinTest::firmwareImage(TavrinTest::simIdentity(kModel, "V1.07"))));
    }

    void init() { startWithoutKeyboards(); }

    void cleanup()
    {
        m_window.reset();
        sim::removeAllKeyboards();
    }

    void cleanupTestCase()
    {
        if (m_x)
            XCloseDisplay(m_x);
    }

    // A real keyboard of a boot-loader model beside a simulated one: only
    // the simulated one is offered, the dialog names the real one as not
    // updatable here, and an update never asks the real one into its boot
    // loader.
    void realKeyboardIsNamedAndNeverSentIntoItsBootLoader()
    {
        // Its path sorts after the simulated one's: the page opens that one.
        auto real = std::make_shared<RealKeyboard>("usbraw:" + kModel);
        drovik::registerHidBackend(real);
        auto unregister = qScopeGuard([&real] { drovik::unregisterHidBackend(real.get()); });
        const QByteArray simulated = MainWidgetTest::addQuickKeyboard(kModel);
        DMainWidget *w = showWindow(2);
        QVERIFY(w);
        DUpdateFirmwareDia *dialog = checkFromTheSettings(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->rows().size(), 1);
        QCOMPARE(dialog->rows().at(0)->getHidPath(), QString::fromLatin1(simulated));
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("label_Note"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Firmware updates of KBM002HERGB are not available in this build"));
        QVERIFY(dialog->rect().contains(QRect(note->mapTo(dialog, QPoint(0, 0)), note->size())));
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        saveShot(dialog, QStringLiteral("firmware-update-real-keyboard"));

        UpdateFirmwareInfoItem *row = dialog->rows().at(0);
        click(updateButton(row));
        QVERIFY(runUntil([&] { return rowPage(row) == QLatin1String("page_2"); }));
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(simulated), QByteArray("V1.07"),
                                  TavrinTest::scaledMs(30000));
        QCOMPARE(reportsWithCode(real->state->writtenReports(), 0x0A), 0);
    }

    // Two keyboards of one model, the other one already in its boot loader:
    // the clicked one is written, the other one takes nothing.
    void onlyTheClickedKeyboardIsWritten()
    {
        const QByteArray other = MainWidgetTest::addQuickKeyboard(kModel);
        const QByteArray clicked = MainWidgetTest::addQuickKeyboard(kModel);
        QVERIFY(sendEnterBootMode(other));
        DMainWidget *w = showWindow(1);
        QVERIFY(w);
        DUpdateFirmwareDia *dialog = checkFromTheSettings(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->rows().size(), 1);
        UpdateFirmwareInfoItem *row = dialog->rows().at(0);
        QCOMPARE(row->getHidPath(), QString::fromLatin1(clicked));
        click(updateButton(row));
        QVERIFY(runUntil([&] { return rowPage(row) == QLatin1String("page_2"); }));
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(clicked), QByteArray("V1.07"),
                                  TavrinTest::scaledMs(30000));
        QCOMPARE(reportsWithCode(*sim::keyboard(other), 0xB0), 0);
        QVERIFY(inBootLoader(other));
        saveShot(dialog, QStringLiteral("firmware-update-other-in-boot-loader"));
    }

    // A keyboard switched off behind its receiver, beside one of the same
    // model on USB: both are offered; the receiver's row, clicked, writes
    // the receiver alone.
    void keyboardAwayBehindItsReceiverIsOfferedAndOnlyItIsWritten()
    {
        const QByteArray usb = MainWidgetTest::addQuickKeyboard(kModel);
        sim::KeyboardConfig config;
        config.model = kModel;
        config.connection = sim::Connection::Receiver;
        config.statusIntervalMs = 50;
        config.firstStatusDelayMs = 10;
        const QByteArray receiver = sim::addKeyboard(config);
        sim::keyboard(receiver)->setReceiverKeyboardPresent(false);
        DMainWidget *w = showWindow(2);
        QVERIFY(w);
        DDevicePage *page = w->findChild<DDevicePage *>();
        QTRY_COMPARE_WITH_TIMEOUT(page->getHidStructInfoListMap().value(QString::fromLatin1(receiver)).isOnline, 0,
                                  TavrinTest::scaledMs(20000));
        DUpdateFirmwareDia *dialog = checkFromTheSettings(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->rows().size(), 2);
        UpdateFirmwareInfoItem *row = dialog->rows().at(0);
        QCOMPARE(row->getHidPath(), QString::fromLatin1(receiver));
        QCOMPARE(row->getHidUsbOrDongle(), 1);
        // In front before it is clicked; a window manager on a busy machine
        // can take a while to hand it the focus, and can drop a request that
        // comes while it is still placing the window: ask again until it does.
        QVERIFY(bringToFront(dialog));
        saveShot(dialog, QStringLiteral("firmware-update-receiver-offered"));
        click(updateButton(row));
        QVERIFY(runUntil([&] { return rowPage(row) == QLatin1String("page_2"); }));
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(receiver), QByteArray("V1.07"),
                                  TavrinTest::scaledMs(30000));
        QCOMPARE(sim::keyboard(receiver)->state().flashesDone, 1);
        QCOMPARE(reportsWithCode(*sim::keyboard(usb), 0x0A), 0);
        QCOMPARE(reportsWithCode(*sim::keyboard(usb), 0xB0), 0);
        QCOMPARE(sim::keyboard(usb)->state().flashesDone, 0);
        QCOMPARE(rowPage(dialog->rows().at(1)), QStringLiteral("page_1"));
        saveShot(dialog, QStringLiteral("firmware-update-receiver-written"));
    }

    // The other keyboard goes into its boot loader together with the
    // clicked one: nothing is written, and the dialog says why.
    void bootLoadersThatCannotBeToldApartAreNotWritten()
    {
        const QByteArray other = MainWidgetTest::addQuickKeyboard(kModel);
        const QByteArray clicked = MainWidgetTest::addQuickKeyboard(kModel);
        DMainWidget *w = showWindow(2);
        QVERIFY(w);
        DUpdateFirmwareDia *dialog = checkFromTheSettings(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->rows().size(), 2);
        UpdateFirmwareInfoItem *row = dialog->rows().at(1);
        QCOMPARE(row->getHidPath(), QString::fromLatin1(clicked));
        click(updateButton(row));
        QTRY_VERIFY_WITH_TIMEOUT(inBootLoader(clicked), TavrinTest::scaledMs(20000));
        QVERIFY(sendEnterBootMode(other));
        QVERIFY(runUntil([&] { return !dialog->noteText().isEmpty(); }));
        const QString why = QStringLiteral("Another keyboard of this model is in its boot loader too, so nothing was "
                                           "written. Unplug the other keyboard, then try again.");
        QCOMPARE(dialog->noteText(), why);
        QCOMPARE(rowPage(row), QStringLiteral("page_1"));
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("label_Note"));
        QVERIFY(dialog->rect().contains(QRect(note->mapTo(dialog, QPoint(0, 0)), note->size())));
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        saveShot(dialog, QStringLiteral("firmware-update-cannot-tell-apart"));
        QCOMPARE(reportsWithCode(*sim::keyboard(clicked), 0xB0), 0);
        QCOMPARE(reportsWithCode(*sim::keyboard(other), 0xB0), 0);
        QCOMPARE(sim::keyboard(clicked)->state().flashesDone + sim::keyboard(other)->state().flashesDone, 0);
    }
};

TAVRIN_TEST_MAIN(TestFirmwareUpdateX11)
#include "tst_firmwareupdate_x11.moc"
