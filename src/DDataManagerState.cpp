// The data manager's field accessors: folders, paths of the open keyboard's
// files, keys and the state that pages share about the open keyboard.

#include "DDataManager.h"
#include "DXmlStoreAccess.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "session/KeyboardState.h"
#include "util/pathLimits.h"
#include "session/KeyboardStoreFiles.h"
#include "util/programFiles.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>

// ---- folders and versions ----------------------------------------------

QString DDataManager::getUserConfigDir() const { return m_userConfigDir; }
QString DDataManager::getOnlineDownloadDir() const { return m_onlineDownloadDir; }
// The folder of the program's own files (keyboard pictures, language files):
// beside the program, or share/tavrin of an installed one.
QString DDataManager::getAppDirPath() const { return programFiles::folder(); }
QString DDataManager::getAppVersion() const { return m_appVersion; }
void DDataManager::setNewAppVersion(const QString &version) { m_appVersion = version; }
bool DDataManager::isVersionChecked() const { return m_versionChecked; }

bool DDataManager::isMyselfConfig() const { return m_myselfConfig; }
bool DDataManager::isLightSynchronize() const { return m_lightSynchronize; }
QString DDataManager::getAppId() const { return m_appId; }
bool DDataManager::isSupportAppOnLineUpgrade() const { return m_supportOnlineUpgrade; }

// ---- fonts ---------------------------------------------------------------

void DDataManager::setFontsReady(bool useLocalFont) { m_useLocalFont = useLocalFont; }

QFont DDataManager::getAppFont(int type) const
{
    if (m_useLocalFont) {
        if (type == 0)
            return m_boldTextFont;
        if (type == 1)
            return m_normalTextFont;
    }
    return m_fixedFont;
}

void DDataManager::setBgImageUsing(bool use) { m_bgImageUsing = use; }
bool DDataManager::isBgImageUsing() const { return m_bgImageUsing; }

static_assert(DDataManager::maxPathLength == pathLimits::kMaxPathBytes,
              "the data manager's path fields take what the profile stores' callers take");

// ---- paths ---------------------------------------------------------------

bool DDataManager::storePath(PathField &field, const QString &path, const char *what)
{
    // A refused path empties the field: the previous path names a file no
    // later read or write may reach.
    field = PathField();
    if (!KeyboardStoreFiles::acceptPath(path, what, &field.local))
        return false;
    field.path = path;
    return true;
}

void DDataManager::copyPath(const QByteArray &local, char *buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return;
    if (local.size() >= bufferSize) {
        qDebug() << "Path does not fit the caller's buffer of" << bufferSize << "bytes; handed out empty";
        buffer[0] = '\0';
        return;
    }
    std::memcpy(buffer, local.constData(), size_t(local.size()));
    buffer[local.size()] = '\0';
}

QByteArray DDataManager::currentStoreFile(int file) const
{
    return m_currentStoreFiles ? m_currentStoreFiles->local(KeyboardStoreFiles::File(file)) : QByteArray();
}

QString DDataManager::currentStorePath(int file) const
{
    return m_currentStoreFiles ? m_currentStoreFiles->path(KeyboardStoreFiles::File(file)) : QString();
}

// The char* setter and both getters of a path; localForm and pathForm give
// the path's two forms.
#define TAVRIN_PATH_ACCESSORS(Name, localForm, pathForm)                                \
    void DDataManager::set##Name(const char *path)                                        \
    {                                                                                     \
        set##Name(path ? QFile::decodeName(path) : QString());                            \
    }                                                                                     \
    void DDataManager::get##Name(char *buffer, int bufferSize) const                      \
    {                                                                                     \
        copyPath(localForm, buffer, bufferSize);                                          \
    }                                                                                     \
    QString DDataManager::get##Name() const { return pathForm; }

TAVRIN_PATH_ACCESSORS(MacroXmlPath, m_macroPath.local, m_macroPath.path)
TAVRIN_PATH_ACCESSORS(SeniorKeyXmlPath, m_seniorKeyPath.local, m_seniorKeyPath.path)
// The open keyboard's files: forwards to its session's.
TAVRIN_PATH_ACCESSORS(CurrentProfileXmlPath, currentStoreFile(KeyboardStoreFiles::Profile),
                      currentStorePath(KeyboardStoreFiles::Profile))
