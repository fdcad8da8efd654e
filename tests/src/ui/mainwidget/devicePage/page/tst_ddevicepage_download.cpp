// Downloads through the device page, against simulated keyboards: a profile
// set up through the store reads back identical from the keyboard; a lost
// acknowledgement is retried and then reported; a keyboard removed (or a
// page closed) during a download stops it cleanly; a profile that needs more
// slots than the keyboard has is refused before anything is sent; an edited
// macro refreshes the profile's copy. (Which keyboard's acknowledgements
// count and one download at a time: tests/src/session.)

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

    // Both layers' bindings, the macros and advanced keys they use and the
    // Snap Tap pairs, set up through the store as the pages and editors do,
    // are what the keyboard holds after the download.
    void profileReadsBackFromTheKeyboard()
    {
        Rig rig;
        const QList<int> keys = plainKeys();
        QVERIFY(keys.size() > 20);
        seniorKeyInfoStu dks = seniorKey(1, 1, "4", "1,5");
        dks.values[0] = 1;
        dks.values[7] = 2;
        seniorKeyInfoStu modTap = seniorKey(2, 2, "225", "1,4");
        modTap.values[20] = 200;
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(rig.seniorKeyStore(), dks.type, dks));
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(rig.seniorKeyStore(), modTap.type, modTap));
        QVERIFY(CDrovikXML_SnapTap_CreateNode(rig.snapTapStore(), snapTapPair(1, 0, 26, 7)));
        QVERIFY(CDrovikXML_SnapTap_CreateNode(rig.snapTapStore(), snapTapPair(2, 3, 4, 22)));
        const macroEventList macro1{macroEvent(1, 0, "key", 4, "down"), macroEvent(1, 50, "key", 4, "up"),
                                    macroEvent(2, 300, "key", 5, "down")};
        const macroEventList macro2{macroEvent(1, 0, "mouse", 513, "down"), macroEvent(1, 120, "mouse", 514, "up")};

        QVERIFY(rig.bind(0, keys[0], "0", "1", "6"));
        QVERIFY(rig.bind(0, keys[1], "2", "1", "3,7"));
        QVERIFY(rig.bindMacro(0, keys[2], 1, macro1));
        QVERIFY(rig.bind(0, keys[3], "40", "1", "1"));
        QVERIFY(rig.bind(0, keys[4], "3", "1", "2"));
        QVERIFY(rig.bind(1, keys[5], "6", "1", "hi"));
        QVERIFY(rig.bindMacro(1, keys[6], 2, macro2, 3));
        QVERIFY(rig.bind(1, keys[7], "40", "1", "2"));
        QVERIFY(rig.bind(1, keys[8], "9", "1", "5"));

        QCOMPARE(rig.download(0), 1);
        QCOMPARE(DDevicePageTestAccess::toast(*rig.page), QStringLiteral("Download config successful"));
        QVERIFY(rig.messages.isEmpty());

        const QVector<int> codes = layoutCodes();
        QCOMPARE(codes.size(), 132);
        QByteArray table0, table2;
        for (const int code : codes) {
            table0 += unboundEntry(code);
            table2 += unboundEntry(code);
        }
        auto set = [&](QByteArray &table, int keyCode, const QByteArray &entry) {
            table.replace(4 * codes.indexOf(keyCode), 4, entry);
        };
        set(table0, keys[0], hex("00060000"));
        set(table0, keys[1], hex("13e0e107"));
        set(table0, keys[2], QByteArray(1, 0x10) + char(keys[2]) + hex("0000"));
        set(table0, keys[3], hex("17000000"));
        set(table0, keys[4], hex("07120000"));
        set(table2, keys[5], QByteArray(1, 0x16) + hex("0063") + char(keys[5]));
        set(table2, keys[6], QByteArray(1, 0x10) + char(keys[6]) + hex("0100"));
        set(table2, keys[7], hex("17010000"));
        set(table2, keys[8], hex("13e00600"));

        const sim::KeyboardState state = rig.board->state();
        QCOMPARE(sim::onboardKeyTable(state, 0).toHex(' '), table0.toHex(' '));
        QCOMPARE(sim::onboardKeyTable(state, 2).toHex(' '), table2.toHex(' '));

        struct Macro { int playMode; int length; QByteArray body; };
        const Macro macros[2] = {{0, 12, hex("04100032" "0400012c" "05100000")}, {2, 8, hex("01110078" "01010000")}};
        for (int slot = 0; slot < 10; ++slot) {
            const sim::OnboardMacro m = sim::onboardMacro(state, slot);
            QVERIFY(m.complete);
            const Macro want = slot < 2 ? macros[slot] : Macro{0, 0, QByteArray()};
            QCOMPARE(int(m.playMode), want.playMode);
            QCOMPARE(int(m.bodyLength), want.length);
            QCOMPARE(m.body.toHex(), want.body.leftJustified(248, '\0').toHex());
        }
        const QByteArray advanced[2] = {hex("01" "0f1e1e0f" "00040000" "01000000" "13e00500" "00000002"),
                                        hex("02" "00e10000" "13e00400" "14")};
        for (int slot = 0; slot < 40; ++slot)
            QCOMPARE(sim::onboardAdvancedKey(state, slot).toHex(),
                     (slot < 2 ? advanced[slot] : QByteArray()).leftJustified(50, '\0').toHex());
        const QList<QByteArray> pairs = sim::onboardSnapTapEntries(state);
        QCOMPARE(pairs.at(0).toHex(), QByteArray("01001a07"));
        QCOMPARE(pairs.at(1).toHex(), QByteArray("01030416"));
        for (int i = 2; i < 20; ++i)
            QCOMPARE(pairs.at(i).toHex(), QByteArray("00000000"));
    }

    // The Snap Tap editor's download answers only the editor.
    void snapTapEditorIsAnsweredAlone()
    {
        Rig rig;
        QVERIFY(CDrovikXML_SnapTap_CreateNode(rig.snapTapStore(), snapTapPair(1, 2, 80, 79)));
        QCOMPARE(rig.download(1), 1);
        QVERIFY(DDevicePageTestAccess::toast(*rig.page) != QStringLiteral("Download config successful"));
        QCOMPARE(sim::onboardSnapTapEntries(rig.board->state()).at(0).toHex(), QByteArray("0102504f"));
    }

    // A keyboard that never acknowledges: each attempt resends the first
    // macro report three times, the second attempt fails the same way, and
    // the user is told.
    void lostAcknowledgementsFailTheDownload()
    {
        Rig rig;
        rig.board->injectFault({sim::Fault::Drop, 100000, 0x19, 0});
        QCOMPARE(rig.download(0), 0);
        QCOMPARE(DDevicePageTestAccess::toast(*rig.page), QStringLiteral("Download config failed, Please try again"));
        QCOMPARE(rig.count(0x18, 0, 0), 8);
        QCOMPARE(rig.count(0x18, 0, 1), 0);
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY2(rig.messages.first().text.contains(QLatin1String("did not confirm")),
                 qPrintable(rig.messages.first().text));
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

    // The two layers together may bind more macros or advanced keys than
    // the keyboard has slots; such a profile is refused before anything is
    // sent, naming what is over.
    void profileOverTheSlotsIsRefused_data()
    {
        QTest::addColumn<int>("macrosPerLayer0");
        QTest::addColumn<int>("macrosPerLayer1");
        QTest::addColumn<int>("advancedPerLayer0");
        QTest::addColumn<int>("advancedPerLayer1");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("11 macros") << 6 << 5 << 0 << 0
                                   << QStringList{QStringLiteral("11 keys are bound to macros")};
        QTest::newRow("41 advanced keys") << 0 << 0 << 21 << 20
                                          << QStringList{QStringLiteral("41 keys are bound to advanced keys")};
        QTest::newRow("both") << 10 << 10 << 40 << 1
                              << QStringList{QStringLiteral("20 keys are bound to macros"),
                                             QStringLiteral("41 keys are bound to advanced keys")};
    }
    void profileOverTheSlotsIsRefused()
    {
        QFETCH(int, macrosPerLayer0);
        QFETCH(int, macrosPerLayer1);
        QFETCH(int, advancedPerLayer0);
        QFETCH(int, advancedPerLayer1);
        QFETCH(QStringList, named);
        Rig rig;
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(rig.seniorKeyStore(), 3, seniorKey(1, 3, "4")));
        const QList<int> keys = plainKeys();
        const int counts[2][2] = {{macrosPerLayer0, advancedPerLayer0}, {macrosPerLayer1, advancedPerLayer1}};
        for (int layer = 0; layer <= 1; ++layer) {
            int next = 0;
            for (int m = 0; m < counts[layer][0]; ++m)
                QVERIFY(rig.bindMacro(layer, keys.at(next++), m + 1, keyTaps(1, 4, 10)));
            for (int a = 0; a < counts[layer][1]; ++a)
                QVERIFY(rig.bind(layer, keys.at(next++), "40", "1", "1"));
        }
        QCOMPARE(rig.download(0), 0);
        QCOMPARE(DDevicePageTestAccess::toast(*rig.page), QStringLiteral("Download config failed, Please try again"));
        QCOMPARE(rig.messages.size(), 1);
        for (const QString &part : named)
            QVERIFY2(rig.messages.first().text.contains(part), qPrintable(rig.messages.first().text));
        QVERIFY(rig.nothingMoreGoesToTheKeyboard());
        QVERIFY(rig.downloadReports().isEmpty());
    }

    void withoutDeviceTheAskerIsAnswered()
    {
        PageOptions options;
        QList<QString> texts;
        options.showMessage = [&](QWidget *, const QString &, const QString &text) { texts << text; };
        auto page = makePage(options);
        QVERIFY(waitIdle(*page));
        QSignalSpy keys(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        page->onTheKeyboardIntoDownloading_DCustomKeysPage();
        QVERIFY(keys.wait(TavrinTest::scaledMs(5000)));
        QCOMPARE(keys.at(0).at(0).toInt(), 0);
        QCOMPARE(texts, QList<QString>{QStringLiteral("Device not connected")});
    }

    // An edited macro replaces the current profile's copy when a key of
    // the profile plays it; the keyboard gets it with the next download.
    void editedMacroRefreshesTheProfileCopy_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("storeState"); // 0 edited, 1 deleted, 2 unreadable
        QTest::addColumn<int>("copyEvents");
        QTest::newRow("bound and edited") << true << 0 << 6;
        QTest::newRow("not bound in the profile") << false << 0 << -1;
        QTest::newRow("deleted from the macro store") << true << 1 << 0;
        QTest::newRow("macro store unreadable") << true << 2 << 2;
    }
    void editedMacroRefreshesTheProfileCopy()
    {
        QFETCH(bool, bound);
        QFETCH(int, storeState);
        QFETCH(int, copyEvents);
        Rig rig;
        const int key = plainKeys().first();
        if (bound)
            QVERIFY(rig.bindMacro(0, key, 3, keyTaps(1, 4, 10)));
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(rig.macroStore(), "3", "M3"), 0);
        QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(rig.macroStore(), keyTaps(3, 5, 20), "3"), 0);
        if (storeState == 1)
            QCOMPARE(CDrovikXML_DeleteMacroNode(rig.macroStore(), "3"), 0);
        if (storeState == 2) {
            QFile store(QFile::decodeName(rig.macroStore()));
            QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
            store.write("<broken");
        }

        emit rig.page->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QString());
        macroEventList copy;
        const bool hasCopy = CDrovikXML_ProFileMacroWithKeyInfoSelectAll(rig.profile(0), "1", "3", "Macro3", &copy);
        QCOMPARE(hasCopy ? int(copy.size()) : -1, copyEvents);
        if (copyEvents == 6)
            QCOMPARE(QByteArray(copy.front().keyCode), QByteArray("5"));
        // Nothing goes to the keyboard now.
        QVERIFY(rig.nothingMoreGoesToTheKeyboard());
        QVERIFY(rig.downloadReports().isEmpty());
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
