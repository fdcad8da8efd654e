/*
 * Builds the lighting reports for both connections: full colour frames over USB, and a compact
 * state or custom colours for the receiver. Colour data is cut into groups of 18 LEDs, with an
 * index byte that numbers the reports of a group. The USB frame has one writer that fills a
 * caller's buffer, and the list version wraps it and copies the result. The light-state report
 * instead sends a mode number with just the few values that mode needs.
 */
#include "protocol/lightReports.h"

#include "drovikSdkLight.h"
#include "keyboardLayout/keyboardModelTables.h"

#include <QSet>

#include <algorithm>

namespace lightReports {

namespace {

QByteArray newReport(quint8 command)
{
    QByteArray report(kReportSize, '\0');
    report[0] = char(0x01);
    report[1] = char(command);
    return report;
}

// A report of colour bytes: byte 2 the kind or slot, byte 4 the index,
// byte 5 the length, the low byte of each entry from byte 6.
QByteArray colourReport(quint8 command, int kindOrSlot, int index, const QList<int> &bytes)
{
    QByteArray report = newReport(command);
    // Entries that do not fit after the 6 header bytes are dropped, and byte 5 gives the number
    // actually written.
    const int length = std::min(int(bytes.size()), kReportSize - 6);
    report[2] = char(kindOrSlot);
    report[4] = char(index);
    report[5] = char(length);
    for (int i = 0; i < length; ++i)
        report[6 + i] = char(bytes.at(i) & 0xff);
    return report;
}

void appendColour(QList<int> *bytes, const QColor &colour)
{
    bytes->append(colour.red());
    bytes->append(colour.green());
    bytes->append(colour.blue());
}

// Reports of 18 colours, the last one carrying the rest.
void appendChunks(QList<QByteArray> *reports, const QColor *colours, int count,
                  QByteArray (*build)(int, int, const QList<int> &), int slotOrKind)
{
    QList<int> bytes;
    int index = 0;
    for (int n = 0; n < count; ++n) {
        appendColour(&bytes, colours[n]);
        // A report is closed when 18 colours are collected or the input ends: 132 keys give seven
        // full reports and one of 6. The second test is what sends the remainder; a count of 0
        // produces no report.
        if ((n + 1) % kLedsPerReport == 0 || n + 1 == count) {
            reports->append(build(slotOrKind, index++, bytes));
            bytes.clear();
        }
    }
}

} // namespace

QByteArray lightSynchronous(bool on)
{
    QByteArray report = newReport(0x16);
    report[5] = 1;
    report[6] = on ? 1 : 0;
    return report;
}

int usbSideLedCount(const QString &model, bool haveSideLight)
{
    return KeyboardModels::usbSideLedCount(model, haveSideLight);
}

QList<QByteArray> usbFrame(const QColor *keyColors, const QColor *sideColors, int sideCount)
{
    // Sized for the largest frame; writeUsbFrame clamps the side count, so a larger sideCount
    // cannot run past it.
    hidReport::Report frame[kMostUsbFrameReports];
    const int count = writeUsbFrame(keyColors, sideColors, sideCount, frame);
    QList<QByteArray> reports;
    for (int i = 0; i < count; ++i)
        reports.append(QByteArray(reinterpret_cast<const char *>(frame[i].data()), kReportSize));
    return reports;
}

namespace {

// Colour reports (0x0E) of one kind, 18 colours each and the rest in the last.
hidReport::Report *writeColourReports(hidReport::Report *report, int kind, const QColor *colours, int count)
{
    // A count of 20 writes two reports: index 0 with 18 LEDs and length 54, index 1 with 2 LEDs
    // and length 6. A count of 0 writes nothing.
    for (int first = 0, index = 0; first < count; first += kLedsPerReport, ++index, ++report) {
        const int leds = std::min(kLedsPerReport, count - first);
        hidReport::Report &r = *report;
        // The caller's buffer may hold an earlier frame, so it is cleared first; otherwise a short
        // last report would carry old colours in its tail.
        r.fill(0);
        r[0] = 0x01;
        r[1] = 0x0E;
        r[2] = quint8(kind);
        r[4] = quint8(index);
        r[5] = quint8(3 * leds);
        unsigned char *bytes = r.data() + 6;
        for (int n = first; n < first + leds; ++n) {
            *bytes++ = quint8(colours[n].red());
            *bytes++ = quint8(colours[n].green());
            *bytes++ = quint8(colours[n].blue());
        }
    }
    // Returns the position after the last report written, so that the next kind can continue there
    // and the caller can count by subtraction.
    return report;
}

} // namespace

int writeUsbFrame(const QColor *keyColors, const QColor *sideColors, int sideCount, hidReport::Report *reports)
{
    // keyColors must hold all the key cells, since no count is passed for it.
    hidReport::Report *end = writeColourReports(reports, 0, keyColors, DROVIK_LIGHT_KEY_CELLS);
    // The side reports follow directly after the key reports and number from 0 again; the kind
    // byte tells them apart. With a sideCount of 0 or less, sideColors is not read.
    end = writeColourReports(end, 1, sideColors, std::clamp(sideCount, 0, DROVIK_LIGHT_SIDE_CELLS));
    return int(end - reports);
}

QByteArray customLightReport(int slot, int index, const QList<int> &bytes)
{
    return colourReport(0x08, slot, index, bytes);
}

QList<QByteArray> customLightReports(const QColor *keyColors, int slot)
{
    QList<QByteArray> reports;
    appendChunks(&reports, keyColors, DROVIK_LIGHT_KEY_CELLS, customLightReport, slot);
    return reports;
}

QByteArray dongleLightState(const DongleState &state)
{
    QByteArray report = newReport(0x28);
    // The stamp goes high byte first.
    report[2] = char(state.stamp >> 8);
    report[3] = char(state.stamp & 0xff);
    report[4] = char(state.keyMode);
    switch (state.keyMode) {
    case 100: {
        // One byte pair per bar, from the bar's last column. A bar without
        // columns sends zeros and the bars after it still go out.
        int sum = 0;
        // The limit of 11 keeps the two byte groups apart: levels fill bytes 5 to 15 and
        // brightness 16 to 26.
        for (int bar = 0; bar < state.musicBarColumns.size() && bar < 11; ++bar) {
            const int columns = state.musicBarColumns.at(bar);
            if (columns <= 0 || state.musicColumnLevels.isEmpty())
                continue;
            sum += columns;
            // The running sum turns bar widths into column positions: widths 3, 0, 4 read columns
            // 2 and 6, and the middle bar is skipped. If the widths add up to more than the levels
            // available, the last level is used.
            const int last = std::min(sum, int(state.musicColumnLevels.size())) - 1;
            report[5 + bar] = char(state.musicColumnLevels.value(last));
            // The index is limited by the level list only; value() returns 0 if the brightness
            // list is shorter.
            report[16 + bar] = char(state.musicColumnBrightness.value(last));
        }
        break;
    }
    case 0: case 1: case 3:
        report[5] = char(state.firstKeyColor.red());
        report[6] = char(state.firstKeyColor.green());
        report[7] = char(state.firstKeyColor.blue());
        break;
    case 6: case 7: case 8: case 11: case 16:
        // A row or column of -1 means there is no key press to report, and the bytes stay zero.
        if (state.pressRow != -1 && state.pressColumn != -1) {
            report[5] = char(state.pressRow);
            report[6] = char(state.pressColumn);
            report[7] = char(state.pressR);
            report[8] = char(state.pressG);
            report[9] = char(state.pressB);
        }
        break;
    case 12:
        if (!state.speedLevels.isEmpty()) {
            // The map is sorted by key, so this sends the entry with the highest key and its
            // value.
            report[5] = char(state.speedLevels.lastKey());
            report[6] = char(state.speedLevels.last());
        }
        break;
    case 14:
        if (state.autoRippleStarted) {
            for (int i = 0; i < 5; ++i)
                report[5 + i] = char(state.autoRipple[i]);
        }
        break;
    default:
        break;
    }
    // The side part starts at byte 34, beyond the last byte any key mode writes, so both parts can
    // be filled independently.
    if (state.hasSideLight) {
        report[34] = char(state.sideMode);
        switch (state.sideMode) {
        case 0: case 1: case 4: case 5:
            report[35] = char(state.firstSideColor.red());
            report[36] = char(state.firstSideColor.green());
            report[37] = char(state.firstSideColor.blue());
            break;
        case 3:
            for (int i = 0; i < 5; ++i)
                report[35 + i] = char(state.sideCollision[i]);
            break;
        // Other side modes send just their mode number, with the data bytes left at zero.
        default:
            break;
        }
    }
    return report;
}

} // namespace lightReports
