// Cost of the keyboard hook procedure per event: it runs inside the input
// path of the whole desktop, so it must stay a short list search and one
// signal. Prints nanoseconds per event for a fresh key with a nearly full
// list of held keys, and for automatic repeats.

#include "deviceInterface/WindowsHookInterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Delivers events straight to the procedure, as the X11 backend does.
class DirectBackend : public WindowsHookBackend
{
public:
    static inline KeyboardProc proc = nullptr;

    bool open(QString *) override { return true; }
    void close() override { proc = nullptr; }
    bool installKeyboardHook(KeyboardProc p, bool, long *, QString *) override
    {
        proc = p;
        return true;
    }
    bool setSwallowing(bool, long *, QString *) override { return true; }
    void removeKeyboardHook() override { proc = nullptr; }
    bool installMouseHook(MouseProc, long *, QString *) override { return true; }
    void removeMouseHook() override {}
};

int key(int vk, int flags)
{
    keyboardHookInfoStu record;
    record.vkCode = vk;
    record.scanCode = vk;
    record.flags = flags;
    return DirectBackend::proc(0, record);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    WindowsHookInterface hook(std::make_unique<DirectBackend>());
    long sink = 0;
    QObject::connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key,
                     [&sink](int vk, int, int flag, int) { sink += vk + flag; });
    hook.setMode(WindowsHookInterface::ModeRemapCapture);

    // Hold 127 keys, so every search walks the whole list.
    for (int vk = 1; vk < WindowsHookInterface::kMaxPressedKeys; ++vk)
        key(vk, 0);

    constexpr int rounds = 2000000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        key(200, 0);
        key(200, 0x80);
    }
    const double freshNs = double(timer.nsecsElapsed()) / (2.0 * rounds);

    timer.restart();
    for (int i = 0; i < rounds; ++i)
        key(100, 0);
    const double repeatNs = double(timer.nsecsElapsed()) / rounds;

    std::printf("hook procedure, press/release with 127 keys held: %.1f ns per event\n", freshNs);
    std::printf("hook procedure, automatic repeat (not reported):  %.1f ns per event\n", repeatNs);
    return sink == 0 ? 1 : 0;
}
