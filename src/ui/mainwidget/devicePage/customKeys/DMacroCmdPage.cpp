/*
 * Builds the page that ties a key to a recorded macro, fills it from the stored binding and writes
 * each choice straight back. Loading first resets the page to play type 1 with no macro, then lays
 * over it what the profile holds. Input from the radio buttons, the count edit and the macro list
 * ends in applyPlayType(), which builds the binding from m_playType and the widgets and saves it.
 * A failed save loads again, so the page falls back to the stored state.
 */
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Index i holds the object name for play type i + 1. connectSlotsByName() pairs each name with the
// slot called on_, the name, then _clicked, so a name changed here without its slot leaves that
// button's clicks unconnected.
const char *const kPlayTypeNames[4] = {"radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                                       "radioButton_playWhellKeyPress"};

} // namespace

DMacroCmdPage::DMacroCmdPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DMacroCmdPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    m_scrollHost = new QWidget(this);
    m_scrollHost->setObjectName(QStringLiteral("widget_4"));
    m_scrollHost->setMinimumHeight(250);
    auto *hostLayout = new QVBoxLayout(m_scrollHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(m_scrollHost);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Has no parent yet: scroll->setWidget() below takes ownership and brings the rows into this
    // page's widget tree.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_11"));
    contentsLayout->setSpacing(2);

    QFrame *playTypes = keyPageStyles::frame(contents, "frame_3", 66);
    auto *playTypesLayout = new QVBoxLayout(playTypes);
    // The frame is never lower than its title and four play types: the
    // scroll area scrolls instead of laying the rows over each other, also
    // in a language whose script is taller. The rows stand close, so that
    // the macro's list below them shows without scrolling where they can.
    playTypesLayout->setSizeConstraint(QLayout::SetMinimumSize);
    playTypesLayout->setSpacing(2);
    const QMargins margins = playTypesLayout->contentsMargins();
    playTypesLayout->setContentsMargins(margins.left(), 3, margins.right(), 3);
    m_playTypeLabel = new QLabel(playTypes);
    m_playTypeLabel->setObjectName(QStringLiteral("label"));
    playTypesLayout->addWidget(m_playTypeLabel);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        m_playButtons[i] = new QRadioButton(playTypes);
        m_playButtons[i]->setObjectName(QLatin1String(kPlayTypeNames[i]));
        grid->addWidget(m_playButtons[i], i, 0);
    }
    playTypesLayout->addLayout(grid);
    contentsLayout->addWidget(playTypes);

    QFrame *countRow = keyPageStyles::frame(contents, "frame_5");
    auto *countLayout = new QVBoxLayout(countRow);
    m_playCountLabel = new QLabel(countRow);
    m_playCountLabel->setObjectName(QStringLiteral("label_3"));
    m_playCount = new QLineEdit(countRow);
    m_playCount->setObjectName(QStringLiteral("lineEdit_playMany"));
    m_playCount->setMinimumHeight(24);
    // The validator still lets an unfinished or too large entry such as 300 stand in the edit,
    // because it has no more digits than 255. The code that saves therefore asks
    // hasAcceptableInput() first.
    m_playCount->setValidator(new QIntValidator(1, kMaxPlayCount, m_playCount));
    countLayout->addWidget(m_playCountLabel);
    countLayout->addWidget(m_playCount);
    contentsLayout->addWidget(countRow);

    QFrame *macroRow = keyPageStyles::frame(contents, "frame_44");
    auto *macroLayout = new QVBoxLayout(macroRow);
    m_macroLabel = new QLabel(macroRow);
    m_macroLabel->setObjectName(QStringLiteral("label_2"));
    m_macros = new QComboBox(macroRow);
    m_macros->setObjectName(QStringLiteral("comboBox_Macro"));
    m_macros->setMinimumHeight(24);
    macroLayout->addWidget(m_macroLabel);
    macroLayout->addWidget(m_macros);
    contentsLayout->addWidget(macroRow);
    // Takes up the spare height, so that the rows stay together at the top when the scroll area is
    // taller than they are.
    contentsLayout->addStretch();

    scroll->setWidget(contents);
    hostLayout->addWidget(scroll);
    layout->addWidget(m_scrollHost);

    // Connects the on_... slots by object name and searches only the children present now. It has
    // to come after the widgets are named and after setWidget(), since the buttons and the count
    // edit hang below the contents widget.
    QMetaObject::connectSlotsByName(this);
    // activated comes only from a choice by the user, so the setCurrentIndex() calls made while
    // loading store nothing.
    connect(m_macros, QOverload<int>::of(&QComboBox::activated), this, &DMacroCmdPage::onComboxActivated);
    retranslateText();
    // Setting these defaults saves nothing although the slots are connected: setChecked() emits no
    // clicked, and the textChanged of the count finds m_playType still at 1.
    m_playButtons[0]->setChecked(true);
    m_playCount->setText(QStringLiteral("1"));
    m_playCount->setEnabled(false);
}

