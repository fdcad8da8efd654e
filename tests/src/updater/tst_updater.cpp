// The real updater (bin/tavrin-updater), laid out in a prefix of the test's
// own as an install lays it out (bin/tavrin-updater, and the publisher's key
// it trusts in share/tavrin/, here a key the test makes), with a stand-in
// program: a script in the program's place that writes down how it was
// started. The updater waits while the program holds its data folder,
// checks the signed statement of the files with its installed key, puts the
// new files in place, and starts the (new) program with "UpgradeAppOK
// <version>"; files changed after the program's check, or not signed with
// the installed key, are refused and nothing changes; an update that fails
// half-way, or whose updater was killed half-way, leaves the old version
// whole or the new one; after a package install it only starts the program
// again.

#include "StandInProgram.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "UpdateSigning.h"

#include "appUpdate/filesReplacement.h"
#include "appUpdate/updateSignature.h"
#include "singleApplication/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kVersion = QStringLiteral("V_2.07.00");
const QString kAppId = QStringLiteral("139_EDN013");

using TavrinTest::readTestFile;
using TavrinTest::writeTestFile;

// Every file below `root` with its content: what a test compares before and
// after; hidden files (what an update may leave) included.
QMap<QString, QByteArray> contents(const QString &root)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.insert(QDir(root).relativeFilePath(path), readTestFile(path));
    }
    return found;
}

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    TavrinTest::UpdateSigningKey m_key;
    QString m_program; // the prefix's bin/
    QString m_files;   // its share/tavrin/
    QString m_update;  // the downloaded files update
    QString m_record;  // what the stand-in program was started with

    QByteArray standIn(const QByteArray &name) const { return TavrinTest::standInProgram(name, m_record); }

    static QMap<QString, QByteArray> digestsOf(const QMap<QString, QByteArray> &files)
    {
        QMap<QString, QByteArray> digests;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            digests.insert(it.key(), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256));
        return digests;
    }

    // The new version's files, with what the program leaves beside them:
    // the statement of their digests it checked, the server's signature of
    // it (by `key`, m_key unless given), and the manifest.
    void prepareUpdate(const QMap<QString, QByteArray> &files, const TavrinTest::UpdateSigningKey *key = nullptr)
    {
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY(writeTestFile(m_update + QLatin1Char('/') + it.key(), it.value()));
        const QMap<QString, QByteArray> digests = digestsOf(files);
        const QByteArray statement = updateSignature::filesStatement(kAppId, kVersion, digests);
        QString error;
        QVERIFY2(filesReplacement::writeManifest(m_update, digests, &error), qPrintable(error));
        QVERIFY2(filesReplacement::writeSignedStatement(m_update, statement,
                                                        (key ? *key : m_key).signatureFile(statement), &error),
                 qPrintable(error));
    }

    // The updater as installed: a copy in the prefix's bin/.
    QString updater() const { return m_program + QStringLiteral("/tavrin-updater"); }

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
    void initTestCase()
    {
        QVERIFY(QFileInfo(QStringLiteral(TAVRIN_APP_DIR "/tavrin-updater")).isExecutable());
        QVERIFY(m_key.isValid());
        // The folders above the key must be writable by their owner alone.
        QVERIFY(QFile::setPermissions(m_work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void init()
    {
        const QString root = m_work.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                             + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        m_program = root + QStringLiteral("/prefix/bin");
        m_files = root + QStringLiteral("/prefix/share/tavrin");
        m_update = root + QStringLiteral("/download/AppDataUpdate_") + kVersion;
        m_record = root + QStringLiteral("/started.txt");
        QVERIFY(TavrinTest::writeStandInProgram(m_program + QStringLiteral("/tavrin"), "old", m_record));
        QVERIFY(writeTestFile(m_files + QStringLiteral("/translation/German.qm"), "old German"));
        QVERIFY(QFile::copy(QStringLiteral(TAVRIN_APP_DIR "/tavrin-updater"), updater()));
        QVERIFY(writeTestFile(m_files + QStringLiteral("/update-signing-key.pub"), m_key.publicKeyText().toLatin1() + "\n"));
        for (const QString &folder : {root, root + QStringLiteral("/prefix"), m_program,
                                      root + QStringLiteral("/prefix/share"), m_files}) {
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        }
        QVERIFY(::chmod(QFile::encodeName(m_files + QStringLiteral("/update-signing-key.pub")).constData(), 0644) == 0);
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
        QCOMPARE(QDir(m_program).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("tavrin"), QStringLiteral("tavrin-updater")}));
        QCOMPARE(QDir(m_files + QStringLiteral("/translation")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("German.qm"), QStringLiteral("zz.qm")}));
        QTRY_COMPARE_WITH_TIMEOUT(readTestFile(m_record), QByteArray("old:\n"), TavrinTest::scaledMs(30000));
        QVERIFY(TavrinTest::programLogText().contains(QLatin1String("nothing was changed, the old version stays")));
    }

    // Files and their statement the program checked, changed after its
    // check (the download folder is the user's to write), or signed with a
    // key other than the one installed with the updater: the updater
    // refuses, nothing changes, and the old program starts as it was.
    void filesNotSignedWithTheInstalledKeyAreRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a file and its manifest line rewritten") << "file and manifest";
        QTest::newRow("a file and the statement rewritten") << "file and statement";
        QTest::newRow("signed with another key") << "other key";
        QTest::newRow("signed for another version") << "other version";
        QTest::newRow("no signature") << "no signature";
        QTest::newRow("the statement a link to a signed one") << "statement link";
        QTest::newRow("the installed key writable by its group") << "key writable";
        QTest::newRow("the installed key a link") << "key link";
        QTest::newRow("no installed key") << "no key";
    }

    void filesNotSignedWithTheInstalledKeyAreRefused()
    {
        QFETCH(QString, change);
        const QMap<QString, QByteArray> files{{QStringLiteral("tavrin"), standIn("new")},
                                              {QStringLiteral("translation/German.qm"), "new German"}};
        TavrinTest::UpdateSigningKey other;
        prepareUpdate(files, change == QLatin1String("other key") ? &other : nullptr);
        const QString statementFile = m_update + QStringLiteral("/.statement");
        const QString keyFile = m_files + QStringLiteral("/update-signing-key.pub");
        QMap<QString, QByteArray> changed = files;
        changed[QStringLiteral("translation/German.qm")] = "planted German";
        if (change == QLatin1String("file and manifest")) {
            QVERIFY(writeTestFile(m_update + QStringLiteral("/translation/German.qm"), "planted German"));
            QString error;
            QVERIFY(filesReplacement::writeManifest(m_update, digestsOf(changed), &error));
        } else if (change == QLatin1String("file and statement")) {
            QVERIFY(writeTestFile(m_update + QStringLiteral("/translation/German.qm"), "planted German"));
            QVERIFY(writeTestFile(statementFile, updateSignature::filesStatement(kAppId, kVersion, digestsOf(changed))));
        } else if (change == QLatin1String("other version")) {
            const QByteArray statement = updateSignature::filesStatement(kAppId, QStringLiteral("V_2.06.00"),
                                                                         digestsOf(files));
            QVERIFY(writeTestFile(statementFile, statement));
            QVERIFY(writeTestFile(m_update + QStringLiteral("/.signature"), m_key.signatureFile(statement)));
        } else if (change == QLatin1String("no signature")) {
            QVERIFY(QFile::remove(m_update + QStringLiteral("/.signature")));
        } else if (change == QLatin1String("statement link")) {
            QVERIFY(QFile::rename(statementFile, statementFile + QStringLiteral("-real")));
            QVERIFY(QFile::link(statementFile + QStringLiteral("-real"), statementFile));
        } else if (change == QLatin1String("key writable")) {
            QVERIFY(::chmod(QFile::encodeName(keyFile).constData(), 0664) == 0);
        } else if (change == QLatin1String("key link")) {
            QVERIFY(QFile::rename(keyFile, keyFile + QStringLiteral("-real")));
            QVERIFY(QFile::link(keyFile + QStringLiteral("-real"), keyFile));
        } else if (change == QLatin1String("no key")) {
            QVERIFY(QFile::remove(keyFile));
        }
        const QMap<QString, QByteArray> before = contents(QFileInfo(m_program).path());
        QCOMPARE(run({m_update, m_program, QStringLiteral("tavrin"), kVersion}), 1);
        QCOMPARE(contents(QFileInfo(m_program).path()), before);
        QCOMPARE(readTestFile(m_files + QStringLiteral("/translation/German.qm")), QByteArray("old German"));
        QTRY_COMPARE_WITH_TIMEOUT(readTestFile(m_record), QByteArray("old:\n"), TavrinTest::scaledMs(30000));
        QVERIFY(TavrinTest::programLogText().contains(QLatin1String("nothing was changed, the old version stays")));
    }

    // An updater killed while it put a large update in place (a child
    // process that kills itself at that step): the next updater run
    // finishes the update, or a package restart undoes it; no hidden file
    // of it stays either way.
    void killedUpdaterIsFinishedOrUndoneByTheNextRun_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("again"); // the files update run again, else only a restart
        for (const char *step : {"staging", "rename", "cleanup"}) {
            QTest::addRow("%s, then the update again", step) << QString::fromLatin1(step) << true;
            QTest::addRow("%s, then a restart", step) << QString::fromLatin1(step) << false;
        }
    }

    void killedUpdaterIsFinishedOrUndoneByTheNextRun()
    {
        QFETCH(QString, step);
        QFETCH(bool, again);
        QMap<QString, QByteArray> files{{QStringLiteral("tavrin"), standIn("new")}};
        for (int i = 0; i < 200; ++i) {
            const QString name = QStringLiteral("translation/l%1.qm").arg(i, 3, 10, QLatin1Char('0'));
            files.insert(name, "new " + name.toUtf8());
            QVERIFY(writeTestFile(m_files + QLatin1Char('/') + name, "old " + name.toUtf8()));
        }
        prepareUpdate(files);
        const QString prefix = QFileInfo(m_program).path();
        const QMap<QString, QByteArray> allOld = contents(prefix);
        QMap<QString, QByteArray> allNew = allOld;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            allNew[it.key() == QLatin1String("tavrin") ? QStringLiteral("bin/tavrin") : QStringLiteral("share/tavrin/") + it.key()] = it.value();

        const pid_t child = ::fork();
        if (child == 0) {
            filesReplacement::setStepHookForTesting([step](const char *name, int index) {
                if (step == QLatin1String(name) && index == 100)
                    ::raise(SIGKILL);
                return true;
            });
            QString error;
            ::_exit(filesReplacement::replaceFiles(m_update, digestsOf(files), m_program, m_files, &error) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QVERIFY(QFile::exists(m_program + QStringLiteral("/.tavrin-update-journal")));

        if (again) {
            QCOMPARE(run({m_update, m_program, QStringLiteral("tavrin"), kVersion}), 0);
            QCOMPARE(contents(prefix), allNew);
        } else {
            QCOMPARE(run({QStringLiteral("--restart"), m_program, QStringLiteral("tavrin"), kVersion}), 0);
            const QMap<QString, QByteArray> after = contents(prefix);
            QCOMPARE(after, step == QLatin1String("cleanup") ? allNew : allOld);
        }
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
