// A files update put in place: the manifest the program leaves for the
// updater, where each file goes, and the replacement itself, which changes
// everything or nothing: a failure while the new files are copied beside
// their destinations, or while they take their names, leaves the old
// version whole and nothing of the update behind. A replacement killed at
// any of its steps (a child process that kills itself there) is finished
// or undone by the next run or by the program's start-up recovery; links
// in the program's folders are never followed, and no new file gets
// set-user or set-group bits.

#include "TestFiles.h"
#include "TestSupport.h"

#include "appUpdate/filesReplacement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

using TavrinTest::readTestFile;
using TavrinTest::writeTestFile;

// Every file and folder below `root` with its content ("dir/" for a folder,
// "->target" for a link): what a test compares before and after.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            entries.insert(relative, "->" + QFile::encodeName(info.symLinkTarget()));
        else if (info.isDir())
            entries.insert(relative + QLatin1Char('/'), QByteArray());
        else
            entries.insert(relative, readTestFile(path) + " mode " + QByteArray::number(int(info.permissions()), 16));
    }
    return entries;
}

// The mode bits of a file itself (a link is not followed); -1 when missing.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Every regular file below `root` with a set-user or set-group bit.
QStringList withSetIdBits(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (modeOf(path) & (S_ISUID | S_ISGID))
            found << path;
    }
    return found;
}

} // namespace

class TestFilesReplacement : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_update;   // the downloaded files
    QString m_program;  // bin/ of an install
    QString m_files;    // share/tavrin/ of an install
    // The large update's prefix before and after (every row's the same).
    QMap<QString, QByteArray> m_allOld;
    QMap<QString, QByteArray> m_allNew;

    // The new version: the program and a language file replace the old
    // ones, a picture in a folder the old version lacks comes new.
    QMap<QString, QByteArray> newVersion() const
    {
        return {{QStringLiteral("tavrin"), "new program"},
                {QStringLiteral("translation/German.qm"), "new German"},
                {QStringLiteral("PreAddFolder01/extra.dat"), "new extra"}};
    }

    QMap<QString, QByteArray> digestsOf(const QMap<QString, QByteArray> &contents) const
    {
        QMap<QString, QByteArray> digests;
        for (auto it = contents.constBegin(); it != contents.constEnd(); ++it)
            digests.insert(it.key(), sha256(it.value()));
        return digests;
    }

