/*
 * Turns the JSON lists of supported keyboards into records and answers lookups by model name or by
 * USB id pair. Text passes through a strict parser that stops at the first problem and hands over
 * its result only when the whole file is valid. Loading parses the built-in list, lays the user's
 * entries over a copy of it, and keeps that copy only if no id pair is claimed twice. The result
 * then replaces the shared map under a mutex, together with the user file's error and a load
 * counter. Lookups take the same mutex and give out copies, so a later load does not disturb what
 * a caller already holds.
 */
#include "hid/DrovikDeviceTable.h"

#include "io/DrovikFileIo.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace drovik {

namespace {

// Record fields are 128 bytes with a terminating NUL.
constexpr int kMaxTextBytes = 127;
constexpr int kMaxModelBytes = 64;
constexpr int kMaxKeyCount = 132; // the 6 x 22 key grid
constexpr int kMaxPictureSide = 4096;

// Each check returns true when the value is acceptable and otherwise records the problem and
// returns false, so calls can be chained with ||. An optional value that is absent leaves *out
// alone, which lets the defaults in the record structs stand.
class Checker
{
public:
    // The error text belongs to the caller and may be null, in which case problems are still
    // detected but not described.
    explicit Checker(QString *error) : m_error(error) {}

    // Always returns false, so a caller can report and leave in one statement. Each call
    // overwrites the text. The first problem survives because callers stop there.
    bool fail(const QString &where, const QString &what)
    {
        if (m_error)
            *m_error = where + QLatin1String(": ") + what;
        return false;
    }

    // Refusing unknown keys turns a misspelt optional key into an error. Otherwise its value would
    // be dropped unnoticed and the default used.
    bool onlyKeys(const QJsonObject &object, const QStringList &allowed, const QString &where)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!allowed.contains(it.key()))
                return fail(where, QStringLiteral("unknown key \"%1\"").arg(it.key()));
        }
        return true;
    }

    // The limit counts UTF-8 bytes, not characters: "é" takes two. A JSON null counts as present
    // and is refused as not being a text.
    bool text(const QJsonObject &object, const QString &key, const QString &where, bool required,
              int maxBytes, QByteArray *out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) {
            if (required)
                return fail(where, QStringLiteral("\"%1\" is missing").arg(key));
            return true;
        }
        if (!value.isString())
            return fail(where + QLatin1Char('.') + key, QStringLiteral("expected a text"));
        const QByteArray bytes = value.toString().toUtf8();
        // The texts end up in NUL-terminated record fields.
        if (bytes.contains('\0'))
            return fail(where + QLatin1Char('.') + key, QStringLiteral("holds a NUL character"));
        if (bytes.size() > maxBytes)
            return fail(where + QLatin1Char('.') + key,
                        QStringLiteral("longer than %1 bytes").arg(maxBytes));
        *out = bytes;
        return true;
    }

    // Accepts whole numbers from min to max, both included. JSON numbers are doubles, so 5.0
    // passes as 5 while 5.5 is refused because it differs from its truncated value.
    bool integer(const QJsonObject &object, const QString &key, const QString &where,
                 bool required, int min, int max, int *out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) {
            if (required)
                return fail(where, QStringLiteral("\"%1\" is missing").arg(key));
            return true;
        }
        // Anything that is not a number becomes -1e300, which lies below every int minimum and so
        // can never look like a value in range.
        const double number = value.toDouble(-1e300);
        // Range first: casting a double outside the integer range is undefined.
        if (!value.isDouble() || number < min || number > max || number != double(qint64(number)))
            return fail(where + QLatin1Char('.') + key,
                        QStringLiteral("expected a whole number from %1 to %2").arg(min).arg(max));
        *out = int(number);
        return true;
    }

    // Unlike the other readers this one has no optional form: an absent key is an error.
    bool boolean(const QJsonObject &object, const QString &key, const QString &where, bool *out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return fail(where, QStringLiteral("\"%1\" is missing").arg(key));
        if (!value.isBool())
            return fail(where + QLatin1Char('.') + key, QStringLiteral("expected true or false"));
        *out = value.toBool();
        return true;
    }

    bool hexId(const QJsonObject &object, const QString &key, const QString &where, bool required,
               int *out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) {
            if (required)
                return fail(where, QStringLiteral("\"%1\" is missing").arg(key));
            return true;
        }
        // Four digits keep the value between 0 and 65535, so parseIds can narrow it to quint16
        // without loss. A "0x" prefix or a plain JSON number is refused.
        static const QRegularExpression fourHex(QStringLiteral("^[0-9A-Fa-f]{4}$"));
        if (!value.isString() || !fourHex.match(value.toString()).hasMatch())
            return fail(where + QLatin1Char('.') + key,
                        QStringLiteral("expected four hexadecimal digits, such as \"F055\""));
        *out = value.toString().toInt(nullptr, 16);
        return true;
    }

