// A keyboard's profiles through its session's controller, against simulated
// keyboards and real store files: the profile reset (its reports byte for
// byte and in order, its pauses on the session's clock, the store after it,
// and a keyboard that leaves at each step), the import of files that are
// no exported profile, a new profile file in place of one that cannot be
// read, new profiles with their defaults, deletes, the profile switches
// the keyboard makes itself, and the light items and five custom-light
// schemes a new profile of every shipped keyboard gets (the first two from
// the default lists, on the keys of that keyboard's own layout).

#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "drovikSdkSim.h"
#include "protocol/commandReports.h"
#include "protocol/hallEffectReports.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "download/onboardRecord.h"
#include "FailingStoreWrites.h"
#include "StoreRecords.h"

#include "drovikSdkXml.h"
#include "hidInterface/MainHidInterFace.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QScopeGuard>

#include <memory>

namespace sim = drovik::sim;
using Outcome = KeyboardController::ResetOutcome;
using Import = KeyboardController::ProfileImport;
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Import::Result)

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic keys
const QByteArray kTkl = "KBM167JLBTRGB"; // no magnetic keys

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray bytesOf(const hidReport::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

// The reports the keyboard received, without the transport's handshakes
// (one a second, whatever else runs).
QList<QByteArray> commandsReceived(const sim::SimulatedKeyboard &keyboard)
{
    QList<QByteArray> commands;
    for (const QByteArray &r : keyboard.receivedReports()) {
        if (r.at(0) != 0)
            commands << r.left(64);
    }
    return commands;
}

int oneKeyQueries(const sim::SimulatedKeyboard &keyboard)
{
    int asked = 0;
    for (const QByteArray &r : keyboard.receivedReports())
        asked += quint8(r.at(1)) == 0x29 && r.at(6) == 5 ? 1 : 0;
    return asked;
}

// The keyboard's factory resets (0x13 sub-command 0, byte 6 = 1).
int factoryResets(const sim::SimulatedKeyboard &keyboard)
{
    const QByteArray reset = bytesOf(hidReport::restoreKeyboard());
    int count = 0;
    for (const QByteArray &r : keyboard.receivedReports())
        count += r.left(reset.size()) == reset ? 1 : 0;
    return count;
}

// (index, name) of every profile, in file order.
QList<QPair<int, QString>> profilesIn(const QString &file)
{
    std::list<profileNodeInfoStu> nodes;
    if (!KeyboardController::profileList(file, &nodes))
        return {qMakePair(-1, QStringLiteral("(unreadable)"))};
    QList<QPair<int, QString>> profiles;
    for (const profileNodeInfoStu &node : nodes)
        profiles << qMakePair(QByteArray::fromStdString(node.index).toInt(), QString::fromStdString(node.name));
    return profiles;
}

std::list<customLightKeyDataInfo> schemeKeys(const QString &file, const char *profile, int scheme)
{
    std::list<customLightKeyDataInfo> keys;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_ProFileCustomLightInfoSelectAll(local(file).constData(), profile,
                                                     QByteArray::number(scheme).constData(), &keys);
    return keys;
}

int codeOf(const customLightKeyDataInfo &key)
{
    return QByteArray(key.keyIndex, int(qstrnlen(key.keyIndex, sizeof key.keyIndex))).toInt();
}

std::list<axisTriggerDataStu> storedTriggers(const QString &store, int profile)
{
    std::list<axisTriggerDataStu> records;
    if (!CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(local(store).constData(),
                                                          QByteArray::number(profile).constData(), &records))
        records.clear();
    return records;
}

} // namespace

class TestKeyboardControllerProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        qRegisterMetaType<Outcome>();
    }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        makeStores();
        m_steps.clear();
        m_outcomes.clear();
    }
    void cleanup()
    {
        DrovikXml::setBeforeCommitHookForTesting(nullptr);
        m_sessions.reset();
        sim::removeAllKeyboards();
        m_dir.reset();
    }

    // The reset's reports, byte for byte and in order: the default trigger
    // values, a pause, every key asked in layout order, the dead zones
    // cleared, a pause, then the factory reset and the sleep-time query. The
    // profile is made again in between, before the factory reset goes out.
    void resetSendsItsReportsInOrder_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("deadZones");
        QTest::newRow("magnetic, dead zones") << kHe68 << true;
        QTest::newRow("magnetic, no dead zones") << kHe68 << false;
        QTest::newRow("not magnetic") << kTkl << false;
    }
    void resetSendsItsReportsInOrder()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, deadZones);
        const bool magnetic = model == kHe68;
        KeyboardSession *session = settledSession(model);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        // What the profile holds before: a key binding, which the reset drops.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(local(m_profileFile).constData(), "2", "4", "A", "0", "1",
                                                           "1", "5"),
                 0);
        const QList<QPair<int, QString>> profilesBefore = profilesIn(m_profileFile);
        const std::list<axisTriggerDataStu> triggersBefore = storedTriggers(m_triggerStore, 2);
        kb->clearReceivedReports();

        keyboard->resetProfile(reset(magnetic, deadZones), recordOutcome());
        QVERIFY(keyboard->isResettingProfile());
        QCOMPARE(m_steps, magnetic ? QStringList{"defaults"} : QStringList());
        // The first pause: nothing more goes out until it is over.
        QTRY_COMPARE(commandsReceived(*kb).size(), magnetic ? 1 : 0);
        m_clock->advance(KeyboardController::kResetPauseMs - 1);
        QCoreApplication::processEvents();
        QVERIFY(!m_steps.contains(QStringLiteral("keys")));
        QVERIFY(!session->isReadingKeyTriggers());
        m_clock->advance(1);
        if (magnetic) {
            QTRY_VERIFY_WITH_TIMEOUT(m_steps.contains(QStringLiteral("keys")), TavrinTest::scaledMs(30000));
            QCOMPARE(m_keysRead.answers.size(), 68);
            QVERIFY(m_keysRead.complete);
        }
        QVERIFY(keyboard->isResettingProfile());
        QVERIFY(m_outcomes.isEmpty());
        // The second pause.
        m_clock->advance(KeyboardController::kResetPauseMs - 1);
        QCoreApplication::processEvents();
        QVERIFY(m_outcomes.isEmpty());
        QCOMPARE(factoryResets(*kb), 0);
        m_clock->advance(1);
        QCOMPARE(m_outcomes, QList<Outcome>{Outcome::Done});
        QVERIFY(!keyboard->isResettingProfile());

        QStringList steps;
        if (magnetic)
            steps << "defaults" << "keys";
        if (deadZones)
            steps << "dead zones";
        steps << "restored (factory resets sent: 0)";
        QCOMPARE(m_steps, steps);

        QList<QByteArray> expected;
        if (magnetic) {
            expected << bytesOf(hidReport::magneticDefaults());
            const QVector<int> codes = session->keyCodes();
            for (int place = 0; place < codes.size(); ++place) {
                if (codes.at(place) != 0)
                    expected << bytesOf(hidReport::magneticOneKeyQuery(place / 22, place % 22));
            }
            if (deadZones) {
                for (const hidReport::Report &r : hidReport::deadZoneReports({}))
                    expected << bytesOf(r);
            }
        }
        expected << bytesOf(hidReport::restoreKeyboard()) << bytesOf(hidReport::querySleepTime());
        // The transport writes from its own thread: the last ones may still
        // be on their way.
        QTRY_COMPARE(commandsReceived(*kb).size(), expected.size());
        const QList<QByteArray> received = commandsReceived(*kb);
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(received.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("report %1: %2, expected %3")
                                    .arg(i)
                                    .arg(QString::fromLatin1(received.at(i).toHex(' ')),
                                         QString::fromLatin1(expected.at(i).toHex(' ')))));

        // The profile keeps its place and name, without its binding, with
        // the default lights; the other profiles are as they were.
        QCOMPARE(profilesIn(m_profileFile).size(), profilesBefore.size());
        QVERIFY(profilesIn(m_profileFile).contains(qMakePair(2, QStringLiteral("Mine"))));
        std::list<profileKeyInfoStu> bindings;
        QVERIFY(CDrovikXML_ProFileKeyInfoSelectAll(local(m_profileFile).constData(), "2", &bindings));
        QVERIFY(bindings.empty());
        for (int kind = 0; kind <= 2; ++kind)
            QVERIFY(CDrovikXML_IsProFileAlreadyHaveLightInfo(local(m_profileFile).constData(), "2", kind, 2));
        std::list<customLightKeyDataInfo> alphabets;
        QVERIFY(keyboard->customLightScheme(2, 0, &alphabets));
        QVERIFY(!alphabets.empty());
        // The keys' values read back are the default layer's current
        // profile's (2) trigger values; without a read they are as before.
        const std::list<axisTriggerDataStu> triggers = storedTriggers(m_triggerStore, 2);
        if (magnetic) {
            QCOMPARE(int(triggers.size()), 68);
            const sim::KeyboardState state = kb->state();
            for (const axisTriggerDataStu &r : triggers)
                QCOMPARE(r.pressTravel, int(state.triggers.at(r.row * 22 + r.column).press));
        } else {
            QCOMPARE(int(triggers.size()), int(triggersBefore.size()));
        }
    }

    // The keyboard leaves in the first pause, during the read of its keys
    // or in the second pause: the reset ends as "keyboard gone", once; the
    // profile is not touched and the keyboard gets no factory reset. Values
    // read back before it left stay stored; none are stored from a read it
    // broke off.
    void keyboardLeavingMidReset_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("removed");
        for (const bool removed : {false, true}) {
            const QString how = removed ? QStringLiteral("removed") : QStringLiteral("pulled out");
            QTest::newRow(qPrintable(QStringLiteral("first pause, ") + how)) << 0 << removed;
            QTest::newRow(qPrintable(QStringLiteral("reading the keys, ") + how)) << 1 << removed;
            QTest::newRow(qPrintable(QStringLiteral("second pause, ") + how)) << 2 << removed;
        }
    }
    void keyboardLeavingMidReset()
    {
        QFETCH(int, stage);
        QFETCH(bool, removed);
        QPointer<KeyboardSession> session = settledSession(kHe68);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        if (stage == 1)
            kb->injectFault(sim::Fault::drop(0x21).always().after(10).withSubCode(5));
        const QByteArray profileBefore = readAll(m_profileFile);
        const QByteArray triggersBefore = readAll(m_triggerStore);

        keyboard->resetProfile(reset(true, true), recordOutcome());
        if (stage >= 1) {
            m_clock->advance(KeyboardController::kResetPauseMs);
            QTRY_VERIFY_WITH_TIMEOUT(oneKeyQueries(*kb) >= 11, TavrinTest::scaledMs(30000));
        }
        if (stage == 2)
            QTRY_VERIFY_WITH_TIMEOUT(m_steps.contains(QStringLiteral("dead zones")), TavrinTest::scaledMs(30000));
        QVERIFY(m_outcomes.isEmpty());
        if (removed)
            QVERIFY(m_sessions->remove(session->path()));
        else
            kb->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(m_outcomes, QList<Outcome>{Outcome::KeyboardGone}, TavrinTest::scaledMs(10000));
        if (session)
            QVERIFY(!session->controller()->isResettingProfile());

        // Nothing runs on: the time passing sends and writes nothing.
        m_clock->advance(KeyboardController::kResetPauseMs + 68 * KeyboardSession::kOneKeyWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(m_outcomes.size(), 1);
        QVERIFY(!m_steps.contains(QStringLiteral("restored (factory resets sent: 0)")));
        QCOMPARE(factoryResets(*kb), 0);
        QCOMPARE(readAll(m_profileFile), profileBefore);
        if (stage < 2)
            QCOMPARE(readAll(m_triggerStore), triggersBefore);
        else
            QCOMPARE(int(storedTriggers(m_triggerStore, 2).size()), 68);
    }

    // A reset asked while one runs, or of a keyboard that is not there, is
    // refused at once and changes nothing.
    void resetRefusedWhenItCannotRun()
    {
        KeyboardSession *session = settledSession(kHe68);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        keyboard->resetProfile(reset(false, false), recordOutcome());
        keyboard->resetProfile(reset(false, false), recordOutcome());
        QCOMPARE(m_outcomes, QList<Outcome>{Outcome::Busy});
        keyboard->cancelProfileReset();
        QVERIFY(!keyboard->isResettingProfile());
        m_clock->advance(2 * KeyboardController::kResetPauseMs);
        QCoreApplication::processEvents();
        QCOMPARE(m_outcomes, QList<Outcome>{Outcome::Busy});
        QCOMPARE(factoryResets(*kb), 0);

        const QByteArray profileBefore = readAll(m_profileFile);
        kb->unplug();
        QTRY_VERIFY(!keyboard->hasKeyboard());
        keyboard->resetProfile(reset(false, false), recordOutcome());
        QCOMPARE(m_outcomes, (QList<Outcome>{Outcome::Busy, Outcome::KeyboardGone}));
        QCOMPARE(keyboard->restoreProfile(reset(false, false).restore), Outcome::KeyboardGone);
        QCOMPARE(readAll(m_profileFile), profileBefore);
    }

    // A keyboard that leaves once the profile is made again, before its
    // factory reset goes out: the restore says the reset was not sent.
    void restoreWhoseResetIsNotSent()
    {
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        bool gone = false;
        const Outcome outcome = keyboard->restoreProfile(reset(false, false).restore, [&] {
            kb->unplug();
            gone = QTest::qWaitFor([&] { return !keyboard->hasKeyboard(); }, TavrinTest::scaledMs(10000));
        });
        QVERIFY(gone);
        QCOMPARE(outcome, Outcome::NotSent);
        QVERIFY(profilesIn(m_profileFile).contains(qMakePair(2, QStringLiteral("Mine"))));
        QCOMPARE(factoryResets(*kb), 0);
    }

    // A file that is no exported profile is refused with its reason, and
    // the profile file stays as it was, byte for byte.
    void importOfABrokenFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // "(none)": no such file
        QTest::addColumn<Import::Result>("result");
        QTest::newRow("cut off") << QByteArray("<drovikStore version=\"1\"><profile index=\"1\" name=") << Import::BadFile;
        QTest::newRow("empty") << QByteArray() << Import::BadFile;
        QTest::newRow("not XML") << QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 16) << Import::BadFile;
        QTest::newRow("a store, not a profile") << QByteArray("<drovikStore version=\"1\"></drovikStore>")
                                                << Import::BadFile;
        QTest::newRow("no such file") << QByteArray("(none)") << Import::BadFile;
    }
    void importOfABrokenFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(Import::Result, result);
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        const QString source = m_dir->filePath(QStringLiteral("import.xml"));
        if (content != "(none)")
            writeAll(source, content);
        const QByteArray before = readAll(m_profileFile);
        const Import imported = session->controller()->importProfile(source);
        QCOMPARE(imported.result, result);
        QVERIFY(imported.name.isEmpty());
        QVERIFY(imported.launches.empty());
        QCOMPARE(readAll(m_profileFile), before);
    }

    // A file that is not one profile within the store's limits is refused
    // whole, with what is wrong in it for the page to name; every file of
    // the keyboard's folder and the computer's advanced keys and macros
    // stay as they were, byte for byte.
    void importOfAHostileFile_data()
    {
        QTest::addColumn<QByteArray>("inProfile");
        QTest::addColumn<QByteArray>("afterProfile");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("detail");
        const QByteArray macro = "<macro index=\"1\" name=\"M\"><item mark=\"1\" delay=\"0\" type=\"key\" "
                                 "keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/></macro>\n";
        QByteArray sixtyKeys;
        for (int key = 4; key < 64; ++key)
            sixtyKeys += "<binding keyCode=\"" + QByteArray::number(key)
                         + "\" keyName=\"K\" type=\"1\" count=\"1\" subCode=\"1\" value=\"1\"/>\n";
        QTest::newRow("two profiles") << QByteArray()
                                      << QByteArray("<profile index=\"9\" name=\"Second\"/>\n")
                                      << int(DROVIK_IMPORT_PROBLEM_SEVERAL_PROFILES) << "more than one profile";
        QTest::newRow("60 keys to one macro") << sixtyKeys + macro << macro << int(DROVIK_IMPORT_PROBLEM_BINDING_LIMIT)
                                              << "binds 60 keys to type 1";
        QTest::newRow("a macro key plays 1x")
            << "<binding keyCode=\"4\" keyName=\"A\" type=\"1\" count=\"1\" subCode=\"1\" value=\"1x\"/>\n" + macro
            << macro << int(DROVIK_IMPORT_PROBLEM_BAD_REFERENCE) << "names \"1x\"";
    }
    void importOfAHostileFile()
    {
        QFETCH(QByteArray, inProfile);
        QFETCH(QByteArray, afterProfile);
        QFETCH(int, problem);
        QFETCH(QString, detail);
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        // This computer's advanced keys and macros, with one of each.
        const QByteArray macrosBefore = KeyboardStoreFiles::shared(KeyboardStoreFiles::MacroLibrary);
        const QByteArray seniorKeysBefore = KeyboardStoreFiles::shared(KeyboardStoreFiles::AdvancedKeys);
        const QString macros = m_dir->filePath(QStringLiteral("appMacro.xml"));
        const QString seniorKeys = m_dir->filePath(QStringLiteral("SeniorKeyConfig.xml"));
        KeyboardStoreFiles::setShared(KeyboardStoreFiles::MacroLibrary, local(macros));
        KeyboardStoreFiles::setShared(KeyboardStoreFiles::AdvancedKeys, local(seniorKeys));
        const auto restoreShared = qScopeGuard([&] {
            KeyboardStoreFiles::setShared(KeyboardStoreFiles::MacroLibrary, macrosBefore);
            KeyboardStoreFiles::setShared(KeyboardStoreFiles::AdvancedKeys, seniorKeysBefore);
        });
        const macroEventList tap{storeRecords::macroEvent(1, 0, "key", 4, "A", "down"),
                                 storeRecords::macroEvent(1, 30, "key", 4, "A", "up")};
        QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(macros).constData(), "1", "Tap", tap), 0);
        QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(local(seniorKeys).constData()), 0);
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(local(seniorKeys).constData(), 3, storeRecords::seniorKey(1, 3, "6")));

        // The hostile file: an export of this keyboard with more in it.
        const QString source = m_dir->filePath(QStringLiteral("Hostile.xml"));
        QVERIFY(keyboard->exportProfile(2, source));
        QByteArray text = readAll(source);
        QVERIFY(text.contains("/>\n</drovikStore>") || text.contains("</profile>\n</drovikStore>"));
        if (text.contains("/>\n</drovikStore>"))
            text.replace("/>\n</drovikStore>", ">\n</profile>\n</drovikStore>");
        text.replace("</profile>\n</drovikStore>", inProfile + "</profile>\n" + afterProfile + "</drovikStore>");
        writeAll(source, text);

        const auto hashes = [&] {
            QMap<QString, QByteArray> files;
            for (const QFileInfo &file : QDir(m_dir->path()).entryInfoList(QDir::Files | QDir::Hidden)) {
                if (file.fileName() != QLatin1String("Hostile.xml"))
                    files.insert(file.fileName(), QCryptographicHash::hash(readAll(file.filePath()),
                                                                           QCryptographicHash::Sha256));
            }
            return files;
        };
        const QMap<QString, QByteArray> before = hashes();
        QVERIFY(before.contains(QStringLiteral("appMacro.xml")));
        QVERIFY(before.contains(QStringLiteral("SeniorKeyConfig.xml")));
        QVERIFY(before.contains(QFileInfo(m_profileFile).fileName()));
        const Import imported = keyboard->importProfile(source);
        QCOMPARE(imported.result, Import::BadFile);
        QCOMPARE(int(imported.fault.problem), problem);
        QVERIFY2(QString::fromStdString(imported.fault.detail).contains(detail),
                 imported.fault.detail.c_str());
        QVERIFY(imported.launches.empty());
        QCOMPARE(hashes(), before);
    }

    // An export comes back in under the next free index, with its name.
    void importOfAnExport()
    {
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const QString exported = m_dir->filePath(QStringLiteral("Mine.xml"));
        QVERIFY(keyboard->exportProfile(2, exported));
        const Import imported = keyboard->importProfile(exported);
        QCOMPARE(imported.result, Import::Imported);
        QVERIFY(imported.renamed);
        QCOMPARE(profilesIn(m_profileFile).last().first, 4);
        QCOMPARE(profilesIn(m_profileFile).last().second, imported.name);
    }

    // A profile file that cannot be read is kept aside at the first write
    // and a new one starts with one profile as its current one; when the
    // new one cannot be written either, the old one stays as it is.
    void newFileForAnUnreadableOne_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        QTest::newRow("the disk refuses the write") << false;
    }
    void newFileForAnUnreadableOne()
    {
        QFETCH(bool, writable);
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        const QByteArray broken = "<drovikStore version=\"1\"><profile index=\"1\" name=";
        writeAll(m_profileFile, broken);
        std::list<profileNodeInfoStu> nodes;
        QVERIFY(!KeyboardController::profileList(m_profileFile, &nodes));
        QCOMPARE(KeyboardController::currentProfileOf(m_profileFile), -1);
        const QStringList asideFilter{QFileInfo(m_profileFile).fileName() + QStringLiteral(".corrupt-*")};

        std::unique_ptr<FailingStoreWrites> failing;
        if (!writable)
            failing = std::make_unique<FailingStoreWrites>();
        QCOMPARE(session->controller()->startProfileFile(QStringLiteral("Profile1")), writable);
        failing.reset();
        const QStringList aside = QDir(m_dir->path()).entryList(asideFilter, QDir::Files);
        if (!writable) {
            // The old file's content is still on the disk: in its place, or
            // in the copy kept aside before the write that failed.
            QVERIFY(readAll(m_profileFile) == broken
                    || (aside.size() == 1 && readAll(m_dir->filePath(aside.first())) == broken));
            QVERIFY(!KeyboardController::profileList(m_profileFile, &nodes) || nodes.empty());
            return;
        }
        QCOMPARE(profilesIn(m_profileFile), (QList<QPair<int, QString>>{{1, QStringLiteral("Profile1")}}));
        QCOMPARE(KeyboardController::currentProfileOf(m_profileFile), 1);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(m_dir->filePath(aside.first())), broken);
    }

    // A new profile comes after the last one of the open layer's file: an
    // index is not used again while a later one exists. The first profile
    // left becomes the current one when the current one is deleted.
    void newProfilesComeAfterTheLastOne()
    {
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        keyboard->selectProfileAndLayer(2, 0);
        const auto add = [&] { return keyboard->addProfile(newProfile(false)); };
        const auto current = [&] {
            return qMakePair(session->state()->currentProfile(), KeyboardController::currentProfileOf(m_profileFile));
        };
        KeyboardController::ProfileAdded added = add();
        QCOMPARE(added.result, KeyboardController::ProfileAdded::Done);
        QCOMPARE(added.profile, 4);
        QCOMPARE(profilesIn(m_profileFile).last(), qMakePair(4, QStringLiteral("Profile4")));
        // Its default lights and, on the Default layer, its custom-light schemes.
        QVERIFY(CDrovikXML_IsProFileAlreadyHaveLightInfo(local(m_profileFile).constData(), "4", 0, 2));
        std::list<customLightNodeInfo> schemes;
        QVERIFY(CDrovikXML_SelectProFileCustomLightAllNodes(local(m_profileFile).constData(), "4", &schemes));
        QVERIFY(!schemes.empty());

        // 1 2 3 4, delete 2: 1 is current; the next is 5.
        QCOMPARE(keyboard->deleteCurrentProfile(false), KeyboardController::ProfileChange::Done);
        QCOMPARE(current(), qMakePair(1, 1));
        QCOMPARE(add().profile, 5);
        // Delete 5 and add: 5 again.
        QVERIFY(keyboard->makeProfileCurrent(5));
        QCOMPARE(current(), qMakePair(5, 5));
        QCOMPARE(keyboard->deleteCurrentProfile(false), KeyboardController::ProfileChange::Done);
        QCOMPARE(add().profile, 5);
        // Delete 1: 3 becomes current.
        keyboard->makeProfileCurrent(1);
        QCOMPARE(keyboard->deleteCurrentProfile(false), KeyboardController::ProfileChange::Done);
        QCOMPARE(current(), qMakePair(3, 3));
        QCOMPARE(add().profile, 6);
        QList<int> indexes;
        for (const auto &profile : profilesIn(m_profileFile))
            indexes << profile.first;
        QCOMPARE(indexes, (QList<int>{3, 4, 5, 6}));

        // The FN layer's new profiles have their own names and no
        // custom-light schemes.
        keyboard->selectLayer(1);
        QCOMPARE(keyboard->newProfileName(7), QStringLiteral("ProfileFN7"));
        added = add();
        QCOMPARE(profilesIn(m_profileFile).last(), qMakePair(7, QStringLiteral("ProfileFN7")));
        QVERIFY(CDrovikXML_IsProFileAlreadyHaveLightInfo(local(m_profileFile).constData(), "7", 0, 2));
        schemes.clear();
        (void)CDrovikXML_SelectProFileCustomLightAllNodes(local(m_profileFile).constData(), "7", &schemes);
        QVERIFY(schemes.empty());
    }

    // A file holds at most ten profiles: an eleventh changes nothing.
    void atMostTenProfiles()
    {
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        keyboard->selectProfileAndLayer(2, 0);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(keyboard->addProfile(newProfile(false)).result, KeyboardController::ProfileAdded::Done);
        QCOMPARE(profilesIn(m_profileFile).size(), 10);
        const QByteArray full = readAll(m_profileFile);
        QCOMPARE(keyboard->addProfile(newProfile(false)).result, KeyboardController::ProfileAdded::Full);
        QCOMPARE(readAll(m_profileFile), full);
        // A file that cannot be read takes none.
        writeAll(m_profileFile, "<drovikStore version=\"1\"><profile index=\"1\" name=");
        QCOMPARE(keyboard->addProfile(newProfile(false)).result, KeyboardController::ProfileAdded::Failed);
    }

    // A magnetic keyboard's new profile on the Default layer gets every key
    // given at half the travel; its trigger values go when it is deleted.
    void newProfilesOfAMagneticKeyboardGetDefaultTriggerValues()
    {
        KeyboardSession *session = settledSession(kHe68);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        keyboard->selectProfileAndLayer(2, 0);
        QVERIFY(!storedTriggers(m_triggerStore, 2).empty());
        for (int i = 0; i < 7; ++i)
            QCOMPARE(keyboard->addProfile(newProfile(true)).result, KeyboardController::ProfileAdded::Done);
        // Profile 2 goes with its trigger values; 1 becomes current.
        QCOMPARE(keyboard->deleteCurrentProfile(true), KeyboardController::ProfileChange::Done);
        QVERIFY(storedTriggers(m_triggerStore, 2).empty());
        QCOMPARE(keyboard->addProfile(newProfile(true)).profile, 11);
        for (int profile : {5, 11}) {
            const std::list<axisTriggerDataStu> records = storedTriggers(m_triggerStore, profile);
            QCOMPARE(int(records.size()), 3);
            for (const axisTriggerDataStu &record : records) {
                QCOMPARE(record.mode, 0);
                QCOMPARE(record.pressTravel, 100);
                QCOMPARE(record.releaseTravel, 100);
                QCOMPARE(record.rapidTriggerPress, 1);
                QCOMPARE(record.rapidTriggerRelease, 1);
            }
        }
        // Not on the FN layer.
        QCOMPARE(keyboard->deleteCurrentProfile(true), KeyboardController::ProfileChange::Done);
        keyboard->selectLayer(1);
        const KeyboardController::ProfileAdded fn = keyboard->addProfile(newProfile(true));
        QCOMPARE(fn.result, KeyboardController::ProfileAdded::Done);
        QCOMPARE(fn.profile, 12);
        QVERIFY(storedTriggers(m_triggerStore, fn.profile).empty());
    }

    // The keyboard switched to a profile itself: the file's profile becomes
    // the current one; one the file does not hold changes nothing.
    void profileSwitchesTheKeyboardReports()
    {
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        keyboard->selectProfileAndLayer(2, 0);
        QVERIFY(keyboard->followKeyboardProfile(3));
        QCOMPARE(session->state()->currentProfile(), 3);
        QCOMPARE(KeyboardController::currentProfileOf(m_profileFile), 3);
        QVERIFY(!keyboard->followKeyboardProfile(9));
        QCOMPARE(session->state()->currentProfile(), 3);
        QCOMPARE(KeyboardController::currentProfileOf(m_profileFile), 3);
    }

    // A restore puts the keyboard's key settings back to the factory's: the
    // record of what was downloaded to it goes.
    void restoreForgetsTheLastDownload()
    {
        KeyboardSession *session = settledSession(kTkl);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        keyboard->storeFiles()->setFolders(m_dir->path(), m_dir->path());
        QVERIFY(onboardRecord::setLastDownload(m_dir->path(), QByteArray(64, 'a')));
        QVERIFY(!onboardRecord::lastDownload(m_dir->path()).isEmpty());
        keyboard->selectProfileAndLayer(2, 0);
        QCOMPARE(keyboard->restoreProfile(keyboard->currentProfileRestore(newProfile(false))), Outcome::Done);
        QVERIFY(onboardRecord::lastDownload(m_dir->path()).isEmpty());
        QVERIFY(profilesIn(m_profileFile).contains(qMakePair(2, QStringLiteral("Mine"))));
    }

    void newProfileLightsOnEveryShippedKeyboard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<bool>("synchronize");
        QFile table(QStringLiteral(":/devices/supportedDevices.json"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QJsonArray devices =
            QJsonDocument::fromJson(table.readAll()).object().value(QLatin1String("devices")).toArray();
        int rows = 0;
        for (const QJsonValue &value : devices) {
            const QJsonObject device = value.toObject();
            if (device.value(QLatin1String("kind")).toString() != QLatin1String("keyboard"))
                continue;
            const QString model = device.value(QLatin1String("model")).toString();
            QTest::newRow(qPrintable(model))
                << model << device.value(QLatin1String("keyCount")).toInt() << (rows % 2 == 0);
            ++rows;
        }
        QVERIFY(rows > 0);
    }
    void newProfileLightsOnEveryShippedKeyboard()
    {
        QFETCH(QString, model);
        QFETCH(int, keyCount);
        QFETCH(bool, synchronize);
        QTemporaryDir dir;
        const QString file = dir.filePath(model + QStringLiteral("/SERIAL/appProfile_Default.xml"));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QCOMPARE(CDrovikXML_CreateXMLFile(local(file).constData()), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(file).constData(), "3", "Profile3", 0), 0);
        // A controller of no keyboard whose profile file is that one.
        KeyboardController keyboard(static_cast<MainHidInterFace *>(nullptr));
        keyboard.storeFiles()->setPath(KeyboardStoreFiles::Profile, file);
        keyboard.addDefaultLights(3, synchronize);
        keyboard.addDefaultCustomLights(3, keyCount, model);

        // Three light items: static red for the keyboard, the side light and
        // the third kind.
        for (int kind = 0; kind <= 2; ++kind) {
            colorInfoData light{};
            QVERIFY(CDrovikXML_SelectProfileColorDataInfo(local(file).constData(), "3", kind, 2, &light));
            const colorInfoData expected{kind, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
            QCOMPARE(std::memcmp(&light, &expected, sizeof light), 0);
        }
        QCOMPARE(CDrovikXML_SelectProFileLightSynchronizeStatus(local(file).constData(), "3"), synchronize ? 1 : 0);

        // Five schemes; the first two in use and filled.
        std::list<customLightNodeInfo> schemes;
        QVERIFY(CDrovikXML_SelectProFileCustomLightAllNodes(local(file).constData(), "3", &schemes));
        QStringList described;
        for (const customLightNodeInfo &scheme : schemes)
            described << QStringLiteral("%1 %2 %3 %4")
                             .arg(QLatin1String(scheme.index), QString::fromUtf8(scheme.name),
                                  QLatin1String(scheme.usingStatus))
                             .arg(scheme.usingFlagIndex);
        QCOMPARE(described, (QStringList{"0 Alphabets Using 0", "1 WASD+Arrows Using 1", "2 Custom 3 UnUsing -1",
                                         "3 Custom 4 UnUsing -1", "4 Custom 5 UnUsing -1"}));
        for (int scheme = 2; scheme < 5; ++scheme)
            QVERIFY(schemeKeys(file, "3", scheme).empty());

        // Every lit key sits where this keyboard's layout has its code.
        KeyboardLayout::KeyboardLayoutData layout;
        QString error;
        QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));
        const QColor colours[2] = {QColor(0, 0, 255), QColor(255, 0, 0)};
        for (int scheme = 0; scheme < 2; ++scheme) {
            const std::list<customLightKeyDataInfo> keys = schemeKeys(file, "3", scheme);
            QVERIFY2(!keys.empty(), qPrintable(QStringLiteral("scheme %1 is empty").arg(scheme)));
            for (const customLightKeyDataInfo &key : keys) {
                QVERIFY(key.row >= 0 && key.row < 6 && key.column >= 0 && key.column < 22);
                QCOMPARE(layout.rows.at(key.row).value(key.column).dec, codeOf(key));
                QCOMPARE(QColor(key.R, key.G, key.B), colours[scheme]);
                QCOMPARE(key.alpha, 128);
            }
        }
    }

