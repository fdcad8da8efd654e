// Reading back a simulated keyboard's onboard memory.

#include "drovikSdkSimOnboard.h"

namespace drovik {
namespace sim {

namespace {

// Bytes 0 to 5 of a report are its header, and byte 5 holds the payload length.
constexpr int kPayloadAt = 6;
constexpr int kMacroBodyBytes = 248;

quint8 byteAt(const QByteArray &report, int index)
{
    return index >= 0 && index < report.size() ? quint8(report.at(index)) : 0;
}

} // namespace

// Joins a layer's packets from 0 up to the first one missing, so nothing behind a gap is returned.
// The map key is the layer code times 256 plus the packet number: layer 2, packet 3 is key 515.
QByteArray onboardKeyTable(const KeyboardState &state, int layerCode)
{
    QByteArray entries;
    for (int packet = 0; packet < 256; ++packet) {
        const auto it = state.keyTables.constFind(layerCode << 8 | packet);
        if (it == state.keyTables.constEnd())
            break;
        entries.append(it.value().mid(kPayloadAt, byteAt(it.value(), 5)));
    }
    return entries;
}

// A macro spans five packets whose body parts add up to 50 + 3 * 58 + 24 = 248 bytes. A missing
// packet reads as empty: complete turns false, and the bytes of later packets move forward before
// the zero padding.
OnboardMacro onboardMacro(const KeyboardState &state, int slot)
{
    OnboardMacro macro;
    QList<QByteArray> packets;
    for (int packet = 0; packet < 5; ++packet)
        packets.append(state.macros.value(slot << 8 | packet));
    macro.complete = true;
    for (const QByteArray &packet : packets)
        macro.complete = macro.complete && !packet.isEmpty();
    macro.playMode = byteAt(packets.at(0), 7);
    macro.bodyLength = byteAt(packets.at(0), 9);
    macro.repeatCount = byteAt(packets.at(0), 11);
    macro.body = packets.at(0).mid(14, 50);
    for (int packet = 1; packet <= 3; ++packet)
        macro.body.append(packets.at(packet).mid(kPayloadAt, 58));
    macro.body.append(packets.at(4).mid(kPayloadAt, 24));
    macro.body = macro.body.leftJustified(kMacroBodyBytes, '\0', true);
    return macro;
}

QByteArray onboardAdvancedKey(const KeyboardState &state, int slot)
{
    const QByteArray report = state.advancedKeys.value(slot);
    return report.isEmpty() ? QByteArray() : report.mid(kPayloadAt, 50);
}

// Yields 20 entries of 4 bytes each, zero-filled where the 80-byte table is shorter.
QList<QByteArray> onboardSnapTapEntries(const KeyboardState &state)
{
    QList<QByteArray> entries;
    for (int i = 0; i < 20; ++i)
        entries.append(state.snapTapEntries.mid(4 * i, 4).leftJustified(4, '\0', true));
    return entries;
}

} // namespace sim
} // namespace drovik
