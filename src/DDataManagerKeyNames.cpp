// Display names of key bindings: the type name ("Macro") and the value name
// ("Volume +", a macro's own name, ...) shown for a key's binding.

#include "DDataManager.h"
#include "DXmlStoreAccess.h"
#include "session/KeyboardStoreFiles.h"

#include <QObject>

#include <climits>
#include <cstdlib>

namespace {

// Reads a number the way C's atoi does: leading blanks, a sign, the digits
// that follow; 0 when there are none. Out-of-range values are clamped.
int leadingNumber(const QByteArray &text)
{
    const QByteArray z = text; // constData() is zero-terminated
    // Parsing stops at the first character that is no digit, so "2,1" gives 2 and "abc" gives 0.
    const long v = std::strtol(z.constData(), nullptr, 10);
    // Where long is wider than int, a plain cast would wrap large numbers into unrelated codes;
    // clamping keeps them at the ends of the range, where the name tables have no row.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}

// One part of a "first,second" pair; 0 when missing or not a number.
int pairPart(const QByteArray &value, int part)
{
    // An empty value still splits into one empty part, which then fails the conversion and gives
    // 0.
    const QList<QByteArray> parts = value.split(',');
    if (part >= parts.size())
        return 0;
    bool ok = false;
    // Stricter than leadingNumber(): apart from surrounding blanks the whole part must be a
    // number, so " 4 " gives 4 but "4a" gives 0.
    const int v = parts.at(part).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// One row of a name table. The name is the untranslated source text, a literal that lives as long
// as the program; QT_TRANSLATE_NOOP only marks it for the translation tools, and tableName()
// translates it when it is shown, so a language change needs no new table.
struct Named
{
    int code;
    const char *name;
};

// Searches row by row, so a table may have gaps and needs no order; with a duplicate code the
// first row would win. The array size is deduced, so adding a row needs no other change. A missing
// code gives nullptr, which tableName() turns into the unknown text.
template <size_t N>
const char *lookup(const Named (&table)[N], int code)
{
    for (const Named &row : table)
        if (row.code == code)
            return row.name;
    return nullptr;
}

// This spelling is also the key under which translations are looked up, and keyFunctionName()
// repeats it as a literal for type 10. Changing it here alone would separate the two and lose
// existing translations.
const char *const kUnknown = QT_TRANSLATE_NOOP("QObject", "Unknow");

// Code 7 has no row, so a multimedia binding with value 7 shows the unknown text.
const Named kMultimedia[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Volume +")},   {1, QT_TRANSLATE_NOOP("QObject", "Volume -")},
    {2, QT_TRANSLATE_NOOP("QObject", "Mute")},       {3, QT_TRANSLATE_NOOP("QObject", "Play/Pause")},
    {4, QT_TRANSLATE_NOOP("QObject", "Next track")}, {5, QT_TRANSLATE_NOOP("QObject", "Prev track")},
    {6, QT_TRANSLATE_NOOP("QObject", "Stop")},       {8, QT_TRANSLATE_NOOP("QObject", "Player")},
    {9, QT_TRANSLATE_NOOP("QObject", "Calculator")}, {10, QT_TRANSLATE_NOOP("QObject", "Computer")},
    {11, QT_TRANSLATE_NOOP("QObject", "Browser")},   {12, QT_TRANSLATE_NOOP("QObject", "Email")},
    {13, QT_TRANSLATE_NOOP("QObject", "Screen brightness+")},
    {14, QT_TRANSLATE_NOOP("QObject", "Screen brightness-")},
    {15, QT_TRANSLATE_NOOP("QObject", "Search")}};

const Named kMouse[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Mouse Left")}, {1, QT_TRANSLATE_NOOP("QObject", "Mouse Center")},
    {2, QT_TRANSLATE_NOOP("QObject", "Mouse Right")}, {3, QT_TRANSLATE_NOOP("QObject", "Scroll Up")},
    {4, QT_TRANSLATE_NOOP("QObject", "Scroll Down")}, {5, QT_TRANSLATE_NOOP("QObject", "Forward")},
    {6, QT_TRANSLATE_NOOP("QObject", "Backward")},    {7, QT_TRANSLATE_NOOP("QObject", "Sniper Key")}};

const Named kShortcuts[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Close window")}, {1, QT_TRANSLATE_NOOP("QObject", "Switch windows")},
    {2, QT_TRANSLATE_NOOP("QObject", "Show desktop")}, {3, QT_TRANSLATE_NOOP("QObject", "My computer")},
    {4, QT_TRANSLATE_NOOP("QObject", "Lock computer")}, {5, QT_TRANSLATE_NOOP("QObject", "Copy")},
    {6, QT_TRANSLATE_NOOP("QObject", "Cut")},           {7, QT_TRANSLATE_NOOP("QObject", "Paste")},
    {8, QT_TRANSLATE_NOOP("QObject", "Find")},          {9, QT_TRANSLATE_NOOP("QObject", "New")},
    {10, QT_TRANSLATE_NOOP("QObject", "Print")},        {11, QT_TRANSLATE_NOOP("QObject", "Save")}};

// Keyboard-light and side-light events: code = type * 100 + value.
const Named kKeyboardLight[] = {
    {2000, QT_TRANSLATE_NOOP("QObject", "Overall light")}, {2001, QT_TRANSLATE_NOOP("QObject", "Interaction light")},
    {2002, QT_TRANSLATE_NOOP("QObject", "All light")},     {2003, QT_TRANSLATE_NOOP("QObject", "Static")},
    {2100, QT_TRANSLATE_NOOP("QObject", "Brightness +")},  {2101, QT_TRANSLATE_NOOP("QObject", "Brightness -")},
    {2200, QT_TRANSLATE_NOOP("QObject", "Speed +")},       {2201, QT_TRANSLATE_NOOP("QObject", "Speed -")},
    {2300, QT_TRANSLATE_NOOP("QObject", "Direction +1")},  {2301, QT_TRANSLATE_NOOP("QObject", "Direction -1")},
    {2302, QT_TRANSLATE_NOOP("QObject", "Direction Loop")},
    {2400, QT_TRANSLATE_NOOP("QObject", "Into full color")},
    {2401, QT_TRANSLATE_NOOP("QObject", "Top color changed")},
    {2402, QT_TRANSLATE_NOOP("QObject", "Bottom color changed")},
    {2500, QT_TRANSLATE_NOOP("QObject", "Custom 1")},      {2501, QT_TRANSLATE_NOOP("QObject", "Custom 2")}};

// Built with the same formula as the keyboard-light table, for types 30 to 33: type 31 with value
// 1 gives 3101, "Brightness -". The groups do not run parallel to the other table, where 2300 is a
// direction and 3300 here is a colour, so one table cannot stand in for both.
const Named kSideLight[] = {
    {3000, QT_TRANSLATE_NOOP("QObject", "Overall light")}, {3001, QT_TRANSLATE_NOOP("QObject", "Interaction light")},
    {3002, QT_TRANSLATE_NOOP("QObject", "All light")},     {3100, QT_TRANSLATE_NOOP("QObject", "Brightness +")},
    {3101, QT_TRANSLATE_NOOP("QObject", "Brightness -")},  {3200, QT_TRANSLATE_NOOP("QObject", "Speed +")},
    {3201, QT_TRANSLATE_NOOP("QObject", "Speed -")},       {3300, QT_TRANSLATE_NOOP("QObject", "Into full color")},
    {3301, QT_TRANSLATE_NOOP("QObject", "Top color changed")},
    {3302, QT_TRANSLATE_NOOP("QObject", "Bottom color changed")}};

// Both game pad tables count from 0, so a value has a meaning only together with the binding type:
// 17 is "Button 1" here but "Arrow Up" in the Xbox table.
const Named kClassicGamePad[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "X Axis Left")},          {1, QT_TRANSLATE_NOOP("QObject", "X Axis Right")},
    {2, QT_TRANSLATE_NOOP("QObject", "Y Axis Up")},            {3, QT_TRANSLATE_NOOP("QObject", "Y Axis Down")},
    {4, QT_TRANSLATE_NOOP("QObject", "Z Axis Forward")},       {5, QT_TRANSLATE_NOOP("QObject", "Z Axis Backward")},
    {6, QT_TRANSLATE_NOOP("QObject", "Z Rotation Forward")},   {7, QT_TRANSLATE_NOOP("QObject", "Z Rotation Backward")},
    {8, QT_TRANSLATE_NOOP("QObject", "X Rotation Left")},      {9, QT_TRANSLATE_NOOP("QObject", "X Rotation Right")},
    {10, QT_TRANSLATE_NOOP("QObject", "Y Rotation Up")},       {11, QT_TRANSLATE_NOOP("QObject", "Y Rotation Down")},
    {12, QT_TRANSLATE_NOOP("QObject", "Throttle")},            {13, QT_TRANSLATE_NOOP("QObject", "Elevator")},
    {14, QT_TRANSLATE_NOOP("QObject", "Accelerator")},         {15, QT_TRANSLATE_NOOP("QObject", "Rudder")},
    {16, QT_TRANSLATE_NOOP("QObject", "Trigger Button")},      {17, QT_TRANSLATE_NOOP("QObject", "Button 1")},
    {18, QT_TRANSLATE_NOOP("QObject", "Button 2")},            {19, QT_TRANSLATE_NOOP("QObject", "Button 3")},
    {20, QT_TRANSLATE_NOOP("QObject", "Button 4")},            {21, QT_TRANSLATE_NOOP("QObject", "Button 5")},
    {22, QT_TRANSLATE_NOOP("QObject", "Button 6")},            {23, QT_TRANSLATE_NOOP("QObject", "Button 7")},
    {24, QT_TRANSLATE_NOOP("QObject", "Button 8")},            {25, QT_TRANSLATE_NOOP("QObject", "Button 9")},
    {26, QT_TRANSLATE_NOOP("QObject", "Button 10")},           {27, QT_TRANSLATE_NOOP("QObject", "Button 11")},
    {28, QT_TRANSLATE_NOOP("QObject", "Button 12")},           {29, QT_TRANSLATE_NOOP("QObject", "Arrow Up")},
    {30, QT_TRANSLATE_NOOP("QObject", "Arrow Down")},          {31, QT_TRANSLATE_NOOP("QObject", "Arrow Left")},
    {32, QT_TRANSLATE_NOOP("QObject", "Arrow Right")}};

const Named kXboxGamePad[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Left joystick Up")},     {1, QT_TRANSLATE_NOOP("QObject", "Left joystick Down")},
    {2, QT_TRANSLATE_NOOP("QObject", "Left joystick Left")},   {3, QT_TRANSLATE_NOOP("QObject", "Left joystick Right")},
    {4, QT_TRANSLATE_NOOP("QObject", "Right joystick Up")},    {5, QT_TRANSLATE_NOOP("QObject", "Right joystick Down")},
    {6, QT_TRANSLATE_NOOP("QObject", "Right joystick Left")},  {7, QT_TRANSLATE_NOOP("QObject", "Right joystick Right")},
    {8, QT_TRANSLATE_NOOP("QObject", "Left Trigger")},         {9, QT_TRANSLATE_NOOP("QObject", "Right Trigger")},
    {10, QT_TRANSLATE_NOOP("QObject", "Button A")},            {11, QT_TRANSLATE_NOOP("QObject", "Button B")},
    {12, QT_TRANSLATE_NOOP("QObject", "Button X")},            {13, QT_TRANSLATE_NOOP("QObject", "Button Y")},
    {14, QT_TRANSLATE_NOOP("QObject", "Start")},               {15, QT_TRANSLATE_NOOP("QObject", "Select")},
    {16, QT_TRANSLATE_NOOP("QObject", "Menu Button")},         {17, QT_TRANSLATE_NOOP("QObject", "Arrow Up")},
    {18, QT_TRANSLATE_NOOP("QObject", "Arrow Down")},          {19, QT_TRANSLATE_NOOP("QObject", "Arrow Left")},
    {20, QT_TRANSLATE_NOOP("QObject", "Arrow Right")},         {21, QT_TRANSLATE_NOOP("QObject", "Left joystick Press")},
    {22, QT_TRANSLATE_NOOP("QObject", "Right joystick Press")}, {23, QT_TRANSLATE_NOOP("QObject", "Left Bumper")},
    {24, QT_TRANSLATE_NOOP("QObject", "Right Bumper")}};

// The position is the bit number in a combination's modifier mask, bit 0 for L_CTRL up to bit 7
// for R_WIN, so the order must not change. These names are shown untranslated.
const char *const kModifierNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

// A table name, translated; "Unknow" when the table has no row.
QString tableName(const char *name)
{
    return QObject::tr(name ? name : kUnknown);
}

} // namespace

