// What a profile's keys point at outside the profile: advanced keys (by id,
// in the advanced-key store) and the macro library's macros (by index; the
// profile keeps a copy of each macro's events, which the keyboard plays).
// An export carries the records its keys use; an import brings them into
// this computer's stores, under ids and indexes free there (an identical
// record already there is used instead), and points the keys at them. A
// key whose record the file does not carry, or that no longer fits a full
// store, is left unbound, never pointing at nothing or at another record.

#include "XmlStoreOps.h"

#include "XmlStoreText.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace DrovikXml {

namespace {

constexpr int MacroType = DROVIK_XML_MACRO_BINDING_TYPE;
constexpr int SeniorKeyType = DROVIK_XML_SENIOR_BINDING_TYPE;

// The number a binding's value starts with; -1 when it does not.
int leadingNumber(const QString &value)
{
    int end = 0;
    while (end < value.size() && value.at(end).isDigit())
        ++end;
    bool ok = false;
    const int number = value.left(std::min(end, 9)).toInt(&ok);
    return end > 0 && end <= 9 && ok ? number : -1;
}

bool sameEvents(const QVector<MacroEvent> &a, const QVector<MacroEvent> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const MacroEvent &x = a.at(i);
        const MacroEvent &y = b.at(i);
        if (x.delay != y.delay || x.type != y.type || x.keyCode != y.keyCode || x.operateExplain != y.operateExplain)
            return false;
    }
    return true;
}

bool sameSeniorKey(const SeniorKey &a, const SeniorKey &b)
{
    return a.type == b.type && a.keys == b.keys && a.values == b.values;
}

const Macro *macroOf(const QVector<Macro> &macros, int index)
{
    for (const Macro &macro : macros) {
        if (macro.index == index)
            return &macro;
    }
    return nullptr;
}

const SeniorKey *seniorKeyOf(const QVector<SeniorKey> &keys, int id)
{
    for (const SeniorKey &key : keys) {
        if (key.id == id)
            return &key;
    }
    return nullptr;
}

// The name an advanced key takes with a new id: "DKS3" becomes "DKS7"; a
// name of the user's own stays.
QString renamedSeniorKey(const QString &name, int oldId, int newId)
{
    static const char *const prefixes[] = {"DKS", "MT", "TGL"};
    for (const char *prefix : prefixes) {
        if (name == QLatin1String(prefix) + QString::number(oldId))
            return QLatin1String(prefix) + QString::number(newId);
    }
    return name;
}

// A name not yet taken among names: the name itself, else "name (2)",
// "name (3)" and so on.
QString freeName(const QString &name, const QSet<QString> &names)
{
    if (!names.contains(name))
        return name;
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (!names.contains(candidate))
            return candidate;
    }
}

} // namespace

void collectLinkedRecords(const Profile &profile, const char *seniorKeyPath, const char *macroPath,
                          QVector<SeniorKey> *seniorKeys, QVector<Macro> *macros)
{
    QSet<int> ids, indexes;
    for (const Binding &binding : profile.bindings) {
        if (binding.type == SeniorKeyType)
            ids.insert(leadingNumber(binding.value));
        else if (binding.type == MacroType)
            indexes.insert(leadingNumber(binding.value));
    }
    if (seniorKeyPath && !ids.isEmpty()) {
        readStore(seniorKeyPath, "ProFileExport", [&](const StoreDocument &document) {
            for (const SeniorKey &key : document.seniorKeys) {
                if (ids.contains(key.id))
                    seniorKeys->append(key);
            }
        });
    }
    if (macroPath && !indexes.isEmpty()) {
        readStore(macroPath, "ProFileExport", [&](const StoreDocument &document) {
            for (const Macro &macro : document.macros) {
                if (indexes.contains(macro.index))
                    macros->append(macro);
            }
        });
    }
}

