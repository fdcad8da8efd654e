#pragma once
// The page that binds a key to an advanced key (dynamic keystroke, mod-tap
// or toggle) of the advanced-key store: the user picks one in the list and
// confirms with OK, which stores binding type 40 with the advanced key's
// id. At most 40 keys of a profile are bound to advanced keys; a key that
// is one of them may move to another advanced key.

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

class QComboBox;
class QLabel;
class QPushButton;

class DSeniorKeysBindingPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DSeniorKeysBindingPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    void loadCurrentKeyBinding() override { loadSeniorKeysAndBinding(); }
    // Reads the advanced keys again (also when the advanced-key editor
    // changed them) and shows the one the key is bound to, else the first.
    void loadSeniorKeysAndBinding();
    void retranslateText() override;
    void updateThemeStyle() override;

    // The id that OK binds; 0 when the list is empty.
    int chosenId() const { return m_chosenId; }
    QComboBox *list() const { return m_list; }

private slots:
    void onComboxActivated(int index);
    void on_pushButton_OK_clicked();

private:
    void takeChosenFromList();

    QLabel *m_title = nullptr;
    QComboBox *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    int m_chosenId = 0;
};
