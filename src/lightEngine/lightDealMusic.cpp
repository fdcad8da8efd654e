// The effects the computer computes from its own sources: music rhythm
// (capture, spectrum, bars and the falling columns) and the screen colour.

#include "lightEngine/lightDealMain.h"

#include "lightEngine/DSoundCardAudioCapture.h"
#include "lightEngine/lightScreenSampling.h"
#include "lightEngine/musicRhythm.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// ---- music rhythm: layout and colours ---------------------------------------------------

void lightDealMain::setMusicRhythmLayout(int keyCountCode, int barCount, double lowFrequency, double highFrequency)
{
    // The key count code is only stored here and handed to columnCount below; the table behind
    // that function decides how many columns the bars may share.
    m_keyCountCode = keyCountCode;
    // At least one bar, because onSpectrumChanged divides the frequency range by the number of
    // bars.
    barCount = std::max(barCount, 1);
    m_musicBars = QVector<double>(barCount, 0.0);
    m_musicLowFrequency = lowFrequency;
    m_musicHighFrequency = highFrequency;
    const KeyboardState *state = m_controller ? m_controller->state() : nullptr;
    // The engine's own model name wins; the controller's state is asked only while that name is
    // empty. With neither, the model stays an empty string.
    const QString model = m_modelName.isEmpty() && state ? state->model() : m_modelName;
    const int columns = musicRhythm::columnCount(keyCountCode, model);
    m_musicBarColumns = musicRhythm::barColumns(columns, barCount, model);
    // The bar widths turned round into a bar for each column, which initMusicBaseColors needs to
    // colour the columns. It is built from m_musicBarColumns, so the widths have to be set first.
    m_musicColumnBar = musicRhythm::columnBars(m_musicBarColumns, barCount);
}

// Run after setMusicRhythmLayout, since the full-colour case reads the column map made there. A
// column missing from that map would count as bar 0.
void lightDealMain::initMusicBaseColors()
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Full colour gives a column its bar's palette colour, otherwise all keys share the
            // first working colour. That one is clamped because QColor turns invalid when a
            // component lies outside 0 to 255.
            const QColor colour = m_keyWorking.isFullColor
                                      ? musicRhythm::paletteColor(m_musicColumnBar.value(column), m_modelName)
                                      : QColor(std::clamp(m_keyWorking.color1R, 0, 255),
                                               std::clamp(m_keyWorking.color1G, 0, 255),
                                               std::clamp(m_keyWorking.color1B, 0, 255));
            lightCellInfo &cell = m_keyCells[row * kColumns + column];
            // The reset also drops the brightness, fade direction and level of whatever effect
            // used the cell before; only the base colour is put back.
            cell = lightCellInfo{};
            cell.value[0] = colour.red();
            cell.value[1] = colour.green();
            cell.value[2] = colour.blue();
            m_keyColors[row * kColumns + column] = colour;
        }
    }
    if (m_view)
        m_view->showMusicBaseColours();
}

void lightDealMain::computeMusicFrame()
{
    // Steps the fade in the cells and writes the key colours from them. The two column lists
    // filled on the way are what the 2.4 GHz light state sends for this effect.
    musicRhythm::computeFrame(m_keyCells, m_keyWorking, m_keyDimming, m_keyColors, &m_musicColumnLevels,
                              &m_musicColumnBrightness);
}

void lightDealMain::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    if (!m_isMusicRhythmOn || m_musicBars.isEmpty())
        return;
    const int bars = m_musicBars.size();
    // Bars start from zero for each spectrum, so a loud moment is not held over; the soft fall
    // comes from the fade in computeMusicFrame.
    std::fill(m_musicBars.begin(), m_musicBars.end(), 0.0);
    // All bars cover the same width in Hz. With 20 to 2020 Hz and 10 bars a bar is 200 Hz wide,
    // and an element at 450 Hz gives 430 / 200 = 2.15, so bar 2.
    const double width = (m_musicHighFrequency - m_musicLowFrequency) / bars;
    for (const FrequencySpectrumElement &e : spectrum) {
        // The upper limit itself is left out, as it would fall into a bar one past the last.
        if (e.frequency < m_musicLowFrequency || e.frequency >= m_musicHighFrequency)
            continue;
        // The clamp catches a quotient that rounding lifts to the number of bars just below the
        // upper limit.
        const int bar = std::clamp(int((e.frequency - m_musicLowFrequency) / width), 0, bars - 1);
        // A bar shows its strongest element, not a sum, so its height does not depend on how many
        // elements fall into it.
        m_musicBars[bar] = std::max(m_musicBars[bar], e.amplitude);
    }
    QList<int> levels;
    for (double value : qAsConst(m_musicBars))
        levels.append(musicRhythm::level(value));
    // Only the cells change here; the key colours follow with the next computeMusicFrame.
    musicRhythm::lightColumns(m_keyCells, m_musicBarColumns, levels);
}

// ---- music rhythm: capture ---------------------------------------------------------------

bool lightDealMain::isCapturing() const
{
    return m_audioCapture->isCapturing();
}

