/*
 * Builds two stacked sub-pages of checkable picture buttons, one per game-pad mode, and turns a
 * click into a stored key binding. A control's number is the thread through the code: it is the
 * button's id in its mode's group, picks its picture, grid cell and name, and is the value written
 * to the binding. Loading runs the other way, from the stored binding to a mode and number whose
 * button gets checked. The button groups must exist before the sub-pages are built, and the stack
 * order (Xbox 360 first, Classical second) is what the mode switch relies on.
 */
#include "ui/mainwidget/devicePage/customKeys/DGamePadView.h"

#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/customKeys/gamePadPictures.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DToolTipExplain.h"
#include "ui/widgets/appLook.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using deviceFunctions::GamePad;

namespace {

// Only marked for translation here; the lookup happens at run time, so the title can follow a
// change of language.
const char *const kTitle = QT_TRANSLATE_NOOP("DGamePadView", "Xbox360");

// A button's cell on its sub-page, which has two grids with a thin line between them.
struct GridPlace
{
    int grid; // 0 above the line, 1 below
    int row;
    int column;
};

// Maps a control number to its cell by cutting the numbers into runs, one run per row, none longer
// than ten. The columns therefore stay within 0 to 9, which leaves column 10 free for the stretch
// set in buildModePage.
GridPlace placeOf(GamePad pad, int v)
{
    if (pad == GamePad::Xbox360) {
        if (v <= 9)
            return {0, 0, v};
        if (v <= 19)
            return {1, 0, v - 10};
        // Xbox 360 number 22 lands below the line in row 2, column 2; row 1 of that grid gets no
        // buttons.
        return {1, 2, v - 20};
    }
    if (v <= 9)
        return {0, 0, v};
    // The short row: numbers 10 to 16 fill only columns 0 to 6.
    if (v <= 16)
        return {0, 1, v - 10};
    if (v <= 26)
        return {1, 0, v - 17};
    // Classical number 30 lands below the line in row 1, column 3.
    return {1, 1, v - 27};
}

const char *modeName(GamePad pad)
{
    return pad == GamePad::Xbox360 ? "Xbox360" : "Classical";
}

} // namespace

DGamePadView::DGamePadView(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DGamePadView"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(3, 3, 3, 3);
    QFrame *titleFrame = keyPageStyles::frame(this, "frame_388");
    auto *titleLayout = new QVBoxLayout(titleFrame);
    titleLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    titleLayout->setSpacing(9);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(titleFrame);
    m_title->setObjectName(QStringLiteral("label"));
    titleLayout->addWidget(m_title);
    outer->addWidget(titleFrame);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    // Both groups are needed by buildModePage, which adds its buttons to them, so they come before
    // the calls below.
    m_xbox360 = new QButtonGroup(this);
    m_classical = new QButtonGroup(this);
    m_pages->addWidget(buildModePage(GamePad::Xbox360));
    m_pages->addWidget(buildModePage(GamePad::Classical));
    // Classical shows until a keyboard in mode 1 switches the page.
    m_pages->setCurrentIndex(1);
    outer->addWidget(m_pages);
    outer->addStretch();

    // idClicked comes from a user's click and not from setChecked, so checking a button while a
    // binding loads stores nothing.
    connect(m_xbox360, &QButtonGroup::idClicked, this, &DGamePadView::onCurIndexChanged_Xbox360);
    connect(m_classical, &QButtonGroup::idClicked, this, &DGamePadView::onCurIndexChanged_Classical);
    m_title->setText(QCoreApplication::translate("DGamePadView", kTitle));
    nameControls();
}

void DGamePadView::nameControls()
{
    // Each control's picture is named by what its tip says.
    for (GamePad pad : {GamePad::Xbox360, GamePad::Classical}) {
        for (int v = 0; v < deviceFunctions::gamePadControlCount(pad); ++v) {
            if (QToolButton *button = controlButton(pad, v))
                button->setAccessibleName(
                    QCoreApplication::translate("QObject", deviceFunctions::gamePadControlName(pad, v)));
        }
    }
}

DGamePadView::~DGamePadView()
{
    // The tip window has no parent.
    delete m_tip;
}

