/*
 * Runs a test program again as a child process on an Xvfb display of its own, with icewm managing
 * the windows. The running function and data tag become the child's argument; then the server, the
 * window manager and the child start in that order, as each later one needs the display number the
 * server reports. The screen text travels to the child in the environment, so ownScreen matches
 * there and the test body runs instead of starting another child.
 */
#include "OwnScreen.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>

namespace TavrinTest {

namespace {

const char kScreenVariable[] = "TAVRIN_TEST_SCREEN";

// A process kept until the object goes.
class Helper
{
public:
    // Asks the process to end, and kills it if five seconds pass. In runOnOwnScreen the window
    // manager is declared after the server, so it is destroyed first, while its display still
    // exists.
    ~Helper()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

ScreenSpec ScreenSpec::parse(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)(?:@(\\d+))?$"));
    const QRegularExpressionMatch match = form.match(text);
    ScreenSpec spec;
    // Without a match the spec keeps width and height 0, which isValid refuses. "2560x1440@2"
    // gives 2560, 1440 and 2; "1280x720" leaves the third capture empty, so the scale is 1; "@0"
    // gives scale 0, which is refused too.
    if (!match.hasMatch())
        return spec;
    spec.width = match.captured(1).toInt();
    spec.height = match.captured(2).toInt();
    spec.scale = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
    return spec;
}

QString ownScreen()
{
    return qEnvironmentVariable(kScreenVariable);
}

int runOnOwnScreen(const QString &screen, const QStringList &arguments)
{
    const ScreenSpec spec = ScreenSpec::parse(screen);
    if (!spec.isValid()) {
        std::fprintf(stderr, "no such screen: %s\n", qPrintable(screen));
        return 1;
    }
    Helper server;
    server.process().setProgram(QStringLiteral("Xvfb"));
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output, the pipe read below, so parallel runs need not agree on numbers.
    server.process().setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                   QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(spec.width).arg(spec.height),
                                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server.process().start();
    if (!server.process().waitForStarted(scaledMs(10000))) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QByteArray out;
    // The newline marks the number as complete: "1" read from "12\n" would otherwise pass for
    // display 1. The 200 rounds of 100 ms allow about 20 s before scaling.
    for (int i = 0; i < 200 && !out.contains('\n'); ++i) {
        server.process().waitForReadyRead(scaledMs(100));
        out += server.process().readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "Xvfb gave no display number\n");
        return 1;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No GL on the virtual X server (see the X11 tests' environment).
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    env.insert(QString::fromLatin1(kScreenVariable), screen);
    // A factor inherited from the caller's environment would otherwise still apply at scale 1.
    if (spec.scale != 1)
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(spec.scale));
    else
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    Helper windowManager;
    QProcessEnvironment managerEnv = env;
    managerEnv.remove(QStringLiteral("QT_SCALE_FACTOR"));
    windowManager.process().setProcessEnvironment(managerEnv);
    windowManager.process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager.process().start(QStringLiteral("icewm"), QStringList());
    if (!windowManager.process().waitForStarted(scaledMs(10000))) {
        std::fprintf(stderr, "icewm did not start\n");
        return 1;
    }

    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    // The run has the test's whole time: the caller's own limit ends it.
    if (!run.waitForStarted(scaledMs(10000)) || !run.waitForFinished(-1)) {
        run.kill();
        run.waitForFinished(5000);
        std::fprintf(stderr, "the run on the screen %s did not end\n", qPrintable(screen));
        return 1;
    }
    // An exit code means something only after a normal exit; a crash counts as 1, so a caller
    // comparing with 0 fails.
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : 1;
}

int runThisTestOnOwnScreen(const QString &screen)
{
    QString test = QString::fromLatin1(QTest::currentTestFunction());
    // Qt Test picks one data row by "function:tag"; without a tag the function name alone is
    // passed.
    if (const char *tag = QTest::currentDataTag(); tag && *tag)
        test += QLatin1Char(':') + QString::fromLatin1(tag);
    return runOnOwnScreen(screen, {test});
}

} // namespace TavrinTest
