// Music rhythm against a real sound server: a tone played into the null
// sink that `make test` starts lights the keys of its bar, and the capture
// follows the server's default output and comes back after its stream
// ended. Skips when no sound server runs.

#include "TestSupport.h"

#include "DDataManager.h"
#include "lightEngine/DSoundCardAudioCapture.h"
#include "lightEngine/lightDealMain.h"

#include "drovikSdkLight.h"

#include <QProcess>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

// Plays a sine into a sink until stopped.
class TonePlayer
{
public:
    TonePlayer(const QString &sink, double frequency) : m_sink(sink.toUtf8()), m_frequency(frequency) {}
    ~TonePlayer() { stop(); }

    bool start()
    {
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_S16LE;
        spec.rate = 44100;
        spec.channels = 2;
        int error = 0;
        m_stream = pa_simple_new(nullptr, "tavrin test", PA_STREAM_PLAYBACK, m_sink.constData(), "tone", &spec,
                                 nullptr, nullptr, &error);
        if (!m_stream)
            return false;
        m_thread = std::thread([this] {
            qint16 frames[441 * 2];
            long n = 0;
            while (!m_stop) {
                for (int i = 0; i < 441; ++i, ++n) {
                    const qint16 v = qint16(0.3 * 32767 * std::sin(2.0 * 3.14159265358979 * m_frequency * n / 44100.0));
                    frames[2 * i] = v;
                    frames[2 * i + 1] = v;
                }
                int error = 0;
                if (pa_simple_write(m_stream, frames, sizeof frames, &error) < 0)
                    break;
            }
        });
        return true;
    }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
        m_stream = nullptr;
    }

private:
    QByteArray m_sink;
    double m_frequency;
    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

// Runs pactl; false when it failed. Its output goes to *output.
bool pactl(const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return true;
}

colorInfoData musicRecord()
{
    colorInfoData d{};
    d.modeCode = 100;
    d.brightness = 5;
    d.speed = 3;
    d.fullColor = 1;
    return d;
}

int maxLevel(const QList<int> &levels, int first, int last)
{
    int most = 0;
    for (int c = first; c <= last && c < levels.size(); ++c)
        most = qMax(most, levels.at(c));
    return most;
}

QString levelsText(const QList<int> &levels)
{
    QStringList parts;
    for (int level : levels)
        parts << QString::number(level);
    return QStringLiteral("column levels: ") + parts.join(QLatin1Char(' '));
}

} // namespace

class TestLightMusicCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DSoundCardAudioCapture probe;
        if (probe.startCapture() != 0)
            QSKIP(qPrintable(QStringLiteral("no sound server to capture from: ") + probe.lastError()));
        probe.stopCapture();
    }

    void toneLightsItsBar()
    {
        lightDealMain engine(nullptr);
        hidStructInfoAll info;
        hidStructInfoAll::setText(info.hidName, QByteArrayLiteral("KBM002HERGB"));
        engine.setHidStructInfo(info);
        lightModeSupportInfo keys;
        keys.modeCodes = {0, 1, 2};
        keys.speedLevelCount = 4;
        keys.brightnessLevelCount = 4;
        engine.setLightLevelInfo(keys, lightModeSupportInfo());
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        engine.setKeyboardColorInfo(musicRecord());
        QVERIFY(engine.isCapturing());
        const QString sink = engine.audioCapture()->defaultSinkName();
        QVERIFY(!sink.isEmpty());
        engine.setLightEngineRunning(true);

        TonePlayer tone(sink, 440.0);
        QVERIFY(tone.start());
        // 440 Hz is in bar 5 (keys columns 10 and 11) or on its edge with bar 4,
        // while bars 0 and 1 (columns 0-3) and 9 and 10 (columns 18-21) stay dark.
        // Both are read from one analysis: on a busy machine the tone player can
        // run late, and the click of a gap in the tone lights every bar for a
        // moment; a clean stretch of tone has to show the bar alone.
        const auto toneAlone = [&engine] {
            const QList<int> levels = engine.musicColumnLevels();
            return maxLevel(levels, 8, 11) >= 2 && maxLevel(levels, 0, 3) == 0 && maxLevel(levels, 18, 21) == 0;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(toneAlone(), qPrintable(levelsText(engine.musicColumnLevels())),
                                  TavrinTest::scaledMs(30000));
        QVERIFY(engine.analysedBatches() > 0);
        // The server was asked for packets of 10 ms and gives no larger ones;
        // the packets stay on its thread, only the batches reach the engine.
        DSoundCardAudioCapture *capture = engine.audioCapture();
        QCOMPARE(DSoundCardAudioCapture::requestedFragmentBytes(), 44100 * 4 / 100);
        QVERIFY(capture->grantedFragmentBytes() > 0);
        QVERIFY2(capture->grantedFragmentBytes() <= DSoundCardAudioCapture::requestedFragmentBytes(),
                 qPrintable(QString::number(capture->grantedFragmentBytes())));
        QVERIFY2(
            capture->packets() > 5 * engine.analysedBatches(),
            qPrintable(QStringLiteral("%1 packets, %2 batches").arg(capture->packets()).arg(engine.analysedBatches())));
        tone.stop();
        engine.setLightEngineRunning(false);
        engine.setKeyboardColorInfo(colorInfoData{});
        QVERIFY(!engine.isCapturing());
    }

    // A new default output restarts the capture on it; when that output
    // goes, the stream ends and the capture comes back on the next default.
    void followsTheDefaultOutput()
    {
        QString original;
        if (!pactl({QStringLiteral("get-default-sink")}, &original) || original.isEmpty())
            QSKIP("pactl cannot name the default sink");
        QString module;
        QVERIFY(pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                       QStringLiteral("sink_name=tavrin_null_second")},
                      &module));
        lightDealMain engine(nullptr);
        engine.setKeyboardColorInfo(musicRecord());
        QVERIFY(engine.isCapturing());
        QCOMPARE(engine.audioCapture()->sourceName(), original + QStringLiteral(".monitor"));

        QVERIFY(pactl({QStringLiteral("set-default-sink"), QStringLiteral("tavrin_null_second")}));
        QTRY_COMPARE_WITH_TIMEOUT(engine.audioCapture()->sourceName(), QStringLiteral("tavrin_null_second.monitor"),
                                  TavrinTest::scaledMs(30000));
        QVERIFY(engine.isCapturing());

        QVERIFY(pactl({QStringLiteral("unload-module"), module}));
        pactl({QStringLiteral("set-default-sink"), original});
        QTRY_COMPARE_WITH_TIMEOUT(engine.audioCapture()->sourceName(), original + QStringLiteral(".monitor"),
                                  TavrinTest::scaledMs(30000));
        QTRY_VERIFY_WITH_TIMEOUT(engine.isCapturing() && !engine.audioCapture()->hasFailed(),
                                 TavrinTest::scaledMs(30000));
    }
};

TAVRIN_TEST_MAIN(TestLightMusicCapture)
#include "tst_lightmusiccapture.moc"
