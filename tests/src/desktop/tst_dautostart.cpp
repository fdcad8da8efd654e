// The autostart entry: where it goes, what its command line says (checked by
// letting a shell read it back), turning it on and off, what an entry the
// user changed says, and a link in the entry's place (replaced, never
// written through).

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "desktop/DAutoStart.h"

#include <QDir>
#include <QFile>
#include <QProcess>

Q_DECLARE_METATYPE(DAutoStart::EntryState)

namespace {

// The display name handed to entryContent() and enable(); it comes out in the entry's Name line.
const QString kShown = QStringLiteral("Tavrin");

// Returns the first Exec line without its five leading characters "Exec=", still escaped as in the
// file. An entry with no such line gives an empty string.
QString execValue(const QByteArray &content)
{
    for (const QByteArray &line : content.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

// A string key's value as a reader unescapes it.
QString unescapeStringValue(const QString &value)
{
    QString out;
    // Stepping over the escaped character at once keeps the second backslash of a pair from
    // starting another escape. A character without a meaning of its own stands for itself, and a
    // lone backslash at the very end is kept.
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            out += next == QLatin1Char('n') ? QChar('\n')
                 : next == QLatin1Char('t') ? QChar('\t')
                 : next == QLatin1Char('r') ? QChar('\r')
                 : next == QLatin1Char('s') ? QChar(' ')
                                            : next;
        } else {
            out += value.at(i);
        }
    }
    return out;
}

// The arguments of an Exec line: inside double quotes the format's escapes
// are those of the POSIX shell, so the shell serves as an independent
// reader. "%%" is the format's literal percent sign.
QStringList shellArguments(const QString &exec)
{
    // The two layers of escapes come off in the reverse order of writing: first those of the entry
    // file, here, then those of the quotes, in the shell. One backslash in a path is thus four in
    // the file, two after this line and one in the argument.
    QString command = unescapeStringValue(exec);
    command.replace(QLatin1String("%%"), QLatin1String("%"));
    QProcess shell;
    // The arguments come back with a zero byte after each, the one character a path cannot hold,
    // so spaces, tabs and newlines inside an argument do not split it.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("for a in ") + command + QStringLiteral("; do printf '%s\\0' \"$a\"; done")});
    if (!shell.waitForFinished(10000))
        return {};
    QList<QByteArray> parts = shell.readAllStandardOutput().split('\0');
    // The output ends with a zero byte, so the split leaves an empty piece after the last
    // argument: "a", "b" and "" for two of them.
    parts.removeLast();
    QStringList args;
    for (const QByteArray &part : parts)
        args << QString::fromUtf8(part);
    return args;
}

} // namespace

// The tests work on the same entry file under the test's configuration folder. Those that write it
// first bring that place into a known state, so they do not depend on what an earlier one left.
class TestAutoStart : public QObject
{
    Q_OBJECT

private slots:
    void entryPathFollowsXdgConfigHome();
    void commandLineNamesTheProgram_data();
    void commandLineNamesTheProgram();
    void entryIsWrittenAndRemoved();
    void failureLeavesNoEntry();
    void fullDiskKeepsTheEntry();
    void unusableNamesAreRefused();
    void entryStates_data();
    void entryStates();
    void linkAtTheEntryIsReplacedNotFollowed_data();
    void linkAtTheEntryIsReplacedNotFollowed();
};

void TestAutoStart::entryPathFollowsXdgConfigHome()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // With an empty value the expected path below would start at the root folder.
    QVERIFY(!configHome.isEmpty());
    QCOMPARE(DAutoStart::entryFilePath(QStringLiteral("tavrin")), configHome + QStringLiteral("/autostart/tavrin.desktop"));
}

// The rows hold characters that mean something to at least one reader on the way: the entry file's
// escapes, the shell's quotes or the launcher's field codes.
void TestAutoStart::commandLineNamesTheProgram_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::newRow("plain") << "/usr/bin/tavrin";
    QTest::newRow("spaces") << "/home/me/My Programs/Tavrin App/tavrin";
    QTest::newRow("quotes") << "/opt/\"odd\" 'name'/tavrin";
    QTest::newRow("shell characters") << "/opt/a$HOME`id`;b|c&d>e<f*g?h(i)~/tavrin";
    QTest::newRow("backslashes") << "/opt/back\\slash\\\\/tavrin";
    // "%f" would be a field code if left alone, and the path also has a double percent sign of its
    // own. Each sign has to be doubled, which gives "100%%f %%%% done".
    QTest::newRow("percent") << "/opt/100%f %% done/tavrin";
    QTest::newRow("tab") << "/opt/tab\there/tavrin";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/home/josé/Программы/tavrin");
}