TAVRIN_PATH_ACCESSORS(MagneticProfileXmlPath, currentStoreFile(KeyboardStoreFiles::MagneticProfile),
                      currentStorePath(KeyboardStoreFiles::MagneticProfile))
TAVRIN_PATH_ACCESSORS(SnapTapXmlPath, currentStoreFile(KeyboardStoreFiles::SnapTap),
                      currentStorePath(KeyboardStoreFiles::SnapTap))
TAVRIN_PATH_ACCESSORS(AxisTriggerXmlPath, currentStoreFile(KeyboardStoreFiles::AxisTrigger),
                      currentStorePath(KeyboardStoreFiles::AxisTrigger))
#undef TAVRIN_PATH_ACCESSORS

// The keyboards' controllers take these two from the shared store files.
void DDataManager::setMacroXmlPath(const QString &path)
{
    storePath(m_macroPath, path, "macro");
    KeyboardStoreFiles::setShared(KeyboardStoreFiles::MacroLibrary, m_macroPath.local);
}
void DDataManager::setSeniorKeyXmlPath(const QString &path)
{
    storePath(m_seniorKeyPath, path, "advanced-key");
    KeyboardStoreFiles::setShared(KeyboardStoreFiles::AdvancedKeys, m_seniorKeyPath.local);
}

static_assert(DDataManager::maxPathLength == KeyboardStoreFiles::kMaxPathLength, "one path limit");
void DDataManager::setCurrentStoreFiles(KeyboardStoreFiles *files) { m_currentStoreFiles = files; }
KeyboardStoreFiles *DDataManager::currentStoreFiles() const { return m_currentStoreFiles; }

void DDataManager::setCurrentProfileXmlPath(const QString &path)
{
    if (!m_currentStoreFiles || !m_currentStoreFiles->setPath(KeyboardStoreFiles::Profile, path))
        return;
    // Every profile of the open file carries an expand-light node.
    const QByteArray local = currentStoreFile(KeyboardStoreFiles::Profile);
    if (m_xmlStore && !local.isEmpty())
        m_xmlStore->createExpandLightNode(local, QByteArray::number(getCurrentProfileIndex()));
}

void DDataManager::setMagneticProfileXmlPath(const QString &path)
{
    if (m_currentStoreFiles)
        m_currentStoreFiles->setPath(KeyboardStoreFiles::MagneticProfile, path);
}
void DDataManager::setSnapTapXmlPath(const QString &path)
{
    if (m_currentStoreFiles)
        m_currentStoreFiles->setPath(KeyboardStoreFiles::SnapTap, path);
}
void DDataManager::setAxisTriggerXmlPath(const QString &path)
{
    if (m_currentStoreFiles)
        m_currentStoreFiles->setPath(KeyboardStoreFiles::AxisTrigger, path);
}

void DDataManager::setCurrentProfileIndex(int index) { if (m_currentKeyboard) m_currentKeyboard->setProfileIndex(index); }
int DDataManager::getCurrentProfileIndex() const { return m_currentKeyboard ? m_currentKeyboard->profileIndex() : 1; }

// ---- keys ----------------------------------------------------------------

void DDataManager::setKeyCodeNameMap(const QMap<int, QString> &map) { m_keyCodeNameMap = map; }
QMap<int, QString> DDataManager::getKeyCodeNameMap() const { return m_keyCodeNameMap; }
void DDataManager::setVirtualKeyIndexMap(const QMap<int, int> &map) { m_virtualKeyIndexMap = map; }

QMap<int, int> DDataManager::getVirtualKeyIndexMap() const
{
    QMap<int, int> map = m_virtualKeyIndexMap;
    // Some models have the key left of Backspace and the extra key of the
    // ISO/ABNT layouts at other places of their layout; only while such a
    // keyboard is open.
    if (KeyboardModels::has(getCurrentDeviceName(), KeyboardModels::IsoKeysElsewhere)) {
        map.insert(220, 50);
        map.insert(193, 135);
    }
    return map;
}
QList<int> DDataManager::getKeyIndexListWithExtra() const
{
    QList<int> keys = m_currentKeyboard ? m_currentKeyboard->keyCodes() : QList<int>();
    keys.append(250); // the Fn key
    return keys;
}

