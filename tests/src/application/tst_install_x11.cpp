// The installed program: `cmake --install` of this build into a fresh
// prefix lays out the program, its language files, keyboard pictures, menu
// entry, icons and udev rule as a Debian package does, and the program
// started from <prefix>/bin on the test's X server, with the simulated
// keyboard, reads its language and pictures from <prefix>/share/tavrin,
// after undoing an update of those files whose updater was killed half-way
// (a child process that killed itself there left its journal). The
// privileged package step and the publisher's key it trusts are installed
// beside them.

#include "QtLinguist.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "appUpdate/filesReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The number of keyboard pictures the program's log says it found, or -1.
int picturesInLog(const QString &log, const QString &folder)
{
    const QString line = QStringLiteral("Program files: %1 - ").arg(folder);
    const int at = log.indexOf(line);
    if (at < 0)
        return -1;
    const QString rest = log.mid(at + line.size());
    return rest.section(QLatin1Char(' '), 0, 0).toInt();
}

} // namespace

class TestInstallX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedLayout_data();
    void installedLayout();
    void menuEntry();
    void iconSizes();
    void installedProgramFindsItsFiles();

private:
    QString m_prefix;
};

void TestInstallX11::initTestCase()
{
    const QString prefix = TavrinTest::testHome() + QStringLiteral("/prefix");
    QVERIFY(QDir(prefix).removeRecursively());
    QVERIFY(QDir().mkpath(prefix));
    // The program sees its own folder with links resolved.
    m_prefix = QFileInfo(prefix).canonicalFilePath();

    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(TAVRIN_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(TAVRIN_BUILD_DIR), QStringLiteral("--prefix"), m_prefix});
    QVERIFY(install.waitForStarted(30000));
    QVERIFY2(install.waitForFinished(300000), "cmake --install did not end");
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstallX11::installedLayout_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "bin/tavrin";
    QTest::newRow("updater") << "bin/tavrin-updater";
    QTest::newRow("package step") << "bin/tavrin-install-package";
    QTest::newRow("the publisher's key") << "share/tavrin/update-signing-key.pub";
    QTest::newRow("menu entry") << "share/applications/tavrin.desktop";
    QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/tavrin.svg";
    QTest::newRow("udev rule") << "lib/udev/rules.d/70-tavrin-keyboards.rules";
    const QMap<int, QString> languages = QtLinguist(QStringLiteral("unused")).languageFiles();
    for (const QString &file : languages)
        QTest::newRow(qPrintable(file)) << QStringLiteral("share/tavrin/translation/") + file;
    for (const TavrinTest::ShippedKeyboard &keyboard : TavrinTest::shippedKeyboards()) {
        const QString picture = QStringLiteral("Keyboard_%1.png").arg(QString::fromLatin1(keyboard.model));
        // Only the pictures the build draws (models with a layout).
        if (QFileInfo::exists(QStringLiteral(TAVRIN_APP_DIR "/images/hidImages/") + picture))
            QTest::newRow(qPrintable(picture)) << QStringLiteral("share/tavrin/images/hidImages/") + picture;
    }
}

void TestInstallX11::installedLayout()
{
    QFETCH(QString, path);
    const QFileInfo file(m_prefix + QLatin1Char('/') + path);
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
}

void TestInstallX11::menuEntry()
{
    // The desktop entry format is not an INI file that QSettings reads
    // (commas and semicolons are plain characters in a value): read its lines.
    QFile file(m_prefix + QStringLiteral("/share/applications/tavrin.desktop"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    bool inEntry = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0)
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("tavrin"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("tavrin"));
    for (const char *key : {"Name", "GenericName", "Comment"})
        QVERIFY2(!entry.value(QLatin1String(key)).isEmpty(), key);
    const QStringList categories = entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'));
    QVERIFY2(categories.contains(QStringLiteral("Settings")) && categories.contains(QStringLiteral("HardwareSettings")),
             qPrintable(categories.join(QLatin1Char(';'))));
}

void TestInstallX11::iconSizes()
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/tavrin.png").arg(m_prefix).arg(size);
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
        // Drawn, not blank: the middle of the key cap is opaque.
        QVERIFY2(qAlpha(icon.pixel(size / 2, size / 2)) == 255, qPrintable(path));
    }
}

