// The open layer's profiles: made, renamed, made current and deleted, and
// what they keep beside their keys: the Win-lock choices, the sleep times,
// the copies of the macros their keys play and a new profile's trigger
// values.

#include "session/KeyboardController.h"

#include "deviceBase/storeArgs.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

// A profile above this number, such as 11, needs its node created before writeDefaultTriggerValues
// can fill it.
constexpr int kFirstTriggerNodes = 10; // the trigger store is made with nodes 1 to 10

} // namespace

// The store's result is dropped, so a caller cannot tell a failed read from a good one. Give locks
// sensible values before the call.
void KeyboardController::readKeyLocks(int profile, profileFunctionInfo *locks) const
{
    const QByteArray path = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    (void)CDrovikXML_GetProFileFunctionInfo(path.constData(), index.constData(), locks);
}

// The array parameter is really a pointer: the caller must provide room for two ints, and should
// set them first because a failed read is not reported.
void KeyboardController::readSleepTimes(int profile, int times[2]) const
{
    const QByteArray path = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    (void)CDrovikXML_GetProFileIntoSleepTimeInfo(path.constData(), index.constData(), times);
}

// The four choices are passed to the store as decimal text, in the order Alt+Tab, Alt+F4,
// Shift+Tab, Windows key.
void KeyboardController::storeKeyLocks(int profile, int altTab, int altF4, int shiftTab, int windowsKey)
{
    const QByteArray path = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    // The array keeps the texts alive while the store call uses their raw pointers. Its order must
    // match the order of the arguments below.
    const QByteArray texts[] = {QByteArray::number(altTab), QByteArray::number(altF4), QByteArray::number(shiftTab),
                                QByteArray::number(windowsKey)};
    storeArgs::logged(CDrovikXML_AddProFileFunctionInfo(path.constData(), index.constData(), texts[0].constData(),
                                                        texts[1].constData(), texts[2].constData(), texts[3].constData()),
                      "save the Win-lock keys");
}

// The caller names the file here, unlike in storeKeyLocks, so the write is not tied to the open
// layer's profile file. The light's time is in seconds and the keyboard's in minutes.
bool KeyboardController::storeSleepTimes(const QByteArray &profileFile, int profile, int lightSeconds,
                                         int keyboardMinutes)
{
    const QByteArray index = QByteArray::number(profile);
    return storeArgs::logged(CDrovikXML_SetProFileIntoSleepTimeInfo(profileFile.constData(), index.constData(),
                                                                    lightSeconds, keyboardMinutes),
                             "save the sleep times");
}

// Brings a profile's own copy of a macro in line with the macro store. It first checks that the
// profile uses the macro, then reads the events, remembers the old copy, removes it and adds the
// new one. The old copy is touched only after the new events are known.
void KeyboardController::refreshMacroCopy(int profile, int macro)
{
    const KeyboardStorePaths paths = storePaths();
    if (macro < 0 || paths.profile.isEmpty())
        return;
    const QByteArray &file = paths.profile;
    const QByteArray index = QByteArray::number(profile);
    const QByteArray number = QByteArray::number(macro);
    if (CDrovikXML_GetProFileValueNum(file.constData(), index.constData(), "1", number.constData()) <= 0)
        return; // no key of the profile plays it

    macroEventList events;
    // A failed read can mean that this macro has no entry or that the whole store is unreadable.
    // Listing all macros tells the two apart: if the list can be read, the macro counts as having
    // no events; if not, the method leaves before changing the copy.
    if (!CDrovikXML_SelectAllKeyOrMouseEvent(paths.macro.constData(), number.constData(), &events)) {
        macroNodeList macros;
        if (!CDrovikXML_SelectMacroAllNodes(paths.macro.constData(), &macros)) {
            qDebug() << "The macro store cannot be read; the profile keeps its copy of macro" << macro;
            return;
        }
        // Drops whatever the failed read may have put in the list, so that the profile's copy is
        // written without events.
        events.clear();
    }
    // Both the macro's number and this name identify the copy: macro 7 is kept under "Macro7". The
    // read, the removal and both additions must use the same pair.
    const QByteArray nodeName = "Macro" + number;
    macroEventList previous;
    // The previous events have to be read before the removal below, since they are the only means
    // of putting the copy back.
    const bool hadCopy = CDrovikXML_ProFileMacroWithKeyInfoSelectAll(file.constData(), index.constData(),
                                                                     number.constData(), nodeName.constData(),
                                                                     &previous);
    // A failed removal is not a reason to stop; the addition that follows decides whether the old
    // copy is put back.
    storeArgs::logged(CDrovikXML_DeleteProFileBindMacroNode(file.constData(), index.constData(), number.constData(),
                                                            nodeName.constData()),
                      "remove the profile's copy of a macro");
    // This call reports success as 0, unlike the reads above, which report it as true.
    if (CDrovikXML_AddProFileBindMacroItem(file.constData(), index.constData(), events, number.constData(),
                                           nodeName.constData())
        != 0) {
        qDebug() << "The profile's copy of macro" << macro << "cannot be replaced; the previous copy is kept";
        // Only a copy that was read successfully is put back. Without this check an empty one
        // could be added where the profile had none.
        if (hadCopy)
            storeArgs::logged(CDrovikXML_AddProFileBindMacroItem(file.constData(), index.constData(), previous,
                                                                 number.constData(), nodeName.constData()),
                              "put back the profile's copy of a macro");
    }
}

