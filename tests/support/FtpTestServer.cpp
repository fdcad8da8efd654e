/*
 * Runs the Python FTP server as a child process and tells the test where to reach it. start()
 * turns the options into arguments, then reads the child's standard output until it announces its
 * port; baseUrl() is of use only after that. Standard error serves as the log, or as the reason
 * when the start fails.
 */
#include "FtpTestServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

namespace TavrinTest {

namespace {
// Python, the TLS certificate and the server's start-up on a busy machine.
constexpr int kStartLimitMs = 60000;
}

FtpTestServer::FtpTestServer() = default;

FtpTestServer::~FtpTestServer()
{
    // The server ends here while its temporary folders still exist; they are removed with the
    // members afterwards.
    stop();
}

bool FtpTestServer::start(const Options &options)
{
    QStringList args{QStringLiteral(TAVRIN_SOURCE_DIR_FOR_SUPPORT "/tests/support/ftp_test_server.py"),
                     QStringLiteral("--root"), m_root.path(), QStringLiteral("--user"),
                     QString::fromLatin1(kUser), QStringLiteral("--password"), QString::fromLatin1(kPassword)};
    if (options.tls != Tls::None) {
        m_certificate = m_work.filePath(QStringLiteral("server.pem"));
        args << QStringLiteral("--tls") << m_certificate;
        if (options.tls == Tls::Offered)
            args << QStringLiteral("--tls-optional");
    }
    for (const QString &name : options.endlessFiles)
        args << QStringLiteral("--endless") << name;
    // 0 is a real limit and is passed on; only a negative value leaves the option out.
    if (options.stallAfterBytes >= 0)
        args << QStringLiteral("--stall-after") << QString::number(options.stallAfterBytes);
    if (options.lfListing)
        args << QStringLiteral("--lf-listing");
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments(args);
    m_process.start();
    if (!m_process.waitForStarted(kStartLimitMs)) {
        m_error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return false;
    }
    // Wait for the line "LISTENING <port>", however long the start takes.
    const QDeadlineTimer deadline(kStartLimitMs);
    // Output may arrive in pieces, so it is collected across reads.
    QByteArray out;
    while (!deadline.hasExpired()) {
        out += m_process.readAllStandardOutput();
        const int at = out.indexOf("LISTENING ");
        const int end = at >= 0 ? out.indexOf('\n', at) : -1;
        // Waiting for the line's end keeps a half-received port from being taken as whole. For
        // "LISTENING 2121" and a newline, at is 0 and end is 14, so the 4 characters from position
        // 10 are the port.
        if (end > at) {
            m_port = out.mid(at + 10, end - at - 10).trimmed().toInt();
            return m_port > 0;
        }
        // A server that has exited will announce nothing more, so the start fails now instead of
        // at the deadline.
        if (m_process.state() != QProcess::Running)
            break;
        m_process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
    }
    m_error = QStringLiteral("FTP server did not come up: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
    return false;
}

void FtpTestServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(kStartLimitMs);
}

QByteArray FtpTestServer::baseUrl() const
{
    return "ftp://127.0.0.1:" + QByteArray::number(m_port);
}

bool FtpTestServer::put(const QString &relativePath, const QByteArray &content)
{
    const QString path = m_root.filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray FtpTestServer::log()
{
    // Reading empties the process's buffer, so the text is added to what earlier calls collected
    // and each call returns the whole log.
    m_log += m_process.readAllStandardError();
    return m_log;
}

} // namespace TavrinTest
