#pragma once
// What the computer does for the keyboard's text and launch keys: type a
// text into the focused window, start a program, open a file or a web
// address. The program uses the desktop (X11 for the paste); tests hand the
// device link a host of their own.

#include <QString>
#include <QUrl>

#include <memory>

class DKeyFunctionHost
{
public:
    virtual ~DKeyFunctionHost() = default;

    // Types the text into the window that has the focus by a paste through
    // the clipboard; what the clipboard held before comes back once the
    // paste has been delivered. False when it cannot be done here.
    virtual bool pasteText(const QString &text) = 0;
    // Starts a program directly, with no arguments (never through a shell)
    // and an empty input.
    virtual bool startProgram(const QString &program) = 0;
    // Opens a local file or folder, or a web address, with the desktop's
    // handler for it.
    virtual bool openUrl(const QUrl &url) = 0;

    // The host of the running desktop session.
    static std::unique_ptr<DKeyFunctionHost> createDesktopHost();
};
