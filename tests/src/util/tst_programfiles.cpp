// Where the program reads its pictures and language files: beside itself
// (a build tree) first, then ../share/tavrin of an installed program.

#include "TestSupport.h"
#include "util/programFiles.h"

#include <QDir>
#include <QTemporaryDir>

class TestProgramFiles : public QObject
{
    Q_OBJECT

private slots:
    void folder_data();
    void folder();
    void runningProgram();
};

void TestProgramFiles::folder_data()
{
    QTest::addColumn<QStringList>("folders"); // made below the prefix
    QTest::addColumn<QString>("expected");    // relative to the prefix

    QTest::newRow("build tree: languages beside the program")
        << QStringList{"bin/translation", "share/tavrin/translation"} << "bin";
    QTest::newRow("build tree: pictures beside the program")
        << QStringList{"bin/images/hidImages", "share/tavrin"} << "bin";
    QTest::newRow("installed") << QStringList{"bin", "share/tavrin/translation"} << "share/tavrin";
    QTest::newRow("a file named translation is no folder")
        << QStringList{"bin", "share/tavrin"} << "share/tavrin";
    QTest::newRow("nothing anywhere: beside the program") << QStringList{"bin"} << "bin";
}

void TestProgramFiles::folder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(prefix.filePath(folder)));
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("file named"))) {
        QFile file(prefix.filePath(QStringLiteral("bin/translation")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(programFiles::folderFor(prefix.filePath(QStringLiteral("bin"))), prefix.filePath(expected));
    // A trailing slash changes nothing.
    QCOMPARE(programFiles::folderFor(prefix.filePath(QStringLiteral("bin/"))), prefix.filePath(expected));
}

void TestProgramFiles::runningProgram()
{
    // The test runs from the build tree's bin/, where the build puts the
    // language files.
    QCOMPARE(programFiles::folder(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    QCOMPARE(programFiles::path(QStringLiteral("translation/German.qm")),
             QCoreApplication::applicationDirPath() + QStringLiteral("/translation/German.qm"));
}

TAVRIN_TEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
