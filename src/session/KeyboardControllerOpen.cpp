// Opening a keyboard, its status and its firmware: the keyboard's store
// files (made by the open), the trigger values read back from it, what its
// profile's lights would send, and the restart into its boot loader.

#include "session/KeyboardController.h"

#include "deviceBase/storeArgs.h"
#include "hidInterface/MainHidInterFace.h"
#include "protocol/commandReports.h"
#include "protocol/lightModeReports.h"
#include "deviceBase/deviceConstants.h"
#include "deviceDiscovery/deviceRecords.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QDir>
#include <QMap>
#include <QFileInfo>
#include <QSet>

#include <string>
#include <utility>
#include <vector>

using storeArgs::local;
using storeArgs::number;

// Opens a keyboard's store files and keeps them in step with what the keyboard holds. openStores
// hands the device to the light engine and, for a keyboard, has openStoreFiles make the data
// folder and the missing XML files and note their paths in m_storeFiles. takeOpenLights relies on
// those paths, so it comes afterwards: it opens the trigger file of a magnetic keyboard, saves the
// keyboard's lights into the profile once and tells whether that changed what the profile would
// send. Trigger values read from the keyboard are compared with the stored ones and then merged
// into them.
bool KeyboardController::createProfileFile(const QString &path, const QByteArray &nodeName)
{
    if (QFileInfo::exists(path))
        return false;
    const QByteArray file = local(path);
    storeArgs::logged(CDrovikXML_CreateXMLFile(file.constData()), "create a profile store");
    storeArgs::logged(CDrovikXML_CreateProFileXmlParentNode(file.constData(), "1", nodeName.constData(), 0),
                      "create the first profile");
    storeArgs::logged(CDrovikXML_ModifyXMLFileProfileIndex(file.constData(), 1), "save the current profile");
    return true;
}

bool KeyboardController::useProfileFile(const QString &path)
{
    if (!m_storeFiles.setPath(KeyboardStoreFiles::Profile, path))
        return false;
    // Every profile of the file in use carries an expand-light node.
    const QByteArray file = m_storeFiles.local(KeyboardStoreFiles::Profile);
    // Without a state the node is made for profile 1, the one createProfileFile puts into a new
    // file.
    const KeyboardState *s = state();
    if (!file.isEmpty())
        storeArgs::logged(CDrovikXML_ExpandLight_CreateDataInfoNode(file.constData(),
                                                                    number(s ? s->currentProfile() : 1).constData()),
                          "create the extended light settings");
    return true;
}

void KeyboardController::useSnapTapFile(const QString &path)
{
    // Creating the store only when it is missing keeps the settings of an existing file; the path
    // is noted in both cases.
    if (!QFileInfo::exists(path))
        storeArgs::logged(CDrovikXML_SnapTap_CreateXMLFile(local(path).constData()), "create the Snap Tap store");
    m_storeFiles.setPath(KeyboardStoreFiles::SnapTap, path);
}

void KeyboardController::createTriggerFile(const QString &path, const QString &profileFile, int currentProfile,
                                           const std::list<axisTriggerDataStu> &defaults)
{
    std::vector<std::pair<std::string, std::string>> nodes;
    storeArgs::logged(CDrovikXML_SelectProFileAllNodes(local(profileFile).constData(), &nodes), "read the profile list");
    QSet<int> profiles;
    // A node name that is not a number becomes 0, which the loop over 1 to 10 below does not
    // match.
    for (const auto &node : nodes)
        profiles.insert(QByteArray::fromStdString(node.first).toInt());

    const QByteArray file = local(path);
    storeArgs::logged(CDrovikXML_CreateXMLFile(file.constData()), "create a profile store");
    for (int i = 1; i <= 10; ++i) {
        const QByteArray index = number(i);
        const QByteArray name = QStringLiteral("TriggerData%1").arg(i).toUtf8();
        storeArgs::logged(CDrovikXML_AxisTriggerData_CreateXmlParentNode(file.constData(), index.constData(), name.constData()),
                          "create a profile's trigger values");
        // The current profile is left without values, so takeKeyTriggerValues finds nothing stored
        // to differ from and fills it with what the keyboard answers. With profiles 1, 2 and 3 in
        // the file and 2 current, 1 and 3 get the defaults; 4 to 10 get only their empty nodes.
        if (profiles.contains(i) && i != currentProfile)
            storeArgs::logged(CDrovikXML_AxisTriggerData_AddDataInfoItem(file.constData(), defaults, index.constData()),
                              "write a profile's trigger values");
    }
}