void TestAutoStart::commandLineNamesTheProgram()
{
    QFETCH(QString, programPath);
    // Only the text is built here; nothing is written to disk.
    const QByteArray content = DAutoStart::entryContent(QStringLiteral("tavrin"), programPath, kShown);
    QVERIFY(content.startsWith("[Desktop Entry]\n"));
    QVERIFY(content.contains("\nType=Application\n"));
    // Named and drawn as the program's menu entry is.
    QVERIFY(content.contains("\nName=Tavrin\n"));
    QVERIFY(content.contains("\nIcon=tavrin\n"));
    const QString exec = execValue(content);
    // One line, the program's path quoted as a whole.
    QVERIFY(!exec.contains(QLatin1Char('\n')) && !exec.contains(QLatin1Char('\t')));
    // The quotes open at the first character and close just before the option, so the path is one
    // argument and the option another.
    QVERIFY(exec.startsWith(QLatin1Char('"')));
    QVERIFY(exec.endsWith(QLatin1String("\" --AutoUp")));
    // No lone percent sign that a launcher would take for a field code.
    QString withoutLiteral = exec;
    // Pairs are taken out first; a percent sign that remains was not doubled.
    withoutLiteral.remove(QLatin1String("%%"));
    QVERIFY(!withoutLiteral.contains(QLatin1Char('%')));
    // The round trip: the shell must get exactly two arguments, the first equal to the path the
    // entry was made from.
    QCOMPARE(shellArguments(exec), QStringList({programPath, QStringLiteral("--AutoUp")}));
}

void TestAutoStart::entryIsWrittenAndRemoved()
{
    const QString path = DAutoStart::entryFilePath(QStringLiteral("tavrin"));
    // The result is not checked, since there may be no entry to remove.
    QFile::remove(path);
    const QString program = QStringLiteral("/home/me/My \"Apps\"/tavrin");
    QString error;
    QVERIFY2(DAutoStart::enable(QStringLiteral("tavrin"), program, kShown, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), DAutoStart::entryContent(QStringLiteral("tavrin"), program, kShown));
    file.close();
    // Turning it on again replaces the entry in place.
    QVERIFY(DAutoStart::enable(QStringLiteral("tavrin"), QStringLiteral("/usr/bin/tavrin"), kShown, &error));
    // Opening by name again reads the file that now has this name, even if the entry was replaced
    // by a new file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Exec=\"/usr/bin/tavrin\" --AutoUp\n"));
    file.close();
    // The entry must be the only file, which also shows that two saves left no temporary file
    // behind.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("tavrin.desktop")});

    QVERIFY(DAutoStart::disable(QStringLiteral("tavrin"), &error));
    QVERIFY(!QFile::exists(path));
    // Off when already off.
    QVERIFY(DAutoStart::disable(QStringLiteral("tavrin"), &error));
}

void TestAutoStart::failureLeavesNoEntry()
{
    // The autostart folder's place is taken by a file.
    const QString path = DAutoStart::entryFilePath(QStringLiteral("tavrin"));
    const QString folder = QFileInfo(path).absolutePath();
    QDir(folder).removeRecursively();
    // The parent may not exist yet in a fresh configuration folder, and the blocking file needs
    // it.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QString error;
    QVERIFY(!DAutoStart::enable(QStringLiteral("tavrin"), QStringLiteral("/usr/bin/tavrin"), kShown, &error));
    QVERIFY(!error.isEmpty());
    // enable() must not clear away a file it did not make in order to get its folder.
    QVERIFY(QFileInfo(folder).isFile());
    QVERIFY(!QFile::exists(path));
    // With the blocker gone, the next refusal can only come from the relative path.
    QFile::remove(folder);

    // A relative program path would start whatever lies in the session's
    // working folder.
    QVERIFY(!DAutoStart::enable(QStringLiteral("tavrin"), QStringLiteral("bin/tavrin"), kShown, &error));
    QVERIFY(!QFile::exists(path));
}

