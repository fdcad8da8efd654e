/*
 * Records what the default output plays, through the monitor source of PulseAudio's default sink,
 * and emits it in batches. startCapture() connects a context, learns the sink's name and connects
 * a record stream, waiting for each step in waitLocked() until a callback wakes it. Audio goes
 * from streamReadable() through the batcher to sigAudioBatch. While capturing, a lost connection
 * or stream or a changed default sink emits sigOutputChanged; restarting is left to the receiver.
 * The loop's lock guards the PulseAudio objects, m_mutex the sink and source names.
 */
#include "lightEngine/DSoundCardAudioCapture.h"

#include <QMutexLocker>

#include "lightEngine/audioLibraries.h"

namespace {

// libpulse's functions. The start loads them; everything below that calls
// them runs after a start that did.
const audioLibraries::Pulse *pa()
{
    return audioLibraries::pulse();
}

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kPacketMs = 10;

// Waits on the locked main loop until done() holds or the time is up.
// PulseAudio's main loop wakes the waiter on every state change; a timer
// event of the loop wakes it when the time is up.
template <typename Done> bool waitLocked(pa_threaded_mainloop *loop, pa_context *context, Done done)
{
    struct Deadline
    {
        pa_threaded_mainloop *loop;
        bool expired = false;
    } deadline{loop};
    pa_time_event *timer = nullptr;
    // Without a context there is no timer, and the wait ends only when done() holds.
    if (context) {
        timer = pa()->context_rttime_new(
            context, pa()->rtclock_now() + pa_usec_t(DSoundCardAudioCapture::kStartTimeoutMs) * PA_USEC_PER_MSEC,
            [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata) {
                auto *d = static_cast<Deadline *>(userdata);
                d->expired = true;
                pa()->threaded_mainloop_signal(d->loop, 0);
            },
            &deadline);
    }
    // The wait gives up the loop's lock while it sleeps and holds it again on return, so done() is
    // evaluated under the lock.
    while (!done() && !deadline.expired)
        pa()->threaded_mainloop_wait(loop);
    // The event points at deadline in this stack frame, so it must be freed before returning.
    if (timer)
        pa()->threaded_mainloop_get_api(loop)->time_free(timer);
    return done();
}

pa_sample_spec captureFormat()
{
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16LE;
    format.rate = kSampleRate;
    format.channels = kChannels;
    return format;
}

} // namespace

// Gathers packets until more than kBatchBytes are held, then delivers on one in ten such calls.
// With m_counter at 0 the oldest kBatchBytes go into batch, the rest is dropped and the counter
// becomes 1. Once the buffer has filled again, nine calls return false while it keeps growing and
// the counter wraps from 9 to 0; the tenth delivers. batch is written only when the result is
// true.
bool AudioBatcher::take(const char *data, int size, QByteArray *batch)
{
    m_buffer.append(data, size);
    if (m_buffer.size() <= kBatchBytes)
        return false;
    const bool due = m_counter == 0;
    if (due) {
        *batch = m_buffer.left(kBatchBytes);
        m_buffer.truncate(0);
    }
    m_counter = (m_counter + 1) % 10;
    return due;
}

void AudioBatcher::reset()
{
    m_buffer.clear();
    m_counter = 0;
}

int DSoundCardAudioCapture::requestedFragmentBytes()
{
    // Whole frames of 16-bit samples, as the server counts them.
    const int frameBytes = kChannels * 2;
    // 441 frames of 4 bytes make 1764 bytes for 10 ms.
    return kSampleRate * kPacketMs / 1000 * frameBytes;
}

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent) : QObject(parent)
{
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    // PulseAudio's callbacks hold a pointer to this object, so its thread must be joined before
    // the members are destroyed.
    stopCapture();
}

QString DSoundCardAudioCapture::defaultSinkName() const
{
    QMutexLocker lock(&m_mutex);
    return m_defaultSink;
}

QString DSoundCardAudioCapture::sourceName() const
{
    QMutexLocker lock(&m_mutex);
    return m_source;
}

void DSoundCardAudioCapture::contextStateChanged(pa_context *context, void *self)
{
    auto *capture = static_cast<DSoundCardAudioCapture *>(self);
    const pa_context_state_t state = pa()->context_get_state(context);
    // The exchange lets one failure through per start: a stream failing after its context emits no
    // second signal. Until m_capturing is set, startCapture() reports a failure by its return
    // value instead.
    if ((state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) && !capture->m_failed.exchange(true)
        && capture->m_capturing)
        emit capture->sigOutputChanged();
    pa()->threaded_mainloop_signal(capture->m_mainloop, 0);
}

void DSoundCardAudioCapture::streamStateChanged(pa_stream *stream, void *self)
{
    auto *capture = static_cast<DSoundCardAudioCapture *>(self);
    const pa_stream_state_t state = pa()->stream_get_state(stream);
    if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && !capture->m_failed.exchange(true)
        && capture->m_capturing)
        emit capture->sigOutputChanged();
    pa()->threaded_mainloop_signal(capture->m_mainloop, 0);
}

