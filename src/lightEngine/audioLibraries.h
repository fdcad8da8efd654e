#pragma once
// The sound server's client library (libpulse) and FFTW, loaded when music
// rhythm first needs them rather than when the program starts: with the
// codecs, compression and system libraries libpulse brings they are some
// twenty libraries a user who never picks music rhythm does not need, and
// each one lengthens the start. Each is taken from the system by its soname
// on first use and stays loaded until the process ends; a library or
// function that is missing leaves null, with why in *error and in the log
// (once for each new reason), and is tried again at the next call.
//
// Uses Qt Core only.

#include <QString>

#include <fftw3.h>
#include <pulse/pulseaudio.h>

namespace audioLibraries {

// The libpulse functions the capture calls, named as in libpulse without
// their "pa_".
#define TAVRIN_PULSE_FUNCTIONS(X)                                                                                     \
    X(threaded_mainloop_new) X(threaded_mainloop_free) X(threaded_mainloop_start) X(threaded_mainloop_stop)         \
    X(threaded_mainloop_lock) X(threaded_mainloop_unlock) X(threaded_mainloop_wait) X(threaded_mainloop_signal)     \
    X(threaded_mainloop_get_api) X(context_new) X(context_unref) X(context_connect) X(context_disconnect)            \
    X(context_get_state) X(context_errno) X(context_set_state_callback) X(context_set_subscribe_callback)           \
    X(context_subscribe) X(context_get_server_info) X(context_rttime_new) X(operation_unref) X(stream_new)           \
    X(stream_unref) X(stream_connect_record) X(stream_disconnect) X(stream_get_state) X(stream_set_state_callback)  \
    X(stream_set_read_callback) X(stream_readable_size) X(stream_peek) X(stream_drop) X(stream_get_buffer_attr)     \
    X(strerror) X(rtclock_now)

struct Pulse
{
#define TAVRIN_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    TAVRIN_PULSE_FUNCTIONS(TAVRIN_PULSE_MEMBER)
#undef TAVRIN_PULSE_MEMBER
};

// The FFTW functions the spectrum calls, named as in FFTW without their
// "fftw_".
#define TAVRIN_FFTW_FUNCTIONS(X) X(alloc_real) X(free) X(plan_r2r_1d) X(execute) X(destroy_plan)

struct Fftw
{
#define TAVRIN_FFTW_MEMBER(name) decltype(&::fftw_##name) name = nullptr;
    TAVRIN_FFTW_FUNCTIONS(TAVRIN_FFTW_MEMBER)
#undef TAVRIN_FFTW_MEMBER
};

// Each library's functions, loaded on the first call from any thread; null
// when it cannot be loaded.
const Pulse *pulse(QString *error = nullptr);
const Fftw *fftw(QString *error = nullptr);

// Whether each is loaded (a start loads neither).
bool pulseLoaded();
bool fftwLoaded();

// Tests: the file names to load instead of the system's. Only before the
// library was loaded.
void setFileNamesForTesting(const QByteArray &pulse, const QByteArray &fftw);

} // namespace audioLibraries
