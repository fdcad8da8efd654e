/*
 * Builds the byte reports that carry light data to the keyboard; it returns byte arrays and sends
 * nothing itself. Colour arrays are cut into numbered chunks by appendChunks, which passes each
 * chunk to a builder based on colourReport, so USB frames and custom lights differ in the command
 * byte and in what byte 2 means. The dongle state report instead packs one snapshot into fixed
 * offsets. No state is kept between calls apart from a constant table of models.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightReports.h"

#include "drovikSdkLight.h"

#include <QSet>

#include <algorithm>

namespace lightReports {

namespace {

QByteArray newReport(quint8 command)
{
    // The zero fill matters: bytes a builder leaves unset go out as 0, and dongleLightState relies
    // on that for its empty payloads.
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
    // Entries that don't fit after the six header bytes are dropped, and byte 5 gives the number
    // kept. A chunk of 18 colours is 54 entries, which take bytes 6 to 59.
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

// Models whose side light strip is sent as 45 LEDs.
const QSet<QString> &fortyFiveLedModels()
{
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

// Reports of 18 colours, the last one carrying the rest.
void appendChunks(QList<QByteArray> *reports, const QColor *colours, int count,
                  QByteArray (*build)(int, int, const QList<int> &), int slotOrKind)
{
    QList<int> bytes;
    int index = 0;
    for (int n = 0; n < count; ++n) {
        appendColour(&bytes, colours[n]);
        // A chunk is closed when it is full or at the last colour, so 45 LEDs give indexes 0, 1
        // and 2 with 18, 18 and 9 colours. A count of 0 adds no report.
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
    // Models with their own count are matched first, so haveSideLight cannot change them. The flag
    // matters for the remaining models, raising an unlisted one from 33 to 45.
    if (model == QLatin1String("KBM205RGB"))
        return 49;
    if (model == QLatin1String("KBM111RGB"))
        return 41;
    if (model == QLatin1String("KBM196RGB") || model == QLatin1String("KBM211RGB")
        || model == QLatin1String("KBM226RGB"))
        return 50;
    if (model == QLatin1String("KBM214BTRGB"))
        return 51;
    if (fortyFiveLedModels().contains(model) || haveSideLight)
        return 45;
    return 33;
}

QByteArray usbColorReport(int kind, int index, const QList<int> &bytes)
{
    return colourReport(0x0E, kind, index, bytes);
}

// Key reports come first, then side reports. The index in byte 4 starts again at 0 for the side
// light, so the kind in byte 2 is what tells the two apart. keyColors must hold
// DROVIK_LIGHT_KEY_CELLS colours and sideColors at least the clamped count; a sideCount of 0 or
// less gives key reports alone.
QList<QByteArray> usbFrame(const QColor *keyColors, const QColor *sideColors, int sideCount)
{
    QList<QByteArray> reports;
    appendChunks(&reports, keyColors, DROVIK_LIGHT_KEY_CELLS, usbColorReport, 0);
    appendChunks(&reports, sideColors, std::clamp(sideCount, 0, DROVIK_LIGHT_SIDE_CELLS), usbColorReport, 1);
    return reports;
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

// The key mode's payload starts at byte 5 and reaches byte 26 at most, in mode 100, so it never
// runs into the side light block that starts at byte 34.
QByteArray dongleLightState(const DongleState &state)
{
    QByteArray report = newReport(0x28);
    // The stamp goes high byte first: 0x1234 is sent as 0x12, 0x34.
    report[2] = char(state.stamp >> 8);
    report[3] = char(state.stamp & 0xff);
    report[4] = char(state.keyMode);
    switch (state.keyMode) {
    case 100: {
        // One byte pair per bar, from the bar's last column. A bar without
        // columns sends zeros and the bars after it still go out.
        int sum = 0;
        // Levels start at byte 5 and brightness at byte 16, so a twelfth bar would overwrite the
        // first brightness byte.
        for (int bar = 0; bar < state.musicBarColumns.size() && bar < 11; ++bar) {
            const int columns = state.musicBarColumns.at(bar);
            if (columns <= 0 || state.musicColumnLevels.isEmpty())
                continue;
            sum += columns;
            // The running sum less one is the bar's last column: bars of 2, 2 and 3 columns read
            // entries 1, 3 and 6. The minimum keeps the index inside the level list when the bars
            // claim more columns than it has.
            const int last = std::min(sum, int(state.musicColumnLevels.size())) - 1;
            report[5 + bar] = char(state.musicColumnLevels.value(last));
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
        // A coordinate of -1 stands for no key press, and the payload then stays zero.
        if (state.pressRow != -1 && state.pressColumn != -1) {
            report[5] = char(state.pressRow);
            report[6] = char(state.pressColumn);
            report[7] = char(state.pressR);
            report[8] = char(state.pressG);
            report[9] = char(state.pressB);
        }
        break;
    case 12:
        // lastKey and last need a map with entries. The one with the highest key is sent.
        if (!state.speedLevels.isEmpty()) {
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
    // The side block does not depend on the key mode. A side mode without a case sends just its
    // number in byte 34.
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
        default:
            break;
        }
    }
    return report;
}

} // namespace lightReports
