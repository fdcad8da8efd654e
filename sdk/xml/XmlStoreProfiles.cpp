// Profiles of a profile file: the profile element itself, the profile
// functions, and export and import of one profile.

#include "XmlStoreOps.h"
#include "XmlStoreText.h"
#include "io/DrovikFileIo.h"

#include <QFileInfo>
#include <QSet>

namespace DrovikXml {

namespace {

// Value of the root's kind attribute that marks an exported profile. The import demands it, and
// the export overwrites a file holding data only when it carries this kind.
const QLatin1String ExportKind("profileExport");

} // namespace

// ---------------------------------------------------------------------------
// Shared helpers

bool refuse(const char *operation, const char *path, const QString &reason)
{
    logFailure(operation, argPath(path), reason);
    return false;
}

// On success index lies between 0 and MaxIndex. The quoted text is passed through argText with a
// limit of 32 before it goes to the log.
bool profileIndexArg(const char *text, const char *operation, const char *path, int *index)
{
    if (parseIntArg(text, 0, MaxIndex, index))
        return true;
    return refuse(operation, path,
                  QStringLiteral("profile index \"%1\" is not a number from 0 to %2")
                      .arg(argText(text, 32))
                      .arg(MaxIndex));
}

// Runs read inside the readStore callback, and only when the profile is there. A missing profile
// is logged here, but just when the store itself could be read, so an unreadable file is not also
// reported as lacking the profile.
bool readProfileOf(const char *path, const char *operation, const char *profileIndex,
                   const std::function<void(const Profile &)> &read)
{
    int index = 0;
    if (!profileIndexArg(profileIndex, operation, path, &index))
        return false;
    bool found = false;
    const bool ok = readStore(path, operation, [&](const StoreDocument &document) {
        if (const Profile *profile = document.profile(index)) {
            found = true;
            read(*profile);
        }
    });
    if (ok && !found)
        return refuse(operation, path, QStringLiteral("no profile %1").arg(index));
    return ok && found;
}

// The lookup happens inside the writeStore callback, on the very document that is then written. A
// missing profile and a refusal from change take the same route: a non-empty reason returned to
// writeStore.
bool changeProfileOf(const char *path, const char *operation, const char *profileIndex,
                     const std::function<QString(Profile &)> &change)
{
    int index = 0;
    if (!profileIndexArg(profileIndex, operation, path, &index))
        return false;
    return writeStore(path, operation, [&](StoreDocument &document) {
        Profile *profile = document.profile(index);
        if (!profile)
            return QStringLiteral("no profile %1").arg(index);
        return change(*profile);
    });
}

// Works on the path's text alone. For /data/K75/SN1/GamePad1/p.xml the parts lose p.xml, then
// GamePad1, then SN1, and K75 is the answer; /data/K75/SN1/p.xml gives K75 too. A path with too
// few folders gives an empty string.
QString keyboardModelOf(const QString &storePath)
{
    QStringList parts = QFileInfo(storePath).absoluteFilePath().split(QLatin1Char('/'),
                                                                     Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast(); // the file
    // The prefix is matched case-sensitively and at most one such folder is passed over.
    if (!parts.isEmpty() && parts.last().startsWith(QLatin1String("GamePad")))
        parts.removeLast();
    if (!parts.isEmpty())
        parts.removeLast(); // the serial-number folder
    return parts.isEmpty() ? QString() : parts.last();
}

// Gives an empty string for an acceptable name, else the reason. Creating and renaming both go
// through it.
QString checkProfileName(const QString &name)
{
    return textProblem(name, "the profile name");
}

// ---------------------------------------------------------------------------
// Reading and writing a profile element

bool readProfile(ReadContext &context, Profile *profile)
{
    // Index and name come first because a profile is dropped without them, and the later messages
    // name the profile by its index.
    QXmlStreamReader &xml = context.xml();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!context.integer(attributes, "index", 0, MaxIndex, &profile->index)
        || !context.text(attributes, "name", &profile->name)) {
        context.skip(QStringLiteral("profile: %1").arg(context.lastProblem()));
        return false;
    }
    // These two are optional: when absent, the value already in the profile stays. When present
    // but not 0 or 1, the whole profile is dropped rather than given a default.
    if ((attributes.hasAttribute(QLatin1String("running"))
         && !context.integer(attributes, "running", 0, 1, &profile->running))
        || (attributes.hasAttribute(QLatin1String("synchronize"))
            && !context.integer(attributes, "synchronize", 0, 1, &profile->synchronize))) {
        context.skip(QStringLiteral("profile %1: %2").arg(profile->index).arg(context.lastProblem()));
        return false;
    }

    // Identifiers seen so far, one set per kind of record. The first record with an identifier is
    // kept and a later one is reported as a duplicate and left out, so lookups by key code or
    // index have one answer.
    QSet<int> keys, macros, lights, inUseKinds, schemes;
    // For the records a profile holds at most once and which have no identifier. It stands first
    // in each condition below, so a second record is reported without being parsed or replacing
    // the first.
    const auto once = [&](bool present, const char *what) {
        if (present)
            context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE),
                         QStringLiteral("profile %1: second %2").arg(profile->index).arg(QLatin1String(what)));
        return !present;
    };
    while (xml.readNextStartElement()) {
        // The name refers to the reader's own text and is good only until the reader moves on. The
        // comparisons are therefore all made before a branch reads further, and the last branch
        // copies it with toString.
        const QStringRef name = xml.name();
        if (name == QLatin1String("binding")) {
            Binding binding;
            if (!readBinding(context, &binding))
                continue;
            if (keys.contains(binding.keyCode)) {
                // The problem names the key both by code and by the name in the file, so a caller
                // can show which key is bound twice.
                ReadProblem problem =
                    readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE, QStringLiteral("binding"), binding.keyCode);
                problem.keyName = binding.keyName;
                context.skip(problem, QStringLiteral("profile %1: second binding of key %2")
                                          .arg(profile->index)
                                          .arg(binding.keyCode));
                continue;
            }
            keys.insert(binding.keyCode);
            profile->bindings.append(std::move(binding));
        } else if (name == QLatin1String("macro")) {
            Macro macro;
            if (!readMacro(context, &macro))
                continue;
            if (macros.contains(macro.index)) {
                context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE, QStringLiteral("macro"), macro.index),
                             QStringLiteral("profile %1: second copy of macro %2")
                                 .arg(profile->index)
                                 .arg(macro.index));
                continue;
            }
            macros.insert(macro.index);
            profile->macroCopies.append(std::move(macro));
        } else if (name == QLatin1String("light")) {
            colorInfoData light{};
            if (!readLight(context, &light))
                continue;
            // Joins kind and effect into one number: kind 2 with effect 15 becomes 2015. Two
            // different pairs cannot meet as long as the effect code stays between 0 and 999.
            const int key = light.lightKind * 1000 + light.modeCode;
            if (lights.contains(key)) {
                context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE),
                             QStringLiteral("profile %1: second light item of kind %2, effect %3")
                                 .arg(profile->index)
                                 .arg(light.lightKind)
                                 .arg(light.modeCode));
                continue;
            }
            lights.insert(key);
            profile->lights.append(light);
        } else if (name == QLatin1String("lightInUse")) {
            LightInUse inUse;
            if (!readLightInUse(context, &inUse))
                continue;
            // One effect in use per light kind, whereas the light items above are kept per kind
            // and effect.
            if (inUseKinds.contains(inUse.kind)) {
                context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE),
                             QStringLiteral("profile %1: second effect in use for kind %2")
                                 .arg(profile->index)
                                 .arg(inUse.kind));
                continue;
            }
            inUseKinds.insert(inUse.kind);
            profile->lightsInUse.append(inUse);
        } else if (name == QLatin1String("customLed")) {
            CustomLightScheme scheme;
            if (!readCustomLightScheme(context, &scheme))
                continue;
            if (schemes.contains(scheme.index)) {
                context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE),
                             QStringLiteral("profile %1: second custom-light scheme %2")
                                 .arg(profile->index)
                                 .arg(scheme.index));
                continue;
            }
            schemes.insert(scheme.index);
            profile->schemes.append(std::move(scheme));
        } else if (name == QLatin1String("desktopArea")) {
            desktopAreaColorCollectInfo area{};
            // Parsed into a local first, so a record that fails to read leaves the profile without
            // one instead of with a half-filled one. The three kinds of record after it work the
            // same way.
            if (once(profile->desktopArea.has_value(), "desktop area") && readDesktopArea(context, &area))
                profile->desktopArea = area;
        } else if (name == QLatin1String("hardwareSensing")) {
            hardwareSensingInfoData sensing{};
            if (once(profile->sensing.has_value(), "hardware-sensing record")
                && readHardwareSensing(context, &sensing))
                profile->sensing = sensing;
        } else if (name == QLatin1String("functionLock")) {
            std::array<int, 4> locks{};
            if (once(profile->functionLocks.has_value(), "function-key lock record")
                && readFunctionLocks(context, &locks))
                profile->functionLocks = locks;
        } else if (name == QLatin1String("sleepTime")) {
            profileSleepTimeInfo times{};
            if (once(profile->sleepTimes.has_value(), "sleep-time record") && readSleepTimes(context, &times))
                profile->sleepTimes = times;
        } else {
            context.skipUnknownElement(
                QStringLiteral("profile %1: unknown element %2").arg(profile->index).arg(name.toString()));
        }
    }
    // The file may list the schemes in any order; from here on they are ascending by index. No two
    // share an index, so the sort has no ties to settle.
    std::sort(profile->schemes.begin(), profile->schemes.end(),
              [](const CustomLightScheme &a, const CustomLightScheme &b) { return a.index < b.index; });
    // False means the XML itself broke, and the profile may then be partly filled. Records left
    // out on the way do not make the result false by themselves.
    return !xml.hasError();
}

