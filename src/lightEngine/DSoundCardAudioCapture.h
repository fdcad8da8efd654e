#pragma once
// Captures what the computer plays: a PulseAudio record stream on the
// monitor of the default sink, as interleaved 16-bit little-endian stereo
// at 44100 Hz (the server converts), delivered in packets of about 10 ms.
//
// The stream runs on PulseAudio's own thread, which also gathers the
// packets into the batches music rhythm analyses; a batch leaves it as a
// copy (a QByteArray in a queued signal). The object also follows the
// server's default sink, so that its owner can restart the capture when the
// default changes, and notes when the stream or the server failed.

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

// What music rhythm analyses of the captured sound: once more than a batch
// has come in, the first batch; after that only every tenth delivery that
// finds more than a batch waiting hands on a batch (the oldest bytes), and
// what lies beyond it is dropped.
class AudioBatcher
{
public:
    static constexpr int kBatchBytes = 16384;

    // Takes one delivery in; true when *batch is the next batch to analyse.
    bool take(const char *data, int size, QByteArray *batch);
    void reset();

private:
    QByteArray m_buffer;
    int m_counter = 0;
};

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

    // The fragment size the server was asked for, in bytes (10 ms), and the
    // one it granted the running stream (0 when none runs).
    static int requestedFragmentBytes();
    int grantedFragmentBytes() const { return m_grantedFragmentBytes; }
    // How many packets the stream delivered since the start.
    qint64 packets() const { return m_packets; }

signals:
    // A batch to analyse (AudioBatcher), from the sound server's thread.
    // The packets themselves stay on that thread: the engine wakes a few
    // times a second for the sound, not for every packet.
    void sigAudioBatch(QByteArray batch);
    // The server's default sink changed, or the stream or the connection to
    // the server ended: the owner may want to start the capture again.
    void sigOutputChanged();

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
    AudioBatcher m_batcher; // the sound server's thread's while a stream runs
    std::atomic<qint64> m_packets{0};
    std::atomic<int> m_grantedFragmentBytes{0};
};