void DSoundCardAudioCapture::streamReadable(pa_stream *stream, size_t, void *self)
{
    auto *capture = static_cast<DSoundCardAudioCapture *>(self);
    const void *data = nullptr;
    size_t length = 0;
    while (pa()->stream_readable_size(stream) > 0) {
        // Length 0 means the buffer is empty and there is nothing to drop. A hole has a length and
        // must be dropped like data, or the loop would meet it again.
        if (pa()->stream_peek(stream, &data, &length) < 0 || length == 0)
            return;
        ++capture->m_packets;
        // A hole in the stream (data null) carries no samples.
        QByteArray batch;
        if (data && capture->m_batcher.take(static_cast<const char *>(data), int(length), &batch))
            emit capture->sigAudioBatch(batch);
        pa()->stream_drop(stream);
    }
}

void DSoundCardAudioCapture::subscriptionEvent(pa_context *, int type, unsigned, void *self)
{
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
        static_cast<DSoundCardAudioCapture *>(self)->requestServerInfo();
}

// Asks the server for its default sink; the answer comes on the loop.
void DSoundCardAudioCapture::requestServerInfo()
{
    pa_operation *op = pa()->context_get_server_info(
        m_context,
        [](pa_context *, const pa_server_info *info, void *userdata) {
            auto *capture = static_cast<DSoundCardAudioCapture *>(userdata);
            bool changed = false;
            {
                QMutexLocker lock(&capture->m_mutex);
                const QString sink =
                    info && info->default_sink_name ? QString::fromUtf8(info->default_sink_name) : QString();
                // The first answer after a start fills an empty name and is no change; "a"
                // followed by "b", or by no name, is one.
                changed = !capture->m_defaultSink.isEmpty() && sink != capture->m_defaultSink;
                capture->m_defaultSink = sink;
            }
            // Emitted after m_mutex is released, so a directly connected slot can call
            // defaultSinkName() without a deadlock.
            if (changed && capture->m_capturing)
                emit capture->sigOutputChanged();
            pa()->threaded_mainloop_signal(capture->m_mainloop, 0);
        },
        this);
    if (op)
        pa()->operation_unref(op);
}

// Records why the start failed, tears down what it had built and returns -1 for startCapture() to
// pass on. The loop must be unlocked by then, because release() takes its lock and joins its
// thread.
int DSoundCardAudioCapture::fail(const QString &reason, Failure kind)
{
    m_lastError = reason;
    m_lastFailure = kind;
    release();
    return -1;
}

