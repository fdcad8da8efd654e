#pragma once
// The key buttons of the device page's keyboard view, for the pages that
// mark, colour and read the keys. The view's key layer hands them over after
// each layout it loads and takes them back when it goes. The device page
// owns one and gives it to its feature pages; nothing else reaches the
// buttons. The layout's key codes come from the keyboard's session
// (KeyboardState::keyCodes), not from here.

#include <QList>
#include <QMap>
#include <QObject>

class keyboardButCustom;
class keySelectFrame;

class keyboardViewKeys : public QObject
{
    Q_OBJECT
public:
    explicit keyboardViewKeys(QObject *parent = nullptr);
    // What it passed on to the data manager goes with it.
    ~keyboardViewKeys() override;

    // Key code -> key button of the view; empty while no layout is loaded.
    void setKeyButtonMap(const QMap<int, keyboardButCustom *> &map);
    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    // The key buttons of layout rows 1 to 6, 22 to a row, in row order,
    // cells without a key included; empty while no layout is loaded.
    void setKeyInfoList(const QList<keyboardButCustom *> &list);
    QList<keyboardButCustom *> getKeyInfoList() const { return m_keyInfoList; }
    // The key layer that handed the buttons over; null while none has.
    void setKeySelectFrame(keySelectFrame *frame) { m_keySelectFrame = frame; }
    keySelectFrame *getKeySelectFrame() const { return m_keySelectFrame; }

    // Forgets the buttons when they are those of frame (the layer goes).
    void forget(const keySelectFrame *frame);

private:
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    QList<keyboardButCustom *> m_keyInfoList;
    keySelectFrame *m_keySelectFrame = nullptr;
};
