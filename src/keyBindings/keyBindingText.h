#pragma once
// The length limit of a text bound to a key, without widgets. A text holds
// at most 5000 UTF-16 units (a character outside the Basic Multilingual
// Plane counts two), and never more UTF-8 bytes than the value field of a
// binding record takes (5119 and its terminating zero): a text of
// characters that take two or three bytes reaches that limit first.

#include <QString>

namespace keyBindingText {

constexpr int kMaxUnits = 5000;
constexpr int kMaxBytes = 5119;

bool fits(const QString &text);

struct Trimmed
{
    QString text;
    int cursor = 0;
    bool changed = false;
};

// What an edit keeps of `text` with the cursor at `cursor`: when the text
// is too long, the characters just before the cursor go (what was just
// typed or pasted), or, when there are too few of them, the last characters
// of the text. Characters are never split.
Trimmed trimAtCursor(const QString &text, int cursor);

} // namespace keyBindingText
