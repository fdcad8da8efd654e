// Music rhythm's libraries, loaded on first use: nothing loads them before
// music rhythm runs, a missing one fails the capture or silences the
// spectrum with the reason, and the system's are loaded when asked for.

#include "TestSupport.h"

#include "lightEngine/DSoundCardAudioCapture.h"
#include "lightEngine/audioLibraries.h"
#include "lightEngine/frequencyBands.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

// 4096 frames of a loud 440 Hz tone, 16-bit stereo.
QByteArray tone()
{
    QByteArray pcm(SpectrumAnalyserThread::kNumSamples * 4, '\0');
    for (int i = 0; i < SpectrumAnalyserThread::kNumSamples; ++i) {
        const auto v = qint16(std::lround(30000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / 44100.0)));
        qToLittleEndian<qint16>(v, reinterpret_cast<uchar *>(pcm.data()) + i * 4);
        qToLittleEndian<qint16>(v, reinterpret_cast<uchar *>(pcm.data()) + i * 4 + 2);
    }
    return pcm;
}

double loudest(const FrequencySpectrum &spectrum)
{
    double peak = 0.0;
    for (const FrequencySpectrumElement &e : spectrum)
        peak = std::max(peak, e.amplitude);
    return peak;
}

FrequencySpectrum analyse(const QByteArray &pcm)
{
    SpectrumAnalyser analyser;
    QSignalSpy done(&analyser, &SpectrumAnalyser::spectrumChanged);
    analyser.calculate(pcm, PcmFormat{44100, 2});
    if (done.count() != 1)
        return FrequencySpectrum();
    return done.first().first().value<FrequencySpectrum>();
}

} // namespace

class TestAudioLibraries : public QObject
{
    Q_OBJECT

private slots:
    void notLoadedBeforeMusicRhythmRuns()
    {
        DSoundCardAudioCapture capture;
        SpectrumAnalyser analyser;
        QVERIFY(!capture.isCapturing());
        QVERIFY(!audioLibraries::pulseLoaded());
        QVERIFY(!audioLibraries::fftwLoaded());
    }

    void missingLibrariesFailWithTheReason()
    {
        audioLibraries::setFileNamesForTesting("libpulse-not-installed.so.0", "libfftw3-not-installed.so.3");
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
        auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        DSoundCardAudioCapture capture;
        QCOMPARE(capture.startCapture(), -1);
        QCOMPARE(capture.lastFailure(), DSoundCardAudioCapture::Failure::NoServer);
        QVERIFY2(capture.lastError().contains(QLatin1String("libpulse-not-installed.so.0")),
                 qPrintable(capture.lastError()));
        QVERIFY(!capture.isCapturing());
        // A second start tries again and fails the same way.
        QCOMPARE(capture.startCapture(), -1);
        QVERIFY(!audioLibraries::pulseLoaded());
        // The log says the reason once, not at every try.
        QCOMPARE(warnings.filter(QStringLiteral("libpulse-not-installed.so.0")).size(), 1);

        // Without FFTW every spectrum is silent, and still delivered.
        const FrequencySpectrum silent = analyse(tone());
        QCOMPARE(silent.count(), SpectrumAnalyserThread::kNumSamples);
        QCOMPARE(loudest(silent), 0.0);
        QVERIFY(!audioLibraries::fftwLoaded());
        QCOMPARE(warnings.filter(QStringLiteral("libfftw3-not-installed.so.3")).size(), 1);
    }

    void systemLibrariesLoadWhenAskedFor()
    {
        audioLibraries::setFileNamesForTesting("libpulse.so.0", "libfftw3.so.3");
        QString error;
        QVERIFY2(audioLibraries::pulse(&error), qPrintable(error));
        QVERIFY(audioLibraries::pulseLoaded());
        // The tone's bin lights up once FFTW is there.
        QVERIFY(loudest(analyse(tone())) > 0.5);
        QVERIFY(audioLibraries::fftwLoaded());
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestAudioLibraries)
#include "tst_audiolibraries.moc"
