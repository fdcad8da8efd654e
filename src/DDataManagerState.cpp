// The data manager's field accessors: folders, the application's store
// files, the key tables, the key chosen on the keyboard view, language.

#include "DDataManager.h"
#include "DXmlStoreAccess.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "util/pathLimits.h"
#include "session/KeyboardStoreFiles.h"
#include "util/programFiles.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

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

QString DDataManager::getMacroXmlPath() const { return m_macroPath.path; }
QString DDataManager::getSeniorKeyXmlPath() const { return m_seniorKeyPath.path; }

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

// ---- keys ----------------------------------------------------------------

void DDataManager::setKeyCodeNameMap(const QMap<int, QString> &map) { m_keyCodeNameMap = map; }
QMap<int, QString> DDataManager::getKeyCodeNameMap() const { return m_keyCodeNameMap; }
void DDataManager::setVirtualKeyIndexMap(const QMap<int, int> &map) { m_virtualKeyIndexMap = map; }

QMap<int, int> DDataManager::getVirtualKeyIndexMap(const QString &model) const
{
    QMap<int, int> map = m_virtualKeyIndexMap;
    // Some models have the key left of Backspace and the extra key of the
    // ISO/ABNT layouts at other places of their layout.
    if (KeyboardModels::has(model, KeyboardModels::IsoKeysElsewhere)) {
        map.insert(220, 50);
        map.insert(193, 135);
    }
    return map;
}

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

// ---- key capture and language ------------------------------------------

void DDataManager::setKeyCaptureBusy(bool busy) { m_keyCaptureBusy = busy; }

void DDataManager::setLanguageIndex(int index) { m_languageIndex = index; }
int DDataManager::getLanguageIndex() const { return m_languageIndex; }
void DDataManager::setAppUpgradeModel(int model) { m_appUpgradeModel = model; }
int DDataManager::getAppUpgradeModel() const { return m_appUpgradeModel; }
