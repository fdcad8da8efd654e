#pragma once
// Creating the data manager installs the daily log's message handler; the
// hook tests put Qt Test's back so they can check what the hook logs.

#include "DDataManager.h"

#include <QtGlobal>

inline void createDataManagerKeepingTestLog()
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    DDataManager::instance();
    qInstallMessageHandler(testHandler);
}
