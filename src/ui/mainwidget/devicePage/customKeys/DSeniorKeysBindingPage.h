#pragma once
// Binds the chosen key to an advanced key (binding type 40; the value is
// the advanced key's id): the list holds the advanced keys of the
// advanced-key store by id, and OK stores the one shown. Choosing an entry
// alone stores nothing. At most 40 keys of a profile are bound to advanced
// keys; the key itself is not counted, so a bound key can always be moved to
// another advanced key.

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
    void loadSeniorKeysAndBinding();
    void retranslateText() override;
    void updateThemeStyle() override;

    QComboBox *seniorKeyList() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    int chosenId() const { return m_chosenId; }

private slots:
    void onComboxActivated(int index);
    void on_pushButton_OK_clicked();

private:
    QLabel *m_title = nullptr;
    QComboBox *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    int m_chosenId = 0;
};
