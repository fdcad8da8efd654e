/*
 * Chooses the file with a keyboard's default custom light list and fits the list's entries to the
 * layout in use. The name is found in two steps: the key count selects a group, then the model may
 * select a list of its own inside that group. placeOnLayout works apart from this, on entries
 * already loaded, and matches them to the layout by key code.
 */
#include "ui/mainwidget/devicePage/DefaultCustomLightLists.h"

#include "ui/mainwidget/devicePage/showHidAbout/keyboardLayoutFile.h"

#include <QHash>
#include <QPoint>
#include <QSet>

#include <vector>

namespace DefaultCustomLightLists {

namespace {

// A list of its own and the models that take it.
struct ModelList
{
    // Goes into the file name. It is often one of the models listed, but need not be:
    // KBM260JLBTRGB under 84 keys serves four other models.
    const char *suffix;
    std::vector<const char *> models;
};

// The key counts that share a list, and the models among them that take a
// list of their own. A group without counts is the one for every other count.
struct KeyCountGroup
{
    std::vector<int> counts;
    const char *suffix; // nullptr: the generic list
    std::vector<ModelList> ownLists;
};

// Built on the first call and kept until the program ends, so references into it stay valid.
// Groups are searched from the top, and the one without counts must stay last, or the groups after
// it would never be reached.
const std::vector<KeyCountGroup> &groups()
{
    static const std::vector<KeyCountGroup> table = {
        {{84, 69}, "84",
         {{"KBM260JLBTRGB", {"KBM161HERGB", "KBM163HERGB", "KBM164HERGB", "KBM266HERGB"}},
          {"KBM269HERGB", {"KBM154HERGB", "KBM262HERGB", "KBM263HERGB"}},
          {"KBM152HERGB", {"KBM152HERGB", "KBM153HERGB"}}}},
        {{83}, "83", {}},
        {{97, 98, 99, 100}, "98",
         {{"KBM021HERGB", {"KBM021HERGB"}},
          {"KBM201HERGB", {"KBM201HERGB"}}}},
        {{68}, "68",
         {{"KBM269HERGB",
           {"KBM001HERGB", "KBM002HERGB", "KBM064HERGB", "KBM070HERGB", "KBM071HERGB", "KBM072HERGB",
            "KBM073HERGB", "KBM074HERGB", "KBM075HERGB", "KBM076HERGB", "KBM077HERGB", "KBM078HERGB",
            "KBM079HERGB", "KBM080HERGB", "KBM081HERGB", "KBM082HERGB", "KBM083HERGB", "KBM084HERGB",
            "KBM085HERGB", "KBM086HERGB", "KBM087HERGB", "KBM088HERGB", "KBM089HERGB", "KBM090HERGB",
            "KBM092HERGB", "KBM093HERGB", "KBM094HERGB", "KBM112HERGB", "KBM120HERGB", "KBM208HERGB",
            "KBM209HERGB", "KBM212HERGB", "KBM269HERGB"}},
          {"KBM257JLBTRGB",
           {"KBM016HERGB", "KBM017HERGB", "KBM018HERGB", "KBM019HERGB", "KBM103HERGB", "KBM104HERGB",
            "KBM123HERGB", "KBM124HERGB", "KBM145HERGB", "KBM147HERGB", "KBM148HERGB", "KBM149HERGB",
            "KBM150HERGB", "KBM158HERGB", "KBM192HERGB", "KBM193HERGB", "KBM198HERGB", "KBM204HERGB",
            "KBM206HERGB", "KBM223JLRGB", "KBM244HERGB", "KBM245HERGB", "KBM257JLBTRGB",
            "KBM258HERGB", "KBM259RGB", "KBM261HERGB", "KBM264HERGB", "KBM265HERGB"}},
          {"KBM106JLBTRGB",
           {"KBM097HERGB", "KBM098HERGB", "KBM099HERGB", "KBM101HERGB", "KBM102HERGB", "KBM106JLBTRGB"}},
          {"KBM247HERGB", {"KBM100HERGB", "KBM215HERGB", "KBM247HERGB"}},
          {"KBM210HERGB", {"KBM210HERGB"}}}},
        {{61}, "61", {}},
        {{34}, "34",
         {{"KBM062HERGB", {"KBM061HERGB", "KBM062HERGB"}},
          {"KBM044HERGB", {"KBM044HERGB"}},
          {"KBM105HERGB", {"KBM105HERGB"}},
          {"KBM143HERGB", {"KBM143HERGB"}}}},
        {{18}, "18", {}},
        {{82}, "82",
         {{"KBM251HERGB",
           {"KBM022HERGB", "KBM023HERGB", "KBM024HERGB", "KBM025HERGB", "KBM026HERGB", "KBM027HERGB",
            "KBM028HERGB", "KBM029HERGB", "KBM030HERGB", "KBM032HERGB", "KBM033HERGB", "KBM034HERGB",
            "KBM035HERGB", "KBM036HERGB", "KBM037HERGB", "KBM045HERGB", "KBM049HERGB", "KBM050HERGB",
            "KBM052HERGB", "KBM053HERGB", "KBM054HERGB", "KBM055HERGB", "KBM056HERGB", "KBM065HERGB",
            "KBM067HERGB", "KBM068HERGB", "KBM095HERGB", "KBM096HERGB", "KBM109HERGB", "KBM113HERGB",
            "KBM119HERGB", "KBM129HERGB", "KBM130HERGB", "KBM141HERGB", "KBM142HERGB", "KBM157HERGB",
            "KBM159HERGB", "KBM162HERGB", "KBM165HERGB", "KBM187HERGB", "KBM224HERGB", "KBM227HERGB",
            "KBM239HE", "KBM240HERGB", "KBM241HERGB", "KBM250HERGB", "KBM251HERGB", "KBM252HERGB",
            "KBM253HERGB", "KBM254HERGB", "KBM255HERGB", "KBM256HERGB"}},
          {"KBM126HERGB",
           {"KBM125HERGB", "KBM126HERGB", "KBM127HERGB", "KBM128HERGB", "KBM151HERGB", "KBM222HERGB"}},
          {"KBM179HERGB", {"KBM179HERGB", "KBM180HERGB"}},
          {"KBM270HERGB", {"KBM270HERGB", "KBM271HERGB"}}}},
        {{}, nullptr,
         {{"KBM166JLBTRGB", {"KBM166JLBTRGB", "KBM168JLBTRGB", "KBM169JLBTRGB"}},
          {"KBM260JLBTRGB", {"KBM135HERGB", "KBM260JLBTRGB"}},
          {"KBM202HERGB", {"KBM202HERGB"}}}},
    };
    return table;
}

// Returns the first group that lists the count: 69 gives the group of 84, while 70 is listed
// nowhere and falls to the last group.
const KeyCountGroup &groupOf(int keyCount)
{
    for (const KeyCountGroup &group : groups()) {
        if (group.counts.empty())
            return group;
        for (int count : group.counts) {
            if (count == keyCount)
                return group;
        }
    }
    // Not reached while the table holds a group without counts; it gives the function a result on
    // every path.
    return groups().back();
}

// Turns "84" into customLightDefaultConfig_84.xml, and a null suffix into the generic name.
QString fileNameOf(const char *suffix)
{
    if (!suffix)
        return genericListFileName();
    return QStringLiteral("customLightDefaultConfig_%1.xml").arg(QLatin1String(suffix));
}

} // namespace

QString genericListFileName()
{
    return QStringLiteral("customLightDefaultConfig.xml");
}

// The count comes before the model, so a model's own list applies only in the groups that name it.
// KBM269HERGB with 68 keys gives customLightDefaultConfig_KBM269HERGB.xml, but with 84 keys it
// gives customLightDefaultConfig_84.xml. Models are compared exactly, including case.
QString listFileName(int keyCount, const QString &model)
{
    const KeyCountGroup &group = groupOf(keyCount);
    for (const ModelList &list : group.ownLists) {
        for (const char *name : list.models) {
            if (model == QLatin1String(name))
                return fileNameOf(list.suffix);
        }
    }
    return fileNameOf(group.suffix);
}

// Only joins the path; whether the resource exists is not checked.
QString listResourcePath(const QString &fileName)
{
    return QStringLiteral(":/images/configDir/") + fileName;
}

// Returns the entries whose key is on the layout, in their original order and with at most one
// entry to a cell. An entry already on a cell with its code stays there; others move to the first
// cell with that code. Neither argument is changed.
std::list<customLightKeyDataInfo> placeOnLayout(const std::list<customLightKeyDataInfo> &items,
                                                const KeyboardLayout::KeyboardLayoutData &layout)
{
    // Where each key code sits; the first cell in row order wins.
    QHash<int, QPoint> cellOfKey;
    for (int row = 0; row < KeyboardLayout::kGridRows; ++row) {
        const QVector<KeyboardLayout::Cell> &cells = layout.rows[size_t(row)];
        // Rows may differ in length, so the row's own size and the grid width both limit the loop.
        for (int column = 0; column < cells.size() && column < KeyboardLayout::kGridColumns; ++column) {
            const int code = cells.at(column).dec;
            // Codes of 0 or less are not indexed, so no entry can be placed by them.
            if (code > 0 && !cellOfKey.contains(code))
                cellOfKey.insert(code, QPoint(column, row));
        }
    }

    std::list<customLightKeyDataInfo> placed;
    QSet<int> taken;
    for (const customLightKeyDataInfo &item : items) {
        bool isNumber = false;
        // The key code is stored as text. The length is capped at the field's size, so a text that
        // fills it without a closing zero is not read beyond its end.
        const int code = QString::fromLatin1(item.keyIndex, int(qstrnlen(item.keyIndex, sizeof item.keyIndex)))
                             .toInt(&isNumber);
        // Empty or non-numeric text leaves isNumber false, and the entry is dropped.
        if (!isNumber || code <= 0)
            continue;
        const auto cell = cellOfKey.constFind(code);
        if (cell == cellOfKey.constEnd())
            continue;
        customLightKeyDataInfo moved = item;
        // Keeps a key that occurs twice on the layout at its second cell, which cellOfKey does not
        // know. The range tests must come first, as they guard the indexing after them.
        const bool atItsCell = item.row >= 0 && item.row < KeyboardLayout::kGridRows && item.column >= 0
                               && item.column < layout.rows[size_t(item.row)].size()
                               && layout.rows[size_t(item.row)].at(item.column).dec == code;
        if (!atItsCell) {
            // The point holds the column as x and the row as y. An entry for code 4 stored at row
            // 0, column 0 moves to row 2, column 1 if that is the first cell with code 4.
            moved.row = cell->y();
            moved.column = cell->x();
        }
        // Numbers the cells row by row, so that one integer stands for a place on the grid.
        const int key = moved.row * KeyboardLayout::kGridColumns + moved.column;
        // When two entries end up on the same cell, the one earlier in the list is kept.
        if (taken.contains(key))
            continue;
        taken.insert(key);
        placed.push_back(moved);
    }
    return placed;
}

} // namespace DefaultCustomLightLists
