#pragma once
// The two pages that show the chosen key between a title and an OK button:
// the reset page ("Default"), whose OK removes the key's binding so that
// the key does what it does without one, and the disable page ("Disable"),
// whose OK binds the key to nothing (binding type 5).

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// What both pages show: the title, the key, OK and Cancel.
class DKeyOkPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    QLabel *keyLabel() const { return m_keyLabel; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    void updateThemeStyle() override;
    void clearCurrentKey() override;

signals:
    void sigClickedCancel();

protected:
    DKeyOkPage(std::shared_ptr<keyBindingStore> store, QWidget *parent);
    // Builds the title, key and button rows under what the page put first.
    void buildRows(QVBoxLayout *layout);
    void showKey();
    virtual void okClicked() = 0;

    QLabel *m_title = nullptr;

private:
    QLabel *m_keyLabel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

class DResetDefaultPage : public DKeyOkPage
{
    Q_OBJECT

public:
    explicit DResetDefaultPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

private:
    void okClicked() override;
};

class DKeyDisablePage : public DKeyOkPage
{
    Q_OBJECT

public:
    explicit DKeyDisablePage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    void loadCurrentKeyBinding() override;
    void retranslateText() override;

private:
    void okClicked() override;
};
