/*
 * Turns key bindings, macros, advanced keys and Snap Tap pairs into the bytes a keyboard stores,
 * and reads the replies a download waits for. The work has two stages: functions in onboard build
 * four-byte entries or whole table bodies and report what does not fit, then functions in
 * hidReport place those values in packets. The second stage cuts numbers to their low byte without
 * a word, so a caller has to look at the problem, fits or delayCapped result before it sends. A
 * macro goes through macroBody and then macroPackets, Snap Tap pairs through snapTapEntries and
 * then snapTapPacket. The functions share no changing state; each result depends on the arguments
 * alone.
 */
#include "protocol/onboardReports.h"
#include "keyboardLayout/keyboardModelTables.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <cstring>

namespace onboard {

namespace {

// The three sizes must cover the macro body exactly: 50 bytes in the first packet, three times 58,
// then 24, which makes 248 (kMacroBodyBytes).
constexpr int kMacroPacketBytes = 58;
constexpr int kMacroFirstPacketBytes = 50;
constexpr int kMacroLastPacketBytes = 24;

// The text of a fixed-size record field, up to its NUL.
template <size_t N> QByteArray fieldText(const char (&field)[N])
{
    // strnlen stops at N, so a field filled to its last byte without a NUL is taken whole and
    // nothing behind it is read.
    return QByteArray(field, int(strnlen(field, N)));
}

// The leading decimal number of text: an optional '-' and at least one
// digit. Saturates instead of overflowing.
bool parseLeading(const QByteArray &text, int *out)
{
    int i = 0;
    const bool negative = i < text.size() && text.at(i) == '-';
    if (negative)
        ++i;
    long long value = 0;
    const int firstDigit = i;
    // The limit is applied at each digit, so the product stays far inside long long however many
    // digits follow. A negative text ends at -INT_MAX.
    for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text.at(i) - '0'), INT_MAX);
    // An empty text, a lone "-" or a leading blank ends here with 0 and false, which lets a caller
    // tell "no number" from a real 0.
    if (i == firstDigit) {
        *out = 0;
        return false;
    }
    *out = int(negative ? -value : value);
    return true;
}

bool fitsByte(int value)
{
    return value >= 0 && value <= 0xff;
}

void flag(EntryProblem *problem, EntryProblem what)
{
    // The first problem found is kept; later ones do not replace it. Callers that do not care may
    // pass null.
    if (problem && *problem == EntryProblem::None)
        *problem = what;
}

// A key code that goes into an entry byte as it is.
int keyByte(int code, EntryProblem *problem)
{
    // The code is returned unchanged even when it does not fit; the problem is the sole sign of
    // it.
    if (!fitsByte(code))
        flag(problem, EntryProblem::KeyCodeDoesNotFit);
    return code;
}

// Two places have to hold the whole mask. Mask 5 (bits 0 and 2) gives 224 and 226; mask 7 gives
// the same pair, because bits between the lowest and the highest are dropped.
void modifierUsages(int mask, int *first, int *second)
{
    *first = 0;
    *second = 0;
    // Without a set bit, lowest would stay -1 and first would become 223, which is no modifier, so
    // both stay 0.
    if (mask <= 0)
        return;
    int lowest = -1;
    int highest = -1;
    for (int bit = 0; bit < 31; ++bit) {
        if (mask & (1 << bit)) {
            if (lowest < 0)
                lowest = bit;
            highest = bit;
        }
    }
    *first = 224 + lowest;
    // With a single bit, second stays 0. The entry builders read that 0 as "one modifier" and
    // choose the shorter form.
    if (highest != lowest)
        *second = 224 + highest;
}

// "5,6" gives first 224, second 226 and key 6. Without a comma the whole text is the mask.
ModifierCodes maskAndKey(const QByteArray &text)
{
    ModifierCodes codes;
    const int comma = text.indexOf(',');
    int mask = 0;
    parseLeading(comma < 0 ? text : text.left(comma), &mask);
    modifierUsages(mask, &codes.first, &codes.second);
    // A missing comma or a comma with no number behind it leaves key at 0 and hasKey false; the
    // callers turn that into MissingSecondNumber.
    codes.hasKey = comma >= 0 && parseLeading(text.mid(comma + 1), &codes.key);
    return codes;
}

