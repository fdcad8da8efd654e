#pragma once
// The keyboard model table: what differs from one keyboard model to another
// (light frame length, pictures and their sizes, the keyboard view's notches,
// row bands and key outlines, per-model behaviour of the pages). Model names
// are compared exactly, and nothing is read from the letters of a name; a
// model without a row has the defaults, which are those of a keyboard with
// no magnetic keys, no lighting page and no firmware this build updates.
//
// A keyboard of the user's own supported-device table has a row made from
// its entry: its magnetic switches, picture size, the traits its "traits"
// object sets, the Enter key's notches and its tile's picture box. What the
// entry leaves out is the built-in row's of the same model, if there is
// one, else the defaults of a keyboard the user adds: the lighting page
// and no other trait, the picture as large as the layout's keys.

#include "keyboardLayout/keyboardLayoutFile.h"

#include <QPainterPath>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace KeyboardModels {

// Per-model rules that are a yes or no.
enum Trait : unsigned {
    // A light frame is ten reports instead of nine.
    LongLightFrame = 1u << 0,
    // The keyboard reports its mode (status byte 14) and the picture
    // follows it ("Keyboard_<model>_<mode>.png").
    FollowsKeyboardMode = 1u << 1,
    // Supports Snap Tap whatever its status report says.
    SnapTapByModel = 1u << 2,
    // The device page and the custom-key page offer the lighting pages (keys
    // and side light).
    LightPage = 1u << 3,
    // Magnetic (Hall-effect) keys: at open the link asks for the travel
    // range, the anti-shake value and the report rate.
    Magnetic = 1u << 4,
    // The empty cells 16 to 21 of the top row hold the media keys and the
    // light controls in the onboard key table.
    MediaTopRow = 1u << 5,
    // Key codes 255 and above (keys 601 to 604) go into the onboard key table
    // as they are.
    WideKeyCodes = 1u << 6,
    // Keys 44 and 601 to 605 have outlines of their own.
    OwnKeyOutlines = 1u << 7,
    // Round keycaps.
    RoundKeycaps = 1u << 8,
    // The lower strip of the special Enter key starts further right.
    ShiftedEnterStrip = 1u << 9,
    // The apostrophe key keeps the label of its layout in the key picker.
    KeepsApostropheLabel = 1u << 10,
    // The key left of Backspace and the extra ISO/ABNT key sit elsewhere in
    // the layout.
    IsoKeysElsewhere = 1u << 11,
    // The window shows the edition's logo for this model.
    EditionLogo = 1u << 12,
    // Every music bar of the light engine is one column wide.
    OneColumnMusicBars = 1u << 13,
    // The performance page offers to keep the keyboard from sleeping.
    ProhibitSleepOption = 1u << 14,
    // The custom-key page offers no key-configuration function.
    NoKeyConfigFunction = 1u << 15,
    // Firmware comes as update files of the chip vendor's library (Windows
    // only): never offered by this build.
    ChipVendorFirmware = 1u << 16,
    // Firmware images are compiled into the program.
    CompiledInFirmware = 1u << 17,
    // The music bars take the colours in their own order.
    OwnMusicPalette = 1u << 18,
    // Firmware images of the Hall-effect family come from the update server.
    HallEffectFirmware = 1u << 19,
};

bool has(const QString &model, Trait trait);
// Every built-in model with the trait, in the table's order.
QStringList modelsWith(Trait trait);
// Every built-in model of the table, in its order.
QStringList allModels();

// The trait a user's entry sets under a name of its "traits" object; false
// for a name that is none.
bool traitOfUserName(const QByteArray &name, Trait *trait);

// The layout the virtual keyboard shows.
QString virtualKeyboardLayoutModel();

// Picture box of a model on a device tile; an empty size for the whole tile.
QSize tilePictureBox(const QString &model);

// Picture size of a model at zoom 1; an empty size for a model not listed.
// A keyboard of the user's file whose entry gives none has the extent of
// its layout's keys (600 x 250 while its layout cannot be read).
QSize pictureSize(const QString &model);

// Notch (width of the cut-away left part of the lower row, height of the
// upper row) of the L-shaped Enter key as the layout is loaded.
QPoint enterNotchAtLoad(const QString &model);

// The same notch as the keyboard frame scales it on a zoom.
QPoint enterNotchAtZoom(const QString &model);

// A row band that replaces the first cell of a grid row (0 to 5).
struct RowBandOverride
{
    int row;
    keyRectInfo record;
};
QVector<RowBandOverride> rowBandOverrides(const QString &model);

// The light engine: LEDs of the side light strip in a USB light frame (33
// unless the model has more, 45 for any model with a side light)...
int usbSideLedCount(const QString &model, bool haveSideLight);
// ...the grid (columns, rows) the screen-colour effect samples...
QSize screenGrid(const QString &model);
// ...and the key columns the music bars spread over, by the layout's key
// count code.
int musicColumns(int keyCountCode, const QString &model);

// Models whose keys 44 and 601 to 605 have outlines of their own.
bool hasOwnKeyOutlines(const QString &model);

// The outline of such a key (44, 601 to 605) in the key's own coordinates;
// an empty path for any other key code.
QPainterPath ownKeyOutline(int keyCode);

} // namespace KeyboardModels
