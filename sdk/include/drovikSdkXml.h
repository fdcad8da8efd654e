#pragma once
// The SDK's XML store: per-device profile files (key bindings, profile
// copies of macros, light items, custom-light schemes, expand-light
// settings, function-key locks, sleep times), the macro library, the
// advanced-key store, the Snap Tap store and the per-key trigger store.
//
// Conventions shared by every function below:
// - Paths and texts are NUL-terminated byte strings. Paths and names are
//   read as UTF-8 (a name that is not valid UTF-8 is read as Latin-1);
//   numbers are decimal text (optional '-', digits) unless the argument is
//   an int. No length limit applies to a path or a name.
// - Functions returning int give 0 on success and -1 on failure, unless
//   they return a count or an index (documented there, -1 on failure).
//   Functions returning bool give true on success.
// - Every failure is logged (category "drovik.xml") with its reason.
// - Writes are atomic: a failed write leaves the file and what later reads
//   return exactly as before. Calls on one file are serialised; any thread
//   may call.
// - Reads are served from an in-memory copy of each file, reloaded when the
//   file changes on disk.
// - A file that cannot be read (malformed, another format) makes reads
//   fail; the first successful write moves it aside as
//   "<name>.corrupt-<date>" before writing a new one. A file written by a
//   newer format version is never written.
// - Lists given as out-arguments are emptied first and filled on success.
// - Fixed-size text fields of the records are filled with a bounded copy
//   that never splits a UTF-8 character and is always NUL-terminated.

#include "drovikSdkTypes.h"
#include "drovikSdkXmlRecords.h"

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Set-up (CDrovikXML_Init is declared with the SDK's other set-up functions
// in drovikSdkHid.h; the store needs nothing from it)

// Create an empty store file at path when none exists (the parent folder
// must exist). 0 when the file exists afterwards as a readable store.
[[nodiscard]] int CDrovikXML_CreateXMLFile(const char *path);
[[nodiscard]] int CDrovikXML_SeniorKey_CreateXMLFile(const char *path);
[[nodiscard]] int CDrovikXML_SnapTap_CreateXMLFile(const char *path);
// Make sure the advanced-key store has its (empty) list of advanced keys.
[[nodiscard]] int CDrovikXML_SeniorKey_CreateProFileXmlParentNode(const char *path);

// ---------------------------------------------------------------------------
// Profiles of a profile file

// Append an empty profile; refused when the index exists or the file holds
// DROVIK_XML_MAX_PROFILES profiles. The last argument is not used.
[[nodiscard]] int CDrovikXML_CreateProFileXmlParentNode(const char *path, const char *profileIndex,
                                         const char *name, int reserved);
[[nodiscard]] int CDrovikXML_DeleteProFileSelectedNode(const char *path, const char *profileIndex);
[[nodiscard]] bool CDrovikXML_IsExistenceSelectProfileNode(const char *path, const char *profileIndex);
// The profiles in file order.
[[nodiscard]] bool CDrovikXML_SelectProFileAllNodes(const char *path, std::list<profileNodeInfoStu> *nodes);
[[nodiscard]] bool CDrovikXML_SelectProFileAllNodes(const char *path,
                                      std::vector<std::pair<std::string, std::string>> *nodes);
[[nodiscard]] bool CDrovikXML_SelectProfileNodeInfo(const char *path, const char *profileIndex,
                                      profileNodeInfoStu *node);
[[nodiscard]] int CDrovikXML_ModifyProfileNodeInfo(const char *path, const char *profileIndex, const char *name);
// The file's current profile; -1 when none is recorded or on failure.
[[nodiscard]] int CDrovikXML_GetCreateXMLFileProfileIndex(const char *path);
[[nodiscard]] int CDrovikXML_ModifyXMLFileProfileIndex(const char *path, int profileIndex);

// Write one profile (with its bindings, macro copies, lights and schemes) to
// targetFile. The target may be missing, an empty store or an earlier
// export; anything else is refused. The last argument is not used.
[[nodiscard]] bool CDrovikXML_ProFileExport(const char *path, const char *targetFile, const char *profileIndex,
                              int reserved);
// The stores a profile's keys point into: advanced keys by id, the macro
// library's macros by index (null: none). An export with them carries the
// records the profile's keys use; an import with them brings those records
// into these stores.
struct DrovikProfileLinkedStores {
    const char *seniorKeyPath = nullptr; // the advanced-key store (SeniorKeyConfig.xml)
    const char *macroPath = nullptr;     // the macro library (appMacro.xml)
};
// As above, and the advanced keys and library macros the profile's keys
// use go into the file with it.
[[nodiscard]] bool CDrovikXML_ProFileExport(const char *path, const char *targetFile, const char *profileIndex,
                              const DrovikProfileLinkedStores &stores);
// Add the profile of an exported file to the profile file as a new profile
// (index: the last profile's index + 1), keeping its name. The file is read
// once; only a regular file is read. It must hold one profile (profileIndex
// names its index; null takes it whatever its index).
// Refused whole, with nothing stored changed, when the file was exported
// for another keyboard model, holds more than one profile, an unknown
// binding type, more keys bound to macros or advanced keys than a profile
// may have (drovikXmlBindingLimit), a record id twice (a key's binding, a
// macro, an advanced key), a number that is not written whole in its range
// (no sign the field does not allow, no leading zeros, spaces or other
// characters), an element an export does not hold or any other invalid
// field; or when the profile file is full.
[[nodiscard]] bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex);
// As above; launchBindings receives the imported bindings that start a
// program (type 8), so that the caller can show them to the user.
[[nodiscard]] bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              std::list<profileKeyInfoStu> *launchBindings);
// Why an import was refused, so that the caller can tell the user.
enum DrovikProfileImportRefusal {
    DROVIK_IMPORT_ACCEPTED = 0,
    DROVIK_IMPORT_BAD_FILE,          // unreadable, not an exported profile, or holding invalid data
    DROVIK_IMPORT_OTHER_MODEL,       // exported for another keyboard model
    DROVIK_IMPORT_PROFILE_FILE_FULL, // the profile file holds DROVIK_XML_MAX_PROFILES profiles
    DROVIK_IMPORT_NOT_STORED,        // the profile file could not be read or written
    DROVIK_IMPORT_DECLINED,          // the caller declined the keys that start programs
};
// As above; refusal (may be null) receives the reason, or
// DROVIK_IMPORT_ACCEPTED.
[[nodiscard]] bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              std::list<profileKeyInfoStu> *launchBindings,
                              DrovikProfileImportRefusal *refusal);
