#pragma once
// The three pages that bind a key to one entry of a fixed list, one radio
// button each: multimedia (binding type 3), mouse (type 4) and shortcuts
// (type 9). A click on an entry stores it at once; showing a key's binding
// checks its entry and stores nothing.

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "keyBindings/keyFunctionTable.h"

#include <QList>
#include <QVector>

class QGridLayout;
class QLabel;
class QRadioButton;

class DKeyChoicePage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    // Object names of the page's frame and layouts.
    struct FormNames
    {
        const char *outerLayout;
        const char *frame;
        const char *frameLayout;
        const char *title;
        const char *grid;
    };

    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

    // The value of the checked entry; -1 when none is.
    int checkedValue() const;
    QRadioButton *entryButton(int value) const;
    QLabel *titleLabel() const { return m_title; }

protected:
    DKeyChoicePage(int bindingType, const char *titleText, const FormNames &names,
                   const QVector<keyFunctions::ChoiceEntry> &entries, std::shared_ptr<keyBindingStore> store,
                   QWidget *parent);

private:
    void saveCheckedEntry();

    const int m_type;
    const char *const m_titleText;
    const QVector<keyFunctions::ChoiceEntry> m_entries;
    QLabel *m_title = nullptr;
    QList<QRadioButton *> m_buttons; // in the order of m_entries
};

class DMultimediaPage : public DKeyChoicePage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);
};

class DMouseKeyPage : public DKeyChoicePage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);
};

class DHotKeyPage : public DKeyChoicePage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);
};