int DSoundCardAudioCapture::startCapture()
{
    // A stream that failed leaves m_capturing set, so a restart needs stopCapture() first;
    // otherwise this returns 0 and does nothing.
    if (m_capturing)
        return 0;
    release();
    m_failed = false;
    m_lastFailure = Failure::None;
    {
        QMutexLocker lock(&m_mutex);
        m_defaultSink.clear();
        m_source.clear();
    }

    QString missing;
    // The functions behind pa() are used without a null check from here on, so the library must be
    // loaded first.
    if (!audioLibraries::pulse(&missing))
        return fail(QStringLiteral("no sound server library (%1)").arg(missing), Failure::NoServer);
    m_mainloop = pa()->threaded_mainloop_new();
    if (!m_mainloop)
        return fail(QStringLiteral("cannot create the PulseAudio main loop"));
    m_context = pa()->context_new(pa()->threaded_mainloop_get_api(m_mainloop), "Tavrin music rhythm");
    if (!m_context)
        return fail(QStringLiteral("cannot create a PulseAudio context"));
    pa()->context_set_state_callback(m_context, &DSoundCardAudioCapture::contextStateChanged, this);
    if (pa()->context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return fail(
            QStringLiteral("no sound server (%1)").arg(QString::fromUtf8(pa()->strerror(pa()->context_errno(m_context)))),
            Failure::NoServer);
    if (pa()->threaded_mainloop_start(m_mainloop) < 0)
        return fail(QStringLiteral("cannot start the PulseAudio main loop"));

    pa()->threaded_mainloop_lock(m_mainloop);
    auto contextSettled = [this] {
        const pa_context_state_t s = pa()->context_get_state(m_context);
        return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
    };
    waitLocked(m_mainloop, m_context, contextSettled);
    if (pa()->context_get_state(m_context) != PA_CONTEXT_READY) {
        const QString why = QString::fromUtf8(pa()->strerror(pa()->context_errno(m_context)));
        pa()->threaded_mainloop_unlock(m_mainloop);
        return fail(QStringLiteral("no sound server (%1)").arg(why), Failure::NoServer);
    }

    // The default sink, and word of every change of it.
    pa()->context_set_subscribe_callback(
        m_context,
        [](pa_context *c, pa_subscription_event_type_t t, uint32_t i, void *self) {
            subscriptionEvent(c, int(t), i, self);
        },
        this);
    // Subscribed before the name is asked for, so a change between the two still brings an event.
    if (pa_operation *op = pa()->context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
        pa()->operation_unref(op);
    requestServerInfo();
    waitLocked(m_mainloop, m_context, [this] { return !defaultSinkName().isEmpty() || m_failed; });
    const QString sink = defaultSinkName();
    if (sink.isEmpty()) {
        pa()->threaded_mainloop_unlock(m_mainloop);
        return fail(QStringLiteral("the sound server names no default output"));
    }
    // PulseAudio names a sink's monitor source after the sink: "speakers" is recorded from
    // "speakers.monitor".
    const QByteArray source = (sink + QStringLiteral(".monitor")).toUtf8();

    const pa_sample_spec sampleFormat = captureFormat();
    // Done before the read callback is set, so no bytes of an earlier run get into the first
    // batch.
    m_batcher.reset();
    m_packets = 0;
    m_stream = pa()->stream_new(m_context, "music rhythm", &sampleFormat, nullptr);
    if (!m_stream) {
        pa()->threaded_mainloop_unlock(m_mainloop);
        return fail(QStringLiteral("cannot create the record stream"));
    }
    pa()->stream_set_state_callback(m_stream, &DSoundCardAudioCapture::streamStateChanged, this);
    pa()->stream_set_read_callback(m_stream, &DSoundCardAudioCapture::streamReadable, this);
    pa_buffer_attr attr{};
    // uint32_t(-1) leaves a value to the server; for recording, fragsize sets how much arrives at
    // a time.
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(requestedFragmentBytes());
    // A stream that loses its source fails (and is restarted on the new
    // default) rather than being moved by the server.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa()->stream_connect_record(m_stream, source.constData(), &attr, flags) < 0) {
        const QString why = QString::fromUtf8(pa()->strerror(pa()->context_errno(m_context)));
        pa()->threaded_mainloop_unlock(m_mainloop);
        return fail(QStringLiteral("cannot record from %1 (%2)").arg(QString::fromUtf8(source), why));
    }
    waitLocked(m_mainloop, m_context, [this] {
        const pa_stream_state_t s = pa()->stream_get_state(m_stream);
        return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
    });
    if (pa()->stream_get_state(m_stream) != PA_STREAM_READY) {
        const QString why = QString::fromUtf8(pa()->strerror(pa()->context_errno(m_context)));
        pa()->threaded_mainloop_unlock(m_mainloop);
        return fail(QStringLiteral("cannot record from %1 (%2)").arg(QString::fromUtf8(source), why));
    }
    if (const pa_buffer_attr *granted = pa()->stream_get_buffer_attr(m_stream))
        m_grantedFragmentBytes = int(granted->fragsize);
    pa()->threaded_mainloop_unlock(m_mainloop);
    {
        QMutexLocker lock(&m_mutex);
        m_source = QString::fromUtf8(source);
    }
    m_lastError.clear();
    // Set last, so failures during the start emit no sigOutputChanged. Batches do not wait for it:
    // streamReadable() may emit some before this returns.
    m_capturing = true;
    return 0;
}

// Clears m_capturing first, so a failure arriving during the teardown emits no sigOutputChanged.
// It must not run on PulseAudio's own thread, for instance in a slot connected directly to a
// signal emitted there, because release() joins that thread. Calling it when nothing was started
// does no harm.
int DSoundCardAudioCapture::stopCapture()
{
    m_capturing = false;
    m_grantedFragmentBytes = 0;
    release();
    return 0;
}

// Takes down the stream, then the context it belongs to, then the loop that runs both. It also
// serves a start that failed halfway, so stream and context may each be null; without a loop
// neither exists.
void DSoundCardAudioCapture::release()
{
    if (!m_mainloop)
        return;
    pa()->threaded_mainloop_lock(m_mainloop);
    if (m_stream) {
        // Callbacks are removed before disconnecting, because the disconnect itself moves the
        // stream to the terminated state, which streamStateChanged() would take for a failure.
        pa()->stream_set_read_callback(m_stream, nullptr, nullptr);
        pa()->stream_set_state_callback(m_stream, nullptr, nullptr);
        pa()->stream_disconnect(m_stream);
        pa()->stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa()->context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa()->context_set_state_callback(m_context, nullptr, nullptr);
        pa()->context_disconnect(m_context);
        pa()->context_unref(m_context);
        m_context = nullptr;
    }
    pa()->threaded_mainloop_unlock(m_mainloop);
    // Joins PulseAudio's thread: no packet is emitted after this.
    pa()->threaded_mainloop_stop(m_mainloop);
    pa()->threaded_mainloop_free(m_mainloop);
    m_mainloop = nullptr;
}
