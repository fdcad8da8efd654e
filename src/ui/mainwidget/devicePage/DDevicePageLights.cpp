// A profile's lights: the default light items and custom-light schemes a new
// profile gets, and the custom-light scheme being edited on the lighting
// page (picking a scheme, painting the selected keys, storing the scheme).

#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "DDataManager.h"
#include "deviceDiscovery/deviceRecords.h"
#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QDebug>

namespace {

constexpr int kStoredAlpha = 128;

} // namespace

// ---- a new profile's lights ---------------------------------------------------------------------

void DDevicePage::addDefaultLightInfo(KeyboardController *keyboard, int profileIndex)
{
    if (!keyboard) {
        qDebug() << "No keyboard: profile" << profileIndex << "gets no light settings";
        return;
    }
    keyboard->addDefaultLights(profileIndex, DDataManager::instance()->isLightSynchronize());
}

void DDevicePage::addDefaultCustomLights(KeyboardController *keyboard, int profileIndex)
{
    if (!keyboard) {
        qDebug() << "No keyboard: profile" << profileIndex << "gets no custom-light schemes";
        return;
    }
    keyboard->addDefaultCustomLights(profileIndex, m_deviceInfo.keyCount, deviceRecords::modelOf(m_deviceInfo));
}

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
    if (!keyboard)
        return;
    // Keys left black are not stored: a black key is an unlit one.
    std::list<customLightKeyDataInfo> stored;
    for (int row = 0; row < keyboardLightPainter::kRows; ++row) {
        for (int column = 0; column < keyboardLightPainter::kColumns; ++column) {
            keyboardButCustom *button = m_lightPainter->keyButton(row, column);
            if (!button)
                continue;
            const QColor colour = button->getCustomLightColor();
            if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
                continue;
            customLightKeyDataInfo key{};
            qstrncpy(key.keyIndex, QByteArray::number(button->getKeyCode()).constData(), sizeof key.keyIndex);
            qstrncpy(key.keyName, button->getKeyCharacter().toLatin1().constData(), sizeof key.keyName);
            key.row = row;
            key.column = column;
            key.R = colour.red();
            key.G = colour.green();
            key.B = colour.blue();
            key.alpha = kStoredAlpha;
            stored.push_back(key);
        }
    }
    if (!keyboard->storeCustomLightScheme(currentProfile(), scheme, stored))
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
    // Every key goes dark first: keys the scheme does not list show no
    // colour.
    const QColor black(0, 0, 0, 255);
    for (int row = 0; row < keyboardLightPainter::kRows; ++row) {
        for (int column = 0; column < keyboardLightPainter::kColumns; ++column) {
            if (keyboardButCustom *button = m_lightPainter->keyButton(row, column)) {
                button->setKeyLightColor(black);
                button->setCustomLightColor(black);
            }
        }
    }
    bool numeric = false;
    const int scheme = schemeIndex.toInt(&numeric);
    std::list<customLightKeyDataInfo> keys;
    if (numeric) {
        if (KeyboardController *keyboard = controller())
            keyboard->customLightScheme(currentProfile(), scheme, &keys);
    }
    for (const customLightKeyDataInfo &key : keys) {
        if (key.row < 0 || key.row >= keyboardLightPainter::kRows || key.column < 0
            || key.column >= keyboardLightPainter::kColumns)
            continue;
        if (keyboardButCustom *button = m_lightPainter->keyButton(key.row, key.column)) {
            const QColor colour(key.R, key.G, key.B, 255);
            button->setKeyLightColor(colour);
            button->setCustomLightColor(colour);
        }
    }
    m_customLightFlagIndex = usingFlagIndex;
    if (KeyboardController *keyboard = lightController())
        keyboard->takeCustomLightColours(0, usingFlagIndex);
}
