/*
 * Runs one version check at a time on a worker thread and reports its end through finished().
 * start() builds the client and hands the job to the worker; run() does the blocking steps in
 * order: app id, login, download, reading the file. The first step that fails sets the status and
 * ends the check. The result lives in a shared object that the job fills and the closing call
 * reads.
 */
#include "appUpdate/DAppUpdateCheck.h"

#include "appUpdate/DUpdateWorker.h"

#include <QDebug>
#include <QDir>

DAppUpdateCheck::DAppUpdateCheck(QObject *parent)
    : QObject(parent), m_worker(new DUpdateWorker(this)), m_options(updateServer::configuredTransferOptions())
{
    qRegisterMetaType<appUpdateCheckResult>();
}

DAppUpdateCheck::~DAppUpdateCheck()
{
    // Stopped here, while this object is still whole, because the closing call uses it; after the
    // stop that call no longer runs.
    m_worker->stopAndWait();
}

bool DAppUpdateCheck::isRunning() const
{
    return m_worker->isRunning();
}

bool DAppUpdateCheck::start(const ftpAccountInfo &account, const QString &appId, const QString &downloadFolder)
{
    if (m_worker->isRunning())
        return false;
    const std::shared_ptr<ftpCurlClient> client = updateServer::clientFor(account, m_options);
    auto result = std::make_shared<appUpdateCheckResult>();
    // The job captures copies and shared pointers but not this, so a thread that outlasts its stop
    // still has valid data. Only the closing call, run on the worker object's thread, touches
    // this. The job writes the result before that call is posted, so the two never use it at once.
    return m_worker->start([client, result, appId, downloadFolder] { *result = run(*client, appId, downloadFolder); },
                           [this, result] { emit finished(*result); }, [client] { client->cancel(); });
}

appUpdateCheckResult DAppUpdateCheck::run(ftpCurlClient &client, const QString &appId, const QString &downloadFolder)
{
    appUpdateCheckResult result;
    // The id becomes part of the server path, so it is checked before any connection is made.
    if (!updateServer::isValidAppId(appId)) {
        result.status = appUpdateCheckResult::VersionFileMissing;
        result.error = QStringLiteral("the app id cannot name a server folder");
        return result;
    }
    // A separate login test lets the caller tell an unreachable server from a missing version
    // file.
    if (!client.checkLogin()) {
        result.status = appUpdateCheckResult::ServerUnreachable;
        result.error = client.lastError();
        return result;
    }
    qDebug() << "Connect To Server [Start DownloadFile]";
    if (!QDir().mkpath(downloadFolder)
        || !client.downloadFile(updateServer::versionInfoPath(appId), downloadFolder + QLatin1Char('/'), false,
                                updateServer::kMaxVersionFileBytes)) {
        result.status = appUpdateCheckResult::VersionFileMissing;
        result.error = client.lastError();
        return result;
    }
    qDebug() << "Connect To Server [Start DownloadFile] OK";
    result.info = updateServer::readVersionInfo(downloadFolder + QStringLiteral("/VersionInfo.ini"), appId);
    result.status = result.info.valid ? appUpdateCheckResult::Ok : appUpdateCheckResult::VersionFileInvalid;
    result.error = result.info.error;
    return result;
}
