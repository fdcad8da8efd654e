// tavrin-updater: puts an application update in place once the program has
// quit, and starts the program again.
//
//   tavrin-updater <update folder> <program folder> <program file> <version>
//       A files update: the statement of the files' digests that the
//       program left in the update folder is checked against the signature
//       beside it, with the key installed with the updater (its own files
//       folder; updateFileAccess.h), never one the program or the user
//       names. The files it names (each checked against its digest as it is
//       copied) replace the program's files all at once or not at all
//       (filesReplacement.h). Then the program starts again, with the
//       arguments "UpgradeAppOK <version>" when the new files are in place,
//       without them when the old version stayed.
//   tavrin-updater --restart <program folder> <program file> <version>
//       After the system's installer put a new package in place: the program
//       starts again with "UpgradeAppOK <version>".
//
// The program has quit when its data folder is free: every running copy
// holds the lock on it (DataFolderLock). The updater waits for that at most
// kQuitWaitMs and holds the lock itself while it replaces the files, so no
// copy starts on half of them. First it finishes or undoes a replacement
// that was killed half-way (its journal in the program's folder). What it
// does goes to the program's daily log.

#include "appUpdate/filesReplacement.h"
#include "appUpdate/updateFileAccess.h"
#include "logCollect/log_out.h"
#include "singleApplication/InstanceLock.h"
#include "util/programFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

constexpr int kQuitWaitMs = 120000;
constexpr int kPollMs = 100;
const char kUsage[] = "usage: tavrin-updater <update folder> <program folder> <program file> <version>\n"
                      "       tavrin-updater --restart <program folder> <program file> <version>\n";

// Takes the lock of the program's data folder once no copy of the program
// holds it; null when the program did not quit in time.
std::unique_ptr<DataFolderLock> waitForTheProgramToQuit()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    auto lock = std::make_unique<DataFolderLock>();
    QElapsedTimer waited;
    waited.start();
    bool said = false;
    for (;;) {
        switch (lock->tryLock(folder)) {
        case DataFolderLock::Taken:
            return lock;
        case DataFolderLock::Failed:
            qDebug().noquote() << "Updater: the program's data folder cannot be locked:" << lock->errorString();
            return nullptr;
        case DataFolderLock::HeldByAnother:
            break;
        }
        if (!said) {
            qDebug() << "Updater: waiting for the program to quit";
            said = true;
        }
        if (waited.elapsed() > kQuitWaitMs) {
            qDebug() << "Updater: the program did not quit within" << kQuitWaitMs / 1000 << "s; nothing was changed";
            return nullptr;
        }
        QThread::msleep(kPollMs);
    }
}

bool startProgram(const QString &program, const QString &folder, const QStringList &arguments)
{
    const bool started = QProcess::startDetached(program, arguments, folder);
    qDebug().noquote() << "Updater:" << (started ? "started" : "could not start") << program
                       << arguments.join(QLatin1Char(' '));
    return started;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool restartOnly = !arguments.isEmpty() && arguments.first() == QLatin1String("--restart");
    if (restartOnly)
        arguments.removeFirst();
    if (arguments.size() != (restartOnly ? 3 : 4)) {
        fputs(kUsage, stderr);
        return 2;
    }
    const QString updateFolder = restartOnly ? QString() : arguments.takeFirst();
    const QString programFolder = arguments.at(0);
    const QString programFile = arguments.at(1);
    const QString version = arguments.at(2);

    // The program's own name gives its data folder, where its log lies.
    app.setApplicationName(programFile);
    initLogDir(QString());
    qInstallMessageHandler(logMessageHandler);

    static const QRegularExpression versionPattern(QStringLiteral("^[Vv]_[0-9]{1,5}(\\.[0-9]{1,5}){0,5}$"));
    const QString program = programFolder + QLatin1Char('/') + programFile;
    if (!QDir::isAbsolutePath(programFolder) || programFile.isEmpty() || programFile.contains(QLatin1Char('/'))
        || !QFileInfo(program).isExecutable() || !versionPattern.match(version).hasMatch()
        || (!restartOnly && (!QDir::isAbsolutePath(updateFolder) || !QFileInfo(updateFolder).isDir()))) {
        qDebug().noquote() << "Updater: refused its arguments:" << app.arguments().mid(1).join(QLatin1Char(' '));
        fputs(kUsage, stderr);
        return 2;
    }

    std::unique_ptr<DataFolderLock> lock = waitForTheProgramToQuit();
    if (!lock)
        return 1;
    const QString filesFolder = programFiles::folderFor(programFolder);
    QString error;
    switch (filesReplacement::recoverInterrupted(programFolder, filesFolder, &error)) {
    case filesReplacement::Recovery::NothingToDo:
        break;
    case filesReplacement::Recovery::RolledBack:
        qDebug() << "Updater: an update that was interrupted has been undone; the old files are whole";
        break;
    case filesReplacement::Recovery::Completed:
        qDebug() << "Updater: an update that was interrupted had put every file in place; it is finished";
        break;
    case filesReplacement::Recovery::Failed:
        qDebug().noquote() << "Updater:" << error;
        break;
    }
    if (restartOnly) {
        lock.reset();
        return startProgram(program, programFolder, {QStringLiteral("UpgradeAppOK"), version}) ? 0 : 1;
    }

    qDebug().noquote() << "Updater: putting" << version << "in place from" << updateFolder;
    QMap<QString, QByteArray> files;
    // The key installed with this program, found from where it lies.
    const QByteArray key = updateFileAccess::readTrustedKey(updateFileAccess::executableFolder(), &error);
    bool replaced = !key.isEmpty() && filesReplacement::readSignedFiles(updateFolder, key, version, &files, &error);
    bool restoreFailed = false;
    if (replaced) {
        replaced =
            filesReplacement::replaceFiles(updateFolder, files, programFolder, filesFolder, &error, &restoreFailed);
    }
    if (replaced) {
        qDebug().noquote() << "Updater:" << files.size() << "files of" << version << "are in place";
    } else if (restoreFailed) {
        qDebug().noquote() << "Updater: the update failed and the old files could not all be put back:" << error;
    } else {
        qDebug().noquote() << "Updater: nothing was changed, the old version stays:" << error;
    }
    lock.reset();
    const QStringList restartArguments =
        replaced ? QStringList{QStringLiteral("UpgradeAppOK"), version} : QStringList();
    const bool started = startProgram(program, programFolder, restartArguments);
    return replaced && started ? 0 : 1;
}