// Yields two names at once: the type name is returned and the value name is left in
// m_keyFunctionValueName. Callers must fetch the latter with getKeyFunctionValueName() before the
// next call replaces it. Type "3" with value "2" returns "Multimedia" and leaves "Mute".
QString DDataManager::keyFunctionName(const QByteArray &typeCode, const QByteArray &subCode, const QByteArray &value,
                                      const QByteArray &profileFile)
{
    // Set first because type 10 and the default case assign no value name; without this they would
    // show the one of the previous binding.
    m_keyFunctionValueName = QObject::tr(kUnknown);
    // An empty or non-numeric type code reads as 0 and is therefore named as a remapped key.
    const int type = leadingNumber(typeCode);
    const int sub = leadingNumber(subCode);
    // Only good for values that are a single number. Cases whose value is text or a pair use the
    // raw bytes instead.
    const int number = leadingNumber(value);

    switch (type) {
    case 0:
        m_keyFunctionValueName = remapKeyName(value);
        return QObject::tr("Remap Key");
    case 1:
        m_keyFunctionValueName = macroName(value);
        return QObject::tr("Macro");
    case 2:
        m_keyFunctionValueName = combinationName(value);
        return QObject::tr("Key Combination");
    case 3:
        m_keyFunctionValueName = tableName(lookup(kMultimedia, number));
        return QObject::tr("Multimedia");
    case 4:
        m_keyFunctionValueName = tableName(lookup(kMouse, number));
        return QObject::tr("Mouse");
    case 5:
        m_keyFunctionValueName = QObject::tr("Disable");
        return QObject::tr("Disable");
    case 6:
        m_keyFunctionValueName = QString::fromUtf8(value);
        return QObject::tr("Text");
    // The one case that needs profileFile; for the other types the caller may leave it out.
    case 7:
        m_keyFunctionValueName = profileName(profileFile, value);
        return QObject::tr("Switch Profile");
    case 8:
        m_keyFunctionValueName = QString::fromUtf8(value);
        return QObject::tr("Launch Application");
    case 9:
        m_keyFunctionValueName = tableName(lookup(kShortcuts, number));
        return QObject::tr("Shortcuts");
    case 10:
        return QObject::tr("Unknow");
    // Gets the raw value, not the number, because sub-code 11 carries a "connection,channel" pair.
    case 19:
        m_keyFunctionValueName = keyConfigName(sub, value);
        return QObject::tr("Key Config");
    // The type is passed on because it is part of the table code, and types 26 and 27 have rules
    // of their own.
    case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27:
        m_keyFunctionValueName = keyboardLightName(type, sub, number);
        return QObject::tr("Keyboard Light");
    case 30: case 31: case 32: case 33: case 34:
        m_keyFunctionValueName = sideLightName(type, sub, number);
        return QObject::tr("Atmosphere Light");
    case 40:
        m_keyFunctionValueName = seniorKeyName(value);
        return QObject::tr("Senior Keys");
    case 45: case 46:
        m_keyFunctionValueName = gamePadName(type, number);
        return QObject::tr("GamePad");
    // Types without a case end here, with the value name still the unknown text set at the top.
    default:
        return QObject::tr("Default");
    }
}