QWidget *DGamePadView::buildModePage(GamePad pad)
{
    const bool xbox = pad == GamePad::Xbox360;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_") + QLatin1String(modeName(pad)));
    auto *column = new QVBoxLayout(page);
    column->setObjectName(xbox ? QStringLiteral("verticalLayout_3") : QStringLiteral("verticalLayout_4"));
    column->setSpacing(2);
    column->setContentsMargins(-1, 0, -1, 0);
    // The grids have no parent yet; addLayout below hands them to the page's column.
    QGridLayout *grids[2];
    grids[0] = new QGridLayout;
    grids[0]->setObjectName(xbox ? QStringLiteral("gridLayout") : QStringLiteral("gridLayout_2"));
    grids[1] = new QGridLayout;
    grids[1]->setObjectName(xbox ? QStringLiteral("gridLayout_3") : QStringLiteral("gridLayout_4"));
    for (QGridLayout *grid : grids) {
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(9);
    }
    QFrame *line = keyPageStyles::frame(page, xbox ? "frame_LineBg01" : "frame_LineBg02");
    line->setFixedHeight(1);
    m_lines[xbox ? 0 : 1] = line;
    column->addLayout(grids[0]);
    column->addWidget(line);
    column->addLayout(grids[1]);

    QButtonGroup *buttons = group(pad);
    buttons->setExclusive(true);
    for (int v = 0; v < deviceFunctions::gamePadControlCount(pad); ++v) {
        auto *button = new QToolButton(page);
        // Object names count from 1 while ids count from 0: control 0 of Xbox 360 is
        // toolButton_Xbox360_1.
        button->setObjectName(QStringLiteral("toolButton_%1_%2").arg(QLatin1String(modeName(pad))).arg(v + 1));
        button->setCheckable(true);
        button->setMaximumSize(34, 34);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(QIcon(gamePadPictures::picture(pad, v)));
        // Xbox 360 controls 3 to 9 get a slightly larger picture than the rest.
        const int picture = xbox && v >= 3 && v <= 9 ? 28 : 26;
        button->setIconSize(QSize(picture, picture));
        button->installEventFilter(this);
        // The explicit id makes the group hand back the control number itself on a click, on hover
        // and in checkedId.
        buttons->addButton(button, v);
        const GridPlace place = placeOf(pad, v);
        grids[place.grid]->addWidget(button, place.row, place.column);
    }
    // Room for the columns a row leaves free.
    for (QGridLayout *grid : grids)
        grid->setColumnStretch(10, 1);
    return page;
}

QButtonGroup *DGamePadView::group(GamePad pad) const
{
    return pad == GamePad::Xbox360 ? m_xbox360 : m_classical;
}

QToolButton *DGamePadView::controlButton(GamePad pad, int value) const
{
    // Null when the mode has no button with this number.
    return qobject_cast<QToolButton *>(group(pad)->button(value));
}

int DGamePadView::checkedControl(GamePad pad) const
{
    return group(pad)->checkedId();
}

void DGamePadView::retranslateText()
{
    // The general title goes in first, because showModeOfKeyboard replaces it only in modes 1 and
    // 2.
    m_title->setText(QCoreApplication::translate("DGamePadView", kTitle));
    nameControls();
    showModeOfKeyboard();
    // An open tip still holds text in the former language; the next hover fills it again.
    if (m_tip && m_tip->isVisible())
        hideTip();
}

void DGamePadView::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    // The 30 pixels of content plus a 2 pixel border on each side make 34, the maximum size the
    // buttons were given.
    setStyleSheet(QStringLiteral("QToolButton{ min-width:30px; max-width:30px; min-height:30px; max-height:30px; "
                                 "border-radius:3px; border:2px solid rgb(%1); }"
                                 "QToolButton:unchecked{ border:2px solid rgb(%1); }"
                                 "QToolButton:hover, QToolButton:pressed, QToolButton:checked{ "
                                 "border:2px solid rgb(%2); }")
                      .arg(theme.DeviceBorderColor, theme.TextCheckedColor));
    m_title->setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor));
    m_title->setFont(keyPageStyles::appFont(12));
    for (QFrame *line : m_lines)
        line->setStyleSheet(QStringLiteral("QFrame{ background-color: rgb(%1); }").arg(theme.DeviceBorderColor));
}