// What an import with the linked stores did beyond the profile itself; of
// a refused file, fault says what made the store refuse it.
struct DrovikProfileImportReport {
    std::string profileName;              // the name the profile took (UTF-8)
    bool renamed = false;                 // a profile of the file had its name: it took "name (2)" or the like
    int seniorKeysAdded = 0;              // advanced keys added to the store (the others were there)
    int macrosAdded = 0;                  // macros added to the library (the others were there)
    std::list<std::string> unboundKeys;   // keys left unbound (UTF-8 names): what they played is not in the file, or its store is full
    DrovikProfileImportFault fault;       // DROVIK_IMPORT_BAD_FILE: what in the file is wrong (drovikSdkXmlRecords.h)
};
// As above, and the profile takes a name no other profile of the file has;
// its keys' advanced keys and macros come with it into the stores (an
// identical record there is used, others take a free id or index), and a
// key whose advanced key or macro the file does not carry is left unbound.
// When the profile cannot be stored, the records added for it are taken
// away again. report (may be null) says what happened.
[[nodiscard]] bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              const DrovikProfileLinkedStores &stores,
                              std::list<profileKeyInfoStu> *launchBindings,
                              DrovikProfileImportRefusal *refusal, DrovikProfileImportReport *report);
// Asked once the file has been read and checked, before anything is
// stored, whether the profile may come in with the keys of it that start a
// program (type 8); not asked when no key does. false declines the import:
// nothing is stored (no profile, advanced key or macro) and refusal
// receives DROVIK_IMPORT_DECLINED.
using DrovikLaunchApproval = std::function<bool(const std::list<profileKeyInfoStu> &launchBindings)>;
// As above, with the question asked before anything is stored.
[[nodiscard]] bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              const DrovikProfileLinkedStores &stores, const DrovikLaunchApproval &approveLaunches,
                              std::list<profileKeyInfoStu> *launchBindings,
                              DrovikProfileImportRefusal *refusal, DrovikProfileImportReport *report);