// readProfile picks child elements by name, so it does not depend on the order used here. The
// attribute and element names do have to match those it looks for.
void writeProfile(XmlWriter &xml, const Profile &profile)
{
    xml.writeStartElement("profile");
    xml.writeAttribute("index", profile.index);
    xml.writeAttribute("name", profile.name);
    xml.writeAttribute("running", profile.running);
    xml.writeAttribute("synchronize", profile.synchronize);
    for (const Binding &binding : profile.bindings)
        writeBinding(xml, binding);
    for (const Macro &macro : profile.macroCopies)
        writeMacro(xml, macro);
    writeProfileLights(xml, profile);
    for (const CustomLightScheme &scheme : profile.schemes)
        writeCustomLightScheme(xml, scheme);
    xml.writeEndElement();
}

// Problems inside the document are collected by the context while the loop runs on, and are turned
// into a refusal once finishDocument has been called. The checks on the profile as a whole follow
// after that. On false, exported may already hold part of the file and must not be used.
bool readExportedProfile(const QByteArray &data, int index, ExportedProfile *exported, ReadProblem *problem)
{
    // For faults of the file as a whole: it sets the kind and the explanation, and gives false so
    // that callers can return it directly.
    const auto refused = [&](DrovikProfileImportProblem kind, const QString &detail) {
        *problem = readProblem(kind);
        problem->detail = detail;
        return false;
    };
    QString error;
    // Checks the raw bytes before a reader is set up on them.
    if (!checkXmlBounds(data, &error))
        return refused(DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT, error);
    QXmlStreamReader xml(data);
    // The second argument asks for the strict reading that an import needs.
    ReadContext context(xml, true);
    bool tooNew = false;
    if (!openRoot(xml, "drovikStore", "an exported profile", &error)
        || !checkRootVersion(context, true, "an exported profile", &tooNew, &error))
        return refused(DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT, error);
    const QXmlStreamAttributes root = xml.attributes();
    // Both marks are needed, so an ordinary store file is turned away here. The model only has to
    // be present; whether it is the right one is decided in importProfile.
    if (root.value(QLatin1String("kind")) != ExportKind || !root.hasAttribute(QLatin1String("model")))
        return refused(DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT, QStringLiteral("not an exported profile"));
    exported->model = root.value(QLatin1String("model")).toString();

    // One profile, and the advanced keys and library macros its keys use:
    // each once, and nothing else.
    int profiles = 0;
    // A flag rather than a look at exported->seniorKeys, because a first list that is empty must
    // still make a second one a duplicate.
    bool seniorKeyList = false;
    QSet<int> macroIndexes;
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("profile")) {
            // Counted before reading, so a second profile is not parsed into the first one's
            // record.
            if (++profiles > 1) {
                context.skip(readProblem(DROVIK_IMPORT_PROBLEM_SEVERAL_PROFILES),
                             QStringLiteral("the file holds more than one profile"));
                continue;
            }
            // The result is not needed here: what goes wrong inside is held by the context or the
            // reader and comes out at finishDocument.
            readProfile(context, &exported->profile);
        } else if (name == QLatin1String("seniorKeys")) {
            if (seniorKeyList) {
                context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE),
                             QStringLiteral("second list of advanced keys"));
                continue;
            }
            seniorKeyList = true;
            readSeniorKeyList(context, &exported->seniorKeys);
        } else if (name == QLatin1String("macro")) {
            Macro macro;
            if (!readMacro(context, &macro))
                continue;
            // Tested before the limit, so a repeated index is reported as a duplicate even when
            // the list is already full.
            if (macroIndexes.contains(macro.index)) {
                context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE, QStringLiteral("macro"), macro.index),
                             QStringLiteral("second macro with index %1").arg(macro.index));
                continue;
            }
            if (exported->macros.size() >= DROVIK_XML_MAX_MACROS) {
                ReadProblem beyond =
                    readProblem(DROVIK_IMPORT_PROBLEM_RECORD_LIMIT, QStringLiteral("macro"), macro.index);
                beyond.max = DROVIK_XML_MAX_MACROS;
                context.skip(beyond, QStringLiteral("macro %1 is beyond the limit of %2")
                                         .arg(macro.index)
                                         .arg(DROVIK_XML_MAX_MACROS));
                continue;
            }
            macroIndexes.insert(macro.index);
            exported->macros.append(std::move(macro));
        } else {
            context.skipUnknownElement(QStringLiteral("unknown element %1").arg(name.toString()));
        }
    }
    // When the context has recorded a problem, that one is handed on, since it can name the line,
    // element and field. The plain error text is used only when there is none.
    if (!finishDocument(xml, &error)) {
        if (context.problem().kind == DROVIK_IMPORT_PROBLEM_NONE)
            return refused(DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT, error);
        *problem = context.problem();
        return false;
    }
    // Asked after the document is finished, so a broken file is reported as broken and not as
    // lacking a profile.
    if (profiles == 0)
        return refused(DROVIK_IMPORT_PROBLEM_NO_PROFILE, QStringLiteral("the file holds no profile"));
    // A negative index accepts whichever profile the file holds.
    if (index >= 0 && exported->profile.index != index)
        return refused(DROVIK_IMPORT_PROBLEM_NO_PROFILE, QStringLiteral("the file holds no profile %1").arg(index));
    // Comes last because it needs the complete profile, with all its bindings read.
    return checkImportedBindings(exported->profile, problem);
}

} // namespace DrovikXml