void DGamePadView::showModeOfKeyboard()
{
    // Without a keyboard state the mode is -1, which matches neither branch, so page and title
    // stay.
    const int mode = keyboardState() ? keyboardState()->gamePadMode() : -1;
    if (mode == 1) {
        m_pages->setCurrentIndex(0);
        m_title->setText(QCoreApplication::translate("QObject", "GamePad Xbox360"));
    } else if (mode == 2) {
        m_pages->setCurrentIndex(1);
        m_title->setText(QCoreApplication::translate("QObject", "GamePad Classical"));
    }
}

void DGamePadView::loadCurrentKeyBinding()
{
    showModeOfKeyboard();
    takeCurrentKey();
    // Only the key's own control stays checked: a key without a game-pad
    // binding shows none.
    for (QButtonGroup *buttons : {m_xbox360, m_classical}) {
        if (QAbstractButton *checked = buttons->checkedButton()) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for that one step.
            buttons->setExclusive(false);
            checked->setChecked(false);
            buttons->setExclusive(true);
        }
    }
    const storedKeyBinding binding = storedBinding();
    GamePad pad = GamePad::Xbox360;
    // When a binding is found, its type also sets pad, which selects the group used below.
    if (!binding.found || !deviceFunctions::gamePadOfType(binding.type, &pad))
        return;
    // The check goes to the binding's own mode, shown or not.
    const int control = deviceFunctions::gamePadControlOfBinding(pad, binding);
    if (control >= 0)
        group(pad)->button(control)->setChecked(true);
}

void DGamePadView::onCurIndexChanged_Xbox360(int id)
{
    saveCurrentKeyBinding(deviceFunctions::kGamePadXbox360Type, id);
}

void DGamePadView::onCurIndexChanged_Classical(int id)
{
    saveCurrentKeyBinding(deviceFunctions::kGamePadClassicalType, id);
}

void DGamePadView::saveCurrentKeyBinding(int typeCode, int value)
{
    keyBindingSave::Binding binding;
    binding.type = typeCode;
    // The number is stored as decimal text: a click on control 12 gives "12".
    binding.value = QByteArray::number(value);
    // The click has already checked the new button, so a failed save reloads to move the check
    // back.
    if (!saveBinding(binding))
        loadCurrentKeyBinding(); // the key keeps what it had: show it
}

// ---- tips -------------------------------------------------------------------------------------

bool DGamePadView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (GamePad pad : {GamePad::Xbox360, GamePad::Classical}) {
            // An object that is no button of this group gives -1, so just the mode that owns the
            // button reacts.
            const int id = group(pad)->id(qobject_cast<QAbstractButton *>(watched));
            if (id < 0)
                continue;
            if (event->type() == QEvent::Enter)
                showControlTip(pad, id);
            else
                hideTip();
        }
    }
    // The hover events are passed on, not consumed, so the buttons still get their own hover look.
    return DKeyFunctionPage::eventFilter(watched, event);
}

void DGamePadView::showControlTip(GamePad pad, int value)
{
    const char *name = deviceFunctions::gamePadControlName(pad, value);
    QAbstractButton *button = group(pad)->button(value);
    if (!name || !button)
        return;
    // One tip window, made at the first tip and moved to each button.
    if (!m_tip) {
        m_tip = new ArrowWidget(1);
        m_tipText = new DToolTipExplain;
        m_tip->setWidgetSize(250, 70);
        m_tip->setArrowPos(30);
        m_tip->setCenterWidget(m_tipText);
    }
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // The button's height cancels out, leaving the tip's top edge 74 pixels above the button's
    // top. With a 34 pixel button whose bottom is at y 534, the tip goes to 534 - 108 = 426 and
    // the button begins at 500. The 38 pixels shift the tip left of the button's middle.
    m_tip->move(anchor - QPoint(38, button->height() + 74));
    m_tipText->setTipText(QCoreApplication::translate("QObject", name));
    m_tip->show();
}

void DGamePadView::hideTip()
{
    if (m_tip)
        m_tip->hide();
}
