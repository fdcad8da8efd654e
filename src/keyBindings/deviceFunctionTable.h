#pragma once
// The tables of the pages that bind a key to something the keyboard itself
// does, without widgets: the keyboard-light events (binding types 20 to
// 27), the side-light events (30 to 34), the keyboard functions of the key
// config page (type 19, the function as sub-code), the advanced keys (type
// 40, the advanced key's id as value) and the game-pad controls (45
// Classical, 46 Xbox 360, the control as value); which entry shows a
// stored binding, and the values the pages store.

#include "keyBindings/keyBindingStore.h"

#include <QByteArray>
#include <QVector>

namespace deviceFunctions {

constexpr int kKeyConfigType = 19;
constexpr int kSeniorKeyType = 40;
constexpr int kGamePadClassicalType = 45;
constexpr int kGamePadXbox360Type = 46;

// What of a stored binding an entry must match besides its type.
enum class Match {
    Value,         // the value (any sub-code)
    SubCode,       // the sub-code (any value)
    SubCodeValue,  // both (and the channel of a connection switch)
    TypeOnly,      // nothing else
};

enum class Shown {
    Always,
    Never,            // built, never offered
    NotOnDeviceTypes4And5, // hidden on magnetic keyboards (device type 4) and type 5
};

struct EventEntry
{
    int type;
    int value;
    int channel; // the Bluetooth channel of a connection switch ("value,channel"); -1: a plain value
    int subCode;
    Match match;
    const char *text;       // shown, translated in the context "QObject"
    const char *objectName; // its radio button
    int row;
    int column;
    Shown shown;
};

// The pages' entries in the order of their grids.
const QVector<EventEntry> &keyboardLightEntries();
const QVector<EventEntry> &sideLightEntries();
const QVector<EventEntry> &keyConfigEntries();

// The value text an entry stores: "value", or "value,channel".
QByteArray storedValue(const EventEntry &entry);

// The entry that shows a stored binding; -1 when none does (no binding,
// another type, a combination without an entry, or a value that does not
// read as the entry needs it, which is logged).
int entryOfBinding(const QVector<EventEntry> &entries, const storedKeyBinding &binding);

// A connection switch's value "mode,channel": false (nothing read) unless
// it is two whole numbers separated by one comma.
bool parseConnectionValue(const QByteArray &value, int *mode, int *channel);
// A plain whole number, spaces around it allowed.
bool parseNumber(const QByteArray &value, int *number);

// ---- game pad -------------------------------------------------------------------------------

enum class GamePad { Xbox360, Classical };

constexpr int kXbox360ControlCount = 25;
constexpr int kClassicalControlCount = 33;

// The binding type of a mode's controls, and the mode of a type (false for
// other types).
int gamePadType(GamePad pad);
bool gamePadOfType(int type, GamePad *pad);
int gamePadControlCount(GamePad pad);
// The control's name (its tip), translated in the context "QObject"; null
// for a value that is no control of the mode.
const char *gamePadControlName(GamePad pad, int value);
// The control a stored binding names; -1 when it is none of the mode's.
int gamePadControlOfBinding(GamePad pad, const storedKeyBinding &binding);

// ---- advanced keys --------------------------------------------------------------------------

// The advanced key a stored binding names: its id when the binding is of
// type 40 and its value a number; -1 otherwise.
int seniorKeyOfBinding(const storedKeyBinding &binding);

} // namespace deviceFunctions
