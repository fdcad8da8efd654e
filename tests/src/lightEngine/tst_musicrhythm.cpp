// Music rhythm from sound to keys: the spectrum of synthetic sound, the
// bars and their levels, the key columns of each keyboard, and the falling
// columns of the frame.

#include "TestSupport.h"

#include "lightEngine/frequencyBands.h"
#include "lightEngine/musicRhythm.h"

#include <QSignalSpy>
#include <QtEndian>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// 16384 bytes of 16-bit stereo at 44100 Hz: a sine of the given frequency
// and peak (0..1) on the first channel, silence on the second.
QByteArray tone(double frequency, double peak)
{
    // The zero fill doubles as the silent second channel, since the loop writes only the first two
    // bytes of each four-byte frame.
    QByteArray pcm(16384, '\0');
    for (int i = 0; i < 4096; ++i) {
        // Scaling by 32767 keeps a peak of 1.0 inside qint16; a larger peak would overflow the
        // cast.
        const qint16 v = qint16(std::lround(peak * 32767.0 * std::sin(2.0 * kPi * frequency * i / 44100.0)));
        qToLittleEndian<qint16>(v, reinterpret_cast<uchar *>(pcm.data()) + i * 4);
    }
    return pcm;
}

// Has to match what tone() writes: another rate would move each tone to another bin, and another
// channel count would misread the frames.
PcmFormat format()
{
    return PcmFormat{44100, 2};
}

// The 11 bar levels the engine takes from a spectrum (30 .. 930 Hz).
QList<int> barLevels(const FrequencySpectrum &spectrum)
{
    QVector<double> bars(11, 0.0);
    for (const FrequencySpectrumElement &e : spectrum) {
        // The lower limit also skips elements whose frequency was left at 0, which would give a
        // negative bar. The excluded upper limit keeps the index at 10 or below.
        if (e.frequency >= 30.0 && e.frequency < 930.0) {
            // Each bar is about 81.8 Hz wide: 440 Hz gives 410 / 81.8 = 5.01, so bar 5.
            const int bar = int((e.frequency - 30.0) / (900.0 / 11));
            // A bar shows its loudest bin, not a sum, so one strong bin is enough to light it.
            bars[bar] = std::max(bars[bar], e.amplitude);
        }
    }
    QList<int> levels;
    for (double v : bars)
        levels.append(musicRhythm::level(v));
    return levels;
}

// Runs one buffer through a fresh analyser. The spy is read straight after calculate() with no
// event loop in between, so this relies on the signal coming before calculate() returns. With no
// signal, or more than one, the caller gets a default-constructed spectrum.
FrequencySpectrum analyse(const QByteArray &pcm)
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    analyser.calculate(pcm, format());
    if (spy.count() != 1)
        return FrequencySpectrum();
    return spy.at(0).at(0).value<FrequencySpectrum>();
}

} // namespace

// The tests follow the chain in stages: tone() and analyse() give a spectrum, barLevels() turns it
// into levels, and the later tests feed hand-made column counts and levels to musicRhythm, so a
// failure points to one stage.
class TestMusicRhythm : public QObject
{
    Q_OBJECT

private slots:
    // The spy stores the signal's argument in a QVariant, so the type has to be registered before
    // the first analyse() call.
    void initTestCase() { qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum"); }

    void toneLightsItsBar_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("bar");
        QTest::newRow("440 Hz") << 440.0 << 5;
        QTest::newRow("700 Hz") << 700.0 << 8;
        QTest::newRow("100 Hz") << 100.0 << 0;
    }

    // A quiet tone, 5 % of full scale, must still bring its own bar to level 3 and leave the
    // distant bars dark.
    void toneLightsItsBar()
    {
        QFETCH(double, frequency);
        QFETCH(int, bar);
        const QList<int> levels = barLevels(analyse(tone(frequency, 0.05)));
        QVERIFY2(levels.at(bar) >= 3, qPrintable(QString::number(levels.at(bar))));
        for (int other = 0; other < 11; ++other) {
            QVERIFY(levels.at(other) <= levels.at(bar));
            // The direct neighbours may light, because a tone spreads over adjacent bins. 440 Hz
            // falls between bin 40 (430.7 Hz, bar 4) and bin 41 (441.4 Hz, bar 5).
            if (std::abs(other - bar) > 1)
                QVERIFY2(levels.at(other) == 0, qPrintable(QStringLiteral("bar %1: level %2").arg(other).arg(levels.at(other))));
        }
    }

    void silenceLightsNothing()
    {
        const FrequencySpectrum spectrum = analyse(QByteArray(16384, '\0'));
        QCOMPARE(spectrum.count(), 4096);
        QCOMPARE(barLevels(spectrum), QVector<int>(11, 0).toList());
        // Qt's fuzzy comparison has no tolerance against 0.0, so these amplitudes must be exactly
        // zero.
        for (int i = 2; i <= 2048; ++i)
            QCOMPARE(spectrum[i].amplitude, 0.0);
    }

