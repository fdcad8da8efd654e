/*
 * Vets the texts that come from the update server and turns the accepted ones into server paths,
 * local names and digests. The text checks are pure functions; readVersionInfo applies them while
 * it parses a downloaded version file, and offersUpdate applies one again before it compares
 * versions. The path builders insert their arguments unchecked, so app ids and versions must have
 * passed the checks first. Settings are looked up afresh on each call, and nothing is cached but
 * the compiled patterns.
 */
#include "appUpdate/updateServerFiles.h"

#include "DDataManager.h"
#include "appUpdate/updateSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

namespace updateServer {

namespace {
const char kDefaultVersion[] = "V_1.00.00";
}

QStringList filesUpdateFolders()
{
    // The empty entry comes first and adds no subfolder; "images" precedes "images/hidImages", so
    // a parent comes before its child.
    return {QString(),
            QStringLiteral("configDir"),
            QStringLiteral("images"),
            QStringLiteral("images/hidImages"),
            QStringLiteral("translation"),
            QStringLiteral("UpdateFirmware"),
            QStringLiteral("PreAddFolder01")};
}

bool isValidVersionText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[Vv]_[0-9]{1,5}(\\.[0-9]{1,5}){0,5}$"));
    // The length limit is needed besides the pattern: six numbers of five digits match it but make
    // 2 + 30 + 5 = 37 characters, over the 32 allowed.
    return text.size() <= kMaxVersionLength && pattern.match(text).hasMatch();
}

bool isValidAppId(const QString &appId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(appId).hasMatch();
}

bool isSha256Text(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return pattern.match(text).hasMatch();
}

QString safeBaseName(const QByteArray &listedName)
{
    QByteArray name = listedName;
    // Both separators count, whatever system the server runs: "a\b/c.png" gives "c.png". Without a
    // separator the index is -1, and mid(0) keeps the whole name.
    const int slash = qMax(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    name = name.mid(slash + 1);
    if (name.isEmpty() || name.startsWith('.') || name.size() > 255)
        return QString();
    for (const char c : qAsConst(name)) {
        // Where char is signed, bytes of UTF-8 letters are negative and would count as control
        // characters without the cast.
        if (uchar(c) < 0x20 || c == 0x7f)
            return QString();
    }
    const QString text = QString::fromUtf8(name);
    // Invalid bytes decode to U+FFFD, which encodes differently from the input, so the comparison
    // exposes them.
    return text.toUtf8() == name ? text : QString(); // not UTF-8: refused
}

bool looksLikeFile(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && dot < name.size() - 1;
}

VersionInfo readVersionInfo(const QString &path, const QString &appId)
{
    VersionInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        info.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return info;
    }
    // Checked before QSettings parses the file, which bounds the work an oversized download can
    // cause.
    if (file.size() > kMaxVersionFileBytes) {
        info.error = QStringLiteral("the version file is larger than %1 bytes").arg(kMaxVersionFileBytes);
        return info;
    }
    file.close();
    QSettings ini(path, QSettings::IniFormat);
    // Must come before the first value is read, or non-ASCII text is decoded with the default
    // codec.
    ini.setIniCodec("UTF-8");
    if (ini.status() != QSettings::NoError) {
        info.error = QStringLiteral("the version file is not an INI file");
        return info;
    }
    const QVariant version = ini.value(appId + QStringLiteral("/Version"), QLatin1String(kDefaultVersion));
    info.version = version.toString();
    // The type test catches an unquoted comma: QSettings returns "V_1.0,V_2.0" as a string list,
    // not a string.
    if (version.type() != QVariant::String || !isValidVersionText(info.version)) {
        info.error = QStringLiteral("the version text is not a version (%1 characters)").arg(info.version.size());
        info.version.clear();
        return info;
    }
    const QString modelKey = QStringLiteral("UpgradeModel/Model");
    // A value that is not a number becomes 0, hence a files update; -1 is kept for a missing key.
    info.upgradeModel = ini.contains(modelKey) ? ini.value(modelKey).toInt() : -1;
    const QString digestKey = appId + QStringLiteral("/Sha256");
    // A missing digest is no error and leaves sha256 empty, but a key with an empty value fails
    // the check. After such a failure version stays filled, so callers must look at valid first.
    if (ini.contains(digestKey)) {
        const QString digest = ini.value(digestKey).toString().trimmed();
        if (!isSha256Text(digest)) {
            info.error = QStringLiteral("the published digest is not a SHA-256 digest");
            return info;
        }
        info.sha256 = QByteArray::fromHex(digest.toLatin1());
    }
    ini.beginGroup(QStringLiteral("Files"));
    // allKeys, unlike childKeys, also returns keys with slashes, such as "images/hidImages/b.png";
    // the group strips "Files/" from them.
    const QStringList files = ini.allKeys();
    for (const QString &file : files) {
        const QString digest = ini.value(file).toString().trimmed();
        if (!isSha256Text(digest)) {
            info.error = QStringLiteral("the published digest of %1 is not a SHA-256 digest").arg(file);
            return info;
        }
        info.fileDigests.insert(file, QByteArray::fromHex(digest.toLatin1()));
    }
    ini.endGroup();
    info.valid = true;
    return info;
}

