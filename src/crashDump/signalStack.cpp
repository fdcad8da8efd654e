#include "crashDump/signalStack.h"

#include <csignal>

#include <sys/mman.h>
#include <unistd.h>

namespace {

class ThreadSignalStack
{
public:
    ThreadSignalStack() = default;
    ThreadSignalStack(const ThreadSignalStack &) = delete;
    ThreadSignalStack &operator=(const ThreadSignalStack &) = delete;
    // Runs among the thread's last acts (thread-local objects end before
    // the thread's keys), whether it returned or called pthread_exit.
    ~ThreadSignalStack() { release(); }

    bool install()
    {
        if (m_mapping)
            return true;
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        const std::size_t guard = pageSize > 0 ? static_cast<std::size_t>(pageSize) : 4096;
        const std::size_t length = guard + signalStack::kThreadStackSize;
        void *mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (mapping == MAP_FAILED)
            return false;
        // Stacks grow down: a handler that runs out of room meets the guard
        // page and ends the process instead of writing over other memory.
        ::mprotect(mapping, guard, PROT_NONE);

        stack_t stack = {};
        stack.ss_sp = static_cast<char *>(mapping) + guard;
        stack.ss_size = signalStack::kThreadStackSize;
        if (::sigaltstack(&stack, &m_previous) != 0) {
            ::munmap(mapping, length);
            return false;
        }
        m_mapping = mapping;
        m_length = length;
        return true;
    }

    void release()
    {
        if (!m_mapping)
            return;
        // Put back what the thread had: the sanitizer runtime frees its own
        // stack at the thread's end, and must find that one.
        stack_t previous = m_previous;
        previous.ss_flags &= SS_DISABLE;
        ::sigaltstack(&previous, nullptr);
        ::munmap(m_mapping, m_length);
        m_mapping = nullptr;
    }

private:
    void *m_mapping = nullptr;
    std::size_t m_length = 0;
    stack_t m_previous = {};
};

thread_local ThreadSignalStack t_signalStack;

} // namespace

bool signalStack::installForThisThread()
{
    return t_signalStack.install();
}
