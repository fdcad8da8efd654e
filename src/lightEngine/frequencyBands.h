#pragma once
// The spectrum of one batch of captured sound: 4096 samples of the first
// channel, Hann-windowed, through a real FFT (FFTW, planned once), turned
// into amplitudes 0.15 ln |X| clamped to 0..1 for the bins 2..2048.

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QVector>

struct FrequencySpectrumElement
{
    double frequency = 0.0;
    double amplitude = 0.0;
    double phase = 0.0;
    bool clipped = false;
};

class FrequencySpectrum
{
public:
    explicit FrequencySpectrum(int numPoints = 0) : m_elements(numPoints) {}
    void reset()
    {
        for (FrequencySpectrumElement &e : m_elements)
            e = FrequencySpectrumElement();
    }
    int count() const { return m_elements.size(); }
    FrequencySpectrumElement &operator[](int i) { return m_elements[i]; }
    const FrequencySpectrumElement &operator[](int i) const { return m_elements[i]; }
    QVector<FrequencySpectrumElement>::const_iterator begin() const { return m_elements.constBegin(); }
    QVector<FrequencySpectrumElement>::const_iterator end() const { return m_elements.constEnd(); }

private:
    QVector<FrequencySpectrumElement> m_elements;
};
Q_DECLARE_METATYPE(FrequencySpectrum)

// Captured sound as the analyser reads it: interleaved signed 16-bit
// little-endian samples.
struct PcmFormat
{
    int sampleRate = 44100;
    int channelCount = 2;
    int bytesPerFrame() const { return channelCount * 2; }
};

enum WindowFunction { NoWindow = 0, HannWindow = 1 };
Q_DECLARE_METATYPE(WindowFunction)

// Runs on the analyser's thread; the name stays from the design it follows.
class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNumSamples = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

public slots:
    void setWindowFunction(WindowFunction type);
    void calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample);

signals:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    void calculateWindow();

    struct Fft;
    Fft *m_fft;
    bool m_fftwMissing = false;
    WindowFunction m_windowFunction = HannWindow;
    QVector<double> m_window;
    FrequencySpectrum m_spectrum;
};

class SpectrumAnalyser : public QObject
{
    Q_OBJECT

public:
    explicit SpectrumAnalyser(QObject *parent = nullptr);

    // Starts an analysis when idle; ignored while one runs or is cancelled.
    void calculate(const QByteArray &buffer, const PcmFormat &format);
    // The result of a running analysis is dropped.
    void cancelCalculation();
    bool isIdle() const { return m_state == Idle; }

signals:
    void spectrumChanged(const FrequencySpectrum &spectrum);

private slots:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    enum State { Idle, Busy, Cancelled };
    SpectrumAnalyserThread *m_thread;
    State m_state = Idle;
};
