#pragma once
// What a download writes into the keyboard's onboard memory, as pure
// functions: the four-byte entry of one key in the key-operation table of a
// layer, the table reports (0x17, fourteen entries a report), the macro
// slots (0x18, five packets a macro), the advanced-key slots (0x2A) and the
// Snap Tap pairs (0x90 sub-command 0); and the few replies a download waits
// for.
//
// Numbers in the binding records are decimal text; every entry value is
// sent as its low byte. Values that stand for a key must fit that byte: an
// entry whose key code does not fit is reported as a problem instead of
// being cut, and the download refuses it.

#include "deviceBase/deviceConstants.h"
#include "protocol/commandReports.h"

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <list>

// One key's entry of the onboard key-operation table: the function byte and
// three parameters.
struct onboardKeyFunctionEntry
{
    int function = 0;
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;

    bool operator==(const onboardKeyFunctionEntry &other) const
    {
        return function == other.function && p1 == other.p1 && p2 == other.p2 && p3 == other.p3;
    }
    bool operator!=(const onboardKeyFunctionEntry &other) const { return !(*this == other); }
};

namespace onboard {

constexpr int kEntriesPerReport = 14;
using device::kMacroSlots;
using device::kSeniorKeySlots;
using device::kSnapTapEntries;
constexpr int kMacroMaxEvents = 62;     // 4 bytes each in a 248-byte body
constexpr int kMacroBodyBytes = 248;
constexpr int kMacroMaxDelayMs = 0xffff;
constexpr int kFnKeyCode = -10;

// Layer 0 (default) is written with layer code 0, layer 1 (FN) with 2.
int layerCode(int layer);

// The leading decimal number of a text (an optional '-', then digits); 0
// when the text does not start with one.
int leadingNumber(const QByteArray &text);

// Code tables of the multimedia, mouse and shortcut pages (by choice index).
int multimediaCodeOf(int value);
int mouseKeyIsWheel(int value);
int mouseKeyButtonCode(int value);

// Two modifier usages and a key: the modifier of the lowest set mask bit
// (224 + bit), the modifier of the highest other set bit or 0, the key.
struct ModifierCodes
{
    int first = 0;
    int second = 0;
    int key = 0;
    bool hasKey = true; // false when a "mask,key" text lacks its key
};
ModifierCodes keyCombinationCodes(const QByteArray &maskCommaKey);
ModifierCodes hotKeyCodes(int index);
ModifierCodes seniorKeyCombinationCodes(const QByteArray &maskCommaKey);

// A key's binding as the profile store keeps it; type code "-1" when the
// key has none.
struct KeyBinding
{
    QByteArray typeCode = "-1";
    QByteArray count;
    QByteArray subCode;
    QByteArray value;
};

enum class SlotKind { None, Macro, SeniorKey };
// Whether the binding's entry points at a macro or an advanced-key slot.
SlotKind slotKindOf(const KeyBinding &binding);

enum class EntryProblem {
    None,
    KeyCodeDoesNotFit,   // a key code outside 0 to 255 would go into a byte
    MissingSecondNumber, // "mask,key" or "mode,channel" without its second number
};

// The entry of the key with code keyCode at `position` (0-based place in
// the layout's key list) of `layer` (0 default, 1 FN) on keyboard `model`.
// `slot` is the macro or advanced-key slot the binding was given (see
// slotKindOf). Key code 0 is an empty cell and is not looked up.
onboardKeyFunctionEntry keyFunctionEntry(int keyCode, int position, int layer, const QString &model,
                                         const KeyBinding &binding, int slot,
                                         EntryProblem *problem = nullptr);

// The entry of one key text of an advanced key: "code" or "mask,code".
onboardKeyFunctionEntry seniorKeyEntry(const QByteArray &keyText, EntryProblem *problem = nullptr);

enum class MacroProblem {
    None,
    TooManyEvents,      // more than kMacroMaxEvents
    KeyCodeDoesNotFit,  // a key event whose code is outside 0 to 255
    UnknownMouseButton, // a mouse event that is no left, right or middle button
    UnknownEventKind,   // neither "key" nor "mouse"
};

// The 248-byte body of a macro: per event its code, flags (bit 4 down,
// bit 0 mouse) and the delay before the next event (high, low byte; 0 for
// the last). Delays above 65535 ms are sent as 65535 and flagged.
struct MacroBody
{
    QByteArray bytes; // kMacroBodyBytes, or empty on a problem
    int eventCount = 0;
    bool delayCapped = false;
    MacroProblem problem = MacroProblem::None;
};
MacroBody macroBody(const macroEventList &events);

// The 80 bytes of the keyboard's Snap Tap table: per pair 1, mode, first
// key, second key, then zero entries up to 20. Pairs beyond 20 are not
// sent. *fits is false when a key code is outside 0 to 255.
QByteArray snapTapEntries(const std::list<snapTapInfoStu> &pairs, bool *fits = nullptr);

} // namespace onboard

namespace hidReport {

// 0x17: byte 2 the layer code, byte 4 the packet, byte 5 the number of
// bytes, then the low byte of each int (at most 58).
Report onboardConfigUpdate(int layerCode, int packetIndex, const QVector<int> &bytes);
void appendEntry(QVector<int> &bytes, const onboardKeyFunctionEntry &entry);

// 0x18: the five packets of a macro slot. Packet 0 carries the play mode
// (sub-code - 1), the body length (events x 4) and the repeat count, then
// body bytes 0 to 49; packets 1 to 3 58 body bytes each; packet 4 the last
// 24.
std::array<Report, 5> macroPackets(int slot, int subCode, int repeatCount, const onboard::MacroBody &body);
// One packet of a slot that the profile does not use: all-zero payload.
Report macroClearPacket(int slot, int packet);

// 0x2A: an advanced key in a slot; a null record (an id that the store
// does not hold) sends kind 0 with a zero payload.
Report seniorKeyReport(int slot, const seniorKeyInfoStu *record, onboard::EntryProblem *problem = nullptr);
Report seniorKeyClear(int slot);

// 0x90 sub-command 0: Snap Tap entries 1 to 10 (packet 0) or 11 to 20
// (packet 1) of the 80-byte table.
Report snapTapPacket(int packet, const QByteArray &entries);

} // namespace hidReport

// The keyboard's replies that a download waits for. `length` is the number
// of bytes that came from the keyboard.
namespace onboardReply {

bool isMacroAck(const QByteArray &report, int length);   // 0x19
bool isSnapTapAck(const QByteArray &report, int length); // 0x24 with byte 2 = 0
// Byte 13 of a status report (0x01 with byte 5 not 0); 0 when the report
// is none or carries no download status.
int downloadStatus(const QByteArray &report, int length);

} // namespace onboardReply
