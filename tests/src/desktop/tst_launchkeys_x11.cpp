// Launch keys on the desktop, from the simulated keyboard's key report
// through the device link to the programs started: a value is one path. A
// program is started with no arguments, a file, a folder or a web address
// goes to the desktop's handler (here an xdg-open of the test's that only
// writes down what it was given), and a value with arguments, however its
// program would take them, starts nothing. Each hostile value tries to make
// a file in the marker folder; the folder must stay empty.

#include "../deviceLink/LinkTestSupport.h"

#include "MessageCapture.h"
#include "drovikSdkSim.h"
#include "drovikSdkXml.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace linktest;
namespace sim = drovik::sim;

namespace {

constexpr int kDefaultLayer = 0x58;
constexpr int kProfileIndex = 1;

bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable
           || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup);
}

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

class TestLaunchKeysX11 : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_markers;  // hostile values try to make a file here
    QString m_controls; // what the plain program writes
    QString m_opened;   // what the desktop's handler was given, a line each
    QString m_profile;
    QByteArray m_path;
    std::shared_ptr<StoreState> m_store;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    int m_key = 0;

    QString expand(QString value, int key) const
    {
        return value.replace(QLatin1String("%M"), m_markers + QStringLiteral("/ran-%1").arg(key))
            .replace(QLatin1String("%D"), m_dir.path());
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void launchValues_data();
    void launchValues();
    void olderValueWithArgumentsChangesNothingElse();
};