private slots:
    void init()
    {
        QVERIFY(m_work.isValid());
        const QString root = m_work.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag())
                             + QString::fromLatin1(QTest::currentTestFunction());
        QDir(root).removeRecursively();
        m_update = root + QStringLiteral("/download/AppDataUpdate_V_2.07.00");
        m_program = root + QStringLiteral("/prefix/bin");
        m_files = root + QStringLiteral("/prefix/share/tavrin");
        QVERIFY(writeTestFile(m_program + QStringLiteral("/tavrin"), "old program"));
        QVERIFY(QFile::setPermissions(m_program + QStringLiteral("/tavrin"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(writeTestFile(m_files + QStringLiteral("/translation/German.qm"), "old German"));
        QVERIFY(writeTestFile(m_files + QStringLiteral("/translation/French.qm"), "old French"));
        const QMap<QString, QByteArray> files = newVersion();
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY(writeTestFile(m_update + QLatin1Char('/') + it.key(), it.value()));
    }

    void manifestRoundTrip()
    {
        const QMap<QString, QByteArray> digests = digestsOf(newVersion());
        QString error;
        QVERIFY2(filesReplacement::writeManifest(m_update, digests, &error), qPrintable(error));
        // What sha256sum writes and checks.
        QCOMPARE(readTestFile(m_update + QStringLiteral("/.manifest.sha256")).split('\n').first(),
                 sha256("new extra").toHex() + "  PreAddFolder01/extra.dat");
        QMap<QString, QByteArray> read;
        QVERIFY2(filesReplacement::readManifest(m_update, &read, &error), qPrintable(error));
        QCOMPARE(read, digests);
    }

    // The updater takes no path from the manifest that could leave the
    // program's folders or name a hidden file.
    void manifestLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("taken");
        const QByteArray hex = sha256("x").toHex();
        QTest::newRow("a file") << hex + "  a.png" << true;
        QTest::newRow("in a folder") << hex + "  images/hidImages/b.png" << true;
        QTest::newRow("upper-case digest, as sha256sum takes it") << hex.toUpper() + "  a.png" << true;
        QTest::newRow("parent folder") << hex + "  ../a.png" << false;
        QTest::newRow("absolute") << hex + "  /etc/passwd" << false;
        QTest::newRow("hidden") << hex + "  .bashrc" << false;
        QTest::newRow("four parts") << hex + "  a/b/c/d.png" << false;
        QTest::newRow("empty part") << hex + "  images//b.png" << false;
        QTest::newRow("backslash") << hex + "  ..\\a.png" << false;
        QTest::newRow("one blank") << hex + " a.png" << false;
        QTest::newRow("short digest") << hex.left(62) + "  a.png" << false;
        QTest::newRow("no path") << hex + "  " << false;
    }

    void manifestLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, taken);
        QVERIFY(writeTestFile(m_update + QStringLiteral("/.manifest.sha256"), line + "\n"));
        QMap<QString, QByteArray> read;
        QString error;
        QCOMPARE(filesReplacement::readManifest(m_update, &read, &error), taken);
        QCOMPARE(error.isEmpty(), taken);
    }

    // A large update (a program, 150 language files, 149 pictures and a
    // file in a folder the old version lacks) in its own prefix under
    // `root`: its old files, the update folder, and the digests.
    QMap<QString, QByteArray> prepareLargeUpdate(const QString &root) const
    {
        QMap<QString, QByteArray> files;
        files.insert(QStringLiteral("tavrin"), "new program");
        for (int i = 0; i < 150; ++i)
            files.insert(QStringLiteral("translation/l%1.qm").arg(i, 3, 10, QLatin1Char('0')), "new language " + QByteArray::number(i));
        for (int i = 0; i < 149; ++i)
            files.insert(QStringLiteral("images/hidImages/p%1.png").arg(i, 3, 10, QLatin1Char('0')), "new picture " + QByteArray::number(i));
        files.insert(QStringLiteral("PreAddFolder01/extra.dat"), "new extra");
        writeTestFile(root + QStringLiteral("/prefix/bin/tavrin"), "old program");
        QFile::setPermissions(root + QStringLiteral("/prefix/bin/tavrin"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            writeTestFile(root + QStringLiteral("/download/AppDataUpdate_V_2.07.00/") + it.key(), it.value());
            // Every tenth picture is new; the others replace old ones.
            if (it.key() != QLatin1String("tavrin") && !it.key().startsWith(QLatin1String("PreAdd"))
                && !it.key().endsWith(QLatin1String("0.png")))
                writeTestFile(root + QStringLiteral("/prefix/share/tavrin/") + it.key(), "old " + it.key().toUtf8());
        }
        writeTestFile(root + QStringLiteral("/prefix/share/tavrin/translation/kept.qm"), "a file the update leaves");
        return digestsOf(files);
    }

    // Replaces the large update of `root` in a child process that kills
    // itself when it reaches `step` for the index'th time; true when it
    // died there.
    static bool replaceKilledAt(const QString &root, const QMap<QString, QByteArray> &digests, const QString &step,
                                int index)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            filesReplacement::setStepHookForTesting([step, index](const char *name, int at) {
                if (step == QLatin1String(name) && at == index)
                    ::raise(SIGKILL);
                return true;
            });
            QString error;
            const bool replaced = filesReplacement::replaceFiles(
                root + QStringLiteral("/download/AppDataUpdate_V_2.07.00"), digests, root + QStringLiteral("/prefix/bin"),
                root + QStringLiteral("/prefix/share/tavrin"), &error);
            ::_exit(replaced ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
            return false;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // A replacement killed at any of its steps: after the next updater run
    // every file is new; after the program's start-up recovery alone every
    // file is old or every file is new. Either way nothing hidden stays.
    void killedReplacementIsFinishedOrUndone_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("startUp"); // the program's start-up recovery, else a second updater run
        const struct
        {
            const char *step;
            int index;
        } points[] = {{"journal", 0},      {"staging", 150}, {"staging", 300}, {"journal-temp", 1}, {"journal", 1},
                      {"keep", 0},         {"rename", 151},  {"rename", 300},  {"journal-temp", 2}, {"journal", 2},
                      {"cleanup", 150},    {"cleaned", 0}};
        for (const auto &point : points) {
            for (const bool startUp : {true, false}) {
                QTest::addRow("%s %d, then %s", point.step, point.index, startUp ? "start-up" : "updater")
                    << QString::fromLatin1(point.step) << point.index << startUp;
            }
        }
    }

    void killedReplacementIsFinishedOrUndone()
    {
        QFETCH(QString, step);
        QFETCH(int, index);
        QFETCH(bool, startUp);
        const QString root = m_work.path() + QStringLiteral("/killed");
        QDir(root).removeRecursively();
        const QMap<QString, QByteArray> digests = prepareLargeUpdate(root);
        QCOMPARE(digests.size(), 301);
        QString error;
        // The old and the new version, once for all rows.
        if (m_allNew.isEmpty()) {
            m_allOld = snapshot(root + QStringLiteral("/prefix"));
            const QString clean = m_work.path() + QStringLiteral("/clean");
            prepareLargeUpdate(clean);
            QVERIFY2(filesReplacement::replaceFiles(clean + QStringLiteral("/download/AppDataUpdate_V_2.07.00"),
                                                    digests, clean + QStringLiteral("/prefix/bin"),
                                                    clean + QStringLiteral("/prefix/share/tavrin"), &error),
                     qPrintable(error));
            m_allNew = snapshot(clean + QStringLiteral("/prefix"));
            QVERIFY(m_allNew != m_allOld);
        }
        const QMap<QString, QByteArray> &allOld = m_allOld;
        const QMap<QString, QByteArray> &allNew = m_allNew;

        QVERIFY(replaceKilledAt(root, digests, step, index));
        const QString bin = root + QStringLiteral("/prefix/bin");
        const QString files = root + QStringLiteral("/prefix/share/tavrin");
        if (startUp) {
            const filesReplacement::Recovery recovery = filesReplacement::recoverInterrupted(bin, files, &error);
            QVERIFY2(recovery != filesReplacement::Recovery::Failed, qPrintable(error));
            const QMap<QString, QByteArray> after = snapshot(root + QStringLiteral("/prefix"));
            QVERIFY2(after == allOld || after == allNew, qPrintable(QStringList(after.keys()).filter(QStringLiteral("/.")).join(QLatin1Char(' '))));
            // Once more changes nothing.
            QCOMPARE(filesReplacement::recoverInterrupted(bin, files, &error), filesReplacement::Recovery::NothingToDo);
            QCOMPARE(snapshot(root + QStringLiteral("/prefix")), after);
        } else {
            QVERIFY2(filesReplacement::replaceFiles(root + QStringLiteral("/download/AppDataUpdate_V_2.07.00"), digests,
                                                    bin, files, &error),
                     qPrintable(error));
            QCOMPARE(snapshot(root + QStringLiteral("/prefix")), allNew);
        }
    }

    // Litter that a killed run of an earlier updater left beside the files
    // it replaced (".<name>.new-<16 hex>", ".<name>.old-<16 hex>") goes with
    // the next successful run; a hidden file of another name stays.
    void litterOfEarlierRunsGoes()
    {
        const QString translation = m_files + QStringLiteral("/translation/");
        QVERIFY(writeTestFile(translation + QStringLiteral(".German.qm.new-0123456789abcdef"), "half new"));
        QVERIFY(writeTestFile(translation + QStringLiteral(".German.qm.old-fedcba9876543210"), "old"));
        QVERIFY(writeTestFile(m_program + QStringLiteral("/.tavrin.new-00000000000000aa"), "half a program"));
        QVERIFY(writeTestFile(translation + QStringLiteral(".keep.me"), "someone's"));
        QVERIFY(writeTestFile(translation + QStringLiteral(".French.qm.new-0123456789abcdef"), "not of this update"));
        QString error;
        QVERIFY2(filesReplacement::replaceFiles(m_update, digestsOf(newVersion()), m_program, m_files, &error),
                 qPrintable(error));
        QCOMPARE(QDir(translation).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral(".French.qm.new-0123456789abcdef"), QStringLiteral(".keep.me"),
                              QStringLiteral("French.qm"), QStringLiteral("German.qm")}));
        QCOMPARE(QDir(m_program).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tavrin")});
    }

    // Links in the program's folders are never followed: a destination
    // that is a link (to a set-user-id file), or a folder that is one,
    // refuses the update, and what they point to stays as it was.
    void linksInTheProgramsFoldersAreRefused_data()
    {
        QTest::addColumn<QString>("link"); // below the prefix
        QTest::addColumn<bool>("toFolder");
        QTest::newRow("a file, to a set-user-id file") << "share/tavrin/translation/German.qm" << false;
        QTest::newRow("the program, to a set-user-id file") << "bin/tavrin" << false;
        QTest::newRow("a folder of the files") << "share/tavrin/translation" << true;
    }

    void linksInTheProgramsFoldersAreRefused()
    {
        QFETCH(QString, link);
        QFETCH(bool, toFolder);
        const QString prefix = QFileInfo(m_program).path();
        const QString elsewhere = QFileInfo(prefix).path() + QStringLiteral("/elsewhere");
        const QString target = elsewhere + (toFolder ? QStringLiteral("/folder") : QStringLiteral("/setuid"));
        if (toFolder) {
            QVERIFY(QDir().mkpath(target));
            QVERIFY(QDir(prefix + QLatin1Char('/') + link).removeRecursively());
        } else {
            QVERIFY(writeTestFile(target, "a privileged program"));
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 04755) == 0);
            QVERIFY(QFile::remove(prefix + QLatin1Char('/') + link));
        }
        QVERIFY(QFile::link(target, prefix + QLatin1Char('/') + link));
        if (!toFolder)
            QCOMPARE(modeOf(target), 04755);
        const QMap<QString, QByteArray> before = snapshot(QFileInfo(prefix).path());
        QString error;
        QVERIFY(!filesReplacement::replaceFiles(m_update, digestsOf(newVersion()), m_program, m_files, &error));
        QVERIFY2(error.contains(QLatin1String("link")), qPrintable(error));
        QCOMPARE(snapshot(QFileInfo(prefix).path()), before);
        if (!toFolder)
            QCOMPARE(modeOf(target), 04755);
        QCOMPARE(withSetIdBits(prefix), QStringList());
    }

    // A file that replaces one with set-user or set-group bits keeps its
    // other permissions, without those bits.
    void noNewFileGetsSetIdBits()
    {
        const QString program = m_program + QStringLiteral("/tavrin");
        QVERIFY(::chmod(QFile::encodeName(program).constData(), 06755) == 0);
        const QString german = m_files + QStringLiteral("/translation/German.qm");
        QVERIFY(::chmod(QFile::encodeName(german).constData(), 02640) == 0);
        QString error;
        QVERIFY2(filesReplacement::replaceFiles(m_update, digestsOf(newVersion()), m_program, m_files, &error),
                 qPrintable(error));
        QCOMPARE(readTestFile(program), QByteArray("new program"));
        QCOMPARE(modeOf(program), 0755);
        QCOMPARE(modeOf(german), 0640);
        QCOMPARE(modeOf(m_files + QStringLiteral("/PreAddFolder01/extra.dat")), 0644);
        QCOMPARE(withSetIdBits(QFileInfo(m_program).path()), QStringList());
    }

    // A folder of the update folder that is a link is not followed either.
    void linkInTheUpdateFolderIsRefused()
    {
        const QString other = QFileInfo(m_update).path() + QStringLiteral("/other");
        QVERIFY(writeTestFile(other + QStringLiteral("/German.qm"), "new German"));
        QVERIFY(QDir(m_update + QStringLiteral("/translation")).removeRecursively());
        QVERIFY(QFile::link(other, m_update + QStringLiteral("/translation")));
        const QString prefix = QFileInfo(m_program).path();
        const QMap<QString, QByteArray> before = snapshot(prefix);
        QString error;
        QVERIFY(!filesReplacement::replaceFiles(m_update, digestsOf(newVersion()), m_program, m_files, &error));
        QCOMPARE(snapshot(prefix), before);
    }

    void everyFileTakesItsPlace()
    {
        QString error;
        QVERIFY2(filesReplacement::replaceFiles(m_update, digestsOf(newVersion()), m_program, m_files, &error),
                 qPrintable(error));
        QCOMPARE(readTestFile(m_program + QStringLiteral("/tavrin")), QByteArray("new program"));
        // The program stays a program.
        QVERIFY(QFileInfo(m_program + QStringLiteral("/tavrin")).isExecutable());
        QCOMPARE(readTestFile(m_files + QStringLiteral("/translation/German.qm")), QByteArray("new German"));
        QCOMPARE(readTestFile(m_files + QStringLiteral("/translation/French.qm")), QByteArray("old French"));
        QCOMPARE(readTestFile(m_files + QStringLiteral("/PreAddFolder01/extra.dat")), QByteArray("new extra"));
        // Nothing of the way there stays behind.
        const QStringList left = snapshot(QFileInfo(m_program).path()).keys();
        for (const QString &path : left)
            QVERIFY2(!QFileInfo(path).fileName().startsWith(QLatin1Char('.')), qPrintable(path));
    }

    // However the update fails, the old version stays as it was, file for
    // file, and nothing of the update is left beside it.
    void failureLeavesTheOldVersionWhole_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        // While the files are copied: nothing has been replaced yet.
        QTest::newRow("a file that does not match its digest") << "digest" << "does not match its digest";
        QTest::newRow("a file that is a link") << "link" << "cannot be read";
        QTest::newRow("a file missing from the download") << "missing" << "cannot be read";
        // While they take their names: the program and the German file
        // (before it in the order) are already new, and go back.
        QTest::newRow("a destination that is a folder") << "folder" << "translation/zz.qm cannot be";
        // A rename, or the keeping of an old file, that fails after the new
        // folder's file and the program have taken their places: both go
        // back, and the folder goes.
        QTest::newRow("a rename that fails half-way") << "rename" << "cannot be put in place";
        QTest::newRow("an old file that cannot be kept") << "keep" << "cannot be kept";
    }

    void failureLeavesTheOldVersionWhole()
    {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        QMap<QString, QByteArray> digests = digestsOf(newVersion());
        const QString last = m_update + QStringLiteral("/translation/German.qm");
        if (fault == QLatin1String("digest")) {
            QVERIFY(writeTestFile(last, "changed German"));
        } else if (fault == QLatin1String("link")) {
            QVERIFY(QFile::remove(last));
            QVERIFY(QFile::link(m_files + QStringLiteral("/translation/French.qm"), last));
        } else if (fault == QLatin1String("missing")) {
            QVERIFY(QFile::remove(last));
        } else if (fault == QLatin1String("rename") || fault == QLatin1String("keep")) {
            // The third file in the order (the program is first).
            const QByteArray step = fault.toLatin1();
            filesReplacement::setStepHookForTesting([step](const char *name, int index) {
                return !(step == name && index == 2);
            });
        } else {
            // A folder where the update puts a file: refused.
            digests.insert(QStringLiteral("translation/zz.qm"), sha256("zz"));
            QVERIFY(writeTestFile(m_update + QStringLiteral("/translation/zz.qm"), "zz"));
            QVERIFY(writeTestFile(m_files + QStringLiteral("/translation/zz.qm/inside"), "a folder's file"));
        }
        const QString prefix = QFileInfo(m_program).path();
        const QMap<QString, QByteArray> before = snapshot(prefix);
        QString error;
        bool restoreFailed = true;
        const bool replaced = filesReplacement::replaceFiles(m_update, digests, m_program, m_files, &error, &restoreFailed);
        filesReplacement::setStepHookForTesting(nullptr);
        QVERIFY(!replaced);
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY(!restoreFailed);
        QCOMPARE(snapshot(prefix), before);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestFilesReplacement)
#include "tst_filesreplacement.moc"
