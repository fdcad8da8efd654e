// A files update put in place: the manifest the program leaves for the
// updater, where each file goes, and the replacement itself, which changes
// everything or nothing: a failure while the new files are copied beside
// their destinations, or while they take their names, leaves the old
// version whole and nothing of the update behind.

#include "TestFiles.h"
#include "TestSupport.h"

#include "appUpdate/filesReplacement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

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

} // namespace

class TestFilesReplacement : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_update;   // the downloaded files
    QString m_program;  // bin/ of an install
    QString m_files;    // share/tavrin/ of an install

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
        } else {
            // A folder where the update puts a file: its rename fails after
            // the files before it in the order have taken their names.
            digests.insert(QStringLiteral("translation/zz.qm"), sha256("zz"));
            QVERIFY(writeTestFile(m_update + QStringLiteral("/translation/zz.qm"), "zz"));
            QVERIFY(writeTestFile(m_files + QStringLiteral("/translation/zz.qm/inside"), "a folder's file"));
        }
        const QString prefix = QFileInfo(m_program).path();
        const QMap<QString, QByteArray> before = snapshot(prefix);
        QString error;
        bool restoreFailed = true;
        QVERIFY(!filesReplacement::replaceFiles(m_update, digests, m_program, m_files, &error, &restoreFailed));
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY(!restoreFailed);
        QCOMPARE(snapshot(prefix), before);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestFilesReplacement)
#include "tst_filesreplacement.moc"