QString DDataManager::remapKeyName(const QByteArray &value) const
{
    // A key code that is not in the map gives an empty name, not the unknown text.
    return m_keyCodeNameMap.value(leadingNumber(value));
}

QString DDataManager::macroName(const QByteArray &value)
{
    if (!m_xmlStore)
        return QObject::tr(kUnknown);
    // The store's keys are text, so the number is written back in plain decimal before comparing:
    // a value of "007" looks for "7".
    const QString wanted = QString::number(leadingNumber(value));
    // Takes the local 8-bit form of the path, which setMacroXmlPath() leaves empty when it refuses
    // a path that is too long.
    const QMap<QString, QString> macros = m_xmlStore->macroNames(m_macroPath.local);
    for (auto it = macros.cbegin(); it != macros.cend(); ++it)
        if (it.key() == wanted)
            return it.value();
    return QObject::tr(kUnknown);
}

// Builds the name from a "mask,key code" pair. For "5,4" the mask 5 has bits 0 and 2 set, giving
// L_CTRL and L_ALT, and the name mapped to key code 4 follows, all joined with '+'.
QString DDataManager::combinationName(const QByteArray &value) const
{
    QStringList names;
    const int mask = pairPart(value, 0);
    // A missing, unreadable or negative mask adds no modifier; bits above 7 are ignored because
    // there are only eight names.
    if (mask > 0)
        for (int bit = 0; bit < 8; ++bit)
            if (mask & (1 << bit))
                names.append(QLatin1String(kModifierNames[bit]));
    // pairPart() gives 0 for a missing part too, so without this test a value holding only a mask
    // would look up key code 0.
    if (value.contains(',')) {
        const int keyCode = pairPart(value, 1);
        // Looked up with constFind() so that an unmapped code adds nothing; value() would add an
        // empty name and leave a trailing '+'.
        auto it = m_keyCodeNameMap.constFind(keyCode);
        if (it != m_keyCodeNameMap.constEnd())
            names.append(it.value());
    }
    // With neither a modifier nor a mapped key the result is an empty text.
    return names.join(QLatin1Char('+'));
}

