/*
 * Starts Qt's application object, keeps the instance id beside it, and holds the activation window
 * through a guarded pointer that turns null with the window.
 */
#include "ui/QtSingleApplication.h"

#include <QWidget>

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_id(appId)
{
}

QtSingleApplication::~QtSingleApplication() = default;

void QtSingleApplication::setActivationWindow(QWidget *aw, bool activateOnMessage)
{
    m_activationWindow = aw;
    m_activateOnMessage = activateOnMessage;
}

QWidget *QtSingleApplication::activationWindow() const
{
    return m_activationWindow.data();
}
