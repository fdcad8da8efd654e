/*
 * Holds the fixed tables that tie a stored key binding to the radio button or game-pad control
 * that shows it, and the conversions between a binding's value text and numbers. For the event
 * pages, storedValue turns an entry into text, and entryOfBinding goes the other way: it reads the
 * text once as a number and once as a pair, then walks the given table for the first entry that
 * matches. Game-pad controls need no entries, since the stored number is itself the index into a
 * name array. Apart from these constant tables no state is kept, and "no match" is reported as -1,
 * false or null.
 */
#include "keyBindings/deviceFunctionTable.h"

#include <QDebug>
#include <QtGlobal>

namespace deviceFunctions {

namespace {

// Shortens the table rows below; the rarer Shown values stand out in them.
constexpr Shown kAlways = Shown::Always;

} // namespace

// The rows follow the field order of EventEntry: type, value, channel, sub-code, match, text,
// object name, row, column, shown. The value thus stands before the sub-code, which is easy to
// swap when adding a row. Type 26 is the one type here that needs its sub-code: with sub-code 0
// the value decides between "Close all" (0) and "Close back light" (1), while sub-code 1 means
// "Stop back light" whatever the value.
const QVector<EventEntry> &keyboardLightEntries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and indexes into it stay stable. QT_TRANSLATE_NOOP only marks the text for the
    // translation tools; the entry holds the source text, and whoever shows it has to translate
    // it.
    static const QVector<EventEntry> entries = {
        {20, 2, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "All light"), "radioButton_AllLightList", 0, 0, kAlways},
        {20, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Overall light"), "radioButton_OverallLightList", 0, 1, kAlways},
        {20, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Interaction light"), "radioButton_InteractionLightList", 1, 0, kAlways},
        {20, 3, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Static"), "radioButton_StaticMode", 1, 1, kAlways},
        {21, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Brightness +"), "radioButton_BrightnessUp", 2, 0, kAlways},
        {21, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Brightness -"), "radioButton_BrightnessDown", 2, 1, kAlways},
        {22, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Speed +"), "radioButton_SpeedAdd", 3, 0, kAlways},
        {22, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Speed -"), "radioButton_SpeedLessen", 3, 1, kAlways},
        {23, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Direction +1"), "radioButton_DirectionAddOne", 4, 0, kAlways},
        {23, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Direction -1"), "radioButton_DirectionLessenOne", 4, 1, kAlways},
        {23, 2, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Direction Loop"), "radioButton_DirectionLoop", 5, 0, kAlways},
        {24, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Into full color"), "radioButton_FullColor", 5, 1, kAlways},
        {24, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Top color changed"), "radioButton_TopColor", 6, 0, kAlways},
        {24, 2, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Bottom color changed"), "radioButton_BottomColor", 6, 1, kAlways},
        {26, 0, -1, 0, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Close all"), "radioButton_CloseAll", 7, 0, kAlways},
        {26, 1, -1, 0, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Close back light"), "radioButton_CloseBackLight", 7, 1, kAlways},
        {26, 0, -1, 1, Match::SubCode, QT_TRANSLATE_NOOP("QObject", "Stop back light"), "radioButton_StopBackLight", 8, 0, kAlways},
        {27, 0, -1, 1, Match::TypeOnly, QT_TRANSLATE_NOOP("QObject", "Light recording"), "radioButton_LightRecording", 8, 1, kAlways},
        {25, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Custom 1"), "radioButton_IntoCustomLight01", 9, 0, kAlways},
        {25, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Custom 2"), "radioButton_IntoCustomLight02", 9, 1, kAlways},
    };
    return entries;
}

// Several object names are the same as in keyboardLightEntries, so a name identifies a button only
// within one table. The entries with Shown::Never still take part in entryOfBinding, which does
// not look at that field: a stored type 30 with value 0 gives index 1. For type 34 only the
// sub-code is compared, so "Close side light" stores value 2 but is found for any value with
// sub-code 0.
const QVector<EventEntry> &sideLightEntries()
{
    static const QVector<EventEntry> entries = {
        {30, 2, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "All light"), "radioButton_AllLightList", 0, 0, kAlways},
        {30, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Overall light"), "radioButton_OverallLightList", 0, 1, Shown::Never},
        {30, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Interaction light"), "radioButton_InteractionLightList", 1, 0, Shown::Never},
        {31, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Brightness +"), "radioButton_BrightnessUp", 2, 0, kAlways},
        {31, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Brightness -"), "radioButton_BrightnessDown", 2, 1, kAlways},
        {32, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Speed +"), "radioButton_SpeedAdd", 3, 0, kAlways},
        {32, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Speed -"), "radioButton_SpeedLessen", 3, 1, kAlways},
        {33, 0, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Into full color"), "radioButton_FullColor", 4, 0, kAlways},
        {33, 1, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Top color changed"), "radioButton_TopColor", 5, 0, kAlways},
        // The two colour changes, the longest names, share the left column;
        // closing and stopping stand beside them.
        {33, 2, -1, 1, Match::Value, QT_TRANSLATE_NOOP("QObject", "Bottom color changed"), "radioButton_BottomColor", 6, 0, kAlways},
        {34, 2, -1, 0, Match::SubCode, QT_TRANSLATE_NOOP("QObject", "Close side light"), "radioButton_CloseSideLight", 5, 1, kAlways},
        {34, 0, -1, 1, Match::SubCode, QT_TRANSLATE_NOOP("QObject", "Stop side light"), "radioButton_StopSideLight", 6, 1, kAlways},
    };
    return entries;
}

// All rows share one type, so the sub-code picks the function and the value its variant. The rows
// with sub-code 11 are the ones with a channel: they store and match a pair, for example "2,0" for
// USB and "0,1" for "Bluetooth 2". A pair without a row, such as "2,1", matches nothing.
const QVector<EventEntry> &keyConfigEntries()
{
    constexpr int t = kKeyConfigType;
    constexpr Shown offHall = Shown::NotOnDeviceTypes4And5;
    static const QVector<EventEntry> entries = {
        {t, 0, -1, 2, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win"), "radioButton_SwitchLoopWin", 0, 0, kAlways},
        {t, 1, -1, 2, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Lock win"), "radioButton_LockWin", 0, 1, Shown::Never},
        {t, 2, -1, 2, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Unlock win"), "radioButton_UnlockWin", 0, 2, Shown::Never},
        {t, 0, -1, 0, Match::SubCode, QT_TRANSLATE_NOOP("QObject", "Lock keyboard"), "radioButton_LockKeyboard", 1, 0, kAlways},
        {t, 0, -1, 10, Match::SubCode, QT_TRANSLATE_NOOP("QObject", "Power query"), "radioButton_PowerQuery", 1, 1, offHall},
        {t, 0, -1, 8, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Default layer"), "radioButton_DefaultLayer", 2, 0, Shown::Never},
        {t, 1, -1, 8, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "FN layer"), "radioButton_FNLayer", 2, 1, Shown::Never},
        {t, 2, -1, 8, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "FN1 layer"), "radioButton_FN1Layer", 2, 2, Shown::Never},
        {t, 2, 0, 11, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "USB switching"), "radioButton_USB", 3, 0, offHall},
        {t, 1, 0, 11, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "2.4G switching"), "radioButton_24G", 3, 1, offHall},
        {t, 0, 0, 11, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Bluetooth 1"), "radioButton_Pattern1", 4, 0, offHall},
        {t, 0, 1, 11, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Bluetooth 2"), "radioButton_Pattern2", 4, 1, offHall},
        {t, 0, 2, 11, Match::SubCodeValue, QT_TRANSLATE_NOOP("QObject", "Bluetooth 3"), "radioButton_Pattern3", 4, 2, offHall},
    };
    return entries;
}

// Writes the form that valueMatches expects back: value 2 with channel -1 gives "2", value 2 with
// channel 0 gives "2,0". The sub-code is not part of the text, so it has to be stored beside it.
QByteArray storedValue(const EventEntry &entry)
{
    QByteArray value = QByteArray::number(entry.value);
    // Channel 0 is a real channel, hence the test against zero inclusive; only a negative channel
    // means a plain value.
    if (entry.channel >= 0)
        value += ',' + QByteArray::number(entry.channel);
    return value;
}

// Leaves *number untouched on failure, so a caller's preset value survives. Empty text, text with
// other characters such as "1,0", and numbers too large for an int all fail; negative numbers are
// accepted.
bool parseNumber(const QByteArray &value, int *number)
{
    bool ok = false;
    // The fixed base 10 reads "010" as ten, not as octal, and refuses "0x10".
    const int read = value.trimmed().toInt(&ok, 10);
    if (ok)
        *number = read;
    return ok;
}

// Both parts go into locals first, so a bad second part does not leave *mode changed. Each part
// may have spaces around it, as parseNumber trims: "0, 1" gives mode 0 and channel 1.
bool parseConnectionValue(const QByteArray &value, int *mode, int *channel)
{
    const QList<QByteArray> parts = value.split(',');
    int first = 0;
    int second = 0;
    // The size is tested first because at(1) needs a second part; "2" and "0,1,2" both stop here.
    if (parts.size() != 2 || !parseNumber(parts.at(0), &first) || !parseNumber(parts.at(1), &second))
        return false;
    *mode = first;
    *channel = second;
    return true;
}

namespace {

// The stored value read both ways an entry may need it.
struct ReadValue
{
    // A number counts only when its flag is set; otherwise it is just the preset 0. At most one
    // flag can be set, since a plain number has no comma and a pair needs one.
    bool isNumber = false;
    int number = 0;
    bool isPair = false;
    int mode = 0;
    int channel = 0;
};

// The entry's channel decides which reading is compared, with no fallback to the other: a stored
// "2" does not match the USB entry, which needs "2,0".
bool valueMatches(const EventEntry &entry, const ReadValue &value)
{
    if (entry.channel >= 0)
        return value.isPair && value.mode == entry.value && value.channel == entry.channel;
    return value.isNumber && value.number == entry.value;
}

// The type is compared first because values and sub-codes repeat between types and mean something
// only within one.
bool matches(const EventEntry &entry, const storedKeyBinding &binding, const ReadValue &value)
{
    if (entry.type != binding.type)
        return false;
    // Without a default label the compiler can warn when a new Match value has no case; the return
    // after the switch covers a value outside the enumeration.
    switch (entry.match) {
    case Match::TypeOnly: return true;
    case Match::SubCode: return binding.subCode == entry.subCode;
    case Match::Value: return valueMatches(entry, value);
    case Match::SubCodeValue: return binding.subCode == entry.subCode && valueMatches(entry, value);
    }
    return false;
}

// Whether the entry would have needed the value in the form it does not have.
bool valueUnreadableFor(const EventEntry &entry, const storedKeyBinding &binding, const ReadValue &value)
{
    // These two kinds of match never look at the value, so its form cannot be what kept them from
    // matching.
    if (entry.type != binding.type || entry.match == Match::TypeOnly || entry.match == Match::SubCode)
        return false;
    // With another sub-code the entry would not have matched whatever the value was.
    if (entry.match == Match::SubCodeValue && binding.subCode != entry.subCode)
        return false;
    // An entry with a channel needs the pair, the others the plain number. A value that reads well
    // but differs, such as "7" for type 26 with sub-code 0, is not unreadable.
    return entry.channel >= 0 ? !value.isPair : !value.isNumber;
}

} // namespace

// The result is an index into the table passed in, not a grid position, and the first match wins,
// so the order of the rows matters if two of them could fit the same binding.
int entryOfBinding(const QVector<EventEntry> &entries, const storedKeyBinding &binding)
{
    if (!binding.found)
        return -1;
    // Both readings are made once before the loop, as they depend on the binding alone.
    ReadValue value;
    value.isNumber = parseNumber(binding.value, &value.number);
    value.isPair = parseConnectionValue(binding.value, &value.mode, &value.channel);
    bool unreadable = false;
    for (int i = 0; i < entries.size(); ++i) {
        if (matches(entries.at(i), binding, value))
            return i;
        // Only remembered here, because a later entry may still match. The message then appears
        // once per call: type 26, sub-code 0 with an unreadable value fails two entries but is
        // logged a single time.
        unreadable = unreadable || valueUnreadableFor(entries.at(i), binding, value);
    }
    if (unreadable)
        qDebug() << "Key binding of type" << binding.type << "sub-code" << binding.subCode << "has the value"
                 << binding.value << "which does not read as its function needs; no function is shown";
    return -1;
}

// ---- game pad -------------------------------------------------------------------------------

namespace {

// The position is the stored value: 0 is "Left joystick Up", 10 "Button A", 24 "Right Bumper".
// Moving or inserting a name would change what existing bindings show. With fewer names than the
// count, the remaining pointers would be null.
const char *const kXbox360Names[kXbox360ControlCount] = {
    QT_TRANSLATE_NOOP("QObject", "Left joystick Up"),    QT_TRANSLATE_NOOP("QObject", "Left joystick Down"),
    QT_TRANSLATE_NOOP("QObject", "Left joystick Left"),  QT_TRANSLATE_NOOP("QObject", "Left joystick Right"),
    QT_TRANSLATE_NOOP("QObject", "Right joystick Up"),   QT_TRANSLATE_NOOP("QObject", "Right joystick Down"),
    QT_TRANSLATE_NOOP("QObject", "Right joystick Left"), QT_TRANSLATE_NOOP("QObject", "Right joystick Right"),
    QT_TRANSLATE_NOOP("QObject", "Left Trigger"),        QT_TRANSLATE_NOOP("QObject", "Right Trigger"),
    QT_TRANSLATE_NOOP("QObject", "Button A"),            QT_TRANSLATE_NOOP("QObject", "Button B"),
    QT_TRANSLATE_NOOP("QObject", "Button X"),            QT_TRANSLATE_NOOP("QObject", "Button Y"),
    QT_TRANSLATE_NOOP("QObject", "Start"),               QT_TRANSLATE_NOOP("QObject", "Select"),
    QT_TRANSLATE_NOOP("QObject", "Menu Button"),         QT_TRANSLATE_NOOP("QObject", "Arrow Up"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Down"),          QT_TRANSLATE_NOOP("QObject", "Arrow Left"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Right"),         QT_TRANSLATE_NOOP("QObject", "Left joystick Press"),
    QT_TRANSLATE_NOOP("QObject", "Right joystick Press"), QT_TRANSLATE_NOOP("QObject", "Left Bumper"),
    QT_TRANSLATE_NOOP("QObject", "Right Bumper"),
};

// Indexed by the stored value as well, but with its own numbering: 10 is "Y Rotation Up" here.
// "Button 1" to "Button 12" stand at 17 to 28, after "Trigger Button" at 16.
const char *const kClassicalNames[kClassicalControlCount] = {
    QT_TRANSLATE_NOOP("QObject", "X Axis Left"),        QT_TRANSLATE_NOOP("QObject", "X Axis Right"),
    QT_TRANSLATE_NOOP("QObject", "Y Axis Up"),          QT_TRANSLATE_NOOP("QObject", "Y Axis Down"),
    QT_TRANSLATE_NOOP("QObject", "Z Axis Forward"),     QT_TRANSLATE_NOOP("QObject", "Z Axis Backward"),
    QT_TRANSLATE_NOOP("QObject", "Z Rotation Forward"), QT_TRANSLATE_NOOP("QObject", "Z Rotation Backward"),
    QT_TRANSLATE_NOOP("QObject", "X Rotation Left"),    QT_TRANSLATE_NOOP("QObject", "X Rotation Right"),
    QT_TRANSLATE_NOOP("QObject", "Y Rotation Up"),      QT_TRANSLATE_NOOP("QObject", "Y Rotation Down"),
    QT_TRANSLATE_NOOP("QObject", "Throttle"),           QT_TRANSLATE_NOOP("QObject", "Elevator"),
    QT_TRANSLATE_NOOP("QObject", "Accelerator"),        QT_TRANSLATE_NOOP("QObject", "Rudder"),
    QT_TRANSLATE_NOOP("QObject", "Trigger Button"),     QT_TRANSLATE_NOOP("QObject", "Button 1"),
    QT_TRANSLATE_NOOP("QObject", "Button 2"),           QT_TRANSLATE_NOOP("QObject", "Button 3"),
    QT_TRANSLATE_NOOP("QObject", "Button 4"),           QT_TRANSLATE_NOOP("QObject", "Button 5"),
    QT_TRANSLATE_NOOP("QObject", "Button 6"),           QT_TRANSLATE_NOOP("QObject", "Button 7"),
    QT_TRANSLATE_NOOP("QObject", "Button 8"),           QT_TRANSLATE_NOOP("QObject", "Button 9"),
    QT_TRANSLATE_NOOP("QObject", "Button 10"),          QT_TRANSLATE_NOOP("QObject", "Button 11"),
    QT_TRANSLATE_NOOP("QObject", "Button 12"),          QT_TRANSLATE_NOOP("QObject", "Arrow Up"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Down"),         QT_TRANSLATE_NOOP("QObject", "Arrow Left"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Right"),
};

} // namespace

// Every mode other than Xbox360 is taken as Classical, here and in the count and name lookups, so
// a third mode would need a change in each of them.
int gamePadType(GamePad pad)
{
    return pad == GamePad::Xbox360 ? kGamePadXbox360Type : kGamePadClassicalType;
}

// The reverse of gamePadType; *pad is left as it was when the type belongs to neither mode.
bool gamePadOfType(int type, GamePad *pad)
{
    if (type == kGamePadXbox360Type)
        *pad = GamePad::Xbox360;
    else if (type == kGamePadClassicalType)
        *pad = GamePad::Classical;
    else
        return false;
    return true;
}

int gamePadControlCount(GamePad pad)
{
    return pad == GamePad::Xbox360 ? kXbox360ControlCount : kClassicalControlCount;
}

// The range check guards the array access: the last valid value is 24 for Xbox360 and 32 for
// Classical.
const char *gamePadControlName(GamePad pad, int value)
{
    if (value < 0 || value >= gamePadControlCount(pad))
        return nullptr;
    return pad == GamePad::Xbox360 ? kXbox360Names[value] : kClassicalNames[value];
}

// The binding's type must belong to the given mode, so an Xbox 360 binding asked for as Classical
// gives -1 even when its number would fit. The sub-code is ignored. A result of 0 or more can go
// straight to gamePadControlName for the same mode: "24" of type 46 gives 24, "25" gives -1.
int gamePadControlOfBinding(GamePad pad, const storedKeyBinding &binding)
{
    int value = 0;
    if (!binding.found || binding.type != gamePadType(pad) || !parseNumber(binding.value, &value))
        return -1;
    return value >= 0 && value < gamePadControlCount(pad) ? value : -1;
}

// ---- advanced keys --------------------------------------------------------------------------

int seniorKeyOfBinding(const storedKeyBinding &binding)
{
    int id = 0;
    // The value is parsed last, after the type is known to fit, because a number in a binding of
    // another type is no advanced key's id.
    if (!binding.found || binding.type != kSeniorKeyType || !parseNumber(binding.value, &id))
        return -1;
    // The id is returned as read, without a range check as for the game-pad controls, since no
    // count of advanced keys is defined here.
    return id;
}

} // namespace deviceFunctions