// Makes an empty profile node with the given index and name. Exists is told apart from Failed
// because addProfile passes it on as a result of its own. Lights and trigger values are added by
// the callers afterwards.
KeyboardController::ProfileChange KeyboardController::createProfile(int profile, const QString &name)
{
    const QByteArray file = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    if (CDrovikXML_IsExistenceSelectProfileNode(file.constData(), index.constData()))
        return ProfileChange::Exists;
    if (CDrovikXML_CreateProFileXmlParentNode(file.constData(), index.constData(), name.toUtf8().constData(), 0) != 0)
        return ProfileChange::Failed;
    return ProfileChange::Done;
}

// Changes the name only; the index stays the same. A profile the file does not hold gives Missing,
// and the store is not asked to change anything.
KeyboardController::ProfileChange KeyboardController::renameProfile(int profile, const QString &name)
{
    const QByteArray file = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    if (!CDrovikXML_IsExistenceSelectProfileNode(file.constData(), index.constData()))
        return ProfileChange::Missing;
    if (CDrovikXML_ModifyProfileNodeInfo(file.constData(), index.constData(), name.toUtf8().constData()) != 0)
        return ProfileChange::Failed;
    return ProfileChange::Done;
}

// Removes the profile's node and, on request, its trigger values. It does not choose another
// current profile: deleteCurrentProfile does that afterwards. A reset passes false for
// triggerValues, because the values it has just read back must survive the node being made again.
KeyboardController::ProfileChange KeyboardController::deleteProfile(int profile, bool triggerValues)
{
    const KeyboardStorePaths paths = storePaths();
    const QByteArray index = QByteArray::number(profile);
    if (CDrovikXML_DeleteProFileSelectedNode(paths.profile.constData(), index.constData()) != 0)
        return ProfileChange::Failed;
    // Reached only once the profile is gone, so a failed deletion keeps the trigger values too. A
    // failed clearing is not returned: the result is still Done.
    if (triggerValues)
        storeArgs::logged(CDrovikXML_AxisTriggerData_CleanNode(paths.axisTrigger.constData(), index.constData()),
                          "clear a profile's trigger values");
    return ProfileChange::Done;
}

// Saves the index in the profile file only. makeProfileCurrent calls selectProfile as well, so
// that the running state follows.
bool KeyboardController::setCurrentProfile(int profile)
{
    return storeArgs::logged(CDrovikXML_ModifyXMLFileProfileIndex(storePaths().profile.constData(), profile),
                             "save the current profile");
}

// Gives each key the same default record and replaces whatever the profile's trigger node held. A
// node left over from an earlier profile with the same index therefore passes nothing on.
void KeyboardController::writeDefaultTriggerValues(int profile, const QList<Key> &keys, int travel)
{
    std::list<axisTriggerDataStu> records;
    // The travel value fills two fields of the record. addProfile passes half of the keyboard's
    // travel, so a travel of 40 gives 20 in both.
    for (const Key &key : keys)
        records.push_back({key.code, key.row, key.column, 0, travel, travel, 1, 1});
    const QByteArray store = storePaths().axisTrigger;
    const QByteArray index = QByteArray::number(profile);
    // Profile 10 goes straight to the clearing below, while profile 11 first gets a node named
    // "TriggerData11".
    if (profile > kFirstTriggerNodes)
        storeArgs::logged(CDrovikXML_AxisTriggerData_CreateXmlParentNode(
                              store.constData(), index.constData(),
                              QStringLiteral("TriggerData%1").arg(profile).toUtf8().constData()),
                          "create a profile's trigger values");
    // The clearing has to come before the addition, or it would remove the new records.
    storeArgs::logged(CDrovikXML_AxisTriggerData_CleanNode(store.constData(), index.constData()),
                      "clear a profile's trigger values");
    storeArgs::logged(CDrovikXML_AxisTriggerData_AddDataInfoItem(store.constData(), records, index.constData()),
                      "write a profile's trigger values");
}