bool planLinkedRecords(Profile *profile, const QVector<SeniorKey> &carriedKeys, const QVector<Macro> &carriedMacros,
                       const DrovikProfileLinkedStores &stores, LinkedAdditions *additions, QStringList *unbound,
                       QString *error)
{
    // This computer's stores as they are; a store that is missing holds
    // nothing, one that exists but cannot be read takes nothing.
    QVector<SeniorKey> localKeys;
    QVector<Macro> localMacros;
    if (stores.seniorKeyPath && QFileInfo::exists(argPath(stores.seniorKeyPath))
        && !readStore(stores.seniorKeyPath, "ProFileImport",
                      [&](const StoreDocument &document) { localKeys = document.seniorKeys; })) {
        *error = QStringLiteral("the advanced-key store cannot be read");
        return false;
    }
    if (stores.macroPath && QFileInfo::exists(argPath(stores.macroPath))
        && !readStore(stores.macroPath, "ProFileImport",
                      [&](const StoreDocument &document) { localMacros = document.macros; })) {
        *error = QStringLiteral("the macro library cannot be read");
        return false;
    }

    QMap<int, int> idFor, indexFor; // the file's id or index -> this computer's; -1: none
    int nextId = 0, nextIndex = 0;
    for (const SeniorKey &key : qAsConst(localKeys))
        nextId = std::max(nextId, key.id);
    for (const Macro &macro : qAsConst(localMacros))
        nextIndex = std::max(nextIndex, macro.index);
    QSet<QString> macroNames;
    for (const Macro &macro : qAsConst(localMacros))
        macroNames.insert(macro.name);

    const auto seniorKeyFor = [&](int id) {
        if (idFor.contains(id))
            return idFor.value(id);
        int local = -1;
        const SeniorKey *carried = seniorKeyOf(carriedKeys, id);
        if (carried && stores.seniorKeyPath) {
            for (const SeniorKey &key : qAsConst(localKeys)) {
                if (sameSeniorKey(key, *carried))
                    local = key.id;
            }
            for (const SeniorKey &key : qAsConst(additions->seniorKeys)) {
                if (local < 0 && sameSeniorKey(key, *carried))
                    local = key.id;
            }
            if (local < 0 && localKeys.size() + additions->seniorKeys.size() < DROVIK_XML_MAX_SENIOR_KEYS) {
                SeniorKey added = *carried;
                added.id = ++nextId;
                added.name = renamedSeniorKey(carried->name, id, added.id);
                additions->seniorKeys.append(added);
                local = added.id;
            }
        }
        idFor.insert(id, local);
        return local;
    };

    const auto macroFor = [&](int index) {
        if (indexFor.contains(index))
            return indexFor.value(index);
        int local = -1;
        // The events the keyboard plays are the profile's copy; without one,
        // those of the library's macro the file carries.
        const Macro *copy = macroOf(profile->macroCopies, index);
        const Macro *carried = macroOf(carriedMacros, index);
        const QVector<MacroEvent> events = copy ? copy->events : carried ? carried->events : QVector<MacroEvent>();
        if ((copy || carried) && stores.macroPath) {
            for (const Macro &macro : qAsConst(localMacros)) {
                if (local < 0 && sameEvents(macro.events, events))
                    local = macro.index;
            }
            for (const Macro &macro : qAsConst(additions->macros)) {
                if (local < 0 && sameEvents(macro.events, events))
                    local = macro.index;
            }
            if (local < 0 && localMacros.size() + additions->macros.size() < DROVIK_XML_MAX_MACROS
                && nextIndex < MaxIndex) {
                Macro added;
                added.index = ++nextIndex;
                added.name = freeName(carried ? carried->name : QStringLiteral("Macro%1").arg(added.index), macroNames);
                macroNames.insert(added.name);
                added.events = events;
                additions->macros.append(added);
                local = added.index;
            }
        } else if ((copy || carried) && !stores.macroPath) {
            local = index; // no library to bring it into: the profile keeps its own copy
        }
        indexFor.insert(index, local);
        return local;
    };

    // The keys point at this computer's records; the profile's copies of
    // the macros take the macros' new indexes, and copies no key plays go.
    QVector<Binding> bindings;
    QVector<Macro> copies;
    QSet<int> copied;
    for (Binding binding : qAsConst(profile->bindings)) {
        if (binding.type == SeniorKeyType || binding.type == MacroType) {
            // The import took only values that are the number alone.
            int from = -1;
            if (!parseInt(binding.value, 0, MaxSeniorKeyId, &from))
                from = -1;
            const int to = from < 0 ? -1 : binding.type == SeniorKeyType ? seniorKeyFor(from) : macroFor(from);
            if (to < 0) {
                unbound->append(binding.keyName.isEmpty() ? QString::number(binding.keyCode) : binding.keyName);
                continue;
            }
            binding.value = QString::number(to);
            if (binding.type == MacroType && !copied.contains(to)) {
                copied.insert(to);
                Macro copy;
                copy.index = to;
                copy.name = QStringLiteral("Macro%1").arg(to);
                const Macro *own = macroOf(profile->macroCopies, from);
                const Macro *carried = macroOf(carriedMacros, from);
                copy.events = own ? own->events : carried->events;
                copies.append(copy);
            }
        }
        bindings.append(binding);
    }
    profile->bindings = bindings;
    profile->macroCopies = copies;
    return true;
}

