// Reading the kernel's zero-size text files, and ordinary files with either
// line end.

#include "TestSupport.h"

#include "util/procFile.h"

#include <QFile>

// Runs readFileLines over a /proc file, a file the test writes and a missing path, checking the
// lines and the ok flag.
class TestProcFile : public QObject
{
    Q_OBJECT

private slots:
    void readsKernelFilesThatReportNoSize()
    {
        // With a reported size of zero, the lines found below show that reading does not depend on
        // size().
        QCOMPARE(QFileInfo(QStringLiteral("/proc/self/status")).size(), qint64(0));
        bool ok = false;
        const QList<QByteArray> lines = readFileLines(QStringLiteral("/proc/self/status"), &ok);
        QVERIFY(ok);
        QVERIFY(lines.size() > 5);
        QVERIFY(lines.first().startsWith("Name:"));
    }

    void splitsOrdinaryFilesWithoutLineEnds()
    {
        const QString path = TavrinTest::testHome() + QStringLiteral("/lines.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The empty line stays as an entry and "four" counts without a line end, so four entries
        // come back.
        file.write("one\r\ntwo\n\nfour");
        file.close();
        QCOMPARE(readFileLines(path), (QList<QByteArray>{"one", "two", "", "four"}));
    }

    void missingFileIsReported()
    {
        // Starts as true, so the last check passes only if the call itself clears it.
        bool ok = true;
        QVERIFY(readFileLines(TavrinTest::testHome() + QStringLiteral("/missing"), &ok).isEmpty());
        QVERIFY(!ok);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestProcFile)
#include "tst_procfile.moc"
