#pragma once
// What the open keyboard's onboard key-operation table holds, for the tests
// that download to a simulated keyboard and read the table back: the key
// codes of the loaded layout in table order, and the entry of a key without
// a binding.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

namespace pagetest {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The key codes of the layout, 132 cells row by row (0 for an empty cell).
inline QVector<int> layoutCodes()
{
    QVector<int> codes;
    for (const keyboardButCustom *key : viewKeyList())
        codes.append(key ? key->getKeyCode() : 0);
    return codes;
}

// Ordinary keys of the layout (codes 4 to 99, none of the special ones).
inline QList<int> plainKeys()
{
    QList<int> keys;
    for (const int code : layoutCodes()) {
        if (code >= 4 && code < 100)
            keys.append(code);
    }
    return keys;
}

// What the keyboard (KBM065HERGB) gets for a key without a binding.
inline QByteArray unboundEntry(int code)
{
    switch (code) {
    case 0: return hex("00000000");
    case -10: return hex("01000000");
    case 215: return hex("07320000");
    case 127: return hex("07120000");
    case 129: return hex("07110000");
    case 128: return hex("07100000");
    default: break;
    }
    QByteArray entry(4, '\0');
    entry[1] = char(code >= 255 ? 255 : code);
    return entry;
}

} // namespace pagetest
