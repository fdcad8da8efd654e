// The switch-type table and the block of facts about the computer that
// start-up writes to the log.

#include "DDataManager.h"
#include "util/procFile.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <sys/sysinfo.h>

namespace {

// A row holds plain integers; initInfo() turns it into a switchAxisInfo with its colour and texts.
struct SwitchRow
{
    int id;
    int travel;
    int r, g, b;
};

// Each id must be unique, because it becomes the map key in initInfo() and a repeated one would
// replace the earlier row. With fewer than 20 rows the rest would be zero-filled and end up under
// id 0.
const SwitchRow kSwitchTypes[20] = {
    {1, 34, 0, 128, 255},     {2, 34, 128, 128, 50},    {3, 34, 128, 128, 128},  {4, 34, 57, 98, 112},
    {5, 34, 200, 0, 200},     {6, 34, 230, 99, 11},     {7, 39, 220, 144, 144},  {8, 34, 100, 160, 140},
    {9, 34, 144, 197, 131},   {10, 39, 164, 168, 154},  {11, 34, 139, 157, 141}, {12, 34, 57, 157, 181},
    {13, 34, 203, 145, 137},  {14, 34, 194, 143, 100},  {15, 34, 178, 178, 178}, {16, 36, 113, 113, 113},
    {17, 34, 87, 152, 146},   {18, 34, 117, 126, 192},  {19, 34, 186, 197, 203}, {20, 34, 183, 188, 188}};

// The processor's name as the kernel reports it ("model name" of
// /proc/cpuinfo; "Hardware" or "Processor" on some ARM systems).
QString processorName()
{
    // Holds the first non-empty "Hardware" or "Processor" value while the scan goes on, since a
    // "model name" further down still wins.
    QString fallback;
    for (const QByteArray &raw : readFileLines(QStringLiteral("/proc/cpuinfo"))) {
        const QString line = QString::fromUtf8(raw);
        const int colon = line.indexOf(QLatin1Char(':'));
        // Blank lines, such as those between two processors, have no colon and are skipped.
        if (colon < 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        // The first match ends the scan, as the kernel repeats the name for each logical
        // processor.
        if (key == QLatin1String("model name"))
            return value;
        if (fallback.isEmpty() && (key == QLatin1String("Hardware") || key == QLatin1String("Processor")))
            fallback = value;
    }
    return fallback;
}

// "FreeMem x GB / TotalMem y GB". Free memory counts what the kernel would
// hand out (MemAvailable), as the available physical memory does elsewhere.
QString memoryText()
{
    constexpr double gib = 1073741824.0;
    double total = 0;
    // -1 means "not reported", so that a real reading of 0 is not replaced by the sysinfo() figure
    // below.
    double available = -1;
    for (const QByteArray &line : readFileLines(QStringLiteral("/proc/meminfo"))) {
        // Skips the 13 characters of the label and takes the first word, a count of kB. For
        // example, "MemAvailable: 8388608 kB" gives 8388608 * 1024 bytes, printed as 8.00.
        if (line.startsWith("MemAvailable:"))
            available = line.mid(13).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    struct sysinfo info = {};
    // The counts are in units of mem_unit bytes, so they are multiplied, as doubles to keep large
    // totals from overflowing. If the call fails, the total stays 0.
    if (sysinfo(&info) == 0) {
        total = double(info.totalram) * info.mem_unit;
        if (available < 0)
            available = double(info.freeram + info.bufferram) * info.mem_unit;
    }
    if (available < 0)
        available = 0;
    return QStringLiteral("FreeMem %1 GB / TotalMem %2 GB")
        .arg(QString::asprintf("%.2f", available / gib), QString::asprintf("%.2f", total / gib));
}

// The system's name and whether it runs 64-bit code.
QString systemText()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    // Matches names such as "x86_64" and "arm64", but not "i386" or "arm".
    const bool is64 = arch.contains(QLatin1String("64"));
    return QSysInfo::prettyProductName() + QLatin1Char(' ') + QLatin1String(is64 ? "64bit" : "32bit");
}

} // namespace

// Writes the start-up block to the log and fills the switch map that getSwitchAxisInfo() reads, so
// it has to run before the first lookup. The screen query needs an existing QGuiApplication.
void DDataManager::initInfo()
{
    qDebug() << "------------------------- *** App Runing *** ------------------------------";
    qDebug() << "UserConfig FullPath:" << m_userConfigDir;
    qDebug() << "System Cpu:" << processorName();
    qDebug() << "Memory Describe:" << memoryText();
    qDebug() << "System Version:" << systemText();

    QString screenText;
    // Without a primary screen the log shows this value and an empty screen size.
    int dpi = 96;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out panels and docks, so it can be smaller than the screen's
        // full size.
        const QRect area = screen->availableGeometry();
        screenText = QStringLiteral("%1 * %2").arg(area.width()).arg(area.height());
        dpi = int(screen->logicalDotsPerInchY());
    }
    qDebug() << "Screen Size:" << screenText;
    qDebug() << "Rapporto zoom Num:" << dpi;

    m_switchAxisInfoMap.clear();
    for (const SwitchRow &row : kSwitchTypes) {
        switchAxisInfo info;
        info.id = row.id;
        info.travel = row.travel;
        info.colorText = QStringLiteral("%1, %2, %3").arg(row.r).arg(row.g).arg(row.b);
        info.color = QColor(row.r, row.g, row.b, 255);
        // Pads the id to two digits: 7 gives "SWA07", 12 gives "SWA12".
        info.code = QStringLiteral("SWA%1").arg(row.id, 2, 10, QLatin1Char('0'));
        m_switchAxisInfoMap.insert(row.id, info);
    }
}

// An id that is not in the map gives a default entry carrying the requested id, so the id alone
// does not tell the caller whether the type is known.
switchAxisInfo DDataManager::getSwitchAxisInfo(int id) const
{
    switchAxisInfo info = m_switchAxisInfoMap.value(id);
    info.id = id;
    return info;
}
