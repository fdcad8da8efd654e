// The firmware update dialog and its rows, and the firmware information
// dialog: the rows a device list makes, the progress gate, the Update
// button's one request, results and closing; the information lines.

#include "../page/DevicePageFixture.h"

#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/UpdateFirmwareInfoItem.h"

#include <QPushButton>
#include <QStackedWidget>

using namespace pagetest;
using MainWidgetTest::MessageCapture;

// Reports of the flashing code: (total, done).
using ProgressReports = QList<QPair<int, int>>;

namespace {

// Fills a device record by hand, with no keyboard behind it, so that a dialog can be given rows
// with chosen versions. The product name and the given name are the same for every record, which
// is why a row's title reads "Product Shown" whatever the model is.
hidStructInfoAll offeredKeyboard(const char *path, const char *model, const char *installed, const char *offered)
{
    hidStructInfoAll record;
    hidStructInfoAll::setText(record.hidPath, path);
    hidStructInfoAll::setText(record.hidName, model);
    hidStructInfoAll::setText(record.productName, "Product");
    hidStructInfoAll::setText(record.likeName, "Shown");
    hidStructInfoAll::setText(record.hidFirmwareVer, installed);
    hidStructInfoAll::setText(record.newFirmwareVersion, offered);
    record.isOnline = 1;
    return record;
}

// The button is found by its object name in the row's form. If that name changes, the lookup gives
// null and the callers, which use the result unchecked, crash instead of failing a check.
QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

QString rowText(UpdateFirmwareInfoItem *row, const char *name)
{
    return row->findChild<QLabel *>(QLatin1String(name))->text();
}

// Gives the name of the row's current page, which is how the tests tell a result: page_2 after a
// success, page_1 after a failed or refused update.
QString rowPage(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

} // namespace

class TestUpdateFirmwareDia : public QObject
{
    Q_OBJECT

private:
    // A simulated keyboard opened by a device page: the page, its links and
    // the keyboard's record.
    struct OpenKeyboard
    {
        // Keeps the page alive for as long as a test uses the raw link and session pointers below,
        // which were obtained from it.
        std::unique_ptr<DDevicePage> page;
        QMap<QString, DDeviceKeyboardLink *> links;
        KeyboardSessions *sessions = nullptr;
        hidStructInfoAll record;
    };
    // Adds one KBM002HERGB keyboard to an emptied simulator and opens the page on the path. If the
    // page does not open, the other members keep their defaults, so a caller has to check the page
    // before it touches links or sessions.
    OpenKeyboard openKeyboard(const QString &path = QStringLiteral("sim:KBM002HERGB:usb"))
    {
        startWithoutKeyboards();
        sim::addKeyboard(keyboard("KBM002HERGB"));
        OpenKeyboard open;
        open.page = openPage(path);
        if (open.page) {
            open.links = open.page->keyboardSessions()->links();
            open.sessions = open.page->keyboardSessions();
            open.record = open.page->getHidStructInfoListMap().value(path);
        }
        return open;
    }

private slots:
    // Qt Test runs this after every test function and every data row, also after a failed one, so
    // no simulated keyboard leaks into the next test.
    void cleanup() { sim::removeAllKeyboards(); }

    void rowsFollowTheDeviceList()
    {
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({offeredKeyboard("p1", "KBM002HERGB", "V1.00", "V1.07"),
                                     offeredKeyboard("p2", "KBM065HERGB", "V2.0", "V2.1")},
                                    {});
        QCOMPARE(dialog.rows().size(), 2);
        UpdateFirmwareInfoItem *first = dialog.rows().at(0);
        QCOMPARE(rowText(first, "label_HidLikeName"), QStringLiteral("Product Shown"));
        QCOMPARE(rowText(first, "label_OldVer"), QStringLiteral("V1.00"));
        QCOMPARE(rowText(first, "label_NewVer"), QStringLiteral("V1.07"));
        QCOMPARE(rowText(first, "label_ProgressNum"), QStringLiteral("0%"));
        QCOMPARE(first->getHidPath(), QStringLiteral("p1"));
        // A QPointer turns null when its object is destroyed. The check below waits with the event
        // loop running, so a row that is deleted later rather than at once passes as well.
        QPointer<UpdateFirmwareInfoItem> old = first;
        dialog.setUpgradeDeviceList({offeredKeyboard("p3", "KBM004HERGB", "V1.00", "V1.01")}, {});
        QCOMPARE(dialog.rows().size(), 1);
        QTRY_VERIFY(!old); // the earlier rows go
        auto *layout = dialog.findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents_2"))->layout();
        // One row and the spacer make 2. A spacer left over from the first list, or a new row put
        // behind it, would break this count or the check of item 1.
        QCOMPARE(layout->count(), 2);
        QVERIFY(layout->itemAt(1)->spacerItem()); // the spacer stays last
    }

