/*
 * Holds the fixed tables behind the key function pages and the conversions between stored values
 * and what the pages show. A binding's type code leads to a button id through buttonOfBindingType,
 * and the button id to its row through functionOfButton. Key combinations are stored as a modifier
 * mask and a key code in one text, which parseCombination reads and combinationValue writes. The
 * choice lists pair a stored value with a label and a radio button name. The tables are built on
 * first use and stay unchanged afterwards, so references and pointers into them remain valid while
 * the program runs.
 */
#include "keyBindings/keyFunctionTable.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace keyFunctions {

// One row per function: its button and function ids, label, icon, and the names of its tool button
// and page. QT_TRANSLATE_NOOP only marks a label for translation and leaves the source text in the
// table, so whoever shows it must translate it in the context "DCustomKeysPage".
const std::array<Function, kFunctionCount> &functionTable()
{
    // The array's size is fixed by kFunctionCount: a row too many does not compile, but a missing
    // one only leaves an empty row at the end. Change the count together with the rows.
    static const std::array<Function, kFunctionCount> table = {{
        {DefaultButton, DefaultFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Default"),
         ":/images/device/defaultDef.png", "toolButton_Default", "page_Default"},
        {MacroButton, MacroFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Macro"), ":/images/device/macroDef.png",
         "toolButton_Macro", "page_Macro"},
        {RemapKeyButton, RemapKeyFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Remap Key"),
         ":/images/device/RemapKeyDef.png", "toolButton_RemapKey", "page_RemapKey"},
        {MouseButton, MouseFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Mouse"), ":/images/device/mouseDef.png",
         "toolButton_Mouse", "page_Mouse"},
        {TextButton, TextFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Text"), ":/images/device/textDef.png",
         "toolButton_Text", "page_Text"},
        {DisableButton, DisableFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Disable"),
         ":/images/device/disableDef.png", "toolButton_Disable", "page_Disable"},
        {MultimediaButton, MultimediaFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Multimedia"),
         ":/images/device/multimediaDef.png", "toolButton_Multimedia", "page_Multimedia"},
        {KeyCombinationButton, KeyCombinationFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Key Combination"),
         ":/images/device/combinationKeyDef.png", "toolButton_CombinationKey", "page_CombinationKey"},
        {LaunchApplicationButton, LaunchApplicationFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Launch Application"),
         ":/images/device/openAppDef.png", "toolButton_OpenApp", "page_OpenApp"},
        {ShortcutsButton, ShortcutsFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Shortcuts"),
         ":/images/device/ShortcutsDef.png", "toolButton_Shortcuts", "page_Shortcuts"},
        {SwitchProfileButton, SwitchProfileFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Switch Profile"),
         ":/images/device/SwitchProfileDef.png", "toolButton_SwitchProfile", "page_SwitchProfile"},
        {KeyConfigButton, KeyConfigFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Key Config"),
         ":/images/device/onboardLight/keyConfigDef.png", "toolButton_KeyConfigFunction",
         "page_KeyConfigFunctionAbout"},
        {KeyboardLightButton, KeyboardLightFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Keyboard Light"),
         ":/images/device/onboardLight/KBLightModeChangedDef.png", "toolButton_KBLightAbout",
         "page_KeyboardLightAbout"},
        {AtmosphereLightButton, AtmosphereLightFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Atmosphere Light"),
         ":/images/device/onboardLight/SideLightModeChangedDef.png", "toolButton_SideLightAbout",
         "page_SideLightAbout"},
        {SeniorKeysButton, SeniorKeysFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "Senior Keys"),
         ":/images/device/bindSeniorKeysDef.png", "toolButton_SeniorKeys", "page_SeniorKeysBind"},
        {GamePadButton, GamePadFunction, QT_TRANSLATE_NOOP("DCustomKeysPage", "GamePad"),
         ":/images/device/gamePadDef.png", "toolButton_GamePad", "page_GamePad"},
    }};
    return table;
}

// Returns a pointer into the static table, which the caller must not delete, or nullptr for an id
// without a row.
const Function *functionOfButton(int buttonId)
{
    // The GamePad has two button ids but one row, listed under GamePadButton, so the other id is
    // mapped to it before the search.
    if (buttonId == GamePadButtonAlt)
        buttonId = GamePadButton;
    for (const Function &function : functionTable()) {
        if (function.buttonId == buttonId)
            return &function;
    }
    return nullptr;
}

