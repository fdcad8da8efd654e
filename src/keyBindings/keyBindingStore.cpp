/*
 * Adapts the keyboard SDK's XML calls to the keyBindingStore interface and, on top of that
 * interface, saves and resets the binding of one key. Numbers and paths go to the SDK as byte
 * strings, and its differing results (0 for success, a bool, a count) are turned into the
 * interface's own. save and reset reach the files only through the store they are given and keep
 * nothing between calls. Both look the key up before they write, and they order their writes so
 * that a key does not play a macro whose copy is missing from the profile.
 */
#include "keyBindings/keyBindingStore.h"

#include "deviceBase/storeArgs.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QMap>

#include <cstring>

using storeArgs::local;
using storeArgs::number;

namespace {

// Macro 7 gives "Macro7". Adding and removing a copy both take the node name from here, so the two
// must keep agreeing on it.
QByteArray macroNodeName(int macro)
{
    return "Macro" + number(macro);
}

// The whole trimmed text must be one decimal number: " 12 " gives 12, while "12a" and an empty
// text give the fallback.
int leadingInt(const char *text, int fallback)
{
    bool ok = false;
    const int value = QByteArray(text).trimmed().toInt(&ok, 10);
    return ok ? value : fallback;
}

// Holds no state: the file and the profile come with each call, so one object can serve several
// files.
class SdkKeyBindingStore final : public keyBindingStore
{
public:
    storedKeyBinding lookup(const QString &profileFile, int profile, int keyCode) override
    {
        storedKeyBinding binding;
        keyCustomEventInfo record;
        // With the record zeroed, a field the SDK leaves alone reads as an empty text, and the
        // fallbacks below apply to it.
        std::memset(&record, 0, sizeof record);
        qstrncpy(record.head, "-1", sizeof record.head);
        qstrncpy(record.typeCode, "-1", sizeof record.typeCode);
        // A key without a binding (or a store that cannot be read) leaves
        // the "-1" head set above: no binding.
        (void)CDrovikXML_SelectProFileKeyOperateInfo(local(profileFile).constData(), number(profile).constData(),
                                                     number(keyCode).constData(), &record);
        // A head that is not a number ends here too, because it falls back to the same -1.
        if (leadingInt(record.head, -1) == -1)
            return binding;
        binding.found = true;
        // A record can be found and still have type -1, when its type text is not a number; found
        // alone tells whether there is a binding.
        binding.type = leadingInt(record.typeCode, -1);
        binding.count = leadingInt(record.count, 1);
        binding.subCode = leadingInt(record.subCode, 1);
        // Copies the bytes up to the first zero, so the binding stays valid after the local record
        // is gone.
        binding.value = QByteArray(record.value);
        return binding;
    }

    bool replace(const QString &profileFile, int profile, int keyCode, const QString &keyName, int type, int count,
                 int subCode, const QByteArray &value) override
    {
        // The byte array from toUtf8 is a temporary that lives until the end of this whole
        // expression. Taking its constData() into a variable beforehand would leave a dangling
        // pointer.
        return CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(
                   local(profileFile).constData(), number(profile).constData(), number(keyCode).constData(),
                   keyName.toUtf8().constData(), number(type).constData(), number(count).constData(),
                   number(subCode).constData(), value.constData())
               == 0;
    }

    bool remove(const QString &profileFile, int profile, int keyCode, const QString &keyName) override
    {
        return CDrovikXML_DeleteProFileMacroWithKeyInfoItem(local(profileFile).constData(),
                                                            number(profile).constData(), number(keyCode).constData(),
                                                            keyName.toUtf8().constData())
               == 0;
    }

    // The SDK's number is passed on unchanged; save takes a negative one as a failed read, not as
    // zero keys.
    int countOfType(const QString &profileFile, int profile, int type) override
    {
        return CDrovikXML_GetProFileBindingEventKeysNum(local(profileFile).constData(), number(profile).constData(),
                                                        number(type).constData());
    }

    int countOfValue(const QString &profileFile, int profile, int type, const QByteArray &value) override
    {
        return CDrovikXML_GetProFileValueNum(local(profileFile).constData(), number(profile).constData(),
                                             number(type).constData(), value.constData());
    }

    bool profiles(const QString &profileFile, QList<QPair<int, QString>> *profiles) override
    {
        // Cleared before the read, so a failure leaves an empty list and not the entries of an
        // earlier call.
        profiles->clear();
        std::list<profileNodeInfoStu> nodes;
        if (!CDrovikXML_SelectProFileAllNodes(local(profileFile).constData(), &nodes))
            return false;
        // An index text that is not a number becomes 0 here, without an error.
        for (const profileNodeInfoStu &node : nodes)
            profiles->append({QByteArray::fromStdString(node.index).toInt(), QString::fromStdString(node.name)});
        return true;
    }

    bool macros(const QString &macroFile, QList<QPair<int, QString>> *macros) override
    {
        macros->clear();
        macroNodeList nodes;
        if (!CDrovikXML_SelectMacroAllNodes(local(macroFile).constData(), &nodes))
            return false;
        for (const auto &node : nodes)
            macros->append({QByteArray::fromStdString(node.first).toInt(), QString::fromStdString(node.second)});
        return true;
    }

    // Unlike the list readers above, this does not clear the list first; save passes a new one.
    bool macroEvents(const QString &macroFile, int macro, macroEventList *events) override
    {
        return CDrovikXML_SelectAllKeyOrMouseEvent(local(macroFile).constData(), number(macro).constData(), events);
    }