using namespace DrovikXml;

// ---------------------------------------------------------------------------
// Store files

int CDrovikXML_CreateXMLFile(const char *path)
{
    return createStoreFile(path, "CreateXMLFile");
}

// ---------------------------------------------------------------------------
// Profiles

int CDrovikXML_CreateProFileXmlParentNode(const char *path, const char *profileIndex,
                                         const char *name, int /*reserved*/)
{
    // Index and name are checked before the file is opened. Whether the index is free and there is
    // room can only be told from the document, so those checks sit in the callback.
    const char *op = "CreateProFileXmlParentNode";
    int index = 0;
    if (!profileIndexArg(profileIndex, op, path, &index))
        return -1;
    const QString profileName = argText(name);
    const QString problem = checkProfileName(profileName);
    if (!problem.isEmpty())
        return failure(op, path, problem);
    return writeStore(path, op,
                      [&](StoreDocument &document) {
                          if (document.profile(index))
                              return QStringLiteral("profile %1 exists").arg(index);
                          if (document.profiles.size() >= DROVIK_XML_MAX_PROFILES)
                              return QStringLiteral("the file holds %1 profiles").arg(DROVIK_XML_MAX_PROFILES);
                          // Fields other than index and name keep the defaults of Profile. The new
                          // profile goes to the end of the list, whatever its index; importProfile
                          // takes its first guess at an index from that last entry.
                          Profile profile;
                          profile.index = index;
                          profile.name = profileName;
                          document.profiles.append(profile);
                          return QString();
                      })
               ? 0
               : -1;
}