// ---------------------------------------------------------------------------
// Key bindings of a profile

// Fill info when the key has a binding (head = the key code); leave info
// untouched otherwise. 0 when a binding was found.
[[nodiscard]] int CDrovikXML_SelectProFileKeyOperateInfo(const char *path, const char *profileIndex,
                                           const char *keyCode, keyCustomEventInfo *info);
// Remove the key's binding, whatever its type (0 also when it had none).
[[nodiscard]] int CDrovikXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                 const char *keyCode, const char *keyName);
// Store a binding for a key that has none (a bound key is refused), within
// the per-profile limits of macro and advanced-key bindings.
[[nodiscard]] int CDrovikXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                              const char *keyCode, const char *keyName,
                                              const char *typeCode, const char *count,
                                              const char *subCode, const char *value);
// Delete-then-add as one write: on any failure the old binding stays.
[[nodiscard]] int CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                  const char *keyCode, const char *keyName,
                                                  const char *typeCode, const char *count,
                                                  const char *subCode, const char *value);
// Number of keys bound to typeCode (and value); -1 on failure.
[[nodiscard]] int CDrovikXML_GetProFileBindingEventKeysNum(const char *path, const char *profileIndex,
                                             const char *typeCode);
[[nodiscard]] int CDrovikXML_GetProFileValueNum(const char *path, const char *profileIndex,
                                  const char *typeCode, const char *value);
// Every binding of the profile, in stored order.
[[nodiscard]] bool CDrovikXML_ProFileKeyInfoSelectAll(const char *path, const char *profileIndex,
                                        std::list<profileKeyInfoStu> *bindings);

// ---------------------------------------------------------------------------
// A profile's copies of macros ("Macro%1" nodes)

// The copy of macro macroIndex in playing order; nodeName may be empty.
[[nodiscard]] bool CDrovikXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *profileIndex,
                                                 const char *macroIndex, const char *nodeName,
                                                 macroEventList *events);
[[nodiscard]] int CDrovikXML_DeleteProFileBindMacroNode(const char *path, const char *profileIndex,
                                          const char *macroIndex, const char *nodeName);
// Store a copy; refused when the profile already holds a copy of the macro.
[[nodiscard]] int CDrovikXML_AddProFileBindMacroItem(const char *path, const char *profileIndex,
                                       macroEventList events, const char *macroIndex,
                                       const char *nodeName);

// ---------------------------------------------------------------------------
// The macro library (appMacro.xml)

[[nodiscard]] bool CDrovikXML_SelectMacroAllNodes(const char *path, macroNodeList *macros);
[[nodiscard]] bool CDrovikXML_SelectMacroAllNodes(const char *path, macroNodeMap *macros);
// A new macro without events; refused for a used index or a full library.
[[nodiscard]] int CDrovikXML_CreateMacroXmlParentNode(const char *path, const char *macroIndex, const char *name);
// A new macro with its events, in one write: the library holds the whole
// macro afterwards, or (on any refusal or failure) nothing of it. Refused
// as above, and when an event is not one the store takes.
[[nodiscard]] int CDrovikXML_CreateMacroWithEvents(const char *path, const char *macroIndex, const char *name,
                                                   macroEventList events);
[[nodiscard]] int CDrovikXML_DeleteMacroNode(const char *path, const char *macroIndex);
[[nodiscard]] bool CDrovikXML_ModifyMacroNodeName(const char *path, const char *macroIndex, const char *name);
// True when a macro has exactly this name.
[[nodiscard]] bool CDrovikXML_IsExistenceSelectMacroNodeLikeName(const char *path, const char *name);
[[nodiscard]] bool CDrovikXML_SelectAllKeyOrMouseEvent(const char *path, const char *macroIndex,
                                         macroEventList *events);
// Append events after the macro's events; all or none are stored.
[[nodiscard]] int CDrovikXML_AddKeyOrMouseEventItem(const char *path, macroEventList events,
                                      const char *macroIndex);
// Replace all events of the macro by events, in one write: on failure the
// macro keeps the events it had.
[[nodiscard]] int CDrovikXML_ReplaceKeyOrMouseEventItem(const char *path, macroEventList events,
                                          const char *macroIndex);
