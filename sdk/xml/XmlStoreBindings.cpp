// Key bindings of a profile.

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

#include <QMap>

#include <cstring>

namespace DrovikXml {

namespace {

// The most of a value a problem quotes.
constexpr int ShownValueChars = 64;

// Scans in stored order and returns the position of the first binding for the key, or -1. Should a
// profile hold a key twice, lookups, replacement and deletion all act on the first one.
int bindingIndex(const Profile &profile, int keyCode)
{
    for (int i = 0; i < profile.bindings.size(); ++i) {
        if (profile.bindings.at(i).keyCode == keyCode)
            return i;
    }
    return -1;
}

// Counts by type number alone, so an unknown type simply gives 0. storeBinding uses it to enforce
// limits.
int countOfType(const Profile &profile, int type)
{
    int count = 0;
    for (const Binding &binding : profile.bindings)
        count += binding.type == type ? 1 : 0;
    return count;
}

// Build a binding from the caller's texts; error set when one is bad.
bool bindingFromArgs(const char *keyCode, const char *keyName, const char *typeCode,
                     const char *count, const char *subCode, const char *value, Binding *binding,
                     QString *error)
{
    // Fields are written straight into the binding as each one parses, so after a false return it
    // may be half filled and must be discarded.
    if (!parseIntArg(keyCode, 0, MaxKeyCode, &binding->keyCode)) {
        *error = QStringLiteral("key code \"%1\" is not a number from 0 to %2")
                     .arg(argText(keyCode, 32))
                     .arg(MaxKeyCode);
        return false;
    }
    // This checks the range only. A number that isKnownBindingType would reject still passes here.
    if (!parseIntArg(typeCode, 0, 255, &binding->type)) {
        *error = QStringLiteral("binding type \"%1\" is not a number from 0 to 255").arg(argText(typeCode, 32));
        return false;
    }
    if (!parseIntArg(count, 0, 65535, &binding->count)) {
        *error = QStringLiteral("count \"%1\" is not a number from 0 to 65535").arg(argText(count, 32));
        return false;
    }
    // Unlike the other numbers, the sub-code may be -1.
    if (!parseIntArg(subCode, -1, 65535, &binding->subCode)) {
        *error = QStringLiteral("sub-code \"%1\" is not a number from -1 to 65535").arg(argText(subCode, 32));
        return false;
    }
    binding->keyName = argText(keyName);
    binding->value = argText(value);
    *error = checkBinding(*binding);
    return error->isEmpty();
}

// Returns an empty string on success and the reason otherwise. Every check comes before the first
// change, so a refused binding leaves the profile as it was.
QString storeBinding(Profile &profile, const Binding &binding, bool replace)
{
    const int existing = bindingIndex(profile, binding.keyCode);
    if (existing >= 0 && !replace)
        return QStringLiteral("key %1 already has a binding in profile %2")
            .arg(binding.keyCode)
            .arg(profile.index);
    const int limit = drovikXmlBindingLimit(binding.type);
    if (limit > 0) {
        int count = countOfType(profile, binding.type);
        // The binding about to be overwritten must not count against its own type. With a limit of
        // 2 and two keys bound, rebinding one of them gives 2 - 1 = 1 and passes, while a third
        // key sees 2 and is refused.
        if (existing >= 0 && profile.bindings.at(existing).type == binding.type)
            --count;
        if (count >= limit)
            return QStringLiteral("profile %1 already binds %2 keys to type %3")
                .arg(profile.index)
                .arg(limit)
                .arg(binding.type);
    }
    // Overwriting in place keeps the binding's position in the profile; new keys go to the end.
    if (existing >= 0)
        profile.bindings[existing] = binding;
    else
        profile.bindings.append(binding);
    return QString();
}

// Shared body of the Add and Replace entry points, which differ only in whether an existing
// binding for the key is an error or is overwritten.
int addOrReplace(const char *op, const char *path, const char *profileIndex, const char *keyCode,
                 const char *keyName, const char *typeCode, const char *count, const char *subCode,
                 const char *value, bool replace)
{
    Binding binding;
    QString error;
    // Arguments are parsed before changeProfileOf is called, so a bad one is reported without
    // touching the profile.
    if (!bindingFromArgs(keyCode, keyName, typeCode, count, subCode, value, &binding, &error))
        return failure(op, path, error);
    return status(changeProfileOf(path, op, profileIndex,
                                  [&](Profile &profile) { return storeBinding(profile, binding, replace); }));
}

// The values are matched to the struct's fields by position, so this order must follow the
// declaration of profileKeyInfoStu. Numbers become decimal text.
profileKeyInfoStu toListEntry(const Binding &binding)
{
    return {std::to_string(binding.keyCode), toStdString(binding.keyName),
            std::to_string(binding.type),    std::to_string(binding.count),
            std::to_string(binding.subCode), toStdString(binding.value)};
}

} // namespace

// The known numbers have gaps, so a type inside the 0 to 255 that readBinding accepts can still be
// unknown. checkImportedBindings relies on this to tell the two apart.
bool isKnownBindingType(int type)
{
    return (type >= 0 && type <= 9) || type == 19 || (type >= 20 && type <= 27)
           || (type >= 30 && type <= 34) || type == DROVIK_XML_SENIOR_BINDING_TYPE || type == 45 || type == 46;
}

// Works in two passes: first each binding by itself, then the number of keys per type against its
// limit. It stops at the first problem, and writes to the output only when it returns false.
bool checkImportedBindings(const Profile &profile, ReadProblem *problem)
{
    QMap<int, int> keysOfType;
    for (const Binding &binding : profile.bindings) {
        // Filled in before the checks, so that each failing branch adds only its kind and detail
        // and all of them share the exit at the end of the loop body.
        ReadProblem found = readProblem(DROVIK_IMPORT_PROBLEM_NONE, QStringLiteral("binding"), binding.keyCode);
        // A binding without a name is reported by its key code, so the problem still identifies
        // the key.
        found.keyName = binding.keyName.isEmpty() ? QString::number(binding.keyCode) : binding.keyName;
        found.type = binding.type;
        const bool macro = binding.type == DROVIK_XML_MACRO_BINDING_TYPE;
        // Receives the parsed number, but only the success of the parse matters here. Whether such
        // a record exists is not checked.
        int record = 0;
        if (!isKnownBindingType(binding.type)) {
            found.kind = DROVIK_IMPORT_PROBLEM_UNKNOWN_BINDING_TYPE;
            found.detail =
                QStringLiteral("key %1 has the unknown binding type %2").arg(binding.keyCode).arg(binding.type);
        } else if (!(found.detail = checkBinding(binding)).isEmpty()) {
            // The condition above has already stored checkBinding's message in the detail, so only
            // the kind is left to set.
            found.kind = DROVIK_IMPORT_PROBLEM_INVALID_RECORD;
        } else if ((macro || binding.type == DROVIK_XML_SENIOR_BINDING_TYPE)
                   && !parseWholeNumber(binding.value, macro ? 0 : 1, macro ? MaxIndex : MaxSeniorKeyId, &record)) {
            // The import points these keys at this computer's records by
            // the number alone: anything around it would be kept as it is.
            found.kind = DROVIK_IMPORT_PROBLEM_BAD_REFERENCE;
            found.text = binding.value.left(ShownValueChars);
            const QString what = macro ? QStringLiteral("macro index") : QStringLiteral("advanced-key id");
            // The quoted value goes in last, together with the noun, in one two-argument call. Qt
            // replaces both markers in a single pass, so a value that itself contains "%4" is
            // shown as it is.
            found.detail = QStringLiteral("key %1 of type %2 names \"%3\", not a %4")
                               .arg(binding.keyCode)
                               .arg(binding.type)
                               .arg(found.text, what);
        } else {
            // Reached only by bindings that passed every check; the continue skips the failure
            // exit below.
            ++keysOfType[binding.type];
            continue;
        }
        *problem = found;
        return false;
    }
    // QMap iterates in ascending key order, so when several types are over their limits the lowest
    // type number is reported.
    for (auto it = keysOfType.constBegin(); it != keysOfType.constEnd(); ++it) {
        const int limit = drovikXmlBindingLimit(it.key());
        // A negative limit leaves the type uncapped. With a limit of 3, three keys pass and a
        // fourth is reported, with the key count in the place where the per-binding problems carry
        // a key code.
        if (limit >= 0 && it.value() > limit) {
            *problem = readProblem(DROVIK_IMPORT_PROBLEM_BINDING_LIMIT, QStringLiteral("binding"), it.value());
            problem->type = it.key();
            problem->max = limit;
            problem->detail = QStringLiteral("the profile binds %1 keys to type %2; a profile binds at most %3")
                                  .arg(it.value())
                                  .arg(it.key())
                                  .arg(limit);
            return false;
        }
    }
    return true;
}

// Returns an empty string when the texts are acceptable. Number ranges are not tested here, as
// both bindingFromArgs and readBinding apply them while parsing.
QString checkBinding(const Binding &binding)
{
    // The limit is in UTF-8 bytes, not characters: 100 letters "é" take 200 bytes.
    if (binding.value.toUtf8().size() > MaxBindingValueBytes)
        return QStringLiteral("the value of key %1 is longer than %2 bytes")
            .arg(binding.keyCode)
            .arg(MaxBindingValueBytes);
    // The value is examined first, so its problem hides one in the key name.
    QString problem = textProblem(binding.value, "the binding value");
    if (problem.isEmpty())
        problem = textProblem(binding.keyName, "the key name");
    return problem;
}

// Expects the reader to stand on the binding's start element, and applies the same number ranges
// as bindingFromArgs. On false the binding may be partly filled and should not be kept.
bool readBinding(ReadContext &context, Binding *binding)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    // The chain stops at the first attribute that fails, so lastProblem() below describes that
    // one.
    if (!context.integer(attributes, "keyCode", 0, MaxKeyCode, &binding->keyCode)
        || !context.text(attributes, "keyName", &binding->keyName)
        || !context.integer(attributes, "type", 0, 255, &binding->type)
        || !context.integer(attributes, "count", 0, 65535, &binding->count)
        || !context.integer(attributes, "subCode", -1, 65535, &binding->subCode)
        || !context.text(attributes, "value", &binding->value, MaxBindingValueBytes)) {
        context.skip(QStringLiteral("binding: %1").arg(context.lastProblem()));
        return false;
    }
    // Moves past any child content to the binding's end tag, which leaves the reader ready for the
    // next sibling.
    context.xml().skipCurrentElement();
    return true;
}