// The fixed entries of the empty cells 16 to 21 on models whose top row
// holds the media keys and the light controls there.
bool emptyCellEntry(const QString &model, int position, onboardKeyFunctionEntry *entry)
{
    static const onboardKeyFunctionEntry cells[6] = {{7, 18, 0, 0}, {7, 17, 0, 0}, {7, 16, 0, 0},
                                                     {2, 2, 0, 0},  {3, 1, 0, 0},  {3, 0, 0, 0}};
    // The range test also guards the index below: position 19 takes cells[3]. When it fails,
    // *entry is left as the caller set it.
    if (!KeyboardModels::has(model, KeyboardModels::MediaTopRow) || position < 16 || position > 21)
        return false;
    *entry = cells[position - 16];
    return true;
}

// The entry of a key without a binding: its own code under function 0, apart from the codes listed
// here. Codes 601 to 604 arrive only for models with WideKeyCodes, since keyFunctionEntry turns
// them into 255 for the rest.
onboardKeyFunctionEntry unboundEntry(int c, EntryProblem *problem)
{
    switch (c) {
    case kFnKeyCode: return {1, 0, 0, 0};
    case 215: return {7, 50, 0, 0};
    case 127: return {7, 18, 0, 0};
    case 129: return {7, 17, 0, 0};
    case 128: return {7, 16, 0, 0};
    case 601: return {19, 224, 29, 0}; // Ctrl+Z
    case 602: return {19, 224, 27, 0}; // Ctrl+X
    case 603: return {19, 224, 6, 0};  // Ctrl+C
    case 604: return {19, 224, 25, 0}; // Ctrl+V
    default: return {0, keyByte(c, problem), 0, 0};
    }
}

// Sub-code 3 carries a value of up to two bytes: its hexadecimal digits,
// the leading one or two as p2 and the last two as p3.
onboardKeyFunctionEntry twoByteFunction(int v)
{
    // A value of one byte needs no splitting. 500 is 0x1f4, three digits, so p2 becomes 1 and p3
    // 0xf4 (244); with four digits, such as 0x1234, p2 takes 0x12.
    if (v <= 0xff)
        return {17, 3, 0, v};
    const QByteArray hex = QByteArray::number(v, 16);
    const int p2 = (hex.size() == 3 ? hex.left(1) : hex.left(2)).toInt(nullptr, 16);
    const int p3 = hex.right(2).toInt(nullptr, 16);
    return {17, 3, p2, p3};
}

// For most sub-codes the sub-code itself is p1 and the value p2. Sub-codes 3 and 11 need both
// remaining bytes, and an unknown one falls back to the key's own code.
onboardKeyFunctionEntry keyConfigEntry(int s, const KeyBinding &binding, int c, EntryProblem *problem)
{
    const int v = leadingNumber(binding.value);
    switch (s) {
    case 0: return {17, 0, 0, 0};
    case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 10: return {17, s, v, 0};
    case 3: return twoByteFunction(v);
    case 11: {
        const int comma = binding.value.indexOf(',');
        int w = 0;
        // "2,5" gives {17, 11, 2, 5}. Without a second number w stays 0 and an entry is still
        // returned, so the flag is what stops it.
        if (comma < 0 || !parseLeading(binding.value.mid(comma + 1), &w))
            flag(problem, EntryProblem::MissingSecondNumber);
        return {17, 11, v, w};
    }
    default: return {0, keyByte(c, problem), 0, 0};
    }
}

} // namespace

int layerCode(int layer)
{
    // Any layer other than 0 gets 2, not just layer 1.
    return layer == 0 ? 0 : 2;
}

int leadingNumber(const QByteArray &text)
{
    int value = 0;
    // The success result is dropped here, so "0" and "abc" look alike. Code that must tell them
    // apart calls parseLeading itself.
    parseLeading(text, &value);
    return value;
}

int multimediaCodeOf(int value)
{
    static const int codes[16] = {16, 17, 18, 19, 20, 21, 22, 23, 48, 50, 52, 35, 32, 56, 57, 33};
    // An index outside the table gives 0 instead of reading past it.
    return value >= 0 && value < 16 ? codes[value] : 0;
}

int mouseKeyIsWheel(int value)
{
    return value == 3 || value == 4 ? 1 : 0;
}

int mouseKeyButtonCode(int value)
{
    // For the two wheel values, 3 and 4, the codes are 1 and 255; as a signed byte 255 is -1.
    static const int codes[7] = {1, 4, 2, 1, 255, 16, 8};
    return value >= 0 && value < 7 ? codes[value] : 0;
}

ModifierCodes keyCombinationCodes(const QByteArray &maskCommaKey)
{
    return maskAndKey(maskCommaKey);
}