bool writeLinkedRecords(const LinkedAdditions &additions, const DrovikProfileLinkedStores &stores)
{
    const char *op = "ProFileImport";
    if (!additions.seniorKeys.isEmpty()
        && !writeStore(stores.seniorKeyPath, op, [&](StoreDocument &document) {
               for (const SeniorKey &key : additions.seniorKeys) {
                   if (seniorKeyOf(document.seniorKeys, key.id))
                       return QStringLiteral("advanced key %1 exists").arg(key.id);
               }
               if (document.seniorKeys.size() + additions.seniorKeys.size() > DROVIK_XML_MAX_SENIOR_KEYS)
                   return QStringLiteral("the store holds %1 advanced keys").arg(DROVIK_XML_MAX_SENIOR_KEYS);
               document.hasSeniorKeyList = true;
               document.seniorKeys += additions.seniorKeys;
               return QString();
           }))
        return false;
    if (!additions.macros.isEmpty()
        && !writeStore(stores.macroPath, op, [&](StoreDocument &document) {
               for (const Macro &macro : additions.macros) {
                   if (macroOf(document.macros, macro.index))
                       return QStringLiteral("macro %1 exists").arg(macro.index);
               }
               if (document.macros.size() + additions.macros.size() > DROVIK_XML_MAX_MACROS)
                   return QStringLiteral("the library holds %1 macros").arg(DROVIK_XML_MAX_MACROS);
               document.macros += additions.macros;
               std::sort(document.macros.begin(), document.macros.end(),
                         [](const Macro &a, const Macro &b) { return a.index < b.index; });
               return QString();
           })) {
        undoLinkedRecords(LinkedAdditions{additions.seniorKeys, {}}, stores);
        return false;
    }
    return true;
}

void undoLinkedRecords(const LinkedAdditions &additions, const DrovikProfileLinkedStores &stores)
{
    const char *op = "ProFileImport";
    if (!additions.seniorKeys.isEmpty()) {
        writeStore(stores.seniorKeyPath, op, [&](StoreDocument &document) {
            for (const SeniorKey &key : additions.seniorKeys) {
                for (int i = document.seniorKeys.size() - 1; i >= 0; --i) {
                    if (document.seniorKeys.at(i).id == key.id)
                        document.seniorKeys.remove(i);
                }
            }
            return QString();
        });
    }
    if (!additions.macros.isEmpty()) {
        writeStore(stores.macroPath, op, [&](StoreDocument &document) {
            for (const Macro &macro : additions.macros) {
                for (int i = document.macros.size() - 1; i >= 0; --i) {
                    if (document.macros.at(i).index == macro.index)
                        document.macros.remove(i);
                }
            }
            return QString();
        });
    }
}

QString freeProfileName(const QString &name, const StoreDocument &document)
{
    QSet<QString> names;
    for (const Profile &profile : document.profiles)
        names.insert(profile.name);
    return freeName(name, names);
}

} // namespace DrovikXml