// The attribute names must stay identical to those readBinding asks for, otherwise a written
// profile would not read back.
void writeBinding(XmlWriter &xml, const Binding &binding)
{
    xml.writeStartElement("binding");
    xml.writeAttribute("keyCode", binding.keyCode);
    xml.writeAttribute("keyName", binding.keyName);
    xml.writeAttribute("type", binding.type);
    xml.writeAttribute("count", binding.count);
    xml.writeAttribute("subCode", binding.subCode);
    xml.writeAttribute("value", binding.value);
    xml.writeEndElement();
}

} // namespace DrovikXml

using namespace DrovikXml;

int CDrovikXML_SelectProFileKeyOperateInfo(const char *path, const char *profileIndex,
                                           const char *keyCode, keyCustomEventInfo *info)
{
    const char *op = "SelectProFileKeyOperateInfo";
    int code = 0;
    if (!info)
        return failure(op, path, QStringLiteral("no record given"));
    if (!parseIntArg(keyCode, 0, MaxKeyCode, &code))
        return failure(op, path, QStringLiteral("key code \"%1\" is not a number").arg(argText(keyCode, 32)));
    // Stays false both when the profile cannot be read and when the key has no binding, so the
    // caller gets -1 in either case and the record is left unwritten.
    bool found = false;
    readProfileOf(path, op, profileIndex, [&](const Profile &profile) {
        const int i = bindingIndex(profile, code);
        if (i < 0)
            return;
        const Binding &binding = profile.bindings.at(i);
        found = true;
        // The key code goes into head. The key name is not handed out by this call;
        // ProFileKeyInfoSelectAll includes it.
        copyToField(info->head, QString::number(binding.keyCode));
        copyToField(info->typeCode, QString::number(binding.type));
        copyToField(info->count, QString::number(binding.count));
        copyToField(info->subCode, QString::number(binding.subCode));
        copyToField(info->value, binding.value);
    });
    return found ? 0 : -1;
}