KeyboardController::StoreFilesOpened KeyboardController::openStoreFiles(const QString &configDir, const QString &model,
                                                                        int keyCount, bool lightSynchronize)
{
    // Cleared before the checks, so a return with an error does not leave the previous keyboard's
    // paths in use.
    m_storeFiles.clear();
    StoreFilesOpened opened;
    KeyboardState *keyboard = state();
    if (!keyboard || !m_session->link()) {
        opened.error = QStringLiteral("no keyboard");
        return opened;
    }
    const deviceRecords::DeviceFolders folders = deviceRecords::deviceFolders(
        configDir, model, m_session->link()->getDeviceSn(), keyboard->gamePadMode());
    if (!folders.error.isEmpty()) {
        opened.error = QStringLiteral("no data folder for the device: ") + folders.error;
        return opened;
    }
    if (!QDir().mkpath(folders.dataDir)) {
        opened.error = QStringLiteral("cannot create the data folder ") + folders.dataDir;
        return opened;
    }
    // The folders have to be set before the next call, because layerProfileFile builds its path
    // from dataDir and returns an empty string without it.
    m_storeFiles.setFolders(folders.modelSerialDir, folders.dataDir);
    // The Default layer's file is the keyboard's profile file from here on.
    m_storeFiles.setPath(KeyboardStoreFiles::Profile, layerProfileFile(0));

    const bool magnetic = keyboard->isMagnetic();
    const struct
    {
        const char *file;
        const char *node;
    } stores[] = {
        {"/appProfile_Default.xml", "Profile1"},
        {"/appProfile_FN.xml", "ProfileFN1"},
        {"/appProfile_Magnetic.xml", "Magnetic1"},
    };
    // The Magnetic entry stands last in the table, so a count of 2 leaves it out for other
    // keyboards.
    const int files = magnetic ? 3 : 2;
    for (int i = 0; i < files; ++i) {
        const QString path = folders.dataDir + QLatin1String(stores[i].file);
        // The Default path was noted above and the FN path is built by layerProfileFile(1), so
        // only the Magnetic path is still to be noted.
        if (i == 2)
            m_storeFiles.setPath(KeyboardStoreFiles::MagneticProfile, path);
        // createProfileFile stands left of || so that it runs for each file. Only a Default file
        // that was made just now goes on to get the default lights; an existing one keeps the
        // user's.
        if (!createProfileFile(path, QByteArray(stores[i].node)) || i != 0)
            continue;
        addDefaultLights(1, lightSynchronize);
        addDefaultCustomLights(1, keyCount, model);
        opened.profileFileMade = true;
    }
    if (magnetic && keyboard->isSnapTapSupported())
        openSnapTapFile();
    return opened;
}

void KeyboardController::openTriggerFile()
{
    const KeyboardState *keyboard = state();
    // The folder is empty until openStoreFiles has got past its checks, so a failed open creates
    // no trigger file.
    if (!keyboard || m_storeFiles.modelSerialDir().isEmpty())
        return;
    const QString path = m_storeFiles.modelSerialDir() + QStringLiteral("/MagneticAxisTriggerData.xml");
    if (!QFileInfo::exists(path)) {
        // New keys start at half of the travel: a total of 400 gives 200, and so does 401, as the
        // division drops the remainder.
        const int half = keyboard->travelRange().total / 2;
        const QVector<int> codes = m_session->keyCodes();
        std::list<axisTriggerDataStu> defaults;
        // The codes lie row by row, so place kGridColumns + 3 becomes row 1, column 3. A code of 0
        // gets no record, and codes beyond the grid are ignored.
        for (int place = 0; place < codes.size() && place < device::kGridPlaces; ++place) {
            if (codes.at(place) != 0)
                defaults.push_back({codes.at(place), place / device::kGridColumns, place % device::kGridColumns, 0,
                                    half, half, 1, 1});
        }
        createTriggerFile(path, layerProfileFile(0), keyboard->currentProfile(), defaults);
    }
    m_storeFiles.setPath(KeyboardStoreFiles::AxisTrigger, path);
}

