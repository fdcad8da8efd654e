#pragma once
// The hardware-sensing effect's settings, free of widgets: which sensor
// value counts, which of the three ranges (normal, orange, red) and which
// half of it a value falls in (the six levels the effect shows), and which
// range edits keep the ranges in order.
//
// A range runs from its start to its end, both included; its lower half
// ends at its middle (end - start) / 2 + start. A value in no range (in a
// gap between two ranges, below the first or above the last) matches no
// level, and the keys keep the colour they have.

#include "drovikSdkXmlRecords.h"

#include <QColor>
#include <QVector>

namespace hardwareSensing {

// Sensor types (the sensor list's entries, in this order, from 1).
enum SensorType { CpuTemperature = 1, CpuLoad = 2, GpuTemperature = 3, GpuLoad = 4 };

struct SensorValues
{
    int cpuTemperature = 0;
    int cpuLoad = 0;
    int gpuTemperature = 0;
    int gpuLoad = 0;
    // Which of them the computer gave: a value it did not give is no low
    // one.
    bool cpuTemperatureRead = false;
    bool cpuLoadRead = false;
    bool gpuTemperatureRead = false;
    bool gpuLoadRead = false;
};

// The value the record's sensor type reads; 0 for an unknown type.
int sensorValue(int sensingType, const SensorValues &values);
// Whether the computer gave the value of that sensor type.
bool hasSensorValue(int sensingType, const SensorValues &values);
// The sensor types the computer gives values of, in list order.
QVector<int> readableSensorTypes(const SensorValues &values);
// The sensor that colours the keys while `offered` are the sensors the
// computer gives: the chosen one, or while it is missing the first one
// offered. The choice itself stays: it is back as soon as its sensor is.
int shownSensorType(int chosen, const QVector<int> &offered);
// The sensor list's name of a type, untranslated (context
// "DLightsConfigPage"); empty for an unknown type.
const char *sensorTypeName(int sensingType);

struct Level
{
    int level = 0; // 1 to 6; 0: no range matches
    QColor colour; // the range's colour
};
Level levelFor(const hardwareSensingInfoData &record, int value);

// The six range edits, in the order the page shows them.
enum RangeField { NormalStart, NormalEnd, OrangeStart, OrangeEnd, RedStart, RedEnd };
constexpr int kRangeFields = 6;

int rangeValue(const hardwareSensingInfoData &record, RangeField field);
// Whether v may replace the field: it must lie strictly between its
// neighbours (0 <= the normal start, the red end <= 100).
bool acceptsRangeValue(const hardwareSensingInfoData &record, RangeField field, int v);
void setRangeValue(hardwareSensingInfoData *record, RangeField field, int v);

// The colour of a range (1 normal, 2 orange, 3 red); invalid for others.
QColor rangeColour(const hardwareSensingInfoData &record, int range);

} // namespace hardwareSensing
