#pragma once
// The application version check against the update server: a login test of
// the update account and the download of the version information file, on
// a worker thread; the window stays responsive however the server behaves.
// The main window decides from the result whether to offer an update.
//
// Uses Qt Core only.

#include "DDataManager.h"
#include "appUpdate/ftpCurlClient.h"
#include "appUpdate/updateServerFiles.h"

#include <QMetaType>
#include <QObject>


class DUpdateWorker;

struct appUpdateCheckResult
{
    enum Status {
        Ok,                 // info holds the server's version
        ServerUnreachable,  // no login on the update server
        VersionFileMissing, // the version information file did not come
        VersionFileInvalid, // it came, but holds what may not be used
    };
    Status status = ServerUnreachable;
    QString error;
    updateServer::VersionInfo info;
};
Q_DECLARE_METATYPE(appUpdateCheckResult)

class DAppUpdateCheck : public QObject
{
    Q_OBJECT

public:
    explicit DAppUpdateCheck(QObject *parent = nullptr);
    ~DAppUpdateCheck() override;

    void setTransferOptions(const ftpTransferOptions &options) { m_options = options; }
    ftpTransferOptions transferOptions() const { return m_options; }
    bool isRunning() const;
    // Starts a check with this account unless one runs; its end is
    // finished(). False when one runs already (its end answers this one too).
    bool start(const ftpAccountInfo &account, const QString &appId, const QString &downloadFolder);

    // The check itself, on the calling thread.
    static appUpdateCheckResult run(ftpCurlClient &client, const QString &appId, const QString &downloadFolder);

signals:
    void finished(const appUpdateCheckResult &result);

private:
    DUpdateWorker *m_worker = nullptr;
    ftpTransferOptions m_options;
};
