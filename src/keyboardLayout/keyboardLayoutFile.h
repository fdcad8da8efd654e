#pragma once
// Reading the JSON layout files of the keyboard view, the soft keyboard and
// the key picker ("KeyInfo_<model>.config", "softKeyInfoNormalUS.config",
// "AllKeysInfo.config", all under ":/images/configDir/").
//
// The files are one JSON object with CR LF line ends whose numbers may carry
// leading zeros ("00", "05"); such a number is read as a plain decimal
// number. cJSON reads them that way; Qt's JSON reader would refuse them.
//
// Nothing here touches widgets or the data manager, so the picture generator
// and the tests use the same reader as the program.

#include "deviceBase/deviceConstants.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>

struct cJSON;

// One placed rectangle of a layout: a key cell (kind 999) or a side-light LED
// (kind 777), in the file's coordinates (without the view's 10-pixel margin).
struct keyRectInfo
{
    int keyCode = 0;      // "Dec" of a key, "Index" of a side LED
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int kindTag = 0;      // 999 key, 777 side LED
    int sidePosition = 0; // side of a LED: 1 left, 2 right, 3 top, 4 bottom; 0 for keys
};

namespace KeyboardLayout {

constexpr int kKeyTag = 999;
constexpr int kSideLedTag = 777;
using device::kGridColumns;
using device::kGridRows;

// One cell of a layout row.
struct Cell
{
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int dec = 0;          // key code
    int qtDec = 0;        // Windows virtual-key code (soft keyboard only)
    QString label;        // "Character" after the label rule
    // Side-light LED cells (row 00)
    int index = 0;
    int validStatus = 0;
    int sidePosition = 0;
};

// A parsed "KeyInfo_<model>.config".
struct KeyboardLayoutData
{
    bool hasKeyboardObject = false;
    bool sideLightHave = false;
    bool specialEnterKey = false;
    int specialEnterKeyShape = 0;
    int hidDeviceType = 1;
    QVector<Cell> sideLeds;                            // row 00, only with a side light
    std::array<QVector<Cell>, kGridRows> rows;         // rows 01 to 06, 22 cells each
};

// Resource path of a layout file name.
QString resourcePath(const QString &fileName);

// A model name is used to build a file name: only letters, digits, '_' and
// '-' (1 to 127 characters) are accepted.
bool isValidModelName(const QString &model);

// Reads a layout file from the resources. False with a reason when it is
// missing or unreadable.
bool readResource(const QString &fileName, QByteArray *text, QString *error);

// The label rule: the "Character" value printed as cJSON prints it (a
// string in double quotes, an embedded quote as \" and a backslash as \\),
// taken as 8-bit text, with every double quote removed. "Esc" gives Esc; a
// quote and a vertical bar give \| ; a lone quote gives a lone backslash.
QString labelFromCharacter(const cJSON *character);

// Parses a keyboard layout. Refuses, with a reason, text that is no JSON,
// key rows 01 to 06 that are missing or do not hold exactly 22 cells, cells
// that are no objects or lack a field the view reads, negative sizes and
// numbers outside the int range. A missing "Keyboard" object is allowed (no
// side light, no special Enter key).
bool parseKeyboardLayout(const QByteArray &text, KeyboardLayoutData *out, QString *error);

// The text of a model's layout: for a keyboard of the user's own
// supported-device table, its layout file beside that table when there is
// one (checked with checkUserLayout, also against the entry's magnetic
// switches and side light), else the compiled-in "KeyInfo_" + model +
// ".config". False with a reason when there is none or it is refused.
bool readModelLayout(const QString &model, QByteArray *text, QString *error);

// Checks a layout file a user wrote, strictly: the compiled-in layouts'
// format and nothing else. Besides what parseKeyboardLayout checks: no key
// the format does not have (at the top, in "Keyboard", in a cell);
// "Keyboard" with "sideLightHave", "specialEnterKey" (0 or 1) and
// "hidDeviceType" (2 to 5); every cell with all its fields, whole numbers;
// a key (code other than 0) of a known key code, 1 to 512 pixels wide and
// high, inside 0 to 4096, and no key code twice; an empty cell without
// size; with a side light, a row 00 of 1 to 64 LEDs numbered 1 to their
// count, validStatus 0 or 1 and SidePosition 0 to 4; at least one key.
bool checkUserLayout(const QByteArray &text, QString *error);

// Reads (readModelLayout) and parses the layout of a model.
bool loadKeyboardLayout(const QString &model, KeyboardLayoutData *out, QString *error);

// The extent of a layout's keys: from the picture's corner to the right and
// bottom edges of its keys (as far from the picture's edge as the keys lie
// from its corner); 20 x 20 for a layout without keys.
QSize layoutExtent(const KeyboardLayoutData &layout);

// The key cells of a layout in the order the keyboard's onboard key table
// takes them: rows 01 to 06, 22 cells each, the key code of each cell (0 for
// an empty one). The keyboard view places its keys in the same order.
QVector<int> keyCodesInOrder(const KeyboardLayoutData &layout);
// The same for a model's layout; false with a reason when it cannot be read.
bool loadKeyCodes(const QString &model, QVector<int> *codes, QString *error);

// Free-form key lists (soft keyboard, key picker): rows of any length, cells
// in file order. A row that is absent gives present[n] = false. A cell that
// lacks "Dec" or is no object is skipped and counted in skippedCells.
struct KeyList
{
    std::array<QVector<Cell>, 8> rows;   // rows 00 to 07
    std::array<bool, 8> present {};
    int skippedCells = 0;
};

// Parses a key list. False with a reason only when the text is no JSON.
bool parseKeyList(const QByteArray &text, KeyList *out, QString *error);

} // namespace KeyboardLayout
