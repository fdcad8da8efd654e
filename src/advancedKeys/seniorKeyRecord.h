#pragma once
// Rules of the advanced-key records (dynamic keystroke, mod-tap, toggle)
// that the editor applies before it hands a record to the store: new
// entries, their ids and names, how a picked key is written into a record
// and how a key string reads as text. No widgets.

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace seniorKey {

constexpr int kMaxEntries = 40;
constexpr int kTypeDks = 1;
constexpr int kTypeMt = 2;
constexpr int kTypeTgl = 3;
// values[] indices beyond the 16 grid cells.
constexpr int kStroke1 = 16;
constexpr int kStroke2 = 17;
constexpr int kStroke3 = 18;
constexpr int kStroke4 = 19;
constexpr int kHoldTime = 20;
constexpr int kToggleKeySet = 21;

// "DKS", "MT" or "TGL"; empty for another type.
QString typePrefix(int type);

// The id of a new entry: one more than the largest id, 1 for none. Ids
// freed by a deletion below the largest are not filled again.
int nextId(const QList<int> &ids);

// A new entry of that type with its defaults: no keys, an empty grid,
// trigger points 1.5, 3.0, 3.0 and 1.5 mm, a hold time of 150 ms.
seniorKeyInfoStu makeNew(int type, int id);

// The text of a key string: "" none, "code", or "mask,code" with the
// modifier names of mask bits 0 to 7 before the key's name, joined by "+".
// A code the table does not name adds nothing.
QString keyText(const QByteArray &keyString, const QMap<int, QString> &names);
QString keyText(const char (&field)[16], const QMap<int, QString> &names);

// The name of a modifier key code (224 to 231), else empty; and its bit.
QString modifierName(int bit);
int modifierBit(int keyCode);

// A trigger point in tenths of a millimetre as the dialog shows it: "1.5mm".
QString strokeText(int tenths);

// Writes a key string into the record at a key slot, as a picked key goes:
// DKS slots 1 to 4, MT 1 hold and 2 click, TGL slot 1 (and marks the
// toggle key as set). False when the slot does not exist for the type or
// the string does not fit.
bool writeKey(seniorKeyInfoStu *record, int slot, const QByteArray &keyString);

// Empties a key of the record by the editor's key-button number: 1 to 4
// the DKS keys, 5 the MT hold key, 6 the MT click key, 7 the TGL key.
// False for a number that does not fit the record's type.
bool clearKey(seniorKeyInfoStu *record, int button);

// A key combination entered key by key: one or two modifiers, then one
// other key. The combination belongs to the editor, not to a key slot.
class Combination
{
public:
    enum class Step {
        Ignored,   // the pick changes nothing
        Modifier,  // a modifier was added: show names()
        Completed, // keyString() is the finished combination
        Dropped,   // the closing key has no name: nothing is stored
    };

    Step add(int keyCode, const QMap<int, QString> &names);
    QStringList names() const { return m_names; }
    // "mask,code" of the last completed combination.
    QByteArray keyString() const { return m_keyString; }

private:
    bool m_inProgress = false;
    QStringList m_names;
    int m_mask = 0;
    QByteArray m_keyString;
};

} // namespace seniorKey
