/*
 * Replaces a program's files with those of an update so that an interruption at any point can be
 * finished or undone. replaceFiles() first settles an earlier run, records its plan in a journal,
 * copies each new file beside its destination, renames them into place while the old ones are kept
 * under second names, and then marks the journal committed. settle() reads the state and the names
 * on disk to go back to the old version or clean up after the new one; failed runs and
 * recoverInterrupted() share it. Folders are held as descriptors opened level by level, so later
 * steps work on the folders that were checked. Other functions write and read the list of files
 * and its signed statement.
 */
#include "appUpdate/filesReplacement.h"

#include "appUpdate/updateFileAccess.h"
#include "appUpdate/updateSignature.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filesReplacement {

namespace {

using updateFileAccess::systemError;
using updateFileAccess::writeAll;

// Folders and file name together: "a/b/c" is accepted and "a/b/c/d" is not.
constexpr int kMaxParts = 3;
// These limits bound what is read into memory. The journal's also keeps its size well within the
// int that readJournal() converts it to.
constexpr qint64 kMaxManifestBytes = 1024 * 1024;
constexpr qint64 kMaxStatementBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxJournalBytes = 8 * 1024 * 1024;
const char kJournalHead[] = "tavrin-update-journal";

// Held in a function's static, so it exists from the first use on. While it is empty, each step
// counts as reached.
std::function<bool(const char *, int)> &stepHook()
{
    static std::function<bool(const char *, int)> hook;
    return hook;
}

// False when a test makes this step fail.
bool reached(const char *step, int index)
{
    return !stepHook() || stepHook()(step, index);
}

// The bytes live in the returned object. A pointer from constData() is valid within the same
// expression; for longer use the QByteArray has to be kept in a variable.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Writes a new file `name` in the folder `folder` (an existing file or link
// of that name removed first, never followed).
bool writeNewFile(int folder, const QString &name, const QByteArray &content, QString *error)
{
    const QByteArray file = native(name);
    ::unlinkat(folder, file.constData(), 0);
    // With O_EXCL the open fails if the name has come back since it was removed, so the content
    // never goes into a file that someone else made.
    const int fd = ::openat(folder, file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && writeAll(fd, content.constData(), content.size());
    const int why = errno;
    if (fd >= 0 && ::close(fd) != 0)
        ok = false;
    if (!ok)
        *error = QStringLiteral("%1 cannot be written: %2").arg(name, systemError(why));
    return ok;
}

// O_NOFOLLOW covers the last level of the path alone. Links in the levels above it are followed,
// which is why the folders below a root are opened one level at a time.
int openFolder(const QString &path)
{
    return ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The folders of a replacement, each opened once and level by level
// without following links: the program's folder and its files folder (the
// roots), and the folders below them.
class Folders
{
public:
    Folders() = default;
    // The object owns its descriptors and closes them in the destructor; a copy would close them a
    // second time.
    Folders(const Folders &) = delete;
    Folders &operator=(const Folders &) = delete;
    ~Folders()
    {
        for (const int fd : qAsConst(m_opened))
            ::close(fd);
    }

    bool openRoots(const QString &programFolder, const QString &filesFolder, QString *error)
    {
        for (const QString &root : {programFolder, filesFolder}) {
            // The program's folder and the files folder may be the same path. It is then opened
            // once and both names lead to one descriptor.
            if (m_opened.contains(root))
                continue;
            const int fd = openFolder(root);
            if (fd < 0) {
                *error = QStringLiteral("the folder %1 cannot be opened: %2").arg(root, systemError(errno));
                return false;
            }
            m_opened.insert(root, fd);
        }
        m_program = programFolder;
        m_files = filesFolder;
        return true;
    }

    // Gives -1 until openRoots() has succeeded, because the names of the roots are set last.
    int program() const { return m_opened.value(m_program, -1); }

    // The folder of a file of the update, relative to its root ("" for the
    // root itself), and the root.
    static QString folderOf(const QString &relative)
    {
        const int slash = relative.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? QString() : relative.left(slash);
    }
    // A file without a folder belongs to the program's folder, any other to the files folder: "a"
    // goes to the first, "b/c" to the second. destinationOf() follows the same rule and has to
    // change together with this one.
    QString rootOf(const QString &relative) const
    {
        return relative.contains(QLatin1Char('/')) ? m_files : m_program;
    }

    // The folder of the file `forFile` (below its root): its descriptor; -1
    // with *missing set when a level does not exist, -1 with why in *error
    // when one is a link or not a folder.
    int open(const QString &forFile, bool *missing, QString *error)
    {
        return openBelow(rootOf(forFile), folderOf(forFile), missing, error);
    }

    // Makes the folder `relative` (below the files folder) in an existing
    // parent; false with why.
    bool make(const QString &relative, QString *error)
    {
        bool missing = false;
        // For "b/c" the parent is "b"; for "b" it is the files folder itself, since folderOf()
        // gives an empty text. The parent must exist, so the upper folders have to be made first.
        const int parent = openBelow(m_files, folderOf(relative), &missing, error);
        if (parent < 0) {
            if (missing)
                *error = QStringLiteral("the folder above %1 is missing").arg(relative);
            return false;
        }
        const QString name = relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
        // A folder that is already there is accepted. Should the name be a link or a file instead,
        // the later open() of a file below it refuses it.
        if (::mkdirat(parent, native(name).constData(), 0755) != 0 && errno != EEXIST) {
            *error = QStringLiteral("the folder %1 cannot be made: %2").arg(m_files + QLatin1Char('/') + relative,
                                                                          systemError(errno));
            return false;
        }
        return true;
    }

    // Removes a folder (below the files folder) the run made, when it is
    // empty.
    void removeIfEmpty(const QString &relative)
    {
        bool missing = false;
        QString error;
        const int parent = openBelow(m_files, folderOf(relative), &missing, &error);
        if (parent < 0)
            return;
        const QString path = m_files + QLatin1Char('/') + relative;
        // The cached descriptor is dropped before the folder goes; otherwise a later open() would
        // hand out a folder that no longer has a name.
        if (m_opened.contains(path))
            ::close(m_opened.take(path));
        ::unlinkat(parent, native(relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1)).constData(), AT_REMOVEDIR);
    }

    // Everything written so far in the program's folders, on disk: one
    // sync of each file system rather than one of each file.
    void syncAll() const
    {
        // If both roots are one path, the same file system is synced twice, which costs little and
        // changes nothing.
        for (const QString &root : {m_program, m_files}) {
            const int fd = m_opened.value(root, -1);
            if (fd >= 0)
                ::syncfs(fd);
        }
    }

private:
    // Walks down from the root and opens each level relative to the one above, keeping every
    // descriptor under its full path. A second file of the same folder therefore gets the same
    // descriptor, which replaceFiles() uses as a key. When a level is missing, *error is left
    // untouched, so callers have to look at *missing first.
    int openBelow(const QString &root, const QString &relative, bool *missing, QString *error)
    {
        *missing = false;
        QString path = root;
        int fd = m_opened.value(root, -1);
        for (const QString &level : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            const QString next = path + QLatin1Char('/') + level;
            if (!m_opened.contains(next)) {
                const int opened =
                    ::openat(fd, native(level).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (opened < 0) {
                    if (errno == ENOENT)
                        *missing = true;
                    else if (errno == ELOOP || errno == ENOTDIR)
                        *error = QStringLiteral("the folder %1 is a symbolic link or not a folder: refused").arg(next);
                    else
                        *error = QStringLiteral("the folder %1 cannot be opened: %2").arg(next, systemError(errno));
                    return -1;
                }
                m_opened.insert(next, opened);
            }
            fd = m_opened.value(next);
            path = next;
        }
        return fd;
    }

    QString m_program;
    QString m_files;
    QMap<QString, int> m_opened; // by path
};

// Decides what settle() does. Until Replacing no destination has been touched; during Replacing
// some may hold new files; from Committed on the new version is the one to keep. The number of the
// state is also passed to the step hook.
enum class State { Staging, Replacing, Committed };

const char *stateName(State state)
{
    switch (state) {
    case State::Staging:
        return "staging";
    case State::Replacing:
        return "replacing";
    case State::Committed:
        return "committed";
    }
    return "";
}

// One file of the update. Its mode and digest are not written to the journal: an entry read back
// has the default mode and no digest, and settle() needs neither.
struct Entry
{
    QString relative;
    bool replaces = false; // a regular file was there
    mode_t mode = 0644;
    QByteArray sha256;

    QString name() const { return relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1); }
};

// The plan of one run. For an existing "a" and a new "b/c" in a missing folder its text, after the
// head, state and tag lines, is "folder b", "replace a", "new b/c". The second names follow from
// the path and the tag, so the journal does not list them.
struct Journal
{
    State state = State::Staging;
    QString tag;
    QStringList madeFolders; // below the files folder, the upper first
    std::vector<Entry> entries;

    // The second names lie in the same folder as the file, so each rename stays within one folder
    // and one file system. "b/c" with the tag 00000000000000ff becomes ".c.new-00000000000000ff"
    // in "b". The leading dot keeps it apart from the update's own files, since
    // isSafeRelativePath() refuses such names.
    QString staged(const Entry &entry) const
    {
        return QStringLiteral(".%1.new-%2").arg(entry.name(), tag);
    }
    QString kept(const Entry &entry) const
    {
        return QStringLiteral(".%1.old-%2").arg(entry.name(), tag);
    }
    QString temporary() const { return QLatin1String(kJournalFileName) + QStringLiteral(".new-") + tag; }

    QByteArray text() const
    {
        QByteArray out = QByteArray(kJournalHead) + "\nstate " + stateName(state) + "\ntag " + tag.toLatin1() + '\n';
        for (const QString &folder : madeFolders)
            out += "folder " + folder.toUtf8() + '\n';
        for (const Entry &entry : entries)
            out += (entry.replaces ? "replace " : "new ") + entry.relative.toUtf8() + '\n';
        return out;
    }
};

// Exactly what replaceFiles() produces. The tag becomes part of names that are removed or renamed,
// so nothing else is let through.
bool isTag(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{16}$"));
    return pattern.match(text).hasMatch();
}

// Reads what Journal::text() writes and refuses anything else, since settle() removes and renames
// files by these paths. *journal must be new; on failure it may be partly filled.
bool parseJournal(const QByteArray &text, Journal *journal, QString *error)
{
    QList<QByteArray> lines = text.split('\n');
    // The text ends with a line break, so the split leaves an empty last piece. The head, state
    // and tag lines make four pieces with it, the least a whole journal can have.
    if (lines.size() < 4 || !lines.last().isEmpty() || lines.at(0) != kJournalHead) {
        *error = QStringLiteral("the journal is not one of an update");
        return false;
    }
    lines.removeLast();
    const QByteArray state = lines.at(1);
    if (state == "state staging")
        journal->state = State::Staging;
    else if (state == "state replacing")
        journal->state = State::Replacing;
    else if (state == "state committed")
        journal->state = State::Committed;
    else {
        *error = QStringLiteral("the journal names no state");
        return false;
    }
    journal->tag = QString::fromLatin1(lines.at(2).mid(4));
    if (!lines.at(2).startsWith("tag ") || !isTag(journal->tag)) {
        *error = QStringLiteral("the journal names no run");
        return false;
    }
    QSet<QString> paths;
    for (int i = 3; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const int blank = line.indexOf(' ');
        const QByteArray kind = line.left(blank);
        const QString path = QString::fromUtf8(line.mid(blank + 1));
        // Without a blank `line` has no kind and path to tell apart. The path is held to the same
        // rules as those of an update, so a journal cannot lead out of the two roots.
        if (blank < 0 || !isSafeRelativePath(path)) {
            *error = QStringLiteral("line %1 of the journal names no file").arg(i + 1);
            return false;
        }
        // Folders come before the files, as text() writes them. Once an entry has been read,
        // another folder line is an error, and so is a file named twice.
        if (kind == "folder" && journal->entries.empty()) {
            journal->madeFolders << path;
        } else if ((kind == "new" || kind == "replace") && !paths.contains(path)) {
            Entry entry;
            entry.relative = path;
            entry.replaces = kind == "replace";
            journal->entries.push_back(entry);
            paths.insert(path);
        } else {
            *error = QStringLiteral("line %1 of the journal is not one of its lines").arg(i + 1);
            return false;
        }
    }
    // A folder the run made holds one of its files, and lies below the
    // files folder.
    for (const QString &folder : qAsConst(journal->madeFolders)) {
        bool holds = false;
        // The slash matters: "b" holds "b/c" but not "bc/d".
        for (const Entry &entry : journal->entries)
            holds = holds || entry.relative.startsWith(folder + QLatin1Char('/'));
        if (!holds) {
            *error = QStringLiteral("the journal names a folder %1 that holds none of its files").arg(folder);
            return false;
        }
    }
    return true;
}

// Writes the journal: to a second name first, then renamed over the
// journal, so that it is always whole.
bool writeJournal(const Journal &journal, int programFolder, QString *error)
{
    const QByteArray temporary = native(journal.temporary());
    const QByteArray text = journal.text();
    ::unlinkat(programFolder, temporary.constData(), 0);
    const int fd =
        ::openat(programFolder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Synced before the rename, so that a power cut cannot leave the journal's name on a file
    // whose content never reached the disk.
    bool ok = fd >= 0 && writeAll(fd, text.constData(), text.size()) && ::fsync(fd) == 0;
    int why = errno;
    // An error from close() counts when all before it went well; otherwise the first error is
    // kept.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    const int state = int(journal.state);
    if (ok && !reached("journal-temp", state)) {
        ok = false;
        why = EIO;
    }
    // The rename swaps the journal in one step: a reader finds the old state or the new one, never
    // a mixture. A journal already there is lost, so it has to be settled before a new run writes
    // its own.
    if (ok && ::renameat(programFolder, temporary.constData(), programFolder, kJournalFileName) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        ::unlinkat(programFolder, temporary.constData(), 0);
        *error = QStringLiteral("the update's journal cannot be written: %1").arg(systemError(why));
        return false;
    }
    ::fsync(programFolder);
    // By now the rename has been done. A caller that gets false here may find the new state on
    // disk although its own copy was set back.
    if (!reached("journal", state)) {
        *error = QStringLiteral("the update's journal cannot be written: %1").arg(systemError(EIO));
        return false;
    }
    return true;
}

// A name of the folder `fd` that does not exist (a link counts as there).
bool absent(int fd, const QString &name)
{
    struct stat info;
    // Any error other than ENOENT counts as present. A folder that cannot be read is thus not
    // taken for proof that a file was renamed.
    return ::fstatat(fd, native(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

// A name that is already gone counts as removed, which lets settle() run again over work it did
// before.
bool removeName(int fd, const QString &name)
{
    return ::unlinkat(fd, native(name).constData(), 0) == 0 || errno == ENOENT;
}

// Brings the folders to the end the journal's state leads to: before
// "committed" every file as it was and nothing the run made (the old
// version), from "committed" on the new version without the kept old
// files. Then the journal goes. False (the journal stays) when something
// could not be done; what could be done is done, and doing it again is
// harmless.
bool settle(const Journal &journal, Folders &folders, QString *error)
{
    // Errors are collected and the work goes on, so one stuck file does not keep the others from
    // being put right. Messages are appended to *error, which should come in empty.
    bool whole = true;
    auto failed = [&](const QString &what) {
        whole = false;
        *error += (error->isEmpty() ? QString() : QStringLiteral("; ")) + what;
    };
    // Goes backwards through the entries, undoing the last replacement first.
    for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
        const Entry &entry = *it;
        bool missing = false;
        QString why;
        const int fd = folders.open(entry.relative, &missing, &why);
        if (fd < 0) {
            if (!missing)
                failed(why);
            continue; // its folder was never made: nothing of it is there
        }
        const QString staged = journal.staged(entry);
        const QString kept = journal.kept(entry);
        const QString destination = entry.name();
        // During Replacing, a missing staged name is the sign that the rename happened, as the
        // staged files were all on disk before that state was written. Say "a" was renamed and
        // "b/c" was not: ".a.old-<tag>" goes back over "a", while the staged copy of "b/c" is
        // removed further down.
        if (journal.state == State::Replacing && absent(fd, staged)) {
            // The new file took its place: the old one goes back, or the new
            // one goes where there was none.
            if (entry.replaces) {
                // The old file was kept before the rename, so a missing kept name means an earlier
                // pass has already dealt with this entry. Its destination is left alone then.
                if (!absent(fd, kept)
                    && ::renameat(fd, native(kept).constData(), fd, native(destination).constData()) != 0)
                    failed(QStringLiteral("%1 could not be put back: %2").arg(entry.relative, systemError(errno)));
            } else if (!removeName(fd, destination)) {
                failed(QStringLiteral("%1 could not be removed: %2").arg(entry.relative, systemError(errno)));
            }
            continue;
        }
        // Not yet in place (or in place for good): its destination is as it
        // should be, and what the run made beside it goes.
        if (!removeName(fd, staged))
            failed(QStringLiteral("%1 could not be removed: %2").arg(staged, systemError(errno)));
        // During Replacing this name may be a second link to the untouched destination or an
        // unfinished copy of it; removing it leaves the destination as it is.
        if (!removeName(fd, kept))
            failed(QStringLiteral("%1 could not be removed: %2").arg(kept, systemError(errno)));
        // The base of a reverse iterator points one past its element: for the last of three
        // entries it is 3 from the start, so the index is 2.
        if (journal.state == State::Committed && !reached("cleanup", int(it.base() - journal.entries.begin()) - 1))
            failed(QStringLiteral("%1 could not be removed").arg(kept));
    }
    if (journal.state != State::Committed) {
        // Backwards, so "b/c" goes before "b". A folder that holds anything else stays, because
        // just empty ones can be removed.
        for (auto it = journal.madeFolders.crbegin(); it != journal.madeFolders.crend(); ++it)
            folders.removeIfEmpty(*it);
    }
    // The changes are synced before the journal goes. In the other order a power cut could leave
    // half the work undone with nothing left to say so.
    folders.syncAll();
    if (!whole)
        return false;
    if (!reached("cleaned", 0)) {
        failed(QStringLiteral("the journal could not be removed"));
        return false;
    }
    if (!removeName(folders.program(), QLatin1String(kJournalFileName))) {
        failed(QStringLiteral("the journal could not be removed: %1").arg(systemError(errno)));
        return false;
    }
    ::fsync(folders.program());
    return true;
}

// Removes what a killed run of the updater left that it can tell for its
// own: second names of the journal in the program's folder
// (".tavrin-update-journal.new-<tag>"), and beside the files of this update
// the ".<name>.new-<tag>" and ".<name>.old-<tag>" an updater without a
// journal left. Only regular files go.
void removeLitter(int fd, const QSet<QString> &names, bool programFolder)
{
    // The first group is the name of the file: ".c.new-00000000000000ff" gives "c", which is then
    // looked up in `names`. With an empty `names` this pattern is not used.
    static const QRegularExpression own(QStringLiteral("^\\.(.+)\\.(new|old)-[0-9a-f]{16}$"));
    static const QRegularExpression journal(QStringLiteral("^\\.tavrin-update-journal\\.new-[0-9a-f]{16}$"));
    // closedir() closes the descriptor it was given, and `fd` still belongs to the caller, so the
    // listing gets a duplicate. Duplicates share one read position, hence the rewind.
    const int listed = ::dup(fd);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    ::rewinddir(dir);
    // The names are gathered first and removed after the listing is closed, so the folder does not
    // change while it is read.
    QStringList litter;
    while (const dirent *item = ::readdir(dir)) {
        // Every name it leaves begins with a dot; the program's folder may
        // be /usr/bin, read at every start.
        if (item->d_name[0] != '.')
            continue;
        const QString name = QFile::decodeName(item->d_name);
        if (!names.isEmpty()) {
            const QRegularExpressionMatch match = own.match(name);
            if (match.hasMatch() && names.contains(match.captured(1))) {
                litter << name;
                continue;
            }
        }
        if (programFolder && journal.match(name).hasMatch())
            litter << name;
    }
    ::closedir(dir);
    for (const QString &name : qAsConst(litter)) {
        // Looked up without following links: a link or folder that happens to carry such a name
        // stays.
        struct stat info;
        if (::fstatat(fd, native(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(fd, native(name).constData(), 0);
    }
}

// Reads the journal from the program's folder: false with *missing when
// there is none.
bool readJournal(int programFolder, Journal *journal, bool *missing, QString *error)
{
    *missing = false;
    // O_NONBLOCK keeps the open from waiting forever if the name is a pipe; the check for a
    // regular file then turns it away.
    const int fd = ::openat(programFolder, kJournalFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        *error = QStringLiteral("the update's journal cannot be read: %1").arg(systemError(errno));
        return false;
    }
    struct stat info;
    QByteArray text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxJournalBytes) {
        text.resize(int(info.st_size));
        qint64 done = 0;
        // A read may return less than asked or be interrupted by a signal, so it goes on until the
        // size is reached, the file ends or an error comes. The text is then cut to what was read.
        while (done < text.size()) {
            const ssize_t n = ::read(fd, text.data() + done, size_t(text.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        text.truncate(int(done));
    } else {
        ::close(fd);
        *error = QStringLiteral("the update's journal is not a regular file of its size: refused");
        return false;
    }
    ::close(fd);
    return parseJournal(text, journal, error);
}

// Copies the new file once from the update folder beside its destination,
// computing its digest on the bytes written there; gives it the
// permissions it will have.
bool stage(int source, const Entry &entry, int destination, const QString &staged, QString *error)
{
    // Opened without waiting, so that a pipe in the update folder cannot hang the updater. The
    // flag is cleared once the file is known to be a regular one.
    const int in = ::openat(source, native(entry.name()).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(entry.relative, systemError(errno));
        return false;
    }
    struct stat sourceInfo;
    if (::fstat(in, &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        ::close(in);
        *error = QStringLiteral("%1 is not a regular file").arg(entry.relative);
        return false;
    }
    ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK);
    // Readable by its owner alone until the digest has matched; the final permissions come last.
    // If a later step fails the file is left here, and settle() removes it.
    const int out = ::openat(destination, native(staged).constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        *error = QStringLiteral("%1 cannot be written beside its destination: %2")
                     .arg(entry.relative, systemError(errno));
        ::close(in);
        return false;
    }
    const updateFileAccess::Copied copied = updateFileAccess::copyHashing(in, out, kMaxFileBytes);
    bool ok = copied.failure == updateFileAccess::Copied::None;
    if (copied.failure == updateFileAccess::Copied::TooLarge)
        *error = QStringLiteral("%1 is larger than %2 bytes").arg(entry.relative).arg(kMaxFileBytes);
    else if (copied.failure == updateFileAccess::Copied::Read)
        *error = QStringLiteral("%1 cannot be read: %2").arg(entry.relative, systemError(copied.error));
    else if (copied.failure == updateFileAccess::Copied::Write)
        *error = QStringLiteral("%1 cannot be written: %2").arg(staged, systemError(copied.error));
    ::close(in);
    // The digest covers the bytes that were copied, and this copy is what gets renamed into place.
    // Checking the source in a separate read would leave room for it to change in between.
    if (ok && copied.sha256 != entry.sha256) {
        *error = QStringLiteral("%1 does not match its digest").arg(entry.relative);
        ok = false;
    }
    // Written to disk with the others, before the journal says "replacing".
    if (ok && ::fchmod(out, entry.mode) != 0) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(staged, systemError(errno));
        ok = false;
    }
    if (::close(out) != 0 && ok) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(staged, systemError(errno));
        ok = false;
    }
    return ok;
}

// Keeps the destination under a second name: a hard link, so the
// destination itself stays in place until the new file is renamed over it;
// where the file system has no hard links, a copy.
bool keepOld(int fd, const Entry &entry, const QString &kept, QString *error)
{
    const QByteArray destination = native(entry.name());
    if (::linkat(fd, destination.constData(), fd, native(kept).constData(), 0) == 0)
        return true;
    const int linkError = errno;
    // These errors say that no further hard link can be made here, so a copy may still work.
    // Others, such as a full disk or a name already taken, end the attempt.
    if (linkError == EPERM || linkError == ENOTSUP || linkError == EOPNOTSUPP || linkError == EMLINK) {
        const int in = ::openat(fd, destination.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const int out = in < 0 ? -1
                               : ::openat(fd, native(kept).constData(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, entry.mode);
        bool copied = out >= 0;
        char buffer[65536];
        while (copied) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // The end of the file counts as success once the copy is on disk, since it is
                // about to become the sole old version. If it fails, the unfinished copy is not
                // put back: the staged file is still there, so settle() deletes it.
                copied = n == 0 && ::fsync(out) == 0;
                break;
            }
            copied = writeAll(out, buffer, n);
        }
        if (in >= 0)
            ::close(in);
        if (out >= 0 && ::close(out) != 0)
            copied = false;
        if (copied)
            return true;
    }
    *error = QStringLiteral("%1 cannot be kept while it is replaced: %2").arg(entry.relative, systemError(linkError));
    return false;
}

// The folders of the update folder, each opened once without following
// links.
class Sources
{
public:
    // Takes over the root's descriptor and closes it with the others. The root is kept under an
    // empty path, the rest under paths such as "/b" and "/b/c".
    explicit Sources(int root) { m_opened.insert(QString(), root); }
    ~Sources()
    {
        for (const int fd : qAsConst(m_opened))
            ::close(fd);
    }
    Sources(const Sources &) = delete;
    Sources &operator=(const Sources &) = delete;

    // Unlike Folders, this has one root for all files: "a" and "b/c" both come from the update
    // folder, whichever folder they go to.
    int folderOf(const QString &relative, QString *error)
    {
        QString path;
        int fd = m_opened.value(QString());
        for (const QString &level : Folders::folderOf(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += QLatin1Char('/') + level;
            if (!m_opened.contains(path)) {
                const int opened =
                    ::openat(fd, native(level).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (opened < 0) {
                    *error = QStringLiteral("%1 cannot be read: the folder %2 is missing, a symbolic link or not "
                                            "a folder")
                                 .arg(relative, path.mid(1));
                    return -1;
                }
                m_opened.insert(path, opened);
            }
            fd = m_opened.value(path);
        }
        return fd;
    }

private:
    QMap<QString, int> m_opened;
};

} // namespace

// The gate for the paths of updates, manifests and journals. An empty path, "/a" and "a//b" fail
// for an empty part, ".." and hidden names for the leading dot, and a line break as a control
// character, which would otherwise split a line of the manifest or the journal.
bool isSafeRelativePath(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > kMaxParts)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.startsWith(QLatin1Char('.')) || part.toUtf8().size() > 255
            || part.contains(QLatin1Char('\\')))
            return false;
        for (const QChar c : part) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        }
    }
    return true;
}

bool writeManifest(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, QString *error)
{
    QByteArray text;
    for (auto it = sha256.constBegin(); it != sha256.constEnd(); ++it) {
        // The paths are checked while the text is still being put together, so a bad one leaves an
        // existing manifest as it was.
        if (!isSafeRelativePath(it.key()) || it.value().size() != 32) {
            *error = QStringLiteral("%1 cannot be named in the manifest").arg(it.key());
            return false;
        }
        // Sixty-four hex digits, two spaces, then the path, the layout sha256sum uses.
        // readManifest() relies on these widths.
        text += it.value().toHex() + "  " + it.key().toUtf8() + '\n';
    }
    const int folder = openFolder(updateFolder);
    if (folder < 0) {
        *error = QStringLiteral("the manifest cannot be written: %1").arg(systemError(errno));
        return false;
    }
    const bool written = writeNewFile(folder, QLatin1String(kManifestFileName), text, error);
    ::close(folder);
    return written;
}

bool readManifest(const QString &updateFolder, QMap<QString, QByteArray> *sha256, QString *error)
{
    QByteArray text;
    QString why;
    if (!updateFileAccess::readWithoutLinks(updateFolder + QLatin1Char('/') + QLatin1String(kManifestFileName),
                                            kMaxManifestBytes, &text, &why)) {
        *error = QStringLiteral("the manifest cannot be read: %1").arg(why);
        return false;
    }
    // Filled line by line, so after a failure the map may hold the lines before the bad one and
    // should not be used.
    sha256->clear();
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        const QByteArray hex = line.left(64);
        const QString path = QString::fromUtf8(line.mid(66));
        const QByteArray digest = QByteArray::fromHex(hex);
        // The shortest line has 64 digits, 2 spaces and a path of one character, 67 in all.
        // fromHex() skips characters that are not hex digits, so the digest is turned back into
        // text and compared, which catches them.
        if (line.size() < 67 || line.mid(64, 2) != "  " || digest.size() != 32 || digest.toHex() != hex.toLower()
            || !isSafeRelativePath(path) || sha256->contains(path)) {
            *error = QStringLiteral("line %1 of the manifest is not a digest and a file's path").arg(i + 1);
            return false;
        }
        sha256->insert(path, digest);
    }
    if (sha256->isEmpty()) {
        *error = QStringLiteral("the manifest names no file");
        return false;
    }
    return true;
}

bool writeSignedStatement(const QString &updateFolder, const QByteArray &statement, const QByteArray &signatureText,
                          QString *error)
{
    const int folder = openFolder(updateFolder);
    if (folder < 0) {
        *error = QStringLiteral("the folder %1 cannot be opened: %2").arg(updateFolder, systemError(errno));
        return false;
    }
    // The signature is written after the statement, and not at all when the statement could not
    // be.
    const bool written = writeNewFile(folder, QLatin1String(kStatementFileName), statement, error)
                         && writeNewFile(folder, QLatin1String(kSignatureFileName), signatureText, error);
    ::close(folder);
    return written;
}

bool readSignedFiles(const QString &updateFolder, const QByteArray &publicKey, const QString &version,
                     QMap<QString, QByteArray> *sha256, QString *error)
{
    QByteArray statement;
    QByteArray signatureText;
    QString why;
    if (!updateFileAccess::readWithoutLinks(updateFolder + QLatin1Char('/') + QLatin1String(kStatementFileName),
                                            kMaxStatementBytes, &statement, &why)
        || !updateFileAccess::readWithoutLinks(updateFolder + QLatin1Char('/') + QLatin1String(kSignatureFileName),
                                               updateSignature::kMaxSignatureFileBytes, &signatureText, &why)) {
        *error = QStringLiteral("the signed statement of the files cannot be read: %1").arg(why);
        return false;
    }
    // The signature is checked over the raw bytes before the statement is parsed, so nothing in an
    // unsigned text is acted on.
    const QByteArray signature = updateSignature::parseSignature(signatureText, &why);
    if (signature.isEmpty()
        || updateSignature::verify(publicKey, statement, signature, &why) != updateSignature::Verdict::Valid) {
        *error = QStringLiteral("the files are refused: %1").arg(why);
        return false;
    }
    QString appId;
    QString signedVersion;
    QMap<QString, QByteArray> files;
    if (!updateSignature::readFilesStatement(statement, &appId, &signedVersion, &files, &why)) {
        *error = QStringLiteral("the files are refused: %1").arg(why);
        return false;
    }
    // A valid signature alone is not enough: a statement signed for 1.1 is refused when 1.2 is to
    // be installed.
    if (signedVersion != version) {
        *error = QStringLiteral("the files are refused: they are signed for %1, not %2").arg(signedVersion, version);
        return false;
    }
    if (appId.isEmpty() || files.isEmpty()) {
        *error = QStringLiteral("the files are refused: the statement names no app or no file");
        return false;
    }
    // The paths are checked even though they are signed, because they will name files to replace.
    // *sha256 is set after the last check, so a failure leaves the caller's map as it was.
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!isSafeRelativePath(it.key())) {
            *error = QStringLiteral("the files are refused: %1 cannot name a file of the update").arg(it.key());
            return false;
        }
    }
    *sha256 = files;
    return true;
}

QString destinationOf(const QString &relativePath, const QString &programFolder, const QString &filesFolder)
{
    const bool inSubfolder = relativePath.contains(QLatin1Char('/'));
    return (inSubfolder ? filesFolder : programFolder) + QLatin1Char('/') + relativePath;
}

// Brings an interrupted run to its end, forwards from the committed state and backwards from the
// others. An unreadable journal is a failure and stays in place, since without its contents there
// is no telling which files are old.
Recovery recoverInterrupted(const QString &programFolder, const QString &filesFolder, QString *error)
{
    Folders folders;
    if (!folders.openRoots(programFolder, filesFolder, error))
        return Recovery::Failed;
    Journal journal;
    bool missing = false;
    QString why;
    if (!readJournal(folders.program(), &journal, &missing, &why)) {
        if (missing) {
            // With no names given, just the journal's leftover second names are removed. Nothing
            // is known here about which other dotted names belong to an update.
            removeLitter(folders.program(), {}, true);
            return Recovery::NothingToDo;
        }
        *error = why;
        return Recovery::Failed;
    }
    if (!settle(journal, folders, &why)) {
        *error = QStringLiteral("an update that was interrupted could not be %1: %2")
                     .arg(journal.state == State::Committed ? QStringLiteral("finished") : QStringLiteral("undone"),
                          why);
        return Recovery::Failed;
    }
    removeLitter(folders.program(), {}, true);
    return journal.state == State::Committed ? Recovery::Completed : Recovery::RolledBack;
}

// Returns false when the old version is meant to stay and true once the new one is in place, even
// if some clean-up is left. *restoreFailed tells the case in between, where the undo did not fully
// succeed; the journal may then remain for the next run.
bool replaceFiles(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, const QString &programFolder,
                  const QString &filesFolder, QString *error, bool *restoreFailed)
{
    if (restoreFailed)
        *restoreFailed = false;
    QString why;
    // This run's journal would take the place of an earlier one, and with it the knowledge of how
    // to undo that run. So the earlier run is settled first, or this one does not start.
    if (recoverInterrupted(programFolder, filesFolder, &why) == Recovery::Failed) {
        *error = QStringLiteral("an earlier update was interrupted and cannot be finished or undone: %1").arg(why);
        return false;
    }
    // Opened anew, after the recovery closed its own descriptors, because the recovery may have
    // removed folders.
    Folders folders;
    if (!folders.openRoots(programFolder, filesFolder, error))
        return false;
    const int sourceRoot = openFolder(updateFolder);
    if (sourceRoot < 0) {
        *error = QStringLiteral("the update folder %1 cannot be opened: %2").arg(updateFolder, systemError(errno));
        return false;
    }
    Sources sources(sourceRoot);

    // What the run will do, before it changes anything.
    Journal journal;
    // Sixteen hex digits padded with zeros, so 255 gives 00000000000000ff. isTag() accepts no
    // other length.
    journal.tag = QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    QMap<int, QSet<QString>> namesByFolder;
    for (auto it = sha256.constBegin(); it != sha256.constEnd(); ++it) {
        if (!isSafeRelativePath(it.key()) || it.value().size() != 32) {
            *error = QStringLiteral("%1 cannot name a file of the update").arg(it.key());
            return false;
        }
        Entry entry;
        entry.relative = it.key();
        entry.sha256 = it.value();
        bool missing = false;
        const int fd = folders.open(entry.relative, &missing, error);
        if (fd < 0 && !missing)
            return false;
        // Possible for files in subfolders alone, since a file without a folder goes into a root
        // that is already open.
        if (missing) {
            // Every level from the first missing one on is made.
            QString folder;
            for (const QString &level : Folders::folderOf(entry.relative).split(QLatin1Char('/'))) {
                folder += (folder.isEmpty() ? QString() : QStringLiteral("/")) + level;
                bool levelMissing = false;
                QString ignored;
                // open() drops the part after the last slash, so the added name is never looked
                // up; it makes open() test the folder itself below the files folder. For "b/c/d"
                // with both levels missing, "b" is listed before "b/c", the order in which they
                // must be made. A folder shared by several files is listed once.
                if (folders.open(folder + QStringLiteral("/x"), &levelMissing, &ignored) < 0 && levelMissing
                    && !journal.madeFolders.contains(folder))
                    journal.madeFolders << folder;
            }
        } else {
            struct stat info;
            // Looked up without following links, so that a link is seen as one and refused; the
            // rename would replace the link and leave its target as it was.
            if (::fstatat(fd, native(entry.name()).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISLNK(info.st_mode)) {
                    *error = QStringLiteral("%1 cannot be replaced: it is a symbolic link").arg(entry.relative);
                    return false;
                }
                if (!S_ISREG(info.st_mode)) {
                    *error = QStringLiteral("%1 cannot be replaced: it is not a regular file").arg(entry.relative);
                    return false;
                }
                entry.replaces = true;
                // Never a set-user or set-group bit.
                entry.mode = info.st_mode & 0777;
            } else if (errno != ENOENT) {
                *error = QStringLiteral("%1 cannot be read: %2").arg(entry.relative, systemError(errno));
                return false;
            }
            // Folders that do not exist yet are left out, as they cannot hold leftovers.
            namesByFolder[fd].insert(entry.name());
        }
        journal.entries.push_back(entry);
    }
    // Comes after the recovery, when no journal needs an old ".old-" file any more, and before
    // this run makes names of the same pattern.
    for (auto it = namesByFolder.constBegin(); it != namesByFolder.constEnd(); ++it)
        removeLitter(it.key(), it.value(), it.key() == folders.program());

    // Settles by the state `journal` holds at that moment, so the state has to be right before
    // this is called. It returns false so that callers can return it directly.
    auto undo = [&](const QString &what) {
        *error = what;
        QString notUndone;
        if (!settle(journal, folders, &notUndone)) {
            *error += QStringLiteral("; the old files could not all be put back: %1").arg(notUndone);
            if (restoreFailed)
                *restoreFailed = true;
        }
        return false;
    };

    // 1. The plan, then every new file beside its destination.
    if (!writeJournal(journal, folders.program(), error))
        return false;
    for (const QString &folder : qAsConst(journal.madeFolders)) {
        if (!folders.make(folder, &why))
            return undo(why);
    }
    for (int i = 0; i < int(journal.entries.size()); ++i) {
        const Entry &entry = journal.entries[size_t(i)];
        bool missing = false;
        const int destination = folders.open(entry.relative, &missing, &why);
        // The source is looked for just when the destination's folder was opened, so `why` keeps
        // the first error.
        const int source = destination < 0 ? -1 : sources.folderOf(entry.relative, &why);
        if (destination < 0 || source < 0 || !stage(source, entry, destination, journal.staged(entry), &why))
            return undo(why);
        if (!reached("staging", i))
            return undo(QStringLiteral("%1 cannot be written beside its destination").arg(entry.relative));
    }

    // 2. Each takes its destination's name; the file it replaces stays
    // under a second name until every one has.
    folders.syncAll();
    // From here on a missing staged name means "renamed". That holds because the staged files were
    // synced before this state is written.
    journal.state = State::Replacing;
    if (!writeJournal(journal, folders.program(), &why)) {
        // No destination has been touched yet, so the undo runs by the rules of Staging, which
        // remove second names and leave destinations alone.
        journal.state = State::Staging;
        return undo(why);
    }
    for (int i = 0; i < int(journal.entries.size()); ++i) {
        const Entry &entry = journal.entries[size_t(i)];
        bool missing = false;
        const int fd = folders.open(entry.relative, &missing, &why);
        if (fd < 0)
            return undo(why);
        // Must come before the rename, which would otherwise drop the old file's last name. A file
        // that is new has nothing to keep.
        if ((entry.replaces && !keepOld(fd, entry, journal.kept(entry), &why)))
            return undo(why);
        if (!reached("keep", i))
            return undo(QStringLiteral("%1 cannot be kept while it is replaced").arg(entry.relative));
        // Puts the new file in place in one step: the destination has the old content or the new,
        // and is never absent in between. The staged name vanishes with it, and settle() reads
        // that as its sign.
        if (::renameat(fd, native(journal.staged(entry)).constData(), fd, native(entry.name()).constData()) != 0)
            return undo(QStringLiteral("%1 cannot be put in place: %2").arg(entry.relative, systemError(errno)));
        if (!reached("rename", i))
            return undo(QStringLiteral("%1 cannot be put in place").arg(entry.relative));
    }
    // The new names must be on disk before the journal says committed, because that state lets
    // settle() delete the old files.
    folders.syncAll();

    // 3. The new version is whole: the old files go, then the journal.
    journal.state = State::Committed;
    if (!writeJournal(journal, folders.program(), &why)) {
        // The old files are still kept at this point, so going back to Replacing lets the undo put
        // each of them in place again.
        journal.state = State::Replacing;
        return undo(why);
    }
    // A failure here is logged and not returned, since the new version is already complete. The
    // journal stays with the state committed, and recoverInterrupted() finishes the clean-up on
    // the next run.
    if (!settle(journal, folders, &why)) {
        // The new files are in place; the next run removes the rest.
        qDebug().noquote() << "Update: the new files are in place, but" << why;
    }
    return true;
}

void setStepHookForTesting(std::function<bool(const char *step, int index)> hook)
{
    stepHook() = std::move(hook);
}

} // namespace filesReplacement