void KeyboardController::openSnapTapFile()
{
    if (!m_storeFiles.modelSerialDir().isEmpty())
        useSnapTapFile(m_storeFiles.modelSerialDir() + QStringLiteral("/SnapTapConfig.xml"));
}

QString KeyboardController::layerProfileFile(int layer) const
{
    // Without this, an unopened store would give a path such as /appProfile_Default.xml in the
    // root of the file system. Further down, layers other than 1 fall to the Default file.
    if (m_storeFiles.dataDir().isEmpty())
        return QString();
    return m_storeFiles.dataDir()
           + (layer == 1 ? QStringLiteral("/appProfile_FN.xml") : QStringLiteral("/appProfile_Default.xml"));
}

std::list<axisTriggerDataStu> KeyboardController::storedTriggerValues(int profile) const
{
    std::list<axisTriggerDataStu> records;
    const QByteArray store = storePaths().axisTrigger;
    // A failed read may have filled part of the list, so it is cleared; callers see the same empty
    // list for no store, a failed read and a profile without values.
    if (store.isEmpty()
        || !CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(store.constData(), number(profile).constData(), &records))
        records.clear();
    return records;
}

bool KeyboardController::storeKeyTriggerValues(int profile, const KeyTriggerValues &values)
{
    // This has to return before the node is cleaned below, or a keyboard that answered nothing
    // would wipe the profile's values.
    if (values.answers.isEmpty()) {
        qDebug() << "The stored trigger values are kept";
        return false;
    }
    const QByteArray store = storePaths().axisTrigger;
    if (store.isEmpty() || profile < 1)
        return false;
    // The keys that answered take what the keyboard holds; a key that did
    // not keeps its stored values.
    std::list<axisTriggerDataStu> records = values.records();
    if (!values.complete) {
        QSet<int> answered;
        for (const axisTriggerDataStu &r : records)
            answered.insert(r.keyCode);
        // The old values must be read here, while the node still holds them. If keys 4, 5 and 6
        // are stored and only 5 answered, the list ends up with the new 5 and the old 4 and 6.
        for (const axisTriggerDataStu &r : storedTriggerValues(profile)) {
            if (!answered.contains(r.keyCode))
                records.push_back(r);
        }
        qDebug() << "The stored trigger values are kept for the keys that did not answer";
    }
    const QByteArray index = number(profile);
    // The whole node is replaced: it is emptied first, and && skips the adding when that failed,
    // so new records are not put on top of old ones.
    return storeArgs::logged(CDrovikXML_AxisTriggerData_CleanNode(store.constData(), index.constData()),
                             "clear a profile's trigger values")
           && storeArgs::logged(CDrovikXML_AxisTriggerData_AddDataInfoItem(store.constData(), records, index.constData()),
                                "write a profile's trigger values");
}

bool KeyboardController::takeKeyTriggerValues(const KeyTriggerValues &values)
{
    const KeyboardState *keyboard = state();
    if (!keyboard)
        return false;
    const int profile = keyboard->currentProfile();
    // Keyed by key code for the lookup below; if a code is stored twice, the later record counts.
    QMap<int, axisTriggerDataStu> stored;
    for (const axisTriggerDataStu &record : storedTriggerValues(profile))
        stored.insert(record.keyCode, record);
    bool differed = false;
    for (const axisTriggerDataStu &read : values.records()) {
        const auto it = stored.constFind(read.keyCode);
        if (it == stored.constEnd())
            continue; // nothing stored for the key: nothing differed
        // Only the mode and the travel values are compared; a key stored at another place in the
        // grid does not count as a difference.
        if (it->mode != read.mode || it->pressTravel != read.pressTravel || it->releaseTravel != read.releaseTravel
            || it->rapidTriggerPress != read.rapidTriggerPress || it->rapidTriggerRelease != read.rapidTriggerRelease) {
            differed = true;
            break;
        }
    }
    // Stored whether or not anything differed, which also fills a profile that had no values yet.
    // The result tells only about the difference, not whether the store was written.
    storeKeyTriggerValues(profile, values);
    return differed;
}

