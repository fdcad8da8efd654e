#pragma once
// The application update dialog: offers the version found on the update
// server, lets the user skip it for good, and on "Update Now" downloads it
// on a worker thread (the Debian package with its progress, or the
// version's files) and checks its signature (updateSignature.h); an update
// without a valid one is refused and nothing of it is used. Then, when the
// user agrees:
//  - the package and its signature file go to the privileged package step
//    beside the program (tavrin-install-package) through pkexec, the
//    desktop's privilege prompt, while the dialog waits: as root it checks
//    the signature again on its own copy of the package, with the key
//    installed with the program, and has apt-get install that copy; once it
//    is installed the updater starts the program again. Without pkexec (or
//    when it cannot ask for the right, or there is no apt-get) the package
//    is opened with the desktop's handler for it, and the user is told to
//    install it there;
//  - the files go to the updater beside the program (tavrin-updater), which
//    checks their signed statement again, puts them in place once the
//    program has quit and starts it again.
// The program quits only when the hand-over has worked; otherwise it says
// why and goes on.

#include "appUpdate/ftpCurlClient.h"

#include <QByteArray>
#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class CbNotice;
class DDataManager;
class DUpdateWorker;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;

// What the dialog uses of the system; tests replace members.
struct DUpdateAppServices
{
    // A modal yes/no question; true for yes.
    std::function<bool(QWidget *parent, const QString &title, const QString &text)> askYesNo;
    // A modal message with one button.
    std::function<void(QWidget *parent, const QString &title, const QString &text)> showMessage;
    // Opens a file with the desktop's handler for its type; false when it
    // cannot.
    std::function<bool(const QString &file)> openWithDesktop;
    // Starts a program apart from this one; false when it did not start.
    std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
    // The running program's file: the updater lies beside it, and a files
    // update replaces the files of its folder.
    std::function<QString()> programFile;
    // Ends the program (its threads stopped, what is pending written).
    std::function<void()> quitApplication;
    // Whether the computer is online.
    std::function<bool()> internetConnected;
    // The program's settings: its version, edition, update account and
    // download folder.
    DDataManager *settings = nullptr;

    static DUpdateAppServices systemDefaults();
};

class DUpdateAppInfromDia : public QDialog
{
    Q_OBJECT

public:
    DUpdateAppInfromDia(QString version, QWidget *parent = nullptr);
    DUpdateAppInfromDia(QString version, DUpdateAppServices services, QWidget *parent = nullptr);
    ~DUpdateAppInfromDia() override;

    // The package's digest from the version information file; empty when
    // none is published.
    void setPackageDigest(const QByteArray &sha256) { m_packageSha256 = sha256; }
    // The files update's digests from the version information file, by path
    // relative to the version's folder; without them no file is taken.
    void setFileDigests(const QMap<QString, QByteArray> &sha256) { m_fileSha256 = sha256; }
    void setTransferOptions(const ftpTransferOptions &options) { m_options = options; }
    QString offeredVersion() const { return m_version; }

signals:
    void sigUpdateAppInfromDiaClose();
    void sigProgressNumUpgrade(int downloadProgressNum);
    void sigFtpFileDownloadOver();
    void sigFtpFileDownloadOver_AppDownload();
    // Bytes of the package that have arrived so far; emitted on the
    // download's thread.
    void sigPackageBytesArrived(int bytes);

private slots:
    void onProgressNumUpgrade(int updateUpgradeProgressNum);
    void on_pushButton_Close_clicked();
    void on_checkBox_SkipCurrentVersion_clicked();
    void on_pushButton_UpdateNow_clicked();
    void onFtpFileDownloadOver();
    void onFtpFileDownloadOver_AppDownload();
    void onTheDownloadOrUploadFileSize_Progressing(int progressSize);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void applyTheme();
    void startAppDownload();
    void startResourceDownload();
    // The download of either kind on the worker.
    void runDownload(bool package);
    void downloadFailed(const QString &error);
    void theOnlineFileDownloadOver(bool package);
    void updateProgressPercent(int progressSize);
    // The hand-overs, after the user said yes.
    void installPackage();
    void installerEnded(int exitCode, const QString &error);
    void openPackageWithDesktop(const QString &why);
    void handOverFiles();
    // Closes the dialog, then tells the user.
    void closeAndTell(const QString &text);

    DUpdateAppServices m_services;
    ftpTransferOptions m_options;
    QString m_version;
    QByteArray m_packageSha256;
    QMap<QString, QByteArray> m_fileSha256;
    QString m_location;
    // The downloaded package's digest, as its signature says, and the
    // signature file kept beside it.
    QByteArray m_signedSha256;
    QString m_signatureFile;
    bool m_installing = false;
    int m_lastPercent = 0;
    // Set by the download's thread, which may outlive the dialog.
    std::shared_ptr<std::atomic<qint64>> m_totalSize = std::make_shared<std::atomic<qint64>>(0);
    DUpdateWorker *m_worker = nullptr;
    CbNotice *m_notice = nullptr;

    // form
    QFrame *frame_5 = nullptr;
    QFrame *frame_Title = nullptr;
    QFrame *frame_LogoSet = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QFrame *frame_Bottom = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_IntoUpdate = nullptr;
    QWidget *page_DownloadRuning = nullptr;
    QWidget *page_DownloadFileProgress = nullptr;
    QWidget *page_DownloadOver = nullptr;
    QLabel *label = nullptr;
    QFrame *frame_4 = nullptr;
    QCheckBox *checkBox_SkipCurrentVersion = nullptr;
    QPushButton *pushButton_UpdateNow = nullptr;
    QLabel *label_3 = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *label_ProgressNum = nullptr;
    QLabel *label_OldVer = nullptr;
    QLabel *label_NewVer = nullptr;
    QLabel *label_OldVer_2 = nullptr;
    QLabel *label_NewVer_2 = nullptr;
    QWidget *label_Loading = nullptr;
};
