#pragma once
// The key picker's buttons, for the tests that click them.

#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"

// The picker's shown button of a key; null when it shows none.
inline DAllKeysItemKey *pickerKey(const DAllKeysShowPage *picker, int code)
{
    const QList<DAllKeysItemKey *> keys = picker->findChildren<DAllKeysItemKey *>();
    for (DAllKeysItemKey *key : keys) {
        if (key->keyCode() == code && key->isVisible())
            return key;
    }
    return nullptr;
}