QByteArray KeyboardController::profileLightReports(const QString &profileFile, int profile, bool sideLight) const
{
    QByteArray reports;
    const QByteArray file = local(profileFile);
    const QByteArray index = number(profile);
    // Kind 0 is the key light and kind 1 the side light, the same numbers that lightKind carries.
    const int kinds = sideLight ? 2 : 1;
    for (int kind = 0; kind < kinds; ++kind) {
        const int mode = CDrovikXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), index.constData(), kind);
        colorInfoData light{};
        if (mode < 0
            || !CDrovikXML_SelectProfileColorDataInfo(file.constData(), index.constData(), kind, mode, &light)) {
            // The single byte still marks the kind's turn, so losing an effect shows up in a
            // comparison. No key effect followed by a side effect gives 1 + 12 = 13 bytes.
            reports.append(char(0xff)); // none
            continue;
        }
        light.lightKind = kind;
        // The time is passed as 0, where sendLightMode passes the current one, so that the same
        // stored light gives the same bytes whenever it is asked for; takeOpenLights compares two
        // such results.
        const hidReport::Report report = lightModeReports::lightMode(light, 0);
        // Bytes 6 to 17 of the report are kept, so two stored effects give 24 bytes.
        reports.append(reinterpret_cast<const char *>(report.data()) + 6, 12);
    }
    return reports;
}

bool KeyboardController::takeKeyboardLightsOnce()
{
    DDeviceKeyboardLink *link = m_session ? m_session->link() : nullptr;
    // The flag lives in the link, so the lights are taken once per link, and later calls do not
    // overwrite what the user has since changed in the profile.
    if (!link || link->isProfileLightsLoaded())
        return false;
    link->saveLightInfoToProfile(0);
    // A keyboard that lists no side-light modes has nothing to save for kind 1.
    if (!link->getSideLightModeInfo().modeCodes.isEmpty())
        link->saveLightInfoToProfile(1);
    link->setProfileLightsLoaded(true);
    return true;
}

void KeyboardController::refreshLights()
{
    if (DDeviceKeyboardLink *link = m_session ? m_session->link() : nullptr)
        link->refreshLightConfig();
}

KeyboardController::OpenedStores KeyboardController::openStores(const hidStructInfoAll &info, const QString &configDir,
                                                                bool lightSynchronize)
{
    OpenedStores opened;
    // The layer and the light device are set before the kind is checked, so they also change for a
    // device that is not a keyboard.
    selectLayer(0);
    setLightDevice(info);
    if (qstrcmp(info.deviceKind, "keyboard") != 0)
        return opened;
    opened.isKeyboard = true;
    const StoreFilesOpened files =
        openStoreFiles(configDir, deviceRecords::modelOf(info), info.keyCount, lightSynchronize);
    opened.error = files.error;
    opened.profileFileMade = files.profileFileMade;
    // The path stays empty after an error, so a caller does not get a file that was not opened.
    if (opened.error.isEmpty())
        opened.profileFile = layerProfileFile(0);
    return opened;
}

bool KeyboardController::takeOpenLights(bool profileFileMade)
{
    const KeyboardState *keyboard = state();
    if (!keyboard)
        return false;
    if (keyboard->isMagnetic())
        openTriggerFile();
    const QString profileFile = layerProfileFile(0);
    const bool sideLight = keyboard->hasSideLight();
    // Taken before takeKeyboardLightsOnce, which saves the keyboard's lights over the profile's;
    // read later, both sides of the comparison below would be the same.
    const QByteArray profileLights = profileLightReports(profileFile, keyboard->currentProfile(), sideLight);
    if (!takeKeyboardLightsOnce())
        return false;
    // A file made by this open held only defaults, so a difference from them is not reported as a
    // change.
    return !profileFileMade && profileLightReports(profileFile, keyboard->currentProfile(), sideLight) != profileLights;
}

bool KeyboardController::enterBootLoader()
{
    const hidReport::Report report = hidReport::enterBootMode();
    MainHidInterFace *transport = m_session->transport();
    // True means that the report was written, not that the keyboard has restarted; as in the other
    // writes, only a negative result is a failure.
    return transport && transport->hidApi_Write(report.data()) >= 0;
}