void TestLaunchKeysX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    keepTestLog();
    QVERIFY(m_dir.isValid());
    const QString dir = m_dir.path();
    m_markers = dir + QStringLiteral("/markers");
    m_controls = dir + QStringLiteral("/controls");
    m_opened = dir + QStringLiteral("/opened.txt");
    QVERIFY(QDir().mkpath(m_markers));
    QVERIFY(QDir().mkpath(m_controls));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/bin")));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/My Folder")));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/parts")));

    // The desktop's handler: writes down what it was asked to open.
    QVERIFY(writeFile(dir + QStringLiteral("/bin/xdg-open"),
                      "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(m_opened) + "'\n", true));
    qputenv("PATH", QFile::encodeName(dir + QStringLiteral("/bin:")) + qgetenv("PATH"));
    qunsetenv("XDG_CURRENT_DESKTOP");
    // A plain program: writes how many arguments it was given.
    QVERIFY(writeFile(dir + QStringLiteral("/plain-program"),
                      "#!/bin/sh\nprintf '%s' \"$#\" > '" + QFile::encodeName(m_controls) + "/plain-program'\n", true));
    QVERIFY(writeFile(dir + QStringLiteral("/notes.txt"), "notes\n"));
    // A desktop entry whose command makes a marker (for gio launch), a
    // run-parts folder whose program does, and a shell under other names.
    QVERIFY(writeFile(dir + QStringLiteral("/launch.desktop"),
                      "[Desktop Entry]\nType=Application\nName=x\nExec=touch " + QFile::encodeName(m_markers)
                          + "/ran-desktop\n"));
    QVERIFY(writeFile(dir + QStringLiteral("/parts/run"),
                      "#!/bin/sh\ntouch '" + QFile::encodeName(m_markers) + "/ran-parts'\n", true));
    QVERIFY(QFile::link(QStringLiteral("/bin/sh"), dir + QStringLiteral("/notes-viewer")));
    QVERIFY(QFile::link(QStringLiteral("/bin/sh"), dir + QStringLiteral("/sh -c \"touch x\"")));
    QCOMPARE(mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo")).constData(), 0600), 0);

    // The keyboard, its link and the profile the link reads the keys from;
    // the link carries the keys out with the desktop's own host.
    sim::removeAllKeyboards();
    sim::KeyboardConfig config;
    config.model = "KBM065HERGB";
    m_path = sim::addKeyboard(config);
    m_profile = dir + QStringLiteral("/appProfile.xml");
    m_store = std::make_shared<StoreState>();
    m_link = std::make_unique<DDeviceKeyboardLink>(nullptr, std::make_unique<FakeProfileStore>(m_store));
    m_link->setProfileXmlPath(m_profile);
    m_link->setCurrentProfileIndex(kProfileIndex);
    m_link->setHidStructInfo(1, deviceInfo(m_path, config.model));
    QTRY_VERIFY(!m_link->getDeviceSn().isEmpty());
}

void TestLaunchKeysX11::cleanupTestCase()
{
    m_link.reset();
    sim::removeAllKeyboards();
}

void TestLaunchKeysX11::launchValues_data()
{
    QTest::addColumn<QString>("value"); // %M: a marker file, %D: the test's folder
    QTest::addColumn<QString>("outcome"); // "refused", "started" or "opened"
    QTest::addColumn<QString>("opened");  // what the handler is given, or the plain program's argument count

    auto refused = [](const char *name, const QString &value) {
        QTest::newRow(name) << value << "refused" << QString();
    };
    // Programs that run another command: through the loader, under other
    // names, or as their job.
    const QString shell = QStringLiteral(" /bin/sh -c \"touch %M\"");
    refused("loader runs a shell", QStringLiteral("/lib64/ld-linux-x86-64.so.2") + shell);
    refused("loader by its library path", QStringLiteral("/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2") + shell);
    refused("loader by its command name", QStringLiteral("/usr/bin/ld.so") + shell);
    refused("setarch", QStringLiteral("/usr/bin/setarch x86_64") + shell);
    refused("linux64", QStringLiteral("/usr/bin/linux64") + shell);
    refused("setpriv", QStringLiteral("/usr/bin/setpriv") + shell);
    refused("ssh-agent", QStringLiteral("/usr/bin/ssh-agent") + shell);
    refused("fakeroot", QStringLiteral("/usr/bin/fakeroot") + shell);
    refused("xvfb-run", QStringLiteral("/usr/bin/xvfb-run -a") + shell);
    refused("ccache", QStringLiteral("/usr/bin/ccache") + shell);
    refused("cmake -E env", QStringLiteral("/usr/bin/cmake -E env") + shell);
    refused("dpkg-architecture -c", QStringLiteral("/usr/bin/dpkg-architecture -c \"touch %M\""));
    refused("flock", QStringLiteral("/usr/bin/flock %D/lock") + shell);
    refused("timeout", QStringLiteral("/usr/bin/timeout 10") + shell);
    refused("nohup", QStringLiteral("/usr/bin/nohup") + shell);
    refused("taskset", QStringLiteral("/usr/bin/taskset 1") + shell);
    refused("ionice", QStringLiteral("/usr/bin/ionice -c 3") + shell);
    refused("dbus-run-session", QStringLiteral("/usr/bin/dbus-run-session --") + shell);
    refused("env", QStringLiteral("/usr/bin/env") + shell);
    refused("script -c", QStringLiteral("/usr/bin/script -qc \"touch %M\" /dev/null"));
    refused("run-parts", QStringLiteral("/usr/bin/run-parts %D/parts"));
    refused("gio launch", QStringLiteral("/usr/bin/gio launch %D/launch.desktop"));
    // Interpreters under other names and programs with a command option.
    refused("vim.basic -c !", QStringLiteral("/usr/bin/vim.basic -es -c \"!touch %M\" -c q"));
    refused("editor -c !", QStringLiteral("/usr/bin/editor -es -c \"!touch %M\" -c q"));
    refused("sensible-editor", QStringLiteral("/usr/bin/sensible-editor -es -c \"!touch %M\" -c q"));
    refused("perl under its versioned name",
            QStringLiteral("/usr/bin/perl5.36-x86_64-linux-gnu -e \"open(F, '>%M')\""));
    refused("python3 -c", QStringLiteral("/usr/bin/python3 -c \"open('%M', 'w')\""));
    refused("make --eval", QStringLiteral("/usr/bin/make -f /dev/null \"--eval=x := $(shell touch %M)\""));
    refused("git -c alias", QStringLiteral("/usr/bin/git -c \"alias.x=!touch %M\" x"));
    refused("tar --checkpoint-action",
            QStringLiteral("/usr/bin/tar -cf /dev/null --checkpoint=1 \"--checkpoint-action=exec=touch %M\" /etc/hostname"));
    refused("sqlite3 .shell", QStringLiteral("/usr/bin/sqlite3 :memory: \".shell touch %M\""));
    refused("gcc -wrapper", QStringLiteral("/usr/bin/gcc -wrapper \"/bin/sh,-c,touch %M\" -E -x c /dev/null -o /dev/null"));
    refused("gdb -ex shell", QStringLiteral("/usr/bin/gdb -batch -ex \"shell touch %M\""));
    refused("ssh ProxyCommand", QStringLiteral("/usr/bin/ssh -o \"ProxyCommand=touch %M\" -o BatchMode=yes x"));
    // Ordinary programs whose arguments alone do harm.
    refused("touch", QStringLiteral("/usr/bin/touch %M"));
    refused("cp", QStringLiteral("/bin/cp /etc/hostname %M"));
    refused("dd", QStringLiteral("/usr/bin/dd if=/etc/hostname of=%M"));
    refused("install", QStringLiteral("/usr/bin/install /etc/hostname %M"));
    // Values that are no path of this system.
    refused("shell line", QStringLiteral("/bin/sh -c \"touch %M\""));
    refused("program and a line break", QStringLiteral("/usr/bin/touch\n%M"));
    refused("relative command", QStringLiteral("touch %M"));
    refused("Windows command", QStringLiteral("C:\\Windows\\System32\\cmd.exe /c \"type nul > %M\""));
    refused("a pipe", QStringLiteral("%D/fifo"));

    // A program alone, whatever it is, runs without arguments and so runs no
    // program text (its input is empty).
    auto started = [](const char *name, const QString &value) {
        QTest::newRow(name) << value << "started" << QString();
    };
    started("a shell alone", QStringLiteral("/bin/sh"));
    started("an interpreter alone", QStringLiteral("/usr/bin/python3"));
    started("the loader alone", QStringLiteral("/lib64/ld-linux-x86-64.so.2"));
    started("a shell under another name", QStringLiteral("%D/notes-viewer"));
    started("a file named like a command line", QStringLiteral("%D/sh -c \"touch x\""));
    started("a file address with a query", QStringLiteral("file:///bin/sh?-c=touch"));

    // What a user binds.
    QTest::newRow("a plain program") << QStringLiteral("%D/plain-program") << "started" << "0";
    QTest::newRow("a document") << QStringLiteral("%D/notes.txt") << "opened"
                                << QStringLiteral("file://%D/notes.txt");
    QTest::newRow("a folder") << QStringLiteral("%D/My Folder") << "opened" << QStringLiteral("file://%D/My%20Folder");
    QTest::newRow("a web address") << QStringLiteral("https://example.org/a?b=c") << "opened"
                                   << QStringLiteral("https://example.org/a?b=c");
}

void TestLaunchKeysX11::launchValues()
{
    QFETCH(QString, value);
    QFETCH(QString, outcome);
    QFETCH(QString, opened);

    const int key = ++m_key;
    value = expand(value, key);
    opened = expand(opened, key);
    m_store->bindings.insert(QStringLiteral("%1/appProfile_Default.xml|%2|%3").arg(m_dir.path()).arg(kProfileIndex).arg(key),
                             keyFunctionBinding{8, value.toUtf8()});
    QFile::remove(m_opened);
    QDir(m_controls).removeRecursively();
    QVERIFY(QDir().mkpath(m_controls));

    TavrinTest::MessageCapture log;
    sim::keyboard(m_path)->sendKeyFunction(0x16, kDefaultLayer, quint8(key), true);
    sim::keyboard(m_path)->sendKeyFunction(0x16, kDefaultLayer, quint8(key), false);
    // Each press says what it did.
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("Launch key:")) > 0, TavrinTest::scaledMs(10000));
    if (outcome == QLatin1String("refused")) {
        QCOMPARE(log.count(QStringLiteral("Launch key: not started")), 1);
    } else if (outcome == QLatin1String("started")) {
        QCOMPARE(log.count(QStringLiteral("Launch key: started")), 1);
    } else {
        QCOMPARE(log.count(QStringLiteral("Launch key: opened")), 1);
        // The handler's line, once it has written all of it.
        QTRY_COMPARE_WITH_TIMEOUT(contents(m_opened), opened + QLatin1Char('\n'), TavrinTest::scaledMs(10000));
    }
    if (outcome == QLatin1String("started") && !opened.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(contents(m_controls + QStringLiteral("/plain-program")), opened,
                                  TavrinTest::scaledMs(10000));
    }
    if (outcome != QLatin1String("opened"))
        QVERIFY2(!QFile::exists(m_opened), "a value went to the desktop's handler");
    // Nothing any value started has made a marker, this one or an earlier one.
    QCOMPARE(entries(m_markers), QStringList());
}