// Finding no such profile counts as a refusal, so deleting the same one twice gives -1 the second
// time. The document's currentProfile is not adjusted.
int CDrovikXML_DeleteProFileSelectedNode(const char *path, const char *profileIndex)
{
    const char *op = "DeleteProFileSelectedNode";
    int index = 0;
    if (!profileIndexArg(profileIndex, op, path, &index))
        return -1;
    return writeStore(path, op,
                      [&](StoreDocument &document) {
                          for (int i = 0; i < document.profiles.size(); ++i) {
                              if (document.profiles.at(i).index == index) {
                                  document.profiles.remove(i);
                                  // Returns at once, as the removal has shifted the later entries
                                  // and changed the size the loop runs on.
                                  return QString();
                              }
                          }
                          return QStringLiteral("no profile %1").arg(index);
                      })
               ? 0
               : -1;
}

// Uses readStore directly instead of readProfileOf, because here a missing profile is an ordinary
// answer and not a failure to log. False can also mean a bad index or an unreadable file.
bool CDrovikXML_IsExistenceSelectProfileNode(const char *path, const char *profileIndex)
{
    int index = 0;
    if (!profileIndexArg(profileIndex, "IsExistenceSelectProfileNode", path, &index))
        return false;
    bool found = false;
    readStore(path, "IsExistenceSelectProfileNode",
              [&](const StoreDocument &document) { found = document.profile(index) != nullptr; });
    return found;
}

