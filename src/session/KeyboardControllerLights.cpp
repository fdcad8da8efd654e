// The lighting operations of a keyboard's controller: the light-mode
// reports of the effect the user chose, a custom-light scheme's colours,
// the stream of a computed effect (PC-synchronous mode), and the store of
// what the profile file keeps of the lighting.

#include "session/KeyboardController.h"

#include "hidInterface/MainHidInterFace.h"
#include "lightSettings/LightProfileStore.h"
#include "protocol/lightModeReports.h"
#include "protocol/lightReports.h"
#include "session/KeyboardSession.h"

#include <QDateTime>
#include <QDebug>


namespace {

// Turns lighting requests into reports and writes them to the keyboard's transport. Each send asks
// lightTransport() for the transport, has lightModeReports or lightReports build the bytes, and
// returns false when there is no transport or a write gives a negative result. Frames of a
// computed effect are built in a buffer the controller keeps and go out through hidApi_WriteLight;
// the other reports go through hidApi_Write.
const unsigned char *bytesOf(const QByteArray &report)
{
    return reinterpret_cast<const unsigned char *>(report.constData());
}

} // namespace

// streamLightFrame views the kept bytes as an array of Report, so the size must be exact for each
// report to start at a multiple of 64: reports[2] begins at byte 128.
static_assert(sizeof(hidReport::Report) == 64, "a light frame report is 64 bytes");
// Twelve reports of 64 bytes take 768 bytes. Raising the limit stops the build here, because
// writeUsbFrame fills the kept buffer without being told its size.
static_assert(lightReports::kMostUsbFrameReports == 12, "the kept frame holds a whole USB frame");

// Without a session, lightTransport() falls back to the transport given here, so the light reports
// can still be sent.
KeyboardController::KeyboardController(MainHidInterFace *transport)
    : m_ownTransport(transport), m_session(nullptr)
{
}

MainHidInterFace *KeyboardController::lightTransport() const
{
    // A session's transport is used even when it is null; the controller's own one counts only
    // when there is no session.
    return m_session ? m_session->transport() : static_cast<MainHidInterFace *>(m_ownTransport.data());
}

bool KeyboardController::isLightTransportOpen() const
{
    const MainHidInterFace *transport = lightTransport();
    return transport && transport->isOpened();
}

namespace {

bool write(MainHidInterFace *transport, const unsigned char *report, const char *failure)
{
    if (!transport)
        return false;
    if (transport->hidApi_Write(report) < 0) {
        qDebug() << failure;
        return false;
    }
    return true;
}

} // namespace

bool KeyboardController::sendLightMode(const colorInfoData &record)
{
    const hidReport::Report report = lightModeReports::lightMode(record, QDateTime::currentMSecsSinceEpoch());
    return write(lightTransport(), report.data(),
                 record.lightKind == 0 ? "USB serial port [Write Led] Failed ..."
                                       : "USB serial port [Write Side Led] Failed ...");
}

bool KeyboardController::sendLightModeAfterCustomColours(const colorInfoData &record)
{
    const hidReport::Report report = lightModeReports::lightModeAfterCustomColours(record);
    return write(lightTransport(), report.data(), "USB serial port [Write Led] Failed ...");
}

bool KeyboardController::sendCustomLightColours(const QColor *keyColors, int slot)
{
    // The write is the left operand of && below, so it still runs once sent is false, and a single
    // failure is enough to make the result false.
    bool sent = true;
    // Every report is tried: a failed one does not hold back the rest.
    for (const QByteArray &report : lightReports::customLightReports(keyColors, slot))
        sent = write(lightTransport(), bytesOf(report), "USB serial port [Write custom-Led] Failed ...") && sent;
    return sent;
}

bool KeyboardController::sendLightSynchronous(bool on)
{
    MainHidInterFace *transport = lightTransport();
    if (!transport)
        return false;
    // The pointer from bytesOf is good only as long as its QByteArray, which for a temporary means
    // until the end of this full expression; it must not be kept in a variable.
    if (transport->hidApi_Write(bytesOf(lightReports::lightSynchronous(on))) < 0) {
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
        return false;
    }
    return true;
}

void KeyboardController::setLightFramesEnabled(bool enabled)
{
    if (MainHidInterFace *transport = lightTransport())
        transport->setLightWriteEnabled(enabled);
}

bool KeyboardController::streamLightFrame(const QColor *keyColors, const QColor *sideColors, int sideLeds)
{
    MainHidInterFace *transport = lightTransport();
    if (!transport)
        return false;
    auto *reports = reinterpret_cast<hidReport::Report *>(m_lightFrame.data());
    // The frame is written straight into m_lightFrame. Only the first count reports belong to it;
    // those after them may be left from an earlier, longer frame and are not sent.
    const int count = lightReports::writeUsbFrame(keyColors, sideColors, sideLeds, reports);
    for (int i = 0; i < count; ++i) {
        if (transport->hidApi_WriteLight(reports[i].data()) < 0) {
            // The device is not open: the rest of the frame goes nowhere.
            qDebug() << "USB serial port [Write keyboard Color] Failed ... USB";
            return false;
        }
    }
    return true;
}

bool KeyboardController::streamReceiverLightState(const ReceiverLightState &state)
{
    return write(lightTransport(), bytesOf(lightReports::dongleLightState(state)),
                 "USB serial port [Write keyboard Color] Failed ... 2.4G");
}

LightProfileStore *KeyboardController::lightStore()
{
    // Made on first use and owned by the controller as its parent. The store gets a function
    // instead of a path, so it can ask again for the profile file after another one has been put
    // in use.
    if (!m_lightStore)
        m_lightStore = new LightProfileStore([this] { return m_storeFiles.local(KeyboardStoreFiles::Profile); }, this);
    return m_lightStore;
}