// The key code alone selects the binding, and the key name is ignored. Deleting a key that has no
// binding succeeds with 0, so repeating the call does no harm.
int CDrovikXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                 const char *keyCode, const char * /*keyName*/)
{
    const char *op = "DeleteProFileMacroWithKeyInfoItem";
    int code = 0;
    if (!parseIntArg(keyCode, 0, MaxKeyCode, &code))
        return failure(op, path, QStringLiteral("key code \"%1\" is not a number").arg(argText(keyCode, 32)));
    // A key without binding needs no write.
    bool bound = false;
    if (!readProfileOf(path, op, profileIndex,
                       [&](const Profile &profile) { bound = bindingIndex(profile, code) >= 0; }))
        return -1;
    if (!bound)
        return 0;
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // Looked up again in the profile being changed, because a position from the earlier read
        // need not hold here. A binding that is gone by now is not an error.
        const int i = bindingIndex(profile, code);
        if (i >= 0)
            profile.bindings.remove(i);
        return QString();
    }));
}

// Refuses a key that already has a binding; the Replace variant overwrites it.
int CDrovikXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                              const char *keyCode, const char *keyName,
                                              const char *typeCode, const char *count,
                                              const char *subCode, const char *value)
{
    return addOrReplace("AddProFileMacroWithKeyInfoItem", path, profileIndex, keyCode, keyName, typeCode,
                        count, subCode, value, false);
}

