// Downloads through the device page, against simulated keyboards: the Snap
// Tap editor's download answers the editor alone; a keyboard removed (or a
// page closed) during a download stops it cleanly; a deleted macro frees its
// keys everywhere. (What a download writes to the keyboard, lost
// acknowledgements, a profile over the keyboard's slots, an edited macro's
// profile copy, which keyboard's acknowledgements count and one download at
// a time: tests/src/session.)

#include "DevicePageFixture.h"
#include "OnboardKeyTable.h"

#include "../../../../download/DownloadClock.h"
#include "../../../../download/DownloadTestSupport.h"

#include "download/DDevicePageDownload.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/widgets/ArrowWidget.h"

#include "drovikSdkSimOnboard.h"
#include "drovikSdkXml.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace pagetest;
using downloadtest::countReports;
using downloadtest::keyTaps;
using downloadtest::macroEvent;
using downloadtest::seniorKey;
using downloadtest::snapTapPair;

namespace {

const QByteArray kModel = "KBM065HERGB"; // magnetic, supports Snap Tap

// A page with the simulated keyboard open and the device's stores, with
// the advanced-key and macro stores where the main window keeps them. The
// page runs on a fake clock, which download() moves on only when the
// download waits for what can no longer come (DownloadClock): a slow
// machine adds no resend and no missing acknowledgement.
class Rig
{
public:
    explicit Rig(int keyboards = 1)
    {
        for (int i = 0; i < keyboards; ++i) {
            sim::KeyboardConfig config = keyboard(kModel);
            config.latencyMs = 1;
            if (i > 0)
                config.serial = sim::KeyboardConfig::defaultSerial("KBM065HERGB-second");
            paths << sim::addKeyboard(config);
        }
        board = sim::keyboard(paths.first());
        const QString seniorKeys = m_appData.filePath(QStringLiteral("SeniorKeyConfig.xml"));
        const QString macros = m_appData.filePath(QStringLiteral("appMacro.xml"));
        // Set-up: a store that cannot be made fails the checks that read it.
        (void)CDrovikXML_SeniorKey_CreateXMLFile(QFile::encodeName(seniorKeys).constData());
        (void)CDrovikXML_SeniorKey_CreateProFileXmlParentNode(QFile::encodeName(seniorKeys).constData());
        (void)CDrovikXML_CreateXMLFile(QFile::encodeName(macros).constData());
        dataManager()->setSeniorKeyXmlPath(seniorKeys);
        dataManager()->setMacroXmlPath(macros);

        PageOptions options = recordingMessages(&messages);
        options.clock = clock.clock;
        page = openPage(QString::fromLatin1(paths.first()), nullptr, options);
        if (DDevicePageTestAccess::openPath(*page).isEmpty())
            qFatal("the keyboard did not open");
        clock.follow(DDevicePageTestAccess::openLink(*page));
        board = sim::keyboard(DDevicePageTestAccess::openPath(*page).toLatin1());
        board->clearReceivedReports();
    }

    QByteArray profile(int layer) const
    {
        return QFile::encodeName(DDevicePageTestAccess::dataDir(*page)
                                 + (layer == 0 ? QStringLiteral("/appProfile_Default.xml")
                                               : QStringLiteral("/appProfile_FN.xml")));
    }
    QByteArray seniorKeyStore() const { return QFile::encodeName(dataManager()->getSeniorKeyXmlPath()); }
    QByteArray snapTapStore() const { return QFile::encodeName(shownFile(*page, KeyboardStoreFiles::SnapTap)); }
    QByteArray macroStore() const { return QFile::encodeName(dataManager()->getMacroXmlPath()); }

    bool bind(int layer, int keyCode, const char *type, const char *subCode, const char *value) const
    {
        return CDrovikXML_AddProFileMacroWithKeyInfoItem(profile(layer), "1", QByteArray::number(keyCode), "key",
                                                         type, "1", subCode, value)
               == 0;
    }
    bool bindMacro(int layer, int keyCode, int macro, const macroEventList &events, int playMode = 1) const
    {
        const QByteArray number = QByteArray::number(macro);
        return CDrovikXML_AddProFileBindMacroItem(profile(layer), "1", events, number, "Macro" + number) == 0
               && bind(layer, keyCode, "1", QByteArray::number(playMode), number);
    }

    QList<QByteArray> downloadReports() const { return downloadtest::downloadReports(*board); }
    int count(quint8 code, int slot, int packet) const { return countReports(*board, code, slot, packet); }