void TestInstallX11::installedProgramFindsItsFiles()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server");
    const QString runtime = TavrinTest::testHome() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // The user chose German before.
    QDir(TavrinTest::programDataFolder()).removeRecursively();
    const QString configDir = TavrinTest::programDataFolder() + QStringLiteral("/UserConfig");
    QVERIFY(QDir().mkpath(configDir));
    {
        QSettings user(configDir + QStringLiteral("/DrovikConfig.ini"), QSettings::IniFormat);
        user.setValue(QStringLiteral("Language/selectLanguageIndex"), int(QtLinguist::German));
        user.sync();
        QCOMPARE(user.status(), QSettings::NoError);
    }

    // An update of the language files whose updater was killed after the
    // German file had taken its place, before the new file took its own.
    const QString shared = m_prefix + QStringLiteral("/share/tavrin");
    const QString german = shared + QStringLiteral("/translation/German.qm");
    const QByteArray oldGerman = TavrinTest::readTestFile(german);
    QVERIFY(!oldGerman.isEmpty());
    const QString update = TavrinTest::testHome() + QStringLiteral("/download/AppDataUpdate_V_9.00.00");
    QMap<QString, QByteArray> files{{QStringLiteral("translation/German.qm"), "not a language file"},
                                    {QStringLiteral("translation/zz_new.qm"), "a new file"}};
    QMap<QString, QByteArray> digests;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QVERIFY(TavrinTest::writeTestFile(update + QLatin1Char('/') + it.key(), it.value()));
        digests.insert(it.key(), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256));
    }
    const pid_t child = ::fork();
    if (child == 0) {
        filesReplacement::setStepHookForTesting([](const char *step, int index) {
            if (QByteArray(step) == "rename" && index == 0)
                ::raise(SIGKILL);
            return true;
        });
        QString error;
        ::_exit(filesReplacement::replaceFiles(update, digests, m_prefix + QStringLiteral("/bin"), shared, &error) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(TavrinTest::readTestFile(german), QByteArray("not a language file"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("auto"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // Started from somewhere else than its folder: the lookup is relative
    // to the program, not to the working folder.
    program.setWorkingDirectory(TavrinTest::testHome());
    program.start(m_prefix + QStringLiteral("/bin/tavrin"), {});
    QVERIFY(program.waitForStarted(30000));
    const auto cleanup = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    });

    QTRY_VERIFY2_WITH_TIMEOUT(TavrinTest::programLogText().contains(QLatin1String("Start-up: first frame")),
                              qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()),
                              TavrinTest::scaledMs(30000));
    const QString log = TavrinTest::programLogText();
    QVERIFY2(log.contains(QStringLiteral("Interface language loaded: %1/translation/German.qm").arg(shared)),
             qPrintable(log));
    QVERIFY2(picturesInLog(log, shared) > 0, qPrintable(log));
    // The killed update was undone before the language was read: the old
    // files whole, nothing of the update left.
    QVERIFY2(log.contains(QLatin1String("it has been undone, the old files are whole")), qPrintable(log));
    QCOMPARE(TavrinTest::readTestFile(german), oldGerman);
    QCOMPARE(QDir(shared + QStringLiteral("/translation")).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression(QStringLiteral("^\\.|zz_new"))),
             QStringList());
    QCOMPARE(QDir(m_prefix + QStringLiteral("/bin")).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression(QStringLiteral("^\\."))),
             QStringList());

    program.terminate();
    QVERIFY2(program.waitForFinished(60000), "SIGTERM did not end the program");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()));
}

TAVRIN_TEST_GUILESS_MAIN(TestInstallX11)
#include "tst_install_x11.moc"
