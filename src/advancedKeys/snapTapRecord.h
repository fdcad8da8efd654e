#pragma once
// Rules of the Snap Tap pairs the Snap Tap editor keeps: new pairs, their
// keys. No widgets.

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QString>

namespace snapTap {

constexpr int kMaxPairs = 20;

// A new pair: named by `prefix` (the translated "QZAP") and the id, mode 0,
// no keys.
snapTapInfoStu makeNew(int id, const QString &prefix);

// Sets KEY1 (slot 1) or KEY2 (slot 2); code 0 and an empty name clear it.
// False for another slot or a name that does not fit.
bool setKey(snapTapInfoStu *pair, int slot, int code, const QString &name);

QString keyName(const char (&field)[64]);

// A pair the keyboard can use: two keys, and two different ones. A pair
// still being made (a key missing) is neither saved to the keyboard nor
// sent.
bool isComplete(const snapTapInfoStu &pair);

} // namespace snapTap