    // Starts a download and waits for the asker's answer.
    int download(int signalFrom = 0)
    {
        QSignalSpy keys(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        QSignalSpy snapTap(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_QZAP);
        page->theKeyboardIntoDownloading_Start(signalFrom);
        QSignalSpy &answer = signalFrom == 0 ? keys : snapTap;
        clock.driveUntil([&] { return answer.size() == 1; });
        if (answer.size() != 1)
            return -1;
        // Both answers would come from the same finished download: whatever
        // it posted is delivered now.
        QCoreApplication::processEvents();
        if ((signalFrom == 0 ? snapTap : keys).size() != 0)
            return -2; // the other asker was answered too
        return answer.at(0).at(0).toInt();
    }
    // The download that runs (each keyboard's session has one), or else any.
    DDevicePageDownload *downloader() const
    {
        const QList<DDevicePageDownload *> all = page->findChildren<DDevicePageDownload *>();
        for (DDevicePageDownload *download : all) {
            if (download->isRunning())
                return download;
        }
        return all.isEmpty() ? nullptr : all.first();
    }
    // No download runs, so none will queue a report later, and what was
    // queued before has reached the keyboard.
    bool nothingMoreGoesToTheKeyboard() const
    {
        return !(downloader() && downloader()->isRunning()) && drainTransport(*page);
    }

    QList<QByteArray> paths;
    std::shared_ptr<sim::SimulatedKeyboard> board;
    downloadtest::DownloadClock clock; // outlives the page
    QList<ShownMessage> messages; // outlives the page
    std::unique_ptr<DDevicePage> page;

private:
    QTemporaryDir m_appData;
};

} // namespace

class TestDevicePageDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    // The Snap Tap editor's download answers only the editor.
    void snapTapEditorIsAnsweredAlone()
    {
        Rig rig;
        QVERIFY(CDrovikXML_SnapTap_CreateNode(rig.snapTapStore(), snapTapPair(1, 2, 80, 79)));
        QCOMPARE(rig.download(1), 1);
        QVERIFY(DDevicePageTestAccess::toast(*rig.page) != QStringLiteral("Download config successful"));
        QCOMPARE(sim::onboardSnapTapEntries(rig.board->state()).at(0).toHex(), QByteArray("0102504f"));
    }

