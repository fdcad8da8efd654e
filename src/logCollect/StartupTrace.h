#pragma once
// A trace of the program's start: each step with the milliseconds since the
// process began, up to the first frame of the main window. With
// TAVRIN_STARTUP_TRACE set (to anything but 0) every step is printed to
// standard error as it happens; the log gets a one-line summary once the
// first frame is drawn.

#include <QString>
#include <QStringList>

namespace StartupTrace {

// Records the time of main()'s start. Call first thing in main().
void begin();

// Records a step of the start ("settings read", "main window built").
void mark(const char *step);

// The first frame of the main window is drawn: records it, writes the
// summary to the log and ends the trace (later marks are ignored).
void finish();

// Milliseconds from the process's start to now, as the trace counts them.
double elapsedMs();

// The recorded steps, one "<ms> <step>" line each (tests).
QStringList steps();

} // namespace StartupTrace