// Fills node and returns true only if the store finds the profile. restoreProfile relies on that
// to choose between the old name and a new one.
bool KeyboardController::profileInfo(int profile, profileNodeInfoStu *node) const
{
    const QByteArray index = QByteArray::number(profile);
    return CDrovikXML_SelectProfileNodeInfo(storePaths().profile.constData(), index.constData(), node);
}

bool KeyboardController::hasProfile(int profile) const
{
    const QByteArray index = QByteArray::number(profile);
    return CDrovikXML_IsExistenceSelectProfileNode(storePaths().profile.constData(), index.constData());
}

// The bindings come from the open layer's profile file, so the same index can give other keys when
// another layer is open.
bool KeyboardController::profileBindings(int profile, std::list<profileKeyInfoStu> *bindings) const
{
    const QByteArray index = QByteArray::number(profile);
    return storeArgs::logged(
        CDrovikXML_ProFileKeyInfoSelectAll(storePaths().profile.constData(), index.constData(), bindings),
        "read the key bindings of a profile");
}

// The magnetic store is read at the fixed index "1", so the result does not depend on the current
// profile.
bool KeyboardController::magneticBindings(std::list<profileKeyInfoStu> *bindings) const
{
    return storeArgs::logged(CDrovikXML_ProFileKeyInfoSelectAll(storePaths().magneticProfile.constData(), "1", bindings),
                             "read the key bindings of a profile");
}

// Four separate reads of one profile: 0 selects the keyboard light and 1 the side light. No read
// is checked here, so the caller gets each value as the store returned it.
KeyboardController::ProfileLightModes KeyboardController::profileLightModes(int profile) const
{
    const QByteArray file = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    ProfileLightModes modes;
    modes.keyboard = CDrovikXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), index.constData(), 0);
    modes.side = CDrovikXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), index.constData(), 1);
    modes.running = CDrovikXML_SelectProFileLightTypeRuningStatus(file.constData(), index.constData());
    modes.synchronize = CDrovikXML_SelectProFileLightSynchronizeStatus(file.constData(), index.constData());
    return modes;
}

// The target receives the one profile, with the linked stores named so that the export can reach
// its advanced keys and macros.
bool KeyboardController::exportProfile(int profile, const QString &target) const
{
    const KeyboardStorePaths paths = storePaths();
    const QByteArray index = QByteArray::number(profile);
    DrovikProfileLinkedStores linked;
    // An empty path is passed as a null pointer, not as an empty string. The structure holds raw
    // pointers into paths, which must therefore outlive the export call.
    linked.seniorKeyPath = paths.seniorKey.isEmpty() ? nullptr : paths.seniorKey.constData();
    linked.macroPath = paths.macro.isEmpty() ? nullptr : paths.macro.constData();
    return CDrovikXML_ProFileExport(paths.profile.constData(), QFile::encodeName(target).constData(),
                                    index.constData(), linked);
}

// Tells whether the current profile of the Fn layer's file binds a key, whichever layer is open. A
// missing open path, no current profile, a failed read or an empty list all give false.
bool KeyboardController::fnLayerBindsKeys() const
{
    const QByteArray open = storePaths().profile;
    if (open.isEmpty())
        return false;
    // The Fn file is looked for in the folder of the open file: for "/data/appProfile.xml" that is
    // "/data/appProfile_FN.xml".
    const QByteArray fn =
        QFile::encodeName(QFileInfo(QFile::decodeName(open)).path() + QStringLiteral("/appProfile_FN.xml"));
    const int profile = CDrovikXML_GetCreateXMLFileProfileIndex(fn.constData());
    std::list<profileKeyInfoStu> bindings;
    // The order matters: the bindings are read only with an index of 1 or more, and the list is
    // looked at only after a successful read.
    return profile >= 1
           && CDrovikXML_ProFileKeyInfoSelectAll(fn.constData(), QByteArray::number(profile).constData(), &bindings)
           && !bindings.empty();
}

