#pragma once
// For tests of pages that reach the open keyboard's store files through the
// data manager without a device page opening one: store files taken as the
// open keyboard's (the process keeps one set; each call makes it current
// again and returns it). While no keyboard's state is current, the call
// makes one current too (nothing told yet), for the values the program
// keeps about the open keyboard (its profile index, model, ...).

#include "DDataManager.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"

#include <QCoreApplication>
#include <QPointer>

namespace TavrinTest {

inline KeyboardStoreFiles *openKeyboardFiles()
{
    static QPointer<KeyboardStoreFiles> files;
    if (!files)
        files = new KeyboardStoreFiles(QCoreApplication::instance());
    DDataManager::instance()->setCurrentStoreFiles(files);
    static QPointer<KeyboardState> state;
    if (!state)
        state = new KeyboardState(QCoreApplication::instance());
    if (!DDataManager::instance()->currentKeyboardState())
        DDataManager::instance()->setCurrentKeyboardState(state);
    return files;
}

} // namespace TavrinTest
