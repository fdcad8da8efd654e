/*
 * Picks the first installed program from an ordered table of desktop settings tools and launches
 * it detached. The two steps share only the Program value: an empty path means that nothing was
 * found, and start() refuses it, so the result of find() can be passed on unchecked.
 */
#include "desktop/KeyboardPropertiesLauncher.h"

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

namespace keyboardProperties {

namespace {

struct Candidate
{
    const char *name;
    // Refers to its elements without owning them. The braces in the table below create arrays that
    // live as long as the table; assigning a temporary list here later would leave it dangling.
    std::initializer_list<const char *> arguments;
};

// The keyboard settings of the common desktops, in the order they are tried.
const Candidate kCandidates[] = {
    {"gnome-control-center", {"keyboard"}},
    {"systemsettings", {"kcm_keyboard"}},
    {"systemsettings5", {"kcm_keyboard"}},
    {"kcmshell5", {"kcm_keyboard"}},
    {"xfce4-keyboard-settings", {}},
    {"cinnamon-settings", {"keyboard"}},
    {"mate-keyboard-properties", {}},
    {"lxqt-config-input", {}},
};

} // namespace

Program find(const QStringList &paths)
{
    for (const Candidate &candidate : kCandidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(candidate.name), paths);
        if (path.isEmpty())
            continue;
        Program program;
        program.path = path;
        for (const char *argument : candidate.arguments)
            program.arguments << QString::fromLatin1(argument);
        return program;
    }
    return Program();
}

bool start(const Program &program)
{
    if (program.path.isEmpty())
        return false;
    // True means only that the process was launched; how it ends later is not seen here.
    if (!QProcess::startDetached(program.path, program.arguments)) {
        qDebug() << "The keyboard settings did not start:" << program.path;
        return false;
    }
    return true;
}

} // namespace keyboardProperties