// Works on the file it is given, not on the open layer's, so other layers' files can be listed
// too. The result must be checked where an empty list and a failed read should differ, as
// addProfile does.
bool KeyboardController::profileList(const QString &profileFile, std::list<profileNodeInfoStu> *nodes)
{
    return CDrovikXML_SelectProFileAllNodes(storeArgs::local(profileFile).constData(), nodes);
}

// A result below 1 means that the file has no current profile; profileToEdit then falls back to
// the first one in the list.
int KeyboardController::currentProfileOf(const QString &profileFile)
{
    return CDrovikXML_GetCreateXMLFileProfileIndex(storeArgs::local(profileFile).constData());
}

bool KeyboardController::startProfileFile(const QString &name)
{
    // The first write to an unreadable file moves it aside and starts the
    // new one; the rest is what the first open writes into a new file.
    const QByteArray file = storePaths().profile;
    // The empty path is tested first, so the store is never asked to write without a file name.
    // The new file begins with profile 1, the index startNewProfileFile then selects and gives its
    // lights.
    if (file.isEmpty()
        || CDrovikXML_CreateProFileXmlParentNode(file.constData(), "1", name.toUtf8().constData(), 0) != 0) {
        qDebug() << "No new profile file could be started in place of" << QFile::decodeName(file);
        return false;
    }
    // By now the profile exists, so a failure to mark it current is only logged and the method
    // still returns true.
    if (CDrovikXML_ModifyXMLFileProfileIndex(file.constData(), 1) != 0)
        qDebug() << "The new profile file" << QFile::decodeName(file) << "has no current profile; its first one is used";
    return true;
}

// Adds a profile from another file to the open layer's file and translates the store's answer into
// a ProfileImport. acceptLaunches is handed to the store as the approval for the launches it
// finds. The imported profile is not made current here.
KeyboardController::ProfileImport KeyboardController::importProfile(const QString &source,
                                                                     const LaunchQuestion &acceptLaunches)
{
    const KeyboardStorePaths paths = storePaths();
    ProfileImport result;
    // Without an open profile file the result goes back as it was constructed, and the question is
    // not asked.
    if (paths.profile.isEmpty())
        return result;
    // The store reads the file once, checks all of it and gives its profile
    // the next free index; the advanced keys and macros it carries for its
    // keys come into this computer's stores.
    DrovikProfileLinkedStores linked;
    // These pointers refer to the local paths, whose byte arrays stay alive even if the
    // controller's own paths change while the question is open.
    linked.seniorKeyPath = paths.seniorKey.isEmpty() ? nullptr : paths.seniorKey.constData();
    linked.macroPath = paths.macro.isEmpty() ? nullptr : paths.macro.constData();
    DrovikProfileImportRefusal refusal = DROVIK_IMPORT_ACCEPTED;
    DrovikProfileImportReport report;
    // The question may run an event loop: nothing of this controller is
    // used after it but what was copied before.
    if (!CDrovikXML_ProFileImport(paths.profile.constData(), QFile::encodeName(source).constData(), nullptr, linked,
                                  DrovikLaunchApproval(acceptLaunches), &result.launches, &refusal, &report)) {
        // Only a bad file carries the report's fault to the caller; the other refusals are
        // explained by their result alone.
        switch (refusal) {
        case DROVIK_IMPORT_OTHER_MODEL:
            result.result = ProfileImport::OtherModel;
            break;
        case DROVIK_IMPORT_BAD_FILE:
            result.result = ProfileImport::BadFile;
            result.fault = report.fault;
            break;
        case DROVIK_IMPORT_PROFILE_FILE_FULL:
            result.result = ProfileImport::ProfileFileFull;
            break;
        case DROVIK_IMPORT_DECLINED:
            result.result = ProfileImport::Declined;
            break;
        // Also catches an import that failed while refusal still had its starting value, so no
        // failure can pass as accepted.
        default:
            result.result = ProfileImport::Failed;
            break;
        }
        // The store may have filled the list before it refused. Clearing it means that a result
        // with launches in it belongs to an import that took place.
        result.launches.clear();
        return result;
    }
    // The name comes from the report because it can differ from the one in the source file;
    // renamed tells the caller when to say so.
    result.result = ProfileImport::Imported;
    result.name = QString::fromStdString(report.profileName);
    result.renamed = report.renamed;
    // An import can succeed without every key keeping its binding, so the keys left unbound are
    // passed on for the caller to show.
    for (const std::string &key : report.unboundKeys)
        result.unboundKeys << QString::fromStdString(key);
    return result;
}
