// The profiles of the open keyboard, one profile file per layer, as the
// page shows them: the profile bar (DeviceProfileBar: the list, its menu,
// rename, reset and restore) set up on the page's form, the current profile
// handed to the feature pages and the lights, the keys it binds marked, and
// the switch between the Default and the FN layer.
//
// Every change of the current profile is written into the open layer's file
// first; updateDataAndSendToNeedPage then reads it back from there and hands
// it on.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "ui_DDevicePage.h"
#include "ui_DDevicePageKeyboard.h"

#include "DDataManager.h"
#include "deviceDiscovery/deviceRecords.h"
#include "lightSettings/LightProfileStore.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"
#include "ui/mainwidget/devicePage/KeyboardStateBanner.h"
#include "ui/mainwidget/devicePage/KeyboardViewPanel.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DNoticeBanner.h"
#include "ui/widgets/themeColor.h"

#include <QDebug>
#include <QPushButton>

// ---- the profile bar ---------------------------------------------------------------------------

void DDevicePage::setUpProfileBar()
{
    DeviceProfileBar::Widgets widgets;
    widgets.page = this;
    widgets.list = half()->comboBox_profileList;
    widgets.operate = half()->pushButton_ProfileOperate;
    widgets.save = half()->pushButton_Save;
    widgets.cancel = half()->pushButton_Cancel;
    widgets.reset = half()->pushButton_Reset;
    widgets.name = half()->lineEdit_profileName;
    widgets.rows = half()->stackedWidget_2;
    widgets.listRow = half()->page_ProfileList;
    widgets.renameRow = half()->page_ModifyName;
    // What lasts longer than a toast: a profile file that cannot be read,
    // above the profile controls.
    widgets.banner = new DNoticeBanner(half()->frame_RightTop);
    half()->verticalLayout_3->insertWidget(half()->verticalLayout_3->indexOf(half()->frame_Operate), widgets.banner);

    DeviceProfileBar::Page page;
    page.services = m_services;
    page.desktopPath = m_desktopPath;
    page.tip = [this](const QString &text) { showTip(text); };
    page.centredTip = [this](const QString &text) { m_toast->showNoticeAtPoint(text, rect().center()); };
    page.profileFile = [this] { return m_xmlProfilePath; };
    page.newProfile = [this] {
        KeyboardController::NewProfile profile;
        const ::KeyboardState *shown = shownState();
        profile.lightSynchronize = m_services.settings->isLightSynchronize();
        profile.keyCount = m_deviceInfo.keyCount;
        profile.model = deviceRecords::modelOf(m_deviceInfo);
        profile.magnetic = shown && shown->deviceType() == device::kMagneticDeviceType;
        for (keyboardButCustom *button : m_viewKeys->getKeyInfoList()) {
            if (button && button->getKeyCode() != 0)
                profile.keys.append({button->getKeyCode(), button->getGridRow(), button->getGridColumn()});
        }
        profile.travel = shown ? shown->travelRange().total : 0;
        return profile;
    };
    page.opening = [this] { return m_sessions->isOpening(); };
    page.showProfile = [this] { updateDataAndSendToNeedPage(); };
    page.showPickedProfile = [this] { showPickedProfile(); };
    page.resendTriggerValues = [this] { hallEffect()->AxisTriggerDataUpdate(); };
    page.lightsStop = [this] { stopLightEngine(); };
    page.lightsStart = [this] { startLightEngine(); };
    page.resetDefaultsSent = [this] { hallEffect()->resetTriggerPage(); };
    page.resetKeysRead = [this](const KeyTriggerValues &values) { drawKeyTriggerValues(values); };
    page.resetDeadZonesCleared = [this] {
        for (keyboardButCustom *button : m_viewKeys->getKeyInfoList())
            button->setDeadZoneNum(0, 0);
    };
    m_profileBar = new DeviceProfileBar(widgets, std::move(page), this);

    // Where the keyboard does not hold what the profile shows, under it.
    KeyboardStateBanner::Page bannerPage;
    bannerPage.profileName = [this] {
        QString name;
        for (int i = 0; i < half()->comboBox_profileList->count(); ++i) {
            if (half()->comboBox_profileList->itemData(i).toInt() == currentProfile())
                name = half()->comboBox_profileList->itemText(i);
        }
        return name;
    };
    bannerPage.downloadButton = [this] {
        // The key page's button, as it is named in this edition.
        const auto *download = customKeysPage()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        return download ? download->text() : QStringLiteral("Download");
    };
    bannerPage.keyboardShown = [this] { return m_sessions->current() != nullptr; };
    m_stateBanner = new KeyboardStateBanner(new DNoticeBanner(half()->frame_RightTop), std::move(bannerPage), this);
    half()->verticalLayout_3->insertWidget(half()->verticalLayout_3->indexOf(half()->frame_Operate), m_stateBanner->banner());
}

// ---- the open layer's profiles ---------------------------------------------------------------

void DDevicePage::loadProfileList()
{
    m_profileBar->loadList();

    // The keys the current profile binds carry a mark.
    DDataManager *data = DDataManager::instance();
    const QColor checked = ThemeColor::opaque(data->getThemeColorInfo().TextCheckedColor);
    const QMap<int, keyboardButCustom *> buttons = m_viewKeys->getKeyButtonMap();
    for (keyboardButCustom *button : buttons) {
        button->setCustomKeyFillColor(checked);
        button->setCustomKeyBorderColor(checked);
        button->setCustomKeyMark(false);
    }
    std::list<profileKeyInfoStu> bindings;
    if (KeyboardController *keyboard = controller())
        keyboard->profileBindings(currentProfile(), &bindings);
    for (const profileKeyInfoStu &binding : bindings) {
        if (keyboardButCustom *button = buttons.value(QByteArray::fromStdString(binding.keyCode).toInt()))
            button->setCustomKeyMark(true);
    }
}

