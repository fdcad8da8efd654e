// The simulated keyboard's onboard memory between program starts: what the
// keyboard's side holds (lights, custom-light slots, sleep times, key locks,
// game-pad mode, trigger values, switch types, dead zones, report rate,
// anti-shake, key tables, macros, advanced keys, the Snap Tap table and
// switch, serial number and firmware) kept in a file of its own, as a real
// keyboard keeps it across power cycles.
//
// The file is JSON, written whole to a new file of its own ("<file>.new",
// created afresh: never through a link or into anything found there) that
// then takes the old one's name, so a program that ends in the middle
// leaves the old memory or the new one, never a part. It is read strictly:
// a file that is missing starts the keyboard as it left the factory, and so
// does one that cannot be read whole (with a line in the log saying why).
// A file that cannot be read is left as it is: the keyboard keeps its
// memory beside it, in "<name>-2.json" (or the first of "-3" to "-9" that
// is missing or can be read, when that one cannot be read either), and
// reads it from there at the next start while the file itself still cannot
// be read.

#include "drovikSdkSim.h"
#include "io/DrovikFileIo.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/stat.h>

namespace drovik {
namespace sim {

namespace {

constexpr const char *kFormat = "tavrin-simulated-keyboard-memory";
constexpr int kFormatVersion = 1;
constexpr qint64 kMaxMemoryBytes = 1024 * 1024;
constexpr int kPlaces = 132;
constexpr int kReportSize = 64;
// The file itself and the places beside it for when it cannot be read.
constexpr int kMemoryPlaces = 9;

// The n-th place (from 1) of the memory kept in `path`: the file itself,
// then "<name>-<n>.json" beside it.
QString memoryPlace(const QString &path, int n)
{
    if (n <= 1)
        return path;
    const QString suffix = QStringLiteral("-%1").arg(n);
    const QString json = QStringLiteral(".json");
    return path.endsWith(json) ? path.left(path.size() - json.size()) + suffix + json : path + suffix;
}

// The commands whose handling may change what the keyboard keeps: light
// settings, custom-light colours, settings (0x13), the serial number, the
// onboard download, magnetic settings, switch types and dead zones. Light
// frames and the light-synchronous mode are a session's, not memory.
bool mayChangeMemory(quint8 command)
{
    switch (command) {
    case 0x06: case 0x07: case 0x08: case 0x13: case 0x15: case 0x17: case 0x18:
    case 0x29: case 0x2a: case 0x90: case 0x91: case 0x92:
        return true;
    default:
        return false;
    }
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QJsonObject reportMap(const QMap<int, QByteArray> &reports)
{
    QJsonObject map;
    for (auto it = reports.constBegin(); it != reports.constEnd(); ++it)
        map.insert(QString::number(it.key()), hex(it.value()));
    return map;
}

// A strict reader: the first problem is kept and every later read fails.
class Reader
{
public:
    QString problem;

    bool ok() const { return problem.isEmpty(); }

    QJsonObject object(const QJsonObject &parent, const char *name)
    {
        const QJsonValue value = parent.value(QLatin1String(name));
        if (!value.isObject())
            fail(QStringLiteral("\"%1\" is not an object").arg(QLatin1String(name)));
        return value.toObject();
    }

    int integer(const QJsonObject &parent, const char *name, int min, int max)
    {
        return integerValue(parent.value(QLatin1String(name)), QLatin1String(name), min, max);
    }

    int integerValue(const QJsonValue &value, const QString &name, int min, int max)
    {
        const double number = value.toDouble(-1e300);
        if (!value.isDouble() || number != double(qint64(number)) || number < min || number > max) {
            fail(QStringLiteral("\"%1\" is not a whole number from %2 to %3").arg(name).arg(min).arg(max));
            return min;
        }
        return int(number);
    }

    QByteArray bytes(const QJsonObject &parent, const char *name, int size)
    {
        return bytesValue(parent.value(QLatin1String(name)), QLatin1String(name), size);
    }

    QByteArray bytesValue(const QJsonValue &value, const QString &name, int size)
    {
        static const QRegularExpression hexDigits(QStringLiteral("^(?:[0-9a-f]{2})*$"));
        const QString text = value.toString();
        if (!value.isString() || !hexDigits.match(text).hasMatch()) {
            fail(QStringLiteral("\"%1\" is not hexadecimal bytes").arg(name));
            return QByteArray(size < 0 ? 0 : size, '\0');
        }
        const QByteArray out = QByteArray::fromHex(text.toLatin1());
        if (size >= 0 && out.size() != size) {
            fail(QStringLiteral("\"%1\" holds %2 bytes, not %3").arg(name).arg(out.size()).arg(size));
            return QByteArray(size, '\0');
        }
        return out;
    }

    QByteArray text(const QJsonObject &parent, const char *name, int maxBytes)
    {
        const QJsonValue value = parent.value(QLatin1String(name));
        const QByteArray out = value.toString().toLatin1();
        if (!value.isString() || out.size() > maxBytes || value.toString() != QString::fromLatin1(out))
            fail(QStringLiteral("\"%1\" is not a text of at most %2 characters").arg(QLatin1String(name)).arg(maxBytes));
        return out;
    }

    // Reports by key: the key a whole number up to maxKey, each report 64
    // bytes whose command byte is `command`.
    QMap<int, QByteArray> reports(const QJsonObject &parent, const char *name, int maxKey, quint8 command)
    {
        QMap<int, QByteArray> out;
        const QJsonObject map = object(parent, name);
        for (auto it = map.constBegin(); ok() && it != map.constEnd(); ++it) {
            bool numeric = false;
            const int key = it.key().toInt(&numeric);
            if (!numeric || key < 0 || key > maxKey || QString::number(key) != it.key()) {
                fail(QStringLiteral("\"%1\" has the key \"%2\"").arg(QLatin1String(name), it.key()));
                break;
            }
            const QByteArray report = bytesValue(it.value(), QLatin1String(name), kReportSize);
            if (ok() && quint8(report.at(1)) != command)
                fail(QStringLiteral("\"%1\" holds a report of another command").arg(QLatin1String(name)));
            out.insert(key, report);
        }
        return out;
    }

    void fail(const QString &why)
    {
        if (problem.isEmpty())
            problem = why;
    }
};

} // namespace

QString memoryFilePath(const QByteArray &model, const QByteArray &serial)
{
    const QByteArray setting = qgetenv("TAVRIN_SIM_MEMORY").trimmed();
    if (setting == "off")
        return QString();
    if (!setting.isEmpty())
        return QFile::decodeName(setting);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return QString();
    // The serial number names the file when it is letters and digits only.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,64}$"));
    const QString serialText = QString::fromLatin1(serial);
    const QString serialPart = plain.match(serialText).hasMatch()
                                   ? serialText
                                   : QString::fromLatin1(QCryptographicHash::hash(serial, QCryptographicHash::Md5).toHex());
    return data + QStringLiteral("/simulatedKeyboard/") + QString::fromLatin1(model) + QLatin1Char('_') + serialPart
           + QStringLiteral(".json");
}

QByteArray SimulatedKeyboard::memoryLocked() const
{
    const KeyboardState &s = m_state;
    QJsonObject lights;
    lights.insert(QStringLiteral("keyboard"), hex(s.keyboardLight));
    lights.insert(QStringLiteral("side"), hex(s.sideLight));
    lights.insert(QStringLiteral("custom"), hex(s.customLightColors));
    lights.insert(QStringLiteral("customSlot0"), hex(s.customSlotColors[0]));
    lights.insert(QStringLiteral("customSlot1"), hex(s.customSlotColors[1]));

    QJsonObject performance;
    performance.insert(QStringLiteral("lightSleepSeconds"), s.lightSleepSeconds);
    performance.insert(QStringLiteral("keyboardSleepSeconds"), s.keyboardSleepSeconds);
    performance.insert(QStringLiteral("prohibitSleep"), s.prohibitSleep);
    performance.insert(QStringLiteral("keyLocks"),
                       hex(QByteArray(reinterpret_cast<const char *>(s.lockSwitches), 4)));
    performance.insert(QStringLiteral("gamePadMode"), s.gamePadMode);

    QJsonArray triggers;
    for (const KeyboardState::Trigger &t : s.triggers)
        triggers.append(QJsonArray{t.mode, t.press, t.release, t.rapidPress, t.rapidRelease});
    QByteArray switchTypes, deadZones;
    for (quint8 type : s.switchTypes)
        switchTypes.append(char(type));
    for (quint8 zone : s.deadZones)
        deadZones.append(char(zone));
    QJsonObject magnetic;
    magnetic.insert(QStringLiteral("triggers"), triggers);
    magnetic.insert(QStringLiteral("switchTypes"), hex(switchTypes));
    magnetic.insert(QStringLiteral("deadZones"), hex(deadZones));
    magnetic.insert(QStringLiteral("reportRate"), s.reportRate);
    magnetic.insert(QStringLiteral("antiShake"), s.antiShake);

    QJsonObject onboard;
    onboard.insert(QStringLiteral("keyTables"), reportMap(s.keyTables));
    onboard.insert(QStringLiteral("macros"), reportMap(s.macros));
    onboard.insert(QStringLiteral("advancedKeys"), reportMap(s.advancedKeys));
    onboard.insert(QStringLiteral("snapTap"), hex(s.snapTapEntries));
    onboard.insert(QStringLiteral("snapTapOn"), s.snapTapOn);

    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kFormat));
    root.insert(QStringLiteral("version"), kFormatVersion);
    root.insert(QStringLiteral("model"), QString::fromLatin1(m_config.model));
    root.insert(QStringLiteral("serial"), hex(s.serial));
    root.insert(QStringLiteral("firmwareVersion"), QString::fromLatin1(s.firmwareVersion));
    root.insert(QStringLiteral("firmwareIdent"), QString::fromLatin1(s.firmwareIdent));
    root.insert(QStringLiteral("lights"), lights);
    root.insert(QStringLiteral("performance"), performance);
    root.insert(QStringLiteral("magnetic"), magnetic);
    root.insert(QStringLiteral("onboard"), onboard);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool SimulatedKeyboard::readMemory(const QByteArray &data, QString *problem)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (!document.isObject()) {
        *problem = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                 : QStringLiteral("it is not a JSON object");
        return false;
    }
    const QJsonObject root = document.object();
    Reader read;
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        read.fail(QStringLiteral("it is not a simulated keyboard's memory"));
    else if (read.integer(root, "version", kFormatVersion, kFormatVersion) != kFormatVersion)
        read.fail(QStringLiteral("its version is not %1").arg(kFormatVersion));
    if (read.ok() && read.text(root, "model", 64) != m_config.model)
        read.fail(QStringLiteral("it is the memory of another model"));

