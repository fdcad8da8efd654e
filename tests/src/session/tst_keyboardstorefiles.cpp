// The store files of each keyboard, kept by its own session: two keyboards
// connected at once keep their own files, the data manager's accessors reach
// the open keyboard's, and a path the store cannot take is refused, leaving
// no file of the keyboard in use (never the one set before).

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "drovikSdkSim.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardStoreFiles.h"
#include "hidInterface/MainHidInterFace.h"
#include "drovikSdkXml.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace sim = drovik::sim;
using sessiontest::Keyboard;

class TestKeyboardStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        linktest::keepTestLog();
    }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
    }
    void cleanup()
    {
        m_sessions.reset();
        sim::removeAllKeyboards();
    }

    // Each keyboard's controller reads its own files.
    void twoKeyboardsKeepTheirOwnFiles()
    {
        const Keyboard a = sessiontest::addKeyboard("KBM002HERGB");
        const Keyboard b = sessiontest::addKeyboard("KBM065HERGB");
        KeyboardSession *first = m_sessions->arrive(a.record);
        KeyboardSession *second = m_sessions->arrive(b.record);
        KeyboardStoreFiles *firstFiles = first->controller()->storeFiles();
        KeyboardStoreFiles *secondFiles = second->controller()->storeFiles();
        QVERIFY(firstFiles != secondFiles);

        const QString dirA = QStringLiteral("/data/KBM002HERGB/SN-A");
        const QString dirB = QStringLiteral("/data/KBM065HERGB/SN-B");
        QVERIFY(firstFiles->setPath(KeyboardStoreFiles::Profile, dirA + QStringLiteral("/appProfile_Default.xml")));
        QVERIFY(firstFiles->setPath(KeyboardStoreFiles::AxisTrigger, dirA + QStringLiteral("/Trigger.xml")));
        QVERIFY(secondFiles->setPath(KeyboardStoreFiles::Profile, dirB + QStringLiteral("/appProfile_Default.xml")));
        QVERIFY(secondFiles->setPath(KeyboardStoreFiles::SnapTap, dirB + QStringLiteral("/SnapTapConfig.xml")));

        QCOMPARE(first->controller()->storePaths().profile, QByteArray("/data/KBM002HERGB/SN-A/appProfile_Default.xml"));
        QCOMPARE(first->controller()->storePaths().axisTrigger, QByteArray("/data/KBM002HERGB/SN-A/Trigger.xml"));
        QCOMPARE(first->controller()->storePaths().snapTap, QByteArray());
        QCOMPARE(second->controller()->storePaths().profile, QByteArray("/data/KBM065HERGB/SN-B/appProfile_Default.xml"));
        QCOMPARE(second->controller()->storePaths().snapTap, QByteArray("/data/KBM065HERGB/SN-B/SnapTapConfig.xml"));
        QCOMPARE(second->controller()->storePaths().axisTrigger, QByteArray());

        // A keyboard that leaves takes its files with it; the other keeps
        // its own.
        QPointer<KeyboardStoreFiles> secondKept(secondFiles);
        QVERIFY(m_sessions->remove(second->path()));
        QTRY_VERIFY_WITH_TIMEOUT(secondKept.isNull(), TavrinTest::scaledMs(10000));
        QCOMPARE(firstFiles->path(KeyboardStoreFiles::AxisTrigger), dirA + QStringLiteral("/Trigger.xml"));
    }

    // The profile file a keyboard uses: its current profile gets the
    // expand-light settings (the hardware-sensing record with its
    // defaults); a path the store cannot take leaves no file in use.
    void profileFileInUseGetsExpandLight()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        KeyboardController keyboard(static_cast<MainHidInterFace *>(nullptr));
        const QString file = dir.filePath(QStringLiteral("appProfile_Default.xml"));
        QVERIFY(keyboard.createProfileFile(file, "Profile1"));
        const QByteArray local = QFile::encodeName(file);
        hardwareSensingInfoData record{};
        QVERIFY(!CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(local.constData(), "1", &record));

        QVERIFY(keyboard.useProfileFile(file));
        QCOMPARE(keyboard.storeFiles()->path(KeyboardStoreFiles::Profile), file);
        QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(local.constData(), "1", &record));

        QVERIFY(!keyboard.useProfileFile(QLatin1Char('/') + QString(300, QLatin1Char('p'))));
        QVERIFY(keyboard.storeFiles()->path(KeyboardStoreFiles::Profile).isEmpty());
    }

    // A path the store cannot take (longer than its 255 bytes, counted in
    // the local 8-bit form, or holding a zero) leaves no file in use: the
    // one set before may be the previous keyboard's.
    void refusedPathLeavesNoFile_data()
    {
        QTest::addColumn<int>("file");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        const QString longest = QLatin1Char('/') + QString(254, QLatin1Char('p'));
        const QString tooLong = QLatin1Char('/') + QString(255, QLatin1Char('p'));
        const struct
        {
            const char *name;
            KeyboardStoreFiles::File file;
        } files[] = {{"profile", KeyboardStoreFiles::Profile},
                     {"magnetic profile", KeyboardStoreFiles::MagneticProfile},
                     {"Snap Tap", KeyboardStoreFiles::SnapTap},
                     {"trigger data", KeyboardStoreFiles::AxisTrigger}};
        for (const auto &f : files) {
            QTest::addRow("%s, 255 bytes", f.name) << int(f.file) << longest << true;
            QTest::addRow("%s, 256 bytes", f.name) << int(f.file) << tooLong << false;
            QTest::addRow("%s, 128 two-byte letters", f.name) << int(f.file) << QString(128, QChar(0x00e9)) << false;
            QTest::addRow("%s, a zero", f.name) << int(f.file) << (QStringLiteral("/a") + QChar(0) + QStringLiteral("b.xml"))
                                                << false;
        }
    }
    void refusedPathLeavesNoFile()
    {
        QFETCH(int, file);
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        KeyboardStoreFiles files;
        const auto which = KeyboardStoreFiles::File(file);
        const QString before = QStringLiteral("/data/KBM001/SN1/store.xml");
        QVERIFY(files.setPath(which, before));
        QSignalSpy changed(&files, &KeyboardStoreFiles::sigPathChanged);
        if (!accepted)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Refused .* file is in use now$")));
        QCOMPARE(files.setPath(which, path), accepted);
        QCOMPARE(files.path(which), accepted ? path : QString());
        QCOMPARE(files.local(which), accepted ? QFile::encodeName(path) : QByteArray());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).toString(), accepted ? path : QString());
        // Only that file changed.
        for (int other = 0; other < KeyboardStoreFiles::kFileCount; ++other) {
            if (other != file)
                QCOMPARE(files.path(KeyboardStoreFiles::File(other)), QString());
        }
    }

    // The macro library and the advanced keys are the application's: set
    // once with the settings, every keyboard's controller (and the one
    // without a session) works on the same files; a refused path leaves
    // none, never the one set before.
    void applicationFilesReachEveryKeyboard()
    {
        DDataManager *data = DDataManager::instance();
        const auto reset = qScopeGuard([data] {
            data->setMacroXmlPath(QString());
            data->setSeniorKeyXmlPath(QString());
        });
        const Keyboard a = sessiontest::addKeyboard("KBM002HERGB");
        const Keyboard b = sessiontest::addKeyboard("KBM065HERGB");
        KeyboardSession *first = m_sessions->arrive(a.record);
        KeyboardSession *second = m_sessions->arrive(b.record);
        KeyboardController sessionless(static_cast<MainHidInterFace *>(nullptr));

        const QString macros = QStringLiteral("/config/appMacro.xml");
        const QString seniorKeys = QString::fromUtf8("/config/\xc3\xa9t\xc3\xa9/SeniorKeyConfig.xml");
        data->setMacroXmlPath(macros);
        data->setSeniorKeyXmlPath(seniorKeys);
        const QList<const KeyboardController *> controllers{first->controller(), second->controller(), &sessionless};
        for (const KeyboardController *controller : controllers) {
            QCOMPARE(controller->storePaths().macro, QFile::encodeName(macros));
            QCOMPARE(controller->storePaths().seniorKey, QFile::encodeName(seniorKeys));
        }

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Refused macro path .*")));
        data->setMacroXmlPath(QLatin1Char('/') + QString(255, QLatin1Char('m')));
        QCOMPARE(first->controller()->storePaths().macro, QByteArray());
        QCOMPARE(second->controller()->storePaths().seniorKey, QFile::encodeName(seniorKeys));
    }

private:
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
};

QTEST_GUILESS_MAIN(TestKeyboardStoreFiles)
#include "tst_keyboardstorefiles.moc"
