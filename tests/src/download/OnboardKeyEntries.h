#pragma once
// What a real model's onboard key-operation table holds for a key without
// a binding, for the tests that download to a simulated keyboard of that
// model and read the table back.

#include <QByteArray>

namespace downloadtest {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// What the keyboard (KBM065HERGB) gets for a key without a binding, by the
// key's code (0 for an empty cell).
inline QByteArray unboundEntryOfCode(int code)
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

} // namespace downloadtest
