// tavrin-install-package: the privileged step of a package update. The
// update dialog runs it through pkexec, so it runs as root once the
// administrator's password is given:
//
//   tavrin-install-package <package file> <signature file> <app id> <version>
//
// The files lie in the user's download folder, which any process of the
// user may change at any time, before or after this step starts. So it
// takes from the unprivileged side nothing but bytes that it checks itself,
// on its own copy:
//  - the package is opened without following a link at any level, must be
//    a regular file of at most updateServer::kMaxPackageBytes, and is copied
//    once into a folder only root can write (mkdtemp, 0700, under /var/tmp);
//  - the signature file is read the same way (at most 1 KiB);
//  - the publisher's signature is checked over the statement of that copy
//    (updateSignature::packageStatement with the copy's own SHA-256 digest)
//    with the key installed with this program (updateFileAccess.h: its files
//    folder, owned by root and writable by no one else), never a key, path
//    or digest the caller names. The app id and the version only choose
//    which statement the signature must be of; apt-get, without
//    --allow-downgrades, does not install an older version than the one in
//    place;
//  - the copy, and only the copy, is installed by /usr/bin/apt-get (a fixed
//    path), and removed after.
//
// Exit codes: 0 installed; 1 the installer failed; 2 arguments it does not
// take; 3 refused (no valid signature, or the package, signature or key
// cannot be read safely); 4 no installer (apt-get is missing). pkexec adds
// 126 (prompt dismissed) and 127 (not allowed).
//
// The test build of this program (never installed, see CMakeLists.txt)
// takes the installer from TAVRIN_TEST_PACKAGE_INSTALLER, and only when the
// real and effective user and group agree and PKEXEC_UID is not set: under
// pkexec (which clears the environment besides) it is apt-get all the same.

#include "appUpdate/updateFileAccess.h"
#include "appUpdate/updateServerFiles.h"
#include "appUpdate/updateSignature.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using updateFileAccess::systemError;

enum Exit { Installed = 0, InstallerFailed = 1, Usage = 2, Refused = 3, NoInstaller = 4 };

const char kUsage[] = "usage: tavrin-install-package <package file> <signature file> <app id> <version>\n";
const char kInstaller[] = "/usr/bin/apt-get";
const char kPrivateRoot[] = "/var/tmp";

void say(const QString &text)
{
    fprintf(stderr, "tavrin-install-package: %s\n", text.toLocal8Bit().constData());
}

// The installer to run: apt-get, but in the test build, when nothing
// elevated this process, the one the test names.
QByteArray installer()
{
#ifdef TAVRIN_INSTALL_PACKAGE_TEST_BUILD
    const char *standIn = std::getenv("TAVRIN_TEST_PACKAGE_INSTALLER");
    if (standIn && *standIn == '/' && ::getuid() == ::geteuid() && ::getgid() == ::getegid()
        && !std::getenv("PKEXEC_UID"))
        return QByteArray(standIn);
#endif
    return QByteArray(kInstaller);
}

// Copies the package to `copy` (a new file in the private folder), its
// SHA-256 digest computed on the bytes written; empty when it cannot.
QByteArray copyPackage(const QString &package, const QByteArray &copy, QString *error)
{
    const int in = updateFileAccess::openWithoutLinks(package, updateServer::kMaxPackageBytes, error);
    if (in < 0)
        return QByteArray();
    const int out = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        *error = QStringLiteral("the package cannot be copied: %1").arg(systemError(errno));
        ::close(in);
        return QByteArray();
    }
    const updateFileAccess::Copied copied = updateFileAccess::copyHashing(in, out, updateServer::kMaxPackageBytes);
    bool ok = copied.failure == updateFileAccess::Copied::None;
    // It may grow while it is read: the limit holds for what is copied.
    if (copied.failure == updateFileAccess::Copied::TooLarge)
        *error = QStringLiteral("the package is larger than the program takes");
    else if (copied.failure == updateFileAccess::Copied::Read)
        *error = QStringLiteral("the package cannot be read: %1").arg(systemError(copied.error));
    else if (copied.failure == updateFileAccess::Copied::Write)
        *error = QStringLiteral("the package cannot be copied: %1").arg(systemError(copied.error));
    ::close(in);
    if (::fsync(out) != 0 || ::close(out) != 0) {
        if (ok)
            *error = QStringLiteral("the package cannot be copied: %1").arg(systemError(errno));
        ok = false;
    }
    return ok ? copied.sha256 : QByteArray();
}

