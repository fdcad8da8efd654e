#pragma once
// The macro library file (shared by every keyboard) as the pages use it:
// list the macros and a macro's events, add, import, rename and delete a
// macro, and save, append, delete or move its events. Every change is one
// write of the store; a change the store refuses leaves the file as it was.
// Outcomes are values; what the user is told stays with the page.

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QString>

class MacroLibrary
{
public:
    // path: the library file in the local 8-bit form the store takes.
    explicit MacroLibrary(QByteArray path = {});

    const QByteArray &path() const { return m_path; }

    // Every macro as (index text, name), in stored order; false when the
    // file cannot be read (macros is then empty).
    bool macros(macroNodeList *macros) const;
    // The events of the macro with that index; false when it cannot be read.
    bool events(const QString &index, macroEventList *events) const;

    enum class Outcome {
        Done,
        Unreadable, // the library cannot be read: nothing was written
        Full,       // the library holds its most macros
        NameTaken,  // another macro has that name
        Failed,     // the store refused the write: the file is unchanged
    };
    struct Added
    {
        Outcome outcome = Outcome::Failed;
        QString index; // the new macro's index, when added
    };

    // A new empty macro at the lowest free index, named "Macro<index>".
    Added addMacro();
    // Whether the library can take an imported macro now (Done), or why not
    // (Unreadable, Full): asked before the file is read.
    Outcome roomForImport() const;
    // A macro read from a file: after the highest index, with its events,
    // in one write (the whole macro or nothing).
    Added importMacro(const QString &name, const macroEventList &events);
    Outcome renameMacro(const QString &index, const QString &name);
    Outcome deleteMacro(const QString &index);

    // The macro's events become `events`, in one write.
    Outcome saveEvents(const QString &index, const macroEventList &events);
    // `events` after the macro's events; none are stored unless all are.
    Outcome appendEvents(const QString &index, const macroEventList &events);
    // The press and the release of that mark.
    Outcome deleteEvent(const QString &index, const QString &mark);
    // The event of that mark and kind (0 press, 1 release) one place
    // earlier (up) or later.
    Outcome moveEvent(const QString &index, const QString &mark, int kind, bool up);

private:
    QByteArray m_path;
};