bool CDrovikXML_SelectProFileAllNodes(const char *path, std::list<profileNodeInfoStu> *nodes)
{
    if (!nodes)
        return refuse("SelectProFileAllNodes", path, QStringLiteral("no list given"));
    // Emptied before reading, so after a failure the caller does not see entries of an earlier
    // call. True with an empty list means a readable file without profiles.
    nodes->clear();
    return readStore(path, "SelectProFileAllNodes", [&](const StoreDocument &document) {
        for (const Profile &profile : document.profiles)
            nodes->push_back({std::to_string(profile.index), toStdString(profile.name)});
    });
}

// Same contents and order as the list version, with index and name as a pair.
bool CDrovikXML_SelectProFileAllNodes(const char *path,
                                      std::vector<std::pair<std::string, std::string>> *nodes)
{
    if (!nodes)
        return refuse("SelectProFileAllNodes", path, QStringLiteral("no list given"));
    nodes->clear();
    return readStore(path, "SelectProFileAllNodes", [&](const StoreDocument &document) {
        for (const Profile &profile : document.profiles)
            nodes->emplace_back(std::to_string(profile.index), toStdString(profile.name));
    });
}

// On false the caller's record is left as it was.
bool CDrovikXML_SelectProfileNodeInfo(const char *path, const char *profileIndex,
                                      profileNodeInfoStu *node)
{
    if (!node)
        return refuse("SelectProfileNodeInfo", path, QStringLiteral("no record given"));
    return readProfileOf(path, "SelectProfileNodeInfo", profileIndex, [&](const Profile &profile) {
        node->index = std::to_string(profile.index);
        node->name = toStdString(profile.name);
    });
}

// Only the form of the name is checked. Another profile of the file may already have it, and that
// is not refused.
int CDrovikXML_ModifyProfileNodeInfo(const char *path, const char *profileIndex, const char *name)
{
    const QString profileName = argText(name);
    const QString problem = checkProfileName(profileName);
    if (!problem.isEmpty())
        return failure("ModifyProfileNodeInfo", path, problem);
    return changeProfileOf(path, "ModifyProfileNodeInfo", profileIndex,
                           [&](Profile &profile) {
                               profile.name = profileName;
                               return QString();
                           })
               ? 0
               : -1;
}

// -1 stands for a file that cannot be read. The index is returned as stored, without checking that
// such a profile exists.
int CDrovikXML_GetCreateXMLFileProfileIndex(const char *path)
{
    int current = -1;
    readStore(path, "GetCreateXMLFileProfileIndex",
              [&](const StoreDocument &document) { current = document.currentProfile; });
    return current;
}

// Only the range is checked, so an index for which the file has no profile is accepted too.
int CDrovikXML_ModifyXMLFileProfileIndex(const char *path, int profileIndex)
{
    const char *op = "ModifyXMLFileProfileIndex";
    if (profileIndex < 0 || profileIndex > MaxIndex)
        return failure(op, path, QStringLiteral("profile index %1 is out of range").arg(profileIndex));
    return writeStore(path, op,
                      [&](StoreDocument &document) {
                          document.currentProfile = profileIndex;
                          return QString();
                      })
               ? 0
               : -1;
}

// ---------------------------------------------------------------------------
// Export and import

