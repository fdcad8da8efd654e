// The XDG variables that name the user's folders: a relative value is
// invalid and ignored (taken out of the environment, so Qt and the programs
// started from here fall back to the defaults); absolute ones stay.

#include "TestSupport.h"

#include "util/userFolders.h"

#include <QDir>
#include <QStandardPaths>

// Runs ignoreRelativeXdgFolders on one XDG variable at a time and checks what is left in the
// process environment and which lines come back for the log. Each data row gives the variable, its
// value, the value expected afterwards and words of the expected line. The test body sets the
// variable, makes the call, notes the results and restores the environment before the first check,
// because a failed check returns from the function at once.
class TestUserFolders : public QObject
{
    Q_OBJECT

private slots:
    void relativeXdgFoldersAreIgnored_data();
    void relativeXdgFoldersAreIgnored();
};

void TestUserFolders::relativeXdgFoldersAreIgnored_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after"); // empty: unset
    QTest::addColumn<QString>("said"); // words of the line for the log; empty: none

    QTest::newRow("config home, relative") << QByteArray("XDG_CONFIG_HOME") << QByteArray("relconfig") << QByteArray()
                                           << "XDG_CONFIG_HOME=relconfig is not an absolute path and is ignored";
    QTest::newRow("config home, ./") << QByteArray("XDG_CONFIG_HOME") << QByteArray("./conf") << QByteArray()
                                     << "XDG_CONFIG_HOME=./conf";
    QTest::newRow("config home, absolute")
        << QByteArray("XDG_CONFIG_HOME") << QByteArray("/home/u/conf") << QByteArray("/home/u/conf") << QString();
    QTest::newRow("data home, relative") << QByteArray("XDG_DATA_HOME") << QByteArray("share") << QByteArray()
                                         << "XDG_DATA_HOME=share";
    // The tilde is not expanded: the value does not begin with a slash, so it counts as relative.
    QTest::newRow("cache home, relative")
        << QByteArray("XDG_CACHE_HOME") << QByteArray("~/.cache") << QByteArray() << "XDG_CACHE_HOME=~/.cache";
    QTest::newRow("state home, relative")
        << QByteArray("XDG_STATE_HOME") << QByteArray("state") << QByteArray() << "XDG_STATE_HOME=state";
    QTest::newRow("runtime folder, relative")
        << QByteArray("XDG_RUNTIME_DIR") << QByteArray("run") << QByteArray() << "XDG_RUNTIME_DIR=run";
    // Lists are judged entry by entry: the middle one of three goes, and the other two keep their
    // order.
    QTest::newRow("data folders, one relative")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("/usr/local/share:share:/usr/share")
        << QByteArray("/usr/local/share:/usr/share")
        << "XDG_DATA_DIRS: the entries that are not absolute paths are ignored: share";
    // When no entry is left the variable is unset, not set to an empty list.
    QTest::newRow("config folders, all relative")
        << QByteArray("XDG_CONFIG_DIRS") << QByteArray("etc:xdg") << QByteArray() << "ignored: etc, xdg";
    QTest::newRow("config folders, absolute")
        << QByteArray("XDG_CONFIG_DIRS") << QByteArray("/etc/xdg") << QByteArray("/etc/xdg") << QString();
}

void TestUserFolders::relativeXdgFoldersAreIgnored()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    QFETCH(QString, said);
    const QByteArray saved = qgetenv(name.constData());
    // qgetenv returns an empty array for an unset variable and for an empty one, so this flag
    // decides between setting it again and unsetting it.
    const bool wasSet = qEnvironmentVariableIsSet(name.constData());
    qputenv(name.constData(), value);
    const QStringList lines = ignoreRelativeXdgFolders();
    const bool set = qEnvironmentVariableIsSet(name.constData());
    const QByteArray now = qgetenv(name.constData());
    // Has to be asked before the restore below, while the changed environment is still in force.
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (wasSet)
        qputenv(name.constData(), saved);
    else
        qunsetenv(name.constData());

    // Checked apart from the value, since a variable left set but empty would also read as empty.
    QCOMPARE(set, !after.isEmpty());
    QCOMPARE(now, after);
    if (said.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    } else {
        // One line covers the whole variable, even when two entries are dropped, as with etc and
        // xdg.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(said), qPrintable(lines.first()));
    }
    // Qt then takes the default.
    if (name == "XDG_CONFIG_HOME" && after.isEmpty())
        QCOMPARE(configHome, QDir::homePath() + QStringLiteral("/.config"));
}

TAVRIN_TEST_GUILESS_MAIN(TestUserFolders)
#include "tst_userfolders.moc"
