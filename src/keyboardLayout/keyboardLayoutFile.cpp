/*
 * Finds the JSON text of a model's layout and turns it into cells. loadKeyboardLayout() has
 * readModelLayout() pick the source, a built-in resource or the layout of a keyboard from the
 * user's file, and then has parseKeyboardLayout() build the data. A user's layout must first pass
 * the strict checkUserLayout() and agree with its table entry, while a built-in one meets only the
 * more lenient parser. parseKeyList() stands apart: it skips bad cells instead of refusing the
 * text. The readers keep no state between calls and report failure by returning false with the
 * reason in the error string.
 */
#include "keyboardLayout/keyboardLayoutFile.h"

#include "keyboardLayout/userKeyboards.h"

#include "drovikSdkFileIo.h"

#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QSet>

#include <cJSON.h>

#include <cmath>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace KeyboardLayout {

namespace {

// cJSON_Delete() frees a whole tree, so only the root belongs in a JsonPtr. The pointers to rows
// and cells are borrowed from it and must not outlive it.
struct JsonDeleter
{
    void operator()(cJSON *item) const { cJSON_Delete(item); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// Layout files are a few tens of kilobytes; anything far bigger is not one.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

JsonPtr parseJson(const QByteArray &text, QString *error)
{
    if (text.isEmpty()) {
        *error = QStringLiteral("the file is empty");
        return nullptr;
    }
    // The parser takes a NUL after the object as the end of the text, so anything behind an
    // earlier NUL would go unnoticed without this test.
    if (text.contains('\0')) {
        *error = QStringLiteral("the file holds a NUL byte");
        return nullptr;
    }
    // The length includes the terminating NUL that QByteArray keeps, so that
    // anything after the object is refused.
    const char *end = nullptr;
    JsonPtr root(cJSON_ParseWithLengthOpts(text.constData(), size_t(text.size()) + 1, &end, 1));
    if (!root) {
        // On failure the parser leaves the end pointer at the place of the error; -1 means that it
        // gave none.
        const qint64 offset = end ? qint64(end - text.constData()) : -1;
        *error = QStringLiteral("no valid JSON (error near byte %1)").arg(offset);
        return nullptr;
    }
    if (!cJSON_IsObject(root.get())) {
        *error = QStringLiteral("the top level is no JSON object");
        return nullptr;
    }
    return root;
}

// A JSON number as an int, truncated toward zero as the layouts expect.
bool toInt(const cJSON *item, int *out)
{
    if (!cJSON_IsNumber(item))
        return false;
    const double v = item->valuedouble;
    // Converting a double outside the int range is undefined behaviour, so the range is tested
    // before the cast. 12.9 gives 12 and -0.5 gives 0, while 1e20 is refused and leaves the output
    // as it was.
    if (!std::isfinite(v) || v < double(INT_MIN) || v > double(INT_MAX))
        return false;
    *out = int(std::trunc(v));
    return true;
}

// A value of the wrong kind counts as missing: a quoted "1", true or 1e20 gives the fallback, just
// as an absent field does.
int optionalInt(const cJSON *object, const char *name, int fallback)
{
    int v = fallback;
    if (!toInt(cJSON_GetObjectItemCaseSensitive(object, name), &v))
        return fallback;
    return v;
}

// The 0 before the number is fixed text, so this suits single digits only: 3 gives
// EveryKeyInfo_Row03.
QString rowName(int n)
{
    return QStringLiteral("EveryKeyInfo_Row0%1").arg(n);
}

// A row that is there but is no array looks the same to callers as one that is missing. The
// returned pointer belongs to the root.
const cJSON *rowArray(const cJSON *root, int n)
{
    const cJSON *row = cJSON_GetObjectItemCaseSensitive(root, rowName(n).toLatin1().constData());
    return cJSON_IsArray(row) ? row : nullptr;
}

// Ties a JSON name to the Cell member it fills, so that one loop serves both key cells and LED
// cells.
struct IntField
{
    const char *name;
    int Cell::*member;
};

// Reads the int fields of a cell object; a field that is missing or no
// number in the int range refuses the cell.
bool readIntFields(const cJSON *item, std::initializer_list<IntField> fields, Cell *cell, QString *error)
{
    if (!cJSON_IsObject(item)) {
        *error = QStringLiteral("is no JSON object");
        return false;
    }
    // Fields read before a bad one stay in the cell, so a cell must not be used after a false
    // return.
    for (const IntField &field : fields) {
        if (!toInt(cJSON_GetObjectItemCaseSensitive(item, field.name), &(cell->*field.member))) {
            *error = QStringLiteral("\"%1\" is missing or no number in the int range")
                         .arg(QString::fromLatin1(field.name));
            return false;
        }
    }
    return true;
}

bool readKeyCell(const cJSON *item, Cell *cell, QString *error)
{
    if (!readIntFields(item,
                       {{"PosX", &Cell::posX}, {"PosY", &Cell::posY}, {"Width", &Cell::width},
                        {"Height", &Cell::height}, {"Dec", &Cell::dec}},
                       cell, error))
        return false;
    // Unlike the fields above, this one may be missing or malformed without refusing the cell.
    cell->qtDec = optionalInt(item, "qtDec", 0);
    const cJSON *character = cJSON_GetObjectItemCaseSensitive(item, "Character");
    // Only the presence of the field is required here; labelFromCharacter() copes with a value of
    // any JSON type.
    if (!character) {
        *error = QStringLiteral("\"Character\" is missing");
        return false;
    }
    cell->label = labelFromCharacter(character);
    return true;
}

bool readLedCell(const cJSON *item, Cell *cell, QString *error)
{
    return readIntFields(item,
                         {{"PosX", &Cell::posX}, {"PosY", &Cell::posY}, {"Width", &Cell::width},
                          {"Height", &Cell::height}, {"Index", &Cell::index},
                          {"validStatus", &Cell::validStatus}, {"SidePosition", &Cell::sidePosition}},
                         cell, error);
}

bool checkSize(const Cell &cell, QString *error)
{
    // Zero passes, since a cell without a key may have no size; layoutExtent() leaves such cells
    // out.
    if (cell.width < 0 || cell.height < 0) {
        *error = QStringLiteral("has a negative size %1 x %2").arg(cell.width).arg(cell.height);
        return false;
    }
    return true;
}

// ---- the strict check of a layout a user wrote --------------------------------------------------

// A whole number of a cell or of "Keyboard", within a range.
bool wholeNumber(const cJSON *object, const char *name, int min, int max, bool required, int *out,
                 QString *error)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    if (!item) {
        // An absent optional field is valid and leaves the output as the caller set it, so a
        // caller that wants the value has to preset it.
        if (required)
            *error = QStringLiteral("\"%1\" is missing").arg(QLatin1String(name));
        return !required;
    }
    // The 0.5 only fills in for a value that is no number; having a fraction, it could not pass as
    // a whole number either. Unlike toInt(), this check does not truncate: 3.0 passes as 3, but
    // 3.5 is refused.
    const double v = cJSON_IsNumber(item) ? item->valuedouble : 0.5;
    if (!cJSON_IsNumber(item) || !std::isfinite(v) || v != std::trunc(v) || v < min || v > max) {
        *error = QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(QLatin1String(name)).arg(min).arg(max);
        return false;
    }
    if (out)
        *out = int(v);
    return true;
}

// Names are compared exactly. Without this check a misspelt optional field would simply look
// absent to wholeNumber() or textField() and be ignored without a word.
bool onlyKeys(const cJSON *object, std::initializer_list<const char *> allowed, QString *error)
{
    const cJSON *item = nullptr;
    cJSON_ArrayForEach(item, object)
    {
        bool known = false;
        for (const char *name : allowed)
            known = known || (item->string && qstrcmp(item->string, name) == 0);
        if (!known) {
            *error = QStringLiteral("unknown key \"%1\"").arg(QString::fromUtf8(item->string ? item->string : ""));
            return false;
        }
    }
    return true;
}

bool textField(const cJSON *object, const char *name, int maxLength, bool required, QString *error)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    if (!item) {
        if (required)
            *error = QStringLiteral("\"%1\" is missing").arg(QLatin1String(name));
        return !required;
    }
    // The length is counted in UTF-16 units after decoding, not in bytes: ten letters of two UTF-8
    // bytes each count as 10, not 20.
    if (!cJSON_IsString(item) || QString::fromUtf8(item->valuestring).size() > maxLength) {
        *error = QStringLiteral("\"%1\" must be a text of at most %2 characters").arg(QLatin1String(name)).arg(maxLength);
        return false;
    }
    return true;
}

// The key codes the keyboard view knows: keyboard usages, Fn, Win+D, the
// extra and media keys, wheels and rollers.
bool isKnownKeyCode(int code)
{
    // Code 0 is not known here because it marks an empty cell, which checkKeyCell() deals with
    // before it asks.
    if (code >= 1 && code <= 255)
        return true;
    switch (code) {
    case -10:
    case 504:
    case 601: case 602: case 603: case 604: case 605: case 606:
    case 800: case 801: case 802:
    case 850: case 851: case 852:
    case 901: case 902: case 950: case 951:
        return true;
    default:
        return false;
    }
}

constexpr int kMaxSide = 4096;
constexpr int kMaxKeySize = 512;
constexpr int kMaxSideLeds = 64;

// A cell of row 07, which the view does not place: its fields only.
bool checkUnplacedCell(const cJSON *cell, QString *error)
{
    if (!cJSON_IsObject(cell)) {
        *error = QStringLiteral("is no JSON object");
        return false;
    }
    // The chain stops at the first field that fails, so the error describes that field. The cell's
    // code is not entered among the used ones, so it may repeat the code of a placed key.
    return onlyKeys(cell, {"PosX", "PosY", "Width", "Height", "Dec", "qtDec", "Character"}, error)
           && wholeNumber(cell, "PosX", -1, kMaxSide, true, nullptr, error)
           && wholeNumber(cell, "PosY", -1, kMaxSide, true, nullptr, error)
           && wholeNumber(cell, "Width", 0, kMaxKeySize, true, nullptr, error)
           && wholeNumber(cell, "Height", 0, kMaxKeySize, true, nullptr, error)
           && wholeNumber(cell, "Dec", -1000, 1000, true, nullptr, error)
           && wholeNumber(cell, "qtDec", -1, 255, true, nullptr, error) && textField(cell, "Character", 32, true, error);
}

// Checks one cell of a placed row. The set of codes and the key counter are shared by all calls
// for one layout, so a repeated code is found across rows and not just within one.
bool checkKeyCell(const cJSON *cell, QSet<int> *codes, int *keys, QString *error)
{
    if (!cJSON_IsObject(cell)) {
        *error = QStringLiteral("is no JSON object");
        return false;
    }
    int dec = 0, x = 0, y = 0, w = 0, h = 0;
    // The code is read before position and size because it decides their ranges: an empty cell may
    // sit at -1 with no size, while a key needs a position from 0 and sides of at least 1.
    if (!onlyKeys(cell, {"PosX", "PosY", "Width", "Height", "Dec", "qtDec", "Character"}, error)
        || !wholeNumber(cell, "Dec", -1000, 1000, true, &dec, error)
        || !wholeNumber(cell, "qtDec", -1, 255, true, nullptr, error)
        || !textField(cell, "Character", 32, true, error))
        return false;
    if (dec == 0) {
        // An empty cell: no size, wherever it says it is.
        if (!wholeNumber(cell, "PosX", -1, kMaxSide, true, nullptr, error)
            || !wholeNumber(cell, "PosY", -1, kMaxSide, true, nullptr, error)
            || !wholeNumber(cell, "Width", 0, kMaxKeySize, true, &w, error)
            || !wholeNumber(cell, "Height", 0, kMaxKeySize, true, &h, error))
            return false;
        // Only a cell with both sides above 0 covers any area, so an empty cell of 0 x 30 still
        // passes.
        if (w > 0 && h > 0) {
            *error = QStringLiteral("is empty (\"Dec\" 0) but has a size of %1 x %2").arg(w).arg(h);
            return false;
        }
        return true;
    }
    if (!isKnownKeyCode(dec)) {
        *error = QStringLiteral("has the unknown key code %1").arg(dec);
        return false;
    }
    if (!wholeNumber(cell, "PosX", 0, kMaxSide, true, &x, error) || !wholeNumber(cell, "PosY", 0, kMaxSide, true, &y, error)
        || !wholeNumber(cell, "Width", 1, kMaxKeySize, true, &w, error)
        || !wholeNumber(cell, "Height", 1, kMaxKeySize, true, &h, error))
        return false;
    // Position and size can each be in range while their sum is not: PosX 4000 with Width 96 ends
    // at 4096 and passes, with Width 100 it ends at 4100 and is refused.
    if (x + w > kMaxSide || y + h > kMaxSide) {
        *error = QStringLiteral("reaches outside %1 x %1 pixels").arg(kMaxSide);
        return false;
    }
    if (codes->contains(dec)) {
        *error = QStringLiteral("has the key code %1 of another key").arg(dec);
        return false;
    }
    // Empty cells have returned by now, so 0 never enters the set and any number of them may share
    // it; the counter likewise counts real keys only.
    codes->insert(dec);
    ++*keys;
    return true;
}

bool checkLedCell(const cJSON *cell, int count, QSet<int> *indexes, QString *error)
{
    if (!cJSON_IsObject(cell)) {
        *error = QStringLiteral("is no JSON object");
        return false;
    }
    int index = 0;
    if (!onlyKeys(cell, {"PosX", "PosY", "Width", "Height", "Index", "validStatus", "SidePosition", "Mark", "isDrawRounded"},
                  error)
        || !wholeNumber(cell, "PosX", -64, kMaxSide, true, nullptr, error)
        || !wholeNumber(cell, "PosY", -64, kMaxSide, true, nullptr, error)
        || !wholeNumber(cell, "Width", 0, kMaxKeySize, true, nullptr, error)
        || !wholeNumber(cell, "Height", 0, kMaxKeySize, true, nullptr, error)
        || !wholeNumber(cell, "Index", 1, count, true, &index, error)
        || !wholeNumber(cell, "validStatus", 0, 1, true, nullptr, error)
        || !wholeNumber(cell, "SidePosition", 0, 4, true, nullptr, error) || !textField(cell, "Mark", 8, false, error)
        || !wholeNumber(cell, "isDrawRounded", 0, 1, false, nullptr, error))
        return false;
    // Each number lies between 1 and the count of LEDs and none may repeat, so a row that passes
    // is numbered without gaps. With three LEDs, 1, 3, 2 passes; 1, 1, 3 fails here and 1, 2, 4
    // already fails the range.
    if (indexes->contains(index)) {
        *error = QStringLiteral("has the LED number %1 of another LED").arg(index);
        return false;
    }
    indexes->insert(index);
    return true;
}

} // namespace