bool offersUpdate(const QString &serverVersion, const QString &skippedVersion, const QString &runningVersion)
{
    if (!isValidVersionText(serverVersion))
        return false;
    // An equal version is not newer: with V_1.02.00 skipped and V_1.01.00 running, V_1.02.00 is
    // not offered but V_1.03.00 is.
    return DDataManager::compareVersions(serverVersion, skippedVersion) > 0
           && DDataManager::compareVersions(serverVersion, runningVersion) > 0;
}

QByteArray versionInfoPath(const QString &appId)
{
    return QStringLiteral("/DrovikUIV2/%1/VersionInfo.ini").arg(appId).toUtf8();
}

QByteArray packagePath(const QString &appId, const QString &version)
{
    // Both arguments are replaced in one pass, so a "%2" inside the first would not be expanded.
    return QStringLiteral("/DrovikUIV2/%1/%2").arg(appId, packageFileName(version)).toUtf8();
}

QString packageFileName(const QString &version)
{
    return version + QStringLiteral(".deb");
}

QString filesUpdateFolderName(const QString &version)
{
    return QStringLiteral("AppDataUpdate_%1").arg(version);
}

QByteArray packageSignaturePath(const QString &appId, const QString &version)
{
    return packagePath(appId, version) + ".sig";
}

QByteArray filesSignaturePath(const QString &appId, const QString &version)
{
    return QStringLiteral("/DrovikUIV2/%1/%2.sig").arg(appId, filesUpdateFolderName(version)).toUtf8();
}

QVariant configuredSetting(const QString &key)
{
    const QSettings user(DDataManager::instance()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"),
                         QSettings::IniFormat);
    // The key's presence decides, not its content: an empty value in the user's file still hides
    // the default.
    if (user.contains(key))
        return user.value(key);
    return QSettings(QStringLiteral(":/images/configDir/DrovikDefaultConfig.ini"), QSettings::IniFormat).value(key);
}

QByteArray configuredSigningKey(QString *error)
{
    const QString text = configuredSetting(QStringLiteral("UpdateServer/SigningKey")).toString();
    if (text.trimmed().isEmpty()) {
        *error = QStringLiteral("no signing key is set ([UpdateServer] SigningKey)");
        return QByteArray();
    }
    return updateSignature::parsePublicKey(text, error);
}

ftpTransferOptions configuredTransferOptions()
{
    ftpTransferOptions options;
    options.caFile = configuredSetting(QStringLiteral("UpdateServer/CaFile")).toString();
    // Only "true" (or 1) allows it; anything else, "no" included, does not.
    const QString plain = configuredSetting(QStringLiteral("UpdateServer/AllowPlainFtp")).toString().trimmed();
    options.allowPlainFtp =
        plain.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || plain == QLatin1String("1");
    return options;
}

std::shared_ptr<ftpCurlClient> clientFor(const ftpAccountInfo &account, const ftpTransferOptions &options)
{
    return std::make_shared<ftpCurlClient>(account.userName.toUtf8(), account.password.toUtf8(),
                                           account.serverUrl.toUtf8(), options);
}

QByteArray fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the file in pieces, so a large package is not held in memory. An empty file still
    // yields a 32-byte digest, which keeps an empty result unique to failure.
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

} // namespace updateServer
