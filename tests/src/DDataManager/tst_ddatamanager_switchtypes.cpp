// The switch-type table and the system facts written to the log at start.

#include "DataManagerTestUtil.h"
#include "TestSupport.h"

#include <QFile>

#include <QRegularExpression>

using namespace DataManagerTest;

// Checks the data manager's switch table and the facts it logs at start. initTestCase builds one
// manager, sees that the table is empty, calls initInfo() to fill it and then keeps the log as it
// stands. The later slots read that one manager and that one log copy, so they depend on
// initInfo() having run first.
class TestDataManagerSwitchTypes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DDataManager> m_dm;
    QByteArray m_log;

private slots:
    void initTestCase()
    {
        clearAppData();
        // Built with the daily log's handler left in place, so initInfo()
        // writes to the log file.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        // Installing null returns the handler in use, and this puts it straight back, so the pair
        // merely reads it. The last install in this function restores it after the manager has
        // been built and has logged.
        qInstallMessageHandler(testHandler);
        m_dm = std::make_unique<DDataManager>();
        QCOMPARE(m_dm->getSwitchAxisInfo(7).travel, 0); // empty before initInfo
        m_dm->initInfo();
        qInstallMessageHandler(testHandler);

        // Read after initInfo(), so the lines checked in systemFactsLoggedInOrder() are already
        // written.
        m_log = readLogs();
    }

    void cleanupTestCase() { m_dm.reset(); }

    void rows_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("travel");
        QTest::addColumn<QString>("colorText");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("code");
        QTest::newRow("1") << 1 << 34 << "0, 128, 255" << QColor(0, 128, 255) << "SWA01";
        QTest::newRow("7") << 7 << 39 << "220, 144, 144" << QColor(220, 144, 144) << "SWA07";
        QTest::newRow("10") << 10 << 39 << "164, 168, 154" << QColor(164, 168, 154) << "SWA10";
        QTest::newRow("16") << 16 << 36 << "113, 113, 113" << QColor(113, 113, 113) << "SWA16";
        QTest::newRow("20") << 20 << 34 << "183, 188, 188" << QColor(183, 188, 188) << "SWA20";
        // An id outside 1 to 20 still comes back in the id field, with travel 0, empty texts and
        // an invalid colour.
        QTest::newRow("21 unknown") << 21 << 0 << "" << QColor() << "";
        QTest::newRow("0 unknown") << 0 << 0 << "" << QColor() << "";
    }

    void rows()
    {
        QFETCH(int, id);
        QFETCH(int, travel);
        QFETCH(QString, colorText);
        QFETCH(QColor, color);
        QFETCH(QString, code);
        const switchAxisInfo info = m_dm->getSwitchAxisInfo(id);
        QCOMPARE(info.id, id);
        QCOMPARE(info.travel, travel);
        QCOMPARE(info.colorText, colorText);
        QCOMPARE(info.color, color);
        QCOMPARE(info.color.isValid(), color.isValid());
        QCOMPARE(info.code, code);
    }

    void unknownIdLeavesTableUnchanged()
    {
        // Asks for a missing id first: a lookup that added or moved entries on a miss would show
        // up in the codes compared next.
        m_dm->getSwitchAxisInfo(21);
        // The number is padded to two digits with zeros, so id 7 gives SWA07 and id 16 gives
        // SWA16.
        for (int id = 1; id <= 20; ++id)
            QCOMPARE(m_dm->getSwitchAxisInfo(id).code, QStringLiteral("SWA%1").arg(id, 2, 10, QLatin1Char('0')));
        QVERIFY(m_dm->getSwitchAxisInfo(21).code.isEmpty());
    }

    void systemFactsLoggedInOrder()
    {
        const QString log = QString::fromUtf8(m_log);
        // The kernel's files report a size of 0: a reader that trusts it
        // logs an empty processor name.
        QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
        // Where the kernel gives no "model name" line, the pattern below accepts an empty
        // processor name; otherwise at least one character is required.
        const bool kernelNamesCpu = cpuinfo.open(QIODevice::ReadOnly) && cpuinfo.readAll().contains("model name");
        const QStringList patterns = {
            QStringLiteral("> -+ \\*\\*\\* App Runing \\*\\*\\* -+\\r\\n"),
            QStringLiteral("> UserConfig FullPath: \"%1\"\\r\\n")
                .arg(QRegularExpression::escape(m_dm->getUserConfigDir())),
            kernelNamesCpu ? QStringLiteral("> System Cpu: \"[^\"]+\"\\r\\n")
                           : QStringLiteral("> System Cpu: \"[^\"]*\"\\r\\n"),
            QStringLiteral("> Memory Describe: \"FreeMem \\d+\\.\\d\\d GB / TotalMem \\d+\\.\\d\\d GB\"\\r\\n"),
            QStringLiteral("> System Version: \".+ (32|64)bit\"\\r\\n"),
            QStringLiteral("> Screen Size: \"\\d+ \\* \\d+\"\\r\\n"),
            QStringLiteral("> Rapporto zoom Num: \\d+\\r\\n")};
        int from = 0;
        for (const QString &pattern : patterns) {
            // The search starts where the last match ended, so the lines must come in this order,
            // though others may stand between them.
            const QRegularExpressionMatch m = QRegularExpression(pattern).match(log, from);
            QVERIFY2(m.hasMatch(), qPrintable(pattern));
            from = m.capturedEnd();
        }
    }
};

TAVRIN_TEST_MAIN(TestDataManagerSwitchTypes)
#include "tst_ddatamanager_switchtypes.moc"
