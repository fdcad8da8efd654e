#pragma once
// The application object: single-instance hand-over, start-up settings and
// language, the main window's creation, and the process-wide key filter.

#include "singleApplication/InstanceLock.h"
#include "singleApplication/LocalChannel.h"
#include "QtSingleApplication.h"
#include "ui/mainwidget/dmainwidget.h"

#include <QPointer>
#include <QString>

#include <thread>

class DDataManager;
class DLoginWidget;
class QtLinguist;
class QEvent;
class QObject;
class QWidget;

class DAppllication : public QtSingleApplication
{
    Q_OBJECT

public:
    // lockProblem: why the instance lock could not be made (empty when it
    // was, or when another copy holds it); the user is told.
    DAppllication(const QString &appId, int &argc, char **argv, bool alreadyRunning,
                  const QString &lockProblem = QString());
    ~DAppllication() override;

    bool isSecondInstance() const { return m_secondInstance; }

    QtLinguist *getLinguist();
    bool switchLanguage(int index);

    bool notify(QObject *receiver, QEvent *event) override;

    // The main window, once it exists.
    DMainWidget *mainWidget() const { return m_mainWidget.data(); }

signals:
    void sigGlobalMouseMove(QEvent *e);

public slots:
    void onLoginFinished(bool bok);
    // A later copy handed over its last argument: this copy comes forward.
    void laterCopyCalled(const QByteArray &lastArgument);

private:
    void initSettings();
    void recoverInterruptedUpdate();
    void initSingleInstance(bool alreadyRunning);
    void connectToRunningInstance();
    void startLocalServer();
    void initLoginWidget();
    void watchForFirstFrame(QWidget *window);
    void handleArguments(const QString &first, const QString &second);
    void showPendingCrashNotice();
    void showLockProblem(const QString &problem);
    // Waits for the start's helper threads: the warm-up and the session-bus
    // connection.
    void joinStartHelpers();
    // The data manager; remembers that it exists so that it is shut down.
    DDataManager *dataManager();

    DLoginWidget *m_loginWidget = nullptr;
    QPointer<DMainWidget> m_mainWidget;
    QtLinguist *m_linguist = nullptr;
    bool m_secondInstance = false;
    LocalChannel *m_channel = nullptr;
    QString m_channelName;
    QPointer<QWidget> m_raiseWindow;
    DDataManager *m_dataManager = nullptr;
    DataFolderLock m_dataFolderLock;
    // This copy holds the data folder: no updater runs meanwhile.
    bool m_holdsDataFolder = false;
    std::thread m_sessionBusConnecting;
};
