#pragma once
// The desktop's keyboard settings: a program from a fixed list, found on the
// search path and started on its own, never through a shell. Widget-free.

#include <QString>
#include <QStringList>

namespace keyboardProperties {

struct Program
{
    QString path;      // full path of the program; empty when none was found
    QStringList arguments;
};

// The first program of the list that is installed; search the given folders
// instead of the search path when paths is not empty (tests).
Program find(const QStringList &paths = QStringList());

// Starts the program detached, so the window goes on; false (logged) when
// it did not start.
bool start(const Program &program);

} // namespace keyboardProperties