    // Each case lists reports as (total, done) and the percentages the dialog should signal for
    // them, in order.
    void progressGate_data()
    {
        QTest::addColumn<ProgressReports>("reports");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("total 0 shows nothing") << ProgressReports{{0, 0}, {0, 10}} << QList<int>{};
        // The gate compares percentages, not amounts: the second 0 is dropped, 3 of 200 is 1.5 and
        // is cut to 1, and 4 of 200 gives 2. The total may change between reports.
        QTest::newRow("0 is shown, repeats once") << ProgressReports{{100, 0}, {100, 0}, {200, 3}, {200, 4}}
                                                   << QList<int>{0, 1, 2};
        // 20 is dropped because 50 was already shown, and it does not lower the mark: 51 passes
        // since it is above 50.
        QTest::newRow("never back") << ProgressReports{{100, 50}, {100, 20}, {100, 51}} << QList<int>{50, 51};
        // The percentage is not capped at 100: 150 of 100 is signalled as 150, and the label reads
        // "150%".
        QTest::newRow("over the total") << ProgressReports{{100, 150}} << QList<int>{150};
    }

    void progressGate()
    {
        QFETCH(ProgressReports, reports);
        QFETCH(QList<int>, shown);
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({offeredKeyboard("p1", "KBM002HERGB", "V1.00", "V1.07")}, {});
        QSignalSpy progress(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
        QSignalSpy started(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
        // Starts an update on the only row, so that this row's label is the one that follows the
        // reports.
        updateButton(dialog.rows().at(0))->click();
        QCOMPARE(started.count(), 1);
        for (const auto &report : reports)
            dialog.setUpgradeProgress(report.first, report.second);
        QList<int> emitted;
        for (const QList<QVariant> &signal : progress)
            emitted << signal.at(0).toInt();
        QCOMPARE(emitted, shown);
        // The case with total 0 signals nothing, and last() must not be called on an empty list.
        if (!shown.isEmpty())
            QCOMPARE(rowText(dialog.rows().at(0), "label_ProgressNum"), QString::number(shown.last()) + "%");
    }

    // Follows one row through start, failure, retry and success, with a second row present to show
    // when the others are locked and freed.
    void updateButtonAsksOnceAndTheResultsShow()
    {
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({offeredKeyboard("p1", "KBM002HERGB", "V1.00", "V1.07"),
                                     offeredKeyboard("p2", "KBM065HERGB", "V2.0", "V2.1")},
                                    {});
        QSignalSpy started(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
        UpdateFirmwareInfoItem *first = dialog.rows().at(0);
        UpdateFirmwareInfoItem *second = dialog.rows().at(1);
        // Has to exist before the first click, because the message about the missing transport is
        // logged during that click.
        MessageCapture log;
        updateButton(first)->click();
        updateButton(first)->click(); // a second click while it runs asks nothing
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("p1"));
        QCOMPARE(started.at(0).at(2).toString(), QStringLiteral("KBM002HERGB"));
        // No transport (the keyboard is not open): logged, and the update
        // goes on to its deadline.
        QCOMPARE(log.count(QStringLiteral("USB serial port [Into firmware] Failed ...")), 1);
        // The running row's button stays enabled, so the second click above did reach the dialog
        // and was ignored there. A disabled button would have swallowed it and proved nothing
        // about the dialog.
        QVERIFY(updateButton(first)->isEnabled());
        QVERIFY(!updateButton(second)->isEnabled());

        dialog.setUpgradeFailed();
        QTRY_COMPARE(rowPage(first), QStringLiteral("page_1"));
        QVERIFY(!updateButton(second)->isEnabled()); // only a success frees the others
        QCOMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Update failed"));
        updateButton(first)->click(); // it can be tried again
        QCOMPARE(started.count(), 2);

        dialog.setUpgradeSuccess();
        QTRY_COMPARE(rowPage(first), QStringLiteral("page_2"));
        QCOMPARE(rowText(first, "label_SuccessfulTip"), QStringLiteral("Complete"));
        QVERIFY(updateButton(second)->isEnabled());
        QCOMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Update successful"));
    }

    // Uses an open keyboard, so the request really travels. The page is declared before the dialog
    // and so is destroyed after it, which keeps the sessions valid while the dialog holds them.
    void updateButtonSendsTheBootRequestThroughTheTransport()
    {
        const OpenKeyboard open = openKeyboard();
        QVERIFY(open.page);
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({open.record}, open.sessions);
        // The record alone does not go through a link; with the sessions given, the row has the
        // same serial number as the one open link.
        QCOMPARE(dialog.rows().at(0)->getSn(), open.links.first()->getDeviceSn());
        updateButton(dialog.rows().at(0))->click();
        updateButton(dialog.rows().at(0))->click();
        const auto kb = sim::keyboard("sim:KBM002HERGB:usb");
        // The request arrives some time after the click, so wait for the simulated keyboard to
        // change state before counting. Two clicks must still leave a single 0x0A command.
        QTRY_VERIFY_WITH_TIMEOUT(kb->state().bootLoader, TavrinTest::scaledMs(10000));
        QCOMPARE(commands(*kb, 0x0A).size(), 1);
    }

    // The keyboard is asked to enter its boot mode only once its update has
    // started: a start refused by the receiver of the request sends
    // nothing, says why and leaves every row free.
    void refusedStartSendsNoBootRequest()
    {
        const OpenKeyboard open = openKeyboard();
        QVERIFY(open.page);
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({open.record, offeredKeyboard("p2", "KBM065HERGB", "V2.0", "V2.1")}, open.sessions);
        // Sender and receiver live in one thread, so the refusal runs inside click(), while the
        // start signal is being emitted. The row can therefore be checked right after the click
        // without waiting.
        connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &dialog,
                [&dialog] { dialog.refuseUpgrade(QStringLiteral("Not this one")); });
        UpdateFirmwareInfoItem *row = dialog.rows().at(0);
        updateButton(row)->click();
        QCOMPARE(rowPage(row), QStringLiteral("page_1"));
        QVERIFY(updateButton(row)->isEnabled());
        QVERIFY(updateButton(dialog.rows().at(1))->isEnabled());
        QCOMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Update failed"));
        QCOMPARE(dialog.noteText(), QStringLiteral("Not this one"));

        // A report queued after the click reaches the keyboard; the request
        // to enter the boot mode never did.
        const auto kb = sim::keyboard("sim:KBM002HERGB:usb");
        // Counted before the write, so the wait below ends only when a further 0x09 report has
        // come in.
        const int queries = commands(*kb, 0x09).size();
        QByteArray query(64, '\0');
        query[0] = 0x01;
        query[1] = 0x09;
        QCOMPARE(open.links.first()->getHidInterFace()->hidApi_Write(
                     reinterpret_cast<const unsigned char *>(query.constData())),
                 0);
        // This wait gives the absence check its meaning. Without it, the count of 0x0A commands
        // could be 0 merely because a queued request had not been delivered yet.
        QTRY_VERIFY_WITH_TIMEOUT(commands(*kb, 0x09).size() > queries, TavrinTest::scaledMs(10000));
        QCOMPARE(commands(*kb, 0x0A).size(), 0);
        QVERIFY(!kb->state().bootLoader);
    }

    // The note under the rows: keyboards this build cannot update, and why
    // the last update failed when there is something to say; a new start
    // clears the failure.
    void noteSaysWhatTheUserShouldKnow()
    {
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({offeredKeyboard("p1", "KBM002HERGB", "V1.00", "V1.07")}, {});
        QCOMPARE(dialog.noteText(), QString());
        // The models are named in the order given, not sorted, and a model may be named although a
        // row of it is offered, as KBM002HERGB is here.
        dialog.setUnavailableModels({QStringLiteral("KBM238JLBTRGB"), QStringLiteral("KBM002HERGB")});
        const QString unavailable =
            QStringLiteral("Firmware updates of KBM238JLBTRGB, KBM002HERGB are not available in this build");
        QCOMPARE(dialog.noteText(), unavailable);

        updateButton(dialog.rows().at(0))->click();
        dialog.setUpgradeFailed(QStringLiteral("Unplug the other keyboard."));
        // The failure comes first, then a line break, then the unavailable models. Either part
        // stands alone when the other is empty.
        QTRY_COMPARE(dialog.noteText(), QStringLiteral("Unplug the other keyboard.\n") + unavailable);
        QCOMPARE(rowPage(dialog.rows().at(0)), QStringLiteral("page_1"));
        QCOMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Update failed"));
        // Starting again removes only the failure text; the unavailable models stay until their
        // list is replaced.
        updateButton(dialog.rows().at(0))->click();
        QCOMPARE(dialog.noteText(), unavailable);
        dialog.setUnavailableModels({});
        QCOMPARE(dialog.noteText(), QString());
    }

    // The dialog deletes itself after closing, so it is made with new and watched through a
    // QPointer. On the stack it would be destroyed twice.
    void escapeClosesOnceWithTheSignal()
    {
        QPointer<DUpdateFirmwareDia> dialog = new DUpdateFirmwareDia;
        dialog->show();
        QSignalSpy closed(dialog.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!dialog);
    }

    // The shown text starts behind the first dash: in "A-B-C,x" that dash is at index 1, so
    // "B-C,x" remains. Without a dash the whole line is shown, and a dash at the very end leaves
    // nothing.
    void firmwareInfoLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("after the first dash") << "A-B-C,x" << "B-C,x";
        QTest::newRow("no dash") << "ABC,x" << "ABC,x";
        QTest::newRow("ends in a dash") << "ABC,x-" << "";
        QTest::newRow("empty fields") << "," << ",";
    }

