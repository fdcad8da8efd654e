#pragma once
// What tests read of the keyboard a device page shows: its session's state
// (a state that knows nothing while none is shown) and its store files.

#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QApplication>
#include <QString>

namespace TavrinTest {

inline KeyboardSession *shownSession(const DDevicePage &page)
{
    return page.keyboardSessions() ? page.keyboardSessions()->current() : nullptr;
}

// A state that knows nothing: what is read while no keyboard is shown.
// Kept to the end of the process.
inline const KeyboardState &noKeyboard()
{
    static const KeyboardState *const none = new KeyboardState;
    return *none;
}

inline const KeyboardState &shownKeyboard(const DDevicePage &page)
{
    KeyboardSession *session = shownSession(page);
    return session ? *session->state() : noKeyboard();
}

// The device page of the test (the first one alive); null without one.
inline DDevicePage *devicePageOfTest()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *page = qobject_cast<DDevicePage *>(widget))
            return page;
    }
    return nullptr;
}

// The same of the test's device page.
inline const KeyboardState &shownKeyboard()
{
    const DDevicePage *page = devicePageOfTest();
    return page ? shownKeyboard(*page) : noKeyboard();
}

// The path of one of the shown keyboard's store files; empty while none is
// shown.
inline QString shownFile(const DDevicePage &page, KeyboardStoreFiles::File file)
{
    KeyboardSession *session = shownSession(page);
    return session ? session->controller()->storeFiles()->path(file) : QString();
}

inline QString shownFile(KeyboardStoreFiles::File file)
{
    const DDevicePage *page = devicePageOfTest();
    return page ? shownFile(*page, file) : QString();
}

// Sets the game-pad mode of the keyboard the test's device page shows, as
// its session does when the keyboard reports it; nothing while none is
// shown.
inline void setShownGamePadMode(int mode)
{
    const DDevicePage *page = devicePageOfTest();
    if (KeyboardSession *session = page ? shownSession(*page) : nullptr)
        session->state()->setGamePadMode(mode);
}

} // namespace TavrinTest
