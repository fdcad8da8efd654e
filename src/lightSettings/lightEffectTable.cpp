/*
 * Holds two fixed tables, one for the keyboard and one for the side light, that tie an effect's
 * code to its button, group id, name and picture. A click comes in as a group id and leaves as an
 * effect code; that code then picks the record to create and the controls to show. Lookups search
 * the tables from the top, while the control sets are spelled out in two switches, so an effect
 * needs both a table row and a fitting case. The two lights number their effects separately, so a
 * code has a meaning only together with its light.
 */
#include "lightSettings/lightEffectTable.h"

#include <QtGlobal>

namespace lightEffects {

namespace {

// A mask with just the direction's own bit: bit(6) is 64. The direction must be below the bit
// width of unsigned, as a larger shift is undefined.
constexpr unsigned bit(int direction)
{
    return 1u << direction;
}

// Direction ids: 0 right, 1 left, 2 up, 3 down, 4 dispersion, 5 gather,
// 6 clockwise, 7 anticlockwise.
constexpr unsigned kNoDirection = 0;
constexpr unsigned kTurning = bit(6) | bit(7);
constexpr unsigned kInOut = bit(4) | bit(5);
constexpr unsigned kUpDown = bit(2) | bit(3);
// Bits 0 to 5 add up to 63: every direction except the two turning ones.
constexpr unsigned kWaveDirections = bit(0) | bit(1) | bit(2) | bit(3) | bit(4) | bit(5);
constexpr unsigned kAllDirections = 0xff;

} // namespace

// Built on the first call and kept until the program ends, so the pointers that the lookups return
// into it stay valid and must not be deleted. Codes and group ids are each unique here; a repeated
// one would hide the later row from its lookup. Id 17 has no row because it is the expander's.
const QVector<KeyboardEffect> &keyboardEffects()
{
    static const QVector<KeyboardEffect> table = {
        {0, 0, QT_TRANSLATE_NOOP("DLightsConfigPage", "Static"), "toolButton_Static",
         ":/images/deviceLed/keyboard/StaticDef.png", 0},
        {1, 2, QT_TRANSLATE_NOOP("DLightsConfigPage", "Breath"), "toolButton_Breath",
         ":/images/deviceLed/keyboard/BreathDef.png", 0},
        {2, 3, QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave"), "toolButton_Wave",
         ":/images/deviceLed/keyboard/WaveDef.png", 0},
        {3, 1, QT_TRANSLATE_NOOP("DLightsConfigPage", "Neon"), "toolButton_Neon",
         ":/images/deviceLed/keyboard/NeonDef.png", 0},
        {4, 6, QT_TRANSLATE_NOOP("DLightsConfigPage", "Radar"), "toolButton_Radar",
         ":/images/deviceLed/keyboard/RadarDef.png", 6},
        {5, 5, QT_TRANSLATE_NOOP("DLightsConfigPage", "Snake"), "toolButton_Snack", "", 6},
        {6, 11, QT_TRANSLATE_NOOP("DLightsConfigPage", "Reactive"), "toolButton_Reactive",
         ":/images/deviceLed/keyboard/ReactiveDef.png", 0},
        {7, 9, QT_TRANSLATE_NOOP("DLightsConfigPage", "Aurora"), "toolButton_Aurora",
         ":/images/deviceLed/keyboard/AuroraDef.png", 4},
        {8, 10, QT_TRANSLATE_NOOP("DLightsConfigPage", "Ripple"), "toolButton_Ripple",
         ":/images/deviceLed/keyboard/RippleDef.png", 4},
        {9, 4, QT_TRANSLATE_NOOP("DLightsConfigPage", "Twinkle"), "toolButton_Twinkle",
         ":/images/deviceLed/keyboard/TwinkleDef.png", 0},
        {10, 18, QT_TRANSLATE_NOOP("DLightsConfigPage", "Custom"), "toolButton_ExpandCustomLight",
         ":/images/deviceLed/keyboard/CustomLedDef.png", 0},
        {11, 12, QT_TRANSLATE_NOOP("DLightsConfigPage", "Cross"), "toolButton_Cross",
         ":/images/deviceLed/keyboard/CrossDef.png", 0},
        {12, 15, QT_TRANSLATE_NOOP("DLightsConfigPage", "Speed Respond"), "toolButton_SpeedRespond",
         ":/images/deviceLed/keyboard/SpeedRespondDef.png", 2},
        {13, 13, QT_TRANSLATE_NOOP("DLightsConfigPage", "DPI"), "toolButton_MouseDPI", "", 0},
        {14, 7, QT_TRANSLATE_NOOP("DLightsConfigPage", "Auto Ripple"), "toolButton_AutoRipple",
         ":/images/deviceLed/keyboard/AutoRippleDef.png", 4},
        {15, 8, QT_TRANSLATE_NOOP("DLightsConfigPage", "Striation"), "toolButton_Striation",
         ":/images/deviceLed/keyboard/StriationDef.png", 6},
        {16, 14, QT_TRANSLATE_NOOP("DLightsConfigPage", "Fireworks"), "toolButton_Fireworks",
         ":/images/deviceLed/keyboard/FireworksDef.png", 4},
        {100, 16, QT_TRANSLATE_NOOP("DLightsConfigPage", "Musical Rhythm"), "toolButton_MusicalRhythm",
         ":/images/deviceLed/keyboard/MusicalRhythmDef.png", 2},
        {101, 19, QT_TRANSLATE_NOOP("DLightsConfigPage", "Desktop Color Collect"),
         "toolButton_ExpandCollectDesktopColor", ":/images/deviceLed/keyboard/DesktopCollectDef.png", 0},
        {102, 20, QT_TRANSLATE_NOOP("DLightsConfigPage", "Hardware Sensing"), "toolButton_ExpandHardwareSensing",
         ":/images/deviceLed/keyboard/HardwareSensingDef.png", 0},
    };
    return table;
}

// Codes start at 0 again, so 5 is Close here and Snake on the keyboard. The ids 50 to 55 stay
// clear of the keyboard's 0 to 20.
const QVector<SideEffect> &sideEffects()
{
    static const QVector<SideEffect> table = {
        {0, 50, QT_TRANSLATE_NOOP("DLightsConfigPage", "Static"), "toolButton_SideStatic",
         ":/images/deviceLed/side/sideStaticDef.png"},
        {1, 52, QT_TRANSLATE_NOOP("DLightsConfigPage", "Breath"), "toolButton_SideBreath",
         ":/images/deviceLed/side/sideBreathDef.png"},
        {2, 53, QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave"), "toolButton_SideWave",
         ":/images/deviceLed/side/sideWaveDef.png"},
        {3, 54, QT_TRANSLATE_NOOP("DLightsConfigPage", "Collision"), "toolButton_SideCollision",
         ":/images/deviceLed/side/sideCollisionDef.png"},
        {4, 51, QT_TRANSLATE_NOOP("DLightsConfigPage", "Neon"), "toolButton_SideNeon",
         ":/images/deviceLed/side/sideNeonDef.png"},
        {5, 55, QT_TRANSLATE_NOOP("DLightsConfigPage", "Close"), "toolButton_SideClose",
         ":/images/deviceLed/side/sideCloseDef.png"},
    };
    return table;
}

const KeyboardEffect *keyboardEffectByCode(int code)
{
    // A search rather than an index: the codes jump from 16 to 100, so a code is not a row number.
    for (const KeyboardEffect &effect : keyboardEffects()) {
        if (effect.code == code)
            return &effect;
    }
    return nullptr;
}

const KeyboardEffect *keyboardEffectByGroupId(int groupId)
{
    for (const KeyboardEffect &effect : keyboardEffects()) {
        if (effect.groupId == groupId)
            return &effect;
    }
    return nullptr;
}

const SideEffect *sideEffectByCode(int code)
{
    for (const SideEffect &effect : sideEffects()) {
        if (effect.code == code)
            return &effect;
    }
    return nullptr;
}

const SideEffect *sideEffectByGroupId(int groupId)
{
    for (const SideEffect &effect : sideEffects()) {
        if (effect.groupId == groupId)
            return &effect;
    }
    return nullptr;
}

const char *expanderName()
{
    // The macro only marks the text for the translation tools; the English string is returned and
    // the caller has to translate it.
    return QT_TRANSLATE_NOOP("DLightsConfigPage", "Expand Light");
}

const char *expanderButton()
{
    return "toolButton_CustomLed";
}

const char *expanderPicture()
{
    return ":/images/deviceLed/keyboard/LightExpandDef.png";
}

int keyboardCodeForGroupId(int groupId, int currentCode)
{
    // Must come before the lookup: id 13 has a row of its own, whose code 13 would otherwise
    // replace the current effect.
    if (groupId == kDpiId)
        return currentCode;
    // Id 17 is in no row and would end up as Wave without this test.
    if (groupId == kExpanderId)
        return kMusicRhythm;
    const KeyboardEffect *effect = keyboardEffectByGroupId(groupId);
    // Id 1 gives code 3 (Neon); an id such as 99 finds no row and gives 2 (Wave).
    return effect ? effect->code : kWave;
}

int sideCodeForGroupId(int groupId)
{
    const SideEffect *effect = sideEffectByGroupId(groupId);
    // Wave has code 2 in both tables, so the shared constant fits here too: id 53 and an unknown
    // id both give 2.
    return effect ? effect->code : kWave;
}

bool isComputedEffect(int keyboardCode)
{
    // Custom needs its own test because it is computed but not in the expanded list: code 10 is
    // true here and false in isExpandedEffect().
    return keyboardCode == kCustom || isExpandedEffect(keyboardCode);
}

bool isExpandedEffect(int keyboardCode)
{
    return keyboardCode == kMusicRhythm || keyboardCode == kDesktopColor || keyboardCode == kHardwareSensing;
}

colorInfoData newLightRecord(int lightKind, int modeCode, int keyboardBrightnessLevels)
{
    colorInfoData record{};
    record.lightKind = lightKind;
    record.modeCode = modeCode;
    record.brightness = 3;
    record.speed = 3;
    record.color1R = 255;
    record.direction = 0;
    // Set before the two lights part ways, since Static is code 0 for both.
    record.fullColor = modeCode == kStatic ? 0 : 1;
    // The side light must stop here: its codes overlap the keyboard's, and Close (5) would be
    // treated as Snake (5) below.
    if (lightKind != kKeyboardLight)
        return record;
    // Speed Respond (12) starts with direction 2, up; a code without a row keeps 0, right.
    if (const KeyboardEffect *effect = keyboardEffectByCode(modeCode))
        record.direction = effect->newDirection;
    if (modeCode == kSnake)
        record.color1R = 0;
    if (modeCode == kHardwareSensing) {
        // The brightest step equals the number of levels the caller passes, so it replaces the
        // fixed 3 from above.
        record.brightness = keyboardBrightnessLevels;
        record.fullColor = 0;
    }
    return record;
}

colorInfoData effectiveRecord(const colorInfoData &record)
{
    // Works on a copy, so the caller's record keeps the full-colour value it was stored with.
    colorInfoData effective = record;
    if (effective.modeCode == kStatic)
        effective.fullColor = 0;
    return effective;
}

// Everything starts out offered, and each case switches off what the effect lacks. Where
// directions are offered, the set has to contain the start direction from the table, or a new
// record would hold one the page does not show: Radar starts at 6, within kTurning, and Aurora at
// 4, within kInOut.
EffectControls keyboardEffectControls(int code)
{
    EffectControls c;
    switch (code) {
    case 0:
    case kCustom:
        c.speed = false;
        c.colours = false;
        c.directions = kNoDirection;
        break;
    case kMusicRhythm:
        c.speed = false;
        c.directions = kNoDirection;
        break;
    case 1: case 3: case 6: case 8: case 9: case 11: case 14: case 16:
        c.directions = kNoDirection;
        break;
    case 4: case 5: case 15:
        c.directions = kTurning;
        break;
    case 7:
        c.directions = kInOut;
        break;
    case 2:
        c.directions = kWaveDirections;
        break;
    case 12:
        c.speed = false;
        c.directions = kUpDown;
        break;
    case kDesktopColor:
    case kHardwareSensing:
        c.brightness = false;
        c.speed = false;
        c.directions = kNoDirection;
        break;
    // Codes without a case, DPI (13) among them, keep all controls and all eight directions.
    default:
        c.directions = kAllDirections;
        break;
    }
    return c;
}

// Kept apart from the keyboard's switch because equal codes differ: Wave (2) offers six directions
// there and none here.
EffectControls sideEffectControls(int code)
{
    EffectControls c;
    switch (code) {
    case 0:
        c.speed = false;
        c.colours = false;
        c.directions = kNoDirection;
        break;
    case 1: case 2: case 3: case 4:
        c.directions = kNoDirection;
        break;
    case kSideClose:
        c.brightness = false;
        c.speed = false;
        c.colours = false;
        c.directions = kNoDirection;
        break;
    default:
        c.directions = kAllDirections;
        break;
    }
    return c;
}

} // namespace lightEffects