namespace {

// Reads everything that is to be exported first and opens the target last, so a problem with the
// source leaves the target alone. Without stores the profile goes out with its own macro copies
// but no advanced keys or library macros.
bool exportProfile(const char *path, const char *targetFile, const char *profileIndex,
                   const DrovikProfileLinkedStores *stores)
{
    const char *op = "ProFileExport";
    // A copy, since it is needed after the read callback has ended. It has a value whenever
    // readProfileOf gave true, so the dereferences below hold.
    std::optional<Profile> profile;
    if (!readProfileOf(path, op, profileIndex, [&](const Profile &p) { profile = p; }))
        return false;
    const QString source = QFileInfo(argPath(path)).canonicalFilePath();
    const QString target = argPath(targetFile);
    if (target.isEmpty())
        return refuse(op, path, QStringLiteral("no target file given"));
    // Canonical paths see through links and relative parts, so another spelling of the same file
    // is recognised. A target that does not exist yet has an empty canonical path and cannot equal
    // the source, which was just read.
    if (QFileInfo(target).canonicalFilePath() == source)
        return refuse(op, path, QStringLiteral("the target is the profile file itself"));
    // The advanced keys and the library's macros the keys use go with it.
    QVector<SeniorKey> seniorKeys;
    QVector<Macro> macros;
    if (stores)
        collectLinkedRecords(*profile, stores->seniorKeyPath, stores->macroPath, &seniorKeys, &macros);

    WriteOptions options;
    // The target is a path picked by the caller and not one of the stores, so an unreadable file
    // there is not to be moved aside for the export.
    options.moveAsideUnreadable = false;
    return writeStore(
        targetFile, op,
        [&](StoreDocument &document) {
            // Keeps an export from wiping a store chosen by mistake. A target without data, or an
            // earlier export, passes and is replaced.
            if (document.holdsData() && document.kind != ExportKind)
                return QStringLiteral("the target holds store data, not an exported profile");
            // Starts from an empty document so that nothing of an earlier export remains. It must
            // follow the check above, which still needs the old kind.
            document = StoreDocument();
            document.kind = ExportKind;
            // Taken from where the profile file lies, not from the target, which may be in any
            // folder. importProfile compares it with the model worked out the same way for the
            // receiving file.
            document.model = keyboardModelOf(argPath(path));
            document.profiles.append(*profile);
            document.seniorKeys = seniorKeys;
            document.hasSeniorKeyList = !seniorKeys.isEmpty();
            document.macros = macros;
            return QString();
        },
        options);
}

} // namespace

bool CDrovikXML_ProFileExport(const char *path, const char *targetFile, const char *profileIndex,
                              int /*reserved*/)
{
    return exportProfile(path, targetFile, profileIndex, nullptr);
}

bool CDrovikXML_ProFileExport(const char *path, const char *targetFile, const char *profileIndex,
                              const DrovikProfileLinkedStores &stores)
{
    return exportProfile(path, targetFile, profileIndex, &stores);
}

