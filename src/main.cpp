#include "ui/DAppllication.h"
#include "crashDump/crashDump.h"
#include "crashDump/systemHelpers.h"
#include "logCollect/StartupTrace.h"
#include "singleApplication/InstanceLock.h"
#include "systemSignals/TerminationSignalWatcher.h"
#include "util/userFolders.h"

#include <QDebug>

namespace {
const QString kAppId = QStringLiteral("TavrinV2.0_1.2.0.1");
const char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
}

int main(int argc, char *argv[])
{
    StartupTrace::begin();
    installCrashDumpFilter();
    // Before anything asks Qt for a folder (the instance lock does).
    const QStringList ignoredXdg = ignoreRelativeXdgFolders();

    // Only one copy runs at a time; the lock dies with its owner, so a crashed
    // copy never keeps the next one from starting.
    InstanceLock guard(kAppId);
    const bool locked = guard.tryLock();
    const bool alreadyRunning = !locked && guard.heldByAnother();
    // A lock that cannot be made (a full disk, an unusable runtime folder)
    // does not mean another copy runs: this copy starts, and says so.
    QString lockProblem;
    if (alreadyRunning) {
        qDebug() << "--------------- EXE already running -----------------";
        qDebug() << "Instance lock:" << guard.errorString();
    } else if (!locked) {
        lockProblem = guard.errorString();
        qDebug().noquote() << "Instance lock: running without it:" << lockProblem;
    }

    // SIGTERM, SIGINT and SIGHUP quit through the event loop, so the program shuts
    // down as if the user had quit, whatever dialog is open. A signal that
    // comes during start-up is acted on as soon as the loop runs.
    TerminationSignalWatcher::catchSignals();

    if (getWindowsVersion() != 1)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    // Every window is drawn with the raster engine. Left to itself, the X11
    // platform would load the OpenGL stack (Mesa with its compiler, some
    // 40 MB) only to choose the windows' visuals. A user's own choice is
    // kept, and programs started from here get the environment as it was.
    const bool glChosenByUser = qEnvironmentVariableIsSet(kGlIntegration);
    if (!glChosenByUser)
        qputenv(kGlIntegration, "none");

    DAppllication app(kAppId, argc, argv, alreadyRunning, lockProblem);
    if (!glChosenByUser)
        qunsetenv(kGlIntegration);
    for (const QString &line : ignoredXdg)
        qDebug().noquote() << "User folders:" << line;
    if (app.isSecondInstance())
        return 1;

    TerminationSignalWatcher terminationWatcher;
    terminationWatcher.install();

    return app.exec();
}
