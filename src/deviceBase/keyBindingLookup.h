#pragma once
// How the key layer learns a key's binding in the open profile for its
// hover tip.

#include <QByteArray>
#include <QString>

#include <functional>

// The parts of a key's binding that the tip shows. An unbound key keeps the
// head and the type code at "-1".
struct KeyTipBinding
{
    QByteArray head = QByteArrayLiteral("-1");
    QByteArray typeCode = QByteArrayLiteral("-1");
    QByteArray subCode;
    QByteArray value;
};

// Fills the binding of a key (profile file, profile index, key code); leaves
// it at "-1" when the key has none or the lookup fails.
using KeyBindingLookup = std::function<void(const QString &profilePath, int profileIndex, int keyCode,
                                            KeyTipBinding *binding)>;

// The lookup through the keyboard SDK's XML store.
KeyBindingLookup storeKeyBindingLookup();
