#pragma once
// Crash reports.
//
// When the program dies of SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT, the
// handler writes a report into the dump folder (by default "dump" in the
// application-data folder), named after the local time of the crash as
// "yyyy_MM_dd_hh_mm_ss.dmp", and ends the process with the same signal, so
// the exit status still says that it crashed. The report is text: the signal,
// the program's build id, the raw return addresses of the crashing thread and
// the process's memory map, enough to resolve the addresses with addr2line.
// The next start finds the report and tells the user.

#include <QString>

#include <csignal>

// Installs the handler (once) on an alternate signal stack, so that a stack
// overflow is reported too. Call it first thing in main(); until a dump
// folder is set, a report goes to the standard error output.
bool installCrashDumpFilter();

// The handler itself. It uses async-signal-safe calls only.
void crashDumpFilter(int sig, siginfo_t *info, void *context);

// Sets the folder the reports go to. Refuses (and returns false for) a path
// that does not fit the handler's fixed buffer.
bool setCrashDumpFolder(const QString &folder);
QString crashDumpFolder();

// The report that a crash since the last call left behind, or an empty text.
// The report stays; only the note that it is new is removed.
QString takePendingCrashReport();

// The build id of the running program as hex digits ("" when it has none).
QString programBuildId();
