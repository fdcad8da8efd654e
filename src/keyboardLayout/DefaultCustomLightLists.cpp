/*
 * Chooses the default light list for a keyboard and fits a list's items to that keyboard's own
 * layout. The choice rests on a JSON table in the resources, which is parsed on the first lookup
 * and then kept, so later lookups only search it. Placing items does not use the table: it works
 * on the list and layout the caller passes in and returns a new list.
 */
#include "keyboardLayout/DefaultCustomLightLists.h"

#include "keyboardLayout/keyboardLayoutFile.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

namespace DefaultCustomLightLists {

namespace {

// The key counts that share a list, and the models among them that take a
// list of their own.
struct KeyCountGroup
{
    QVector<int> keyCounts; // empty: every count no other group names
    QString list;
    QHash<QString, QString> ownListOfModel;
};

// Admits the generic name or one suffix of 1 to 64 letters and digits, such as
// customLightDefaultConfig_87.xml. A slash does not match, so a table entry cannot lead into
// another folder.
bool isListFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^customLightDefaultConfig(_[A-Za-z0-9]{1,64})?\\.xml$"));
    return pattern.match(name).hasMatch();
}

// Fills the group as it reads, so after a false return the group may be half filled and the caller
// has to drop it.
bool readGroup(const QJsonValue &value, KeyCountGroup *group, QString *error)
{
    const QJsonObject object = value.toObject();
    const QJsonValue counts = object.value(QLatin1String("keyCounts"));
    const QJsonValue owns = object.value(QLatin1String("ownLists"));
    group->list = object.value(QLatin1String("list")).toString();
    // toObject() and toString() give empty results for a wrong type, so the reads above need no
    // checks of their own and this test catches them.
    if (!value.isObject() || !counts.isArray() || !owns.isArray() || !isListFileName(group->list)) {
        *error = QStringLiteral("a group lacks its key counts, list or own lists");
        return false;
    }
    for (const QJsonValue &count : counts.toArray()) {
        if (!count.isDouble()) {
            *error = QStringLiteral("a key count is no number");
            return false;
        }
        group->keyCounts.append(count.toInt());
    }
    for (const QJsonValue &own : owns.toArray()) {
        const QString list = own.toObject().value(QLatin1String("list")).toString();
        const QJsonValue models = own.toObject().value(QLatin1String("models"));
        if (!isListFileName(list) || !models.isArray()) {
            *error = QStringLiteral("an own list lacks its file name or models");
            return false;
        }
        for (const QJsonValue &model : models.toArray()) {
            // The hash spans the own lists of the whole group, so a model named in two different
            // lists is refused too, instead of the later list winning.
            if (!model.isString() || group->ownListOfModel.contains(model.toString())) {
                *error = QStringLiteral("an own list names a model twice or one that is no text");
                return false;
            }
            group->ownListOfModel.insert(model.toString(), list);
        }
    }
    return true;
}

// The choice table of the resources, read once. A table that cannot be read
// leaves every keyboard with the generic list.
const QVector<KeyCountGroup> &groups()
{
    static const QVector<KeyCountGroup> table = [] {
        QVector<KeyCountGroup> groups;
        QFile file(listResourcePath(QStringLiteral("customLightDefaultChoice.json")));
        QString error;
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
        } else {
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
            if (parseError.error != QJsonParseError::NoError)
                error = parseError.errorString();
            const QJsonArray values = document.object().value(QLatin1String("groups")).toArray();
            // After a parse error the list of groups is empty as well; testing the error first
            // keeps the parser's message from being overwritten.
            if (error.isEmpty() && values.isEmpty())
                error = QStringLiteral("it holds no groups");
            for (const QJsonValue &value : values) {
                KeyCountGroup group;
                if (!error.isEmpty() || !readGroup(value, &group, &error))
                    break;
                groups.append(group);
            }
        }
        if (!error.isEmpty()) {
            qDebug().noquote() << "Default light lists: cannot read" << file.fileName() << "-" << error;
            // One bad group also discards the groups read before it, so the table counts as a
            // whole or not at all.
            groups.clear();
        }
        return groups;
    }();
    return table;
}

} // namespace

QString genericListFileName()
{
    return QStringLiteral("customLightDefaultConfig.xml");
}

QString listFileName(int keyCount, const QString &model)
{
    const KeyCountGroup *chosen = nullptr;
    // A group that names the count wins wherever it stands, so a group without counts is only
    // remembered and the search goes on. With the groups {} and {87}, the count 87 first picks {}
    // and then replaces it with {87}; the count 61 stays with {}.
    for (const KeyCountGroup &group : groups()) {
        if (group.keyCounts.contains(keyCount)) {
            chosen = &group;
            break;
        }
        if (group.keyCounts.isEmpty() && !chosen)
            chosen = &group;
    }
    if (!chosen)
        return genericListFileName();
    return chosen->ownListOfModel.value(model, chosen->list);
}

QString listResourcePath(const QString &fileName)
{
    return QStringLiteral(":/images/configDir/") + fileName;
}

std::list<customLightKeyDataInfo> placeOnLayout(const std::list<customLightKeyDataInfo> &items,
                                                const KeyboardLayout::KeyboardLayoutData &layout)
{
    // Where each key code sits; the first cell in row order wins.
    QHash<int, QPoint> cellOfKey;
    for (int row = 0; row < KeyboardLayout::kGridRows; ++row) {
        const QVector<KeyboardLayout::Cell> &cells = layout.rows[size_t(row)];
        for (int column = 0; column < cells.size() && column < KeyboardLayout::kGridColumns; ++column) {
            const int code = cells.at(column).dec;
            // Codes of 0 or less never enter the map, so empty cells cannot attract an item.
            if (code > 0 && !cellOfKey.contains(code))
                cellOfKey.insert(code, QPoint(column, row));
        }
    }

    std::list<customLightKeyDataInfo> placed;
    QSet<int> taken;
    for (const customLightKeyDataInfo &item : items) {
        bool isNumber = false;
        // qstrnlen() stops at the end of the array, so a keyIndex that fills its field without a
        // closing NUL is still read within bounds.
        const int code = QString::fromLatin1(item.keyIndex, int(qstrnlen(item.keyIndex, sizeof item.keyIndex)))
                             .toInt(&isNumber);
        if (!isNumber || code <= 0)
            continue;
        const auto cell = cellOfKey.constFind(code);
        if (cell == cellOfKey.constEnd())
            continue;
        customLightKeyDataInfo moved = item;
        // Row and column come from the list, so they are checked against the layout before they
        // index it. When a code sits on two cells, this also keeps an item at the second one
        // instead of pulling it to the first.
        const bool atItsCell = item.row >= 0 && item.row < KeyboardLayout::kGridRows && item.column >= 0
                               && item.column < layout.rows[size_t(item.row)].size()
                               && layout.rows[size_t(item.row)].at(item.column).dec == code;
        if (!atItsCell) {
            moved.row = cell->y();
            moved.column = cell->x();
        }
        // Numbers the cells row by row, which gives each cell its own number as long as the column
        // stays below kGridColumns.
        const int key = moved.row * KeyboardLayout::kGridColumns + moved.column;
        if (taken.contains(key))
            continue;
        taken.insert(key);
        placed.push_back(moved);
    }
    return placed;
}

} // namespace DefaultCustomLightLists
