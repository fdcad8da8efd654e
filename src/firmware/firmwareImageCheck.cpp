/*
 * Decides for one keyboard whether a newer firmware image exists, and hands back what a flash of
 * it needs. checkDevice() sorts the model into a family, refuses what this build cannot write,
 * then takes the image from a built-in resource or, through fetchServerImage(), from the update
 * server. The bytes are read into memory once, and both judge() and the digest kept in the offer
 * work on that copy. The caller's `fetched` map carries download results from one device to the
 * next, so it belongs to one check and one download folder.
 */
#include "firmware/firmwareImageCheck.h"

#include "util/versionText.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "drovikSdkFirmware.h"
#include "appUpdate/ftpCurlClient.h"
#include "appUpdate/updateServerFiles.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QList>
#include <QObject>
#include <QRegularExpression>

namespace firmwareImage {

namespace {

// 262144 bytes. Besides being the exact size judge() demands, this is the limit given to the image
// download.
constexpr int kHallEffectImageSize = 0x40000;
constexpr int kCompiledInImageSize = 0x80000;
constexpr int kMaxVersionLength = 32;
const char kCompiledInFolder[] = ":/images/UpdateFirmwareFile/";
const char kServerFolder[] = "/FirmwareKB/";

// The identity text is bytes and the device's fields are QString, so the bytes are widened as
// Latin-1 first; "ab1" and "AB1" count as equal.
bool sameText(const QByteArray &imageField, const QString &deviceField)
{
    return QString::fromLatin1(imageField).compare(deviceField, Qt::CaseInsensitive) == 0;
}

// True for empty text as well, so a caller that needs content must test for that itself.
bool isPrintableAscii(const QByteArray &text)
{
    for (const char c : text) {
        if (uchar(c) < 0x20 || uchar(c) > 0x7e)
            return false;
    }
    return true;
}

// Only a failed open sets `error`. A read that stops early just returns fewer bytes, which judge()
// later refuses by size.
QByteArray readAtMost(const QString &path, qint64 limit, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QByteArray();
    }
    return file.read(limit);
}

// Fetches a server image and, when the server publishes one, its digest;
// an image that does not match it is deleted.
bool fetchServerImage(ftpCurlClient *client, const QString &name, const QString &downloadFolder, QString *reason,
                      bool *unreached)
{
    const QString local = downloadFolder + QLatin1Char('/') + name;
    const QByteArray remote = QByteArray(kServerFolder) + name.toLatin1();
    qDebug().noquote() << "Upgrade Firmware Check [OnlineCheck Runing...]  image:" << name;
    // The size limit stops an oversized server file at the transfer, before judge() ever sees it.
    if (!client->downloadFile(remote, downloadFolder + QLatin1Char('/'), false, kHallEffectImageSize)) {
        *reason = QStringLiteral("the image did not download: %1").arg(client->lastError());
        // A file the server does not have, or one too large to be an image,
        // is the server's answer; anything else leaves the question open.
        *unreached = !client->lastWasMissing() && !client->lastWasTooLarge();
        qDebug() << "Upgrade Firmware Check [Download -> Failed]";
        return false;
    }
    qDebug() << "Upgrade Firmware Check [Download -> Over]";
    const QString digestName = name + QStringLiteral(".sha256");
    if (!client->downloadFile(remote + ".sha256", downloadFolder + QLatin1Char('/'), false, 1024)) {
        // The digest is optional: when the server has none, the image is accepted here and judge()
        // alone decides about it. Any other failure to get it rejects the image, since a digest
        // may exist that the image does not match.
        if (client->lastWasMissing())
            return true; // no digest published
        QFile::remove(local);
        *reason = QStringLiteral("the image's digest did not download: %1").arg(client->lastError());
        *unreached = true;
        return false;
    }
    QString error;
    // Only the first word counts, so a line such as "<64 digits>  name.bin" works as well as the
    // bare digits.
    const QByteArray digestText = readAtMost(downloadFolder + QLatin1Char('/') + digestName, 1024, &error)
                                      .simplified()
                                      .split(' ')
                                      .value(0);
    // Removed before the digest is judged, so that none of the returns below leaves it in the
    // download folder.
    QFile::remove(downloadFolder + QLatin1Char('/') + digestName);
    if (!updateServer::isSha256Text(QString::fromLatin1(digestText))) {
        QFile::remove(local);
        *reason = QStringLiteral("the published digest is not a SHA-256 digest");
        return false;
    }
    // Compared as raw bytes, so the letter case of the published digits does not matter.
    if (updateServer::fileSha256(local) != QByteArray::fromHex(digestText)) {
        QFile::remove(local);
        *reason = QStringLiteral("the image does not match the digest the server publishes");
        return false;
    }
    return true;
}

} // namespace

