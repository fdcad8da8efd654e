/*
 * Runs a private PulseAudio server with a null sink, generates a repeatable test sound, plays it
 * with pacat and sets up cava to listen to the sink's monitor. SoundServer::start() comes first,
 * because the socket path it stores is what serverVariable() hands to each client. Short pactl
 * runs check that the server answers and count its capture streams. The Child from playSound()
 * belongs to the caller, who must stop or finish it, as Child has no destructor that would.
 */
#include "benchSound.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Home and runtime folders lie in the work folder, which keeps the server and pactl away from the
// user's own PulseAudio settings and socket.
QStringList baseEnvironment(const QString &home)
{
    return {QStringLiteral("PATH=") + qEnvironmentVariable("PATH"), QStringLiteral("HOME=") + home,
            QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("/runtime"),
            QStringLiteral("PULSE_RUNTIME_PATH=") + home + QStringLiteral("/runtime")};
}

} // namespace

bool SoundServer::start(const QString &workDir)
{
    end();
    const QString dir = workDir + QStringLiteral("/sound");
    m_dir = dir;
    const QString home = dir + QStringLiteral("/home");
    // mkpath() also creates the folders above, which the socket and the logs need. PulseAudio
    // expects its runtime folder to be private to its user.
    if (!QDir().mkpath(home + QStringLiteral("/runtime"))
        || !QFile::setPermissions(home + QStringLiteral("/runtime"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    m_socket = dir + QStringLiteral("/native");
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty())
        return false;
    // No default script: only the socket and the null sink, nothing that
    // looks for sound cards, a session bus or other servers.
    SpawnOptions options;
    options.logPath = dir + QStringLiteral("/pulseaudio.log");
    // --daemonize=no keeps the server as the direct child, so its pid and group stay the ones
    // stop() signals. --exit-idle-time=-1 keeps it running while no client is connected.
    m_daemon = spawn({pulseaudio, QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                      QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                      QStringLiteral("--log-target=stderr"),
                      QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket,
                      QStringLiteral("--load=module-null-sink rate=44100 sink_name=") + sinkName()},
                     baseEnvironment(home), options);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // The socket file can exist before the server serves it, so answers() makes a real request. A
    // daemon that ends early stops the loop; one slow answer can stretch it up to 5 seconds past
    // the deadline.
    while (Clock::now() < deadline && !hasEnded(m_daemon)) {
        if (QFile::exists(m_socket) && answers(dir))
            return true;
        sleepMs(100);
    }
    end();
    return false;
}

// Doubles as set-up: success means that the null sink is now the default, where clients that name
// no device will play.
bool SoundServer::answers(const QString &workDir)
{
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pactl.isEmpty())
        return false;
    SpawnOptions options;
    options.logPath = workDir + QStringLiteral("/pactl.log");
    Child child = spawn({pactl, QStringLiteral("set-default-sink"), sinkName()},
                        baseEnvironment(workDir + QStringLiteral("/home")) << serverVariable(), options);
    const bool ok = waitForEnd(child, Clock::now() + std::chrono::seconds(5)) && succeeded(child);
    finish(child);
    return ok;
}

int SoundServer::captureStreams() const
{
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    SpawnOptions options;
    options.logPath = m_dir + QStringLiteral("/source-outputs.txt");
    // spawn() appends to the log, so lines of an earlier call would be counted again if the file
    // stayed.
    QFile::remove(options.logPath);
    Child child = spawn({pactl, QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")},
                        baseEnvironment(m_dir + QStringLiteral("/home")) << serverVariable(), options);
    const bool ok = waitForEnd(child, Clock::now() + std::chrono::seconds(5)) && succeeded(child);
    finish(child);
    // pactl prints one line per stream, so two streams give 2. Without pactl nothing is started,
    // succeeded() is false and the result is -1.
    return ok ? readFile(options.logPath).count('\n') : -1;
}

void SoundServer::end()
{
    if (m_daemon.pid > 0)
        stop(m_daemon, 3000);
}

bool writeTestSound(const QString &path, int seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A fixed sequence: every run hears the same.
    std::uint32_t state = 12345;
    // Multiplies and adds modulo 2^32 and uses the upper 24 bits, giving a value from 0 up to but
    // not including 1. The first call turns 12345 into 87628868, which gives 342300 / 2^24 =
    // 0.0204 and a first tone of about 57.5 Hz. Adding or reordering calls changes all the sound
    // that follows.
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    const int beat = kRate / 4; // four chords a second
    std::vector<std::int16_t> samples;
    samples.reserve(size_t(beat) * 2);
    double tones[3] = {220, 330, 440};
    // A beat is 44100 / 4 = 11025 frames, so 2 seconds make 8 beats, each written as 44100 bytes.
    for (int start = 0; start < seconds * kRate; start += beat) {
        for (double &tone : tones)
            tone = 40.0 + next() * 860.0; // 40 to 900 Hz: the bands the rhythm shows
        const double bass = 50.0 + next() * 60.0;
        samples.clear();
        for (int i = 0; i < beat; ++i) {
            const double t = double(start + i) / kRate;
            const double inBeat = double(i) / kRate;
            // The strike fades within its beat: after 0.25 s the factor is exp(-2.25), about 0.11.
            // The sine uses t, the time since the start of the file, while the fade restarts with
            // inBeat.
            double v = 0.45 * std::exp(-inBeat * 9.0) * std::sin(2 * kPi * bass * t);
            // Each tone swells between 0.2 and 1.0 of its level, at 1, 2 and 3 Hz.
            for (int k = 0; k < 3; ++k)
                v += 0.12 * std::sin(2 * kPi * tones[k] * t) * (0.6 + 0.4 * std::cos(2 * kPi * (k + 1) * inBeat));
            v += 0.03 * (next() * 2.0 - 1.0);
            // The parts add up to at most 0.45 + 0.36 + 0.03 = 0.84, or 26880. The clamp keeps
            // louder settings within 16 bits too.
            const auto sample = std::int16_t(std::lround(std::max(-1.0, std::min(1.0, v)) * 32000.0));
            samples.push_back(sample); // left
            samples.push_back(sample); // right
        }
        const qint64 bytes = qint64(samples.size() * sizeof(std::int16_t));
        if (file.write(reinterpret_cast<const char *>(samples.data()), bytes) != bytes)
            return false;
    }
    return true;
}

Child playSound(const SoundServer &server, const QString &soundPath, const QString &logPath)
{
    const QString pacat = QStandardPaths::findExecutable(QStringLiteral("pacat"));
    SpawnOptions options;
    options.logPath = logPath;
    // Raw sound has no header, so format, rate and channels here must match what writeTestSound()
    // writes.
    return spawn({pacat, QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                  QStringLiteral("--device=") + SoundServer::sinkName(), soundPath},
                 {QStringLiteral("PATH=") + qEnvironmentVariable("PATH"), QStringLiteral("HOME=/nonexistent"),
                  server.serverVariable()},
                 options);
}

QString cavaProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("cava"));
}

QStringList cavaCommand(const QString &configPath)
{
    return {cavaProgram(), QStringLiteral("-p"), configPath};
}

bool writeCavaConfig(const QString &configPath)
{
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // PulseAudio names a sink's monitor after the sink with ".monitor" added, so the source
    // follows sinkName().
    const QByteArray config = "[general]\n"
                              "framerate = 60\n"
                              "bars = 22\n"
                              "[input]\n"
                              "method = pulse\n"
                              "source = "
        + SoundServer::sinkName().toLatin1()
        + ".monitor\n"
          "[output]\n"
          "method = raw\n"
          "raw_target = /dev/null\n"
          "data_format = binary\n";
    return file.write(config) == config.size();
}

} // namespace bench
