#pragma once
// The firmware of every connected keyboard as the SDK reports it, for the
// firmware page's list; the page reads it without the SDK's HID records.

#include <QMap>
#include <QString>

namespace firmwareInfoList {

// One line per connected keyboard: its four identity texts, a comma and the
// build name, to its version and date ("<version>---<date>"). A keyboard
// whose records cannot be read is left out.
QMap<QString, QString> connectedKeyboards();

} // namespace firmwareInfoList
