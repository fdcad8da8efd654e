#pragma once
// For tests of pages that reach the open keyboard's store files through the
// data manager without a device page opening one: store files taken as the
// open keyboard's (the process keeps one set; each call makes it current
// again and returns it).

#include "DDataManager.h"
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
    return files;
}

} // namespace TavrinTest
