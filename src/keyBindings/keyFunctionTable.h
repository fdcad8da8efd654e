#pragma once
// The tables of the key customisation page, without widgets: its sixteen
// functions (button id, function code, name, picture, object names), which
// function shows a stored binding, the modifier keys of a key combination,
// and the entries of the multimedia, mouse and shortcut pages.
//
// The function code of a function is the binding type it stores, except
// that Macro and Remap Key exchange 0 and 1, and Default is 10.

#include <QString>
#include <QVector>

#include <array>

namespace keyFunctions {

// Ids of the function buttons in the page's button group.
enum ButtonId : int {
    DefaultButton = 0,
    MacroButton = 1,
    RemapKeyButton = 2,
    MouseButton = 3,
    TextButton = 4,
    DisableButton = 5,
    MultimediaButton = 6,
    KeyCombinationButton = 7,
    LaunchApplicationButton = 8,
    ShortcutsButton = 9,
    SwitchProfileButton = 10,
    KeyConfigButton = 19,
    KeyboardLightButton = 20,
    AtmosphereLightButton = 30,
    SeniorKeysButton = 40,
    GamePadButton = 45,
    GamePadButtonAlt = 46, // shows the game-pad page too
};

// Function codes (the page's own numbering).
enum FunctionCode : int {
    MacroFunction = 0,
    RemapKeyFunction = 1,
    KeyCombinationFunction = 2,
    MultimediaFunction = 3,
    MouseFunction = 4,
    DisableFunction = 5,
    TextFunction = 6,
    SwitchProfileFunction = 7,
    LaunchApplicationFunction = 8,
    ShortcutsFunction = 9,
    DefaultFunction = 10,
    KeyConfigFunction = 19,
    KeyboardLightFunction = 20,
    AtmosphereLightFunction = 30,
    SeniorKeysFunction = 40,
    GamePadFunction = 45,
};

struct Function
{
    int buttonId;
    int code;
    const char *name;       // the display name, translated in the context "DCustomKeysPage"
    const char *icon;       // the picture when not selected ("Def"; "Sel" when selected)
    const char *buttonName; // object name of its button
    const char *pageName;   // object name of its page in the stack
};

constexpr int kFunctionCount = 16;

// The sixteen functions in the page's order (Default, Macro, Remap Key,
// Mouse, Text, Disable, Multimedia, Key Combination, Launch Application,
// Shortcuts, Switch Profile, Key Config, Keyboard Light, Atmosphere Light,
// Senior Keys, GamePad).
const std::array<Function, kFunctionCount> &functionTable();

// The function of a button id (46 counts as 45); null for other ids.
const Function *functionOfButton(int buttonId);

// The button that shows a stored binding of this type: no binding (-1)
// gives the Default button; a type without a page gives -1.
int buttonOfBindingType(int typeCode);

// ---- key combinations ----------------------------------------------------------------

constexpr int kFirstModifierCode = 224; // L_CTRL
constexpr int kLastModifierCode = 231;  // R_WIN

// The bit of a modifier key in the modifier mask (bit order of the modifier
// byte of a keyboard report); 0 for any other key.
int modifierBit(int keyCode);
// "L_CTRL" ... "R_WIN" for bits 0 to 7.
QString modifierName(int bit);

// A stored combination value "mask,key". False when the value is not two
// numbers separated by a comma, or the mask names no modifier of bits 0 to 7.
bool parseCombination(const QByteArray &value, int *mask, int *keyCode);
QByteArray combinationValue(int mask, int keyCode);
// The names of the mask's modifiers from bit 0 up, then the key's name,
// joined with "+".
QString combinationText(int mask, const QString &keyName);

// ---- the choice pages ----------------------------------------------------------------

struct ChoiceEntry
{
    int value;              // stored as the binding's value
    const char *text;       // shown, translated in the page's context
    const char *objectName; // its radio button
    int row;                // place in the page's grid
    int column;
    bool shown;             // false: built but hidden
};

// Multimedia (type 3), mouse (type 4) and shortcuts (type 9), in the order
// the pages create their buttons.
const QVector<ChoiceEntry> &multimediaEntries();
const QVector<ChoiceEntry> &mouseEntries();
const QVector<ChoiceEntry> &shortcutEntries();

} // namespace keyFunctions