private:
    QString *m_error;
};

// Appends entries as it goes, so after a failure the list may hold the ones before the bad entry.
// The caller has to discard it then.
bool parseIds(Checker &check, const QJsonValue &value, const QString &where,
              QList<DeviceIdEntry> *ids)
{
    // An absent "ids" arrives here as an undefined value, which is not an array, and is refused by
    // the same test.
    if (!value.isArray() || value.toArray().isEmpty())
        return check.fail(where, QStringLiteral("expected a non-empty list of ids"));
    const QJsonArray array = value.toArray();
    for (int i = 0; i < array.size(); ++i) {
        const QString at = QStringLiteral("%1[%2]").arg(where).arg(i);
        if (!array.at(i).isObject())
            return check.fail(at, QStringLiteral("expected an object"));
        const QJsonObject object = array.at(i).toObject();
        if (!check.onlyKeys(object, {QStringLiteral("connection"), QStringLiteral("vendorId"),
                                     QStringLiteral("productId"), QStringLiteral("gamePadMode")},
                            at))
            return false;
        QByteArray connection;
        if (!check.text(object, QStringLiteral("connection"), at, true, 16, &connection))
            return false;
        // The entry starts with gamePadMode -1, and an absent key leaves it so. The check below
        // relies on this to tell "not given" from mode 0.
        DeviceIdEntry entry;
        if (connection == "usb")
            entry.connection = DeviceConnection::Usb;
        else if (connection == "receiver")
            entry.connection = DeviceConnection::Receiver;
        else if (connection == "bootloader")
            entry.connection = DeviceConnection::BootLoader;
        else
            return check.fail(at + QLatin1String(".connection"),
                              QStringLiteral("expected \"usb\", \"receiver\" or \"bootloader\""));
        // Read into ints because hexId writes an int; they are narrowed once all checks have
        // passed.
        int vendorId = 0;
        int productId = 0;
        if (!check.hexId(object, QStringLiteral("vendorId"), at, true, &vendorId)
            || !check.hexId(object, QStringLiteral("productId"), at, true, &productId)
            || !check.integer(object, QStringLiteral("gamePadMode"), at, false, 0, 2,
                              &entry.gamePadMode))
            return false;
        // Mode 0 is a given value too, so a receiver entry with "gamePadMode": 0 is refused.
        if (entry.gamePadMode >= 0 && entry.connection != DeviceConnection::Usb)
            return check.fail(at + QLatin1String(".gamePadMode"),
                              QStringLiteral("only a USB id has a game-pad mode"));
        entry.vendorId = quint16(vendorId);
        entry.productId = quint16(productId);
        ids->append(entry);
    }
    return true;
}

// A pair of whole numbers, such as [10, 30]; absent leaves out as it is.
bool parsePair(Checker &check, const QJsonObject &object, const QString &key, const QString &where,
               int min, int max, int out[2])
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return true;
    const QString at = where + QLatin1Char('.') + key;
    // toArray() gives an empty array for any other kind of value, so taking the size is fine
    // before the kind is known.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2)
        return check.fail(at, QStringLiteral("expected two whole numbers, such as [10, 30]"));
    // The first number is stored before the second is checked, so a refused pair can leave out
    // half changed.
    for (int i = 0; i < 2; ++i) {
        const double number = array.at(i).toDouble(-1e300);
        if (!array.at(i).isDouble() || number < min || number > max || number != double(qint64(number)))
            return check.fail(at, QStringLiteral("expected whole numbers from %1 to %2").arg(min).arg(max));
        out[i] = int(number);
    }
    return true;
}

// Only traits named in the file enter the map. A trait given as false is stored as well, which
// keeps it distinct from one that was not given.
bool parseTraits(Checker &check, const QJsonObject &object, const QString &where, QMap<QByteArray, bool> *traits)
{
    const QJsonValue value = object.value(QStringLiteral("traits"));
    if (value.isUndefined())
        return true;
    const QString at = where + QLatin1String(".traits");
    if (!value.isObject())
        return check.fail(at, QStringLiteral("expected an object of traits, such as {\"lightPage\": true}"));
    const QJsonObject given = value.toObject();
    for (auto it = given.begin(); it != given.end(); ++it) {
        if (!modelTraitNames().contains(it.key().toUtf8()))
            return check.fail(at, QStringLiteral("unknown trait \"%1\"").arg(it.key()));
        if (!it.value().isBool())
            return check.fail(at + QLatin1Char('.') + it.key(), QStringLiteral("expected true or false"));
        traits->insert(it.key().toUtf8(), it.value().toBool());
    }
    return true;
}

