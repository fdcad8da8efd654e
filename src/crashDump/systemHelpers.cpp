#include "crashDump/systemHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <cstdio>

int getWindowsVersion()
{
    const QByteArray name = QSysInfo::prettyProductName().toUtf8();
    std::printf("%s\n", name.constData());
    std::fflush(stdout);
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
