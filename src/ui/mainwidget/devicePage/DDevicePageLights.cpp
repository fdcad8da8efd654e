// A profile's lights: the default light items and custom-light schemes a new
// profile gets, and the custom-light scheme being edited on the lighting
// page (picking a scheme, painting the selected keys, storing the scheme).

#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "DDataManager.h"
#include "deviceDiscovery/deviceRecords.h"
#include "deviceBase/storeArgs.h"
#include "keyboardLayout/DefaultCustomLightLists.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr int kSchemes = 5;
constexpr int kStoredAlpha = 128;

using storeArgs::local;
using storeArgs::number;

} // namespace

// ---- a new profile's lights ---------------------------------------------------------------------

void DDevicePage::addDefaultLightInfo(int profileIndex)
{
    const QByteArray file = local(m_xmlProfilePath);
    const QByteArray profile = number(profileIndex);
    // Keyboard light, side light and the third kind: static red.
    for (int kind = 0; kind <= 2; ++kind) {
        const colorInfoData item{kind, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
        storeArgs::logged(CDrovikXML_AddProFileLightInfoItem(file.constData(), profile.constData(), item), "add a profile's light settings");
    }
    if (DDataManager::instance()->isLightSynchronize())
        storeArgs::logged(CDrovikXML_ModifyProFileLightSynchronizeStatus(file.constData(), profile.constData(), 1), "save the light synchronisation");
}

void DDevicePage::addDefaultCustomLights(int profileIndex)
{
    const QByteArray file = local(m_xmlProfilePath);
    const QByteArray profile = number(profileIndex);
    for (int scheme = 0; scheme < kSchemes; ++scheme) {
        const QByteArray index = number(scheme);
        QString name = QStringLiteral("Custom %1").arg(scheme + 1);
        if (scheme == 0)
            name = QStringLiteral("Alphabets");
        else if (scheme == 1)
            name = QStringLiteral("WASD+Arrows");
        const bool filled = scheme < 2;
        storeArgs::logged(CDrovikXML_AddProFileCustomLightNode(file.constData(), profile.constData(), index.constData(),
                                             name.toUtf8().constData(), filled ? "Using" : "UnUsing",
                                             filled ? scheme : -1), "add a custom-light scheme");
        if (filled)
            loadCustomLightDefaultConfig(profileIndex, scheme);
    }
}

void DDevicePage::loadCustomLightDefaultConfig(int profileIndex, int scheme)
{
    const QString model = deviceRecords::modelOf(m_deviceInfo);
    const QString list = DefaultCustomLightLists::listResourcePath(
        DefaultCustomLightLists::listFileName(m_deviceInfo.keyCount, model));
    const QByteArray index = number(scheme);
    std::list<customLightKeyDataInfo> keys;
    storeArgs::logged(CDrovikXML_XmlCustomLightInfoSelectAll(list.toUtf8().constData(), index.constData(), &keys), "read a default custom-light list");
    // A key-count list follows the common layout of its size: its keys go
    // where this keyboard has them.
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (KeyboardLayout::loadKeyboardLayout(model, &layout, &error))
        keys = DefaultCustomLightLists::placeOnLayout(keys, layout);
    else
        qDebug().noquote() << "No layout to place the default custom lights on:" << error;
    const QByteArray file = local(m_xmlProfilePath);
    const QByteArray profile = number(profileIndex);
    for (const customLightKeyDataInfo &key : keys)
        storeArgs::logged(CDrovikXML_AddProFileCustomLightDataInfo(file.constData(), profile.constData(), index.constData(), key), "save a custom-light key");
}

// ---- the custom-light scheme being edited ------------------------------------------------------------

void DDevicePage::saveCustomLightKeyColors(const QList<keyboardButCustom *> &keys)
{
    Q_UNUSED(keys)
    // The scheme the lighting page shows as current.
    const int scheme = m_lightsPage->currentCustomLightIndex();
    if (scheme < 0) {
        qDebug() << "No custom-light scheme is picked; the key colours are not stored";
        return;
    }
    const QByteArray file = local(m_xmlProfilePath);
    const QByteArray profile = number(m_currentProfileIndex);
    const QByteArray index = number(scheme);
    if (!CDrovikXML_ClearProFileCustomLightNode(file.constData(), profile.constData(), index.constData()))
        return;
    // Keys left black are not stored: a black key is an unlit one.
    for (int row = 0; row < lightDealMain::kRows; ++row) {
        for (int column = 0; column < lightDealMain::kColumns; ++column) {
            keyboardButCustom *button = m_lightEngine->keyButtonTable[row][column];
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
            storeArgs::logged(CDrovikXML_AddProFileCustomLightDataInfo(file.constData(), profile.constData(), index.constData(), key), "save a custom-light key");
        }
    }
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
    m_lightEngine->sendCustomLightToKeyboard(1, m_customLightFlagIndex);
    saveCustomLightKeyColors(selected);
    // The scheme's colours go into the keyboard's slot.
    m_lightsPage->resendCustomLightConfig();
}

void DDevicePage::onCustomLightItemHaveChanged(int usingFlagIndex, QString schemeIndex, QString schemeName)
{
    Q_UNUSED(schemeName)
    // Every key goes dark first: keys the scheme does not list show no
    // colour.
    const QColor black(0, 0, 0, 255);
    for (int row = 0; row < lightDealMain::kRows; ++row) {
        for (int column = 0; column < lightDealMain::kColumns; ++column) {
            if (keyboardButCustom *button = m_lightEngine->keyButtonTable[row][column]) {
                button->setKeyLightColor(black);
                button->setCustomLightColor(black);
            }
        }
    }
    bool numeric = false;
    const int scheme = schemeIndex.toInt(&numeric);
    std::list<customLightKeyDataInfo> keys;
    if (numeric)
        storeArgs::logged(CDrovikXML_ProFileCustomLightInfoSelectAll(local(m_xmlProfilePath).constData(),
                                                   number(m_currentProfileIndex).constData(),
                                                   number(scheme).constData(), &keys), "read a custom-light scheme");
    for (const customLightKeyDataInfo &key : keys) {
        if (key.row < 0 || key.row >= lightDealMain::kRows || key.column < 0 || key.column >= lightDealMain::kColumns)
            continue;
        if (keyboardButCustom *button = m_lightEngine->keyButtonTable[key.row][key.column]) {
            const QColor colour(key.R, key.G, key.B, 255);
            button->setKeyLightColor(colour);
            button->setCustomLightColor(colour);
        }
    }
    m_customLightFlagIndex = usingFlagIndex;
    m_lightEngine->sendCustomLightToKeyboard(0, usingFlagIndex);
}