private:
    KeyboardController::ProfileReset reset(bool magnetic, bool deadZones)
    {
        KeyboardController::ProfileReset reset;
        reset.magnetic = magnetic;
        reset.deadZones = deadZones;
        reset.restore.profile = 2;
        reset.restore.newName = QStringLiteral("Profile2");
        reset.restore.keyCount = 68;
        reset.restore.model = QString::fromLatin1(kHe68);
        reset.defaultsSent = [this] { m_steps << QStringLiteral("defaults"); };
        reset.keysRead = [this](const KeyTriggerValues &values) {
            m_keysRead = values;
            m_steps << QStringLiteral("keys");
        };
        reset.deadZonesCleared = [this] { m_steps << QStringLiteral("dead zones"); };
        reset.profileRestored = [this] {
            const KeyboardSession *session = m_sessions->current();
            const auto kb = session ? sim::keyboard(session->path().toLatin1()) : nullptr;
            m_steps << QStringLiteral("restored (factory resets sent: %1)").arg(kb ? factoryResets(*kb) : -1);
        };
        return reset;
    }
    // What a new profile gets: three keys of a magnetic keyboard at half
    // a travel of 200.
    static KeyboardController::NewProfile newProfile(bool magnetic)
    {
        KeyboardController::NewProfile profile;
        profile.keyCount = 68;
        profile.model = QString::fromLatin1(kHe68);
        profile.magnetic = magnetic;
        profile.keys = {{4, 3, 1}, {5, 4, 5}, {6, 4, 3}};
        profile.travel = 200;
        return profile;
    }
    std::function<void(Outcome)> recordOutcome()
    {
        return [this](Outcome outcome) { m_outcomes << outcome; };
    }

    // The keyboard's folder: its default layer's file holds profiles 1 to 3
    // (2 "Mine", the current one); the trigger store has nodes 1 to 10.
    void makeStores()
    {
        m_profileFile = m_dir->filePath(QStringLiteral("appProfile_Default.xml"));
        QCOMPARE(CDrovikXML_CreateXMLFile(local(m_profileFile).constData()), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(m_profileFile).constData(), "1", "Profile1", 0), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(m_profileFile).constData(), "2", "Mine", 0), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(m_profileFile).constData(), "3", "Profile3", 0), 0);
        QCOMPARE(CDrovikXML_ModifyXMLFileProfileIndex(local(m_profileFile).constData(), 2), 0);
        m_triggerStore = m_dir->filePath(QStringLiteral("MagneticAxisTriggerData.xml"));
        QCOMPARE(CDrovikXML_CreateXMLFile(local(m_triggerStore).constData()), 0);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(CDrovikXML_AxisTriggerData_CreateXmlParentNode(local(m_triggerStore).constData(),
                                                                    QByteArray::number(i).constData(),
                                                                    QByteArray("TriggerData" + QByteArray::number(i))),
                     0);
        QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(local(m_triggerStore).constData(),
                                                            {{12, 0, 1, 0, 150, 150, 30, 30}}, "2"),
                 0);
    }

    // A settled keyboard of the model, the current one, whose profile file
    // and trigger store are the ones made above.
    KeyboardSession *settledSession(const QByteArray &model)
    {
        KeyboardSession *session = sessiontest::settledSession(m_sessions.get(), model);
        if (!session)
            return nullptr;
        m_sessions->setCurrent(session->path());
        KeyboardStoreFiles *files = session->controller()->storeFiles();
        files->setPath(KeyboardStoreFiles::Profile, m_profileFile);
        files->setPath(KeyboardStoreFiles::AxisTrigger, m_triggerStore);
        return session;
    }

    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_profileFile;
    QString m_triggerStore;
    QStringList m_steps;
    QList<Outcome> m_outcomes;
    KeyTriggerValues m_keysRead;
};

QTEST_GUILESS_MAIN(TestKeyboardControllerProfiles)
#include "tst_keyboardcontrollerprofiles.moc"
