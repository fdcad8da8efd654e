#pragma once
// The two pages that bind the chosen key to another key: the remap page
// (binding type 0: the key sends another key) and the key-combination page
// (type 2: one or two modifiers and a key). A click on the entry line opens
// a soft keyboard in a pop-up and asks the key customisation page to
// capture the real keyboard while the pop-up is open; the key clicked or
// pressed is stored at once; Escape closes the pop-up without a change (the
// Esc key is bound with the Esc key of the soft keyboard). The pop-up and
// its soft keyboard are built when first opened (or asked for).

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

#include <QMap>
#include <QStringList>

class ArrowWidget;
class DVirtualKeyboardTool;
class QLabel;
class QLineEdit;

class DKeyCapturePage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;
    void clearCurrentKey() override;

    QLineEdit *entryLine() const { return m_entry; }
    ArrowWidget *popup();
    DVirtualKeyboardTool *softKeyboard();
    bool isPopupOpen() const;
    // Closes the pop-up (and so ends the capture) when it is open.
    void closePopup();
    // Escape while the pop-up is open: it closes, and what was entered in
    // it is dropped; the entry shows the stored binding again.
    void cancelCapture();

signals:
    // true when the pop-up opens, false when it closes.
    void sigMesgStartOrStopHook(bool isStartHook);

protected:
    DKeyCapturePage(int keyboardMode, const char *titleName, const char *frameName, const char *entryName,
                    std::shared_ptr<keyBindingStore> store, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void pressModeChanged() override;

    // What the page shows for its kind of binding, and what a new load or
    // press mode clears.
    virtual void showBinding(const storedKeyBinding &binding) = 0;
    virtual void clearEntry() = 0;
    virtual void translateTexts() = 0;
    // Nothing to do on a page whose capture is the same with the soft keyboard open.
    virtual void popupOpened() {}
    virtual void popupClosed() {}
    // A key clicked on the soft keyboard.
    virtual void softKeyClicked(int keyCode) = 0;

    QLabel *m_title = nullptr;
    QLineEdit *m_entry = nullptr;
    // Null until the pop-up is first built.
    DVirtualKeyboardTool *m_keyboard = nullptr;
    QMap<int, QString> m_keyNames;

    // After a key is taken: a capture asked for from the keyboard ends, so
    // that the keyboard is free again for the page.
    void keyTaken();

private slots:
    void onArrowWidgetHide();

private:
    void buildPopup();
    void stylePopup();
    void openPopup(bool fromKeyboard);

    int m_keyboardMode = 0;
    // The capture was asked for with Return or Space on the entry.
    bool m_keyboardCapture = false;
    bool m_themeApplied = false;
    ArrowWidget *m_popup = nullptr;
};

class DChangeKeyPage : public DKeyCapturePage
{
    Q_OBJECT

public:
    explicit DChangeKeyPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    // A key captured from the real keyboard, or clicked on the soft keyboard.
    void setRemapKey(int keyCode);

public slots:
    void onSoftKeyboardClicked_VirtualKB(int keyCode);

protected:
    void showBinding(const storedKeyBinding &binding) override;
    void clearEntry() override;
    void translateTexts() override;
    void softKeyClicked(int keyCode) override { onSoftKeyboardClicked_VirtualKB(keyCode); }

private:
    int m_pendingKey = -1;
};

class DKeyCombinationPage : public DKeyCapturePage
{
    Q_OBJECT

public:
    explicit DKeyCombinationPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    // A key captured from the real keyboard: handled as a soft-keyboard click.
    void setCombinationKey(int keyCode);

    int modifierMask() const { return m_modifierMask; }

public slots:
    void onSoftKeyboardClicked_VirtualKB(int keyCode);

protected:
    void showBinding(const storedKeyBinding &binding) override;
    void clearEntry() override;
    void translateTexts() override;
    void popupOpened() override;
    void popupClosed() override;
    void softKeyClicked(int keyCode) override { onSoftKeyboardClicked_VirtualKB(keyCode); }

private:
    void appendName(const QString &name);
    void saveCombination();
    // On the soft keyboard, when it was built.
    void clearMarkedKeys();
    void resetUnmarkedKey(int keyCode);

    bool m_entryStarted = false;
    QStringList m_keyNameList;
    int m_modifierMask = 0;
    int m_keyCode = 0;
};