void DDataManager::setHidDeviceType(int type) { if (m_currentKeyboard) m_currentKeyboard->setDeviceType(type); }
int DDataManager::getHidDeviceType() const { return m_currentKeyboard ? m_currentKeyboard->deviceType() : 1; }

void DDataManager::setSelectedKey(int keyCode, const QString &keyText)
{
    m_selectedKeyCode = keyCode;
    m_selectedKeyChar = keyText;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, keyText);
}

void DDataManager::clearSelectedKey()
{
    m_selectedKeyCode = -1;
    m_selectedKeyChar.clear();
}

int DDataManager::getSelectedKeyCode() const { return m_selectedKeyCode; }
QString DDataManager::getSelectedKeyChar() const { return m_selectedKeyChar; }
void DDataManager::setSpecialEnterKey(bool special) { if (m_currentKeyboard) m_currentKeyboard->setSpecialEnterKey(special); }
bool DDataManager::isSpecialEnterKey() const { return m_currentKeyboard && m_currentKeyboard->hasSpecialEnterKey(); }
void DDataManager::setLightValueB(int width) { m_lightValueB = width; }
int DDataManager::getLightValueB() const { return m_lightValueB; }
void DDataManager::setLightValueA(int height) { m_lightValueA = height; }
int DDataManager::getLightValueA() const { return m_lightValueA; }
QColor DDataManager::getDefaultKeyColor() const { return QColor(30, 200, 35, 255); }

int DDataManager::getSoftKeyboardLayoutId(const QString &model) const
{
    Q_UNUSED(model)
    return 31; // every model uses the US layout
}

QString DDataManager::getKeyFunctionValueName() const { return m_keyFunctionValueName; }

void DDataManager::setXmlStoreAccess(std::unique_ptr<DXmlStoreAccess> access)
{
    m_xmlStore = std::move(access);
}

// ---- open keyboard -------------------------------------------------------

void DDataManager::setKeyCaptureBusy(bool busy) { m_keyCaptureBusy = busy; }

void DDataManager::setTriggerRange(int a, int b, int c, int d)
{
    if (m_currentKeyboard)
        m_currentKeyboard->setTravelRange({a, b, c, d});
}

int DDataManager::getTriggerRangeA() const { return m_currentKeyboard ? m_currentKeyboard->travelRange().total : 0; }
int DDataManager::getTriggerRangeB() const { return m_currentKeyboard ? m_currentKeyboard->travelRange().precision : 0; }
int DDataManager::getTriggerRangeKind() const { return travelRangeOfCurrent().decimals(); }
void DDataManager::setAntiShakeNum(int value) { if (m_currentKeyboard) m_currentKeyboard->setAntiShake(value); }
int DDataManager::getAntiShakeNum() const { return m_currentKeyboard ? m_currentKeyboard->antiShake() : 0; }
void DDataManager::setRateOfReturnNum(int value) { if (m_currentKeyboard) m_currentKeyboard->setRateOfReturn(value); }
int DDataManager::getRateOfReturnNum() const { return m_currentKeyboard ? m_currentKeyboard->rateOfReturn() : 0; }
void DDataManager::setMagneticKeyboard(bool magnetic) { if (m_currentKeyboard) m_currentKeyboard->setMagnetic(magnetic); }
bool DDataManager::isMagneticKeyboard() const { return m_currentKeyboard && m_currentKeyboard->isMagnetic(); }
void DDataManager::setDefaultLayerSelected(bool selected) { if (m_currentKeyboard) m_currentKeyboard->setDefaultLayerSelected(selected); }
bool DDataManager::isDefaultLayerSelected() const { return m_currentKeyboard && m_currentKeyboard->isDefaultLayerSelected(); }
void DDataManager::setDevicePageFlag(bool flag) { if (m_currentKeyboard) m_currentKeyboard->setCalibrating(flag); }
bool DDataManager::getDevicePageFlag() const { return m_currentKeyboard && m_currentKeyboard->isCalibrating(); }
void DDataManager::setProhibitSleepStatus(int status) { if (m_currentKeyboard) m_currentKeyboard->setProhibitSleep(status); }
int DDataManager::getProhibitSleepStatus() const { return m_currentKeyboard ? m_currentKeyboard->prohibitSleep() : 0; }

