/*
 * Gives test programs their private folders, the shipped device table and scaled time limits, and
 * runs test objects so that Qt's style sheet warnings count as failures. For the last, a message
 * handler is installed around the run: it fails the current test function directly, or adds to a
 * counter that is read after the run and turned into a failing exit code. Handler and guard object
 * share file-level state.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace TavrinTest {

QString testHome()
{
    return qEnvironmentVariable("TAVRIN_TEST_HOME");
}

void resetTestHome()
{
    const QString home = testHome();
    // The match needs a slash on both sides, so a folder below test-home passes while test-home
    // itself is left alone.
    if (home.isEmpty() || !home.contains(QLatin1String("/test-home/")))
        return;
    QDir dir(home);
    if (dir.exists())
        dir.removeRecursively();
    QDir().mkpath(home);
}

QString fixture(const QString &relativePath)
{
    return QDir(QStringLiteral(TAVRIN_TEST_FIXTURES_DIR)).filePath(relativePath);
}

QString programDataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tavrin");
}

QString programLogText()
{
    QString text;
    const QDir logDir(programDataFolder() + QStringLiteral("/logDir"));
    for (const QString &name : logDir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(logDir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

QList<ShippedKeyboard> shippedKeyboards()
{
    QList<ShippedKeyboard> keyboards;
    QFile table(QStringLiteral(":/devices/supportedDevices.json"));
    if (!table.open(QIODevice::ReadOnly))
        return keyboards;
    // Malformed JSON or a missing "devices" array gives an empty list, not an error; a field
    // missing from an entry becomes an empty text, false or 0.
    const QJsonArray devices = QJsonDocument::fromJson(table.readAll()).object().value(QStringLiteral("devices")).toArray();
    for (const QJsonValue &device : devices) {
        const QJsonObject entry = device.toObject();
        keyboards.append({entry.value(QStringLiteral("model")).toString().toUtf8(),
                          entry.value(QStringLiteral("productName")).toString().toUtf8(),
                          entry.value(QStringLiteral("shownName")).toString().toUtf8(),
                          entry.value(QStringLiteral("magnetic")).toBool(),
                          QSize(entry.value(QStringLiteral("pictureWidth")).toInt(),
                                entry.value(QStringLiteral("pictureHeight")).toInt())});
    }
    return keyboards;
}

namespace {

QtMessageHandler g_previousHandler = nullptr;
// Atomic because Qt calls the message handler on whichever thread logs.
std::atomic<int> g_outsideTests{0};

void styleSheetWarningHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Passed on first, whatever the message, so Qt Test's own logging still sees it.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    if (type != QtWarningMsg || !StyleSheetWarnings::isStyleSheetWarning(message))
        return;
    QCoreApplication *app = QCoreApplication::instance();
    const bool mainThread = app && QThread::currentThread() == app->thread();
    // Only the main thread may fail the current function; a warning from another thread is counted
    // instead, even while a test function runs.
    if (mainThread && QTest::currentTestFunction()) {
        const QByteArray text = "Qt cannot read a style sheet: " + message.toUtf8();
        // Qt may give no source position for a message, so this file and line stand in for it.
        QTest::qFail(text.constData(), context.file ? context.file : __FILE__, context.file ? context.line : __LINE__);
    } else {
        ++g_outsideTests;
    }
}

} // namespace

StyleSheetWarnings::StyleSheetWarnings()
{
    g_outsideTests = 0;
    // Only one guard may be alive at a time: a second would record styleSheetWarningHandler as its
    // own predecessor, and the handler would then call itself without end.
    g_previousHandler = qInstallMessageHandler(styleSheetWarningHandler);
}

StyleSheetWarnings::~StyleSheetWarnings()
{
    // Whatever was installed over it since (a test's own capture) has gone:
    // put back the handler it found.
    qInstallMessageHandler(g_previousHandler);
}

bool StyleSheetWarnings::isStyleSheetWarning(const QString &message)
{
    return message.startsWith(QLatin1String("Could not parse stylesheet of object"))
        || message.startsWith(QLatin1String("Could not parse application stylesheet"))
        || message.startsWith(QLatin1String("QCssParser::"));
}

int StyleSheetWarnings::outsideTests() const
{
    return g_outsideTests;
}

int execFailingOnStyleSheetWarnings(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    int result = 0;
    {
        // After qInit: Qt Test has installed its message handler by then.
        StyleSheetWarnings warnings;
        result = QTest::qRun();
        if (warnings.outsideTests() > 0) {
            std::fprintf(stderr, "FAIL: Qt could not read %d style sheet(s) outside the test functions\n",
                         warnings.outsideTests());
            // Keeps a higher count of failed functions: 3 stays 3, while 0 becomes 1.
            result = qMax(result, 1);
        }
    }
    // The guard's scope has closed by now, so handlers come off in the reverse order of their
    // installation.
    QTest::qCleanup();
    return result;
}

int scaledMs(int ms)
{
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("TAVRIN_TEST_TIMEOUT_FACTOR", &ok);
    // With factor 4, 5000 becomes 20000; an unset or unreadable factor, or one of 1 or less,
    // leaves the limit as given.
    return ok && factor > 1 ? ms * factor : ms;
}

} // namespace TavrinTest
