#pragma once
// What the open keyboard's onboard key-operation table holds, for the tests
// that download to a simulated keyboard and read the table back: the key
// codes of the loaded layout in table order, and the entry of a key without
// a binding.

#include "DevicePageFixture.h"
#include "../../../../download/OnboardKeyEntries.h"

#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

namespace pagetest {

using downloadtest::hex;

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
    return downloadtest::unboundEntryOfCode(code);
}

} // namespace pagetest
