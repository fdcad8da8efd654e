#include "keyboardLayout/keyboardLayoutFile.h"

#include <QFile>
#include <QRegularExpression>

#include <cJSON.h>

#include <cmath>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace KeyboardLayout {

namespace {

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
    if (text.contains('\0')) {
        *error = QStringLiteral("the file holds a NUL byte");
        return nullptr;
    }
    // The length includes the terminating NUL that QByteArray keeps, so that
    // anything after the object is refused.
    const char *end = nullptr;
    JsonPtr root(cJSON_ParseWithLengthOpts(text.constData(), size_t(text.size()) + 1, &end, 1));
    if (!root) {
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
    if (!std::isfinite(v) || v < double(INT_MIN) || v > double(INT_MAX))
        return false;
    *out = int(std::trunc(v));
    return true;
}

int optionalInt(const cJSON *object, const char *name, int fallback)
{
    int v = fallback;
    if (!toInt(cJSON_GetObjectItemCaseSensitive(object, name), &v))
        return fallback;
    return v;
}

QString rowName(int n)
{
    return QStringLiteral("EveryKeyInfo_Row0%1").arg(n);
}

const cJSON *rowArray(const cJSON *root, int n)
{
    const cJSON *row = cJSON_GetObjectItemCaseSensitive(root, rowName(n).toLatin1().constData());
    return cJSON_IsArray(row) ? row : nullptr;
}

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
    cell->qtDec = optionalInt(item, "qtDec", 0);
    const cJSON *character = cJSON_GetObjectItemCaseSensitive(item, "Character");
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
    if (cell.width < 0 || cell.height < 0) {
        *error = QStringLiteral("has a negative size %1 x %2").arg(cell.width).arg(cell.height);
        return false;
    }
    return true;
}

} // namespace

QString resourcePath(const QString &fileName)
{
    return QStringLiteral(":/images/configDir/") + fileName;
}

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
    char *printed = cJSON_PrintUnformatted(character);
    if (!printed)
        return QString();
    // The layout files are UTF-8 text, whatever the system's encoding.
    QString label = QString::fromUtf8(printed);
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

    KeyboardLayoutData layout;
    const cJSON *keyboard = cJSON_GetObjectItemCaseSensitive(root.get(), "Keyboard");
    if (cJSON_IsObject(keyboard)) {
        layout.hasKeyboardObject = true;
        layout.sideLightHave = optionalInt(keyboard, "sideLightHave", 0) == 1;
        layout.specialEnterKey = optionalInt(keyboard, "specialEnterKey", 0) == 1;
        if (layout.specialEnterKey)
            layout.specialEnterKeyShape = optionalInt(keyboard, "specialEnterKeyShape", 0);
        layout.hidDeviceType = optionalInt(keyboard, "hidDeviceType", layout.hidDeviceType);
    }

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
        if (count != kGridColumns) {
            *error = QStringLiteral("the key row %1 holds %2 cells instead of %3")
                         .arg(rowName(n))
                         .arg(count)
                         .arg(kGridColumns);
            return false;
        }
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

bool loadKeyboardLayout(const QString &model, KeyboardLayoutData *out, QString *error)
{
    if (!isValidModelName(model)) {
        *error = QStringLiteral("\"%1\" is no valid model name").arg(model.left(130));
        return false;
    }
    QByteArray text;
    if (!readResource(QStringLiteral("KeyInfo_") + model + QStringLiteral(".config"), &text, error))
        return false;
    return parseKeyboardLayout(text, out, error);
}

QVector<int> keyCodesInOrder(const KeyboardLayoutData &layout)
{
    QVector<int> codes;
    codes.reserve(kGridRows * kGridColumns);
    for (const QVector<Cell> &row : layout.rows) {
        for (const Cell &cell : row)
            codes.append(cell.dec);
    }
    return codes;
}

bool loadKeyCodes(const QString &model, QVector<int> *codes, QString *error)
{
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
    for (int n = 0; n <= 7; ++n) {
        const cJSON *row = rowArray(root.get(), n);
        if (!row)
            continue;
        list.present[size_t(n)] = true;
        const cJSON *item = nullptr;
        cJSON_ArrayForEach(item, row)
        {
            Cell cell;
            if (!cJSON_IsObject(item) || !toInt(cJSON_GetObjectItemCaseSensitive(item, "Dec"), &cell.dec)) {
                ++list.skippedCells;
                continue;
            }
            cell.posX = optionalInt(item, "PosX", 0);
            cell.posY = optionalInt(item, "PosY", 0);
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
