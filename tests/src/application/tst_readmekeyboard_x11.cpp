// The README's "Adding a keyboard", done as it says: its device table
// written to the user's folder, its layout copied beside it, and the real
// program started with the simulated keyboard of that model. The program
// opens it, draws its picture from the layout and shows its keys; the
// window is photographed for a look.

#include "TestFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace {

struct ReadmeSteps
{
    QByteArray table;     // the JSON example
    QString layoutSource; // relative to the source folder
    QString layoutTarget; // below ~/.local/share/tavrin
    QString keyboard;     // TAVRIN_SIMULATED_KEYBOARD
};

// The steps of the README's section, or an error.
bool readmeSteps(ReadmeSteps *steps, QString *error)
{
    QFile file(QStringLiteral(TAVRIN_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no README.md");
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const int start = text.indexOf(QLatin1String("## Adding a keyboard"));
    const int end = text.indexOf(QLatin1String("\n## "), start + 1);
    const QString section = text.mid(start, end - start);
    const QRegularExpressionMatch json =
        QRegularExpression(QStringLiteral("```json\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption)
            .match(section);
    const QRegularExpressionMatch copy =
        QRegularExpression(QStringLiteral("\\ncp (\\S+) ~/\\.local/share/tavrin/(\\S+)\\n")).match(section);
    const QRegularExpressionMatch run =
        QRegularExpression(QStringLiteral("\\nTAVRIN_SIMULATED_KEYBOARD=(\\S+) make run\\n")).match(section);
    if (start < 0 || !json.hasMatch() || !copy.hasMatch() || !run.hasMatch()) {
        *error = QStringLiteral("README.md's \"Adding a keyboard\" lacks the table, the cp line or the run line");
        return false;
    }
    steps->table = json.captured(1).toUtf8();
    steps->layoutSource = copy.captured(1);
    steps->layoutTarget = copy.captured(2);
    steps->keyboard = run.captured(1);
    return true;
}

} // namespace

class TestReadmeKeyboardX11 : public QObject
{
    Q_OBJECT

private slots:
    void readmeExampleWorksEndToEnd();
};

void TestReadmeKeyboardX11::readmeExampleWorksEndToEnd()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server");
    ReadmeSteps steps;
    QString error;
    QVERIFY2(readmeSteps(&steps, &error), qPrintable(error));

    const QString data = TavrinTest::programDataFolder();
    QDir(data).removeRecursively();
    QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
    QVERIFY(QDir().mkpath(data + QStringLiteral("/UserConfig")));
    {
        QFile table(data + QStringLiteral("/UserConfig/supportedDevices.json"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        QCOMPARE(table.write(steps.table), qint64(steps.table.size()));
    }
    QVERIFY(QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/") + steps.layoutSource,
                        data + QLatin1Char('/') + steps.layoutTarget));
    const QString runtime = TavrinTest::testHome() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), steps.keyboard);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TAVRIN_APP_DIR "/tavrin"), {});
    QVERIFY(program.waitForStarted(TavrinTest::scaledMs(30000)));
    const auto cleanup = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(TavrinTest::scaledMs(10000));
        }
    });

    // Opened: the page's last step of an open, after the keys were read
    // from the keyboard one by one from the layout's key list.
    const QString model = steps.keyboard;
    QTRY_VERIFY2_WITH_TIMEOUT(TavrinTest::programLogText().contains(QLatin1String("openTheUsingDevice  Step9")),
                              qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()),
                              TavrinTest::scaledMs(60000));
    const QString log = TavrinTest::programLogText();
    QVERIFY2(log.contains(QStringLiteral("Start open first device, HidName: %1").arg(model)), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("Drew the picture of %1 from its layout").arg(model)), qPrintable(log));
    QVERIFY2(!log.contains(QLatin1String("not loaded")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("The keys of %1 cannot be read").arg(model)), qPrintable(log));
    const QString picture =
        qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/tavrin/keyboardPictures/Keyboard_%1.png").arg(model);
    QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));

    // What the user sees.
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
        TavrinTest::screenshotPath(QStringLiteral("readme-keyboard.png"))));

    program.terminate();
    QVERIFY(program.waitForFinished(TavrinTest::scaledMs(60000)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

TAVRIN_TEST_MAIN(TestReadmeKeyboardX11)
#include "tst_readmekeyboard_x11.moc"
