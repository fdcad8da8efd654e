#pragma once
// The settings dialog: the interface language, starting with the desktop
// session, close to tray and the update checks (General page), the About
// page and, in one edition, a Help page. Every change takes effect at once,
// is written to the user settings and confirmed by a toast.
//
// The dialog does not check for updates itself: its buttons signal the main
// window, which reports back through showNoUpgradeableDevice() and
// showAppUpdateCheckResult().

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class CbNotice;
class DDataManager;
class QLabel;
class QSettings;

namespace Ui {
class DSettingsDia;
}

class DSettingsDia : public QDialog
{
    Q_OBJECT

public:
    // Switches languages through the application object.
    // switchLanguage loads and installs a language; false when it cannot.
    // settings: the program's settings, which the dialog shows and changes.
    DSettingsDia(std::function<bool(int languageIndex)> switchLanguage, DDataManager *settings,
                 QWidget *parent = nullptr);
    ~DSettingsDia() override;

    void showNoUpgradeableDevice();
    // 0 no newer version, 1 no connection to the server; other values are
    // unknown results.
    void showAppUpdateCheckResult(int result);
    // The update server could not be reached or gave nothing usable.
    void showUpdateServerUnreachable();
    // The connected keyboards (model keys) need the chip vendor's flashing
    // library, which this build does not have.
    void showFirmwareUpdateUnavailable(const QString &models);
    void loadAboutInfo();
    void showFirmwareInfo();
    void updateThemeStyle();

    // The language list's entries, in list order.
    static QStringList languageNames();
    // The language index of a list entry's text; 1 when no entry matches.
    static int languageIndexOfEntry(const QString &entryText);
    // Has the application object load and install a language.
    static bool switchApplicationLanguage(int languageIndex);

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    void sigUpdateApp();

private slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Close_clicked();
    void on_comboBox_Language_currentIndexChanged(QString text);
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckAppUpdate_clicked();
    void on_pushButton_SoftwareUpgrade_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void setCodeTexts();
    void fillThemeList();
    void selectThemeEntry(int themeIndex);
    void selectLanguageEntry(int languageIndex);
    void showToast(const QString &text);
    // Writes one value to the user settings file; false when the file could
    // not be written.
    bool writeSetting(const QString &key, const QVariant &value);
    QString linkText() const;

    Ui::DSettingsDia *ui = nullptr;
    CbNotice *m_notice = nullptr;
    // Shown under the software upgrade when the settings let the update
    // server be used without TLS.
    QLabel *m_plainFtpWarning = nullptr;
    QStringList m_languageNames;
    QString m_companyLink;
    QString m_companyName;
    QString m_userIniPath;
    std::unique_ptr<QSettings> m_settings;
    int m_themeIndex = 0;
    int m_languageIndex = 1;
    std::function<bool(int)> m_switchLanguage;
    DDataManager *m_dataManager = nullptr;
};
