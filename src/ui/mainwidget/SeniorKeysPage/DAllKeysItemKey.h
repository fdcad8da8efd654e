/*
 * A push button that carries its key's code and label, so a shared click handler can read both.
 */
#pragma once
// One key of the key picker.

#include <QPushButton>

class DAllKeysItemKey : public QPushButton
{
    Q_OBJECT
public:
    DAllKeysItemKey();

    void setKeyInfo(int code, QString label);
    int keyCode() const { return m_keyCode; }
    QString keyName() const { return m_keyName; }

private:
    int m_keyCode = 0;
    QString m_keyName;
};
