#pragma once
// Alternate signal stacks.
//
// The crash handler runs on an alternate signal stack, so that a thread
// whose own stack is used up (a stack overflow) still writes its report.
// Such a stack belongs to one thread: the main thread gets one when the
// crash handler is installed, and every thread started through
// pthread_create (Qt's threads, std::thread, the SDK's and the libraries'
// threads) gets its own at its start from threadStartHook.cpp, which is
// linked into the executables.

#include <cstddef>

namespace signalStack {

// Usable size of each thread's stack (a guard page lies below it). The
// crash report keeps its buffers in static memory; the stack holds the
// handler's frames, the unwinder's and those of the sanitizer runtime in
// a sanitizer build. It is reserved, not committed: a thread that never
// takes a signal on it costs no memory.
constexpr std::size_t kThreadStackSize = 128 * 1024;

// Gives the calling thread an alternate signal stack of its own, replacing
// one it may have (the sanitizer runtime's, which is smaller); at the
// thread's end the earlier one is put back and this one freed. Returns
// false when the stack cannot be made (the thread then keeps what it had).
// Calling it again on the same thread changes nothing.
bool installForThisThread();

} // namespace signalStack