QString DDataManager::profileName(const QByteArray &profileFile, const QByteArray &value)
{
    QString name;
    // The name is used only when the store reports success. Otherwise the result is empty, unlike
    // macroName() and seniorKeyName(), which fall back to the unknown text.
    if (m_xmlStore && m_xmlStore->profileName(profileFile, value, &name))
        return name;
    return QString();
}

QString DDataManager::keyConfigName(int subCode, const QByteArray &value) const
{
    const int v = leadingNumber(value);
    switch (subCode) {
    // Sub-codes 0 and 10 name an action without a choice, so their value is not looked at.
    case 0:
        return QObject::tr("Lock keyboard");
    case 2:
        if (v == 0) return QObject::tr("Lock/Unlock Win");
        if (v == 1) return QObject::tr("Lock win");
        if (v == 2) return QObject::tr("Unlock win");
        // Values outside the listed ones leave the switch and share the unknown text at the end.
        break;
    case 8:
        if (v == 0) return QObject::tr("Default layer");
        if (v == 1) return QObject::tr("FN layer");
        if (v == 2) return QObject::tr("FN1 layer");
        break;
    case 10:
        return QObject::tr("Power query");
    case 11: {
        // connection, channel: 0 Bluetooth (channels 0..2), 1 2.4 GHz, 2 USB
        const int connection = pairPart(value, 0);
        const int channel = pairPart(value, 1);
        // "0,2" gives "Bluetooth 3", and channel 3 or above gives the unknown text. Missing parts
        // read as 0, so an empty value is named "Bluetooth 1". The other two connections ignore
        // the channel.
        if (connection == 0) {
            if (channel == 0) return QObject::tr("Bluetooth 1");
            if (channel == 1) return QObject::tr("Bluetooth 2");
            if (channel == 2) return QObject::tr("Bluetooth 3");
        } else if (connection == 1) {
            return QObject::tr("2.4G switching");
        } else if (connection == 2) {
            return QObject::tr("USB switching");
        }
        break;
    }
    default:
        break;
    }
    return QObject::tr(kUnknown);
}