// A disk too full for the new entry: enable() says so and the entry that
// was there stays whole. A save file that a kill left behind goes at the
// next save.
void TestAutoStart::fullDiskKeepsTheEntry()
{
    const QString path = DAutoStart::entryFilePath(QStringLiteral("tavrin"));
    const QString folder = QFileInfo(path).absolutePath();
    QDir(folder).removeRecursively();
    QString error;
    QVERIFY(DAutoStart::enable(QStringLiteral("tavrin"), QStringLiteral("/usr/bin/tavrin"), kShown, &error));
    const QByteArray before =
        DAutoStart::entryContent(QStringLiteral("tavrin"), QStringLiteral("/usr/bin/tavrin"), kShown);
    {
        // Half of the old entry's size is too little for the new one as well, whose path is two
        // characters longer (17 against 15). The limit is held in its own block because the
        // enable() at the end of the test has to succeed.
        TavrinTest::FileSizeLimit full(rlim_t(before.size() / 2));
        QVERIFY(full.ok());
        QVERIFY(!DAutoStart::enable(QStringLiteral("tavrin"), QStringLiteral("/opt/other/tavrin"), kShown, &error));
    }
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Equal byte for byte, so the new text did not go straight into the old file: that would have
    // cut it short or mixed the two.
    QCOMPARE(file.readAll(), before);
    file.close();
    // The failed save must also take its own unfinished file away.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("tavrin.desktop")});

    // The name is the entry's file name, a dot and six letters. enable() has to know this pattern
    // to clear the file, so the two belong together.
    QFile leftOver(folder + QStringLiteral("/tavrin.desktop.AbCdEf"));
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    QVERIFY(DAutoStart::enable(QStringLiteral("tavrin"), QStringLiteral("/opt/other/tavrin"), kShown, &error));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("tavrin.desktop")});
}

// Refused are an empty name, one with a slash and one that starts with a dot. "../tavrin" would
// otherwise lead out of the autostart folder. An empty path is how entryFilePath() reports the
// refusal.
void TestAutoStart::unusableNamesAreRefused()
{
    QString error;
    for (const QString &name : {QString(), QStringLiteral("../tavrin"), QStringLiteral("a/b"), QStringLiteral(".hidden")}) {
        QVERIFY2(DAutoStart::entryFilePath(name).isEmpty(), qPrintable(name));
        QVERIFY(!DAutoStart::enable(name, QStringLiteral("/usr/bin/tavrin"), kShown, &error));
        QVERIFY(!DAutoStart::disable(name, &error));
    }
}

void TestAutoStart::entryStates_data()
{
    QTest::addColumn<QString>("kind"); // "file", "link", "folder" or "none"
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<DAutoStart::EntryState>("state");

    // Taken from entryContent(), so the rows follow when the entry's text changes.
    const QByteArray ours =
        DAutoStart::entryContent(QStringLiteral("tavrin"), QStringLiteral("/usr/bin/tavrin"), kShown);
    using State = DAutoStart::EntryState;
    QTest::newRow("none") << "none" << QByteArray() << State::Missing;
    QTest::newRow("the program's") << "file" << ours << State::Program;
    // The path and the shown name may differ from today's; the entry still counts as the program's
    // own.
    QTest::newRow("the program's, of an older place and name")
        << "file"
        << DAutoStart::entryContent(QStringLiteral("tavrin"), QStringLiteral("/opt/old place/tavrin"),
                                    QStringLiteral("Old name"))
        << State::Program;
    // The added line falls into the entry's main group and so turns it off. Two rows further down
    // the same line stands under another group's heading, where it hides nothing and only shows
    // that the user changed the file.
    QTest::newRow("hidden by the user") << "file" << QByteArray(ours + "Hidden=true\n") << State::UserOff;
    // Relies on the entry containing this very text. If it did not, the content would stay the
    // program's own and the row would fail.
    QTest::newRow("turned off by the user")
        << "file" << QByteArray(ours).replace("X-GNOME-Autostart-enabled=true", "X-GNOME-Autostart-enabled=false")
        << State::UserOff;
    QTest::newRow("changed by the user") << "file" << QByteArray(ours).replace("--AutoUp", "--AutoUp --verbose")
                                         << State::UserStarts;
    QTest::newRow("hidden in another group")
        << "file" << QByteArray(ours + "[Desktop Action x]\nHidden=true\n") << State::UserStarts;
    // The content is the program's, but the link is not something enable() makes, so the entry
    // counts as the user's.
    QTest::newRow("a link to the program's") << "link" << ours << State::UserStarts;
    QTest::newRow("a link to a hidden one") << "link" << QByteArray("[Desktop Entry]\nHidden=true\n") << State::UserOff;
    QTest::newRow("a link to nothing") << "link" << QByteArray() << State::UserOff;
    QTest::newRow("a folder") << "folder" << QByteArray() << State::UserOff;
}

