#include "MonitorInfoGetAbout/getPcInfoThread.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>

namespace {

constexpr unsigned long kTurnMs = 1000;

enum Slot {
    CpuTemperature = 0,
    CpuUsage,
    CpuClock,
    CpuPower,
    CpuFan,
    GpuTemperature,
    GpuUsage,
    GpuClock,
    GpuPower,
    GpuFan,
    DriveTemperature,
    BoardTemperature,
    MemoryClock // the system memory's clock is not exposed without root: stays 0
};

enum class Kind { Temperature, Fan, Power, Clock, Usage };

QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(4096).trimmed();
}

// A number from a sysfs attribute; false when absent or not a number.
bool readNumber(const QString &path, double *value)
{
    bool ok = false;
    const double v = readSmall(path).toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

bool isOneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// Chips (by hwmon name) whose first temperature is the CPU's.
bool isCpuChip(const QString &name)
{
    return isOneOf(name, {"coretemp", "k10temp", "zenpower", "cpu_thermal", "soc_thermal", "x86_pkg_temp"});
}

bool isGpuChip(const QString &name)
{
    return isOneOf(name, {"amdgpu", "radeon", "nouveau", "i915", "xe"});
}

bool isDriveChip(const QString &name)
{
    return isOneOf(name, {"nvme", "drivetemp"});
}

// Collects one sweep: the first matching reading of a value wins; readings
// below 1.0 count as absent, except loads, where 0 % is a reading.
class Sweep
{
public:
    explicit Sweep(bool verbose) : m_verbose(verbose) {}

    void offer(int slot, Kind kind, const QString &label, double value)
    {
        if (m_values.found[slot] || value < (kind == Kind::Usage ? 0.0 : 1.0))
            return;
        m_values.found[slot] = true;
        m_values.value[slot] = float(value);
        if (!m_verbose)
            return;
        const QString number = QString::number(value, 'g', 6);
        switch (kind) {
        case Kind::Temperature:
            qDebug().noquote() << QStringLiteral("Temperature ===> %1 = %2 \u2103").arg(label, number);
            break;
        case Kind::Fan:
            qDebug().noquote() << QStringLiteral("Fan ===> %1 = %2 RPM").arg(label, number);
            break;
        case Kind::Power:
            qDebug().noquote() << QStringLiteral("Power ===> %1 = %2 W").arg(label, number);
            break;
        case Kind::Clock:
            qDebug().noquote() << QStringLiteral("Clock ===> %1 = %2 MHz").arg(label, number);
            break;
        case Kind::Usage:
            qDebug().noquote() << QStringLiteral("Usage ===> %1 = %2 %").arg(label, number);
            break;
        }
    }

    bool found(int slot) const { return m_values.found[slot]; }
    const pcSensorValues &values() const { return m_values; }

private:
    bool m_verbose;
    pcSensorValues m_values;
};

// The inputs of one kind of a chip ("temp", "fan") as (label, value), in
// index order; each value divided by scale.
QList<QPair<QString, double>> chipInputs(const QDir &chip, const QString &chipName, const char *kind, double scale)
{
    QList<QPair<QString, double>> out;
    const QString prefix = QLatin1String(kind);
    for (int i = 1; i <= 32; ++i) {
        double raw = 0;
        if (!readNumber(chip.filePath(QStringLiteral("%1%2_input").arg(prefix).arg(i)), &raw))
            continue;
        QString label = QString::fromUtf8(readSmall(chip.filePath(QStringLiteral("%1%2_label").arg(prefix).arg(i))));
        if (label.isEmpty())
            label = prefix + QString::number(i);
        out.append({chipName + QLatin1Char(' ') + label, raw / scale});
    }
    return out;
}

} // namespace

getPcInfoThread::getPcInfoThread(QObject *parent)
    : QThread(parent)
    , m_root(QStringLiteral("/"))
{
    setObjectName(QStringLiteral("pcSensorReader"));
}

getPcInfoThread::~getPcInfoThread()
{
    stop();
}

void getPcInfoThread::setSensorRoot(const QString &root)
{
    m_root = root;
}

QString getPcInfoThread::path(const char *absolute) const
{
    return QDir(m_root).filePath(QString::fromLatin1(absolute + 1));
}

pcSensorValues *getPcInfoThread::copySensorValues(pcSensorValues *values) const
{
    if (!values)
        return values;
    QMutexLocker lock(&m_valuesMutex);
    *values = m_values;
    return values;
}

