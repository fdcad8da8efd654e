#pragma once
// Crash reports.
//
// When the program dies of SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT, on
// any of its threads, the handler writes a report into the dump folder (by
// default "dump" in the application-data folder), named after the local
// time of the crash as "yyyy_MM_dd_hh_mm_ss.dmp", and ends the process with
// the same signal, so the exit status still says that it crashed. The
// report (and the note for the next start) is created afresh: whatever has
// its name, a link included, is removed first and never written through; a
// report that cannot be made goes to the standard error output with the
// reason. The report is text:
// - the signal, with the fault address or the process that sent it;
// - the crashed thread: its id, its name, and whether the handler runs on
//   the thread's alternate signal stack;
// - the system (kernel and processor) and the program's build id;
// - that thread's registers, the words at its stack pointer (an unreadable
//   run, the guard page after an overflow, is said as such) and its raw
//   return addresses;
// - every other thread's program counter, stack pointer and return
//   addresses, each thread asked in turn through a real-time signal; one
//   that blocks signals, or does not answer within a second, is named as
//   such;
// - the process's memory map, enough to resolve the addresses with
//   addr2line.
// The next start finds the report and tells the user.
//
// Every thread has an alternate signal stack (signalStack.h), so a stack
// overflow leaves its report as well.

#include <QString>

#include <csignal>

// Installs the handler (once) and gives the main thread its alternate
// signal stack. Call it first thing in main(); until a dump folder is set, a
// report goes to the standard error output.
bool installCrashDumpFilter();

// The handler itself. It allocates nothing and takes none of the program's
// locks: besides async-signal-safe system calls it uses only backtrace()
// (its unwinder loaded by installCrashDumpFilter) and backtrace_symbols_fd(),
// which write straight to the file.
void crashDumpFilter(int sig, siginfo_t *info, void *context);

// Sets the folder the reports go to. Refuses (and returns false for) a path
// that does not fit the handler's fixed buffer.
bool setCrashDumpFolder(const QString &folder);

// The report that a crash since the last call left behind, or an empty text.
// The report stays; only the note that it is new is removed.
QString takePendingCrashReport();

// The build id of the running program as hex digits ("" when it has none).
QString programBuildId();
