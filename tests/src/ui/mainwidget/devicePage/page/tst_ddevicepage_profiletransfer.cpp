// A profile exported on one computer and imported on another, through the
// device page's menu actions: the advanced keys and macros its keys play go
// with it and reach the keyboard with the next download, as they were on
// the first computer, whatever the second computer's stores hold under the
// same ids; the imported profile takes a name of its own; what the file
// cannot carry (the FN layer's keys, keys whose records it lacks) is told.

#include "ComputerStores.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"

#include "drovikSdkSimOnboard.h"
#include "drovikSdkXml.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM065HERGB"; // magnetic: advanced keys and macros
constexpr int kA = 4, kB = 5, kC = 6, kZ = 29;

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

class TestDevicePageProfileTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager()->initInfo(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void exportedProfilePlaysTheSameOnAnotherComputer();
};

void TestDevicePageProfileTransfer::exportedProfilePlaysTheSameOnAnotherComputer()
{
    // The first computer: a toggle of C as advanced key 1, macro 1 (a tap
    // of A) in the library; profile "Gaming" plays them on A and B, and the
    // FN layer binds a key of its own.
    Computer first;
    QVERIFY(first.make());
    first.use();
    QVERIFY(first.addToggle(1, kC));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(first.macros).constData(), "1", "Tap", tapEvents(kA)), 0);

    QString exportFolder;
    QString importFile;
    QStringList messages;
    PageOptions options;
    options.chooseFolder = [&](QWidget *, const QString &, const QString &) { return exportFolder; };
    options.chooseOpenFile = [&](QWidget *, const QString &, const QString &, const QString &) { return importFile; };
    options.askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
    options.showMessage = [&](QWidget *, const QString &, const QString &text) { messages << text; };
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    auto page = openPage(path(simPath), nullptr, options);
    QVERIFY(!DDevicePageTestAccess::openPath(*page).isEmpty());
    const auto board = sim::keyboard(simPath);
    const QString profiles = DDevicePageTestAccess::profileFile(*page);
    const QByteArray file = local(profiles);
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(file.constData(), "1", "Gaming"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "4", "A", "40", "1", "1", "1"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "5", "B", "1", "1", "1", "1"), 0);
    QCOMPARE(CDrovikXML_AddProFileBindMacroItem(file.constData(), "1", tapEvents(kA), "1", "Macro1"), 0);
    const QByteArray fnFile = local(DDevicePageTestAccess::dataDir(*page) + QStringLiteral("/appProfile_FN.xml"));
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(fnFile.constData(), "1", "6", "C", "0", "1", "1", "7"), 0);
    page->loadProfileList();

    QTemporaryDir out;
    exportFolder = out.path();
    page->profileBar()->onProfileExport();
    // The FN layer's keys are a profile of their own, not in the file: the
    // user is told.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QLatin1String("The FN layer's keys are not in this file")),
             qPrintable(messages.first()));
    messages.clear();
    importFile = out.filePath(QStringLiteral("Gaming.xml"));
    QVERIFY(QFileInfo::exists(importFile));

    // The other computer: the same keyboard with a profile of the same name,
    // and stores of its own where advanced key 1 is a toggle of Z and
    // macro 1 a tap of B.
    Computer second;
    QVERIFY(second.make());
    second.use();
    QVERIFY(second.addToggle(1, kZ));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(second.macros).constData(), "1", "Tap", tapEvents(kB)), 0);
    page->profileBar()->onProfileImport();
    QVERIFY(messages.isEmpty());
    QCOMPARE(DDevicePageTestAccess::toast(*page), QStringLiteral("Profile imported as \"Gaming (2)\""));
    auto *list = page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("Gaming"));
    QCOMPARE(list->itemText(1), QStringLiteral("Gaming (2)"));

    // The imported profile, downloaded: the keyboard plays a toggle of C on
    // A and the tap of A on B, as on the first computer.
    list->setCurrentIndex(1);
    QTRY_COMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
    QSignalSpy answered(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    page->findChild<DCustomKeysPage *>()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
    QVERIFY(QTest::qWaitFor([&] { return answered.size() == 1; }, TavrinTest::scaledMs(60000)));
    QCOMPARE(answered.at(0).at(0).toInt(), 1);
    const sim::KeyboardState state = board->state();
    const QByteArray toggle = sim::onboardAdvancedKey(state, 0);
    QVERIFY(!toggle.isEmpty());
    QCOMPARE(quint8(toggle.at(0)), quint8(3));
    QCOMPARE(quint8(toggle.at(2)), quint8(kC));
    const sim::OnboardMacro macro = sim::onboardMacro(state, 0);
    QVERIFY(macro.complete);
    QCOMPARE(quint8(macro.body.at(0)), quint8(kA));
    // The second computer's stores took the records, under ids of their
    // own; its own records are untouched.
    std::list<seniorKeyInfoStu> keys;
    QVERIFY(CDrovikXML_SeniorKey_SelectAllInfoItem(local(second.seniorKeys).constData(), &keys));
    QCOMPARE(int(keys.size()), 2);
    QCOMPARE(QByteArray(keys.front().keys[0]), QByteArray::number(kZ));
    QCOMPARE(QByteArray(keys.back().keys[0]), QByteArray::number(kC));
    macroNodeList macros;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(local(second.macros).constData(), &macros));
    QCOMPARE(int(macros.size()), 2);
}

TAVRIN_TEST_MAIN(TestDevicePageProfileTransfer)
#include "tst_ddevicepage_profiletransfer.moc"