void DDevicePage::updateDataAndSendToNeedPage()
{
    // The current profile may change: a rename row open for the last one
    // must not rename this one.
    m_profileBar->endRename();
    DDataManager *data = DDataManager::instance();
    qDebug() << "updateDataAndSendToNeedPage: the pages go back to key customisation";
    data->clearSelectedKey();
    resetPageButtons();
    ui->toolButton_CustomKey->setCheckedStatus(true);
    onCurIndexChangedMainPage(device::kCustomKeysPage);
    if (m_keyboardView)
        m_keyboardView->clearMultiSelectMode();

    // The profile the file names as current, or its first one.
    selectProfile(KeyboardController::profileToEdit(m_xmlProfilePath));
    qDebug() << "updateDataAndSendToNeedPage: profile" << currentProfile() << "of" << m_xmlProfilePath;
    if (KeyboardSession *session = m_sessions->current()) {
        session->controller()->keepReportsIn(m_xmlProfilePath);
        session->controller()->useProfileFile(m_xmlProfilePath);
    }

    KeyboardController *keyboard = controller();
    const KeyboardController::ProfileLightModes modes =
        keyboard ? keyboard->profileLightModes(currentProfile()) : KeyboardController::ProfileLightModes();
    qDebug() << "updateDataAndSendToNeedPage: light modes" << modes.keyboard << modes.side << "running"
             << modes.running << "synchronised" << modes.synchronize;

    // The key customisation, performance and lighting pages take the
    // profile here.
    customKeysPage()->setCurrentProfileIndex(currentProfile());
    customKeysPage()->setProfileXmlPath(m_xmlProfilePath);
    performancePage()->setCurrentProfileIndex(currentProfile());
    performancePage()->setKeyboard(controller());
    lightsPageTakeProfile();
    loadProfileList();
    qDebug() << "updateDataAndSendToNeedPage: profile list loaded";
    // Whether the keyboard holds the key settings shown now (an open looks
    // once it has ended).
    if (!m_open)
        checkKeySettingsOnKeyboard();

    // On the default layer of a magnetic keyboard, the keys the magnetic
    // profile binds are drawn as customised.
    if (shownState() && shownState()->isMagnetic() && currentLayer() == 0) {
        std::list<profileKeyInfoStu> bindings;
        if (keyboard)
            keyboard->magneticBindings(&bindings);
        const QMap<int, keyboardButCustom *> buttons = m_viewKeys->getKeyButtonMap();
        const QColor colour = data->getDefaultKeyColor();
        for (const profileKeyInfoStu &binding : bindings) {
            if (keyboardButCustom *button = buttons.value(QByteArray::fromStdString(binding.keyCode).toInt())) {
                button->setCustomKeyFillColor(colour);
                button->setCustomKeyBorderColor(colour);
                button->setCustomKeyMark(true);
            }
        }
        qDebug() << "updateDataAndSendToNeedPage: magnetic bindings marked";
    }
}

void DDevicePage::checkKeySettingsOnKeyboard()
{
    KeyboardSession *session = currentSession();
    m_stateBanner->check(currentProfile(), m_xmlProfilePath, session && session->lacksKeySettings());
}

// ---- switching profiles and layers -------------------------------------------------------------------

void DDevicePage::showPickedProfile()
{
    // The feature page shown before the pick is shown again after it.
    const int featurePage = m_currentFeaturePage;
    updateDataAndSendToNeedPage();

    if (currentLayer() == 0) {
        takeViewKeys();
        // The lighting page shows the profile's keyboard light once it exists.
        for (keyboardButCustom *button : m_viewKeys->getKeyInfoList()) {
            button->setLightShowEnabled(false);
            button->setLightColorShowStatus(true);
        }
        if (shownState() && shownState()->hasSideLight()) {
            colorInfoData side{};
            if (controller()
                && controller()->lightStore()->readLightRecord(
                    currentProfile(), 1, controller()->profileLightModes(currentProfile()).side, &side)) {
                controller()->chooseSideLightEffect(side);
                lightsPage()->sendSideLightConfig(side);
            }
        }
        // The new profile's key light goes to the keyboard (the lighting
        // tab reloads it when it is shown again below).
        if (featurePage != 1)
            lightsPage()->reloadProfileLightMode();
    }
    hallEffect()->AxisTriggerDataUpdate();
    if (featurePage > 0)
        onCurIndexChangedMainPage(featurePage);
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int layer)
{
    if (layer == currentLayer())
        return;
    selectLayer(layer);
    m_profileBar->layerChanged();
    qDebug() << "Layer switched to" << (layer == 0 ? "Default" : "FN");
    // The layer's profile file, as the keyboard's controller names it.
    KeyboardSession *shown = m_sessions->current();
    m_xmlProfilePath = shown ? shown->controller()->layerProfileFile(layer) : QString();
    updateDataAndSendToNeedPage();
    if (KeyboardSession *session = m_sessions->current()) {
        // The keys the keyboard keeps for itself on the FN layer are usable
        // on the default layer only.
        for (const QPair<int, int> &place : session->controller()->fnLayerKeptKeys()) {
            if (place.first < 0 || place.first >= 6 || place.second < 0 || place.second >= 22)
                continue;
            if (keyboardButCustom *button = m_viewPanel->keyAt(place.first, place.second))
                button->setKeyUsableStatus(layer == 0);
        }
    }
    if (shownState() && shownState()->isMagnetic())
        customKeysPage()->setPressModeSelectVisible(layer);
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // Not shown yet, the profile bar takes the profile when it is.
    if (m_profileBar)
        m_profileBar->onCustomEventChangProfile(changeProfileIndex);
}
