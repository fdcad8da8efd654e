#include "crashDump/systemHelpers.h"

#include <QGuiApplication>
#include <QScreen>

int getWindowsVersion()
{
    // The system's name goes to the daily log with the other system
    // information (DDataManager::initInfo), not to the standard output.
    return 5;
}

float getScreenDpiY()
{
    if (getWindowsVersion() <= 1)
        return 96.0f;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 96.0f;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0f;
    return static_cast<float>(screen->logicalDotsPerInchY());
}