QString resourcePath(const QString &fileName)
{
    return QStringLiteral(":/images/configDir/") + fileName;
}

// The name becomes part of a file name, so the pattern has no slash, dot or blank and cannot match
// an empty name.
bool isValidModelName(const QString &model)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]{1,127}$"));
    return re.match(model).hasMatch();
}

bool readResource(const QString &fileName, QByteArray *text, QString *error)
{
    QFile file(resourcePath(fileName));
    if (!file.exists()) {
        *error = QStringLiteral("there is no layout file %1").arg(file.fileName());
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be opened: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    // The size is tested before reading, so that an oversized file is never loaded into memory.
    if (file.size() > kMaxFileSize) {
        *error = QStringLiteral("%1 is too big for a layout file (%2 bytes)").arg(file.fileName()).arg(file.size());
        return false;
    }
    *text = file.readAll();
    return true;
}

QString labelFromCharacter(const cJSON *character)
{
    if (!character)
        return QString();
    // Printing handles any JSON type: the text "Esc" comes out with its quotes, which are removed
    // below, and the number 5 simply becomes the label 5.
    char *printed = cJSON_PrintUnformatted(character);
    if (!printed)
        return QString();
    // The layout files are UTF-8 text, whatever the system's encoding.
    QString label = QString::fromUtf8(printed);
    // The text was allocated by cJSON, so it has to go back through cJSON_free() and not through
    // delete. The label already holds its own copy.
    cJSON_free(printed);
    label.remove(QLatin1Char('"'));
    return label;
}

bool parseKeyboardLayout(const QByteArray &text, KeyboardLayoutData *out, QString *error)
{
    *out = KeyboardLayoutData();
    JsonPtr root = parseJson(text, error);
    if (!root)
        return false;

    // The result grows in a local and is copied out only at the very end, so a failure halfway
    // leaves the caller with the empty layout set above and never with some of the rows.
    KeyboardLayoutData layout;
    const cJSON *keyboard = cJSON_GetObjectItemCaseSensitive(root.get(), "Keyboard");
    // The object may be missing here: the layout then keeps its defaults and hasKeyboardObject
    // tells the caller so. checkUserLayout() insists on it.
    if (cJSON_IsObject(keyboard)) {
        layout.hasKeyboardObject = true;
        // Only a value that reads as 1 turns a flag on; 0, 2, a text or an absent field leaves it
        // off.
        layout.sideLightHave = optionalInt(keyboard, "sideLightHave", 0) == 1;
        layout.specialEnterKey = optionalInt(keyboard, "specialEnterKey", 0) == 1;
        if (layout.specialEnterKey)
            layout.specialEnterKeyShape = optionalInt(keyboard, "specialEnterKeyShape", 0);
        layout.hidDeviceType = optionalInt(keyboard, "hidDeviceType", layout.hidDeviceType);
    }

    // Row 00 is read only if the keyboard claims side lights. If it claims them but has no such
    // row, the layout loads with an empty LED list.
    if (layout.sideLightHave) {
        if (const cJSON *row = rowArray(root.get(), 0)) {
            int i = 0;
            const cJSON *item = nullptr;
            cJSON_ArrayForEach(item, row)
            {
                Cell cell;
                QString why;
                if (!readLedCell(item, &cell, &why) || !checkSize(cell, &why)) {
                    *error = QStringLiteral("%1, cell %2 %3").arg(rowName(0)).arg(i).arg(why);
                    return false;
                }
                layout.sideLeds.append(cell);
                ++i;
            }
        }
    }

    for (int n = 1; n <= kGridRows; ++n) {
        const cJSON *row = rowArray(root.get(), n);
        if (!row) {
            *error = QStringLiteral("the key row %1 is missing").arg(rowName(n));
            return false;
        }
        const int count = cJSON_GetArraySize(row);
        // The fixed width lets a row and a column address a cell, and it gives the flat list of
        // keyCodesInOrder() the same length for every parsed layout.
        if (count != kGridColumns) {
            *error = QStringLiteral("the key row %1 holds %2 cells instead of %3")
                         .arg(rowName(n))
                         .arg(count)
                         .arg(kGridColumns);
            return false;
        }
        // Rows count from 1 in the file and from 0 in the layout, so EveryKeyInfo_Row01 fills
        // rows[0].
        QVector<Cell> &cells = layout.rows[size_t(n - 1)];
        int i = 0;
        const cJSON *item = nullptr;
        cJSON_ArrayForEach(item, row)
        {
            Cell cell;
            QString why;
            if (!readKeyCell(item, &cell, &why) || !checkSize(cell, &why)) {
                *error = QStringLiteral("%1, cell %2 %3").arg(rowName(n)).arg(i).arg(why);
                return false;
            }
            cells.append(cell);
            ++i;
        }
    }
    *out = layout;
    return true;
}

// Only judges the text and returns no data, so a caller that wants the cells parses the same text
// again. It stops at the first problem, with the row and cell in the message where there is one.
bool checkUserLayout(const QByteArray &text, QString *error)
{
    JsonPtr root = parseJson(text, error);
    if (!root)
        return false;
    if (!onlyKeys(root.get(),
                  {"Keyboard", "EveryKeyInfo_Row00", "EveryKeyInfo_Row01", "EveryKeyInfo_Row02", "EveryKeyInfo_Row03",
                   "EveryKeyInfo_Row04", "EveryKeyInfo_Row05", "EveryKeyInfo_Row06", "EveryKeyInfo_Row07"},
                  error)) {
        error->prepend(QStringLiteral("the top level: "));
        return false;
    }
    const cJSON *keyboard = cJSON_GetObjectItemCaseSensitive(root.get(), "Keyboard");
    int sideLight = 0;
    QString why;
    if (!cJSON_IsObject(keyboard)) {
        *error = QStringLiteral("the object \"Keyboard\" is missing");
        return false;
    }
    // The first rule that fails ends the chain, so the reason names exactly one field. The keys
    // listed here and the rules below belong together: a new field needs both, or it is refused as
    // unknown or accepted unchecked.
    if (!onlyKeys(keyboard,
                  {"KeyboardIntroduction", "sideLightHave", "supportOnboard", "specialEnterKey", "showOnboardSelect",
                   "specialEnterKeyShape", "sideLightNum", "hidDeviceType", "flag"},
                  &why)
        || !wholeNumber(keyboard, "sideLightHave", 0, 1, true, &sideLight, &why)
        || !wholeNumber(keyboard, "specialEnterKey", 0, 1, true, nullptr, &why)
        || !wholeNumber(keyboard, "hidDeviceType", 2, 5, true, nullptr, &why)
        || !wholeNumber(keyboard, "supportOnboard", 0, 1, false, nullptr, &why)
        || !wholeNumber(keyboard, "showOnboardSelect", 0, 1, false, nullptr, &why)
        || !wholeNumber(keyboard, "specialEnterKeyShape", 0, 1, false, nullptr, &why)
        || !wholeNumber(keyboard, "sideLightNum", 0, kMaxSideLeds, false, nullptr, &why)
        || !textField(keyboard, "KeyboardIntroduction", 64, false, &why) || !textField(keyboard, "flag", 16, false, &why)) {
        *error = QStringLiteral("\"Keyboard\": ") + why;
        return false;
    }

    QSet<int> codes;
    int keys = 0;
    for (int n = 1; n <= 7; ++n) {
        const cJSON *row = cJSON_GetObjectItemCaseSensitive(root.get(), rowName(n).toLatin1().constData());
        if (!row && n == 7)
            continue; // not read by the view
        // The cell count is fixed only for the rows up to kGridRows; beyond them a row just has to
        // be an array.
        if (!cJSON_IsArray(row) || (n <= kGridRows && cJSON_GetArraySize(row) != kGridColumns)) {
            *error = QStringLiteral("%1 must be a list of %2 cells").arg(rowName(n)).arg(kGridColumns);
            return false;
        }
        int i = 0;
        const cJSON *cell = nullptr;
        cJSON_ArrayForEach(cell, row)
        {
            if (n == 7 ? !checkUnplacedCell(cell, &why) : !checkKeyCell(cell, &codes, &keys, &why)) {
                *error = QStringLiteral("%1, cell %2 %3").arg(rowName(n)).arg(i).arg(why);
                return false;
            }
            ++i;
        }
    }
    // Rows made up of empty cells alone pass all the checks above, so a layout without a single
    // key has to be caught here.
    if (keys == 0) {
        *error = QStringLiteral("the layout has no key");
        return false;
    }

    const cJSON *leds = cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_Row00");
    // A row 00 that is present is checked even if "sideLightHave" is 0, although the parser would
    // then skip it. If the flag is 1 and the row is missing, the count becomes 0 and the layout is
    // refused.
    if (sideLight == 1 || leds) {
        const int count = cJSON_IsArray(leds) ? cJSON_GetArraySize(leds) : 0;
        if (count < 1 || count > kMaxSideLeds) {
            *error = QStringLiteral("%1 must be a list of 1 to %2 side-light LEDs").arg(rowName(0)).arg(kMaxSideLeds);
            return false;
        }
        QSet<int> indexes;
        int i = 0;
        const cJSON *cell = nullptr;
        cJSON_ArrayForEach(cell, leds)
        {
            if (!checkLedCell(cell, count, &indexes, &why)) {
                *error = QStringLiteral("%1, cell %2 %3").arg(rowName(0)).arg(i).arg(why);
                return false;
            }
            ++i;
        }
    }
    return true;
}

bool readModelLayout(const QString &model, QByteArray *text, QString *error)
{
    // This comes before anything else because the name goes into the file name below. The message
    // quotes at most 130 characters of a bad name.
    if (!isValidModelName(model)) {
        *error = QStringLiteral("\"%1\" is no valid model name").arg(model.left(130));
        return false;
    }
    const QString fileName = QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
    UserKeyboards::Entry entry;
    // A model without an entry of the user's takes the built-in layout, which skips the strict
    // check and the comparison with an entry.
    if (!UserKeyboards::entry(model, &entry))
        return readResource(fileName, text, error);

    // A keyboard of the user's file: its own layout, else a built-in one
    // of the same model.
    const QString path = UserKeyboards::layoutFile(model);
    QString readError;
    // Only a missing file leads on to the built-in layout. Any other failure is reported, so that
    // a user whose file cannot be read does not get a different layout without being told.
    switch (drovik::io::readRegularFile(path, kMaxFileSize, text, &readError)) {
    case drovik::io::ReadStatus::Ok:
        break;
    case drovik::io::ReadStatus::Missing:
        if (QFile::exists(resourcePath(fileName)))
            return readResource(fileName, text, error);
        *error = QStringLiteral("there is no layout file %1").arg(path);
        return false;
    default:
        *error = QStringLiteral("%1 cannot be read: %2").arg(path, readError);
        return false;
    }
    QString why;
    if (!checkUserLayout(*text, &why)) {
        *error = QStringLiteral("%1 is refused: %2").arg(path, why);
        // The text was already filled by the read, so it is emptied on each refusal from here on
        // and the caller is not left holding refused content.
        text->clear();
        return false;
    }
    // The layout and the entry describe the same keyboard.
    KeyboardLayoutData layout;
    // This parse serves only the comparison with the entry; the caller receives the text and
    // parses it for itself.
    if (!parseKeyboardLayout(*text, &layout, &why)) {
        *error = QStringLiteral("%1 is refused: %2").arg(path, why);
        text->clear();
        return false;
    }
    // Both sides are yes-or-no values, so the layout is refused whichever of the two claims
    // magnetic keys alone.
    if ((layout.hidDeviceType == device::kMagneticDeviceType) != entry.magnetic) {
        *error = QStringLiteral("%1 is refused: its \"hidDeviceType\" %2 says the keys are %3magnetic, "
                                "its entry in the supported-device table says \"magnetic\": %4")
                     .arg(path)
                     .arg(layout.hidDeviceType)
                     .arg(layout.hidDeviceType == device::kMagneticDeviceType ? QString() : QStringLiteral("not "))
                     .arg(entry.magnetic ? QStringLiteral("true") : QStringLiteral("false"));
        text->clear();
        return false;
    }
    if (layout.sideLightHave != entry.sideLight) {
        *error = QStringLiteral("%1 is refused: its \"sideLightHave\" is %2, its entry in the supported-device "
                                "table says \"sideLight\": %3")
                     .arg(path)
                     .arg(layout.sideLightHave ? 1 : 0)
                     .arg(entry.sideLight ? QStringLiteral("true") : QStringLiteral("false"));
        text->clear();
        return false;
    }
    return true;
}

bool loadKeyboardLayout(const QString &model, KeyboardLayoutData *out, QString *error)
{
    QByteArray text;
    // If the text cannot be had, the output keeps what the caller had in it; it is reset only once
    // parsing begins.
    if (!readModelLayout(model, &text, error))
        return false;
    return parseKeyboardLayout(text, out, error);
}

QSize layoutExtent(const KeyboardLayoutData &layout)
{
    QRect bounds;
    for (const QVector<Cell> &row : layout.rows) {
        for (const Cell &cell : row) {
            // Cells without a key or without an area must not stretch the bounds, wherever they
            // claim to be.
            if (cell.dec != 0 && cell.width > 0 && cell.height > 0)
                bounds |= QRect(cell.posX, cell.posY, cell.width, cell.height);
        }
    }
    // With no key to measure there are no bounds, so a small fixed size is returned instead of an
    // empty one.
    if (bounds.isEmpty())
        return QSize(20, 20);
    // QRect's right() is left + width - 1, hence the + 1. The left margin is then repeated on the
    // right: keys spanning x 10 to 509 give 509 + 1 + 10 = 520. A negative left edge adds nothing,
    // and the height works the same way.
    return QSize(bounds.right() + 1 + qMax(0, bounds.left()), bounds.bottom() + 1 + qMax(0, bounds.top()));
}

QVector<int> keyCodesInOrder(const KeyboardLayoutData &layout)
{
    QVector<int> codes;
    codes.reserve(kGridRows * kGridColumns);
    for (const QVector<Cell> &row : layout.rows) {
        // Empty cells are kept as 0, so in a parsed layout the code at row r and column c stands
        // at r * kGridColumns + c.
        for (const Cell &cell : row)
            codes.append(cell.dec);
    }
    return codes;
}

bool loadKeyCodes(const QString &model, QVector<int> *codes, QString *error)
{
    // Emptied first, so that a failure leaves no codes of a previously loaded model behind.
    codes->clear();
    KeyboardLayoutData layout;
    if (!loadKeyboardLayout(model, &layout, error))
        return false;
    *codes = keyCodesInOrder(layout);
    return true;
}

bool parseKeyList(const QByteArray &text, KeyList *out, QString *error)
{
    *out = KeyList();
    JsonPtr root = parseJson(text, error);
    if (!root)
        return false;
    KeyList list;
    // Takes in rows 00 and 07 as well, and stores each under its own number, whereas
    // parseKeyboardLayout() shifts the rows by one.
    for (int n = 0; n <= 7; ++n) {
        const cJSON *row = rowArray(root.get(), n);
        if (!row)
            continue;
        // Tells a row that exists but yields no usable cell from one the text does not have.
        list.present[size_t(n)] = true;
        const cJSON *item = nullptr;
        cJSON_ArrayForEach(item, row)
        {
            Cell cell;
            // "Dec" is the only field a cell needs. A skipped cell leaves no gap, so the cells
            // after it move up and an index into the row need not be the grid column.
            if (!cJSON_IsObject(item) || !toInt(cJSON_GetObjectItemCaseSensitive(item, "Dec"), &cell.dec)) {
                ++list.skippedCells;
                continue;
            }
            cell.posX = optionalInt(item, "PosX", 0);
            cell.posY = optionalInt(item, "PosY", 0);
            // A negative size becomes 0 here, where parseKeyboardLayout() would refuse the whole
            // layout.
            cell.width = qMax(0, optionalInt(item, "Width", 0));
            cell.height = qMax(0, optionalInt(item, "Height", 0));
            cell.qtDec = optionalInt(item, "qtDec", 0);
            cell.label = labelFromCharacter(cJSON_GetObjectItemCaseSensitive(item, "Character"));
            list.rows[size_t(n)].append(cell);
        }
    }
    *out = list;
    return true;
}

} // namespace KeyboardLayout