void lightDealMain::restartCapture()
{
    // The old capture ends before its calculation and its partly filled batch are dropped, so
    // sound from before the restart does not mix with the new.
    m_audioCapture->stopCapture();
    m_spectrumAnalyser.cancelCalculation();
    m_audioBatcher.reset();
    // startCapture reports success as 0.
    const bool started = m_audioCapture->startCapture() == 0;
    // While the capture runs the server tells of changes; only a capture
    // that could not start is tried again every second.
    if (started)
        m_audioDeviceTimer->stop();
    else if (m_isMusicRhythmOn)
        m_audioDeviceTimer->start();
    if (started) {
        // A kept error means an earlier start failed, so the log names the source only on
        // recovery, not on an ordinary start.
        if (!m_lastCaptureError.isEmpty())
            qDebug().noquote() << "Music rhythm: capturing from" << m_audioCapture->sourceName();
        m_lastCaptureError.clear();
        setMusicCaptureState(MusicCaptureFine);
        return;
    }
    // Said once for each new reason; the watch tries again every second.
    if (m_audioCapture->lastError() != m_lastCaptureError) {
        m_lastCaptureError = m_audioCapture->lastError();
        qDebug().noquote() << "Music rhythm: cannot capture the sound output:" << m_lastCaptureError;
    }
    // A missing sound server is told apart from other failures. This runs on each failed try, but
    // setMusicCaptureState passes on changes only.
    setMusicCaptureState(m_audioCapture->lastFailure() == DSoundCardAudioCapture::Failure::NoServer
                             ? MusicCaptureNoSoundServer
                             : MusicCaptureFailed);
}

void lightDealMain::setMusicCaptureState(int state)
{
    if (state == m_musicCaptureState)
        return;
    // Stored before the signal goes out, so a slot that leads back here with the same state ends
    // at the check above.
    m_musicCaptureState = state;
    emit sigMusicCaptureStateChanged(state);
}

void lightDealMain::setMusicRhythmEnabled(bool on)
{
    // Set before restartCapture, which starts the retry timer after a failure only while this flag
    // is on.
    m_isMusicRhythmOn = on;
    if (on) {
        // Switching on again while sound is coming in leaves the capture and the key colours
        // alone.
        if (m_audioCapture->isCapturing())
            return;
        m_lastSinkName.clear();
        clearKeyLightColorsHalfAlpha();
        restartCapture();
        // Remembers the output the capture began with; onAudioOutputDevListChanging compares
        // against it.
        m_lastSinkName = m_audioCapture->defaultSinkName();
    } else {
        // The watch stops with the effect, also after a failed start.
        m_audioDeviceTimer->stop();
        // A reported failure does not outlast the effect.
        setMusicCaptureState(MusicCaptureFine);
        if (!m_audioCapture->isCapturing())
            return;
        m_audioCapture->stopCapture();
        m_spectrumAnalyser.cancelCalculation();
        m_audioBatcher.reset();
        clearKeyLightColorsHalfAlpha();
    }
}

// A packet handed in here goes through the same batching as the capture's
// packets do on the sound server's thread.
void lightDealMain::onSendCaptureAudioData(const QByteArray &data)
{
    if (!m_isMusicRhythmOn)
        return;
    QByteArray batch;
    // The analyser gets sound only when the batcher reports a batch, so a packet need not lead to
    // a calculation.
    if (m_audioBatcher.take(data.constData(), data.size(), &batch))
        onCaptureAudioBatch(batch);
}

void lightDealMain::onCaptureAudioBatch(const QByteArray &batch)
{
    // Asked again here, because a batch may still arrive after the effect was switched off.
    if (!m_isMusicRhythmOn)
        return;
    m_spectrumAnalyser.calculate(batch, m_audioFormat);
    ++m_analysedBatches;
}

// Restarts the capture when the server's default output changed, or when
// the stream or the server failed; retries a start that failed.
void lightDealMain::onAudioOutputDevListChanging()
{
    if (!m_isMusicRhythmOn)
        return;
    // With no capture running there is no output to compare, so the call is simply another try to
    // start.
    if (!m_audioCapture->isCapturing()) {
        restartCapture();
        m_lastSinkName = m_audioCapture->defaultSinkName();
        return;
    }
    const QString sink = m_audioCapture->defaultSinkName();
    // A failed stream is restarted even if the output's name is still the same, hence this test
    // comes before the names are compared.
    if (m_audioCapture->hasFailed()) {
        qDebug().noquote() << "Music rhythm: the capture stream ended; starting it again";
        restartCapture();
    } else if (m_lastSinkName.isEmpty()) {
        // With no earlier name to compare, the present one is taken over and the running capture
        // goes on.
        m_lastSinkName = sink;
        return;
    } else if (!sink.isEmpty() && sink != m_lastSinkName) {
        qDebug().noquote() << "Music rhythm: the sound output is now" << sink;
        restartCapture();
    }
    m_lastSinkName = m_audioCapture->defaultSinkName();
}

// ---- screen colour -------------------------------------------------------------------------

void lightDealMain::onDesktopDetectionAreaInfo(int posX, int posY, int sizeW, int sizeH)
{
    if (m_sourcesReleased)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    // No screen or an empty area gives a null image, which sampleGrid refuses, so both end in the
    // failure path below. The size test matters because grabWindow takes a negative width or
    // height as reaching to the edge.
    const QImage image = screen && sizeW > 0 && sizeH > 0
                             ? screen->grabWindow(0, posX, posY, sizeW, sizeH).toImage()
                             : QImage();
    if (!lightScreenSampling::sampleGrid(image, m_screenGridRows, m_screenGridColumns, m_keyColors)) {
        // One message for a run of failures; the next good grab clears the flag, so a later
        // failure is logged again.
        if (!m_screenGrabWarned)
            qDebug() << "Screen colour: the screen area could not be read (a Wayland session or no screen);"
                        " the keys keep their colours";
        m_screenGrabWarned = true;
        return;
    }
    m_screenGrabWarned = false;
}