    void keyboardGoesAwayDuringTheDownload_data()
    {
        QTest::addColumn<bool>("closePage");
        QTest::newRow("the keyboard is removed") << false;
        QTest::newRow("the page is closed") << true;
    }
    void keyboardGoesAwayDuringTheDownload()
    {
        QFETCH(bool, closePage);
        Rig rig;
        const QString path = DDevicePageTestAccess::openPath(*rig.page);
        QSignalSpy answered(rig.page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        rig.page->theKeyboardIntoDownloading_Start(0);
        rig.clock.driveUntil([&] { return rig.downloadReports().size() >= 25; });
        QVERIFY(rig.downloadReports().size() >= 25);
        QVERIFY(rig.downloader()->isRunning());
        if (closePage) {
            rig.page.reset();
            return; // nothing is left running and nothing freed is touched (ASan)
        }
        rig.board->unplug();
        sim::removeKeyboard(path.toLatin1());
        rig.page->theUSB_HaveChangedEvent(12, path);
        QVERIFY(answered.wait(TavrinTest::scaledMs(10000)));
        QCOMPARE(answered.at(0).at(0).toInt(), 0);
        QVERIFY(!rig.downloader()->isRunning());
        QVERIFY(DDevicePageTestAccess::openPath(*rig.page).isEmpty());
        QVERIFY(waitIdle(*rig.page));
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY2(rig.messages.first().text.contains(QLatin1String("removed")), qPrintable(rig.messages.first().text));
    }

    void withoutDeviceTheAskerIsAnswered()
    {
        PageOptions options;
        QList<QString> texts;
        options.showMessage = [&](QWidget *, const QString &, const QString &text) { texts << text; };
        auto page = makePage(options);
        QVERIFY(waitIdle(*page));
        QSignalSpy keys(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        emit DDevicePageTestAccess::customKeysPage(*page)->sigTheKeyboardIntoDownloading();
        QVERIFY(keys.wait(TavrinTest::scaledMs(5000)));
        QCOMPARE(keys.at(0).at(0).toInt(), 0);
        QCOMPARE(texts, QList<QString>{QStringLiteral("Device not connected")});
    }

    // Deleting a macro in the editor frees every key that plays it: in both
    // layers, every profile and every keyboard's files, with the copies of
    // the macro; nothing else changes. The next new macro takes the index
    // and no key plays it.
    void deletedMacroFreesItsKeysEverywhere()
    {
        Rig rig;
        const QList<int> keys = plainKeys();
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(rig.macroStore(), "1", "M1"), 0);
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(rig.macroStore(), "2", "M2"), 0);
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(rig.macroStore(), "3", "M3"), 0);
        QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(rig.macroStore(), keyTaps(1, 4, 10), "3"), 0);
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(rig.macroStore(), "4", "M4"), 0);
        QVERIFY(rig.bindMacro(0, keys.at(0), 3, keyTaps(1, 4, 10)));
        QVERIFY(rig.bindMacro(0, keys.at(1), 4, keyTaps(2, 5, 10)));
        QVERIFY(rig.bind(0, keys.at(2), "0", "1", "3")); // a remap to key code 3
        QVERIFY(rig.bindMacro(1, keys.at(3), 3, keyTaps(1, 4, 10)));
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(rig.profile(0), "2", "Profile2", 0), 0);
        QCOMPARE(CDrovikXML_AddProFileBindMacroItem(rig.profile(0), "2", keyTaps(1, 4, 10), "3", "Macro3"), 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(rig.profile(0), "2", QByteArray::number(keys.at(4)), "key",
                                                           "1", "1", "1", "3"),
                 0);
        // Another keyboard's FN layer, not connected now.
        const QString otherFolder = dataManager()->getUserConfigDir() + QStringLiteral("/OTHER01/SN42");
        QVERIFY(QDir().mkpath(otherFolder));
        const QByteArray other = QFile::encodeName(otherFolder + QStringLiteral("/appProfile_FN.xml"));
        QCOMPARE(CDrovikXML_CreateXMLFile(other), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(other, "1", "ProfileFN1", 0), 0);
        QCOMPARE(CDrovikXML_AddProFileBindMacroItem(other, "1", keyTaps(1, 4, 10), "3", "Macro3"), 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(other, "1", "7", "key", "1", "1", "1", "3"), 0);

        // The editor as the main window opens it, the macro deleted from its
        // row's menu.
        DMacroPage editor(dataManager(), shownKeyboard(*rig.page).model());
        QObject::connect(&editor, &DMacroPage::sigMacroListHaveChanged, rig.page.get(),
                         &DDevicePage::sigMacroListHaveChangedSendToDevice);
        QObject::connect(&editor, &DMacroPage::sigMacroDeleted, rig.page.get(), &DDevicePage::onMacroDeleted);
        editor.setMacroXmlPath(rig.macroStore().constData());
        editor.show();
        QTRY_VERIFY(editor.listLoaded());
        QCOMPARE(editor.macroItems().size(), 4);
        DMacroListItem *row = editor.macroItems().at(2);
        QCOMPARE(row->macroIndex(), QStringLiteral("3"));
        row->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"))->click();
        QVERIFY(row->menuPopup());
        QLabel *entry = row->menuPopup()->findChild<QLabel *>(QStringLiteral("label_Delete"));
        QVERIFY(entry);
        QTest::mouseRelease(entry, Qt::LeftButton);
        QCOMPARE(editor.macroItems().size(), 3);

        auto bindings = [](const QByteArray &file, const char *profile) {
            std::list<profileKeyInfoStu> list;
            QStringList out;
            if (!CDrovikXML_ProFileKeyInfoSelectAll(file, profile, &list))
                return QStringList{QStringLiteral("(unreadable)")};
            for (const profileKeyInfoStu &b : list)
                out << QStringLiteral("%1:%2:%3").arg(b.keyCode.c_str(), b.typeCode.c_str(), b.value.c_str());
            return out;
        };
        auto hasCopy = [](const QByteArray &file, const char *profile, const char *macro) {
            macroEventList events;
            return CDrovikXML_ProFileMacroWithKeyInfoSelectAll(file, profile, macro, "", &events);
        };
        QCOMPARE(bindings(rig.profile(0), "1"),
                 (QStringList{QStringLiteral("%1:1:4").arg(keys.at(1)), QStringLiteral("%1:0:3").arg(keys.at(2))}));
        QCOMPARE(bindings(rig.profile(0), "2"), QStringList());
        QCOMPARE(bindings(rig.profile(1), "1"), QStringList());
        QCOMPARE(bindings(other, "1"), QStringList());
        QVERIFY(!hasCopy(rig.profile(0), "1", "3"));
        QVERIFY(hasCopy(rig.profile(0), "1", "4"));
        QVERIFY(!hasCopy(rig.profile(0), "2", "3"));
        QVERIFY(!hasCopy(rig.profile(1), "1", "3"));
        QVERIFY(!hasCopy(other, "1", "3"));

        // A new macro takes index 3; recording into it reaches no key.
        editor.findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
        QCOMPARE(editor.macroItems().at(2)->macroIndex(), QStringLiteral("3"));
        QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(rig.macroStore(), keyTaps(2, 6, 10), "3"), 0);
        emit editor.sigMacroListHaveChanged(QStringLiteral("3"), QStringLiteral("Macro3"));
        for (const QByteArray &file : {rig.profile(0), rig.profile(1), other})
            QVERIFY(!hasCopy(file, "1", "3"));
        QVERIFY(rig.nothingMoreGoesToTheKeyboard());
    }
};

TAVRIN_TEST_MAIN(TestDevicePageDownload)
#include "tst_ddevicepage_download.moc"
