/*
 * Checks a text against two limits at once, UTF-16 units and UTF-8 bytes, and shortens it when
 * either is exceeded. trimAtCursor works out both excesses, then unitsToRemove walks back over
 * whole characters until neither is left, first from the cursor and, if that fails, from the end
 * of the text.
 */
#include "keyBindings/keyBindingText.h"

namespace keyBindingText {

namespace {

int utf8Bytes(uint codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}

// The code point that ends just before `end`, and its length in units.
uint codePointBefore(const QString &text, int end, int *units)
{
    const QChar last = text.at(end - 1);
    // A lone surrogate counts as one unit; the check of end keeps the read of the unit before it
    // inside the text.
    if (last.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text.at(end - 2), last);
    }
    *units = 1;
    return last.unicode();
}

// How far a text is over each limit; zero or less means that limit is met.
struct Excess
{
    int units;
    int bytes;
    bool none() const { return units <= 0 && bytes <= 0; }
};

// How many units of the segment ending at `end` must go; -1 when the
// segment from `begin` is too short.
int unitsToRemove(const QString &text, int begin, int end, Excess excess)
{
    int at = end;
    while (!excess.none()) {
        if (at <= begin)
            return -1;
        int units = 1;
        const uint codePoint = codePointBefore(text, at, &units);
        if (at - units < begin)
            return -1;
        at -= units;
        excess.units -= units;
        excess.bytes -= utf8Bytes(codePoint);
    }
    return end - at;
}

} // namespace

bool fits(const QString &text)
{
    return text.size() <= kMaxUnits && text.toUtf8().size() <= kMaxBytes;
}

Trimmed trimAtCursor(const QString &text, int cursor)
{
    Trimmed result;
    result.text = text;
    result.cursor = qBound(0, cursor, int(text.size()));
    // 1710 euro signs take 5130 bytes, 11 too many: four go (12 bytes), leaving 5118.
    const Excess excess{int(text.size()) - kMaxUnits, int(text.toUtf8().size()) - kMaxBytes};
    if (excess.none())
        return result;

    result.changed = true;
    const int beforeCursor = unitsToRemove(text, 0, result.cursor, excess);
    if (beforeCursor >= 0) {
        result.text.remove(result.cursor - beforeCursor, beforeCursor);
        result.cursor -= beforeCursor;
        return result;
    }
    // Cannot give -1, as removing the whole text meets both limits.
    const int atEnd = unitsToRemove(text, 0, int(text.size()), excess);
    result.text.chop(atEnd);
    result.cursor = qMin(result.cursor, int(result.text.size()));
    return result;
}

} // namespace keyBindingText