void getPcInfoThread::stop()
{
    requestStop();
    wait();
}

void getPcInfoThread::requestStop()
{
    QMutexLocker lock(&m_waitMutex);
    m_running = false;
    m_wake.wakeAll();
}

void getPcInfoThread::setSweepWanted(bool wanted)
{
    QMutexLocker lock(&m_waitMutex);
    m_sweepWanted = wanted;
    m_wake.wakeAll();
}

bool getPcInfoThread::isSleepingUntilWanted() const
{
    QMutexLocker lock(&m_waitMutex);
    return m_sleepingUntilWanted;
}

void getPcInfoThread::run()
{
    bool loadPending = true;
    while (m_running) {
        bool resumed = false;
        bool wanted = false;
        {
            QMutexLocker lock(&m_waitMutex);
            if (!m_running)
                break;
            if (loadPending || m_sweepWanted) {
                m_wake.wait(&m_waitMutex, kTurnMs);
            } else {
                m_sleepingUntilWanted = true;
                while (m_running && !m_sweepWanted)
                    m_wake.wait(&m_waitMutex);
                m_sleepingUntilWanted = false;
                resumed = true;
            }
            if (!m_running)
                break;
            wanted = m_sweepWanted;
        }
        if (loadPending) {
            loadPending = false;
            onStartInitSdkLater();
            if (!m_libraryReady)
                break; // no source now means none later: nothing to sweep
            // The start took the CPU load's base reading: the first sweep
            // comes a turn later, with a load, so that every sweep finds the
            // same values.
            continue;
        } else if (resumed) {
            // The CPU load is the busy share between two readings: the first
            // sweep after a pause comes a turn after this base reading, and
            // tells its values whether they changed or not.
            float base = 0;
            cpuUsage(&base);
            m_haveTold = false;
            continue;
        }
        if (wanted)
            getSensorInfo();
    }
    QMutexLocker lock(&m_waitMutex);
    m_sleepingUntilWanted = true;
}