    void spectrumLayout()
    {
        const FrequencySpectrum spectrum = analyse(tone(1000.0, 1.0));
        // bins 2 .. 2048 at 44100 / 4096 Hz each; the others never written
        QCOMPARE(spectrum[0].frequency, 0.0);
        QCOMPARE(spectrum[1].frequency, 0.0);
        QCOMPARE(spectrum[2049].frequency, 0.0);
        QCOMPARE(spectrum[3].frequency, 3 * 44100.0 / 4096);
        QCOMPARE(spectrum[2048].frequency, 22050.0);
        // a full-scale tone clips at its bin
        const int bin = int(std::lround(1000.0 * 4096 / 44100));
        // 1000 * 4096 / 44100 is 92.9, so the tone peaks in bin 93. The amplitude stops at 1.0 and
        // the flag records the clipping.
        QVERIFY(spectrum[bin].clipped);
        QCOMPARE(spectrum[bin].amplitude, 1.0);
    }

    // A cancel on an idle analyser must not carry over to the next calculation, which still
    // delivers its one result and leaves the analyser idle.
    void cancelledResultIsDropped()
    {
        SpectrumAnalyser analyser;
        QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
        analyser.cancelCalculation(); // idle: nothing to cancel
        analyser.calculate(tone(440.0, 0.5), format());
        QCOMPARE(spy.count(), 1);
        QVERIFY(analyser.isIdle());
    }

