#pragma once
// The three pages that bind a key to an event of the keyboard itself, one
// radio button per event: its key lighting (binding types 20 to 27), its
// side light (30 to 34) and its own functions (key config, type 19: lock
// the keyboard or the Windows key, a power query, switch the connection).
// A click on an event stores it at once; showing a key's binding checks its
// event (none for a key without one or with a binding of another kind) and
// stores nothing.

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "keyBindings/deviceFunctionTable.h"

#include <QList>
#include <QVector>

class QGridLayout;
class QLabel;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

class DDeviceEventPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

    QRadioButton *entryButton(int index) const { return m_buttons.value(index, nullptr); }
    // The index of the checked entry; -1 when none is.
    int checkedEntry() const;
    const QVector<deviceFunctions::EventEntry> &entries() const { return m_entries; }
    QLabel *titleLabel() const { return m_title; }

protected:
    DDeviceEventPage(const char *titleText, const QVector<deviceFunctions::EventEntry> &entries,
                     std::shared_ptr<keyBindingStore> store, QWidget *parent);

    // The form: the title (objectName) at the end of titleLayout, then the
    // grid (gridName) with a radio button per entry, children of
    // gridParent.
    void addEntries(QVBoxLayout *titleLayout, const char *titleName, QWidget *gridParent, QVBoxLayout *gridLayout,
                    const char *gridName);
    // What the page shows for the open keyboard, before a key's binding
    // (nothing where every keyboard gets the same entries).
    virtual void showEntriesOfKeyboard() {}
    void setEntryOffered(int index, bool offered);

private:
    void saveEntry(int index);

    const char *const m_titleText;
    const QVector<deviceFunctions::EventEntry> m_entries;
    QLabel *m_title = nullptr;
    QList<QRadioButton *> m_buttons; // in the order of m_entries
};

// "Keyboard Light": twenty events in a scroll area.
class DKeyboardLightCustomEventPage : public DDeviceEventPage
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);
    void updateThemeStyle() override;

private:
    QWidget *m_scrollHolder = nullptr;
    QWidget *m_scrollContents = nullptr;
};

// "Atmosphere Light": ten events (two more are built and never offered).
class DSideLightCustomEventPage : public DDeviceEventPage
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);
};

// "Key Config": the keyboard's own functions; the power query and the
// connection switches only on keyboards other than device types 4 and 5.
class DKeyConfigFunctionPage : public DDeviceEventPage
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

protected:
    void showEntriesOfKeyboard() override;
};
