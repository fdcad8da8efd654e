#pragma once
// The page that binds a key to a control of the keyboard's game pad: one
// picture button per control, the 25 of Xbox 360 mode (binding type 46) on
// one sub-page and the 33 of Classical mode (type 45) on the other; the
// page shows the sub-page of the mode the keyboard is in. A click stores
// at once; the mouse over a button shows the control's name above it.

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "keyBindings/deviceFunctionTable.h"
#include "ui/widgets/ArrowWidget.h"

#include <QPointer>

class DToolTipExplain;
class QButtonGroup;
class QFrame;
class QLabel;
class QStackedWidget;
class QToolButton;

class DGamePadView : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DGamePadView(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);
    ~DGamePadView() override;

    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

    QToolButton *controlButton(deviceFunctions::GamePad pad, int value) const;
    // The checked control of a mode; -1 when none is.
    int checkedControl(deviceFunctions::GamePad pad) const;
    QStackedWidget *modePages() const { return m_pages; }
    QLabel *titleLabel() const { return m_title; }
    // The tip window while the mouse is over a control.
    ArrowWidget *tipWindow() const { return m_tip; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onCurIndexChanged_Xbox360(int id);
    void onCurIndexChanged_Classical(int id);

private:
    // The controls, named for a screen reader in the language in use.
    void nameControls();
    QWidget *buildModePage(deviceFunctions::GamePad pad);
    void saveCurrentKeyBinding(int typeCode, int value);
    // The sub-page and title of the keyboard's game-pad mode; other modes
    // leave both as they are.
    void showModeOfKeyboard();
    void showControlTip(deviceFunctions::GamePad pad, int value);
    void hideTip();
    QButtonGroup *group(deviceFunctions::GamePad pad) const;

    QLabel *m_title = nullptr;
    QStackedWidget *m_pages = nullptr;
    QFrame *m_lines[2] = {nullptr, nullptr};
    QButtonGroup *m_xbox360 = nullptr;
    QButtonGroup *m_classical = nullptr;
    QPointer<ArrowWidget> m_tip;
    DToolTipExplain *m_tipText = nullptr;
};
