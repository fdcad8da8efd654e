#pragma once
// For tests of what a failed write of a store file does: every store write
// fails at its commit while a FailingStoreWrites lives, as on a full disk
// (the new file is written but never put in place). Header only: it needs
// the store's own header (a test that uses it adds sdk/ to its include
// path).

#include "xml/XmlStoreCache.h"

#include <QSaveFile>

struct FailingStoreWrites
{
    FailingStoreWrites()
    {
        DrovikXml::setBeforeCommitHookForTesting([](QSaveFile &file) { file.cancelWriting(); });
    }
    ~FailingStoreWrites() { DrovikXml::setBeforeCommitHookForTesting(nullptr); }
    FailingStoreWrites(const FailingStoreWrites &) = delete;
    FailingStoreWrites &operator=(const FailingStoreWrites &) = delete;
};
