// The custom-light scheme being edited on the lighting page: picking a
// scheme, painting the selected keys, storing the scheme. (The lights a new
// profile gets are its keyboard's controller's: addDefaultLights,
// addDefaultCustomLights.)

#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QDebug>

// ---- the custom-light scheme being edited ------------------------------------------------------------

void DDevicePage::saveCustomLightKeyColors(const QList<keyboardButCustom *> &keys)
{
    Q_UNUSED(keys)
    // The scheme the lighting page shows as current.
    const int scheme = lightsPage()->currentCustomLightIndex();
    if (scheme < 0) {
        qDebug() << "No custom-light scheme is picked; the key colours are not stored";
        return;
    }
    KeyboardController *keyboard = controller();
    if (keyboard && !keyboard->storeCustomLightScheme(currentProfile(), scheme, m_lightPainter->customSchemeKeys()))
        qDebug() << "Custom-light scheme" << scheme << "could not be cleared; its key colours are not stored";
}

void DDevicePage::onLightConfigHaveChanged_Custom(int unused, colorInfoData colorInfo)
{
    Q_UNUSED(unused)
    const QColor colour(colorInfo.color1R, colorInfo.color1G, colorInfo.color1B, 255);
    const QList<keyboardButCustom *> selected =
        m_keyboardView ? m_keyboardView->getSelectedKeys() : QList<keyboardButCustom *>();
    for (keyboardButCustom *button : selected) {
        button->setKeyLightColor(colour);
        button->setCustomLightColor(colour);
    }
    if (KeyboardController *keyboard = lightController())
        keyboard->takeCustomLightColours(1, m_customLightFlagIndex);
    saveCustomLightKeyColors(selected);
    // The scheme's colours go into the keyboard's slot.
    lightsPage()->resendCustomLightConfig();
}

void DDevicePage::onCustomLightItemHaveChanged(int usingFlagIndex, QString schemeIndex, QString schemeName)
{
    Q_UNUSED(schemeName)
    bool numeric = false;
    const int scheme = schemeIndex.toInt(&numeric);
    std::list<customLightKeyDataInfo> keys;
    if (numeric) {
        if (KeyboardController *keyboard = controller())
            keyboard->customLightScheme(currentProfile(), scheme, &keys);
    }
    m_lightPainter->showCustomScheme(keys);
    m_customLightFlagIndex = usingFlagIndex;
    if (KeyboardController *keyboard = lightController())
        keyboard->takeCustomLightColours(0, usingFlagIndex);
}
