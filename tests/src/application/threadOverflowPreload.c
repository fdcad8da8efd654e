/* Preloaded into the real program by tst_programcrash_x11, never built into
 * it: the thread whose name TAVRIN_TEST_OVERFLOW_THREAD holds overflows its
 * stack at its first socket() call, by recursion without bound. Every other
 * call, and every call while the variable is unset, goes to the C library's
 * socket(). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/socket.h>

/* Each frame holds a buffer that is written and read again after the inner
 * call, so the compiler can neither drop the frames nor turn the recursion
 * into a loop. */
__attribute__((noinline)) static int recurseWithoutBound(volatile int depth)
{
    volatile char frame[1024];
    frame[0] = (char)depth;
    frame[sizeof(frame) - 1] = (char)depth;
    return recurseWithoutBound(depth + 1) + frame[0] + frame[sizeof(frame) - 1];
}

static int onThreadToOverflow(void)
{
    const char *wanted = getenv("TAVRIN_TEST_OVERFLOW_THREAD");
    char name[17] = {0};
    if (!wanted || !*wanted || prctl(PR_GET_NAME, name, 0, 0, 0) != 0)
        return 0;
    return strcmp(name, wanted) == 0;
}

int socket(int domain, int type, int protocol)
{
    if (onThreadToOverflow())
        return recurseWithoutBound(0);
    int (*next)(int, int, int) = (int (*)(int, int, int))dlsym(RTLD_NEXT, "socket");
    if (!next) {
        errno = ENOSYS;
        return -1;
    }
    return next(domain, type, protocol);
}