// The order of the tests matters: a model that carries several of these traits gets the first
// family that matches, with the chip vendor's ahead of the two binary ones.
Family familyOf(const QByteArray &modelKey)
{
    const QString model = QString::fromLatin1(modelKey);
    if (KeyboardModels::has(model, KeyboardModels::ChipVendorFirmware))
        return Family::ChipVendor;
    if (KeyboardModels::has(model, KeyboardModels::CompiledInFirmware))
        return Family::CompiledIn;
    if (KeyboardModels::has(model, KeyboardModels::HallEffectFirmware))
        return Family::HallEffect;
    return Family::None;
}

bool writableByThisBuild(const hidStructInfoAll &device)
{
    // qstrnlen stops at the end of the array, so a name that fills the whole field without a
    // terminating zero is still read within bounds.
    const Family family = familyOf(QByteArray(device.hidName, int(qstrnlen(device.hidName, sizeof device.hidName))));
    if (family != Family::CompiledIn && family != Family::HallEffect)
        return false;
    // The copy also gives the SDK call a terminated string, even when the path fills its field.
    const QByteArray path(device.hidPath, int(qstrnlen(device.hidPath, sizeof device.hidPath)));
    return CDrovikHid_CanFlashFirmware(path.constData());
}

QString unavailableText(const QStringList &models)
{
    return QObject::tr("Firmware updates of %1 are not available in this build").arg(models.join(QStringLiteral(", ")));
}

bool isSafeModelKey(const QByteArray &modelKey)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(QString::fromLatin1(modelKey)).hasMatch();
}

// The 0 doubles as "not handled here": judge() refuses such a family before it looks at a single
// byte.
int imageSize(Family family)
{
    switch (family) {
    case Family::HallEffect:
        return kHallEffectImageSize;
    case Family::CompiledIn:
        return kCompiledInImageSize;
    default:
        return 0;
    }
}

// A nonzero usbOrDongle picks the receiver's image: a compiled-in model "K1" gives "K1_Dongle.bin"
// instead of "K1.bin". Hall-effect models have one file for both connections.
QString imageFileName(Family family, const QByteArray &modelKey, int usbOrDongle)
{
    const QString model = QString::fromLatin1(modelKey);
    switch (family) {
    case Family::ChipVendor:
        return model + (usbOrDongle ? QStringLiteral("_Dongle.ufw") : QStringLiteral(".ufw"));
    case Family::CompiledIn:
        return model + (usbOrDongle ? QStringLiteral("_Dongle.bin") : QStringLiteral(".bin"));
    case Family::HallEffect:
        return model + QStringLiteral(".bin");
    default:
        return QString();
    }
}

// The checks run from the outside in: size, number of fields, firmware identity, model, version.
// `newer` stays false until the last one has passed, so each early return is a refusal that
// carries its reason.
Verdict judge(const QByteArray &image, Family family, const hidStructInfoAll &device)
{
    Verdict verdict;
    const int size = imageSize(family);
    if (size == 0) {
        verdict.reason = QStringLiteral("no image of this family is read here");
        return verdict;
    }
    if (image.size() != size) {
        verdict.reason = QStringLiteral("the image has %1 bytes, not %2 (truncated or of another kind)")
                             .arg(image.size())
                             .arg(size);
        return verdict;
    }
    const QList<QByteArray> fields = CDrovikHid_FirmwareIdentityText(image, size).split(',');
    // Guards the fixed indexes below, the highest of which is 5.
    if (fields.size() < 6) {
        verdict.reason = QStringLiteral("the image's identity text has fewer than six fields");
        return verdict;
    }
    if (!sameText(fields.at(0), hidStructInfoAll::text(device.firmwareIdent1)) || !sameText(fields.at(3), hidStructInfoAll::text(device.firmwareIdent3))
        || (family == Family::CompiledIn && !sameText(fields.at(1), hidStructInfoAll::text(device.firmwareIdent2)))) {
        verdict.reason = QStringLiteral("the image is for another firmware");
        return verdict;
    }
    const QString model = hidStructInfoAll::text(device.hidName);
    if (!sameText(fields.at(4), model)) {
        verdict.reason = QStringLiteral("the image is for another model");
        return verdict;
    }
    // This text ends up in the offer, so it is held to 1 to 32 printable characters before it is
    // compared or passed on.
    const QByteArray version = fields.at(5);
    if (version.isEmpty() || version.size() > kMaxVersionLength || !isPrintableAscii(version)) {
        verdict.reason = QStringLiteral("the image's version text is not a version");
        return verdict;
    }
    const QString installed = hidStructInfoAll::text(device.hidFirmwareVer);
    // Zero is refused too: an image of the installed version is no update.
    if (versionText::compare(QString::fromLatin1(version), installed) <= 0) {
        verdict.reason = QStringLiteral("Not need Upgrade FW. CurrentFW_Ver: %1").arg(installed);
        return verdict;
    }
    verdict.newer = true;
    verdict.version = QString::fromLatin1(version);
    return verdict;
}