// Fills one record from one element of "devices". After a failure the record is partly filled and
// must not be used.
bool parseModel(Checker &check, const QJsonValue &value, const QString &where,
                SupportedModel *model, bool userFile)
{
    if (!value.isObject())
        return check.fail(where, QStringLiteral("expected an object"));
    const QJsonObject object = value.toObject();
    QStringList keys = {QStringLiteral("model"), QStringLiteral("kind"),
                        QStringLiteral("productName"), QStringLiteral("shownName"),
                        QStringLiteral("keyCount"), QStringLiteral("pictureWidth"),
                        QStringLiteral("pictureHeight"), QStringLiteral("sideLight"),
                        QStringLiteral("magnetic"), QStringLiteral("usagePage"),
                        QStringLiteral("ids")};
    // These keys are allowed only in the user file. In the built-in table they fail as unknown
    // keys, so the trait and pair readers below find nothing there and change nothing.
    if (userFile)
        keys << QStringLiteral("traits") << QStringLiteral("enterNotch") << QStringLiteral("enterNotchAtZoom")
             << QStringLiteral("tilePicture");
    if (!check.onlyKeys(object, keys, where))
        return false;
    model->fromUserFile = userFile;
    if (!parseTraits(check, object, where, &model->traits)
        || !parsePair(check, object, QStringLiteral("enterNotch"), where, 1, 200, model->enterNotch)
        || !parsePair(check, object, QStringLiteral("enterNotchAtZoom"), where, 1, 200, model->enterNotchAtZoom)
        || !parsePair(check, object, QStringLiteral("tilePicture"), where, 1, 186, model->tilePicture))
        return false;
    if (!check.text(object, QStringLiteral("model"), where, true, kMaxModelBytes, &model->model))
        return false;
    // The model name becomes a folder name and part of file names.
    static const QRegularExpression modelPattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // The bytes are UTF-8 but are read as Latin-1, so a letter such as "é" becomes two characters
    // outside the pattern and is refused. An empty name fails too, because the pattern needs at
    // least one character.
    if (!modelPattern.match(QString::fromLatin1(model->model)).hasMatch())
        return check.fail(where + QLatin1String(".model"),
                          QStringLiteral("only letters, digits, '_' and '-' are allowed"));
    // The product and shown names must be present but may be empty; only the kind is checked for
    // content below. Absent picture sizes stay 0, and an absent usage page stays -1, which
    // acceptsUsagePage takes as any vendor-defined page.
    if (!check.text(object, QStringLiteral("kind"), where, true, kMaxTextBytes, &model->kind)
        || !check.text(object, QStringLiteral("productName"), where, true, kMaxTextBytes,
                       &model->productName)
        || !check.text(object, QStringLiteral("shownName"), where, true, kMaxTextBytes,
                       &model->shownName)
        || !check.integer(object, QStringLiteral("keyCount"), where, true, 1, kMaxKeyCount,
                          &model->keyCount)
        || !check.integer(object, QStringLiteral("pictureWidth"), where, false, 0,
                          kMaxPictureSide, &model->pictureWidth)
        || !check.integer(object, QStringLiteral("pictureHeight"), where, false, 0,
                          kMaxPictureSide, &model->pictureHeight)
        || !check.boolean(object, QStringLiteral("sideLight"), where, &model->sideLight)
        || !check.boolean(object, QStringLiteral("magnetic"), where, &model->magnetic)
        || !check.hexId(object, QStringLiteral("usagePage"), where, false, &model->usagePage))
        return false;
    if (model->kind.isEmpty())
        return check.fail(where + QLatin1String(".kind"), QStringLiteral("must not be empty"));
    return parseIds(check, object.value(QStringLiteral("ids")), where + QLatin1String(".ids"),
                    &model->ids);
}