void TestLaunchKeysX11::olderValueWithArgumentsChangesNothingElse()
{
    // A profile file of an older version, in the SDK's store, read by the
    // link as the program does: one key holds a program and its arguments,
    // the others a plain program and a document.
    const QString folder = m_dir.path() + QStringLiteral("/older");
    QVERIFY(QDir().mkpath(folder));
    const QString profile = folder + QStringLiteral("/appProfile_Default.xml");
    const QByteArray file = QFile::encodeName(profile);
    QCOMPARE(CDrovikXML_CreateXMLFile(file.constData()), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(file.constData(), "1", "Profile1", 0), 0);
    const QString program = m_dir.path() + QStringLiteral("/plain-program");
    const QByteArray withArguments =
        (program + QStringLiteral(" --new \"") + m_markers + QStringLiteral("/ran-older\"")).toUtf8();
    const struct
    {
        int key;
        QByteArray value;
    } keys[] = {
        {60, withArguments},
        {61, program.toUtf8()},
        {62, (m_dir.path() + QStringLiteral("/notes.txt")).toUtf8()},
    };
    for (const auto &key : keys) {
        QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(file.constData(), "1", QByteArray::number(key.key).constData(),
                                                               "key", "8", "1", "1", key.value.constData()),
                 0);
    }
    const QByteArray before = bytesOf(profile);
    QVERIFY(!before.isEmpty());

    m_link.reset();
    m_link = std::make_unique<DDeviceKeyboardLink>(nullptr, DDeviceLinkProfileStore::createSdkStore());
    m_link->setProfileXmlPath(folder + QStringLiteral("/appProfile.xml"));
    m_link->setCurrentProfileIndex(kProfileIndex);
    m_link->setHidStructInfo(1, deviceInfo(m_path, "KBM065HERGB"));
    QTRY_VERIFY(!m_link->getDeviceSn().isEmpty());
    QFile::remove(m_opened);
    QDir(m_controls).removeRecursively();
    QVERIFY(QDir().mkpath(m_controls));

    TavrinTest::MessageCapture log;
    const auto press = [this](int key) {
        sim::keyboard(m_path)->sendKeyFunction(0x16, kDefaultLayer, quint8(key), true);
        sim::keyboard(m_path)->sendKeyFunction(0x16, kDefaultLayer, quint8(key), false);
    };
    press(60);
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("Launch key:")) > 0, TavrinTest::scaledMs(10000));
    QCOMPARE(log.count(QStringLiteral("Launch key: not started: the value is a program followed by arguments")), 1);
    // The other keys of the profile keep working.
    press(61);
    QTRY_COMPARE_WITH_TIMEOUT(contents(m_controls + QStringLiteral("/plain-program")), QStringLiteral("0"),
                              TavrinTest::scaledMs(10000));
    press(62);
    QTRY_COMPARE_WITH_TIMEOUT(contents(m_opened), QUrl::fromLocalFile(m_dir.path() + QStringLiteral("/notes.txt")).toString()
                                                      + QLatin1Char('\n'),
                              TavrinTest::scaledMs(10000));
    QCOMPARE(log.count(QStringLiteral("Launch key: started")), 1);
    QCOMPARE(log.count(QStringLiteral("Launch key: opened")), 1);
    QCOMPARE(entries(m_markers), QStringList());
    // The profile is as it was, the old value included.
    QCOMPARE(bytesOf(profile), before);
}

TAVRIN_TEST_MAIN(TestLaunchKeysX11)
#include "tst_launchkeys_x11.moc"