bool checkDevice(ftpCurlClient *client, const hidStructInfoAll &device, const QString &downloadFolder,
                 QMap<QString, bool> &fetched, Offer *offer, QString *reason, bool *serverUnreached)
{
    bool unreached = false;
    // Lets the code below write the flag without testing the pointer each time.
    if (!serverUnreached)
        serverUnreached = &unreached;
    *serverUnreached = false;
    const QByteArray model(device.hidName, int(qstrnlen(device.hidName, sizeof device.hidName)));
    const Family family = familyOf(model);
    if (family == Family::None) {
        *reason = QStringLiteral("no firmware update for this model");
        return false;
    }
    if (family == Family::ChipVendor) {
        *reason = QStringLiteral("its firmware is written by the chip vendor's flashing library, which exists for "
                                 "Windows only: not available in this build");
        return false;
    }
    if (!writableByThisBuild(device)) {
        // Sent into its boot loader, the keyboard would stay there: its
        // boot loader speaks only its maker's protocol.
        *reason = QStringLiteral("its boot loader speaks only its maker's protocol, which this build cannot write: "
                                 "not available in this build");
        return false;
    }
    // Has to come before the key becomes part of a resource or download path.
    if (!isSafeModelKey(model)) {
        *reason = QStringLiteral("the model key cannot name a file");
        return false;
    }
    const QString name = imageFileName(family, model, device.connectType);
    QString path;
    bool downloaded = false;
    // Compiled-in images need no server, so these models can be checked with a null `client`.
    if (family == Family::CompiledIn) {
        path = QLatin1String(kCompiledInFolder) + name;
        if (!QFile::exists(path)) {
            *reason = QStringLiteral("no image in the program for this model");
            return false;
        }
    } else {
        qDebug().noquote() << "Upgrade Firmware Check [OnlineCheck Runing...]  hidName:" << QString::fromLatin1(model);
        if (!client) {
            *reason = QStringLiteral("no connection to the update server");
            *serverUnreached = true;
            return false;
        }
        if (!fetched.contains(name)) {
            QString fetchError;
            // A failure is stored as well, so a second keyboard of the same model does not start
            // the transfer again.
            fetched.insert(name, fetchServerImage(client, name, downloadFolder, &fetchError, serverUnreached));
            if (!fetched.value(name)) {
                *reason = fetchError;
                return false;
            }
        } else if (!fetched.value(name)) {
            *reason = QStringLiteral("the image did not download");
            return false;
        }
        path = downloadFolder + QLatin1Char('/') + name;
        downloaded = true;
    }
    QString error;
    // One byte more than the family's size is asked for, so that a longer file shows: a
    // Hall-effect file of 0x40005 bytes is read as 0x40001, and judge() refuses it. Reading
    // exactly 0x40000 would make it look right.
    const QByteArray image = readAtMost(path, imageSize(family) + 1, &error);
    if (!error.isEmpty()) {
        *reason = error;
        return false;
    }
    const Verdict verdict = judge(image, family, device);
    if (!verdict.newer) {
        *reason = verdict.reason;
        return false;
    }
    // The offer is filled only from here on, so a refused device leaves the caller's object
    // untouched.
    offer->device = device;
    hidStructInfoAll::setText(offer->device.newFirmwareVersion, verdict.version.toLatin1());
    offer->newVersion = verdict.version;
    offer->imagePath = path;
    offer->downloaded = downloaded;
    // Taken from the bytes that were judged and not from the file again, so a file changed
    // afterwards no longer matches the offer.
    offer->sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    return true;
}

} // namespace firmwareImage
