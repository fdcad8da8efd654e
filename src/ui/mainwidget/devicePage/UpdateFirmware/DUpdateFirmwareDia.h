#pragma once
// The firmware update dialog: one row per offered keyboard and a moving
// warning not to unplug a keyboard while it is being updated. A row's
// Update click becomes sigStartHidUpgrade; the firmware flow reports back
// through the three setters, which may be called from any thread.

#include "ui/mainwidget/devicePage/hidStructInfoAll.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>

class CbNotice;
class DDeviceKeyboardLink;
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
    void setUpgradeDeviceList(QList<hidStructInfoAll> devices, QMap<QString, DDeviceKeyboardLink *> links);
    // Callable from any thread.
    void setUpgradeProgress(int total, int done);
    void setUpgradeSuccess();
    void setUpgradeFailed();

    QList<UpdateFirmwareInfoItem *> rows() const { return m_rows; }

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();

private slots:
    void onStartUpgradeing();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void on_pushButton_Close_clicked();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void applyTheme();

    QVBoxLayout *m_rowsLayout = nullptr;
    UpdateFirmwareInfoItem *m_currentRow = nullptr;
    QList<UpdateFirmwareInfoItem *> m_rows;
    CbNotice *m_notice = nullptr;
    std::atomic<int> m_progressGate{-1};
    bool m_closing = false;

    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    TextMoveWidget *widget_Tip = nullptr;
};