    // The second argument contains dashes too, yet must come out whole: the cut applies to the
    // information line only.
    void firmwareInfoLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        DFirwareInfoItem item;
        item.setFirmwareInfo(line, QStringLiteral("V1.00---2024-01-01"));
        QCOMPARE(item.infoText(), shown);
        QCOMPARE(item.dateText(), QStringLiteral("V1.00---2024-01-01"));
    }

    // The gathered map has the information line as its key and version with date as its value.
    // Equal lines therefore share one entry, and three keyboards give two.
    void firmwareInfoOfTheConnectedKeyboards()
    {
        // Added first on purpose of the order check: its line still comes second, since a QMap
        // sorts by key and not by insertion.
        sim::addKeyboard(keyboard("KBM065HERGB"));
        sim::addKeyboard(keyboard("KBM002HERGB"));
        const auto second = sim::addKeyboard(keyboard("KBM002HERGB", sim::Connection::Usb, "ffffffffffffffffffffffffffffffff"));
        // Gives the later keyboard a version of its own, so the result shows which of the two
        // equal lines supplied the value.
        sim::keyboard(second)->setFirmware("V1.07", "SIMBOARD1");
        const QMap<QString, QString> info = DFirwareInfoShow::gatherFirmwareInfo();
        // Two keyboards of one model give one line, with the later one's
        // version; lines are in the order of their texts.
        QCOMPARE(info.size(), 2);
        QVERIFY(info.firstKey().startsWith(QLatin1String("KBM002HERGB")));
        QVERIFY(info.firstKey().endsWith(QLatin1String(",SIM-KBM002HERGB")));
        QCOMPARE(info.first(), QStringLiteral("V1.07---2024-01-01"));

        QPointer<DFirwareInfoShow> dialog = new DFirwareInfoShow;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Firmware Info"));
        QCOMPARE(dialog->size(), QSize(350, 370));
        // The items may appear after the constructor has returned, hence the wait; they keep the
        // map's order.
        QTRY_COMPARE(dialog->items().size(), 2);
        QCOMPARE(dialog->items().at(0)->dateText(), QStringLiteral("V1.07---2024-01-01"));
        // A QPointer does not own its object, and this dialog is never closed, so it has to be
        // deleted here.
        delete dialog;
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below; without it the meta-object code would be missing at link time.
TAVRIN_TEST_MAIN(TestUpdateFirmwareDia)
#include "tst_updatefirmwaredia.moc"