namespace {

// Copies the reader's problem into the caller's record, turning the Qt strings into standard ones.
// A field added to ReadProblem reaches callers only when it is copied here as well.
DrovikProfileImportFault importFault(const ReadProblem &problem)
{
    DrovikProfileImportFault fault;
    fault.problem = problem.kind;
    fault.line = problem.line;
    fault.element = toStdString(problem.element);
    fault.field = toStdString(problem.field);
    fault.text = toStdString(problem.text);
    fault.keyName = toStdString(problem.keyName);
    fault.type = problem.type;
    fault.number = problem.number;
    fault.min = problem.min;
    fault.max = problem.max;
    fault.detail = toStdString(problem.detail);
    return fault;
}

// The bindings of a profile that start a program, as the caller lists them.
std::list<profileKeyInfoStu> launchBindingsOf(const Profile &profile)
{
    std::list<profileKeyInfoStu> launches;
    for (const Binding &binding : profile.bindings) {
        if (binding.type == int(keyBindingTypeCode::LaunchApplication))
            launches.push_back({std::to_string(binding.keyCode), toStdString(binding.keyName),
                                std::to_string(binding.type), std::to_string(binding.count),
                                std::to_string(binding.subCode), toStdString(binding.value)});
    }
    return launches;
}

// Goes from checks to changes: the file is read and verified whole, then model, room and the
// caller's approval are settled, and only then are stores written. Linked records go in before the
// profile, because its keys must point at records that exist, and are taken out again if the
// profile cannot be stored. The imported profile gets a new index. Every return passes through
// done, so refusal is set on each path.
bool importProfile(const char *path, const char *sourceFile, const char *profileIndex,
                   const DrovikProfileLinkedStores *stores, const DrovikLaunchApproval &approveLaunches,
                   std::list<profileKeyInfoStu> *launchBindings, DrovikProfileImportRefusal *refusal,
                   DrovikProfileImportReport *report)
{
    const char *op = "ProFileImport";
    // Emptied at the start and filled only after success, so a failed import leaves no launch
    // bindings behind.
    if (launchBindings)
        launchBindings->clear();
    // Only the fault is reset here. The other fields are written after a successful import, so
    // after a failure they still hold what the caller had in them.
    if (report)
        report->fault = DrovikProfileImportFault();
    // The reason given when a step fails without naming its own, such as the profile index check
    // below, which logs its message itself.
    DrovikProfileImportRefusal reason = DROVIK_IMPORT_BAD_FILE;
    // Remembers the reason, logs the text and gives false. In done(refused(...)) it runs first, so
    // done already sees the new reason.
    const auto refused = [&](DrovikProfileImportRefusal why, const QString &text) {
        reason = why;
        return refuse(op, path, text);
    };
    const auto done = [&](bool ok) {
        if (refusal)
            *refusal = ok ? DROVIK_IMPORT_ACCEPTED : reason;
        return ok;
    };
    const QString sourcePath = argPath(sourceFile);
    // A file the store refuses, with what is wrong in it for the caller.
    const auto badFile = [&](const ReadProblem &problem) {
        if (report)
            report->fault = importFault(problem);
        // The line is mentioned only when one is known. The message is filled by one arg call with
        // three strings, so a percent sign followed by a digit in the path or the detail is not
        // taken for a placeholder.
        const QString where = problem.line > 0 ? QStringLiteral("line %1: ").arg(problem.line) : QString();
        return done(refused(DROVIK_IMPORT_BAD_FILE, QStringLiteral("%1: %2%3").arg(sourcePath, where, problem.detail)));
    };
    // A null profileIndex leaves -1, which lets readExportedProfile take the file's profile
    // whatever its index.
    int index = -1;
    if (profileIndex && !profileIndexArg(profileIndex, op, path, &index))
        return done(false);
    if (sourcePath.isEmpty())
        return done(refused(DROVIK_IMPORT_BAD_FILE, QStringLiteral("no source file given")));
    QByteArray data;
    QString readError;
    // The size limit is handed to the read itself, so it applies before any parsing.
    if (drovik::io::readRegularFile(sourcePath, DROVIK_XML_MAX_IMPORT_BYTES, &data, &readError)
        != drovik::io::ReadStatus::Ok) {
        ReadProblem unreadable = readProblem(DROVIK_IMPORT_PROBLEM_UNREADABLE);
        unreadable.detail = readError;
        return badFile(unreadable);
    }

    // The whole file is checked before anything is stored.
    ExportedProfile exported;
    ReadProblem problem;
    if (!readExportedProfile(data, index, &exported, &problem))
        return badFile(problem);
    // A reference into exported: the changes to keys, macro copies, name and index below are made
    // in place, and this is the profile that gets stored.
    Profile &profile = exported.profile;
    const QString ownModel = keyboardModelOf(argPath(path));
    // An exact comparison, including case. It comes before the caller is asked about launches, so
    // nobody has to approve a file that does not fit the keyboard.
    if (exported.model != ownModel)
        return done(refused(DROVIK_IMPORT_OTHER_MODEL,
                            QStringLiteral("%1 was exported for the keyboard model \"%2\", not \"%3\"")
                                .arg(sourcePath, exported.model, ownModel)));
    // A full profile file refuses the import before the advanced keys and
    // macros come into their stores (the write below checks again).
    bool full = false;
    // Looks first whether the file exists, so a missing one does not log a failed read. If the
    // read fails, full stays false and the write below decides.
    if (QFileInfo::exists(argPath(path)))
        readStore(path, op, [&](const StoreDocument &document) {
            full = document.profiles.size() >= DROVIK_XML_MAX_PROFILES;
        });
    if (full)
        return done(refused(DROVIK_IMPORT_PROFILE_FILE_FULL,
                            QStringLiteral("the file holds %1 profiles").arg(DROVIK_XML_MAX_PROFILES)));

    // Keys that start programs are the caller's to accept, before any
    // store changes.
    const std::list<profileKeyInfoStu> launches = launchBindingsOf(profile);
    // Asked only when there is something to approve. An empty function means that the caller does
    // not want to be asked, and the import goes on.
    if (approveLaunches && !launches.empty() && !approveLaunches(launches))
        return done(refused(DROVIK_IMPORT_DECLINED, QStringLiteral("the keys that start programs were declined")));

    // From here on the file has been accepted, so a failure that sets no reason of its own, such
    // as a failed write, is about storing and not about the file.
    reason = DROVIK_IMPORT_NOT_STORED;
    // The keys point at this computer's advanced keys and macros: those the
    // file carries are added first, and taken away again when the profile
    // cannot be stored.
    LinkedAdditions additions;
    QStringList unbound;
    if (stores) {
        QString error;
        // Changes the profile in memory and fills additions and unbound, but writes no store.
        // Returning here therefore needs no undoing.
        if (!planLinkedRecords(&profile, exported.seniorKeys, exported.macros, *stores, &additions, &unbound, &error))
            return done(refused(DROVIK_IMPORT_NOT_STORED, error));
        // Writes all additions or none, so this failure leaves nothing for undoLinkedRecords to
        // take away.
        if (!writeLinkedRecords(additions, *stores))
            return done(refused(DROVIK_IMPORT_NOT_STORED, QStringLiteral("the advanced keys or macros cannot be stored")));
    }
    // The name as the file has it, kept because profile.name may be changed below; the report
    // compares the two.
    const QString fileName = profile.name;
    const bool stored = writeStore(path, op, [&](StoreDocument &document) {
        if (document.profiles.size() >= DROVIK_XML_MAX_PROFILES) {
            // Set directly rather than through refused, because the returned text is already the
            // refusal that writeStore receives.
            reason = DROVIK_IMPORT_PROFILE_FILE_FULL;
            return QStringLiteral("the file holds %1 profiles").arg(DROVIK_XML_MAX_PROFILES);
        }
        // Only an import with linked stores makes the name unique, for example "Game" to "Game
        // (2)". The older forms of the call keep the name even when another profile has it.
        if (stores)
            profile.name = freeProfileName(fileName, document);
        // One more than the last entry's index, or 1 in an empty file. Indexes 1, 2, 5 give 6.
        // With the order 3, 2 the guess 3 is taken, so the highest index plus one is used, 4. Gaps
        // below the highest are not searched.
        int newIndex = document.profiles.isEmpty() ? 1 : document.profiles.constLast().index + 1;
        if (document.profile(newIndex) || newIndex > MaxIndex) {
            newIndex = 0;
            for (const Profile &p : qAsConst(document.profiles))
                newIndex = std::max(newIndex, p.index + 1);
        }
        // Reached when some profile already has the index MaxIndex. The refusal leaves reason at
        // DROVIK_IMPORT_NOT_STORED.
        if (newIndex > MaxIndex)
            return QStringLiteral("no free profile index");
        // The index in the file served only to select the profile; here it is replaced, so an
        // existing profile is not overwritten.
        profile.index = newIndex;
        document.profiles.append(profile);
        return QString();
    });
    // The additions were written before the profile, so a failed profile write would otherwise
    // leave records that no key uses.
    if (!stored && stores)
        undoLinkedRecords(additions, *stores);
    if (stored && report) {
        report->profileName = toStdString(profile.name);
        // True only when freeProfileName had to add a number.
        report->renamed = profile.name != fileName;
        report->seniorKeysAdded = additions.seniorKeys.size();
        report->macrosAdded = additions.macros.size();
        // Cleared before filling, so a report used for several imports does not pile up keys.
        report->unboundKeys.clear();
        for (const QString &key : qAsConst(unbound))
            report->unboundKeys.push_back(toStdString(key));
    }
    // The list made before planning still fits, since planLinkedRecords drops or changes only
    // advanced-key and macro bindings.
    if (stored && launchBindings)
        *launchBindings = launches;
    return done(stored);
}

} // namespace