// Replace the event of that mark and kind (0 "down", 1 "up").
[[nodiscard]] int CDrovikXML_UpdateEventItem(const char *path, const char *macroIndex, const char *mark,
                               int kind, macroEventInfoStu event);
// Remove every event of that mark.
[[nodiscard]] int CDrovikXML_DeleteEventItem(const char *path, const char *macroIndex, const char *mark);
// Move the event of that mark and kind one place: direction 1 earlier,
// 0 later. -1 when it is already first or last.
[[nodiscard]] int CDrovikXML_MacroEventItemUpOrDownOperate(const char *path, const char *macroIndex,
                                             const char *mark, int direction, int kind);

// ---------------------------------------------------------------------------
// Light items of a profile (kind 0 keyboard, 1 side light)

[[nodiscard]] bool CDrovikXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *profileIndex,
                                              int lightKind, int modeCode);
// Refused when the profile holds an item of the same kind and effect.
[[nodiscard]] int CDrovikXML_AddProFileLightInfoItem(const char *path, const char *profileIndex,
                                       colorInfoData info);
// Replace the item of that kind and effect (it must exist; info must carry
// the same kind and effect).
[[nodiscard]] int CDrovikXML_ModifyProFileLightInfoItem(const char *path, const char *profileIndex,
                                          int lightKind, int modeCode, colorInfoData info);
[[nodiscard]] bool CDrovikXML_SelectProfileColorDataInfo(const char *path, const char *profileIndex,
                                           int lightKind, int modeCode, colorInfoData *info);
// The effect in use for a light kind.
[[nodiscard]] int CDrovikXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *profileIndex,
                                                 int lightKind, int modeCode);
// The effect marked in use; without a mark, the effect of the kind's first
// item; -1 when the kind has none or on failure.
[[nodiscard]] int CDrovikXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *profileIndex,
                                                     int lightKind);
// 1 (lights run) unless stored otherwise; -1 on failure.
[[nodiscard]] int CDrovikXML_SelectProFileLightTypeRuningStatus(const char *path, const char *profileIndex);
// 0 unless set; -1 on failure.
[[nodiscard]] int CDrovikXML_SelectProFileLightSynchronizeStatus(const char *path, const char *profileIndex);
[[nodiscard]] int CDrovikXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *profileIndex,
                                                   int status);

// ---------------------------------------------------------------------------
// Expand-light settings (desktop colour area, hardware sensing)

// Give the profile its desktop area (all 0) and hardware-sensing record
// (CPU temperature; 0-50, 51-80, 81-100 in green, orange, red) when it has
// none; existing settings are kept.
[[nodiscard]] int CDrovikXML_ExpandLight_CreateDataInfoNode(const char *path, const char *profileIndex);
[[nodiscard]] bool CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(
    const char *path, const char *profileIndex, int x, int y, int width, int height);
[[nodiscard]] bool CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(
    const char *path, const char *profileIndex, desktopAreaColorCollectInfo *area);
[[nodiscard]] bool CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(
    const char *path, const char *profileIndex, hardwareSensingInfoData info);
[[nodiscard]] bool CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(
    const char *path, const char *profileIndex, hardwareSensingInfoData *info);

// ---------------------------------------------------------------------------
// Function-key locks and sleep times of a profile

// Fill the four fields from the profile; fields it has no value for stay.
[[nodiscard]] int CDrovikXML_GetProFileFunctionInfo(const char *path, const char *profileIndex,
                                      profileFunctionInfo *info);
// Each text "0" or "1".
[[nodiscard]] int CDrovikXML_AddProFileFunctionInfo(const char *path, const char *profileIndex,
                                      const char *altTab, const char *altF4,
                                      const char *shiftTab, const char *windowsKey);
// Both values 0 to 65535.
[[nodiscard]] int CDrovikXML_SetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                           int lightSleepSeconds, int keyboardSleepMinutes);
// Fill the times from the profile; leave them untouched when it has none.
[[nodiscard]] int CDrovikXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                           profileSleepTimeInfo *times);
// times points to two ints: light seconds, keyboard minutes.
[[nodiscard]] int CDrovikXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex, int *times);

// ---------------------------------------------------------------------------
// Custom-light schemes of a profile and their per-key items