    // Read into a copy; the keyboard takes it only when all of it was good.
    KeyboardState s = m_state;
    s.serial = read.bytes(root, "serial", -1);
    if (s.serial.size() > 32)
        read.fail(QStringLiteral("its serial number is longer than 32 bytes"));
    s.firmwareVersion = read.text(root, "firmwareVersion", 32);
    s.firmwareIdent = read.text(root, "firmwareIdent", 32);

    const QJsonObject lights = read.object(root, "lights");
    s.keyboardLight = read.bytes(lights, "keyboard", 12);
    s.sideLight = read.bytes(lights, "side", 12);
    s.customLightColors = read.bytes(lights, "custom", kPlaces * 3);
    s.customSlotColors[0] = read.bytes(lights, "customSlot0", kPlaces * 3);
    s.customSlotColors[1] = read.bytes(lights, "customSlot1", kPlaces * 3);

    const QJsonObject performance = read.object(root, "performance");
    s.lightSleepSeconds = read.integer(performance, "lightSleepSeconds", 0, 0xffff);
    s.keyboardSleepSeconds = read.integer(performance, "keyboardSleepSeconds", 0, 0xffff);
    s.prohibitSleep = quint8(read.integer(performance, "prohibitSleep", 0, 0xff));
    const QByteArray locks = read.bytes(performance, "keyLocks", 4);
    for (int i = 0; i < 4; ++i)
        s.lockSwitches[i] = quint8(locks.at(i));
    // A keyboard without game-pad modes has none in its memory either.
    const bool gamePad = m_state.gamePadMode >= 0;
    s.gamePadMode = read.integer(performance, "gamePadMode", gamePad ? 0 : -1, gamePad ? 2 : -1);

