#pragma once
// How the key function pages read and change a key's binding in a profile
// file, without widgets: the store operations they use (over the keyboard
// SDK's XML store in the program, replaceable in tests), and the save and
// reset of one key's binding with the per-profile limits.
//
// A save replaces the key's binding in one write: when it fails, the key
// keeps the binding it had. Keys bound to macros (at most 10 per profile)
// and to advanced keys (at most 40) are counted without the key itself, so
// a key bound to a macro can always be given another macro or play mode.

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

// One key's binding as the pages read it.
struct storedKeyBinding
{
    bool found = false;
    int type = -1;
    int count = 1;
    int subCode = 1;
    QByteArray value; // UTF-8
};

class keyBindingStore
{
public:
    virtual ~keyBindingStore() = default;

    // The key's binding; found is false when it has none (or the file
    // cannot be read, which the store logs).
    virtual storedKeyBinding lookup(const QString &profileFile, int profile, int keyCode) = 0;
    // Replaces the key's binding (or adds it) in one write.
    virtual bool replace(const QString &profileFile, int profile, int keyCode, const QString &keyName, int type,
                         int count, int subCode, const QByteArray &value) = 0;
    virtual bool remove(const QString &profileFile, int profile, int keyCode, const QString &keyName) = 0;
    // Keys bound to a type (and a value); -1 when the file cannot be read.
    virtual int countOfType(const QString &profileFile, int profile, int type) = 0;
    virtual int countOfValue(const QString &profileFile, int profile, int type, const QByteArray &value) = 0;

    // The profiles of a profile file as (index, name), in file order.
    virtual bool profiles(const QString &profileFile, QList<QPair<int, QString>> *profiles) = 0;
    // The macro library as (index, name), ascending by index.
    virtual bool macros(const QString &macroFile, QList<QPair<int, QString>> *macros) = 0;
    virtual bool macroEvents(const QString &macroFile, int macro, macroEventList *events) = 0;
    // The profile's copy of a macro ("Macro<index>"), which the download sends.
    virtual bool addMacroCopy(const QString &profileFile, int profile, int macro, const macroEventList &events) = 0;
    virtual bool removeMacroCopy(const QString &profileFile, int profile, int macro) = 0;
    // The advanced keys of the advanced-key store as (id, name), ascending
    // by id; false when the store cannot be read.
    virtual bool seniorKeys(const QString &seniorKeyFile, QList<QPair<int, QString>> *keys) = 0;

    // The store of the keyboard SDK.
    static std::shared_ptr<keyBindingStore> sdkStore();
};

namespace keyBindingSave {

constexpr int kMacroType = DROVIK_XML_MACRO_BINDING_TYPE;
constexpr int kSeniorKeyType = DROVIK_XML_SENIOR_BINDING_TYPE;
constexpr int kMacroBindingLimit = DROVIK_XML_MAX_MACRO_BINDINGS;
constexpr int kSeniorKeyBindingLimit = DROVIK_XML_MAX_SENIOR_BINDINGS;
// Not a key: what a page sends instead of a key code when a limit is reached.
constexpr int kLimitReachedCode = 889900;

// The key a page works on, taken when it was brought up.
struct KeyContext
{
    int keyCode = -1;
    QString keyName;
    int profile = 1;
    QString profileFile;

    bool hasKey() const { return keyCode >= 0 && !profileFile.isEmpty(); }
};

struct Binding
{
    int type = 0;
    int count = 1;
    int subCode = 1;
    QByteArray value;
};

enum class Outcome {
    Saved,
    LimitReached, // nothing changed
    NoKey,        // nothing changed
    Failed,       // nothing changed; the store logged why
};

// Stores the binding for the key, within the limits; a macro binding first
// gives the profile its copy of the macro when no key of the profile plays
// it yet (read from macroFile).
Outcome save(keyBindingStore &store, const KeyContext &key, const Binding &binding,
             const QString &macroFile = QString());

// Removes the key's binding (a key without one is left as it is), and the
// profile's copy of a macro that no other key of the profile plays.
Outcome reset(keyBindingStore &store, const KeyContext &key);

} // namespace keyBindingSave