// Two models must never claim the same vendor/product id pair.
bool checkIdsUnique(Checker &check, const QList<SupportedModel> &models, const QString &label)
{
    // Maps each id pair to the model that claimed it first. The connection is not part of the key,
    // so one pair listed both as "usb" and as "receiver" is refused. findById depends on this,
    // since it looks at the pair alone.
    QMap<quint32, QByteArray> owner;
    for (const SupportedModel &model : models) {
        for (const DeviceIdEntry &id : model.ids) {
            // Vendor 0xF055 and product 0x0010 give 0xF0550010. The cast comes before the shift
            // because a quint16 is promoted to int, where a shift this large would overflow.
            const quint32 key = (quint32(id.vendorId) << 16) | id.productId;
            const auto it = owner.constFind(key);
            if (it != owner.constEnd() && it.value() != model.model)
                return check.fail(label,
                                  QStringLiteral("id %1:%2 is claimed by both %3 and %4")
                                      .arg(id.vendorId, 4, 16, QLatin1Char('0'))
                                      .arg(id.productId, 4, 16, QLatin1Char('0'))
                                      .arg(QString::fromLatin1(it.value()),
                                           QString::fromLatin1(model.model)));
            // The pair is known and its owner is this same model, so the model lists it twice.
            if (it != owner.constEnd())
                return check.fail(label, QStringLiteral("id %1:%2 is listed twice for %3")
                                             .arg(id.vendorId, 4, 16, QLatin1Char('0'))
                                             .arg(id.productId, 4, 16, QLatin1Char('0'))
                                             .arg(QString::fromLatin1(model.model)));
            owner.insert(key, model.model);
        }
    }
    return true;
}

bool readFile(const QString &path, QByteArray *content, QString *error)
{
    // The table is small; anything larger than this is not one. A FIFO or a
    // device in its place is refused without reading from it.
    constexpr qint64 kMaxFileSize = 1 << 20;
    return io::readRegularFile(path, kMaxFileSize, content, error) == io::ReadStatus::Ok;
}

} // namespace

// With -1 the pages 0xFF00 to 0xFFFF are accepted. Any other setting accepts exactly that page,
// even one below 0xFF00.
bool SupportedModel::acceptsUsagePage(quint16 page) const
{
    return usagePage < 0 ? page >= 0xFF00 : page == usagePage;
}

// parseTraits compares names exactly, including case. A trait missing from this list makes the
// whole user file invalid, so a new trait has to be added here before a file can use it.
const QList<QByteArray> &modelTraitNames()
{
    static const QList<QByteArray> names = {
        "lightPage",          "snapTap",           "longLightFrame",     "followsKeyboardMode",
        "mediaTopRow",        "wideKeyCodes",      "roundKeycaps",       "shiftedEnterStrip",
        "keepsApostropheLabel", "isoKeysElsewhere", "oneColumnMusicBars", "prohibitSleepOption",
        "noKeyConfigFunction", "ownMusicPalette",  "firmwareFromServer",
    };
    return names;
}

// Works on a local list and assigns *models only at the end, so on failure the caller's list is
// unchanged. load() relies on that.
bool DeviceTable::parse(const QByteArray &json, QList<SupportedModel> *models, QString *error,
                        bool userFile)
{
    Checker check(error);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Here the location is an offset into the text, because without a parsed document there is no
    // path to name.
    if (parseError.error != QJsonParseError::NoError)
        return check.fail(QStringLiteral("offset %1").arg(parseError.offset),
                          parseError.errorString());
    if (!document.isObject())
        return check.fail(QStringLiteral("top level"), QStringLiteral("expected an object"));
    const QJsonObject top = document.object();
    if (!check.onlyKeys(top, {QStringLiteral("formatVersion"), QStringLiteral("devices")},
                        QStringLiteral("top level")))
        return false;
    int version = 0;
    // With both limits at 1, every other format version is refused. A new version needs this range
    // widened.
    if (!check.integer(top, QStringLiteral("formatVersion"), QStringLiteral("top level"), true,
                       1, 1, &version))
        return false;
    const QJsonValue devices = top.value(QStringLiteral("devices"));
    if (!devices.isArray())
        return check.fail(QStringLiteral("devices"), QStringLiteral("expected a list"));
    QList<SupportedModel> parsed;
    QSet<QByteArray> names;
    const QJsonArray array = devices.toArray();
    for (int i = 0; i < array.size(); ++i) {
        const QString where = QStringLiteral("devices[%1]").arg(i);
        SupportedModel model;
        if (!parseModel(check, array.at(i), where, &model, userFile))
            return false;
        // Caught here because load() puts the models into a map by name, where a second entry
        // would silently replace the first.
        if (names.contains(model.model))
            return check.fail(where + QLatin1String(".model"),
                              QStringLiteral("%1 is listed twice")
                                  .arg(QString::fromLatin1(model.model)));
        names.insert(model.model);
        parsed.append(model);
    }
    if (!checkIdsUnique(check, parsed, QStringLiteral("devices")))
        return false;
    *models = parsed;
    return true;
}