ModifierCodes hotKeyCodes(int index)
{
    static const int table[12][2] = {{226, 61}, {226, 43}, {227, 7},  {227, 8},  {227, 15}, {224, 6},
                                     {224, 27}, {224, 25}, {224, 9},  {224, 17}, {224, 19}, {224, 22}};
    ModifierCodes codes;
    // An unknown index leaves first and key at 0 while hasKey keeps its default of true. No
    // shortcut has a second modifier, so second is 0 throughout.
    if (index >= 0 && index < 12) {
        codes.first = table[index][0];
        codes.key = table[index][1];
    }
    return codes;
}

ModifierCodes seniorKeyCombinationCodes(const QByteArray &maskCommaKey)
{
    // Blanks are removed first because parseLeading accepts none before the number;
    // keyCombinationCodes takes its text as it stands.
    return maskAndKey(maskCommaKey.trimmed());
}

SlotKind slotKindOf(const KeyBinding &binding)
{
    // The type code is read in the same way as in keyFunctionEntry, so both see the same number
    // for one text.
    switch (static_cast<keyBindingTypeCode>(leadingNumber(binding.typeCode))) {
    case keyBindingTypeCode::Macro: return SlotKind::Macro;
    case keyBindingTypeCode::SeniorKeys: return SlotKind::SeniorKey;
    default: return SlotKind::None;
    }
}

onboardKeyFunctionEntry keyFunctionEntry(int keyCode, int position, int layer, const QString &model,
                                         const KeyBinding &binding, int slot, EntryProblem *problem)
{
    // The problem is cleared first, since flag keeps an earlier value and a variable reused from
    // key to key would carry the old one along.
    if (problem)
        *problem = EntryProblem::None;
    if (keyCode == 0) {
        onboardKeyFunctionEntry entry;
        // The result can be ignored: where the model or position has no fixed entry, the fresh
        // entry stays all zero.
        emptyCellEntry(model, position, &entry);
        return entry;
    }
    // Only one model has key codes above 255; elsewhere they all send 255.
    const int c = keyCode >= 255 && !KeyboardModels::has(model, KeyboardModels::WideKeyCodes) ? 255 : keyCode;
    const int type = leadingNumber(binding.typeCode);
    const int v = leadingNumber(binding.value);
    const int s = leadingNumber(binding.subCode);

    switch (type) {
    case -1: return unboundEntry(c, problem);
    case 0: // remap
        // The two special negative values are picked out before keyByte, which would flag them as
        // not fitting.
        if (v == -20)
            return {20, 0, 0, 0};
        if (v == kFnKeyCode)
            return {1, 0, 0, 0};
        return {0, keyByte(v, problem), 0, 0};
    case 1: return {16, keyByte(c, problem), slot, 0}; // macro
    case 2: { // key combination
        const ModifierCodes m = keyCombinationCodes(binding.value);
        if (!m.hasKey)
            flag(problem, EntryProblem::MissingSecondNumber);
        // Called for the check alone; a MissingSecondNumber set just before stays in place.
        keyByte(m.key, problem);
        // The key moves back one place when there is a second modifier: "1,6" gives {19, 224, 6,
        // 0} and "5,6" gives {19, 224, 226, 6}.
        return m.second == 0 ? onboardKeyFunctionEntry{19, m.first, m.key, 0}
                             : onboardKeyFunctionEntry{19, m.first, m.second, m.key};
    }
    case 3: return {7, multimediaCodeOf(v), 0, 0};
    case 4: return {18, mouseKeyIsWheel(v), mouseKeyButtonCode(v), 0};
    case 5: return {0, 0, 0, 0}; // disabled
    case 6: case 7: case 8: // text, profile switch, application: done by the computer
        // p2 tells the layers apart and p3 carries the key's code, which must therefore fit a
        // byte.
        return {22, 0, layer == 0 ? 88 : 99, keyByte(c, problem)};
    case 9: {
        const ModifierCodes m = hotKeyCodes(v);
        return {19, m.first, m.key, 0};
    }
    case 19: return keyConfigEntry(s, binding, c, problem);
    case 20: return {2, v, 0, 0};
    case 21: return {3, v, 0, 0};
    case 22: return {4, v, 0, 0};
    case 23: return {5, v, 0, 0};
    case 24: return {6, v, 0, 0};
    case 25: return {8, v, 0, 0};
    case 26:
        // An empty sub-code reads as 0 and so takes the first form. Type 34 below shares function
        // 17 with p1 4 for sub-code 0 but uses 6 instead of 5 for sub-code 1.
        if (s == 0 || s == 1)
            return {17, s == 0 ? 4 : 5, v, 0};
        return {0, keyByte(c, problem), 0, 0};
    case 27: return {9, 0, 0, 0};
    case 30: return {10, v, 0, 0};
    case 31: return {11, v, 0, 0};
    case 32: return {12, v, 0, 0};
    case 33: return {13, v, 0, 0};
    case 34:
        if (s == 0 || s == 1)
            return {17, s == 0 ? 4 : 6, v, 0};
        return {0, keyByte(c, problem), 0, 0};
    // The slot is p1 here, whereas a macro entry has the key code there and the slot in p2.
    case 40: return {23, slot, 0, 0}; // advanced key
    case 45: return {24, v, 0, 0};
    case 46: return {25, v, 0, 0};
    case 50: return {26, 0, 1, 0};
    default: return {0, keyByte(c, problem), 0, 0};
    }
}