[[nodiscard]] int CDrovikXML_AddProFileCustomLightNode(const char *path, const char *profileIndex,
                                         const char *schemeIndex, const char *name,
                                         const char *usingStatus, int usingFlagIndex);
// The schemes in index order.
[[nodiscard]] bool CDrovikXML_SelectProFileCustomLightAllNodes(const char *path, const char *profileIndex,
                                                 std::list<customLightNodeInfo> *schemes);
[[nodiscard]] bool CDrovikXML_ModifyProFileCustomLightNodeName(const char *path, const char *profileIndex,
                                                 const char *schemeIndex, const char *name);
[[nodiscard]] bool CDrovikXML_ModifyProFileCustomLightNodeUsingStatus(const char *path,
                                                        const char *profileIndex,
                                                        const char *schemeIndex,
                                                        const char *usingStatus,
                                                        int usingFlagIndex);
// Add one key; refused when the scheme already has a key at that row and
// column.
[[nodiscard]] int CDrovikXML_AddProFileCustomLightDataInfo(const char *path, const char *profileIndex,
                                             const char *schemeIndex, customLightKeyDataInfo key);
[[nodiscard]] bool CDrovikXML_ClearProFileCustomLightNode(const char *path, const char *profileIndex,
                                            const char *schemeIndex);
[[nodiscard]] bool CDrovikXML_ProFileCustomLightInfoSelectAll(const char *path, const char *profileIndex,
                                                const char *schemeIndex,
                                                std::list<customLightKeyDataInfo> *keys);
// Read scheme schemeIndex of a default custom-light list (root customLight,
// customLed children, item elements). listFile may be a file or a resource
// path such as ":/images/configDir/customLightDefaultConfig.xml".
[[nodiscard]] bool CDrovikXML_XmlCustomLightInfoSelectAll(const char *listFile, const char *schemeIndex,
                                            std::list<customLightKeyDataInfo> *keys);

// ---------------------------------------------------------------------------
// Advanced keys (SeniorKeyConfig.xml)

[[nodiscard]] bool CDrovikXML_SeniorKey_SelectAllInfoItem(const char *path, std::list<seniorKeyInfoStu> *items);
// Refused for a used id, a type that is not the record's, or a full store.
[[nodiscard]] bool CDrovikXML_SeniorKey_AddInfoItem(const char *path, int type, seniorKeyInfoStu item);
// Replace the record with the same id and type.
[[nodiscard]] bool CDrovikXML_SeniorKey_ModifyInfoItem(const char *path, int type, seniorKeyInfoStu item);
[[nodiscard]] bool CDrovikXML_SeniorKey_DeleteInfoItem(const char *path, int type, int id);

// ---------------------------------------------------------------------------
// Snap Tap pairs (SnapTapConfig.xml)

[[nodiscard]] bool CDrovikXML_SnapTap_SelectAllNodes(const char *path, std::list<snapTapInfoStu> *pairs);
[[nodiscard]] bool CDrovikXML_SnapTap_CreateNode(const char *path, snapTapInfoStu pair);
[[nodiscard]] bool CDrovikXML_SnapTap_ModifyNode(const char *path, snapTapInfoStu pair);
[[nodiscard]] bool CDrovikXML_SnapTap_DeleteNode(const char *path, int id);

// ---------------------------------------------------------------------------
// Per-key trigger data (MagneticAxisTriggerData.xml, "TriggerData%1" nodes)

[[nodiscard]] int CDrovikXML_AxisTriggerData_CreateXmlParentNode(const char *path, const char *profileIndex,
                                                   const char *name);
// Append records to the profile's node (created when missing); refused as a
// whole when a key (row and column) would appear twice.
[[nodiscard]] int CDrovikXML_AxisTriggerData_AddDataInfoItem(const char *path,
                                               std::list<axisTriggerDataStu> records,
                                               const char *profileIndex);
[[nodiscard]] int CDrovikXML_AxisTriggerData_CleanNode(const char *path, const char *profileIndex);
// Replace the record of the key at the record's row and column (added when
// missing).
[[nodiscard]] int CDrovikXML_AxisTriggerData_ModifyNode(const char *path, const char *profileIndex,
                                          axisTriggerDataStu record);
[[nodiscard]] bool CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(const char *path, const char *profileIndex,
                                                      std::list<axisTriggerDataStu> *records);