QString DDataManager::keyboardLightName(int type, int subCode, int value) const
{
    // Handled before the table because these names depend on the sub-code, which the table code
    // does not contain. With sub-code 1 the value does not matter.
    if (type == 26) {
        if (subCode == 0 && value == 0) return QObject::tr("Close all");
        if (subCode == 0 && value == 1) return QObject::tr("Close back light");
        if (subCode == 1) return QObject::tr("Stop back light");
        return QObject::tr(kUnknown);
    }
    if (type == 27)
        return QObject::tr("Light recording");
    // Keeps the value inside the hundred codes of its type. Without it, type 20 with value 100
    // would give 2100 and be named "Brightness +", which belongs to type 21.
    if (value < 0 || value > 99)
        return QObject::tr(kUnknown);
    // Type 23 with value 2 gives 2302, "Direction Loop"; 2303 has no row and gives the unknown
    // text.
    return tableName(lookup(kKeyboardLight, type * 100 + value));
}

QString DDataManager::sideLightName(int type, int subCode, int value) const
{
    // Type 34 has no rows in the side-light table; its name comes from the sub-code alone.
    if (type == 34) {
        if (subCode == 0) return QObject::tr("Close side light");
        if (subCode == 1) return QObject::tr("Stop side light");
        return QObject::tr(kUnknown);
    }
    // The same limit as for the keyboard light: type 30 with value 200 would otherwise become
    // 3200, "Speed +" of type 32.
    if (value < 0 || value > 99)
        return QObject::tr(kUnknown);
    return tableName(lookup(kSideLight, type * 100 + value));
}

QString DDataManager::seniorKeyName(const QByteArray &value)
{
    QList<QPair<int, QString>> keys;
    // The order matters: the store must exist before it is asked, and the call fills the list that
    // isEmpty() then checks. No store, a failed read and an empty list all end in the unknown
    // text.
    if (!m_xmlStore || !m_xmlStore->seniorKeyNames(m_seniorKeyPath.local, &keys) || keys.isEmpty())
        return QObject::tr(kUnknown);
    const int id = leadingNumber(value);
    // qAsConst keeps the range loop from detaching, and so possibly copying, the list. If an id
    // occurs twice, the first entry wins.
    for (const auto &key : qAsConst(keys))
        if (key.first == id)
            return key.second;
    return QObject::tr(kUnknown);
}

QString DDataManager::gamePadName(int type, int value) const
{
    // keyFunctionName() passes only 45 and 46, so whatever is not 45 is the Xbox layout. A further
    // game pad type would need its own branch here.
    return tableName(type == 45 ? lookup(kClassicGamePad, value) : lookup(kXboxGamePad, value));
}