onboardKeyFunctionEntry seniorKeyEntry(const QByteArray &keyText, EntryProblem *problem)
{
    if (problem)
        *problem = EntryProblem::None;
    const QByteArray text = keyText.trimmed();
    // The comma decides the form. A plain code must be a number as a whole: "12ab" gives 0 here,
    // although leadingNumber would read 12. An empty text gives the zero entry without a problem.
    if (!text.contains(',')) {
        bool ok = false;
        int code = text.toInt(&ok);
        if (!ok)
            code = 0;
        return {0, keyByte(code, problem), 0, 0};
    }
    const ModifierCodes m = seniorKeyCombinationCodes(text);
    if (!m.hasKey)
        flag(problem, EntryProblem::MissingSecondNumber);
    keyByte(m.key, problem);
    // 0x13 is 19, the function of an ordinary key combination, and the key's place follows the
    // same rule as there.
    return m.second == 0 ? onboardKeyFunctionEntry{0x13, m.first, m.key, 0}
                         : onboardKeyFunctionEntry{0x13, m.first, m.second, m.key};
}

MacroBody macroBody(const macroEventList &events)
{
    MacroBody body;
    body.eventCount = int(events.size());
    // 62 events of 4 bytes fill the 248 bytes exactly. One more would make the padding length at
    // the end negative.
    if (body.eventCount > kMacroMaxEvents) {
        body.problem = MacroProblem::TooManyEvents;
        return body;
    }
    // Every event carries the delay of the event after it; the last one 0.
    QVector<int> delays;
    for (const macroEventInfoStu &event : events)
        delays.append(leadingNumber(fieldText(event.delay)));
    // The extra 0 makes the list one longer than the events, so the look-ahead below stays in
    // range for the last one. Delays 5, 20, 30 are sent as 20, 30, 0; the first event's own delay
    // is not used.
    delays.append(0);

    // Bytes are gathered in a local and handed to body at the very end, so each early return
    // leaves body.bytes empty. eventCount is already set by then.
    QByteArray bytes;
    bytes.reserve(kMacroBodyBytes);
    int i = 0;
    for (const macroEventInfoStu &event : events) {
        const QByteArray kind = fieldText(event.type);
        int code = 0;
        bool mouse = false;
        // "key" is looked for first, so a kind containing both words counts as a key event.
        if (kind.contains("key")) {
            code = leadingNumber(fieldText(event.keyCode));
            if (!fitsByte(code)) {
                body.problem = MacroProblem::KeyCodeDoesNotFit;
                return body;
            }
        } else if (kind.contains("mouse")) {
            mouse = true;
            // Press and release of a button share one code; which of them it was comes from
            // operateExplain further down.
            switch (leadingNumber(fieldText(event.keyCode))) {
            case 513: case 514: code = 1; break; // left button down, up
            case 516: case 517: code = 2; break; // right
            case 519: case 520: code = 4; break; // middle
            default:
                body.problem = MacroProblem::UnknownMouseButton;
                return body;
            }
        } else {
            body.problem = MacroProblem::UnknownEventKind;
            return body;
        }
        int delay = delays.at(++i);
        // A negative delay is raised to 0 and sets delayCapped as well, so the flag means
        // "changed", not just "too long".
        if (delay < 0 || delay > kMacroMaxDelayMs) {
            delay = std::clamp(delay, 0, kMacroMaxDelayMs);
            body.delayCapped = true;
        }
        // Anything but exactly "down" is sent as a release.
        const bool down = fieldText(event.operateExplain) == "down";
        bytes.append(char(code));
        bytes.append(char((down ? 0x10 : 0x00) | (mouse ? 0x01 : 0x00)));
        // High byte first: 300 ms is 0x012c and goes out as 1 and 44.
        bytes.append(char(delay >> 8));
        bytes.append(char(delay & 0xff));
    }
    // The body has its full length whatever the event count, as macroPackets cuts it at fixed
    // offsets.
    bytes.append(QByteArray(kMacroBodyBytes - bytes.size(), '\0'));
    body.bytes = bytes;
    return body;
}