// Maps the type code of a stored binding to the button of its function. Several codes can share
// one button, so the code cannot be recovered from the result.
int buttonOfBindingType(int typeCode)
{
    switch (typeCode) {
    // storedKeyBinding starts with type -1, so a key without a binding ends up at the Default
    // button.
    case -1: return DefaultButton;
    case 0: return RemapKeyButton;
    case 1: return MacroButton;
    case 2: return KeyCombinationButton;
    case 3: return MultimediaButton;
    case 4: return MouseButton;
    case 5: return DisableButton;
    case 6: return TextButton;
    case 7: return SwitchProfileButton;
    case 8: return LaunchApplicationButton;
    case 9: return ShortcutsButton;
    case 19: return KeyConfigButton;
    case 40: return SeniorKeysButton;
    case 45:
    case 46: return GamePadButton;
    default: break;
    }
    // Both ends belong to the range: 20 and 27 are keyboard light, 28 is no known type.
    if (typeCode >= 20 && typeCode <= 27)
        return KeyboardLightButton;
    if (typeCode >= 30 && typeCode <= 34)
        return AtmosphereLightButton;
    // Codes in the gaps, such as 10 or 35, end here; the caller has to expect -1 as well as a
    // button id.
    return -1;
}

// ---- key combinations ----------------------------------------------------------------

int modifierBit(int keyCode)
{
    // 0 says that the key is not a modifier, which no modifier's bit can be confused with.
    if (keyCode < kFirstModifierCode || keyCode > kLastModifierCode)
        return 0;
    // The first modifier code gives 1, the next 2, the third 4. The codes must stay consecutive
    // and in the order of the names in modifierName.
    return 1 << (keyCode - kFirstModifierCode);
}

// Takes the position of the bit, not the mask that modifierBit returns: position 2 is L_ALT, whose
// mask is 4. A position outside 0 to 7 gives an empty string.
QString modifierName(int bit)
{
    static const char *const names[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    return bit >= 0 && bit < 8 ? QString::fromLatin1(names[bit]) : QString();
}

// Reads "mask,key code" in decimal, with spaces allowed around either number: "3, 4" gives mask 3
// and key code 4. On failure both outputs keep what they held, so the caller must check the result
// before using them.
bool parseCombination(const QByteArray &value, int *mask, int *keyCode)
{
    // An empty value splits into one part and "1,2,3" into three; both are refused.
    const QList<QByteArray> parts = value.trimmed().split(',');
    if (parts.size() != 2)
        return false;
    bool maskOk = false;
    bool keyOk = false;
    const int m = parts.at(0).trimmed().toInt(&maskOk, 10);
    const int k = parts.at(1).trimmed().toInt(&keyOk, 10);
    // The low byte must name at least one modifier: 256 is refused, while 257 passes and is
    // reduced to 1. The sign needs its own test because -1 has all of its low bits set.
    if (!maskOk || !keyOk || (m & 0xff) == 0 || m < 0)
        return false;
    *mask = m & 0xff;
    *keyCode = k;
    return true;
}

// Writes the form that parseCombination reads, without checking it: a mask of 0 gives a text that
// parseCombination refuses.
QByteArray combinationValue(int mask, int keyCode)
{
    return QByteArray::number(mask) + ',' + QByteArray::number(keyCode);
}

QString combinationText(int mask, const QString &keyName)
{
    QStringList names;
    // Goes from the lowest bit up, so the names come in a fixed order whatever order the keys were
    // pressed in: mask 5 with key "A" gives "L_CTRL+L_ALT+A".
    for (int bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit))
            names << modifierName(bit);
    }
    // Without a key name only the modifiers are joined, and no "+" is left at the end.
    if (!keyName.isEmpty())
        names << keyName;
    return names.join(QLatin1Char('+'));
}

// ---- the choice pages ----------------------------------------------------------------

