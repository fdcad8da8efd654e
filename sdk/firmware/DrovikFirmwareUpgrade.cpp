// Writing a firmware image to a keyboard's boot loader (the reports are in
// BootLoaderProtocol.h).

#include "drovikSdkFirmware.h"
#include "drovikSdkHid.h"

#include "firmware/BootLoaderProtocol.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

#include <algorithm>

namespace {

using namespace drovik::bootloader;

// A report not answered in time is sent this many times in all.
constexpr int kSendsPerReport = 3;

// Runs one report-and-answer exchange at a time on an open handle. It keeps a reference to the
// clock, so the clock must outlive it.
class Exchange
{
public:
    // The floor of 1 ms matters because with 0 the first check of the time left would end each
    // attempt before any answer was read.
    Exchange(int handle, int answerTimeoutMs, tavrin::Clock &clock)
        : m_handle(handle), m_timeoutMs(std::max(answerTimeoutMs, 1)), m_clock(clock)
    {
    }

    // Sends the report until the boot loader answers it (same command and,
    // for a block, the same offset). Returns the answer's status, or a
    // negative DrovikFirmwareResult.
    int send(const QByteArray &report)
    {
        // Byte 1 holds the command in both the report and its answer, which is how the two are
        // matched.
        const quint8 command = quint8(report.at(1));
        for (int attempt = 0; attempt < kSendsPerReport; ++attempt) {
            // A failed write ends the exchange at once. Only silence leads to another send.
            if (CDrovikHid_HidWriteBuff(m_handle, reinterpret_cast<const unsigned char *>(report.constData()),
                                        "boot loader")
                < 0)
                return DROVIK_FW_DEVICE_GONE;
            // Taken after the write, so each send gets the full timeout and a silent device costs
            // about three timeouts in all.
            const qint64 sent = m_clock.nowMs();
            for (;;) {
                // Worked out anew on every pass so that unrelated input cannot prolong the wait.
                // With a timeout of 500 ms and 120 ms gone, 380 ms are left.
                const qint64 left = m_timeoutMs - (m_clock.nowMs() - sent);
                if (left <= 0)
                    break;
                const int ready = CDrovikHid_HidWaitForInput(m_handle, int(left));
                if (ready < 0)
                    return DROVIK_FW_DEVICE_GONE;
                if (ready == 0)
                    continue;
                unsigned char buffer[kReportSize] = {};
                const int n = CDrovikHid_HidReadBuff(m_handle, buffer);
                if (n < 0)
                    return DROVIK_FW_DEVICE_GONE;
                // Bytes 1, 2 and 3 to 6 (command, status, offset) are read below, so fewer than 7
                // bytes cannot be matched.
                if (n < 7)
                    continue; // nothing of ours: a short or empty read
                const QByteArray answer(reinterpret_cast<const char *>(buffer), n);
                if (quint8(answer.at(1)) != command)
                    continue;
                // After a resend the same block may be answered twice. Without this check the
                // second answer would count as accepting the next block.
                if (command == kBlock && le32(answer, 3) != le32(report, 3))
                    continue; // the late answer to an earlier send of another block
                // An unsigned byte is never negative, so callers can tell a device status from a
                // failure by its sign.
                return quint8(answer.at(2));
            }
        }
        return DROVIK_FW_NO_ANSWER;
    }

private:
    const int m_handle;
    const int m_timeoutMs;
    tavrin::Clock &m_clock;
};

const char *statusText(int status)
{
    switch (status) {
    case BadSize:
        return "size or offset refused";
    case OutOfOrder:
        return "block out of order";
    case WrongModel:
        return "image of another model";
    case DigestMismatch:
        return "digest mismatch";
    case NotStarted:
        return "not started";
    default:
        return "refused";
    }
}

} // namespace

// Returns the text up to its first NUL, or up to kIdentityMaxLength bytes if there is none. The
// result is empty when the size has no identity offset or the image ends before it.
QByteArray CDrovikHid_FirmwareIdentityText(const QByteArray &image, int imageSize)
{
    const int at = identityOffset(imageSize);
    if (at < 0 || at >= image.size())
        return QByteArray();
    QByteArray text = image.mid(at, kIdentityMaxLength);
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return text;
}

