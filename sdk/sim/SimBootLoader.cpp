// The simulated keyboard's boot loader: command 0x0A sends the keyboard into
// it; it takes an image in blocks, checks its size, digest and model, and
// restarts the keyboard with the image's firmware version.

#include "drovikSdkFirmware.h"
#include "drovikSdkSim.h"

#include "firmware/BootLoaderProtocol.h"

#include <QCryptographicHash>

#include <algorithm>

namespace drovik {
namespace sim {

using namespace bootloader;

void SimulatedKeyboard::onEnterBootMode(const QByteArray &)
{
    // No answer: the keyboard leaves the bus and comes back as its boot
    // loader.
    m_enterBootLoaderAfterCommand = true;
}

void SimulatedKeyboard::handleBootLoader(const QByteArray &r)
{
    if (quint8(r.at(0)) != kReportId)
        return;
    switch (quint8(r.at(1))) {
    case kStart:
        onBootStart(r);
        break;
    case kBlock:
        onBootBlock(r);
        break;
    case kFinish:
        onBootFinish(r);
        break;
    default:
        break; // a boot loader knows nothing else
    }
}

void SimulatedKeyboard::bootAnswer(const QByteArray &r, quint8 status)
{
    QByteArray answer = bootloader::report(quint8(r.at(1)));
    answer[2] = char(status);
    for (int i = 3; i < 7; ++i)
        answer[i] = r.at(i);
    reply(answer);
}

void SimulatedKeyboard::onBootStart(const QByteArray &r)
{
    const int size = int(le32(r, 3));
    const quint32 offset = le32(r, 7);
    if (identityOffset(size) < 0 || offset != 0) {
        m_flashImage.clear();
        m_flashNext = -1;
        bootAnswer(r, BadSize);
        return;
    }
    // A new start drops what an earlier attempt sent.
    m_flashImage = QByteArray(size, '\0');
    m_flashNext = 0;
    bootAnswer(r, Accepted);
}

void SimulatedKeyboard::onBootBlock(const QByteArray &r)
{
    if (m_flashNext < 0) {
        bootAnswer(r, NotStarted);
        return;
    }
    const int at = int(le32(r, 3));
    const int length = quint8(r.at(7));
    if (length < 1 || length > kBlockSize || at < 0 || at + length > m_flashImage.size()) {
        bootAnswer(r, BadSize);
        return;
    }
    // The block before again (its answer was lost) is answered again.
    if (at != m_flashNext && at + length != m_flashNext) {
        bootAnswer(r, OutOfOrder);
        return;
    }
    std::copy(r.constBegin() + kBlockDataOffset, r.constBegin() + kBlockDataOffset + length,
              m_flashImage.begin() + at);
    m_flashNext = at + length;
    bootAnswer(r, Accepted);
}

void SimulatedKeyboard::onBootFinish(const QByteArray &r)
{
    if (m_flashNext < 0 || m_flashNext != m_flashImage.size()) {
        bootAnswer(r, NotStarted);
        return;
    }
    const QByteArray digest = QCryptographicHash::hash(m_flashImage, QCryptographicHash::Sha256);
    if (digest != r.mid(3, digest.size())) {
        bootAnswer(r, DigestMismatch);
        return;
    }
    const QList<QByteArray> fields = CDrovikHid_FirmwareIdentityText(m_flashImage, m_flashImage.size()).split(',');
    if (fields.size() < 6 || fields.at(4).compare(m_config.model, Qt::CaseInsensitive) != 0 || fields.at(5).isEmpty()) {
        bootAnswer(r, WrongModel);
        return;
    }
    m_state.firmwareVersion = fields.at(5);
    ++m_state.flashesDone;
    bootAnswer(r, Accepted);
    // The keyboard restarts with its new firmware once the answer is read.
    m_leaveBootLoaderAfterCommand = true;
}

} // namespace sim
} // namespace drovik
