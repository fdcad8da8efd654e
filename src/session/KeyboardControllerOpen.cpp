// Opening a keyboard, its status and its firmware: the keyboard's store
// files (made by the open), the trigger values read back from it, what its
// profile's lights would send, and the restart into its boot loader.

#include "session/KeyboardController.h"

#include "deviceBase/storeArgs.h"
#include "hidInterface/MainHidInterFace.h"
#include "protocol/commandReports.h"
#include "protocol/lightModeReports.h"
#include "session/KeyboardSession.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QFileInfo>
#include <QSet>

#include <string>
#include <utility>
#include <vector>

using storeArgs::local;
using storeArgs::number;

bool KeyboardController::createProfileFile(const QString &path, const QByteArray &nodeName)
{
    if (QFileInfo::exists(path))
        return false;
    const QByteArray file = local(path);
    storeArgs::logged(CDrovikXML_CreateXMLFile(file.constData()), "create a profile store");
    storeArgs::logged(CDrovikXML_CreateProFileXmlParentNode(file.constData(), "1", nodeName.constData(), 0),
                      "create the first profile");
    storeArgs::logged(CDrovikXML_ModifyXMLFileProfileIndex(file.constData(), 1), "save the current profile");
    return true;
}

void KeyboardController::useSnapTapFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        storeArgs::logged(CDrovikXML_SnapTap_CreateXMLFile(local(path).constData()), "create the Snap Tap store");
    m_storeFiles.setPath(KeyboardStoreFiles::SnapTap, path);
}

void KeyboardController::createTriggerFile(const QString &path, const QString &profileFile, int currentProfile,
                                           const std::list<axisTriggerDataStu> &defaults)
{
    std::vector<std::pair<std::string, std::string>> nodes;
    storeArgs::logged(CDrovikXML_SelectProFileAllNodes(local(profileFile).constData(), &nodes), "read the profile list");
    QSet<int> profiles;
    for (const auto &node : nodes)
        profiles.insert(QByteArray::fromStdString(node.first).toInt());

    const QByteArray file = local(path);
    storeArgs::logged(CDrovikXML_CreateXMLFile(file.constData()), "create a profile store");
    for (int i = 1; i <= 10; ++i) {
        const QByteArray index = number(i);
        const QByteArray name = QStringLiteral("TriggerData%1").arg(i).toUtf8();
        storeArgs::logged(CDrovikXML_AxisTriggerData_CreateXmlParentNode(file.constData(), index.constData(), name.constData()),
                          "create a profile's trigger values");
        if (profiles.contains(i) && i != currentProfile)
            storeArgs::logged(CDrovikXML_AxisTriggerData_AddDataInfoItem(file.constData(), defaults, index.constData()),
                              "write a profile's trigger values");
    }
}

std::list<axisTriggerDataStu> KeyboardController::storedTriggerValues(int profile) const
{
    std::list<axisTriggerDataStu> records;
    const QByteArray store = storePaths().axisTrigger;
    if (store.isEmpty()
        || !CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(store.constData(), number(profile).constData(), &records))
        records.clear();
    return records;
}

bool KeyboardController::storeKeyTriggerValues(int profile, const KeyTriggerValues &values)
{
    if (values.answers.isEmpty()) {
        qDebug() << "The stored trigger values are kept";
        return false;
    }
    const QByteArray store = storePaths().axisTrigger;
    if (store.isEmpty() || profile < 1)
        return false;
    // The keys that answered take what the keyboard holds; a key that did
    // not keeps its stored values.
    std::list<axisTriggerDataStu> records = values.records();
    if (!values.complete) {
        QSet<int> answered;
        for (const axisTriggerDataStu &r : records)
            answered.insert(r.keyCode);
        for (const axisTriggerDataStu &r : storedTriggerValues(profile)) {
            if (!answered.contains(r.keyCode))
                records.push_back(r);
        }
        qDebug() << "The stored trigger values are kept for the keys that did not answer";
    }
    const QByteArray index = number(profile);
    return storeArgs::logged(CDrovikXML_AxisTriggerData_CleanNode(store.constData(), index.constData()),
                             "clear a profile's trigger values")
           && storeArgs::logged(CDrovikXML_AxisTriggerData_AddDataInfoItem(store.constData(), records, index.constData()),
                                "write a profile's trigger values");
}

QByteArray KeyboardController::profileLightReports(const QString &profileFile, int profile, bool sideLight) const
{
    QByteArray reports;
    const QByteArray file = local(profileFile);
    const QByteArray index = number(profile);
    const int kinds = sideLight ? 2 : 1;
    for (int kind = 0; kind < kinds; ++kind) {
        const int mode = CDrovikXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), index.constData(), kind);
        colorInfoData light{};
        if (mode < 0
            || !CDrovikXML_SelectProfileColorDataInfo(file.constData(), index.constData(), kind, mode, &light)) {
            reports.append(char(0xff)); // none
            continue;
        }
        light.lightKind = kind;
        const hidReport::Report report = lightModeReports::lightMode(light, 0);
        reports.append(reinterpret_cast<const char *>(report.data()) + 6, 12);
    }
    return reports;
}

bool KeyboardController::enterBootLoader()
{
    const hidReport::Report report = hidReport::enterBootMode();
    MainHidInterFace *transport = m_session->transport();
    return transport && transport->hidApi_Write(report.data()) >= 0;
}
