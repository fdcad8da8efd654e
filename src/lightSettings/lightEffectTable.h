#pragma once
// The light effects of the lighting page, free of widgets: which button and
// which group id stand for which effect code, the names and pictures the
// buttons show, the record a profile gets the first time an effect is
// shown, and which controls (brightness, speed, directions, colours) each
// effect uses.
//
// The keyboard's effect buttons form one group whose ids are not the effect
// codes (Neon is id 1 but code 3); the side light's buttons use ids 50 to
// 55. The names are translated in the context "DLightsConfigPage".

#include "drovikSdkTypes.h"

#include <QVector>

namespace lightEffects {

constexpr int kKeyboardLight = 0;
constexpr int kSideLight = 1;

constexpr int kStatic = 0;
constexpr int kWave = 2;
constexpr int kSnake = 5;
constexpr int kCustom = 10;
constexpr int kDpi = 13;
constexpr int kMusicRhythm = 100;
constexpr int kDesktopColor = 101;
constexpr int kHardwareSensing = 102;
constexpr int kSideClose = 5;

// Group ids of the keyboard buttons that are not one effect's own: the
// expander opens the expanded list and selects Musical Rhythm.
constexpr int kExpanderId = 17;
constexpr int kCustomId = 18;
constexpr int kDesktopColorId = 19;
constexpr int kHardwareSensingId = 20;
constexpr int kMusicRhythmId = 16;
constexpr int kDpiId = 13;

struct KeyboardEffect
{
    int code;
    int groupId;
    const char *name;    // untranslated, context "DLightsConfigPage"
    const char *button;  // object name of its button
    const char *picture; // resource path; empty for the two header buttons
    int newDirection;    // direction of a record made for it
};

struct SideEffect
{
    int code;
    int groupId;
    const char *name;
    const char *button;
    const char *picture;
};

// In the order of the effect codes.
const QVector<KeyboardEffect> &keyboardEffects();
const QVector<SideEffect> &sideEffects();

// Null when no effect has that code or id.
const KeyboardEffect *keyboardEffectByCode(int code);
const KeyboardEffect *keyboardEffectByGroupId(int groupId);
const SideEffect *sideEffectByCode(int code);
const SideEffect *sideEffectByGroupId(int groupId);

// The expander button: its text and picture.
const char *expanderName();
const char *expanderButton();
const char *expanderPicture();

// The keyboard effect a click on the button with group id `groupId` selects:
// the DPI button (13) keeps currentCode, the expander selects Musical
// Rhythm, an unknown id selects Wave.
int keyboardCodeForGroupId(int groupId, int currentCode);
// The side effect of a side button; an unknown id selects Wave.
int sideCodeForGroupId(int groupId);

// Effects the computer computes and streams to the keyboard.
bool isComputedEffect(int keyboardCode);
// Effects of the expanded list (music, screen colour, hardware sensing).
bool isExpandedEffect(int keyboardCode);

// The record a profile gets for an effect it has no record of yet: brightness
// and speed 3, colour 1 red, colour 2 black, the effect's own start
// direction (0 for the side light), full colour on. The keyboard's Snake
// starts black; the keyboard's hardware sensing starts at the brightest
// step without full colour; Static (keys and side light) has no full colour.
colorInfoData newLightRecord(int lightKind, int modeCode, int keyboardBrightnessLevels);

// The record as the keyboard runs it. Static lights every key in colour 1:
// it offers no full-colour switch and its light-mode report carries full
// colour 0, so a Static record that says otherwise (an older profile) is
// read with full colour off. The profile, the preview and the keyboard
// then all follow colour 1.
colorInfoData effectiveRecord(const colorInfoData &record);

// The controls an effect uses. `directions` has bit d set for each direction
// d (0 right ... 7 anticlockwise) the effect offers; 0 hides the direction
// row. `colours` stands for the full-colour switch and colour 2 together
// (colour 1 is always offered).
struct EffectControls
{
    bool brightness = true;
    bool speed = true;
    bool colours = true;
    unsigned directions = 0xff;

    bool operator==(const EffectControls &o) const
    {
        return brightness == o.brightness && speed == o.speed && colours == o.colours && directions == o.directions;
    }
};
EffectControls keyboardEffectControls(int code);
EffectControls sideEffectControls(int code);

} // namespace lightEffects