// Builds the complete new table in local variables and publishes it at the end. A problem in
// either file is logged and does not stop the load.
void DeviceTable::load(const QString &builtinPath, const QString &userPath)
{
    QMap<QByteArray, SupportedModel> merged;
    QString builtinError;
    QByteArray content;
    QList<SupportedModel> builtin;
    // If reading or parsing fails, the list stays empty and loading goes on, so the table may then
    // consist of the user's models alone.
    if (!readFile(builtinPath, &content, &builtinError)
        || !parse(content, &builtin, &builtinError)) {
        qDebug().noquote() << "Supported-device table" << builtinPath << builtinError;
    }
    for (const SupportedModel &model : qAsConst(builtin))
        merged.insert(model.model, model);

    QString userError;
    // Having no user file is normal: the error text stays empty and nothing is logged.
    if (!userPath.isEmpty() && QFileInfo::exists(userPath)) {
        QList<SupportedModel> user;
        if (readFile(userPath, &content, &userError) && parse(content, &user, &userError, true)) {
            // The user's models are tried on a copy, so a clash of ids leaves the built-in entries
            // as they were.
            QMap<QByteArray, SupportedModel> withUser = merged;
            // An entry of the same name is replaced whole, not field by field. An optional value
            // the user leaves out takes the struct's default, not the built-in model's value.
            for (const SupportedModel &model : qAsConst(user))
                withUser.insert(model.model, model);
            Checker check(&userError);
            // parse() has checked each file alone; this finds clashes between them. If built-in
            // model A owns F055:0010 and the user's model B claims it, the whole user file is
            // ignored, unless it also lists A without that pair.
            if (checkIdsUnique(check, withUser.values(), QStringLiteral("with the built-in table"))) {
                merged = withUser;
                qDebug().noquote() << "Supported-device table: added" << user.size()
                                   << "model(s) from" << userPath;
            }
        }
        if (!userError.isEmpty())
            qDebug().noquote() << "Supported-device table: ignoring" << userPath << "-"
                                 << userError;
    }
    // Taken only after all reading and parsing, so lookups do not wait for file access. The three
    // members change under one lock, so no reader sees a half-updated table.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_models = merged;
    m_userFileError = userError;
    // Counted even when a file was refused. It rises from 0 to 1 with the first load.
    ++m_generation;
}

// A caller that caches derived data should read this before it reads the models. If a load comes
// in between, the cache then carries the older number and is rebuilt, rather than passing for
// current.
int DeviceTable::generation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation;
}

bool DeviceTable::isEmpty() const
{
    // The mutex is not recursive, so code that holds it must not call another locking method of
    // this class.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_models.isEmpty();
}

QList<SupportedModel> DeviceTable::models() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // QMap gives its values in key order, which yields the sorting by name.
    return m_models.values();
}

// The name must match exactly, including case. A null model turns the call into a plain test for
// existence, and on a miss *model is left unchanged.
bool DeviceTable::findModel(const QByteArray &name, SupportedModel *model) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_models.constFind(name);
    if (it == m_models.constEnd())
        return false;
    if (model)
        *model = it.value();
    return true;
}

// Either output may be null, and both stay unchanged on a miss. The search can stop at the first
// match because loading lets no pair appear twice.
bool DeviceTable::findById(quint16 vendorId, quint16 productId, SupportedModel *model,
                           DeviceIdEntry *id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const SupportedModel &candidate : m_models) {
        for (const DeviceIdEntry &entry : candidate.ids) {
            if (entry.vendorId == vendorId && entry.productId == productId) {
                if (model)
                    *model = candidate;
                if (id)
                    *id = entry;
                return true;
            }
        }
    }
    return false;
}

// Empty when the last load accepted the user file or found none.
QString DeviceTable::userFileError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_userFileError;
}

QString DeviceTable::builtinPath()
{
    return QStringLiteral(":/devices/supportedDevices.json");
}

QString DeviceTable::userPath()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without an application-data folder the path is empty, which load() takes as "no user file".
    // Adding the suffix anyway would give a path at the root of the file system.
    if (appData.isEmpty())
        return QString();
    return appData + QStringLiteral("/UserConfig/supportedDevices.json");
}

DeviceTable &deviceTable()
{
    // A function-local static is initialised once even if several threads arrive together; the
    // others wait until the load is done. The table is never deleted, so the reference stays valid
    // while other static objects are destroyed at exit.
    static DeviceTable *table = [] {
        auto *t = new DeviceTable;
        t->load(DeviceTable::builtinPath(), DeviceTable::userPath());
        return t;
    }();
    return *table;
}

} // namespace drovik
