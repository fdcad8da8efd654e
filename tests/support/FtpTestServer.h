#pragma once
// A real FTP server on 127.0.0.1 for the update tests: pyftpdlib through
// /usr/bin/python3 (tests/support/ftp_test_server.py), serving a folder of
// the test's own. It listens on a port the system chooses; start() returns
// once the server says it accepts connections.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TavrinTest {

class FtpTestServer
{
public:
    static constexpr const char *kUser = "tavrin_test";
    static constexpr const char *kPassword = "s3cret-test-pass";

    enum class Tls {
        None, // plain FTP only: the server does not offer TLS
        Offered, // explicit FTPS offered, plain FTP taken as well
        Required, // explicit FTPS required on control and data
    };

    struct Options
    {
        Tls tls = Tls::None; // with TLS, a self-signed certificate
        int stallAfterBytes = -1; // every download stops after that many bytes
        bool lfListing = false;   // name listings end their lines with LF alone
        // Downloads of files with these names never end, whatever size the
        // file (put there by the test) has.
        QStringList endlessFiles;
    };

    FtpTestServer();
    ~FtpTestServer();

    // Starts the server; false (with the reason in error()) when it did not
    // come up within a generous time.
    bool start(const Options &options);
    bool start() { return start(Options()); }
    void stop();

    int port() const { return m_port; }
    // "ftp://127.0.0.1:<port>"
    QByteArray baseUrl() const;
    // The folder the server serves; files put there can be fetched at once.
    QString root() const { return m_root.path(); }
    // Writes a file below the root (folders made as needed).
    bool put(const QString &relativePath, const QByteArray &content);
    // The certificate a client must trust (with TLS offered or required).
    QString certificateFile() const { return m_certificate; }
    QString error() const { return m_error; }
    // What the server logged (its commands and sessions).
    QByteArray log();

private:
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    QProcess m_process;
    int m_port = 0;
    QString m_certificate;
    QString m_error;
    QByteArray m_log;
};

} // namespace TavrinTest
