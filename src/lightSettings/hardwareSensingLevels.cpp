/*
 * Picks the reading for a sensor type, grades a value against the record's three ranges, and reads
 * or edits the six limits of those ranges. Sensor lookups come in pairs: sensorValue() gives the
 * number and hasSensorValue() says whether it was really read. For edits, acceptsRangeValue() is
 * asked before setRangeValue(), which writes without checking.
 */
#include "lightSettings/hardwareSensingLevels.h"

namespace hardwareSensing {

int sensorValue(int sensingType, const SensorValues &values)
{
    switch (sensingType) {
    case CpuTemperature:
        return values.cpuTemperature;
    case CpuLoad:
        return values.cpuLoad;
    case GpuTemperature:
        return values.gpuTemperature;
    case GpuLoad:
        return values.gpuLoad;
    default:
        // An unknown type looks just like a real reading of 0 here; hasSensorValue() is what
        // separates the two.
        return 0;
    }
}

bool hasSensorValue(int sensingType, const SensorValues &values)
{
    switch (sensingType) {
    case CpuTemperature:
        return values.cpuTemperatureRead;
    case CpuLoad:
        return values.cpuLoadRead;
    case GpuTemperature:
        return values.gpuTemperatureRead;
    case GpuLoad:
        return values.gpuLoadRead;
    default:
        return false;
    }
}

QVector<int> readableSensorTypes(const SensorValues &values)
{
    QVector<int> types;
    // This order is also the order of preference, because shownSensorType() falls back to the
    // first entry.
    for (int type : {CpuTemperature, CpuLoad, GpuTemperature, GpuLoad}) {
        if (hasSensorValue(type, values))
            types.append(type);
    }
    return types;
}

int shownSensorType(int chosen, const QVector<int> &offered)
{
    // The choice is kept when nothing is readable, so a moment without readings does not change
    // it. With only CpuLoad and GpuLoad offered, a chosen GpuTemperature shows as CpuLoad.
    return offered.isEmpty() || offered.contains(chosen) ? chosen : offered.first();
}

const char *sensorTypeName(int sensingType)
{
    switch (sensingType) {
    case CpuTemperature:
        // The macro only marks the text for translation and returns it unchanged; the caller has
        // to translate it in the same context.
        return QT_TRANSLATE_NOOP("DLightsConfigPage", "CPU Temperature");
    case CpuLoad:
        return QT_TRANSLATE_NOOP("DLightsConfigPage", "CPU Load");
    case GpuTemperature:
        return QT_TRANSLATE_NOOP("DLightsConfigPage", "GPU Temperature");
    case GpuLoad:
        return QT_TRANSLATE_NOOP("DLightsConfigPage", "GPU Load");
    default:
        return "";
    }
}

// Ranges count from 1 here, while levelFor() loops from 0 and adds 1.
QColor rangeColour(const hardwareSensingInfoData &r, int range)
{
    switch (range) {
    case 1:
        return QColor(r.normalColorR, r.normalColorG, r.normalColorB);
    case 2:
        return QColor(r.orangeColorR, r.orangeColorG, r.orangeColorB);
    case 3:
        return QColor(r.redColorR, r.redColorG, r.redColorB);
    default:
        return QColor();
    }
}

Level levelFor(const hardwareSensingInfoData &r, int value)
{
    const int starts[3] = {r.normalRangeStart, r.orangeRangeStart, r.redRangeStart};
    const int ends[3] = {r.normalRangeEnd, r.orangeRangeEnd, r.redRangeEnd};
    for (int range = 0; range < 3; ++range) {
        // Each range is split in two, giving levels 1 to 6. For a range of 51 to 80 the middle is
        // 29 / 2 + 51 = 65, so in the second range 65 is level 3 and 66 is level 4, both in the
        // orange colour. The middle belongs to the lower half.
        const int middle = (ends[range] - starts[range]) / 2 + starts[range];
        if (starts[range] <= value && value <= middle)
            return {2 * range + 1, rangeColour(r, range + 1)};
        if (middle < value && value <= ends[range])
            return {2 * range + 2, rangeColour(r, range + 1)};
    }
    // A value in a gap between ranges, or outside them all, gets a default Level.
    return {};
}

int rangeValue(const hardwareSensingInfoData &r, RangeField field)
{
    switch (field) {
    case NormalStart:
        return r.normalRangeStart;
    case NormalEnd:
        return r.normalRangeEnd;
    case OrangeStart:
        return r.orangeRangeStart;
    case OrangeEnd:
        return r.orangeRangeEnd;
    case RedStart:
        return r.redRangeStart;
    case RedEnd:
        return r.redRangeEnd;
    }
    return 0;
}

bool acceptsRangeValue(const hardwareSensingInfoData &r, RangeField field, int v)
{
    // Neighbours are found by field - 1 and field + 1, so the enum's values must run in steps of
    // one from NormalStart to RedEnd.
    const int below = field == NormalStart ? -1 : rangeValue(r, RangeField(field - 1));
    // The outer bounds -1 and 101 let the limits reach 0 and 100. Both comparisons are strict, so
    // limits never meet: with normal ending at 50 and orange at 80, the orange start may be 51 to
    // 79. Neighbours are read as they stand now, so when several limits move, the order of the
    // edits matters.
    const int above = field == RedEnd ? 101 : rangeValue(r, RangeField(field + 1));
    return below < v && v < above;
}

void setRangeValue(hardwareSensingInfoData *r, RangeField field, int v)
{
    switch (field) {
    case NormalStart:
        r->normalRangeStart = v;
        break;
    case NormalEnd:
        r->normalRangeEnd = v;
        break;
    case OrangeStart:
        r->orangeRangeStart = v;
        break;
    case OrangeEnd:
        r->orangeRangeEnd = v;
        break;
    case RedStart:
        r->redRangeStart = v;
        break;
    case RedEnd:
        r->redRangeEnd = v;
        break;
    }
}

} // namespace hardwareSensing