void TestAutoStart::entryStates()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(DAutoStart::EntryState, state);
    const QString path = DAutoStart::entryFilePath(QStringLiteral("tavrin"));
    // Needed for each row, since the row before may have left a link or a folder under the entry's
    // name.
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QString target = TavrinTest::testHome() + QStringLiteral("/elsewhere.desktop");
    // The kind "none" matches no branch and leaves the folder empty.
    if (kind == QLatin1String("file")) {
        QVERIFY(TavrinTest::writeTestFile(path, content));
    } else if (kind == QLatin1String("link")) {
        // Empty content is passed on as a null array, as the other link test does for a target
        // that must not exist.
        QVERIFY(TavrinTest::setLinkTarget(target, content.isEmpty() ? QByteArray() : content));
        QVERIFY(TavrinTest::plantLink(path, target));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    }
    QCOMPARE(DAutoStart::entryState(QStringLiteral("tavrin")), state);
    // Checked for each row, so the two states that start the program and the two that do not are
    // all covered.
    QCOMPARE(DAutoStart::startsWithSession(state),
             state == DAutoStart::EntryState::Program || state == DAutoStart::EntryState::UserStarts);
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

// A link in the entry's place (to a file, or to nothing): turning the entry
// on puts the program's entry in the link's place and leaves what it
// points at as it was (a file that did not exist is not made); turning it
// off removes the link alone.
void TestAutoStart::linkAtTheEntryIsReplacedNotFollowed_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to a file") << true;
    QTest::newRow("a link to nothing") << false;
}

void TestAutoStart::linkAtTheEntryIsReplacedNotFollowed()
{
    QFETCH(bool, targetExists);
    const QString path = DAutoStart::entryFilePath(QStringLiteral("tavrin"));
    const QString folder = QFileInfo(path).absolutePath();
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString target = TavrinTest::testHome() + QStringLiteral("/elsewhere.txt");
    const QByteArray before = targetExists ? QByteArray("the user's own file\n") : QByteArray();
    QVERIFY(TavrinTest::setLinkTarget(target, before));
    QVERIFY(TavrinTest::plantLink(path, target));

    QString error;
    QVERIFY2(DAutoStart::enable(QStringLiteral("tavrin"), QStringLiteral("/usr/bin/tavrin"), kShown, &error),
             qPrintable(error));
    // Asked of the path itself, because reading the content alone would look the same through a
    // link.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(TavrinTest::readTestFile(path),
             DAutoStart::entryContent(QStringLiteral("tavrin"), QStringLiteral("/usr/bin/tavrin"), kShown));
    QVERIFY(TavrinTest::linkTargetUnchanged(target, before));
    // With Hidden and System the list also shows dot files and links to nothing, so a leftover of
    // either kind would be noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("tavrin.desktop")});

    // The first half left a regular file here; it has to go before a link can take the name again.
    QVERIFY(QFile::remove(path));
    QVERIFY(TavrinTest::plantLink(path, target));
    QVERIFY2(DAutoStart::disable(QStringLiteral("tavrin"), &error), qPrintable(error));
    // Both questions are needed: exists() follows a link and says no for one that leads nowhere,
    // so only isSymLink() would notice that such a link is still there.
    QVERIFY(!QFileInfo(path).isSymLink() && !QFileInfo::exists(path));
    QVERIFY(TavrinTest::linkTargetUnchanged(target, before));
}

TAVRIN_TEST_GUILESS_MAIN(TestAutoStart)
#include "tst_dautostart.moc"