// Also serves as a plain add: when the key has no binding yet, storeBinding appends one.
int CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                  const char *keyCode, const char *keyName,
                                                  const char *typeCode, const char *count,
                                                  const char *subCode, const char *value)
{
    return addOrReplace("ReplaceProFileMacroWithKeyInfoItem", path, profileIndex, keyCode, keyName,
                        typeCode, count, subCode, value, true);
}

int CDrovikXML_GetProFileBindingEventKeysNum(const char *path, const char *profileIndex,
                                             const char *typeCode)
{
    const char *op = "GetProFileBindingEventKeysNum";
    int type = 0;
    if (!parseIntArg(typeCode, 0, 255, &type))
        return failure(op, path, QStringLiteral("binding type \"%1\" is not a number").arg(argText(typeCode, 32)));
    // Remains -1 if the callback never runs, which separates an unreadable profile from one with
    // no such keys, reported as 0.
    int count = -1;
    readProfileOf(path, op, profileIndex, [&](const Profile &profile) { count = countOfType(profile, type); });
    return count;
}

int CDrovikXML_GetProFileValueNum(const char *path, const char *profileIndex, const char *typeCode,
                                  const char *value)
{
    const char *op = "GetProFileValueNum";
    int type = 0;
    if (!parseIntArg(typeCode, 0, 255, &type))
        return failure(op, path, QStringLiteral("binding type \"%1\" is not a number").arg(argText(typeCode, 32)));
    // Converted with argText just as bindingFromArgs does for stored values, so both sides of the
    // comparison have the same form. The match is exact and case-sensitive.
    const QString wanted = argText(value);
    int count = -1;
    readProfileOf(path, op, profileIndex, [&](const Profile &profile) {
        // Leaves the -1 failure marker behind before summing; without the reset, two matches would
        // come out as 1.
        count = 0;
        for (const Binding &binding : profile.bindings)
            count += binding.type == type && binding.value == wanted ? 1 : 0;
    });
    return count;
}

bool CDrovikXML_ProFileKeyInfoSelectAll(const char *path, const char *profileIndex,
                                        std::list<profileKeyInfoStu> *bindings)
{
    if (!bindings)
        return refuse("ProFileKeyInfoSelectAll", path, QStringLiteral("no list given"));
    // Emptied before the read, so a failed call leaves no entries from an earlier one. Entries
    // then follow the profile's own order.
    bindings->clear();
    return readProfileOf(path, "ProFileKeyInfoSelectAll", profileIndex, [&](const Profile &profile) {
        for (const Binding &binding : profile.bindings)
            bindings->push_back(toListEntry(binding));
    });
}
