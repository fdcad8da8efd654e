#pragma once
// The default custom-light lists a new profile takes its first two schemes
// from ("Alphabets" and "WASD+Arrows"). The lists are resources under
// ":/images/configDir/", one per key count and a few per model; they are
// written by tools/layouts/make_light_lists.py from the layout files.
//
// Nothing here touches widgets or the SDK's stores, so the device page and
// the tests use the same functions.

#include "drovikSdkXmlRecords.h"

#include <QString>

#include <list>

namespace KeyboardLayout {
struct KeyboardLayoutData;
}

namespace DefaultCustomLightLists {

// The list every key count without a list of its own falls back to.
QString genericListFileName();

// File name of the default list for a keyboard with keyCount keys whose
// model name is model, by the table ":/images/configDir/
// customLightDefaultChoice.json" (read once; the generator of the lists reads
// it too). The key count chooses the group first; inside the group, a few
// models have a list of their own (model names compared exactly, case and
// all). Any key count the table does not name gives the generic list, as
// does every key count when the table cannot be read.
QString listFileName(int keyCount, const QString &model);

// ":/images/configDir/" + fileName.
QString listResourcePath(const QString &fileName);

// Puts the items of a default list on the keyboard's own layout, matched by
// key code. A key-count list follows the common layout of that size, and a
// keyboard whose layout places a key elsewhere would otherwise get the
// colour on whatever key sits in that cell. An item whose key is at its
// cell is kept as it is; one whose key sits elsewhere moves to that cell
// (the first one in row order); one whose key the keyboard lacks is dropped,
// as is an item for a cell an earlier item already took. The order of the
// items is kept.
std::list<customLightKeyDataInfo> placeOnLayout(const std::list<customLightKeyDataInfo> &items,
                                                const KeyboardLayout::KeyboardLayoutData &layout);

} // namespace DefaultCustomLightLists
