#include "ui/mainwidget/devicePage/showHidAbout/keyBindingLookup.h"

KeyBindingLookup storeKeyBindingLookup()
{
    return [](const QString &profilePath, int profileIndex, int keyCode, KeyTipBinding *binding) {
        Q_UNUSED(profilePath)
        Q_UNUSED(profileIndex)
        Q_UNUSED(keyCode)
        // The SDK's store of key bindings is not part of this build yet: every
        // key reads as unbound.
        *binding = KeyTipBinding();
    };
}
