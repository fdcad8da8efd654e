/*
 * Keeps one layer's key buttons as a map and a list; forgetting the layer drops these pointers
 * without deleting any button.
 */
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"

keyboardViewKeys::keyboardViewKeys(QObject *parent) : QObject(parent) { }

keyboardViewKeys::~keyboardViewKeys()
{
    forget(m_keySelectFrame);
}

void keyboardViewKeys::setKeyButtonMap(const QMap<int, keyboardButCustom *> &map)
{
    m_keyButtonMap = map;
}

void keyboardViewKeys::setKeyInfoList(const QList<keyboardButCustom *> &list)
{
    m_keyInfoList = list;
}

void keyboardViewKeys::forget(const keySelectFrame *frame)
{
    // A call for a frame that is no longer the current one must not clear the current one's keys.
    if (!frame || frame != m_keySelectFrame)
        return;
    setKeyButtonMap({});
    setKeyInfoList({});
    m_keySelectFrame = nullptr;
}