// Runs the installer on the copy; its exit code, or -1 (with why) when it
// did not run or did not end by itself.
int install(const QByteArray &program, const QByteArray &copy, QString *error)
{
    if (::access(program.constData(), X_OK) != 0) {
        *error = QStringLiteral("%1 cannot be run: %2").arg(QFile::decodeName(program), systemError(errno));
        return -2;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        *error = QStringLiteral("the installer cannot be started: %1").arg(systemError(errno));
        return -1;
    }
    if (child == 0) {
        char name[] = "apt-get";
        char command[] = "install";
        char yes[] = "--yes";
        char *const arguments[] = {name, command, yes, const_cast<char *>(copy.constData()), nullptr};
        ::execv(program.constData(), arguments);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            *error = QStringLiteral("the installer was lost: %1").arg(systemError(errno));
            return -1;
        }
    }
    if (!WIFEXITED(status)) {
        *error = QStringLiteral("the installer was ended by a signal");
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        fputs(kUsage, stderr);
        return Usage;
    }
    const QString package = QFile::decodeName(argv[1]);
    const QString signatureFile = QFile::decodeName(argv[2]);
    const QString appId = QString::fromUtf8(argv[3]);
    const QString version = QString::fromUtf8(argv[4]);
    static const QRegularExpression appIdPattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    static const QRegularExpression versionPattern(QStringLiteral("^[Vv]_[0-9]{1,5}(\\.[0-9]{1,5}){0,5}$"));
    if (!QDir::isAbsolutePath(package) || !QDir::isAbsolutePath(signatureFile)
        || !appIdPattern.match(appId).hasMatch() || !versionPattern.match(version).hasMatch()) {
        fputs(kUsage, stderr);
        return Usage;
    }

    QString error;
    const QByteArray key = updateFileAccess::readTrustedKey(updateFileAccess::executableFolder(), &error);
    if (key.isEmpty()) {
        say(QStringLiteral("refused: %1").arg(error));
        return Refused;
    }
    QByteArray signatureText;
    if (!updateFileAccess::readWithoutLinks(signatureFile, updateSignature::kMaxSignatureFileBytes, &signatureText,
                                            &error)) {
        say(QStringLiteral("refused: the signature cannot be read: %1").arg(error));
        return Refused;
    }
    const QByteArray signature = updateSignature::parseSignature(signatureText, &error);
    if (signature.isEmpty()) {
        say(QStringLiteral("refused: %1").arg(error));
        return Refused;
    }

    // The copy that is checked and installed, where only this process
    // may write.
    QByteArray folder = QByteArray(kPrivateRoot) + "/tavrin-install-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        say(QStringLiteral("a private folder cannot be made in %1: %2")
                .arg(QLatin1String(kPrivateRoot), systemError(errno)));
        return InstallerFailed;
    }
    const QString fileName = version + QStringLiteral(".deb");
    const QByteArray copy = folder + '/' + QFile::encodeName(fileName);
    const QByteArray digest = copyPackage(package, copy, &error);
    int result = Refused;
    if (digest.isEmpty()) {
        say(QStringLiteral("refused: %1").arg(error));
    } else if (updateSignature::verify(key, updateSignature::packageStatement(appId, version, fileName, digest),
                                       signature, &error)
               != updateSignature::Verdict::Valid) {
        say(QStringLiteral("refused: %1").arg(error));
    } else {
        const QByteArray program = installer();
        const int code = install(program, copy, &error);
        if (code == -2) {
            say(error);
            result = NoInstaller;
        } else if (code != 0) {
            say(code < 0 ? error : QStringLiteral("the installer ended with %1").arg(code));
            result = InstallerFailed;
        } else {
            result = Installed;
        }
    }
    ::unlink(copy.constData());
    ::rmdir(folder.constData());
    return result;
}
