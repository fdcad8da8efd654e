#pragma once
// The records and limits of the SDK's XML store (drovikSdkXml.h): plain values
// that the store fills and takes, with nothing that reads or writes a file.

#include "drovikSdkTypes.h"

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Limits the store keeps (the pages check them first and show their own
// messages; the store refuses what would break them).
constexpr int DROVIK_XML_MAX_PROFILES = 10;          // per profile file
constexpr int DROVIK_XML_MAX_MACRO_BINDINGS = 10;    // keys bound to macros, per profile
constexpr int DROVIK_XML_MAX_SENIOR_BINDINGS = 40;   // keys bound to advanced keys, per profile
constexpr int DROVIK_XML_MAX_MACROS = 20;            // macros in the macro library
constexpr int DROVIK_XML_MAX_SENIOR_KEYS = 40;       // advanced keys in the store
constexpr int DROVIK_XML_MAX_SNAP_TAP_PAIRS = 20;    // Snap Tap pairs per keyboard
constexpr int DROVIK_XML_MAX_CUSTOM_LIGHT_SCHEMES = 5;
// Events of one macro, and of them presses ("down" events): the macro
// editor keeps to them, and an imported profile's macros must.
constexpr int DROVIK_XML_MAX_MACRO_EVENTS = 40;
constexpr int DROVIK_XML_MAX_MACRO_PRESSES = 20;
// The binding types whose value names a record outside the profile: a
// macro of the library by its index, an advanced key by its id.
constexpr int DROVIK_XML_MACRO_BINDING_TYPE = 1;
constexpr int DROVIK_XML_SENIOR_BINDING_TYPE = 40;
// How many keys of one profile may be bound to a binding type: the limits
// above for macros and advanced keys, -1 (any number) for the other types.
// A binding stored, a binding the key page makes and an imported profile
// all keep to it.
constexpr int drovikXmlBindingLimit(int type)
{
    return type == DROVIK_XML_MACRO_BINDING_TYPE    ? DROVIK_XML_MAX_MACRO_BINDINGS
           : type == DROVIK_XML_SENIOR_BINDING_TYPE ? DROVIK_XML_MAX_SENIOR_BINDINGS
                                                    : -1;
}
// Largest file the store reads (profile files, default lists).
constexpr long long DROVIK_XML_MAX_FILE_BYTES = 16LL * 1024 * 1024;
// Largest exported profile an import reads: one profile with every key
// bound to the longest text fits several times over, and reading it keeps
// the window waiting a fraction of a second at most.
constexpr long long DROVIK_XML_MAX_IMPORT_BYTES = 4LL * 1024 * 1024;

// ---------------------------------------------------------------------------
// Records

// One key's binding in a profile. head is "-1" when the key has no binding
// (callers preset it); the store writes the key code there when it finds one.
struct keyCustomEventInfo {
    char head[80];
    char typeCode[8];
    char count[8];
    char subCode[8];
    char value[5120]; // UTF-8; a value must fit (5119 bytes), longer ones are refused
};
static_assert(sizeof(keyCustomEventInfo) == 5224, "keyCustomEventInfo layout");

// The binding types, as the type code of a binding holds them (decimal
// text). Codes 20 to 27 are keyboard-light events and 30 to 34 atmosphere
// (side) light events; their first and last codes are named.
enum class keyBindingTypeCode : int {
    RemapKey = 0,
    Macro = 1,
    KeyCombination = 2,
    Multimedia = 3,
    Mouse = 4,
    Disable = 5,
    Text = 6,
    SwitchProfile = 7,
    LaunchApplication = 8,
    Shortcuts = 9,
    KeyConfig = 19,
    KeyboardLightFirst = 20,
    KeyboardLightLast = 27,
    AtmosphereLightFirst = 30,
    AtmosphereLightLast = 34,
    SeniorKeys = 40,
    GamePadClassic = 45,
    GamePadXbox = 46,
};

// One binding as listed by CDrovikXML_ProFileKeyInfoSelectAll.
struct profileKeyInfoStu {
    std::string keyCode;  // decimal
    std::string keyName;  // UTF-8
    std::string typeCode; // decimal
    std::string count;    // decimal
    std::string subCode;  // decimal
    std::string value;    // UTF-8
};

// One profile of a profile file.
struct profileNodeInfoStu {
    std::string index; // decimal
    std::string name;  // UTF-8
};

// One recorded key or mouse event of a macro (240 bytes).
struct macroEventInfoStu {
    char mark[64];           // decimal: the press the event belongs to
    char delay[16];          // decimal, 0 to 65535 ms
    char type[16];           // "key" or "mouse"
    char keyCode[16];        // decimal
    char codeName[64];       // UTF-8
    char operateExplain[64]; // "down" or "up"
};
static_assert(sizeof(macroEventInfoStu) == 240, "macroEventInfoStu layout");

typedef std::list<macroEventInfoStu> macroEventList;
// Macros of the library as (index, name), ascending by index.
typedef std::vector<std::pair<std::string, std::string>> macroNodeList;
typedef std::map<std::string, std::string> macroNodeMap;

// One key of a custom-light scheme.
struct customLightKeyDataInfo {
    char keyIndex[16]; // key code, decimal
    char keyName[64];  // the key's label
    int row;           // 0 to 5
    int column;        // 0 to 21
    int R;
    int G;
    int B;
    int alpha;
};
static_assert(sizeof(customLightKeyDataInfo) == 16 + 64 + 6 * 4, "customLightKeyDataInfo layout");

// One custom-light scheme of a profile.
struct customLightNodeInfo {
    char index[16]; // "0" to "4"
    char name[64];  // UTF-8
    union {         // "Using" or "UnUsing" (both names are in use)
        char usingStatus[16];
        char isUsing[16];
    };
    int usingFlagIndex; // keyboard custom slot 0 or 1, -1 when unused
};
static_assert(sizeof(customLightNodeInfo) == 16 + 64 + 16 + 4, "customLightNodeInfo layout");

// The screen area sampled by the desktop-colour effect, in picture
// coordinates.
struct desktopAreaColorCollectInfo {
    int x;
    int y;
    int width;
    int height;
};

// The hardware-sensing settings of a profile (16 ints).
struct hardwareSensingInfoData {
    int sensingType; // 1 CPU temperature, 2 CPU load, 3 GPU temperature, 4 GPU load
    int normalRangeStart;
    int normalRangeEnd;
    int normalColorR;
    int normalColorG;
    int normalColorB;
    int orangeRangeStart;
    int orangeRangeEnd;
    int orangeColorR;
    int orangeColorG;
    int orangeColorB;
    int redRangeStart;
    int redRangeEnd;
    int redColorR;
    int redColorG;
    int redColorB;
};
static_assert(sizeof(hardwareSensingInfoData) == 16 * sizeof(int), "hardwareSensingInfoData layout");

// Function-key locks of a profile: "1" disabled, "0" enabled.
struct profileFunctionInfo {
    char altTab[8];
    char altF4[8];
    char shiftTab[8];
    char windowsKey[8];
};

// Sleep times of a profile.
struct profileSleepTimeInfo {
    int lightSleepSeconds;
    int keyboardSleepMinutes;
};

// One advanced key (dynamic keystroke, mod-tap or toggle), 416 bytes.
struct seniorKeyInfoStu {
    int id;          // 1 or more, unique
    char name[256];  // "DKS12", "MT3", ...
    int type;        // 1 DKS, 2 MT, 3 TGL
    char keys[4][16]; // "", "code" or "mask,code"
    int values[22];  // grid, trigger points, hold time, flag
};
static_assert(sizeof(seniorKeyInfoStu) == 416, "seniorKeyInfoStu layout");
static_assert(offsetof(seniorKeyInfoStu, type) == 260, "seniorKeyInfoStu layout");
static_assert(offsetof(seniorKeyInfoStu, values) == 328, "seniorKeyInfoStu layout");

// One Snap Tap key pair, 276 bytes.
struct snapTapInfoStu {
    int id;
    char name[128];
    int valid;
    int mode;      // 0 to 3
    int key1Code;  // 0 = no key
    char key1Name[64];
    int key2Code;
    char key2Name[64];
};
static_assert(sizeof(snapTapInfoStu) == 276, "snapTapInfoStu layout");
static_assert(offsetof(snapTapInfoStu, key2Code) == 208, "snapTapInfoStu layout");

// One key's trigger values in a profile.
struct axisTriggerDataStu {
    int keyCode;
    int row;               // 0 to 5
    int column;            // 0 to 21
    int mode;              // trigger mode
    int pressTravel;       // travel steps
    int releaseTravel;
    int rapidTriggerPress;
    int rapidTriggerRelease;
};
static_assert(sizeof(axisTriggerDataStu) == 8 * sizeof(int), "axisTriggerDataStu layout");

// ---------------------------------------------------------------------------
// Profile import

// What in a file made an import refuse it as DROVIK_IMPORT_BAD_FILE.
enum DrovikProfileImportProblem {
    DROVIK_IMPORT_PROBLEM_NONE = 0,
    DROVIK_IMPORT_PROBLEM_UNREADABLE,       // missing, not a regular file, or too large
    DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT,    // not well-formed XML, not an exported profile, or a newer format
    DROVIK_IMPORT_PROBLEM_NO_PROFILE,       // no profile (of the index asked for)
    DROVIK_IMPORT_PROBLEM_SEVERAL_PROFILES, // more than one profile
    DROVIK_IMPORT_PROBLEM_MISSING_FIELD,    // element lacks field
    DROVIK_IMPORT_PROBLEM_BAD_NUMBER,       // field of element holds text, not a whole number from min to max
    DROVIK_IMPORT_PROBLEM_BAD_TEXT,         // field of element holds characters that are not allowed
    DROVIK_IMPORT_PROBLEM_LONG_TEXT,        // field of element is longer than max bytes
    DROVIK_IMPORT_PROBLEM_DUPLICATE,        // a second element with the id number (a binding: of key keyName)
    DROVIK_IMPORT_PROBLEM_RECORD_LIMIT,     // more than max elements (advanced keys, macros)
    DROVIK_IMPORT_PROBLEM_BINDING_LIMIT,    // number keys bound to type, more than max
    DROVIK_IMPORT_PROBLEM_UNKNOWN_BINDING_TYPE, // key keyName is bound to the unknown type
    DROVIK_IMPORT_PROBLEM_BAD_REFERENCE,    // key keyName of type names text, not a macro index or advanced-key id
    DROVIK_IMPORT_PROBLEM_UNEXPECTED_ELEMENT, // element does not belong where it is
    DROVIK_IMPORT_PROBLEM_INVALID_RECORD,   // element breaks another rule (detail says which)
    DROVIK_IMPORT_PROBLEM_MACRO_LIMIT,      // macro number holds more than max field ("events" or "presses")
};
// The problem of a refused file, for the caller to name it. Texts are UTF-8
// as the file holds them (a value cut to 64 characters); line is the
// file's line (0: none).
struct DrovikProfileImportFault {
    DrovikProfileImportProblem problem = DROVIK_IMPORT_PROBLEM_NONE;
    int line = 0;
    std::string element;   // the element's name
    std::string field;     // the attribute's name
    std::string text;      // the attribute's value
    std::string keyName;   // a binding's key name (its code when it has none)
    int type = 0;          // a binding's type
    long long number = 0;  // an id, or a count of keys
    long long min = 0;
    long long max = 0;
    std::string detail;    // the store's own words (English), as in its log
};
