// The simulated keyboards as a device backend of the SDK, and the registry
// of the keyboards that exist.

#include "sim/SimBackend.h"

#include "drovikSdkSim.h"
#include "hid/DrovikDeviceTable.h"

#include <QDebug>
#include <QFileInfo>

#include <mutex>

namespace drovik {
namespace sim {

namespace {

constexpr quint16 kSimUsagePage = 0xFF60;
// The keyboard the environment asks for is off the bus this long when it
// restarts, about as long as a real one.
constexpr int kEnvironmentRestartMs = 1500;

struct Entry
{
    std::shared_ptr<SimulatedKeyboard> keyboard;
    bool automatic = false; // from TAVRIN_SIMULATED_KEYBOARD=auto
};

struct Registry
{
    std::mutex mutex;
    QMap<QByteArray, Entry> keyboards;
    bool environmentApplied = false;
};

Registry &registry()
{
    static Registry *instance = new Registry;
    return *instance;
}

QByteArray addLocked(Registry &reg, const KeyboardConfig &config, bool automatic)
{
    SupportedModel model;
    if (!deviceTable().findModel(config.model, &model)) {
        qDebug().noquote() << "Simulated keyboard: unknown model" << config.model;
        return QByteArray();
    }
    bool gamePad = false;
    for (const DeviceIdEntry &id : qAsConst(model.ids))
        gamePad = gamePad || id.gamePadMode >= 0;
    const QByteArray base = "sim:" + config.model
                            + (config.connection == Connection::Receiver ? ":receiver" : ":usb");
    QByteArray path = base;
    for (int n = 2; reg.keyboards.contains(path); ++n)
        path = base + ':' + QByteArray::number(n);
    Entry entry;
    entry.keyboard = std::make_shared<SimulatedKeyboard>(
        config, model.keyCount, model.sideLight, model.magnetic,
        gamePad && config.connection == Connection::Usb);
    entry.automatic = automatic;
    reg.keyboards.insert(path, entry);
    return path;
}

// The memory file of the n-th keyboard (from 1) of `count` the environment
// asks for. A file named by TAVRIN_SIM_MEMORY is the first keyboard's; each
// other one keeps its memory beside it, in a file of its own, so that no two
// keyboards write one file.
QString environmentMemoryPath(const QByteArray &model, const QByteArray &serial, int n)
{
    const QString path = memoryFilePath(model, serial);
    if (n == 1 || path.isEmpty() || !qEnvironmentVariableIsSet("TAVRIN_SIM_MEMORY"))
        return path;
    const QFileInfo named(path);
    const QString suffix = named.suffix().isEmpty() ? QString() : QLatin1Char('.') + named.suffix();
    return named.path() + QLatin1Char('/') + named.completeBaseName() + QLatin1Char('_')
           + QString::fromLatin1(model) + QLatin1Char('_') + QString::fromLatin1(serial) + suffix;
}

// TAVRIN_SIMULATED_KEYBOARD: "auto", "off"/empty, or one or more model keys
// separated by commas, each shown as a keyboard of its own with its own
// serial number and memory file.
void applyEnvironmentLocked(Registry &reg)
{
    if (reg.environmentApplied)
        return;
    reg.environmentApplied = true;
    const QByteArray setting = qgetenv("TAVRIN_SIMULATED_KEYBOARD").trimmed();
    if (setting.isEmpty() || setting == "off")
        return;
    const bool automatic = setting == "auto";
    QList<QByteArray> models;
    for (const QByteArray &part : setting.split(',')) {
        if (!part.trimmed().isEmpty())
            models.append(part.trimmed());
    }
    if (automatic)
        models = {QByteArray(kShownModel)};
    QMap<QByteArray, int> shown; // how many keyboards of each model so far
    int n = 0;
    for (const QByteArray &model : qAsConst(models)) {
        SupportedModel known;
        if (!deviceTable().findModel(model, &known)) {
            qWarning().noquote() << "TAVRIN_SIMULATED_KEYBOARD:" << model
                                 << "is not a model key of the device table; no simulated keyboard for it";
            continue;
        }
        KeyboardConfig config;
        config.model = model;
        // The first keyboard of a model has the model's own serial number
        // (and so the memory file it had when it was the only one).
        const int sameModel = ++shown[model];
        config.serial = KeyboardConfig::defaultSerial(
            sameModel == 1 ? model : model + ':' + QByteArray::number(sameModel));
        config.restartMs = kEnvironmentRestartMs;
        // It keeps its onboard memory between program starts, as a real one.
        config.memoryPath = environmentMemoryPath(config.model, config.serial, ++n);
        const QByteArray path = addLocked(reg, config, automatic);
        if (!path.isEmpty())
            qDebug().noquote() << "Simulated keyboard" << path
                               << (automatic ? "(shown while no real keyboard is attached)" : "")
                               << (config.memoryPath.isEmpty()
                                       ? QStringLiteral("keeps no memory")
                                       : QStringLiteral("keeps its memory in ") + config.memoryPath);
    }
}

// A keyboard in its boot loader: the model's boot-loader ids, or the first
// keyboard chip's when the table gives the model none.
HidDeviceEntry bootLoaderEntry(const QByteArray &path, const SupportedModel &model)
{
    HidDeviceEntry entry;
    entry.path = path;
    entry.vendorId = 0x0416;
    entry.productId = 0x3F00;
    for (const DeviceIdEntry &id : model.ids) {
        if (id.connection == DeviceConnection::BootLoader) {
            entry.vendorId = id.vendorId;
            entry.productId = id.productId;
            break;
        }
    }
    entry.releaseNumber = 0x0001;
    entry.usagePage = 0xFF00;
    entry.interfaceNumber = 0;
    entry.manufacturer = QStringLiteral("Tavrin simulated keyboard");
    entry.product = QStringLiteral("Boot loader");
    return entry;
}

// How the keyboard at `path` is listed now; false when it is not (off the
// bus, or its model has no id for its connection).
bool listedEntry(const QByteArray &path, const Entry &registered, HidDeviceEntry *out)
{
    const SimulatedKeyboard &keyboard = *registered.keyboard;
    if (!keyboard.isPresent())
        return false;
    const KeyboardConfig &config = keyboard.config();
    SupportedModel model;
    if (!deviceTable().findModel(config.model, &model))
        return false;
    const KeyboardState state = keyboard.state();
    if (state.bootLoader) {
        *out = bootLoaderEntry(path, model);
        return true;
    }
    const DeviceConnection wanted =
        config.connection == Connection::Receiver ? DeviceConnection::Receiver : DeviceConnection::Usb;
    HidDeviceEntry entry;
    bool found = false;
    for (const DeviceIdEntry &id : qAsConst(model.ids)) {
        if (id.connection == wanted && (wanted != DeviceConnection::Usb || id.gamePadMode == state.gamePadMode)) {
            entry.vendorId = id.vendorId;
            entry.productId = id.productId;
            found = true;
            break;
        }
    }
    if (!found)
        return false; // the model has no id for this connection
    entry.path = path;
    entry.releaseNumber = 0x0100;
    entry.usagePage = model.usagePage >= 0 ? quint16(model.usagePage) : kSimUsagePage;
    entry.interfaceNumber = 1;
    entry.manufacturer = QStringLiteral("Tavrin simulated keyboard");
    entry.product = QString::fromUtf8(model.productName);
    entry.serialNumber = QString::fromLatin1(state.serial);
    entry.firmwareVersion = state.firmwareVersion;
    entry.firmwareIdent = state.firmwareIdent;
    entry.firmwareBuildName = "SIM-" + config.model;
    entry.firmwareBuildDate = "2024-01-01";
    entry.onlyWithoutRealDevices = registered.automatic;
    *out = entry;
    return true;
}

class SimDevice : public HidDevice
{
public:
    SimDevice(std::shared_ptr<SimulatedKeyboard> keyboard, int session)
        : m_keyboard(std::move(keyboard)), m_session(session)
    {
    }
    int write(const unsigned char *data, size_t length) override
    {
        return m_keyboard->write(m_session, data, length);
    }
    int read(unsigned char *data, size_t length, int timeoutMs) override
    {
        return m_keyboard->read(m_session, data, length, timeoutMs);
    }
    int waitForInput(int timeoutMs) override
    {
        return m_keyboard->waitForInput(m_session, timeoutMs);
    }
    void wakeUp() override { m_keyboard->wakeUp(); }

private:
    std::shared_ptr<SimulatedKeyboard> m_keyboard;
    const int m_session;
};

} // namespace

QByteArray addKeyboard(const KeyboardConfig &config)
{
    Registry &reg = registry();
    QByteArray path;
    {
        std::lock_guard<std::mutex> lock(reg.mutex);
        path = addLocked(reg, config, false);
    }
    if (!path.isEmpty())
        notifyBusWatches(); // plugged in
    return path;
}

void removeKeyboard(const QByteArray &path)
{
    Registry &reg = registry();
    std::shared_ptr<SimulatedKeyboard> removed;
    {
        std::lock_guard<std::mutex> lock(reg.mutex);
        removed = reg.keyboards.take(path).keyboard;
    }
    if (removed)
        removed->unplug(); // open handles see a vanished device
    notifyBusWatches();
}

void removeAllKeyboards()
{
    Registry &reg = registry();
    QMap<QByteArray, Entry> removed;
    {
        std::lock_guard<std::mutex> lock(reg.mutex);
        removed.swap(reg.keyboards);
        reg.environmentApplied = true; // tests start from no keyboard at all
    }
    for (const Entry &entry : qAsConst(removed))
        entry.keyboard->unplug();
    notifyBusWatches();
}

std::shared_ptr<SimulatedKeyboard> keyboard(const QByteArray &path)
{
    Registry &reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    return reg.keyboards.value(path).keyboard;
}

bool SimBackend::ownsPath(const QByteArray &path) const
{
    return path.startsWith("sim:");
}

QList<HidDeviceEntry> SimBackend::enumerate()
{
    Registry &reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    applyEnvironmentLocked(reg);
    QList<HidDeviceEntry> entries;
    for (auto it = reg.keyboards.constBegin(); it != reg.keyboards.constEnd(); ++it) {
        HidDeviceEntry entry;
        if (listedEntry(it.key(), it.value(), &entry))
            entries.append(entry);
    }
    return entries;
}

QList<BusEntry> busSnapshot()
{
    Registry &reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    applyEnvironmentLocked(reg);
    QList<BusEntry> entries;
    for (auto it = reg.keyboards.constBegin(); it != reg.keyboards.constEnd(); ++it) {
        const SimulatedKeyboard::BusState state = it.value().keyboard->busState();
        BusEntry bus;
        bus.path = it.key();
        bus.departures = state.departures;
        bus.backAtMs = state.backAtMs;
        bus.clock = it.value().keyboard->clock();
        HidDeviceEntry entry;
        if (state.present && listedEntry(it.key(), it.value(), &entry)) {
            bus.present = true;
            bus.vendorId = entry.vendorId;
            bus.productId = entry.productId;
        }
        entries.append(bus);
    }
    return entries;
}

std::unique_ptr<HidDevice> SimBackend::open(const QByteArray &path, HidOpenError *error,
                                            QString *message)
{
    const std::shared_ptr<SimulatedKeyboard> kb = keyboard(path);
    const int session = kb ? kb->openSession() : -1;
    if (session < 0) {
        *error = HidOpenError::NotFound;
        *message = QStringLiteral("no simulated keyboard is connected at %1")
                       .arg(QString::fromLatin1(path));
        return nullptr;
    }
    *error = HidOpenError::None;
    return std::make_unique<SimDevice>(kb, session);
}

} // namespace sim
} // namespace drovik