// Without stores, advanced-key and macro bindings keep the numbers they have in the file and no
// records are added. The empty approval means that keys starting programs come in without a
// question and, in this form, without being listed.
bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex)
{
    return importProfile(path, sourceFile, profileIndex, nullptr, DrovikLaunchApproval(), nullptr, nullptr, nullptr);
}

// Lists the keys that start programs after the profile has been stored; the caller is told, not
// asked.
bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              std::list<profileKeyInfoStu> *launchBindings)
{
    return importProfile(path, sourceFile, profileIndex, nullptr, DrovikLaunchApproval(), launchBindings, nullptr, nullptr);
}

bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              std::list<profileKeyInfoStu> *launchBindings,
                              DrovikProfileImportRefusal *refusal)
{
    return importProfile(path, sourceFile, profileIndex, nullptr, DrovikLaunchApproval(), launchBindings, refusal, nullptr);
}

// Brings linked records along but does not ask about launches; they are listed in launchBindings
// after success.
bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              const DrovikProfileLinkedStores &stores, std::list<profileKeyInfoStu> *launchBindings,
                              DrovikProfileImportRefusal *refusal, DrovikProfileImportReport *report)
{
    return importProfile(path, sourceFile, profileIndex, &stores, DrovikLaunchApproval(), launchBindings, refusal, report);
}

// The form in which the caller can decline: approveLaunches is called before any store changes,
// and false ends the import with DROVIK_IMPORT_DECLINED.
bool CDrovikXML_ProFileImport(const char *path, const char *sourceFile, const char *profileIndex,
                              const DrovikProfileLinkedStores &stores, const DrovikLaunchApproval &approveLaunches,
                              std::list<profileKeyInfoStu> *launchBindings, DrovikProfileImportRefusal *refusal,
                              DrovikProfileImportReport *report)
{
    return importProfile(path, sourceFile, profileIndex, &stores, approveLaunches, launchBindings, refusal, report);
}
