#pragma once
// The firmware update dialog: one row per offered keyboard, a note of what
// the user should know (keyboards this build cannot update, why the last
// update failed) and a moving warning not to unplug a keyboard while it is
// being updated. A row's Update click becomes sigStartHidUpgrade; a receiver
// connected directly arms the update or refuses it (refuseUpgrade) before
// the row asks its keyboard to enter its boot mode. The firmware flow
// reports back through the three setters, which may be called from any
// thread.

#include "deviceBase/hidStructInfoAll.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>

class CbNotice;
class KeyboardSessions;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TextMoveWidget;
class UpdateFirmwareInfoItem;

class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT

public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    // One row per record, in list order; the map gives each record's link
    // (by HID path), whose transport the row's Update button uses.
    // sessions: the connected keyboards' (none: no row can ask its keyboard).
    void setUpgradeDeviceList(QList<hidStructInfoAll> devices, const KeyboardSessions *sessions);
    // Connected keyboards whose firmware this build cannot write.
    void setUnavailableModels(const QStringList &models);
    // Callable from any thread. `why`, when given, says what the user can
    // do about the failure.
    void setUpgradeProgress(int total, int done);
    void setUpgradeSuccess();
    void setUpgradeFailed(const QString &why = QString());
    // From a receiver of sigStartHidUpgrade: the update cannot start (and
    // the keyboard is not asked to enter its boot mode).
    void refuseUpgrade(const QString &why);

    QList<UpdateFirmwareInfoItem *> rows() const { return m_rows; }
    QString noteText() const;

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeFirmwareFailedBecause(QString why);

private slots:
    void onStartUpgradeing();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeFirmwareFailedBecause(const QString &why);
    void on_pushButton_Close_clicked();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void applyTheme();
    void showFailure(const QString &why);
    void showNote();

    QVBoxLayout *m_rowsLayout = nullptr;
    UpdateFirmwareInfoItem *m_currentRow = nullptr;
    QList<UpdateFirmwareInfoItem *> m_rows;
    CbNotice *m_notice = nullptr;
    std::atomic<int> m_progressGate{-1};
    bool m_closing = false;
    bool m_startRefused = false;
    QString m_unavailableNote;
    QString m_failureNote;

    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    TextMoveWidget *widget_Tip = nullptr;
    QLabel *label_Note = nullptr;
};