QByteArray snapTapEntries(const std::list<snapTapInfoStu> &pairs, bool *fits)
{
    if (fits)
        *fits = true;
    QByteArray entries;
    for (const snapTapInfoStu &pair : pairs) {
        // Pairs past the end of the table are not looked at, so a bad key code among them does not
        // clear *fits.
        if (entries.size() == 4 * kSnapTapEntries)
            break;
        // The pair is still written, cut to its low byte (300 becomes 44), so the table keeps its
        // shape and *fits must decide whether it is sent.
        if (!fitsByte(pair.key1Code) || !fitsByte(pair.key2Code)) {
            if (fits)
                *fits = false;
        }
        entries.append(char(1));
        entries.append(char(pair.mode & 0xff));
        entries.append(char(pair.key1Code & 0xff));
        entries.append(char(pair.key2Code & 0xff));
    }
    entries.append(QByteArray(4 * kSnapTapEntries - entries.size(), '\0'));
    return entries;
}

} // namespace onboard

namespace hidReport {

namespace {

unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(value & 0xff);
}

// Fills the six bytes that the download packets have in common. The report starts all zero, so
// byte 3 and any payload byte not written later go out as 0; length counts payload from byte 6.
Report onboardHeader(unsigned char command, int slot, int packet, int length)
{
    Report report{};
    report[0] = 0x01;
    report[1] = command;
    report[2] = lowByte(slot);
    report[4] = lowByte(packet);
    report[5] = lowByte(length);
    return report;
}

void copyBytes(Report &report, int at, const QByteArray &from, int offset, int count)
{
    // Stops at the end of the source, leaving zeros behind it. The report's end is not tested: at
    // + count has to lie within it.
    for (int i = 0; i < count && offset + i < from.size(); ++i)
        report[size_t(at + i)] = static_cast<unsigned char>(from.at(offset + i));
}

} // namespace

Report onboardConfigUpdate(int layerCode, int packetIndex, const QVector<int> &bytes)
{
    // Fourteen entries are 56 bytes and fit; values past the 58th are left out, and byte 5 tells
    // how many were taken.
    const int count = std::min(int(bytes.size()), 58);
    Report report = onboardHeader(0x17, layerCode, packetIndex, count);
    for (int i = 0; i < count; ++i)
        report[size_t(6 + i)] = lowByte(bytes.at(i));
    return report;
}

void appendEntry(QVector<int> &bytes, const onboardKeyFunctionEntry &entry)
{
    // Values stay whole ints here and are cut to bytes in onboardConfigUpdate.
    bytes << entry.function << entry.p1 << entry.p2 << entry.p3;
}

std::array<Report, 5> macroPackets(int slot, int subCode, int repeatCount, const onboard::MacroBody &body)
{
    std::array<Report, 5> packets{};
    Report &first = packets[0];
    first = onboardHeader(0x18, slot, 0, onboard::kMacroPacketBytes);
    // Sub-codes count from 1 and the play mode from 0, so sub-code 1 is sent as 0.
    first[7] = lowByte(subCode - 1);
    // At most 62 * 4 = 248 for a body without a problem, which still fits the byte.
    first[9] = lowByte(body.eventCount * 4);
    first[11] = lowByte(repeatCount);
    // Bytes 6 to 13 belong to the macro's settings; those 8 and the 50 body bytes make up the
    // length of 58.
    copyBytes(first, 14, body.bytes, 0, onboard::kMacroFirstPacketBytes);
    for (int n = 1; n <= 3; ++n) {
        packets[size_t(n)] = onboardHeader(0x18, slot, n, onboard::kMacroPacketBytes);
        // Packets 1 to 3 start at body bytes 50, 108 and 166 and end before 224, which is where
        // packet 4 takes over.
        copyBytes(packets[size_t(n)], 6, body.bytes,
                  onboard::kMacroFirstPacketBytes + onboard::kMacroPacketBytes * (n - 1),
                  onboard::kMacroPacketBytes);
    }
    packets[4] = onboardHeader(0x18, slot, 4, onboard::kMacroLastPacketBytes);
    copyBytes(packets[4], 6, body.bytes, onboard::kMacroBodyBytes - onboard::kMacroLastPacketBytes,
              onboard::kMacroLastPacketBytes);
    return packets;
}

