/*
 * Builds and edits advanced-key records in memory and turns their key strings into text. A key
 * string is at most 15 characters, either a plain code or a modifier mask, a comma and a code.
 * Combination assembles the second form pick by pick; writeKey() stores a string in a record's
 * fixed-size field and keyText() reads it back as names. Modifier bit n stands for key code 224 +
 * n throughout, and the name table follows that order.
 */
#include "advancedKeys/seniorKeyRecord.h"

#include <cstring>

namespace seniorKey {

namespace {

const char *const kModifierNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

bool copyKey(char (&field)[16], const QByteArray &text)
{
    // The sixteenth byte is kept for the terminator. The test comes before any write, so a string
    // that is too long leaves the old key in place.
    if (text.size() >= int(sizeof(field)))
        return false;
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, text.constData(), size_t(text.size()));
    return true;
}

} // namespace

QString typePrefix(int type)
{
    switch (type) {
    case kTypeDks: return QStringLiteral("DKS");
    case kTypeMt: return QStringLiteral("MT");
    case kTypeTgl: return QStringLiteral("TGL");
    default: return QString();
    }
}

int nextId(const QList<int> &ids)
{
    int largest = 0;
    for (int id : ids)
        largest = qMax(largest, id);
    return largest + 1;
}

seniorKeyInfoStu makeNew(int type, int id)
{
    seniorKeyInfoStu record;
    std::memset(&record, 0, sizeof(record));
    record.id = id;
    record.type = type;
    const QByteArray name = (typePrefix(type) + QString::number(id)).toLocal8Bit();
    // At most size - 1 bytes are copied into the zeroed record, so the name stays terminated.
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), int(sizeof(record.name)) - 1)));
    // Trigger points are held in tenths of a millimetre: strokeText() shows 15 as 1.5mm.
    record.values[kStroke1] = 15;
    record.values[kStroke2] = 30;
    record.values[kStroke3] = 30;
    record.values[kStroke4] = 15;
    record.values[kHoldTime] = 150;
    record.values[kToggleKeySet] = 0;
    return record;
}

QString modifierName(int bit)
{
    return bit >= 0 && bit < 8 ? QLatin1String(kModifierNames[bit]) : QString();
}

int modifierBit(int keyCode)
{
    // Code 225 gives 1 << 1 = 2, the bit of L_SHIFT. A result of 0 tells callers that the key is
    // no modifier.
    return keyCode >= 224 && keyCode <= 231 ? 1 << (keyCode - 224) : 0;
}

QString keyText(const QByteArray &keyString, const QMap<int, QString> &names)
{
    if (keyString.isEmpty())
        return QString();
    const int comma = keyString.indexOf(',');
    // Without a comma the whole string is the code; text that is no number reads as empty.
    if (comma < 0) {
        bool ok = false;
        const int code = keyString.toInt(&ok);
        return ok ? names.value(code) : QString();
    }
    const int mask = keyString.left(comma).toInt();
    bool ok = false;
    const int code = keyString.mid(comma + 1).toInt(&ok);
    QStringList parts;
    // With L_CTRL (1) and L_ALT (4) the mask is 5, so "5,4" reads as L_CTRL+L_ALT+ and the name of
    // code 4. A mask that does not parse becomes 0 and adds no names.
    for (int bit = 0; bit < 8 && mask > 0; ++bit) {
        if (mask & (1 << bit))
            parts << modifierName(bit);
    }
    if (ok && names.contains(code))
        parts << names.value(code);
    return parts.join(QLatin1Char('+'));
}

QString keyText(const char (&field)[16], const QMap<int, QString> &names)
{
    // The length is bounded by the field, so a field filled without a terminator is not read past
    // its end.
    return keyText(QByteArray(field, int(qstrnlen(field, sizeof(field)))), names);
}

QString strokeText(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral("mm");
}

bool writeKey(seniorKeyInfoStu *record, int slot, const QByteArray &keyString)
{
    switch (record->type) {
    case kTypeDks:
        return slot >= 1 && slot <= 4 && copyKey(record->keys[slot - 1], keyString);
    case kTypeMt:
        return slot >= 1 && slot <= 2 && copyKey(record->keys[slot - 1], keyString);
    case kTypeTgl:
        // The copy comes before the flag: a string that does not fit leaves both the key and the
        // flag as they were.
        if (slot != 1 || !copyKey(record->keys[0], keyString))
            return false;
        record->values[kToggleKeySet] = 1;
        return true;
    default:
        return false;
    }
}

bool clearKey(seniorKeyInfoStu *record, int button)
{
    if (button >= 1 && button <= 4 && record->type == kTypeDks)
        return copyKey(record->keys[button - 1], QByteArray());
    // Buttons 5 and 6 map to keys[0] and keys[1], the fields writeKey() fills for slots 1 and 2.
    if ((button == 5 || button == 6) && record->type == kTypeMt)
        return copyKey(record->keys[button - 5], QByteArray());
    if (button == 7 && record->type == kTypeTgl) {
        record->values[kToggleKeySet] = 0;
        return copyKey(record->keys[0], QByteArray());
    }
    return false;
}

Combination::Step Combination::add(int keyCode, const QMap<int, QString> &names)
{
    // The names of a finished or dropped combination stay readable until the next pick, which
    // starts afresh here.
    if (!m_inProgress) {
        m_names.clear();
        m_mask = 0;
    }
    m_inProgress = true;
    const int bit = modifierBit(keyCode);
    if (bit == 0) {
        // A combination begins with a modifier; any other key ends it.
        if (m_names.isEmpty())
            return Step::Ignored;
        m_inProgress = false;
        // A dropped combination leaves m_keyString alone, so it still holds the last completed
        // one.
        if (!names.contains(keyCode))
            return Step::Dropped;
        m_names << names.value(keyCode);
        m_keyString = QByteArray::number(m_mask) + ',' + QByteArray::number(keyCode);
        m_mask = 0;
        return Step::Completed;
    }
    // After two modifiers only a closing key is taken; even a repeat of one of the two is ignored.
    if (m_names.size() == 2)
        return Step::Ignored;
    m_mask |= bit;
    int index = 0;
    while (!(bit & (1 << index)))
        ++index;
    // Picking the same single modifier again changes neither mask nor names, but is still reported
    // as Modifier.
    if (!m_names.contains(modifierName(index)))
        m_names << modifierName(index);
    return Step::Modifier;
}

} // namespace seniorKey
