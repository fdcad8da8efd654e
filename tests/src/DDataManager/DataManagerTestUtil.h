#pragma once
// Helpers for the data manager's tests: builds data managers over the
// test's own (empty) home, with chosen settings files, and keeps the test
// framework's message handler in place of the daily log's.

#include "DDataManager.h"
#include "MonitorInfoGetAbout/getPcInfoThread.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

class DDataManagerTestAccess
{
public:
    static void storeSensorValues(DDataManager &dm, const float values[13], const bool found[13] = nullptr)
    {
        dm.storeSensorValues(values, found);
    }
    static bool sensingReady(const DDataManager &dm) { return dm.m_sensingReady; }
    static void setSensingReady(DDataManager &dm, bool ready) { dm.m_sensingReady = ready; }
    static getPcInfoThread *pcInfoThread(const DDataManager &dm) { return dm.m_pcInfoThread; }
    static bool pollRunning(const DDataManager &dm) { return dm.m_pollRunning; }
    static bool pollThreadStarted(const DDataManager &dm) { return dm.m_pollThread != nullptr; }
    static QThread *pollThread(const DDataManager &dm) { return dm.m_pollThread; }
};

namespace DataManagerTest {

inline QString appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

inline QString userConfigFile()
{
    return appDataDir() + QStringLiteral("/UserConfig/DrovikConfig.ini");
}

// Removes what an earlier data manager of this test left behind.
inline void clearAppData()
{
    QDir(appDataDir()).removeRecursively();
}

// Writes the user settings file with raw content.
inline void writeUserFile(const QByteArray &content)
{
    QDir().mkpath(appDataDir() + QStringLiteral("/UserConfig"));
    QFile file(userConfigFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

inline QVariant userValue(const QString &key)
{
    QSettings user(userConfigFile(), QSettings::IniFormat);
    return user.value(key);
}

inline bool userHas(const QString &key)
{
    QSettings user(userConfigFile(), QSettings::IniFormat);
    return user.contains(key);
}

// Everything the daily log holds so far.
inline QByteArray readLogs()
{
    QByteArray all;
    const QDir logs(appDataDir() + QStringLiteral("/logDir"));
    for (const QString &name : logs.entryList(QDir::Files, QDir::Name)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

// Builds a data manager; an empty defaultConfig reads the shipped default
// settings. The test framework's message handler is put back afterwards.
inline std::unique_ptr<DDataManager> make(const QString &defaultConfig = QString())
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    std::unique_ptr<DDataManager> dm = defaultConfig.isEmpty() ? std::make_unique<DDataManager>()
                                                               : std::make_unique<DDataManager>(defaultConfig);
    qInstallMessageHandler(testHandler);
    return dm;
}

} // namespace DataManagerTest
