#include "ui/DAppllication.h"

#include "DDataManager.h"
#include "QtLinguist.h"
#include "appUpdate/filesReplacement.h"
#include "crashDump/crashDump.h"
#include "logCollect/StartupTrace.h"
#include "ui/FontConfigWarmUp.h"
#include "ui/mainwidget/dloginwidget.h"
#include "util/programFiles.h"
#include "util/settingsFile.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

#include <malloc.h>

namespace {

const QString kUserConfigFile = QStringLiteral("/DrovikConfig.ini");

// Whether the session bus is named in the environment: libdbus then
// connects to it; otherwise it may fork a helper that starts one.
bool sessionBusNamed()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return !address.isEmpty() && !address.startsWith("autolaunch:");
}

} // namespace

DAppllication::DAppllication(const QString &appId, int &argc, char **argv, bool alreadyRunning,
                             const QString &lockProblem)
    : QtSingleApplication(appId, argc, argv)
{
    StartupTrace::mark("application object, display connected");
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QString problem = lockProblem;
    const bool busNamed = sessionBusNamed();
    if (!alreadyRunning) {
        // A copy that meets this one in no runtime folder may still use the
        // same settings and profiles: the data folder decides.
        switch (m_dataFolderLock.tryLock(dataFolder)) {
        case DataFolderLock::Taken:
            m_holdsDataFolder = true;
            break;
        case DataFolderLock::HeldByAnother:
            qDebug().noquote() << "--------------- EXE already running -----------------"
                               << m_dataFolderLock.errorString();
            // Hands over when the two copies do meet; ends in any case.
            initSingleInstance(true);
            return;
        case DataFolderLock::Failed:
            qDebug().noquote() << "Data folder lock:" << m_dataFolderLock.errorString();
            if (problem.isEmpty())
                problem = m_dataFolderLock.errorString();
            break;
        }
        // With a session bus named, the font warm-up begins at once, while
        // the settings are read and the main window is built. The
        // accessibility bridge's connection to the bus, which the first
        // widget's text makes and which waits for the bus's answers, is made
        // meanwhile on a thread of its own: the bridge then finds it made.
        // That thread then asks for the image plugins too: Qt loads them
        // once, for whichever thread asks first, and the warm-up ends sooner
        // when it finds them loaded. A copy that only hands over to the
        // running one needs neither.
        if (busNamed) {
            FontConfigWarmUp::start();
            m_sessionBusConnecting = std::thread([] {
                (void)QDBusConnection::sessionBus();
                (void)QImageReader::supportedImageFormats();
            });
        }
    }

    // Crash reports go beside the settings and logs of the same user.
    setCrashDumpFolder(dataFolder + QStringLiteral("/dump"));

    std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));

    QFont appFont = font();
    appFont.setFamily(QStringLiteral("Microsoft YaHei"));
    appFont.setPixelSize(12);
    setFont(appFont);
    // Without a session bus named, libdbus starts one by forking from its
    // own thread when the accessibility bridge first connects; that happens
    // here, before the warm-up thread begins and allocates, since a fork
    // while another thread holds the allocator's lock can leave the child
    // stuck (sanitizers' allocators do not guard against it).
    if (!alreadyRunning) {
        if (!busNamed) {
            (void)QAccessible::isActive();
            FontConfigWarmUp::start();
        }
        initSettings();
    }
    StartupTrace::mark("settings, theme and language");

    initSingleInstance(alreadyRunning);
    StartupTrace::mark("single-instance channel");

    if (!alreadyRunning && !m_secondInstance)
        initLoginWidget();

    const QStringList args = arguments();
    if (args.size() > 1)
        handleArguments(args.at(1), args.value(2));

    if (!m_secondInstance) {
        showPendingCrashNotice();
        if (!problem.isEmpty())
            showLockProblem(problem);
    }

    // However the loop ends (SIGTERM, the tray's Quit, the last window
    // closed), every thread is told to end at once.
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_mainWidget)
            m_mainWidget->stopWorkForQuit();
        else if (m_dataManager)
            m_dataManager->requestStop();
    });
}

DAppllication::~DAppllication()
{
    // Qt's part of the warm-up and the bus connection must not outlive the
    // application object, whichever way the start ended.
    joinStartHelpers();
    delete m_mainWidget.data();
    delete m_loginWidget;
    delete m_linguist;
    if (m_dataManager)
        m_dataManager->shutdown();
}