    const QJsonObject magnetic = read.object(root, "magnetic");
    const QJsonArray triggers = magnetic.value(QStringLiteral("triggers")).toArray();
    if (!magnetic.value(QStringLiteral("triggers")).isArray() || triggers.size() != kPlaces)
        read.fail(QStringLiteral("\"triggers\" is not a list of %1 keys").arg(kPlaces));
    for (int i = 0; read.ok() && i < kPlaces; ++i) {
        const QJsonArray t = triggers.at(i).toArray();
        if (t.size() != 5) {
            read.fail(QStringLiteral("trigger %1 does not hold five values").arg(i));
            break;
        }
        const QString name = QStringLiteral("trigger %1").arg(i);
        s.triggers[i].mode = quint8(read.integerValue(t.at(0), name, 0, 0xff));
        s.triggers[i].press = read.integerValue(t.at(1), name, 0, 0xffff);
        s.triggers[i].release = read.integerValue(t.at(2), name, 0, 0xffff);
        s.triggers[i].rapidPress = read.integerValue(t.at(3), name, 0, 0xffff);
        s.triggers[i].rapidRelease = read.integerValue(t.at(4), name, 0, 0xffff);
    }
    const QByteArray switchTypes = read.bytes(magnetic, "switchTypes", kPlaces);
    const QByteArray deadZones = read.bytes(magnetic, "deadZones", 2 * kPlaces);
    for (int i = 0; read.ok() && i < kPlaces; ++i)
        s.switchTypes[i] = quint8(switchTypes.at(i));
    for (int i = 0; read.ok() && i < 2 * kPlaces; ++i)
        s.deadZones[i] = quint8(deadZones.at(i));
    s.reportRate = quint8(read.integer(magnetic, "reportRate", 1, 8));
    s.antiShake = quint8(read.integer(magnetic, "antiShake", 0, 0xff));

