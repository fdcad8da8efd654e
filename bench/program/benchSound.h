#pragma once
// The sound for the music-rhythm figures: a PulseAudio server of the
// benchmark's own whose only output (and so its default) is a null sink,
// music-like test sound played into it, and cava, a console audio
// visualiser, reading the same sink's monitor beside Tavrin.

#include "benchProcess.h"

#include <QString>
#include <QStringList>

namespace bench {

class SoundServer
{
public:
    ~SoundServer() { end(); }
    // workDir receives the server's socket, its runtime folder and log.
    bool start(const QString &workDir);
    void end();
    // PULSE_SERVER=... for the programs that play or capture.
    QString serverVariable() const { return QStringLiteral("PULSE_SERVER=unix:") + m_socket; }
    static QString sinkName() { return QStringLiteral("bench_null"); }
    // The streams that capture sound now (-1 when the server cannot be
    // asked).
    int captureStreams() const;

private:
    bool answers(const QString &workDir);

    Child m_daemon;
    QString m_socket;
    QString m_dir;
};

// Writes `seconds` of music-like sound (a beat, chords that change four
// times a second, a little noise; 44.1 kHz, 16-bit stereo, raw) that moves
// every band the music rhythm shows, the same on every run.
bool writeTestSound(const QString &path, int seconds);

// Plays the raw test sound into the sink once.
Child playSound(const SoundServer &server, const QString &soundPath, const QString &logPath);

// cava at 60 frames a second on the sink's monitor, its bars written to
// /dev/null; configPath receives its configuration. Null when cava is not
// installed.
QString cavaProgram();
QStringList cavaCommand(const QString &configPath);
bool writeCavaConfig(const QString &configPath);

} // namespace bench
