#pragma once
// The device page: the list of connected keyboards, the open keyboard's
// picture, profiles and feature pages. For now only the connections the main
// window makes to it; the page itself comes with its own change.

#include <QString>
#include <QWidget>

class DDevicePage : public QWidget
{
    Q_OBJECT

public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // A supported keyboard arrived (11) or went away (12): enumerate again.
    void theUSB_HaveChangedEvent(int eventType, QString hidPath);
    // Starts a download to the keyboard (0 key customisation page, 1 Snap
    // Tap editor); returns at once.
    void theKeyboardIntoDownloading_Start(int signalFrom);
    void updateThemeStyle();
    void retranslateText();
    void setDeviceListVisible(bool visible);
    void stopLightEngineIfRunning();

signals:
    void sigShowMacroPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    void sigShowSeniorKeysPage();
    void sigShowSnapTapPage();
    void sigRemoveCurrentOpenHid();
    void sigTheKeyboardDownloadingStatusBack_QZAP(int statusNum);
    void sigLightHardwareSensingColorChang_Back(int typeIndex);
    void sigMacroListHaveChangedSendToDevice(QString, QString);
};
