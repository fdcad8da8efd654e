// Dialogs the main window hosts over a dimmed window: the macro, advanced-key
// and Snap Tap editors, the hardware-sensing colour dialog and the settings.

#include "ui/mainwidget/dmainwidget.h"

#include "DDataManager.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/DParameterConfigDia.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QDebug>
#include <QScreen>

#include <algorithm>

void DMainWidget::layOverlay()
{
    removeOverlay();
    auto *overlay = new QWidget(this, Qt::FramelessWindowHint);
    overlay->resize(size());
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    overlay->show();
    overlayWidget = overlay;
}

void DMainWidget::removeOverlay()
{
    if (!overlayWidget)
        return;
    overlayWidget->hide();
    overlayWidget->deleteLater();
    overlayWidget = nullptr;
    overlayOwner = nullptr;
}

void DMainWidget::tieOverlayTo(QObject *dialog)
{
    overlayOwner = dialog;
    // However the dialog ends, the window does not stay dimmed.
    connect(dialog, &QObject::destroyed, this, [this, dialog] {
        if (overlayOwner == dialog)
            removeOverlay();
        // isNull(), not a conversion: the dying dialog may be one of the
        // two, and is no longer of its class while it is destroyed.
        if (seniorKeysPage.isNull() && snapTapPage.isNull())
            editorOpen = false;
    });
}

void DMainWidget::placeOverWindow(QWidget *dialog)
{
    // Centred over the window, but inside the screen's free area: on a small
    // screen the window fills it, and an editor taller than the window would
    // start above the screen and end under the panel. One taller than the
    // free area gives up the difference.
    const QRect free = screen() ? screen()->availableGeometry() : QRect();
    if (free.isValid() && dialog->height() > free.height())
        dialog->setFixedHeight(free.height());
    QRect place(QPoint(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2), dialog->size());
    if (free.isValid()) {
        place.moveRight(std::min(place.right(), free.right()));
        place.moveLeft(std::max(place.left(), free.left()));
        place.moveBottom(std::min(place.bottom(), free.bottom()));
        place.moveTop(std::max(place.top(), free.top()));
    }
    dialog->move(place.topLeft());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

void DMainWidget::onShowMacroPage()
{
    layOverlay();
    const KeyboardSession *shown = devicePage->keyboardSessions()->current();
    auto *page = new DMacroPage(m_services.settings, shown ? shown->state()->model() : QString(), this);
    connect(page, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    connect(page, &DMacroPage::sigMacroListHaveChanged, devicePage, &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(page, &DMacroPage::sigMacroDeleted, devicePage, &DDevicePage::onMacroDeleted);
    tieOverlayTo(page);
    page->setMacroXmlPath(macroXmlPath.constData());
    placeOverWindow(page);
}

void DMainWidget::onMacroPageClose()
{
    removeOverlay();
}

void DMainWidget::onShowSeniorKeysPage()
{
    editorOpen = true;
    layOverlay();
    seniorKeysPage = new DSeniorKeysPage(m_services.settings, this);
    KeyboardSession *shown = devicePage->keyboardSessions()->current();
    seniorKeysPage->setKeyboard(shown ? shown->controller() : nullptr);
    connect(seniorKeysPage, &DSeniorKeysPage::sigSeniorKeysPageClose, this, &DMainWidget::onSeniorKeysPageClose);
    tieOverlayTo(seniorKeysPage);
    placeOverWindow(seniorKeysPage);
}

void DMainWidget::onSeniorKeysPageClose()
{
    seniorKeysPage = nullptr;
    editorOpen = false;
    removeOverlay();
}

void DMainWidget::onShowSnapTapPage()
{
    editorOpen = true;
    layOverlay();
    KeyboardSession *current = devicePage->keyboardSessions()->current();
    snapTapPage = new DSnapTapPage(current ? current->state() : nullptr, current ? current->controller() : nullptr, this);
    connect(snapTapPage, &DSnapTapPage::sigSnapTapPageClose, this, &DMainWidget::onSnapTapPageClose);
    // The editor's switch is the shown keyboard's.
    HallEffectRelay *relay = devicePage->hallEffect();
    connect(snapTapPage, &DSnapTapPage::sigSnapTapSwitchQuery, relay, &HallEffectRelay::onQuerySnaptapBindingKeyStatus);
    connect(snapTapPage, &DSnapTapPage::sigSnapTapSwitchSet, relay, &HallEffectRelay::onSetSnaptapBindingKeyStatus);
    connect(snapTapPage, &DSnapTapPage::sigQzapDataSaveToDevice, this, &DMainWidget::onQzapDataSaveToDevice);
    tieOverlayTo(snapTapPage);
    placeOverWindow(snapTapPage);
}

void DMainWidget::onSnapTapPageClose()
{
    snapTapPage = nullptr;
    editorOpen = false;
    removeOverlay();
}

void DMainWidget::onQzapDataSaveToDevice()
{
    if (devicePage)
        devicePage->theKeyboardIntoDownloading_Start(1);
}

void DMainWidget::onTheKeyboardDownloadingStatusBack_QZAP(int statusNum)
{
    if (snapTapPage)
        snapTapPage->showQzapSaveResult(statusNum);
}

void DMainWidget::onRemoveCurrentOpenHid()
{
    if (!editorOpen)
        return;
    // The editors edit the removed keyboard's data: they close with it. An
    // open macro editor stays, since macros do not belong to one keyboard.
    if (seniorKeysPage) {
        disconnect(seniorKeysPage, nullptr, this, nullptr);
        seniorKeysPage->close();
    }
    if (snapTapPage) {
        disconnect(snapTapPage, nullptr, this, nullptr);
        snapTapPage->close();
    }
    seniorKeysPage = nullptr;
    snapTapPage = nullptr;
    editorOpen = false;
    removeOverlay();
}

void DMainWidget::onLightHardwareSensingColorChang(int typeIndex)
{
    sensingColorType = typeIndex;
    layOverlay();
    // The shown keyboard's profile being edited.
    KeyboardSession *current = devicePage->keyboardSessions()->current();
    const QString profileFile =
        current ? current->controller()->storeFiles()->path(KeyboardStoreFiles::Profile) : QString();
    auto *dialog = new DParameterConfigDia(profileFile, current ? current->state()->profileIndex() : 1, this);
    dialog->loadColorConfig(typeIndex);
    connect(dialog, &DParameterConfigDia::sigTheParameterConfigDiaClose, this,
            &DMainWidget::onLightHardwareSensingColorChangClose);
    tieOverlayTo(dialog);
    placeOverWindow(dialog);
}

void DMainWidget::onLightHardwareSensingColorChangClose(int closeType)
{
    if (closeType == 0)
        m_services.settings->sendHardwareSensingColorChanged(sensingColorType);
    removeOverlay();
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    layOverlay();
    auto *dialog = new DSettingsDia(m_services.switchLanguage, m_services.settings, this);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    // Also a close that does not come through the dialog's own button or
    // Escape lifts the overlay.
    tieOverlayTo(dialog);
    placeOverWindow(dialog);
}

void DMainWidget::onSettingsWindowClose()
{
    removeOverlay();
}