// The open keyboard's session names its model; the device page names it
// again when it opens it.
void DDataManager::setCurrentDeviceName(const QString &name) { if (m_currentKeyboard) m_currentKeyboard->setModel(name); }
QString DDataManager::getCurrentDeviceName() const { return m_currentKeyboard ? m_currentKeyboard->model() : QString(); }
// The main window asks whether to show the device list at start; nothing
// ever asks for that.
bool DDataManager::getDeviceListFlag() const { return false; }
bool DDataManager::isHaveSideLight() const { return m_currentKeyboard && m_currentKeyboard->hasSideLight(); }
int DDataManager::getDeviceCapability0() const { return capabilityOfCurrent(KeyboardState::AnyKeysCalibration); }
int DDataManager::getDeviceCapability2() const { return capabilityOfCurrent(KeyboardState::SwitchTypes); }
int DDataManager::getDeviceCapability3() const { return capabilityOfCurrent(KeyboardState::RateOfReturn); }
int DDataManager::getDeviceCapability4() const { return capabilityOfCurrent(KeyboardState::DeadZones); }
KeyboardState::TravelRange DDataManager::travelRangeOfCurrent() const
{
    return m_currentKeyboard ? m_currentKeyboard->travelRange() : KeyboardState::TravelRange();
}
int DDataManager::capabilityOfCurrent(int capability) const
{
    return m_currentKeyboard ? m_currentKeyboard->capabilityValue(KeyboardState::Capability(capability)) : -1;
}
void DDataManager::setCurrentKeyboardState(KeyboardState *state)
{
    if (state == m_currentKeyboard)
        return;
    for (const QMetaObject::Connection &c : qAsConst(m_currentKeyboardRelays))
        disconnect(c);
    m_currentKeyboardRelays.clear();
    m_currentKeyboard = state;
    // What the shown keyboard tells as it happens reaches the pages that
    // listen here; another keyboard's does not.
    if (state) {
        m_currentKeyboardRelays = {
            connect(state, &KeyboardState::sigLiveTravel, this, &DDataManager::sigBackDynamicDisplaySensitivityNum),
            connect(state, &KeyboardState::sigKeyCalibration, this,
                    &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack),
            connect(state, &KeyboardState::sigAllKeysCalibration, this,
                    &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack),
            connect(state, &KeyboardState::sigSnapTapState, this,
                    &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo),
        };
    }
    emit sigCurrentKeyboardStateChanged(state);
}
KeyboardState *DDataManager::currentKeyboardState() const { return m_currentKeyboard; }

void DDataManager::setGamePadMode(int mode) { if (m_currentKeyboard) m_currentKeyboard->setGamePadMode(mode); }
int DDataManager::getGamePadMode() const { return m_currentKeyboard ? m_currentKeyboard->gamePadMode() : -1; }
void DDataManager::setSnapTapSupported(bool supported) { if (m_currentKeyboard) m_currentKeyboard->setSnapTapSupported(supported); }
bool DDataManager::isSnapTapSupported() const { return m_currentKeyboard && m_currentKeyboard->isSnapTapSupported(); }
void DDataManager::setSupportMixKeysList(const QList<int> &list) { if (m_currentKeyboard) m_currentKeyboard->setSwitchTypes(list); }
QList<int> DDataManager::getSupportMixKeysList() const { return m_currentKeyboard ? m_currentKeyboard->switchTypes() : QList<int>(); }
void DDataManager::setLanguageIndex(int index) { m_languageIndex = index; }
int DDataManager::getLanguageIndex() const { return m_languageIndex; }
void DDataManager::setAppUpgradeModel(int model) { m_appUpgradeModel = model; }
int DDataManager::getAppUpgradeModel() const { return m_appUpgradeModel; }