const QVector<ChoiceEntry> &multimediaEntries()
{
    // Created in the form's order; value 7 has no entry.
    static const QVector<ChoiceEntry> entries = {
        {5, QT_TRANSLATE_NOOP("DMultimediaPage", "Prev track"), "radioButton_previous", 1, 1, true},
        {1, QT_TRANSLATE_NOOP("DMultimediaPage", "Volume -"), "radioButton_volLower", 2, 1, true},
        {0, QT_TRANSLATE_NOOP("DMultimediaPage", "Volume +"), "radioButton_volAdd", 2, 0, true},
        {9, QT_TRANSLATE_NOOP("DMultimediaPage", "Calculator"), "radioButton_Calculator", 4, 0, true},
        {11, QT_TRANSLATE_NOOP("DMultimediaPage", "Browser"), "radioButton_Browser", 4, 1, true},
        {4, QT_TRANSLATE_NOOP("DMultimediaPage", "Next track"), "radioButton_next", 1, 0, true},
        {3, QT_TRANSLATE_NOOP("DMultimediaPage", "Play/Pause"), "radioButton_playOrPause", 0, 0, true},
        {6, QT_TRANSLATE_NOOP("DMultimediaPage", "Stop"), "radioButton_videoStop", 0, 1, true},
        {8, QT_TRANSLATE_NOOP("DMultimediaPage", "Player"), "radioButton_Player", 3, 1, true},
        {10, QT_TRANSLATE_NOOP("DMultimediaPage", "Computer"), "radioButton_Computer", 5, 0, true},
        {2, QT_TRANSLATE_NOOP("DMultimediaPage", "Mute"), "radioButton_mute", 3, 0, true},
        {15, QT_TRANSLATE_NOOP("DMultimediaPage", "Search"), "radioButton_wwwSearch", 6, 0, true},
        {12, QT_TRANSLATE_NOOP("DMultimediaPage", "Email"), "radioButton_Email", 5, 1, true},
        {14, QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness-"), "radioButton_ScreenBrightnessLess", 7, 1, true},
        {13, QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness+"), "radioButton_ScreenBrightnessAdd", 7, 0, true},
    };
    // The position in the list is not the stored value: the first entry has value 5. Look an entry
    // up by its value, and be ready to find none.
    return entries;
}

// The values 0 to 7 each occur once, but not in ascending order, so this list too has to be
// searched by value: position 3 holds value 7.
const QVector<ChoiceEntry> &mouseEntries()
{
    static const QVector<ChoiceEntry> entries = {
        {0, QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Left"), "radioButton_mouseLeft", 0, 0, true},
        {1, QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Center"), "radioButton_mouseCenter", 0, 1, true},
        {2, QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Right"), "radioButton_mouseRight", 1, 0, true},
        {7, QT_TRANSLATE_NOOP("DMouseKeyPage", "Sniper Key"), "radioButton_SniperKey", 1, 1, false},
        {6, QT_TRANSLATE_NOOP("DMouseKeyPage", "Backward"), "radioButton_Backward", 2, 0, true},
        {5, QT_TRANSLATE_NOOP("DMouseKeyPage", "Forward"), "radioButton_Forward", 2, 1, true},
        {4, QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Down"), "radioButton_mouseScrollDown", 3, 0, true},
        {3, QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Up"), "radioButton_mouseScrollUp", 3, 1, true},
    };
    return entries;
}

// The first number of an entry is its value and the text its untranslated label, here in the
// context "DHotKeyPage". Changing a value would give bindings already stored with it another
// meaning.
const QVector<ChoiceEntry> &shortcutEntries()
{
    // Value 1 has no entry.
    static const QVector<ChoiceEntry> entries = {
        {2, QT_TRANSLATE_NOOP("DHotKeyPage", "Show desktop"), "radioButton_ShowDesktop", 0, 0, true},
        {0, QT_TRANSLATE_NOOP("DHotKeyPage", "Close window"), "radioButton_CloseWindow", 0, 1, true},
        {3, QT_TRANSLATE_NOOP("DHotKeyPage", "My computer"), "radioButton_OpenMyComputer", 1, 0, true},
        {4, QT_TRANSLATE_NOOP("DHotKeyPage", "Lock computer"), "radioButton_LockingComputer", 1, 1, true},
        {5, QT_TRANSLATE_NOOP("DHotKeyPage", "Copy"), "radioButton_Copy", 2, 0, true},
        {7, QT_TRANSLATE_NOOP("DHotKeyPage", "Paste"), "radioButton_Paste", 2, 1, true},
        {8, QT_TRANSLATE_NOOP("DHotKeyPage", "Find"), "radioButton_Find", 3, 0, true},
        {6, QT_TRANSLATE_NOOP("DHotKeyPage", "Cut"), "radioButton_Cut", 3, 1, true},
        {9, QT_TRANSLATE_NOOP("DHotKeyPage", "New"), "radioButton_CreateNew", 4, 0, true},
        {11, QT_TRANSLATE_NOOP("DHotKeyPage", "Save"), "radioButton_Save", 4, 1, true},
        {10, QT_TRANSLATE_NOOP("DHotKeyPage", "Print"), "radioButton_Print", 5, 0, true},
    };
    return entries;
}

} // namespace keyFunctions
