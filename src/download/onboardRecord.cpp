/*
 * Reduces the reports of a planned download to one SHA-256 digest, keeps that digest in the
 * keyboard's folder, and later compares it with the digest of a freshly planned download. Planning
 * and digesting must therefore give the same bytes for the same profile. With no stored digest,
 * the answer comes from whether the profile stores bind anything at all.
 */
#include "download/onboardRecord.h"

#include "util/saveFile.h"

#include "drovikSdkXml.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <list>

namespace onboardRecord {

namespace {

const QString kFileName = QStringLiteral("/OnboardDownload.ini");
const QString kDigestKey = QStringLiteral("LastDownload/Digest");

// Whether a layer's current profile binds any key; false too when the file
// or its current profile cannot be read (a download then fails anyway).
bool bindsAnyKey(const QString &profileFile)
{
    const QByteArray path = QFile::encodeName(profileFile);
    if (!QFileInfo::exists(profileFile))
        return false;
    const int current = CDrovikXML_GetCreateXMLFileProfileIndex(path.constData());
    std::list<profileKeyInfoStu> bindings;
    // Short-circuit order matters here: an index below 1 means there is no current profile to ask
    // for, and the list is only looked at once the select has succeeded.
    return current >= 1
           && CDrovikXML_ProFileKeyInfoSelectAll(path.constData(), QByteArray::number(current).constData(), &bindings)
           && !bindings.empty();
}

} // namespace

QByteArray planDigest(const DDevicePageDownloadPlan &plan)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const DDevicePageDownloadStep &step : plan.steps) {
        // The kind is hashed as a number, so pauses and end markers count as well as reports.
        // Renumbering DDevicePageDownloadStep::Kind changes the digest of an unchanged profile,
        // and stored records then stop matching.
        const char kind = char(step.kind);
        hash.addData(&kind, 1);
        hash.addData(reinterpret_cast<const char *>(step.report.data()), int(step.report.size()));
    }
    return hash.result().toHex();
}

QByteArray lastDownload(const QString &keyboardFolder)
{
    const QString file = keyboardFolder + kFileName;
    // An empty folder would turn the name into a file at the root of the file system, so it is
    // treated as having no record.
    if (keyboardFolder.isEmpty() || !QFileInfo(file).isFile())
        return QByteArray();
    QSettings settings(file, QSettings::IniFormat);
    const QByteArray digest = settings.value(kDigestKey).toString().toLatin1();
    // A digest is 64 hexadecimal digits; anything else is no record.
    if (digest.size() != 64 || QByteArray::fromHex(digest).toHex() != digest)
        return QByteArray();
    return digest;
}

bool setLastDownload(const QString &keyboardFolder, const QByteArray &digest)
{
    if (keyboardFolder.isEmpty())
        return false;
    const QString file = keyboardFolder + kFileName;
    QString error;
    // Forgetting a record that does not exist counts as success. The text written otherwise must
    // keep the group and key that kDigestKey reads back.
    const bool saved = digest.isEmpty() ? (!QFileInfo::exists(file) || QFile::remove(file))
                                        : saveFileContent(file, "[LastDownload]\nDigest=" + digest + "\n", &error);
    if (!saved)
        qDebug().noquote() << "The record of the keyboard's last download cannot be written:" << file << error;
    return saved;
}

Agreement keyboardHoldsProfile(const DDevicePageDownloadRequest &request, const QString &keyboardFolder)
{
    if (request.deviceDataDir.isEmpty())
        return Agreement::Unknown;
    const QByteArray last = lastDownload(keyboardFolder);
    if (last.isEmpty()) {
        // The factory's key settings: no key bound in either layer, no
        // Snap Tap pair sent.
        std::list<snapTapInfoStu> pairs;
        // A Snap Tap store that cannot be read counts as holding no pairs.
        const bool snapTapPairs = request.magnetic && request.snapTapSupported && !request.snapTapXmlPath.isEmpty()
                                  && CDrovikXML_SnapTap_SelectAllNodes(
                                      QFile::encodeName(request.snapTapXmlPath).constData(), &pairs)
                                  && !pairs.empty();
        const bool bound = bindsAnyKey(request.deviceDataDir + QStringLiteral("/appProfile_Default.xml"))
                           || bindsAnyKey(request.deviceDataDir + QStringLiteral("/appProfile_FN.xml"));
        return bound || snapTapPairs ? Agreement::NotSent : Agreement::Holds;
    }
    QMap<int, seniorKeyInfoStu> seniorKeys;
    QString message;
    // Other keyboards skip the store and are planned with an empty table.
    if (request.magnetic && !readSeniorKeyTable(request.seniorKeyXmlPath, &seniorKeys, &message))
        return Agreement::Unknown;
    DDevicePageDownloadPlan plan;
    switch (planOnboardDownload(request, seniorKeys, &plan, &message)) {
    case DDevicePagePlanOutcome::Ready:
        return planDigest(plan) == last ? Agreement::Holds : Agreement::NotSent;
    case DDevicePagePlanOutcome::Refused:
        return Agreement::NotSent; // the keyboard cannot hold it as it stands
    case DDevicePagePlanOutcome::StoreProblem:
        break;
    }
    // Reached through the break of StoreProblem: a layer that cannot be read says nothing about
    // what the keyboard holds.
    return Agreement::Unknown;
}

} // namespace onboardRecord