void getPcInfoThread::onStartInitSdkLater()
{
    const bool hwmon = !QDir(path("/sys/class/hwmon")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    const bool cpuTimes = QFile::exists(path("/proc/stat"));
    m_libraryReady = hwmon || cpuTimes;
    if (m_libraryReady) {
        m_verbose = true;
        float base = 0;
        cpuUsage(&base); // the first reading is the base of the next one's load
        qDebug() << "PC sensor reader: sensors found" << (hwmon ? "(hwmon)" : "(CPU load only)");
        emit sigTheSdkInitStatus(true, 0);
    } else {
        m_verbose = false;
        qDebug() << "PC sensor reader: no sensors available on this system";
        emit sigTheSdkInitStatus(false, noSensorSource);
    }
}

bool getPcInfoThread::cpuUsage(float *usageOut)
{
    // The first line of /proc/stat: cpu user nice system idle iowait irq
    // softirq steal ...; the load is the busy share since the last reading.
    QFile file(path("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> cols = file.readLine().simplified().split(' ');
    if (cols.size() < 5 || cols.at(0) != "cpu")
        return false;
    quint64 total = 0;
    for (int i = 1; i < cols.size() && i <= 8; ++i)
        total += cols.at(i).toULongLong();
    const quint64 idle = cols.at(4).toULongLong() + (cols.size() > 5 ? cols.at(5).toULongLong() : 0);
    // Without a reading before, or without time passed, there is no load.
    const bool measured = m_haveCpuTimes && total > m_lastCpuTotal && idle >= m_lastCpuIdle;
    if (measured) {
        const double dTotal = double(total - m_lastCpuTotal);
        const double dIdle = double(idle - m_lastCpuIdle);
        *usageOut = float(qBound(0.0, 100.0 * (1.0 - dIdle / dTotal), 100.0));
    }
    m_haveCpuTimes = true;
    m_lastCpuTotal = total;
    m_lastCpuIdle = idle;
    return measured;
}

void getPcInfoThread::getSensorInfo()
{
    if (m_verbose)
        qDebug() << "---------------------------- *** Hardware info get [Start] *** ----------------------------";
    Sweep sweep(m_verbose);

    const QDir hwmonRoot(path("/sys/class/hwmon"));
    const QStringList chips = hwmonRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QList<QPair<QString, double>> otherFans;
    for (const QString &entry : chips) {
        const QDir chip(hwmonRoot.filePath(entry));
        const QString name = QString::fromUtf8(readSmall(chip.filePath(QStringLiteral("name"))));
        if (m_verbose)
            qDebug().noquote() << QStringLiteral("======== %1 ========").arg(name);
        const auto temps = chipInputs(chip, name, "temp", 1000.0); // millidegrees

        if (isCpuChip(name)) {
            // The package (Intel) or control (AMD) sensor, else the first one.
            for (const auto &t : temps)
                if (t.first.endsWith(QLatin1String("Package id 0")) || t.first.endsWith(QLatin1String(" Tctl"))
                    || t.first.endsWith(QLatin1String(" Tdie")) || t.first.endsWith(QLatin1String(" CPU")))
                    sweep.offer(CpuTemperature, Kind::Temperature, t.first, t.second);
            for (const auto &t : temps)
                sweep.offer(CpuTemperature, Kind::Temperature, t.first, t.second);
        } else if (isGpuChip(name)) {
            for (const auto &t : temps)
                sweep.offer(GpuTemperature, Kind::Temperature, t.first, t.second);
            for (const auto &f : chipInputs(chip, name, "fan", 1.0))
                sweep.offer(GpuFan, Kind::Fan, f.first, f.second);
            double microWatts = 0;
            if (readNumber(chip.filePath(QStringLiteral("power1_average")), &microWatts)
                || readNumber(chip.filePath(QStringLiteral("power1_input")), &microWatts))
                sweep.offer(GpuPower, Kind::Power, name + QStringLiteral(" power1"), microWatts / 1e6);
            double hertz = 0;
            if (readNumber(chip.filePath(QStringLiteral("freq1_input")), &hertz))
                sweep.offer(GpuClock, Kind::Clock, name + QStringLiteral(" sclk"), hertz / 1e6);
        } else if (isDriveChip(name)) {
            for (const auto &t : temps)
                sweep.offer(DriveTemperature, Kind::Temperature, t.first, t.second);
        } else {
            if (name == QLatin1String("acpitz"))
                for (const auto &t : temps)
                    sweep.offer(BoardTemperature, Kind::Temperature, t.first, t.second);
            for (const auto &t : temps)
                if (t.first.contains(QLatin1String("SYSTIN")) || t.first.contains(QLatin1String("Motherboard"))
                    || t.first.contains(QLatin1String("PCH")))
                    sweep.offer(BoardTemperature, Kind::Temperature, t.first, t.second);
            for (const auto &f : chipInputs(chip, name, "fan", 1.0)) {
                if (f.first.contains(QLatin1String("CPU"), Qt::CaseInsensitive))
                    sweep.offer(CpuFan, Kind::Fan, f.first, f.second);
                else
                    otherFans.append(f);
            }
        }
    }
    // Without a fan labelled for the CPU, the board's first fan is taken.
    for (const auto &f : qAsConst(otherFans))
        sweep.offer(CpuFan, Kind::Fan, f.first, f.second);

    float usage = 0;
    if (cpuUsage(&usage))
        sweep.offer(CpuUsage, Kind::Usage, QStringLiteral("Total CPU Usage"), usage);

    double kHz = 0;
    if (readNumber(path("/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq"), &kHz))
        sweep.offer(CpuClock, Kind::Clock, QStringLiteral("Core 0 Clock"), kHz / 1000.0);

    const QDir drm(path("/sys/class/drm"));
    for (const QString &card : drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        double busy = 0;
        if (readNumber(drm.filePath(card + QStringLiteral("/device/gpu_busy_percent")), &busy))
            sweep.offer(GpuUsage, Kind::Usage, card + QStringLiteral(" GPU Core Load"), busy);
    }

    {
        QMutexLocker lock(&m_valuesMutex);
        m_values = sweep.values();
    }
    if (m_verbose)
        qDebug() << "---------------------------- *** Hardware info get [Over] *** ----------------------------";
    m_verbose = false;
    // The readers keep whole units: a sweep that changes none of them is not
    // worth waking them for.
    const pcSensorValues &now = sweep.values();
    bool changed = !m_haveTold;
    for (int i = 0; i < pcSensorValues::count && !changed; ++i)
        changed = now.found[i] != m_lastTold.found[i] || int(now.value[i]) != int(m_lastTold.value[i]);
    if (!changed)
        return;
    m_lastTold = now;
    m_haveTold = true;
    emit sigGetPcInfoOk();
}