void DAppllication::joinStartHelpers()
{
    FontConfigWarmUp::finish();
    if (m_sessionBusConnecting.joinable())
        m_sessionBusConnecting.join();
}

QtLinguist *DAppllication::getLinguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist();
    return m_linguist;
}

bool DAppllication::switchLanguage(int index)
{
    return getLinguist()->loadLanguage(index);
}

DDataManager *DAppllication::dataManager()
{
    if (!m_dataManager)
        m_dataManager = DDataManager::instance();
    return m_dataManager;
}

void DAppllication::initSettings()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    DDataManager *dm = dataManager();
    dm->initInfo();
    recoverInterruptedUpdate();

    // Where the pictures and language files are read from (beside the
    // program, or share/tavrin of an installed one): a missing picture or
    // language is then easy to trace in the log.
    const QString programFilesDir = dm->getAppDirPath();
    const int pictures = QDir(programFilesDir + QStringLiteral("/images/hidImages"))
                             .entryList({QStringLiteral("Keyboard_*.png")}, QDir::Files)
                             .size();
    qDebug().noquote() << "Program files:" << programFilesDir << "-" << pictures << "keyboard pictures";

    const int systemIndex = getLinguist()->systemLanguage();

    const QString configDir = dm->getUserConfigDir();
    QSettings user(configDir + kUserConfigFile, QSettings::IniFormat);

    int index = systemIndex;
    if (QDir(configDir).exists()) {
        const QVariant stored = user.value(QStringLiteral("Language/selectLanguageIndex"));
        if (stored.isValid()) {
            bool ok = false;
            const int value = stored.toInt(&ok);
            if (!ok)
                qDebug() << "Language/selectLanguageIndex is not a number:" << stored.toString()
                         << "- using the system language";
            else if (value != -1)
                index = value;
        }
    }

    getLinguist()->loadLanguage(index);

    if (!storeSettingText(user, QStringLiteral("Language/selectLanguageIndex"), QString::number(index)))
        qDebug() << "Cannot write the language to" << user.fileName();
    dm->setLanguageIndex(index);

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::recoverInterruptedUpdate()
{
    // The updater holds the data folder while it replaces files; once this
    // copy holds it, an update whose updater was killed half-way is
    // finished or undone before any of the program's files is read.
    if (!m_holdsDataFolder)
        return;
    const QString programFolder = applicationDirPath();
    QString error;
    switch (filesReplacement::recoverInterrupted(programFolder, programFiles::folderFor(programFolder), &error)) {
    case filesReplacement::Recovery::NothingToDo:
        break;
    case filesReplacement::Recovery::RolledBack:
        qDebug() << "Update: an update of the program's files was interrupted; it has been undone, the old files are whole";
        break;
    case filesReplacement::Recovery::Completed:
        qDebug() << "Update: an update of the program's files was interrupted after every file was in place; it is finished";
        break;
    case filesReplacement::Recovery::Failed:
        qDebug().noquote() << "Update:" << error;
        break;
    }
}

void DAppllication::initSingleInstance(bool alreadyRunning)
{
    m_secondInstance = false;
    m_channel = nullptr;
    m_raiseWindow = nullptr;
    m_channelName = QFileInfo(applicationFilePath()).fileName();
    connectToRunningInstance();
    if (m_secondInstance)
        return;
    if (alreadyRunning) {
        // Another copy holds the instance lock but did not answer: it is
        // still starting or it hangs. Either way this copy must not become a
        // second, windowless server; it gives up.
        qDebug() << "The running copy did not answer; this copy ends.";
        m_secondInstance = true;
        return;
    }
    startLocalServer();
}

void DAppllication::connectToRunningInstance()
{
    const QString path = InstanceLock::channelPath(m_channelName);
    if (path.isEmpty())
        return;
    const QStringList args = arguments();
    const QByteArray lastArgument = (args.size() > 1 ? args.last() : QString()).toUtf8();
    const LocalChannel::Delivery delivery = LocalChannel::send(path, lastArgument, 500, 30000);
    if (delivery == LocalChannel::Delivery::NobodyListens)
        return;
    m_secondInstance = true;
    if (delivery == LocalChannel::Delivery::Broken)
        qDebug() << "The running copy took the call but not the whole argument.";
}

