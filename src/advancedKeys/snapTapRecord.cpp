/*
 * Creates Snap Tap pairs, sets or clears their two keys and tells whether a pair is ready for use.
 * Code 0 means no key, which is why a zeroed new pair starts out incomplete.
 */
#include "advancedKeys/snapTapRecord.h"

#include <cstring>

namespace snapTap {

namespace {

template <std::size_t N>
bool copyText(char (&field)[N], const QByteArray &text)
{
    // Refuses before writing, so the field keeps its old text and there is always room for the
    // terminator.
    if (text.size() >= int(N))
        return false;
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), size_t(text.size()));
    return true;
}

} // namespace

snapTapInfoStu makeNew(int id, const QString &prefix)
{
    snapTapInfoStu pair;
    std::memset(&pair, 0, sizeof(pair));
    pair.id = id;
    QByteArray name = (prefix + QString::number(id)).toLocal8Bit();
    // A long translation is cut, never written past the field.
    name.truncate(int(sizeof(pair.name)) - 1);
    copyText(pair.name, name);
    pair.valid = 1;
    pair.mode = 0;
    return pair;
}

bool setKey(snapTapInfoStu *pair, int slot, int code, const QString &name)
{
    const QByteArray text = name.toLatin1();
    // The name is copied first and the code set only if it fitted, so a refused name never leaves
    // a new code beside an old name.
    if (slot == 1 && copyText(pair->key1Name, text)) {
        pair->key1Code = code;
        return true;
    }
    if (slot == 2 && copyText(pair->key2Name, text)) {
        pair->key2Code = code;
        return true;
    }
    return false;
}

QString keyName(const char (&field)[64])
{
    return QString::fromUtf8(field, int(qstrnlen(field, sizeof(field))));
}

bool isComplete(const snapTapInfoStu &pair)
{
    return pair.key1Code != 0 && pair.key2Code != 0 && pair.key1Code != pair.key2Code;
}

} // namespace snapTap
