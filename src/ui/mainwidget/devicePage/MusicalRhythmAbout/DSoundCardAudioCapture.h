#pragma once
// Captures what the computer plays: a PulseAudio record stream on the
// monitor of the default sink, as interleaved 16-bit little-endian stereo
// at 44100 Hz (the server converts), delivered in packets of about 10 ms.
//
// The stream runs on PulseAudio's own thread; each packet leaves it as a
// copy (a QByteArray in a queued signal). The object also follows the
// server's default sink, so that its owner can restart the capture when the
// default changes, and notes when the stream or the server failed.

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT

public:
    explicit DSoundCardAudioCapture(QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when the stream runs, -1 on any failure (see lastError()).
    int startCapture();
    // Ends the stream and joins PulseAudio's thread. Always 0.
    int stopCapture();
    bool isCapturing() const { return m_capturing; }
    // The stream or the connection to the server ended since the start.
    bool hasFailed() const { return m_failed; }
    // The default sink the server named last; empty before a start.
    QString defaultSinkName() const;
    // The source the stream records from.
    QString sourceName() const;
    QString lastError() const { return m_lastError; }
    // What kept the last start from capturing.
    enum class Failure { None, NoServer, CannotRecord };
    Failure lastFailure() const { return m_lastFailure; }

    // How long a start waits for the server at most.
    static constexpr int kStartTimeoutMs = 3000;

signals:
    void sigSendCaptureAudioData(QByteArray data);

private:
    static void contextStateChanged(pa_context *context, void *self);
    static void streamStateChanged(pa_stream *stream, void *self);
    static void streamReadable(pa_stream *stream, size_t bytes, void *self);
    static void subscriptionEvent(pa_context *context, int type, unsigned index, void *self);
    void requestServerInfo();
    int fail(const QString &reason, Failure kind = Failure::CannotRecord);
    void release();

    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    std::atomic<bool> m_capturing{false};
    std::atomic<bool> m_failed{false};
    mutable QMutex m_mutex;
    QString m_defaultSink; // guarded by m_mutex
    QString m_source;      // guarded by m_mutex
    QString m_lastError;
    Failure m_lastFailure = Failure::None;
};
