#pragma once
// One keyboard of the firmware update dialog: its names, installed and new
// firmware version, the progress of its update and the "Update" button.
// The button tells the dialog (once) that this keyboard is to be updated;
// once the update has started, the dialog has the row ask the keyboard to
// restart into its boot loader.

#include "deviceBase/hidStructInfoAll.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class KeyboardController;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // controller: the keyboard's, when it is connected.
    void setHidStructInfo(hidStructInfoAll info, KeyboardController *controller, QString sn);
    void setUpdateButtonEnabled(bool enabled);
    void setProgressNum(int percent);
    void showUpgradeSuccess();
    void showUpgradeFailed();
    // Asks the keyboard to restart into its boot loader.
    void requestBootMode();

    QString getHidPath() const { return strHidPath; }
    QString getSn() const { return strSn; }
    QString getHidName() const { return strHidName; }
    int getHidUsbOrDongle() const { return hidUsbOrDongle; }

signals:
    void sigStartUpgradeing();

private slots:
    void on_pushButton_Update_clicked();

private:
    void buildForm();
    void applyTheme();

    // The keyboard's session, which goes when the keyboard does.
    QPointer<KeyboardController> m_controller;
    QString strHidPath;
    QString strSn;
    QString strHidName;
    int hidUsbOrDongle = 0;
    bool m_bootRequested = false;

    QFrame *frame_Bg110 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_HidLikeName = nullptr;
    QLabel *label_OldVer = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_5 = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *label_ProgressNum = nullptr;
    QLabel *label_NewVer = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *pushButton_Update = nullptr;
    QLabel *label_SuccessfulTip = nullptr;
};
