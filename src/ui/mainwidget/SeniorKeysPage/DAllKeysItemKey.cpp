/*
 * Stores a key's code and label and shows the label through buttonText().
 */
#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"

#include "ui/widgets/buttonText.h"

DAllKeysItemKey::DAllKeysItemKey()
    : QPushButton(nullptr)
{
}

void DAllKeysItemKey::setKeyInfo(int code, QString label)
{
    m_keyCode = code;
    m_keyName = label;
    setText(buttonText(label));
}