// Play types count from 1 and the array from 0: type 1 gives m_playButtons[0], type 4 gives
// m_playButtons[3]. Any other number, such as an unknown subCode in a stored binding, gives
// nullptr, which callers have to check.
QRadioButton *DMacroCmdPage::playTypeButton(int playType) const
{
    return playType >= 1 && playType <= 4 ? m_playButtons[playType - 1] : nullptr;
}

void DMacroCmdPage::retranslateText()
{
    m_playTypeLabel->setText(tr("Play Type"));
    m_playButtons[0]->setText(tr("Play once"));
    m_playButtons[1]->setText(tr("Play multiple times"));
    m_playButtons[2]->setText(tr("Continous playback on/off"));
    m_playButtons[3]->setText(tr("Play while assigned key is pressed"));
    m_playCountLabel->setText(tr("Play Number"));
    m_playCount->setPlaceholderText(tr("Play Number 1,2,3..."));
    m_macroLabel->setText(tr("Assign Macro"));
    // Seen while the current index is -1, which is how loading leaves the list for a key that
    // plays no macro.
    m_macros->setPlaceholderText(tr("Choose a macro"));
    // The lists are named by the titles above them.
    m_macros->setAccessibleName(m_macroLabel->text());
    m_playCount->setAccessibleName(m_playCountLabel->text());
}

// The page's own sheet reaches the labels, radio buttons and count edit by type. The macro list,
// the scroll contents and the scroll host get separate sheets on top, so a change of theme has to
// set all four.
void DMacroCmdPage::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); font: 75 12pt \"%2\"; }").arg(theme.TextDefaultColor,
                                                                                       theme.TextFont)
                  + keyPageStyles::radioButtons(theme)
                  + keyPageStyles::edit(theme, QStringLiteral("QLineEdit"), 10));
    // The arguments are placed by number and not by position in the text, which is why %5, the
    // font, can stand before %4.
    m_macros->setStyleSheet(
        QStringLiteral("QComboBox#comboBox_Macro{ background-color: rgb(%1); padding-left:5px; "
                       "border:1px solid rgb(%2); color: rgb(%3); font: 75 10pt \"%5\"; border-radius:4px; }"
                       "QComboBox#comboBox_Macro:hover{ border:1px solid rgb(%4); }"
                       "QComboBox#comboBox_Macro QAbstractItemView::item{ height:40px; padding-left:10px; }"
                       "QComboBox#comboBox_Macro QAbstractItemView{ outline:0px; }"
                       "QComboBox#comboBox_Macro::down-arrow{ image:url(:/images/publicIco/comboxDef.png); "
                       "width:14px; height:14px; }"
                       "QComboBox#comboBox_Macro::down-arrow:on{ image:url(:/images/publicIco/comboxSel.png); "
                       "selection-background-color: rgb(255, 35, 76); }"
                       "QComboBox#comboBox_Macro::drop-down{ width:20px; padding-right:3px; "
                       "background:transparent; }")
            .arg(theme.DeviceRightBgColor, theme.DeviceBorderColor, theme.TextDefaultColor, theme.TextCheckedColor,
                 theme.TextFont)
        // The open list in the theme's colours: the macro is chosen there.
        + ThemeColor::comboListStyle(QStringLiteral("QComboBox#comboBox_Macro"), theme.SettingsControlDefaultColor,
                                     theme.TextDefaultColor, theme.SettingsControlSelectedBgColor,
                                     theme.TextCheckedColor));
    if (QWidget *contents = findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents")))
        contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }")
                                    .arg(theme.DeviceRightBgColor));
    m_scrollStyle = keyPageStyles::scrollBars(theme);
    onScrollSheetSet();
}

// Set on the host, the sheet also applies to the scroll area inside it and its scroll bars.
// updateThemeStyle() has to fill m_scrollStyle first; until then it is empty.
void DMacroCmdPage::onScrollSheetSet()
{
    m_scrollHost->setStyleSheet(m_scrollStyle);
}

