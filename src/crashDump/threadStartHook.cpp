// Every thread of the process gets an alternate signal stack at its start,
// so that a stack overflow on any thread still leaves a crash report.
//
// The program's executable defines pthread_create. The dynamic linker looks
// a symbol up in the executable before any shared library, so this
// definition is the one that Qt (QThread, its thread pool), the C++ library
// (std::thread), the keyboard SDK, PulseAudio, libcurl and every other
// library reach; it starts each thread through startWithSignalStack and
// hands the creation itself to the next pthread_create in the lookup order
// (the C library's, or the sanitizer runtime's in a sanitizer build).
//
// Not covered: threads that the C library starts internally without going
// through the symbol (the helper thread of a SIGEV_THREAD timer), and
// threads made with clone() directly (the sanitizer runtime's own). This
// file must be linked into the executable itself: in a shared library the
// definition would come after the sanitizer runtime's.

#include "crashDump/signalStack.h"

#include <cerrno>
#include <new>

#include <dlfcn.h>
#include <pthread.h>

namespace {

struct ThreadStart
{
    void *(*routine)(void *);
    void *argument;
};

void *startWithSignalStack(void *raw)
{
    const ThreadStart start = *static_cast<ThreadStart *>(raw);
    delete static_cast<ThreadStart *>(raw);
    signalStack::installForThisThread();
    return start.routine(start.argument);
}

using CreateFunction = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);

CreateFunction nextCreate()
{
    static const CreateFunction next = reinterpret_cast<CreateFunction>(::dlsym(RTLD_NEXT, "pthread_create"));
    return next;
}

} // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *),
                              void *argument) noexcept
{
    const CreateFunction next = nextCreate();
    if (!next)
        return EAGAIN;
    auto *start = new (std::nothrow) ThreadStart{routine, argument};
    if (!start)
        return next(thread, attributes, routine, argument);
    const int result = next(thread, attributes, &startWithSignalStack, start);
    if (result != 0)
        delete start;
    return result;
}
