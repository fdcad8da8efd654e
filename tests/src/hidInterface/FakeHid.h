#pragma once
// A scripted HID device for the transport tests: it records every report
// written to it, hands out queued input reports, and lets a test act in the
// middle of a write. The tests stamp light frames with the FakeClock of the
// test support.

#include "drovikSdkHidBackend.h"
#include "FakeClock.h"

#include <QByteArray>
#include <QList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>

#include <sys/resource.h>

class FakeHidDevice;

// When a report reached the device: the monotonic time, how often the
// writing thread had slept by then (its voluntary context switches) and how
// many reads the device had seen.
struct WriteStamp
{
    qint64 micros = 0;
    long sleeps = 0;
    int reads = 0;
};

struct FakeHidState
{
    std::mutex mutex;
    std::condition_variable changed;
    QList<QByteArray> written;
    QList<WriteStamp> stamps; // one per written report
    QList<QByteArray> input;
    bool gone = false;
    bool wake = false;
    int reads = 0;
    // Called (without the lock) after each write, on the writing thread.
    std::function<void(const QByteArray &)> onWrite;
    // Set by the device's destructor: whether the transport thread was still
    // running when the handle was closed.
    std::function<bool()> transportRunning;
    std::atomic<int> closedWhileRunning{0};
    std::atomic<int> closed{0};

    void pushInput(const QByteArray &report)
    {
        std::lock_guard<std::mutex> lock(mutex);
        input.append(report);
        changed.notify_all();
    }
    QList<QByteArray> writtenReports()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return written;
    }
    QList<WriteStamp> writeStamps()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return stamps;
    }
    int writtenCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return written.size();
    }
};

class FakeHidDevice : public drovik::HidDevice
{
public:
    explicit FakeHidDevice(std::shared_ptr<FakeHidState> state) : m_state(std::move(state)) {}
    ~FakeHidDevice() override
    {
        if (m_state->transportRunning && m_state->transportRunning())
            ++m_state->closedWhileRunning;
        ++m_state->closed;
    }
    int write(const unsigned char *data, size_t length) override
    {
        WriteStamp stamp;
        stamp.micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        stamp.sleeps = usage.ru_nvcsw;
        QByteArray report(reinterpret_cast<const char *>(data), int(length));
        std::function<void(const QByteArray &)> hook;
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            if (m_state->gone)
                return -1;
            stamp.reads = m_state->reads;
            m_state->written.append(report);
            m_state->stamps.append(stamp);
            hook = m_state->onWrite;
        }
        if (hook)
            hook(report);
        return int(length);
    }
    int read(unsigned char *data, size_t length, int) override
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        ++m_state->reads;
        if (m_state->gone)
            return -1;
        if (m_state->input.isEmpty())
            return 0;
        const QByteArray report = m_state->input.takeFirst();
        const size_t n = std::min(length, size_t(report.size()));
        std::memcpy(data, report.constData(), n);
        return int(n);
    }
    int waitForInput(int timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            return m_state->gone || m_state->wake || !m_state->input.isEmpty();
        });
        m_state->wake = false;
        if (m_state->gone)
            return -1;
        return m_state->input.isEmpty() ? 0 : 1;
    }
    void wakeUp() override
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->wake = true;
        m_state->changed.notify_all();
    }

private:
    std::shared_ptr<FakeHidState> m_state;
};

// Lists one device "fake:kbd" with the USB id of a supported model.
class FakeHidBackend : public drovik::HidBackend
{
public:
    explicit FakeHidBackend(quint16 productId = 0x0006) : m_productId(productId) {}
    std::shared_ptr<FakeHidState> state = std::make_shared<FakeHidState>();
    bool denyAccess = false; // the node exists but is not readable and writable

    bool ownsPath(const QByteArray &path) const override { return path.startsWith("fake:"); }
    QList<drovik::HidDeviceEntry> enumerate() override
    {
        drovik::HidDeviceEntry entry;
        entry.path = "fake:kbd";
        entry.vendorId = 0xF055;
        entry.productId = m_productId;
        entry.usagePage = 0xFF60;
        return {entry};
    }
    std::unique_ptr<drovik::HidDevice> open(const QByteArray &path, drovik::HidOpenError *error,
                                            QString *message) override
    {
        if (path != "fake:kbd") {
            *error = drovik::HidOpenError::NotFound;
            return nullptr;
        }
        if (denyAccess) {
            *error = drovik::HidOpenError::PermissionDenied;
            *message = QStringLiteral("permission denied on fake:kbd");
            return nullptr;
        }
        *error = drovik::HidOpenError::None;
        return std::make_unique<FakeHidDevice>(state);
    }

private:
    quint16 m_productId;
};