Report macroClearPacket(int slot, int packet)
{
    // The length byte is the same as in a filled packet of that number, although the payload is
    // zero.
    return onboardHeader(0x18, slot, packet,
                         packet == 4 ? onboard::kMacroLastPacketBytes : onboard::kMacroPacketBytes);
}

namespace {

void putEntry(Report &report, int at, const onboardKeyFunctionEntry &entry)
{
    report[size_t(at)] = lowByte(entry.function);
    report[size_t(at + 1)] = lowByte(entry.p1);
    report[size_t(at + 2)] = lowByte(entry.p2);
    report[size_t(at + 3)] = lowByte(entry.p3);
}

template <size_t N> QByteArray keyText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

} // namespace

Report seniorKeyReport(int slot, const seniorKeyInfoStu *record, onboard::EntryProblem *problem)
{
    if (problem)
        *problem = onboard::EntryProblem::None;
    Report report = seniorKeyClear(slot);
    if (!record)
        return report;
    // seniorKeyEntry clears the problem it is given, so each key gets its own p. Passing problem
    // straight on would let a good later key wipe out the fault of an earlier one.
    auto entryOf = [problem](const char(&field)[16]) {
        onboard::EntryProblem p = onboard::EntryProblem::None;
        const onboardKeyFunctionEntry entry = onboard::seniorKeyEntry(keyText(field), &p);
        if (problem && *problem == onboard::EntryProblem::None)
            *problem = p;
        return entry;
    };
    // Written before the kinds are told apart, so an unknown kind is sent with its number and an
    // otherwise zero payload.
    report[6] = lowByte(record->type);
    switch (record->type) {
    case 1: // dynamic keystroke: travel points, then per key its entry and four actions
        // values holds the actions of the four keys in 0 to 15 and the travel points in 16 to 19.
        // Key 3 has its entry in bytes 35 to 38 and its actions, values 12 to 15, in bytes 39 to
        // 42.
        for (int i = 0; i < 4; ++i)
            report[size_t(7 + i)] = lowByte(record->values[16 + i]);
        for (int key = 0; key < 4; ++key) {
            putEntry(report, 11 + 8 * key, entryOf(record->keys[key]));
            for (int i = 0; i < 4; ++i)
                report[size_t(15 + 8 * key + i)] = lowByte(record->values[4 * key + i]);
        }
        break;
    case 2: // mod-tap: hold key, tap key, hold time in 10 ms
        putEntry(report, 7, entryOf(record->keys[0]));
        putEntry(report, 11, entryOf(record->keys[1]));
        // The division drops the rest: 205 ms is sent as 20. 2559 ms is the longest time whose
        // result, 255, fits the byte.
        report[15] = lowByte(record->values[20] / 10);
        break;
    case 3: // toggle
        putEntry(report, 7, entryOf(record->keys[0]));
        break;
    default:
        break;
    }
    return report;
}

Report seniorKeyClear(int slot)
{
    // The length is 50 for every kind, however little of the payload a kind fills.
    return onboardHeader(0x2a, slot, 0, 50);
}

Report snapTapPacket(int packet, const QByteArray &entries)
{
    Report report = onboardHeader(0x90, 0, packet, 40);
    // Packet 1 takes bytes 40 to 79, the second half of the table.
    copyBytes(report, 6, entries, 40 * packet, 40);
    return report;
}

} // namespace hidReport

namespace onboardReply {

bool isMacroAck(const QByteArray &report, int length)
{
    // Both sizes are tested because the buffer may be longer than what the keyboard sent; bytes
    // past length are not part of the reply.
    return length >= 2 && report.size() >= 2 && quint8(report.at(1)) == 0x19;
}

bool isSnapTapAck(const QByteArray &report, int length)
{
    return length >= 3 && report.size() >= 3 && quint8(report.at(1)) == 0x24 && report.at(2) == 0;
}

int downloadStatus(const QByteArray &report, int length)
{
    // The sizes come first so that no byte is read past the end. A status byte of 0 gives the same
    // result as a report without one.
    if (length < 14 || report.size() < 14 || quint8(report.at(1)) != 0x01 || report.at(5) == 0)
        return 0;
    return quint8(report.at(13));
}

} // namespace onboardReply