int CDrovikHid_FirmwareUpgrade(int handle, const char *imagePath, int imageSize, int offset, int usbOrDongle,
                               const DrovikFirmwareProgress &progress)
{
    if (!imagePath || imageSize <= 0)
        return DROVIK_FW_BAD_ARGUMENT;
    QFile file(QFile::decodeName(imagePath));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Firmware image cannot be read:" << file.fileName() << "-" << file.errorString();
        return DROVIK_FW_IMAGE_UNREADABLE;
    }
    if (file.size() != imageSize) {
        qDebug().noquote() << "Firmware image" << file.fileName() << "has" << file.size() << "bytes, not"
                           << imageSize;
        return DROVIK_FW_IMAGE_SIZE;
    }
    const QByteArray image = file.readAll();
    // readAll() returns no error of its own, so a read that broke off shows only as a wrong
    // length.
    if (image.size() != imageSize)
        return DROVIK_FW_IMAGE_UNREADABLE;
    return CDrovikHid_FirmwareUpgradeImage(handle, image, offset, usbOrDongle, progress);
}

// Sends the start, then the blocks in ascending order, then the digest, each only after the
// previous report was accepted. Any other outcome ends the upgrade there, with no attempt to
// resume.
int CDrovikHid_FirmwareUpgradeImage(int handle, const QByteArray &image, int offset, int usbOrDongle,
                                    const DrovikFirmwareProgress &progress, int answerTimeoutMs, tavrin::Clock *clock)
{
    if (handle <= 0 || offset < 0 || identityOffset(image.size()) < 0)
        return DROVIK_FW_BAD_ARGUMENT;
    if (CDrovikHid_SetNonblocking(handle, 1) != 0)
        return DROVIK_FW_BAD_ARGUMENT;
    // Held in a local variable for the whole call because the exchange keeps only a reference to
    // the clock.
    const std::shared_ptr<tavrin::Clock> systemClock = clock ? nullptr : tavrin::Clock::system();
    Exchange exchange(handle, answerTimeoutMs, clock ? *clock : *systemClock);
    const int total = image.size();
    // This name hides the function that builds reports, which is why the calls to that one are
    // fully qualified.
    auto report = [&](int done) {
        if (progress)
            progress(total, done);
    };

    // The start carries the image size in bytes 3 to 6, the offset in bytes 7 to 10 and the
    // connection flag in byte 11.
    QByteArray start = drovik::bootloader::report(kStart);
    putLe32(start, 3, quint32(total));
    putLe32(start, 7, quint32(offset));
    start[11] = char(usbOrDongle != 0 ? 1 : 0);
    int status = exchange.send(start);
    if (status != Accepted) {
        if (status > 0)
            qDebug() << "Boot loader refused the start:" << statusText(status);
        return status < 0 ? status : DROVIK_FW_REFUSED;
    }
    report(0);

    // The last block may be short: an image of kBlockSize + 10 bytes takes two passes, the second
    // with length 10 at offset kBlockSize.
    for (int at = 0; at < total; at += kBlockSize) {
        const int length = std::min(kBlockSize, total - at);
        QByteArray block = drovik::bootloader::report(kBlock);
        putLe32(block, 3, quint32(at));
        block[7] = char(length);
        std::copy(image.constBegin() + at, image.constBegin() + at + length, block.begin() + kBlockDataOffset);
        status = exchange.send(block);
        if (status != Accepted) {
            if (status > 0)
                qDebug() << "Boot loader refused the block at" << at << ":" << statusText(status);
            else
                qDebug() << "Boot loader: no answer to the block at" << at << "(" << status << ")";
            return status < 0 ? status : DROVIK_FW_REFUSED;
        }
        // Progress counts accepted bytes only. It reaches the total before the finish report is
        // sent, so a full count does not yet mean success.
        report(at + length);
    }

    QByteArray finish = drovik::bootloader::report(kFinish);
    // The SHA-256 digest covers the whole image and fills 32 bytes, 3 to 34, of the finish report.
    const QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    std::copy(digest.constBegin(), digest.constEnd(), finish.begin() + 3);
    status = exchange.send(finish);
    if (status != Accepted) {
        if (status > 0)
            qDebug() << "Boot loader refused the image:" << statusText(status);
        return status < 0 ? status : DROVIK_FW_REFUSED;
    }
    return DROVIK_FW_OK;
}