    bool addMacroCopy(const QString &profileFile, int profile, int macro, const macroEventList &events) override
    {
        return CDrovikXML_AddProFileBindMacroItem(local(profileFile).constData(), number(profile).constData(), events,
                                                  number(macro).constData(), macroNodeName(macro).constData())
               == 0;
    }

    bool removeMacroCopy(const QString &profileFile, int profile, int macro) override
    {
        return CDrovikXML_DeleteProFileBindMacroNode(local(profileFile).constData(), number(profile).constData(),
                                                     number(macro).constData(), macroNodeName(macro).constData())
               == 0;
    }

    bool seniorKeys(const QString &seniorKeyFile, QList<QPair<int, QString>> *keys) override
    {
        keys->clear();
        std::list<seniorKeyInfoStu> items;
        if (!CDrovikXML_SeniorKey_SelectAllInfoItem(local(seniorKeyFile).constData(), &items))
            return false;
        // By id; a later record of an id replaces an earlier one.
        QMap<int, QString> byId;
        // The length is bounded by the field's size, so a name that fills the field without a
        // terminating zero is not read past its end.
        for (const seniorKeyInfoStu &item : items)
            byId.insert(item.id, QString::fromUtf8(item.name, int(qstrnlen(item.name, sizeof item.name))));
        // QMap iterates in ascending key order, which gives the order the interface promises: ids
        // 5, 2, 5 come out as 2 and then the later 5.
        for (auto it = byId.constBegin(); it != byId.constEnd(); ++it)
            keys->append({it.key(), it.value()});
        return true;
    }
};

} // namespace

// Makes a new object on each call; as the class has no state, callers need not share one.
std::shared_ptr<keyBindingStore> keyBindingStore::sdkStore()
{
    return std::make_shared<SdkKeyBindingStore>();
}

namespace keyBindingSave {

Outcome save(keyBindingStore &store, const KeyContext &key, const Binding &binding, const QString &macroFile)
{
    if (!key.hasKey())
        return Outcome::NoKey;

    // Read before anything is written, since the limit check needs the type the key has now.
    const storedKeyBinding old = store.lookup(key.profileFile, key.profile, key.keyCode);
    // The store's own rule, which it keeps again when the binding is written.
    const int limit = drovikXmlBindingLimit(binding.type);
    // A type without a positive limit skips the count, and so does not depend on that read.
    if (limit > 0) {
        const int bound = store.countOfType(key.profileFile, key.profile, binding.type);
        if (bound < 0)
            return Outcome::Failed;
        // The key's own binding of the type is replaced, not added.
        const int others = bound - (old.found && old.type == binding.type ? 1 : 0);
        // With a limit of 10 and 10 keys bound, a key that is one of them sees 9 others and may
        // change; an eleventh key sees 10 and is refused.
        if (others >= limit)
            return Outcome::LimitReached;
    }

    // The keyboard gets a profile's macros from the profile's copies: the
    // first key of the profile that plays a macro brings its copy along,
    // fresh from the library.
    bool copied = false;
    int macro = 0;
    if (binding.type == kMacroType) {
        macro = binding.value.toInt();
        // The count includes this key's present binding. A key that already plays this macro and
        // only gets another play mode therefore finds at least 1, and the copy is left as it is.
        const int players = store.countOfValue(key.profileFile, key.profile, kMacroType, binding.value);
        if (players < 0)
            return Outcome::Failed;
        if (players == 0) {
            macroEventList events;
            // The library is read before the profile's old copy is removed, so an unreadable macro
            // leaves the profile untouched.
            if (!store.macroEvents(macroFile, macro, &events)) {
                qDebug() << "Macro binding not stored: macro" << macro << "cannot be read from the library";
                return Outcome::Failed;
            }
            // A copy that no key plays is stale; a missing one is fine.
            store.removeMacroCopy(key.profileFile, key.profile, macro);
            if (!store.addMacroCopy(key.profileFile, key.profile, macro, events))
                return Outcome::Failed;
            copied = true;
        }
    }

    // Written after the copy is in place; the other way round, a failed copy would leave the key
    // bound to a macro the profile lacks.
    if (!store.replace(key.profileFile, key.profile, key.keyCode, key.keyName, binding.type, binding.count,
                       binding.subCode, binding.value)) {
        // Only a copy added by this call is taken back; one that was there before may be played by
        // other keys.
        if (copied && !store.removeMacroCopy(key.profileFile, key.profile, macro))
            qDebug() << "The copy of macro" << macro << "stays in the profile without a key that plays it";
        return Outcome::Failed;
    }
    return Outcome::Saved;
}

Outcome reset(keyBindingStore &store, const KeyContext &key)
{
    if (!key.hasKey())
        return Outcome::NoKey;
    // The old type and value are needed after the removal, when the store can no longer supply
    // them.
    const storedKeyBinding old = store.lookup(key.profileFile, key.profile, key.keyCode);
    if (!old.found)
        return Outcome::Saved;
    // The binding goes first: a key is never left playing a macro whose
    // copy is gone.
    if (!store.remove(key.profileFile, key.profile, key.keyCode, key.keyName))
        return Outcome::Failed;
    // Counted after the removal, so 0 means that no other key plays the macro. A failed count is
    // -1, not 0, and keeps the copy.
    if (old.type == kMacroType && store.countOfValue(key.profileFile, key.profile, kMacroType, old.value) == 0
        && !store.removeMacroCopy(key.profileFile, key.profile, old.value.toInt()))
        qDebug() << "The copy of macro" << old.value << "stays in the profile; no key plays it";
    return Outcome::Saved;
}

} // namespace keyBindingSave
