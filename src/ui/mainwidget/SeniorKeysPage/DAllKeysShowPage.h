#pragma once
// The key picker of the advanced-key editors: one small button per key that
// may be the target of an advanced key, in three titled sections (key
// combination, normal keys, special keys). A click reports the key's code
// and label. For the keyboard the keys are one Tab stop: the arrows move
// among them and Space or Return chooses one, as a click does.

#include <QMap>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DAllKeysShowPage;
}
class KeyboardState;

class DAllKeysShowPage : public QWidget
{
    Q_OBJECT
public:
    // showMode 0: every key of the list; 1: only the keys keyboard has (none
    // but Fn without a keyboard).
    explicit DAllKeysShowPage(int showMode, QWidget *parent = nullptr, const KeyboardState *keyboard = nullptr);
    ~DAllKeysShowPage() override;

    void loadKeyboardInfo();
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    // The flow layout of a section: 0 key combination, 1 normal keys, 2 special keys.
    FlowLayout *sectionLayout(int section) const;

signals:
    void sigKeyListClicked(int keyDec, QString keyCharacter);
    void sigAllKeysInfoAlreadyLoadedA();

public slots:
    void onKeyButtonClicked();

private:
    void parseKeyboardInfo(const QByteArray &text);

    Ui::DAllKeysShowPage *ui;
    int m_showMode;
    QList<int> m_keyboardKeys; // showMode 1: the keyboard's keys and Fn
    FlowLayout *m_keyCombinationLayout = nullptr;
    FlowLayout *m_normalKeysLayout = nullptr;
    FlowLayout *m_specialKeysLayout = nullptr;
    QMap<int, QString> m_keyNameMap;
};