    const QJsonObject onboard = read.object(root, "onboard");
    s.keyTables = read.reports(onboard, "keyTables", 0xffff, 0x17);
    s.macros = read.reports(onboard, "macros", 0xffff, 0x18);
    s.advancedKeys = read.reports(onboard, "advancedKeys", 0xff, 0x2a);
    s.snapTapEntries = read.bytes(onboard, "snapTap", 80);
    s.snapTapOn = quint8(read.integer(onboard, "snapTapOn", 0, 0xff));

    if (!read.ok()) {
        *problem = read.problem;
        return false;
    }
    m_state = s;
    return true;
}

void SimulatedKeyboard::loadMemory()
{
    // A file that cannot be read stays as it is; the memory is the first
    // place beside it that is missing (fresh from the factory) or can be
    // read.
    QStringList unreadable;
    m_memoryFile.clear();
    for (int n = 1; n <= kMemoryPlaces && m_memoryFile.isEmpty(); ++n) {
        const QString path = memoryPlace(m_config.memoryPath, n);
        QByteArray data;
        QString problem;
        const io::ReadStatus status = io::readRegularFile(path, kMaxMemoryBytes, &data, &problem);
        // Missing also when its folder cannot be there (a file in its place).
        struct stat st;
        if (status == io::ReadStatus::Missing || ::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            m_memoryFile = path;
        } else if (status == io::ReadStatus::Ok && readMemory(data, &problem)) {
            m_memoryFile = path;
            std::lock_guard<std::mutex> lock(m_memoryFileMutex);
            m_memoryWritten = data;
        } else {
            unreadable << QStringLiteral("%1 (%2)").arg(path, problem);
        }
    }
    if (unreadable.isEmpty())
        return;
    const QString left = QStringLiteral("Simulated keyboard: its memory %1 cannot be read and is left as it is")
                             .arg(unreadable.join(QStringLiteral(", ")));
    if (m_memoryFile.isEmpty())
        qDebug().noquote() << left + QStringLiteral("; it starts as it left the factory and keeps no memory");
    else if (QFileInfo::exists(m_memoryFile))
        qDebug().noquote() << left + QStringLiteral("; it keeps its memory in ") + m_memoryFile;
    else
        qDebug().noquote() << left + QStringLiteral("; it starts as it left the factory and keeps its memory in ")
                + m_memoryFile;
}

bool SimulatedKeyboard::memoryChangedLocked(quint8 command)
{
    if (m_memoryFile.isEmpty())
        return false;
    // In its boot loader only a finished flash changes what it keeps.
    const bool mayChange = m_state.bootLoader ? m_state.flashesDone != m_memoryFlashes : mayChangeMemory(command);
    if (!mayChange)
        return false;
    m_memoryFlashes = m_state.flashesDone;
    QByteArray memory = memoryLocked();
    if (memory == m_memoryLast)
        return false;
    m_memoryLast = memory;
    return true;
}

void SimulatedKeyboard::saveMemory()
{
    // One writer at a time, and each writes the latest memory: a newer one
    // never gives way to an older one.
    std::lock_guard<std::mutex> fileLock(m_memoryFileMutex);
    QByteArray latest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        latest = m_memoryLast;
    }
    if (latest.isEmpty() || latest == m_memoryWritten)
        return;
    const QString path = m_memoryFile;
    const QString folder = QFileInfo(path).absolutePath();
    // The new memory goes to a file of its own first and then takes the old
    // file's name in one step. It is not synced to the disk: it has to
    // outlast the program, not a power cut, and a download writes it some
    // hundred times.
    io::ReplaceOptions options;
    options.sync = false;
    options.newFile = path + QStringLiteral(".new");
    QString problem;
    if (!QDir().mkpath(folder))
        problem = QStringLiteral("cannot make the folder %1").arg(folder);
    else if (!io::replaceFile(path, latest, options, &problem) && problem.isEmpty())
        problem = QStringLiteral("cannot replace the file");
    if (!problem.isEmpty()) {
        if (!m_memoryProblemLogged)
            qDebug().noquote() << "Simulated keyboard: cannot keep its memory in" << path << "-" << problem;
        m_memoryProblemLogged = true;
        return;
    }
    m_memoryWritten = latest;
}

} // namespace sim
} // namespace drovik
