#pragma once
// Application base of a program that runs as a single instance.
//
// It is a QApplication that carries the application's instance id and the
// window to bring forward when another copy of the program asks for it. The
// guard that tells the copies apart (InstanceLock) and the channel between
// them are owned by the application object built on top of this class.

#include <QApplication>
#include <QPointer>
#include <QString>

class QWidget;

class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(const QString &appId, int &argc, char **argv);
    ~QtSingleApplication() override;

    QString id() const { return m_id; }

    // The window that stands for the running copy: the one that is brought
    // forward when another copy calls. Forgotten when it is destroyed.
    void setActivationWindow(QWidget *aw, bool activateOnMessage = true);
    QWidget *activationWindow() const;

private:
    QString m_id;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = true;
};
