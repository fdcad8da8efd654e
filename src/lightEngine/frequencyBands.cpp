#include "lightEngine/frequencyBands.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#include "lightEngine/audioLibraries.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// A real-to-half-complex transform of 4096 points: hc[k] is the real part
// of bin k (0..2048) and hc[4096 - k] its imaginary part (1..2047),
// unnormalised. FFTW is loaded and the transform planned when the first
// spectrum is wanted (audioLibraries.h). FFTW's planner is not thread-safe:
// plans are made and destroyed under one lock.
struct SpectrumAnalyserThread::Fft
{
    const audioLibraries::Fftw *fftw;
    double *input = nullptr;
    double *halfComplex = nullptr;
    fftw_plan plan = nullptr;

    static QMutex &plannerLock()
    {
        static QMutex lock;
        return lock;
    }
    explicit Fft(const audioLibraries::Fftw *library) : fftw(library)
    {
        QMutexLocker locker(&plannerLock());
        input = fftw->alloc_real(kNumSamples);
        halfComplex = fftw->alloc_real(kNumSamples);
        plan = fftw->plan_r2r_1d(kNumSamples, input, halfComplex, FFTW_R2HC, FFTW_ESTIMATE);
    }
    ~Fft()
    {
        QMutexLocker locker(&plannerLock());
        fftw->destroy_plan(plan);
        fftw->free(input);
        fftw->free(halfComplex);
    }
};

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent), m_fft(nullptr), m_window(kNumSamples), m_spectrum(kNumSamples)
{
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread()
{
    delete m_fft;
}

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < kNumSamples; ++i) {
        double x = 0.0;
        switch (m_windowFunction) {
        case NoWindow:
            x = 1.0;
            break;
        case HannWindow:
            x = 0.5 * (1.0 - std::cos(2.0 * kPi * i / (kNumSamples - 1)));
            break;
        }
        m_window[i] = double(float(x));
    }
}

void SpectrumAnalyserThread::calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample)
{
    // The first channel of each frame; a short batch leaves the rest silent.
    if (!m_fft && !m_fftwMissing) {
        // Asked once: without FFTW (the log says why) every spectrum of
        // this analyser is silent.
        if (const audioLibraries::Fftw *library = audioLibraries::fftw())
            m_fft = new Fft(library);
        else
            m_fftwMissing = true;
    }
    if (!m_fft) {
        m_spectrum.reset();
        emit calculationComplete(m_spectrum);
        return;
    }
    const uchar *data = reinterpret_cast<const uchar *>(buffer.constData());
    for (int i = 0; i < kNumSamples; ++i) {
        const qint64 offset = qint64(i) * bytesPerSample;
        double sample = 0.0;
        if (bytesPerSample > 0 && offset + 2 <= buffer.size())
            sample = qFromLittleEndian<qint16>(data + offset) / 32768.0;
        m_fft->input[i] = double(float(sample * m_window[i]));
    }
    m_fft->fftw->execute(m_fft->plan);

    const int half = kNumSamples / 2;
    for (int i = 2; i <= half; ++i) {
        FrequencySpectrumElement &e = m_spectrum[i];
        e.frequency = double(i * inputFrequency) / kNumSamples;
        const double real = m_fft->halfComplex[i];
        const double imaginary = (i > 0 && i < half) ? m_fft->halfComplex[kNumSamples - i] : 0.0;
        const double magnitude = std::sqrt(real * real + imaginary * imaginary);
        double amplitude = 0.15 * std::log(magnitude);
        e.clipped = amplitude > 1.0;
        if (!(amplitude > 0.0)) // also -inf and NaN
            amplitude = 0.0;
        if (amplitude > 1.0)
            amplitude = 1.0;
        e.amplitude = amplitude;
    }
    emit calculationComplete(m_spectrum);
}

SpectrumAnalyser::SpectrumAnalyser(QObject *parent) : QObject(parent), m_thread(new SpectrumAnalyserThread(this))
{
    const bool connected = connect(m_thread, &SpectrumAnalyserThread::calculationComplete, this,
                                   &SpectrumAnalyser::calculationComplete);
    Q_ASSERT_X(connected, "SpectrumAnalyser", "CHECKED_CONNECT failed");
    Q_UNUSED(connected)
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const PcmFormat &format)
{
    if (m_state != Idle)
        return;
    const int bytesPerSample = format.bytesPerFrame();
    m_state = Busy;
    // The analysis runs here, on the caller's thread, before this returns.
    m_thread->calculateSpectrum(buffer, format.sampleRate, bytesPerSample);
}

void SpectrumAnalyser::cancelCalculation()
{
    if (m_state == Busy)
        m_state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(const FrequencySpectrum &spectrum)
{
    const bool deliver = m_state == Busy;
    m_state = Idle;
    if (deliver)
        emit spectrumChanged(spectrum);
}
