// A keyboard's downloads as its session makes them: the request built from
// what the session knows of the keyboard, and the record of what the
// keyboard holds after a successful one (download/onboardRecord).

#include "session/KeyboardSession.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "download/DDevicePageDownload.h"

#include "download/onboardRecord.h"

#include <QFile>

DDevicePageDownloadRequest KeyboardSession::downloadRequest(int signalFrom)
{
    DDevicePageDownloadRequest request;
    request.signalFrom = signalFrom;
    const KeyboardStoreFiles *files = m_controller.storeFiles();
    request.deviceDataDir = files->dataDir();
    request.keyboardFolder = files->modelSerialDir();
    request.modelName = m_state.model();
    // The keys in table order come from the model's layout, as the keyboard
    // view places them.
    request.keyCodes = keyCodes();
    request.magnetic = m_state.isMagnetic();
    request.snapTapSupported = m_state.isSnapTapSupported();
    request.seniorKeyXmlPath = QFile::decodeName(KeyboardStoreFiles::shared(KeyboardStoreFiles::AdvancedKeys));
    request.snapTapXmlPath = files->path(KeyboardStoreFiles::SnapTap);
    return request;
}

bool KeyboardSession::startDownload(int signalFrom)
{
    return startDownload(downloadRequest(signalFrom));
}

void KeyboardSession::recordDownload(const DDevicePageDownloadResult &result)
{
    if (result.statusNum == 1 && !result.keyboardFolder.isEmpty() && !result.planDigest.isEmpty())
        onboardRecord::setLastDownload(result.keyboardFolder, result.planDigest);
}

bool KeyboardSession::lacksKeySettings()
{
    const DDevicePageDownloadRequest request = downloadRequest(0);
    if (request.keyboardFolder.isEmpty())
        return false;
    return onboardRecord::keyboardHoldsProfile(request, request.keyboardFolder) == onboardRecord::Agreement::NotSent;
}

void KeyboardSession::forgetLastDownload()
{
    const QString folder = m_controller.storeFiles()->modelSerialDir();
    if (!folder.isEmpty())
        onboardRecord::setLastDownload(folder, QByteArray());
}

QString KeyboardSession::serialNumber() const
{
    return m_link ? m_link->getDeviceSn() : QString();
}