void DAppllication::startLocalServer()
{
    const QString path = InstanceLock::channelPath(m_channelName);
    if (path.isEmpty()) {
        qDebug() << "No private runtime folder: later copies cannot reach this one.";
        return;
    }
    m_channel = new LocalChannel(this);
    connect(m_channel, &LocalChannel::received, this, &DAppllication::laterCopyCalled);
    if (m_channel->listen(path))
        return;
    if (m_channel->addressInUse()) {
        // Left behind by a copy that crashed: nobody answered on it.
        QFile::remove(path);
        if (m_channel->listen(path))
            return;
    }
    qDebug() << "Cannot listen for later copies on" << path << ":" << m_channel->errorString();
}

void DAppllication::initLoginWidget()
{
    m_loginWidget = new DLoginWidget(nullptr);
    setActivationWindow(m_loginWidget, true);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished,
            Qt::DirectConnection);
    m_loginWidget->startLogin();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOutAndHide();

    // Building the window measures no text; its layout does, when it is
    // shown: the warm-up, begun with the application object, ends first, and
    // so does the bus connection's thread.
    m_mainWidget = new DMainWidget(nullptr);
    StartupTrace::mark("main window built");
    joinStartHelpers();
    StartupTrace::mark("fonts' configuration read");
    watchForFirstFrame(m_mainWidget);
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    StartupTrace::mark("main window shown");

    m_raiseWindow = m_mainWidget.data();
    setActivationWindow(m_mainWidget, true);

    const QSettings user(dataManager()->getUserConfigDir() + kUserConfigFile, QSettings::IniFormat);
    const bool autoStart = user.value(QStringLiteral("AutoStart/isAutoStart"), false).toBool();
    if (autoStart && arguments().join(QLatin1Char(' ')).contains(QLatin1String("AutoUp"))) {
        m_mainWidget->hide();
        // No frame to wait for: the tray icon is the way back to the window.
        m_mainWidget->finishStart();
    }
}

void DAppllication::watchForFirstFrame(QWidget *window)
{
    // The first paint of the window is its first frame; the trace ends once
    // it is on the screen. What the start freed meanwhile (what the
    // start-up threads and the build of the window used for a while) leaves
    // whole pages free in the heap: they go back to the system then, rather
    // than stay counted as the program's.
    class FirstPaint : public QObject
    {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                deleteLater();
                QTimer::singleShot(0, [] {
                    StartupTrace::finish();
                    (void)malloc_trim(0);
                });
            }
            return false;
        }
    };
    window->installEventFilter(new FirstPaint(window));
}

void DAppllication::handleArguments(const QString &first, const QString &second)
{
    if (first != QLatin1String("UpgradeAppOK"))
        return;
    DDataManager *dm = dataManager();
    QSettings user(dm->getUserConfigDir() + kUserConfigFile, QSettings::IniFormat);
    user.setValue(QStringLiteral("SkipAppVersion/Version"), second);
    user.setValue(QStringLiteral("oldVersion/VersionInfo"), second);
    if (!syncSettingsFile(user))
        qDebug() << "Cannot write the updated version to" << user.fileName();
    dm->setNewAppVersion(second);
}

void DAppllication::laterCopyCalled(const QByteArray &lastArgument)
{
    qDebug() << "Another copy was started; its last argument:" << QString::fromUtf8(lastArgument);

    if (QWidget *window = m_raiseWindow.data()) {
        window->raise();
        window->activateWindow();
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
    }
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_mainWidget->checkCursorRegion(mouse->globalX(), mouse->globalY());
    }
    return QtSingleApplication::notify(receiver, event);
}

void DAppllication::showPendingCrashNotice()
{
    const QString report = takePendingCrashReport();
    if (report.isEmpty())
        return;
    qDebug() << "The program crashed last time; report:" << report;
    QTimer::singleShot(0, this, [] {
        QMessageBox box(QMessageBox::Critical, QObject::tr("Software exit"),
                        QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                            .arg(QObject::tr("Conflict, software out of operation!")),
                        QMessageBox::Ok);
        box.exec();
    });
}

void DAppllication::showLockProblem(const QString &problem)
{
    // Not modal: the program works all the same.
    QTimer::singleShot(0, this, [problem] {
        auto *box = new QMessageBox(
            QMessageBox::Warning, QObject::tr("Tip"),
            QObject::tr("The program could not make sure that it runs only once (%1). Starting it again "
                        "may not bring this window forward.")
                .arg(problem),
            QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        qDebug().noquote() << "Shown to the user: the instance lock could not be made:" << problem;
    });
}