    // Levels start at 0.1 and rise every 0.15, each threshold belonging to the higher level, up to
    // a cap of 5.
    void levels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("0.0999") << 0.0999 << 0;
        QTest::newRow("0.1") << 0.1 << 1;
        QTest::newRow("0.25") << 0.25 << 2;
        QTest::newRow("0.4") << 0.4 << 3;
        QTest::newRow("0.55") << 0.55 << 4;
        QTest::newRow("0.7") << 0.7 << 5;
        QTest::newRow("1") << 1.0 << 5;
        // NaN needs its own row: it fails every ordered comparison, and converting it to an
        // integer is undefined.
        QTest::newRow("NaN") << std::nan("") << 0;
        QTest::newRow("negative") << -0.5 << 0;
    }

    void levels()
    {
        QFETCH(double, value);
        QFETCH(int, level);
        QCOMPARE(musicRhythm::level(value), level);
    }

    // The code picks a default count and the model can override it: 82 gives 17 columns unless the
    // model is listed for 18 or 16. An unknown code gets 22, like 104.
    void columnsOfEachKeyboard_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("columns");
        QTest::newRow("104") << 104 << "KBM002HERGB" << 22;
        QTest::newRow("82, unlisted") << 82 << "KBM999HERGB" << 17;
        QTest::newRow("82, 18-column list") << 82 << "KBM151HERGB" << 18;
        QTest::newRow("82, 16-column list") << 82 << "KBM029HERGB" << 16;
        QTest::newRow("68, unlisted") << 68 << "KBM999HERGB" << 16;
        QTest::newRow("68, 17-column list") << 68 << "KBM259RGB" << 17;
        QTest::newRow("68, 15-column list") << 68 << "KBM099HERGB" << 15;
        QTest::newRow("34, KBM044HERGB") << 34 << "KBM044HERGB" << 9;
        QTest::newRow("34, other") << 34 << "KBM999HERGB" << 7;
        QTest::newRow("87, KBM202HERGB") << 87 << "KBM202HERGB" << 19;
        QTest::newRow("98") << 98 << "KBM999HERGB" << 19;
        QTest::newRow("unknown code") << 55 << "KBM999HERGB" << 22;
    }

    void columnsOfEachKeyboard()
    {
        QFETCH(int, code);
        QFETCH(QString, model);
        QFETCH(int, columns);
        QCOMPARE(musicRhythm::columnCount(code, model), columns);
    }

    // Each split adds up to its column count. Middle bars get the second column first, and below
    // 11 columns the outer bars lose theirs: 19 is eight bars of two and three of one, while 9
    // leaves bars 0 and 10 without any.
    void barSplit_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("split");
        QTest::newRow("22") << 22 << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        QTest::newRow("19") << 19 << QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
        QTest::newRow("18") << 18 << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1};
        QTest::newRow("17") << 17 << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1};
        QTest::newRow("16") << 16 << QList<int>{1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1};
        QTest::newRow("15") << 15 << QList<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
        QTest::newRow("10") << 10 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
        QTest::newRow("9") << 9 << QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
        QTest::newRow("7") << 7 << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    }

    void barSplit()
    {
        QFETCH(int, columns);
        QFETCH(QList<int>, split);
        const QList<int> got = musicRhythm::barColumns(columns, 11, QStringLiteral("KBM002HERGB"));
        QCOMPARE(got.size(), 22);
        QCOMPARE(got.mid(0, 11), split);
        QCOMPARE(got.mid(11), QVector<int>(11, 0).toList());
        // This model gets one column per bar whatever the column count.
        QCOMPARE(musicRhythm::barColumns(columns, 11, QStringLiteral("KBM105HERGB")).mid(0, 11), QVector<int>(11, 1).toList());
        // columns beyond the bars belong to bar 0
        const QMap<int, int> bars = musicRhythm::columnBars(got, 11);
        QCOMPARE(bars.size(), 22);
        // With 22 columns the last one belongs to bar 10; with fewer it lies past the split and
        // falls back to bar 0.
        QCOMPARE(bars.value(21), columns == 22 ? 10 : 0);
    }

    // A level-3 bar lights four cells from the bottom; the top one falls
    // 25 a tick, hands the fall to the cell below, and so on.
    void columnsRiseAndFall()
    {
        QVector<lightCellInfo> cells(DROVIK_LIGHT_KEY_CELLS, lightCellInfo{});
        for (lightCellInfo &c : cells)
            c.value[0] = 255, c.value[1] = 0, c.value[2] = 0; // base colour red
        const QList<int> split = musicRhythm::barColumns(22, 11, QStringLiteral("KBM002HERGB"));
        QList<int> levels = QVector<int>(11, 0).toList();
        // With two columns per bar, bar 1 covers columns 2 and 3, which is why column 2 is checked
        // below.
        levels[1] = 3;
        musicRhythm::lightColumns(cells.data(), split, levels);
        // Returns a reference into cells, so later checks see what computeFrame() changes there.
        // Row 5 is the bottom row.
        auto at = [&cells](int row, int column) -> lightCellInfo & { return cells[row * 22 + column]; };
        QCOMPARE(at(5, 2).value[6], 255);
        QCOMPARE(at(2, 2).value[6], 255);
        QCOMPARE(at(2, 2).value[7], 2);
        QCOMPARE(at(1, 2).value[6], 0);
        QCOMPARE(at(5, 0).value[9], 0); // a level-0 bar: bottom cell at level 0

        colorInfoData d{};
        d.modeCode = 100;
        d.brightness = 5;
        const lightWorkingInfo working = lightWorkingInfo::fromColorInfo(d); // colour 2 black
        const lightDimming dimming = lightDimming::forBrightnessCount(4);
        QVector<QColor> colours(DROVIK_LIGHT_KEY_CELLS);
        QList<int> columnLevels, columnBrightness;
        // One call is one tick: it steps the falling cells in place and then fills the colours.
        // The top cell drops from 255 to 230 here, so this call counts as the first of the 11
        // ticks.
        musicRhythm::computeFrame(cells.data(), working, dimming, colours.data(), &columnLevels, &columnBrightness);
        QCOMPARE(columnLevels.size(), 22);
        QCOMPARE(columnLevels.at(2), 3);
        QCOMPARE(columnBrightness.at(2), 230);
        QCOMPARE(columnLevels.at(0), 0);
        // lit and fully bright: red scaled by 255/256 at alpha 200
        QCOMPARE(colours.at(5 * 22 + 2), QColor(254, 0, 0, 200));
        // The falling cell shows its stepped brightness: 230 * 255 / 256 is 229.
        QCOMPARE(colours.at(2 * 22 + 2), QColor(229, 0, 0, 200));
        QCOMPARE(colours.at(5 * 22 + 0).alpha(), 0); // level 0: dark
        // Ten more ticks make eleven. After ten the top cell holds 255 - 250 = 5, and the eleventh
        // clamps it to 0 and passes the fall on.
        for (int tick = 0; tick < 10; ++tick)
            musicRhythm::computeFrame(cells.data(), working, dimming, colours.data(), &columnLevels, &columnBrightness);
        QCOMPARE(at(2, 2).value[6], 0);   // the top cell went out after 11 ticks
        QCOMPARE(at(2, 2).value[7], 0);
        QCOMPARE(at(3, 2).value[7], 2);   // and the one below falls now
        QCOMPARE(at(3, 2).value[6], 230); // (stepped in the same pass)
    }

    // The last argument is the direction: 1 rises, 2 falls, 0 holds. The value is clamped to
    // 0..255, and the direction is returned only on the step that reaches the limit, otherwise 0.
    // So 240 + 25 stops at 255 and returns 1, while 30 - 25 leaves 5 and returns 0.
    void stepCellBrightness()
    {
        int v = 240;
        QCOMPARE(musicRhythm::stepCellBrightness(v, 25, 1), 1);
        QCOMPARE(v, 255);
        v = 20;
        QCOMPARE(musicRhythm::stepCellBrightness(v, 25, 2), 2);
        QCOMPARE(v, 0);
        v = 30;
        QCOMPARE(musicRhythm::stepCellBrightness(v, 25, 2), 0);
        QCOMPARE(v, 5);
        QCOMPARE(musicRhythm::stepCellBrightness(v, 25, 0), 0);
        QCOMPARE(v, 5);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc include has to stay below it.
TAVRIN_TEST_GUILESS_MAIN(TestMusicRhythm)
#include "tst_musicrhythm.moc"
