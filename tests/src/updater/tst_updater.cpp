// The real updater (bin/tavrin-updater) with a stand-in program: a script
// in the program's place that writes down how it was started. The updater
// waits while the program holds its data folder, puts the new files in
// place, and starts the (new) program with "UpgradeAppOK <version>"; an
// update that fails half-way leaves the old version whole and starts it as
// it was; after a package install it only starts the program again.

#include "StandInProgram.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "appUpdate/filesReplacement.h"
#include "singleApplication/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kVersion = QStringLiteral("V_2.07.00");

using TavrinTest::readTestFile;
using TavrinTest::writeTestFile;

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_program; // the prefix's bin/
    QString m_files;   // its share/tavrin/
    QString m_update;  // the downloaded files update
    QString m_record;  // what the stand-in program was started with

    QByteArray standIn(const QByteArray &name) const { return TavrinTest::standInProgram(name, m_record); }

    // The new version's files, with the manifest the program leaves.
    void prepareUpdate(const QMap<QString, QByteArray> &files)
    {
        QMap<QString, QByteArray> digests;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            QVERIFY(writeTestFile(m_update + QLatin1Char('/') + it.key(), it.value()));
            digests.insert(it.key(), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256));
        }
        QString error;
        QVERIFY2(filesReplacement::writeManifest(m_update, digests, &error), qPrintable(error));
    }

    static QString updater() { return QStringLiteral(TAVRIN_APP_DIR "/tavrin-updater"); }

    // Runs the updater to its end; its exit code, -1 when it did not end.
    int run(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(updater(), arguments);
        if (!process.waitForStarted(TavrinTest::scaledMs(20000))
            || !process.waitForFinished(TavrinTest::scaledMs(60000)))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void initTestCase() { QVERIFY(QFileInfo(updater()).isExecutable()); }

    void init()
    {
        const QString root = m_work.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                             + QString::fromLatin1(QTest::currentDataTag());
        m_program = root + QStringLiteral("/prefix/bin");
        m_files = root + QStringLiteral("/prefix/share/tavrin");
        m_update = root + QStringLiteral("/download/AppDataUpdate_") + kVersion;
        m_record = root + QStringLiteral("/started.txt");
        QVERIFY(TavrinTest::writeStandInProgram(m_program + QStringLiteral("/tavrin"), "old", m_record));
        QVERIFY(writeTestFile(m_files + QStringLiteral("/translation/German.qm"), "old German"));
    }

    void filesAreReplacedOnceTheProgramHasQuit()
    {
        prepareUpdate({{QStringLiteral("tavrin"), standIn("new")},
                       {QStringLiteral("translation/German.qm"), "new German"}});
        // The running program holds its data folder.
        auto program = std::make_unique<DataFolderLock>();
        QCOMPARE(program->tryLock(TavrinTest::programDataFolder()), DataFolderLock::Taken);

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(updater(), {m_update, m_program, QStringLiteral("tavrin"), kVersion});
        QVERIFY(process.waitForStarted(TavrinTest::scaledMs(20000)));
        QTRY_VERIFY_WITH_TIMEOUT(TavrinTest::programLogText().contains(
                                     QLatin1String("Updater: waiting for the program to quit")),
                                 TavrinTest::scaledMs(30000));
        // While it runs nothing is touched and nothing started.
        QCOMPARE(readTestFile(m_files + QStringLiteral("/translation/German.qm")), QByteArray("old German"));
        QVERIFY(!QFile::exists(m_record));
        QCOMPARE(process.state(), QProcess::Running);

        program.reset(); // the program quits
        QVERIFY(process.waitForFinished(TavrinTest::scaledMs(60000)));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(readTestFile(m_files + QStringLiteral("/translation/German.qm")), QByteArray("new German"));
        QCOMPARE(readTestFile(m_program + QStringLiteral("/tavrin")), standIn("new"));
        // The new program starts, told which version it is.
        QTRY_COMPARE_WITH_TIMEOUT(readTestFile(m_record), QByteArray("new:UpgradeAppOK|V_2.07.00|\n"),
                                  TavrinTest::scaledMs(30000));
        QVERIFY(TavrinTest::programLogText().contains(QLatin1String("files of V_2.07.00 are in place")));
    }

    // The program file and a language file are new already when the next
    // file fails to take its place (a folder has its name): both go back,
    // and the old program starts as it was.
    void failureHalfWayStartsTheOldVersionWhole()
    {
        prepareUpdate({{QStringLiteral("tavrin"), standIn("new")},
                       {QStringLiteral("translation/German.qm"), "new German"},
                       {QStringLiteral("translation/zz.qm"), "zz"}});
        QVERIFY(writeTestFile(m_files + QStringLiteral("/translation/zz.qm/inside"), "a folder's file"));
        QCOMPARE(run({m_update, m_program, QStringLiteral("tavrin"), kVersion}), 1);
        QCOMPARE(readTestFile(m_program + QStringLiteral("/tavrin")), standIn("old"));
        QVERIFY(QFileInfo(m_program + QStringLiteral("/tavrin")).isExecutable());
        QCOMPARE(readTestFile(m_files + QStringLiteral("/translation/German.qm")), QByteArray("old German"));
        QCOMPARE(QDir(m_program).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tavrin")});
        QCOMPARE(QDir(m_files + QStringLiteral("/translation")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("German.qm"), QStringLiteral("zz.qm")}));
        QTRY_COMPARE_WITH_TIMEOUT(readTestFile(m_record), QByteArray("old:\n"), TavrinTest::scaledMs(30000));
        QVERIFY(TavrinTest::programLogText().contains(QLatin1String("nothing was changed, the old version stays")));
    }

    void restartAfterAPackageInstall()
    {
        QCOMPARE(run({QStringLiteral("--restart"), m_program, QStringLiteral("tavrin"), kVersion}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(readTestFile(m_record), QByteArray("old:UpgradeAppOK|V_2.07.00|\n"),
                                  TavrinTest::scaledMs(30000));
    }

    void argumentsItDoesNotTake_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("three") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("relative program folder") << QStringList{QStringLiteral("--restart"), QStringLiteral("bin"),
                                                                QStringLiteral("tavrin"), kVersion};
        QTest::newRow("program file with a folder")
            << QStringList{QStringLiteral("--restart"), QStringLiteral("/bin"), QStringLiteral("../bin/sh"), kVersion};
        QTest::newRow("not a version")
            << QStringList{QStringLiteral("--restart"), QStringLiteral("<program>"), QStringLiteral("tavrin"),
                           QStringLiteral("--help")};
        QTest::newRow("no update folder")
            << QStringList{QStringLiteral("/nowhere"), QStringLiteral("<program>"), QStringLiteral("tavrin"), kVersion};
    }

    void argumentsItDoesNotTake()
    {
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings(QStringLiteral("<program>"), m_program);
        QCOMPARE(run(arguments), 2);
        QVERIFY(!QFile::exists(m_record));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