// Starts from the state of a key without a macro, so the early return below leaves a complete
// page: play once, count 1 and disabled, no macro chosen. applyPlayType() also comes here to undo
// a choice that could not be saved.
void DMacroCmdPage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    m_macroFile = dataManager()->getMacroXmlPath();
    m_playType = 1;
    // Both blockers last until the function returns, also on the early return, so filling the
    // widgets does not reach the slots that save.
    const QSignalBlocker blockList(m_macros);
    const QSignalBlocker blockCount(m_playCount);
    m_playButtons[0]->setChecked(true);
    m_playCount->setText(QStringLiteral("1"));
    m_playCount->setEnabled(false);
    m_macros->clear();

    // The library is read at each load: macros recorded or renamed in the
    // macro editor show the next time the page comes up.
    QList<QPair<int, QString>> macros;
    // With an empty path the list stays empty, and a later choice of play type is answered with
    // NothingToBind.
    if (!m_macroFile.isEmpty())
        store().macros(m_macroFile, &macros);
    for (const auto &macro : qAsConst(macros))
        m_macros->addItem(macro.second, macro.first);
    // The list shows the macro the key plays, and none for a key that plays
    // no macro: what it shows is what the profile holds and what the
    // keyboard gets with the next download.
    m_macros->setCurrentIndex(-1);

    const storedKeyBinding binding = storedBinding();
    if (!binding.found || binding.type != keyBindingSave::kMacroType)
        return;
    // A stored subCode outside 1 to 4 has no button; the page then stays at play type 1.
    if (QRadioButton *button = playTypeButton(binding.subCode)) {
        button->setChecked(true);
        m_playType = binding.subCode;
    }
    // Only play type 2 uses the count. setText() does not apply the validator, so a stored count
    // outside 1 to 255 is shown as it is, but cannot be saved again from here.
    if (m_playType == 2) {
        m_playCount->setText(QString::number(binding.count));
        m_playCount->setEnabled(true);
    }
    // Each entry carries its macro's id as an int, so the stored text "7" is turned into 7 and
    // looked up. If the library no longer has that macro, findData() gives -1 and the list stays
    // without a choice.
    const int entry = m_macros->findData(binding.value.trimmed().toInt());
    if (entry >= 0)
        m_macros->setCurrentIndex(entry);
}

// m_playType has to be set before applyPlayType(), which reads it. It also keeps its value when
// nothing can be saved yet: with type 3 chosen and no macro, picking a macro later stores that
// macro with type 3.
void DMacroCmdPage::choosePlayType(int playType)
{
    m_playType = playType;
    m_playCount->setEnabled(playType == 2);
    applyPlayType();
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    choosePlayType(1);
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    choosePlayType(2);
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    choosePlayType(3);
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    choosePlayType(4);
}

// Runs at each edit, so typing 12 stores the count 1 and then 12. The check of m_playType keeps
// text set under another play type from being saved.
void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    Q_UNUSED(text)
    // Only a count the keyboard can play is stored; an emptied entry waits
    // for the next digit, and a count without a macro for the macro.
    if (m_playType == 2 && m_playCount->hasAcceptableInput() && m_macros->currentIndex() >= 0)
        applyPlayType();
}

void DMacroCmdPage::onComboxActivated(int index)
{
    Q_UNUSED(index)
    applyPlayType();
}

// The one place where this page saves. It reads the play type from m_playType and the count and
// macro from the widgets, and checks for an empty list first, because that case also has no
// current index and would otherwise be reported as NoneChosen.
void DMacroCmdPage::applyPlayType()
{
    if (m_macros->count() == 0) {
        // Nothing to play yet: the macro editor records the macros.
        emit sigCustomKeyInfoSaveFailed(keyBindingSave::kMacroType, NothingToBind);
        return;
    }
    if (m_macros->currentIndex() < 0) {
        // The play type waits for the macro it plays; the key keeps its
        // function until one is chosen.
        emit sigCustomKeyInfoSaveFailed(keyBindingSave::kMacroType, NoneChosen);
        return;
    }
    keyBindingSave::Binding binding;
    binding.type = keyBindingSave::kMacroType;
    binding.subCode = m_playType;
    // Play types 1, 3 and 4 are stored with count 1, whatever number still stands in the disabled
    // edit.
    binding.count = 1;
    if (m_playType == 2) {
        // Reached with an empty or out-of-range count when type 2 or a macro is chosen. Nothing is
        // stored or reported; the next acceptable count saves through the textChanged slot.
        if (!m_playCount->hasAcceptableInput())
            return;
        binding.count = m_playCount->text().toInt();
    }
    // The macro the list shows is the one bound.
    binding.value = QByteArray::number(m_macros->currentData().toInt());
    // After a refusal the widgets show a choice the key does not have, so the stored binding is
    // read back into them.
    if (!saveBinding(binding, m_macroFile))
        loadCurrentKeyBinding();
}
