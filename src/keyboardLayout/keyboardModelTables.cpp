// The keyboard model table: every rule that differs from one keyboard model
// to another, in one place. Adding a keyboard means a line in the SDK's
// device table (resources/devices/supportedDevices.json), its layout file,
// and a row here (its traits say whether its keys are magnetic, whether it has
// the lighting pages and where its firmware comes from). No other source
// file names a model or tests a part of a model's name
// (tests/src/keyboardLayout checks both).

#include "keyboardLayout/keyboardModelTables.h"

#include "keyboardLayout/userKeyboards.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <mutex>

namespace KeyboardModels {

namespace {

// A width and height pair, kept an aggregate so the table rows can spell it as {691, 220}. The
// accessors further down test the width alone to tell a listed size from an absent one, so an
// absent size has to be written {0, 0}; a row with a zero width and a real height would count as
// absent.
struct Extent
{
    int width;
    int height;
};

// One line of the built-in table. The index built in rows() keeps pointers to these rows, so they
// live in the constant array for the whole run and are not changed; anything that must be altered
// for a user's keyboard is first copied into a RowValues.
struct ModelRow
{
    // Matched as a whole, case-sensitive name, so no rule is taken over by a model whose name
    // merely begins the same way. It is read as Latin-1, which keeps it to plain one-byte
    // characters.
    const char *model;
    Extent picture;     // picture size at zoom 1; 0 x 0: none listed
    Extent notchAtLoad; // notch of the L-shaped Enter as loaded; 0 x 0: the default
    Extent notchAtZoom; // the same notch as a zoom scales it; 0 x 0: the default
    Extent tilePicture; // picture box on a device tile; 0 x 0: the whole tile
    // Trait bits joined with |, 0 for a model with none of them, such as KBM117. Each property
    // stands on its own bit: KBM259RGB is Magnetic without HallEffectFirmware, so one cannot be
    // concluded from the other.
    unsigned traits;
};

// clang-format off
const ModelRow kModels[] = {
    {"KBM001HERGB", {691, 220}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM002HERGB", {668, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | HallEffectFirmware | LongLightFrame},
    {"KBM003HERGB", {0, 0}, {0, 0}, {10, 35}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM004HERGB", {695, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | IsoKeysElsewhere},
    {"KBM005HERGB", {0, 0}, {0, 0}, {10, 35}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM009HERGB", {697, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | RoundKeycaps},
    {"KBM010HERGB", {695, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | IsoKeysElsewhere},
    {"KBM011HERGB", {697, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM012HERGB", {696, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM013HERGB", {697, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM014HERGB", {697, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM015HERGB", {697, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM016HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM017HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM018HERGB", {708, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM019HERGB", {708, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM020HERGB", {705, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM021HERGB", {694, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM026HERGB", {614, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM027HERGB", {0, 0}, {0, 0}, {9, 27}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM028HERGB", {0, 0}, {0, 0}, {9, 29}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | KeepsApostropheLabel},
    {"KBM029HERGB", {0, 0}, {0, 0}, {9, 29}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | KeepsApostropheLabel},
    {"KBM030HERGB", {0, 0}, {0, 0}, {9, 29}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM032HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM033HERGB", {618, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | MediaTopRow},
    {"KBM034HERGB", {618, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | MediaTopRow},
    {"KBM037HERGB", {618, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | MediaTopRow},
    {"KBM038HERGB", {0, 0}, {0, 0}, {10, 29}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM041HERGB", {0, 0}, {0, 0}, {10, 36}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM042HERGB", {0, 0}, {0, 0}, {10, 36}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM044HERGB", {0, 0}, {0, 0}, {0, 0}, {186, 89}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM046HERGB", {0, 0}, {0, 0}, {10, 26}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | KeepsApostropheLabel},
    {"KBM047HERGB", {0, 0}, {0, 0}, {10, 26}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM049HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM053HERGB", {0, 0}, {0, 0}, {9, 29}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | KeepsApostropheLabel},
    {"KBM054HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM055HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | MediaTopRow},
    {"KBM058HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM059HERGB", {0, 0}, {0, 0}, {9, 27}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM061HERGB", {0, 0}, {0, 0}, {0, 0}, {186, 89}, Magnetic | LightPage | HallEffectFirmware | OwnKeyOutlines | NoKeyConfigFunction},
    {"KBM062HERGB", {0, 0}, {0, 0}, {0, 0}, {186, 89}, Magnetic | LightPage | HallEffectFirmware | OwnKeyOutlines | NoKeyConfigFunction},
    {"KBM063HE", {607, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | HallEffectFirmware},
    {"KBM065HERGB", {564, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM068HERGB", {582, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM070HERGB", {0, 0}, {0, 0}, {10, 33}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM071HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM072HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM073HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM074HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM075HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM076HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM077HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM078HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM079HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM080HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM081HERGB", {0, 0}, {0, 0}, {12, 41}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | ShiftedEnterStrip},
    {"KBM082HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM083HERGB", {0, 0}, {0, 0}, {10, 31}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM084HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM085HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM086HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM087HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM088HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM089HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM090HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM092HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM093HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM094HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM095HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM096HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM097HERGB", {662, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM098HERGB", {662, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM099HERGB", {662, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM100HERGB", {699, 245}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM101HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM102HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM103HERGB", {700, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM104HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM105HERGB", {253, 260}, {0, 0}, {0, 0}, {100, 89}, Magnetic | LightPage | HallEffectFirmware | OneColumnMusicBars},
    {"KBM106JLBTRGB", {587, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM107HERGB", {671, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM108JLBTRGB", {666, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM109HERGB", {582, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM110HERGB", {696, 245}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM111RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM113HERGB", {602, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM114HERGB", {704, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM115HERGB", {684, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM116HE", {631, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | HallEffectFirmware},
    {"KBM117", {700, 210}, {0, 0}, {0, 0}, {0, 0}, 0},
    {"KBM118", {565, 210}, {0, 0}, {0, 0}, {0, 0}, 0},
    {"KBM119HERGB", {607, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM120HERGB", {713, 245}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM121HERGB", {532, 210}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM122RGB", {669, 210}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM123HERGB", {700, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM124HERGB", {700, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM125HERGB", {597, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame | EditionLogo},
    {"KBM126HERGB", {597, 260}, {10, 27}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM127HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | EditionLogo},
    {"KBM128HERGB", {597, 260}, {10, 22}, {10, 25}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | SnapTapByModel},
    {"KBM129HERGB", {593, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame | SnapTapByModel},
    {"KBM130HERGB", {593, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame | SnapTapByModel},
    {"KBM132HERGB", {532, 210}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM134HERGB", {709, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM138HERGB", {701, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM139HERGB", {712, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM140HERGB", {712, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM141HERGB", {630, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | SnapTapByModel},
    {"KBM142HERGB", {630, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM143HERGB", {0, 0}, {0, 0}, {0, 0}, {186, 89}, Magnetic | LightPage | HallEffectFirmware | WideKeyCodes},
    {"KBM144HERGB", {697, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM145HERGB", {698, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM146HERGB", {684, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM147HERGB", {697, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM148HERGB", {698, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM149HERGB", {698, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM150HERGB", {698, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM151HERGB", {609, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM152HERGB", {619, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM153HERGB", {619, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM154HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM155HERGB", {532, 210}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM156HERGB", {631, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM157HERGB", {607, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM158HERGB", {693, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM159HERGB", {607, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM161HERGB", {641, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM162HERGB", {593, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM163HERGB", {657, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM164HERGB", {641, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM165HERGB", {596, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM166JLBTRGB", {582, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM167JLBTRGB", {697, 245}, {10, 35}, {10, 35}, {0, 0}, LightPage | LongLightFrame},
    {"KBM168JLBTRGB", {657, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM169JLBTRGB", {710, 245}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM170JLRGB", {697, 245}, {10, 35}, {10, 35}, {0, 0}, LightPage | LongLightFrame},
    {"KBM171JLBTRGB", {660, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM172HERGB", {660, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM173RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM175RGB", {700, 210}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM176RGB", {533, 210}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM177HERGB", {608, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM178JLBTRGB", {630, 240}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM179HERGB", {555, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM181JLBTRGB", {673, 240}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM182BT", {606, 250}, {0, 0}, {0, 0}, {0, 0}, LongLightFrame},
    {"KBM183BTRGB", {606, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame | ProhibitSleepOption},
    {"KBM184HERGB", {606, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM185HERGB", {705, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM186RGB", {694, 215}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM187HERGB", {596, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM188HERGB", {630, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM189HERGB", {684, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM190HERGB", {684, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM192HERGB", {713, 255}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM193HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM194HERGB", {631, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM195RGB", {645, 220}, {0, 0}, {0, 0}, {0, 0}, LightPage | CompiledInFirmware},
    {"KBM196RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM197JLBTRGB", {690, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM198HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM199HERGB", {684, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM200HERGB", {673, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM201HERGB", {726, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM202HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM203HERGB", {0, 0}, {0, 0}, {10, 25}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM204HERGB", {709, 235}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM205RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM206HERGB", {699, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM207HERGB", {630, 210}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM208HERGB", {693, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM209HERGB", {691, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM210HERGB", {750, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM211RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM212HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM213HERGB", {738, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM214BTRGB", {700, 210}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame | ChipVendorFirmware},
    {"KBM215HERGB", {700, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM216HERGB", {532, 210}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM217HERGB", {631, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM219HERGB", {631, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM221HERGB", {631, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM222HERGB", {598, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM223JLRGB", {678, 230}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM224HERGB", {581, 260}, {9, 27}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM225HERGB", {532, 210}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM226RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM227HERGB", {574, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM228HERGB", {606, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM230HERGB", {687, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM232HERGB", {665, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM235HERGB", {698, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM237HERGB", {631, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM238JLBTRGB", {146, 250}, {0, 0}, {0, 0}, {51, 91}, LightPage | LongLightFrame | FollowsKeyboardMode | ChipVendorFirmware | OwnMusicPalette},
    {"KBM240HERGB", {598, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM244HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM245HERGB", {705, 235}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM246HERGB", {575, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM247HERGB", {699, 245}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM248RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM249RGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM250HERGB", {561, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM251HERGB", {561, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM253HERGB", {564, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM254HERGB", {564, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM255HERGB", {623, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM256HERGB", {623, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM257JLBTRGB", {697, 240}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM258HERGB", {697, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM259RGB", {697, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage},
    {"KBM260JLBTRGB", {669, 250}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM261HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM262HERGB", {0, 0}, {10, 40}, {10, 34}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM263HERGB", {0, 0}, {0, 0}, {10, 34}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM264HERGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM265HERGB", {717, 240}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM266HERGB", {657, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM267HERGB", {747, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM268HERGB", {650, 260}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM269HERGB", {699, 250}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware},
    {"KBM270HERGB", {573, 248}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM271HERGB", {573, 248}, {0, 0}, {0, 0}, {0, 0}, Magnetic | LightPage | HallEffectFirmware | LongLightFrame},
    {"KBM272BTRGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
    {"KBM273JLBTRGB", {575, 240}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame | ChipVendorFirmware},
    {"KBM274BTRGB", {0, 0}, {0, 0}, {0, 0}, {0, 0}, LightPage},
    {"KBM275JLBTRGB", {590, 240}, {0, 0}, {0, 0}, {0, 0}, LightPage | LongLightFrame},
};
// clang-format on

const QPoint kDefaultEnterNotch(10, 30);
// The picture area of a keyboard of the user's file whose size is known
// neither from its entry nor from its layout.
constexpr Extent kUserPictureWithoutLayout{600, 250};

// Models whose side light strip is sent as 45 LEDs.
const QSet<QString> &fortyFiveLedModels()
{
    // Built once, on the first call, and shared read-only after that. The list is not the same as
    // the LongLightFrame trait and cannot be replaced by it: KBM248RGB is listed here without that
    // trait, while KBM214BTRGB has the trait and is absent because usbSideLedCount gives it a
    // count of its own.
    static const QSet<QString> models = {
        "KBM249RGB", "KBM248RGB", "KBM272BTRGB", "KBM274BTRGB", "KBM273JLBTRGB", "KBM178JLBTRGB",
        "KBM275JLBTRGB", "KBM181JLBTRGB", "KBM183BTRGB", "KBM166JLBTRGB", "KBM168JLBTRGB", "KBM260JLBTRGB",
        "KBM108JLBTRGB", "KBM238JLBTRGB", "KBM106JLBTRGB", "KBM257JLBTRGB", "KBM197JLBTRGB", "KBM167JLBTRGB",
        "KBM170JLRGB", "KBM177HERGB", "KBM250HERGB", "KBM270HERGB", "KBM171JLBTRGB", "KBM209HERGB",
        "KBM253HERGB", "KBM221HERGB", "KBM002HERGB", "KBM125HERGB", "KBM219HERGB", "KBM185HERGB",
        "KBM247HERGB", "KBM165HERGB", "KBM129HERGB", "KBM271HERGB", "KBM152HERGB", "KBM065HERGB",
        "KBM153HERGB", "KBM227HERGB", "KBM068HERGB", "KBM126HERGB", "KBM222HERGB", "KBM115HERGB",
        "KBM224HERGB", "KBM109HERGB", "KBM187HERGB", "KBM240HERGB", "KBM169JLBTRGB", "KBM189HERGB",
        "KBM190HERGB", "KBM100HERGB", "KBM254HERGB", "KBM268HERGB", "KBM223JLRGB", "KBM151HERGB",
        "KBM120HERGB", "KBM182BT", "KBM139HERGB", "KBM140HERGB", "KBM138HERGB", "KBM256HERGB",
        "KBM188HERGB", "KBM255HERGB", "KBM232HERGB", "KBM098HERGB", "KBM162HERGB", "KBM130HERGB",
        "KBM099HERGB", "KBM026HERGB", "KBM113HERGB",
    };
    return models;
}

// Exact comparison against a short list of literals, one after the other. That suits the handful
// of names in a musicColumns branch; the two long lists are hash sets instead. An empty list gives
// false.
bool in(const QString &model, std::initializer_list<const char *> models)
{
    for (const char *m : models) {
        // QLatin1String wraps the literal without allocating, so no QString is made for each name
        // compared.
        if (model == QLatin1String(m))
            return true;
    }
    return false;
}

// Models of 68 keys whose music bars spread over 17 columns.
const QSet<QString> &seventeenColumnModels68()
{
    // Consulted by musicColumns for key count code 68 and for no other code, so listing a model
    // here has no effect when it reports another one. No name here is also in the 18- or 15-column
    // lists of that branch, so the order of those tests does not change a result; keep it so when
    // adding a model.
    static const QSet<QString> models = {
        "KBM257JLBTRGB", "KBM258HERGB", "KBM148HERGB", "KBM269HERGB", "KBM001HERGB", "KBM209HERGB",
        "KBM123HERGB", "KBM208HERGB", "KBM018HERGB", "KBM145HERGB", "KBM259RGB", "KBM149HERGB",
        "KBM204HERGB", "KBM206HERGB", "KBM120HERGB", "KBM245HERGB", "KBM019HERGB", "KBM265HERGB",
        "KBM192HERGB", "KBM124HERGB", "KBM150HERGB", "KBM103HERGB", "KBM223JLRGB", "KBM158HERGB",
        "KBM104HERGB", "KBM016HERGB", "KBM193HERGB", "KBM198HERGB", "KBM244HERGB", "KBM078HERGB",
        "KBM092HERGB", "KBM264HERGB", "KBM212HERGB", "KBM077HERGB", "KBM072HERGB", "KBM071HERGB",
        "KBM079HERGB", "KBM085HERGB", "KBM086HERGB", "KBM087HERGB", "KBM017HERGB", "KBM093HERGB",
        "KBM089HERGB", "KBM090HERGB", "KBM073HERGB", "KBM074HERGB", "KBM075HERGB", "KBM082HERGB",
        "KBM094HERGB", "KBM076HERGB", "KBM080HERGB", "KBM261HERGB", "KBM084HERGB", "KBM088HERGB",
    };
    return models;
}

// Index from model name to built-in row, so a lookup does not walk the whole table. It knows
// nothing of the user's keyboards; row() puts the two sources together.
const QHash<QString, const ModelRow *> &rows()
{
    // The initialiser of a local static runs once even when several threads arrive together, and
    // the table is only read afterwards, so lookups need no lock.
    static const QHash<QString, const ModelRow *> table = [] {
        QHash<QString, const ModelRow *> t;
        // The loop variable must stay a reference: its address is stored, and the address of a
        // copy would dangle as soon as the loop moves on. Should a name stand in the table twice,
        // insert() replaces the earlier entry and the later row wins.
        for (const ModelRow &row : kModels)
            t.insert(QString::fromLatin1(row.model), &row);
        return t;
    }();
    return table;
}

// The columns of one model's row.
struct RowValues
{
    // Zero sizes and no traits are the state of a model that has no row. The accessors read a zero
    // width as "not listed" and fall back to their own defaults, so a default-constructed
    // RowValues is usable as it is.
    Extent picture{0, 0};
    Extent notchAtLoad{0, 0};
    Extent notchAtZoom{0, 0};
    Extent tilePicture{0, 0};
    unsigned traits = 0;
};

// Copies a built-in row without its name, giving userRow something it may modify while the shared
// table stays constant.
RowValues valuesOf(const ModelRow &row)
{
    // The values are matched by position. Four of the five members have the same type, so a
    // changed member order in RowValues would still compile and would silently swap, say, the
    // notch at load with the one at zoom.
    return {row.picture, row.notchAtLoad, row.notchAtZoom, row.tilePicture, row.traits};
}

// The trait names a user's entry may use, shared by userRow and traitOfUserName so that both
// accept the same set. Magnetic is missing because the entry has a field of its own for it.
// OwnKeyOutlines, EditionLogo, CompiledInFirmware and ChipVendorFirmware have no name either, so
// an entry can hold them only by bearing the name of a built-in model that has them.
const QHash<QByteArray, Trait> &userTraitNames()
{
    // Two names differ from their trait: "snapTap" sets SnapTapByModel and "firmwareFromServer"
    // sets HallEffectFirmware. The keys are compared byte for byte, so their case matters.
    static const QHash<QByteArray, Trait> names = {
        {"lightPage", LightPage},
        {"snapTap", SnapTapByModel},
        {"longLightFrame", LongLightFrame},
        {"followsKeyboardMode", FollowsKeyboardMode},
        {"mediaTopRow", MediaTopRow},
        {"wideKeyCodes", WideKeyCodes},
        {"roundKeycaps", RoundKeycaps},
        {"shiftedEnterStrip", ShiftedEnterStrip},
        {"keepsApostropheLabel", KeepsApostropheLabel},
        {"isoKeysElsewhere", IsoKeysElsewhere},
        {"oneColumnMusicBars", OneColumnMusicBars},
        {"prohibitSleepOption", ProhibitSleepOption},
        {"noKeyConfigFunction", NoKeyConfigFunction},
        {"ownMusicPalette", OwnMusicPalette},
        {"firmwareFromServer", HallEffectFirmware},
    };
    return names;
}

// Brings a size to the table's convention: unless both sides are at least 1, the result is {0, 0}.
// A QSize of 0 x 250 or the invalid default QSize thus cannot leave half a size behind that a test
// of the width alone would misjudge.
Extent extentOf(const QSize &size)
{
    return size.isValid() && !size.isEmpty() ? Extent{size.width(), size.height()} : Extent{0, 0};
}

// The row of a keyboard of the user's file, from its entry.
RowValues userRow(const UserKeyboards::Entry &entry)
{
    // The row is built in layers, each overriding the one before: the built-in row of the same
    // name, the entry's magnetic flag, its named traits, then its sizes. What the entry leaves out
    // keeps the value of the layer below.
    RowValues row;
    // An entry may carry the name of a built-in model and then begins with that model's sizes and
    // traits. A new name begins with LightPage alone and no sizes, so its light pages are present
    // unless the entry sets "lightPage" to false.
    if (const ModelRow *builtin = rows().value(entry.model, nullptr))
        row = valuesOf(*builtin);
    else
        row.traits = LightPage;
    // The flag decides both ways: an entry that is not magnetic loses the bit even if the built-in
    // row has it. The cast makes the complement an unsigned mask, which clears this one bit and
    // leaves the others alone.
    row.traits = entry.magnetic ? (row.traits | Magnetic) : (row.traits & ~unsigned(Magnetic));
    // Each named trait is a yes or a no, not just a switch-on. For an entry named KBM001HERGB,
    // "lightPage": false removes the bit its built-in row has, whereas a name the entry does not
    // mention leaves the bit as it was. No name maps to Magnetic, so this loop cannot undo the
    // step above.
    for (auto it = entry.traits.cbegin(); it != entry.traits.cend(); ++it) {
        const auto trait = userTraitNames().constFind(it.key());
        if (trait == userTraitNames().constEnd())
            continue; // the SDK takes no other name
        row.traits = it.value() ? (row.traits | trait.value()) : (row.traits & ~unsigned(trait.value()));
    }
    // A layout of the user's own sets the picture's size unless the entry
    // does (a built-in model's size fits the built-in layout only).
    if (!entry.picture.isEmpty())
        row.picture = extentOf(entry.picture);
    else if (QFileInfo::exists(UserKeyboards::layoutFile(entry.model)))
        row.picture = Extent{0, 0};
    // Reached with no width in three cases: a new name without a picture size, a built-in name
    // whose size was dropped just above in favour of the user's layout file, and a built-in name
    // whose row lists none, such as KBM003HERGB. The same model without a user's entry does not
    // pass here and stays without a size.
    if (row.picture.width <= 0) {
        // As large as its keys; a layout that cannot be read leaves room
        // for the view to say why.
        KeyboardLayout::KeyboardLayoutData layout;
        // Needed for the call but not passed on: a layout that fails to load is no failure of the
        // row, which gets a fixed picture area instead.
        QString error;
        if (KeyboardLayout::loadKeyboardLayout(entry.model, &layout, &error))
            row.picture = extentOf(KeyboardLayout::layoutExtent(layout));
        else
            row.picture = kUserPictureWithoutLayout;
    }
    // The notch at load and the notch at zoom are overridden separately. An entry that sets only
    // the first keeps the built-in zoom notch, or for a new name has none and gets the default 10,
    // 30 when zooming.
    if (!entry.enterNotch.isEmpty())
        row.notchAtLoad = extentOf(entry.enterNotch);
    if (!entry.enterNotchAtZoom.isEmpty())
        row.notchAtZoom = extentOf(entry.enterNotchAtZoom);
    // Without a box of its own the row keeps the built-in one, or stays at zero, which
    // tilePictureBox reports as an invalid size.
    if (!entry.tilePicture.isEmpty())
        row.tilePicture = extentOf(entry.tilePicture);
    return row;
}

// The rows of the user's keyboards, made again whenever the table is (a
// model that is none of them is kept as such too).
bool userRowOf(const QString &model, RowValues *out)
{
    // What the cache holds for one model name. Negative answers are stored as well, because
    // built-in models are looked up through here too and would otherwise search the user's table
    // on each call.
    struct Known
    {
        // False for a name the user's table does not have; the row beside it is then all zeros and
        // is not to be used.
        bool user = false;
        RowValues row;
    };
    // Guards both the generation number and the cache below, which must change together: entries
    // are valid only for the generation they were made in.
    static std::mutex mutex;
    // The generation the cached rows belong to. On the first call it normally differs from the
    // current one, and the clearing that follows is harmless since the cache is still empty.
    static int generation = -1;
    static QHash<QString, Known> cache;
    // Read before the entry is fetched, and the order matters. If the table is renewed in between,
    // the result is filed under the older number and discarded at the next call; read afterwards,
    // the number could mark an outdated row as current.
    const int now = UserKeyboards::generation();
    {
        // The inner block releases the lock before a missing row is built, so a slow layout read
        // does not hold up lookups of other models.
        std::lock_guard<std::mutex> lock(mutex);
        // One changed number empties the whole cache, since a renewed table may have changed,
        // added or removed any entry.
        if (generation != now) {
            cache.clear();
            generation = now;
        }
        const auto it = cache.constFind(model);
        // A hit copies the row out while the lock is still held, as another thread could clear the
        // cache right after it is released. For a model that is not the user's this writes zeros
        // to the output and returns false.
        if (it != cache.constEnd()) {
            *out = it->row;
            return it->user;
        }
    }
    // From here on the work is on local copies without the lock. Two threads may build the same
    // row at once; that costs time but does no harm, as the second insert just replaces the first.
    Known known;
    UserKeyboards::Entry entry;
    known.user = UserKeyboards::entry(model, &entry);
    // Made outside the lock: it may read the layout.
    if (known.user)
        known.row = userRow(entry);
    std::lock_guard<std::mutex> lock(mutex);
    // Stores the row only if the cache still belongs to the generation read at the start. Example:
    // this thread read 4 and another has since moved the cache to 5; the row is then returned to
    // this caller but not kept, so it cannot answer for generation 5.
    if (generation == now)
        cache.insert(model, known);
    *out = known.row;
    return known.user;
}

// A model's row; false for a model without one.
bool row(const QString &model, RowValues *out)
{
    // The user's table is asked first, so an entry bearing a built-in name replaces the built-in
    // row as a whole. That loses nothing, because userRow has already taken over the built-in
    // values the entry does not set.
    if (userRowOf(model, out))
        return true;
    // Reached only for names outside the user's table. When the built-in table does not have the
    // name either, the output holds the zeros left by userRowOf and the false return tells the
    // caller to use its default.
    const ModelRow *builtin = rows().value(model, nullptr);
    if (!builtin)
        return false;
    *out = valuesOf(*builtin);
    return true;
}

} // namespace

// An unknown model has no trait, so false means either "not this trait" or "no such model". If
// several bits were passed at once, one match would be enough. For a user's keyboard the first
// question after a table change may read its layout file, later ones come from the cache.
bool has(const QString &model, Trait trait)
{
    RowValues r;
    return row(model, &r) && (r.traits & trait);
}

// Lets a name from a user's entry be checked against the same list userRow applies. The match is
// exact, so "LightPage" is refused where "lightPage" is accepted.
bool traitOfUserName(const QByteArray &name, Trait *trait)
{
    const auto it = userTraitNames().constFind(name);
    if (it == userTraitNames().constEnd())
        return false;
    // The output pointer may be null when only the validity of the name matters. For an unknown
    // name the target is left untouched.
    if (trait)
        *trait = it.value();
    return true;
}

// Walks the built-in table in its written order. Keyboards of the user's table are not included,
// and a trait that an entry changes for a built-in name does not show here; has() is the one that
// takes entries into account.
QStringList modelsWith(Trait trait)
{
    QStringList models;
    for (const ModelRow &r : kModels) {
        if (r.traits & trait)
            models.append(QString::fromLatin1(r.model));
    }
    return models;
}

// The built-in names in table order, without the user's own keyboards.
QStringList allModels()
{
    QStringList models;
    for (const ModelRow &r : kModels)
        models.append(QString::fromLatin1(r.model));
    return models;
}

// Must name a row of the built-in table; this one has the LightPage trait and lists no picture
// size.
QString virtualKeyboardLayoutModel()
{
    return QStringLiteral("KBM173RGB");
}

// The picture size at zoom 1, or an invalid QSize when none is listed, which callers can tell
// apart with isValid(). KBM001HERGB gives 691 x 220; KBM003HERGB gives the invalid size unless the
// user's table has an entry for it, because userRow then works out a size from the layout.
QSize pictureSize(const QString &model)
{
    RowValues r;
    if (!row(model, &r) || r.picture.width <= 0)
        return QSize();
    return QSize(r.picture.width, r.picture.height);
}

// An invalid QSize stands for "use the whole tile", which is the case for most rows. KBM105HERGB,
// for one, is confined to 100 x 89.
QSize tilePictureBox(const QString &model)
{
    RowValues r;
    if (!row(model, &r) || r.tilePicture.width <= 0)
        return QSize();
    return QSize(r.tilePicture.width, r.tilePicture.height);
}

// The notch as a point, x being its width and y its height, with 10, 30 where the row lists none.
// It is independent of the zoom notch: KBM126HERGB has 10, 27 here and the default at zoom, while
// KBM003HERGB has the default here and 10, 35 at zoom.
QPoint enterNotchAtLoad(const QString &model)
{
    RowValues r;
    if (!row(model, &r) || r.notchAtLoad.width <= 0)
        return kDefaultEnterNotch;
    return QPoint(r.notchAtLoad.width, r.notchAtLoad.height);
}

// Falls back to the common default and not to the notch at load, so a model that needs the same
// special notch in both situations has to list it twice, as KBM167JLBTRGB does with 10, 35.
QPoint enterNotchAtZoom(const QString &model)
{
    RowValues r;
    if (!row(model, &r) || r.notchAtZoom.width <= 0)
        return kDefaultEnterNotch;
    return QPoint(r.notchAtZoom.width, r.notchAtZoom.height);
}

// Replacement rectangles for a few models, each paired with a number; an empty list means the
// model has no overrides. The first two tests go by exact name, the third by trait.
QVector<RowBandOverride> rowBandOverrides(const QString &model)
{
    // Fills in the tag and side position of a key, so each record reads like a key cell taken from
    // a layout file. The arguments are key code, x, y, width and height, in that order.
    auto rec = [](int code, int x, int y, int w, int h) {
        return keyRectInfo{code, x, y, w, h, KeyboardLayout::kKeyTag, 0};
    };
    if (model == QLatin1String("KBM143HERGB"))
        return {{1, rec(41, 22, 26, 28, 32)}};
    if (model == QLatin1String("KBM044HERGB"))
        return {{0, rec(41, 56, 51, 26, 27)}, {5, rec(224, 56, 221, 26, 27)}};
    // Holds for KBM061HERGB and KBM062HERGB. A user's entry under another name cannot get here,
    // since OwnKeyOutlines is not among the names an entry can set.
    if (has(model, OwnKeyOutlines)) {
        return {{0, rec(41, 30, 40, 23, 25)},
                {3, rec(604, 16, 123, 23, 30)},
                {4, rec(605, 16, 149, 23, 30)},
                {5, rec(224, 30, 176, 29, 58)}};
    }
    // The usual result: no overrides for this model.
    return {};
}

// Outline of a specially shaped key as a closed polygon, in coordinates that start near the key's
// own corner. It takes no model, so whether a keyboard uses such shapes is a separate question,
// answered by hasOwnKeyOutlines. A key code without a shape gives an empty path.
QPainterPath ownKeyOutline(int keyCode)
{
    // Float on purpose: the scaling below is done in single precision, and double members would
    // change the last digits of the products.
    struct Pt
    {
        float x;
        float y;
    };
    QVector<Pt> pts;
    // The corners are listed in drawing order around the key, and the path joins them in that
    // order, so exchanging two of them would make the outline cross itself. Codes not listed
    // return at once, which leaves at least four points for the loop below.
    switch (keyCode) {
    case 44: pts = {{2, 39}, {11, 65}, {35, 60}, {64, 5}, {40, 1}}; break;
    case 601: pts = {{3, 3}, {3, 59}, {25, 63}, {37, 40}, {30, 14}}; break;
    case 602: pts = {{3, 21}, {6, 38}, {32, 38}, {32, 2}, {13, 5}}; break;
    case 603: pts = {{2, 2}, {5, 32}, {29, 33}, {29, 3}}; break;
    case 604: pts = {{2, 2}, {5, 32}, {26, 33}, {26, 3}}; break;
    case 605: pts = {{2, 2}, {5, 28}, {23, 36}, {23, 3}}; break;
    default: return QPainterPath();
    }
    // The base outlines are drawn 1.4 times their size, in single precision.
    const float scale = 1.4f;
    QPainterPath path;
    for (int i = 0; i < pts.size(); ++i) {
        // Example for key code 601: its first corner 3, 3 becomes 4.2, 4.2.
        float y = pts[i].y * scale;
        // Index 4 is the last of the five corners, 40, 1. Its x is still scaled, so it ends up at
        // 56, 1 and not at 56, 1.4.
        if (keyCode == 44 && i == 4)
            y = pts[i].y; // this corner of the space bar keeps its y
        // The product is formed in float and widened to double only afterwards; converting first
        // would multiply in double and give slightly different coordinates.
        const QPointF p(double(pts[i].x * scale), double(y));
        // The first corner has to open the path with moveTo. A lineTo on an empty QPainterPath
        // would start from 0, 0 and add an edge that is not part of the key.
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    // Draws the edge from the last corner back to the first, which is why the corner lists do not
    // repeat their first point.
    path.closeSubpath();
    return path;
}

// The number of side LEDs for a model, from the most specific rule to the most general. The single
// models come first because the later test for a side light would otherwise catch them: KBM111RGB
// with haveSideLight set must give 41, not 45.
int usbSideLedCount(const QString &model, bool haveSideLight)
{
    if (model == QLatin1String("KBM205RGB"))
        return 49;
    if (model == QLatin1String("KBM111RGB"))
        return 41;
    if (model == QLatin1String("KBM196RGB") || model == QLatin1String("KBM211RGB")
        || model == QLatin1String("KBM226RGB"))
        return 50;
    // Also ahead of the general rule, so this model keeps 51 whether or not a side light is
    // reported.
    if (model == QLatin1String("KBM214BTRGB"))
        return 51;
    // Either condition is enough. A listed model such as KBM248RGB gives 45 even when
    // haveSideLight is false, and an unlisted one, including a user's own keyboard, gives 45 as
    // soon as it is true.
    if (fortyFiveLedModels().contains(model) || haveSideLight)
        return 45;
    // Neither a listed model nor one with a side light.
    return 33;
}

// Grid size by exact model name. No trait or table column is consulted, so a user's keyboard under
// a new name gets the general 22 x 6.
QSize screenGrid(const QString &model)
{
    // Hides the function of the same name in this scope and captures the model, so the tests below
    // need to pass nothing but their lists.
    auto in = [&model](std::initializer_list<const char *> models) {
        for (const char *m : models) {
            if (model == QLatin1String(m))
                return true;
        }
        return false;
    };
    // QSize(columns, rows)
    if (in({"KBM062HERGB", "KBM061HERGB"}))
        return QSize(10, 6);
    // Six rows like the general grid, but fewer columns; the 17-column group further down differs
    // in both and has five rows.
    if (in({"KBM029HERGB", "KBM028HERGB", "KBM096HERGB", "KBM095HERGB"}))
        return QSize(16, 6);
    if (in({"KBM201HERGB"}))
        return QSize(19, 6);
    if (in({"KBM058HERGB"}))
        return QSize(22, 6);
    if (in({"KBM264HERGB", "KBM082HERGB", "KBM094HERGB", "KBM076HERGB", "KBM080HERGB", "KBM261HERGB",
            "KBM081HERGB", "KBM084HERGB", "KBM088HERGB"}))
        return QSize(17, 5);
    // The widest grid, used for every model not named above.
    return QSize(22, 6);
}

// How many columns the music bars take. The key count code decides first; for codes 34, 68, 69,
// 82, 84 and 87 the model name then refines it. The name alone decides nothing: KBM151HERGB gives
// 18 with code 82 but 16 with code 84, because its name is looked for under 82 only.
int musicColumns(int keyCountCode, const QString &model)
{
    switch (keyCountCode) {
    case 18: case 21:
        return 11;
    // Three outcomes for one code: 9 for KBM044HERGB, 10 for the two models named here, whose
    // screenGrid is 10 columns wide as well, and 7 for the rest.
    case 34:
        if (model == QLatin1String("KBM044HERGB"))
            return 9;
        return in(model, {"KBM062HERGB", "KBM061HERGB"}) ? 10 : 7;
    case 61: case 62: case 63: case 65:
        return 15;
    // The code with the most exceptions. KBM001HERGB is in the long list and gives 17, KBM247HERGB
    // gives 18, KBM098HERGB gives 15, and a model in none of the lists, such as KBM002HERGB, gives
    // 16.
    case 68:
        if (seventeenColumnModels68().contains(model))
            return 17;
        if (in(model, {"KBM247HERGB", "KBM100HERGB", "KBM215HERGB"}))
            return 18;
        if (in(model, {"KBM098HERGB", "KBM099HERGB", "KBM097HERGB", "KBM101HERGB", "KBM102HERGB"}))
            return 15;
        return 16;
    case 69:
        return in(model, {"KBM262HERGB", "KBM263HERGB"}) ? 17 : 16;
    case 81: case 83:
        return 17;
    // Here the fallback of 17 lies between the two lists: the first group is one column wider, the
    // second one narrower. A new model with this code therefore needs an entry only if it departs
    // from 17.
    case 82:
        if (in(model, {"KBM151HERGB", "KBM125HERGB", "KBM126HERGB", "KBM128HERGB", "KBM127HERGB"}))
            return 18;
        if (in(model, {"KBM129HERGB", "KBM033HERGB", "KBM034HERGB", "KBM037HERGB", "KBM162HERGB", "KBM130HERGB",
                       "KBM026HERGB", "KBM157HERGB", "KBM049HERGB", "KBM055HERGB", "KBM054HERGB", "KBM032HERGB",
                       "KBM028HERGB", "KBM053HERGB", "KBM027HERGB", "KBM030HERGB", "KBM029HERGB"}))
            return 16;
        return 17;
    // The fallback is the narrowest value here, 16; six models take 18 and KBM154HERGB takes 17.
    case 84:
        if (in(model, {"KBM152HERGB", "KBM153HERGB", "KBM266HERGB", "KBM163HERGB", "KBM161HERGB", "KBM164HERGB"}))
            return 18;
        return model == QLatin1String("KBM154HERGB") ? 17 : 16;
    case 87:
        return model == QLatin1String("KBM202HERGB") ? 19 : 18;
    case 88: case 91:
        return 18;
    case 97: case 98: case 99:
        return 19;
    // A code not handled above, 0 included, gives 22, the same number of columns as the fallback
    // of screenGrid.
    default:
        return 22;
    }
}

// To be asked before ownKeyOutline is used, as that function knows key codes but not models. It
// goes through has(), so a user's entry named like one of the two built-in models with this trait
// keeps it.
bool hasOwnKeyOutlines(const QString &model)
{
    return has(model, OwnKeyOutlines);
}

} // namespace KeyboardModels
