/*
 * Provides a row of the macro list, with an in-place rename field, and the small menu its button
 * opens. The menu turns a chosen entry into signals, which the row receives directly and either
 * handles itself or passes on with its macro index and name. Selecting, exporting and deleting are
 * only announced, while renaming is carried out here through m_library. The row therefore needs
 * its path from setMacroXmlPath() and its identity from setMacroItemInfo() before a rename can
 * work. The name is shown shortened, but m_macroName holds the full one.
 */
#include "ui/mainwidget/macroPage/DMacroListItem.h"

#include "ui/mainwidget/macroPage/macroPageWidgets.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/appLook.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

using macroPageWidgets::pictureButton;

// ---- the menu ----------------------------------------------------------------------------

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("macroMenuToolWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    // Builds one menu line. A QLabel has no clicked signal, so the menu watches each label through
    // its event filter.
    auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->installEventFilter(this);
        layout->addWidget(l);
        return l;
    };
    m_export = label("label_Export", tr("Export"));
    m_delete = label("label_Delete", tr("Delete"));
    m_rename = label("label_ModifyNanme", tr("Modify Name"));
    // Needs all three labels to exist. Its callback leads to choose(), the same path a mouse
    // release takes, so both ways of picking an entry act alike.
    keyboardOperation::makeMenuEntries(this, {m_export, m_delete, m_rename}, [this](QLabel *entry) { choose(entry); });
    const themeColorInfo theme = AppLook::colors();
    setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); font: 75 10pt \"%5\"; background-color: rgb(%2); }"
                                 "QLabel:hover{ background-color: rgb(%3); }"
                                 "QLabel:pressed{ background-color: rgb(%4); }")
                      .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
                           theme.MacroListItemSelectedColor, theme.TextFont));
}

// Acts on the release, then lets the event continue to the label. Events of other kinds pass
// through untouched.
bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        choose(watched);
    return QWidget::eventFilter(watched, event);
}

// The close signal goes out first, so the pop-up is already hidden when the action runs; for a
// rename, the field then takes the focus with no menu in front of it. A watched object that is not
// one of the three entries emits nothing.
void macroMenuToolWidget::choose(QObject *watched)
{
    if (watched == m_export || watched == m_delete || watched == m_rename)
        emit sigCloseMenuWidow();
    if (watched == m_export)
        emit sigMacroExport();
    else if (watched == m_delete)
        emit sigMacroDelete();
    else if (watched == m_rename)
        emit sigMacroModifyNanme();
}

// ---- the row -------------------------------------------------------------------------------

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DMacroListItem"));
    setFixedHeight(46);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_5"));
    layout->addWidget(m_frame);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    // The page order matters: index 0 is the normal view and index 1 the rename field.
    // openRename() and closeRename() rely on these numbers.
    m_stack = new QStackedWidget(m_frame);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    frameLayout->addWidget(m_stack);

    auto *defaultPage = new QWidget(m_stack);
    defaultPage->setObjectName(QStringLiteral("page_Default"));
    auto *defaultLayout = new QHBoxLayout(defaultPage);
    defaultLayout->setContentsMargins(0, 3, 0, 3);
    auto *nameFrame = new QFrame(defaultPage);
    nameFrame->setObjectName(QStringLiteral("frame"));
    auto *nameLayout = new QVBoxLayout(nameFrame);
    nameLayout->setSpacing(3);
    nameLayout->setContentsMargins(10, 3, 0, 3);
    m_nameLabel = new QLabel(nameFrame);
    m_nameLabel->setObjectName(QStringLiteral("label_MacroName"));
    // However long the name, the row keeps the list's width (and its menu
    // button in view): the label shows as much of the name as it has room
    // for, the whole name in its tool tip.
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Lets the row notice when the label's width changes and shorten the name again to fit.
    m_nameLabel->installEventFilter(this);
    nameLayout->addWidget(m_nameLabel);
    defaultLayout->addWidget(nameFrame, 1);
    QPushButton *operate = pictureButton(defaultPage, "pushButton_MacroOperate", QStringLiteral(":/images/publicIco/dian"),
                                         QSize(30, 35));
    operate->setMinimumSize(30, 35);
    operate->setMaximumWidth(35);
    defaultLayout->addWidget(operate);
    m_stack->addWidget(defaultPage);

    auto *renamePage = new QWidget(m_stack);
    renamePage->setObjectName(QStringLiteral("page_ModifyName"));
    auto *renameLayout = new QHBoxLayout(renamePage);
    renameLayout->setSpacing(9);
    renameLayout->setContentsMargins(10, 3, 6, 3);
    m_nameEdit = new QLineEdit(renamePage);
    m_nameEdit->setObjectName(QStringLiteral("lineEdit_MacroName"));
    m_nameEdit->setMinimumHeight(22);
    renameLayout->addWidget(m_nameEdit, 1);
    renameLayout->addWidget(pictureButton(renamePage, "pushButton_Save", QStringLiteral(":/images/macro/sure"), QSize(20, 20)));
    renameLayout->addWidget(pictureButton(renamePage, "pushButton_Cancel", QStringLiteral(":/images/macro/cancel"),
                                          QSize(20, 20)));
    m_stack->addWidget(renamePage);
    m_stack->setCurrentIndex(0);
    // Return keeps the name; the field takes the key, which the row would
    // otherwise get too (a line edit passes Return on).
    m_nameEdit->installEventFilter(this);
    // The widget context limits Escape to the time the name field itself has the focus; at other
    // times the key keeps its usual meaning in the window.
    auto *cancelRename = new QShortcut(QKeySequence(Qt::Key_Escape), m_nameEdit, nullptr, nullptr, Qt::WidgetShortcut);
    connect(cancelRename, &QShortcut::activated, this, [this] { on_pushButton_Cancel_clicked(); });
    // The picture buttons and the name field, named for a screen reader.
    operate->setAccessibleName(tr("Macro menu"));
    m_nameEdit->setAccessibleName(tr("Macro name"));
    // The result of findChild() is used unchecked, so these names must match the ones given to
    // pictureButton() above.
    findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->setAccessibleName(tr("Save"));
    findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->setAccessibleName(tr("Cancel"));

    const themeColorInfo theme = AppLook::colors();
    // Empty theme values leave the members' existing colours in place, which keeps the row's frame
    // rules valid.
    if (!theme.MacroBorderColor.isEmpty())
        m_borderColor = theme.MacroBorderColor;
    if (!theme.MacroListItemSelectedColor.isEmpty())
        m_selectedColor = theme.MacroListItemSelectedColor;
    if (!theme.MacroListItemHoverColor.isEmpty())
        m_hoverColor = theme.MacroListItemHoverColor;
    m_nameLabel->setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); font: 75 10pt \"%2\"; }")
                                   .arg(theme.MacroListItemTextColor, theme.TextFont));
    // Adding a zero alpha to the colour list makes the field's background fully transparent:
    // "42,42,65" becomes rgba(42,42,65,0), and the row's own background shows through.
    m_nameEdit->setStyleSheet(QStringLiteral("QLineEdit{ color: rgb(%1); font: 75 12pt \"%2\"; "
                                             "background-color: rgba(%3,0); border: 0px solid rgb(%4); }")
                                  .arg(theme.TextDefaultColor, theme.TextFont, theme.MacroListItemSelectedColor,
                                       theme.MacroBorderColor));
    // Must follow the colour assignments above, because the frame's sheet is built from them.
    setItemSelectedStatus(false);
    // Links the on_pushButton_... slots to the buttons by object name. The buttons have to exist
    // by now, and a changed name would silently lose its connection.
    QMetaObject::connectSlotsByName(this);
}

// QByteArray copies the characters, so the caller's buffer need not outlive the call. A null path
// becomes an empty one, and any earlier library object is replaced.
void DMacroListItem::setMacroXmlPath(const char *path)
{
    m_library = MacroLibrary(path ? QByteArray(path) : QByteArray());
}

// The index identifies the macro in the row's signals and in the library's rename call, so it must
// belong to the same file as the path set before.
void DMacroListItem::setMacroItemInfo(QString index, QString name)
{
    m_macroIndex = std::move(index);
    m_macroName = std::move(name);
    showName();
}

// Shortens from the full m_macroName each time, never from the text on display, so a wider row
// gets its letters back. The tool tip is set only when something was cut off. Changing the text
// does not alter the label's width, thanks to its Ignored size policy, so the resize handler
// cannot set itself off again.
void DMacroListItem::showName()
{
    const QString shown = m_nameLabel->fontMetrics().elidedText(m_macroName, Qt::ElideRight, m_nameLabel->width());
    m_nameLabel->setText(shown);
    m_nameLabel->setToolTip(shown == m_macroName ? QString() : m_macroName);
    setAccessibleName(m_macroName);
}

// Serves two watched children: the label, whose name is fitted again on a resize, and the rename
// field, where both Return and the keypad's Enter save.
bool DMacroListItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_nameLabel && event->type() == QEvent::Resize)
        showName();
    if (watched == m_nameEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            on_pushButton_Save_clicked();
            // Returning true stops the key here, so the line edit never sees it and cannot pass it
            // on to the row.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A selected row has no hover rule and so keeps its colour under the pointer; an unselected one
// has no background of its own and changes colour only while hovered.
void DMacroListItem::setItemSelectedStatus(bool selected)
{
    if (selected) {
        m_frame->setStyleSheet(QStringLiteral("QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1); "
                                              "background-color: rgb(%2);}")
                                   .arg(m_borderColor, m_selectedColor));
    } else {
        m_frame->setStyleSheet(QStringLiteral("QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1);}"
                                              "QFrame#frame_5:hover{background-color: rgb(%2);}")
                                   .arg(m_borderColor, m_hoverColor));
    }
}

// Only reports the click. The highlight changes when setItemSelectedStatus() is called.
void DMacroListItem::mousePressEvent(QMouseEvent *)
{
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

// Qt delivers an ordinary press before the double click, so the row has already reported itself as
// clicked by the time the field opens.
void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *)
{
    openRename();
}

void DMacroListItem::keyPressEvent(QKeyEvent *event)
{
    // Only keys pressed on the row itself, not those a field or a button
    // inside it passes on.
    if (!hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (macroPageWidgets::pressesRow(event->key(), event->modifiers(), event->isAutoRepeat())) {
        emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
        return;
    }
    // Tried only without modifiers; a true result means the key was used to move and must go no
    // further.
    if (event->modifiers() == Qt::NoModifier && macroPageWidgets::moveAmongRows(this, event->key()))
        return;
    QWidget::keyPressEvent(event);
}

void DMacroListItem::openRename()
{
    // Starts from the full name, not the shortened label text, and discards anything left over
    // from a cancelled or refused attempt.
    m_nameEdit->setText(m_macroName);
    // The page has to be shown before the field is focused, since a hidden widget cannot take the
    // focus at once.
    m_stack->setCurrentIndex(1);
    // Typing replaces the old name at once; Return keeps the new one.
    m_nameEdit->setFocus(Qt::OtherFocusReason);
    m_nameEdit->selectAll();
}

// Hides the pop-up but does not delete it; the next opening disposes of it. Before the first
// opening there is none, hence the check.
void DMacroListItem::onCloseMenuWidow()
{
    if (m_menuPopup)
        m_menuPopup->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

// The row stays as it is; removing the macro and the row is left to whoever receives the signal.
void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    openRename();
}

// Builds a new menu on each opening, so it always reads the theme colours in use at that moment.
// The old pop-up goes through deleteLater(), which waits for the event loop and so cannot destroy
// it in the middle of its own event handling.
void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // One pop-up at a time: the previous one goes when a new one opens.
    if (m_menuPopup)
        m_menuPopup->deleteLater();
    auto *menu = new macroMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    // Direct connections run each slot inside the emit, which preserves the order set in choose():
    // first close, then act.
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow, Qt::DirectConnection);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport, Qt::DirectConnection);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete, Qt::DirectConnection);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme,
            Qt::DirectConnection);
    m_menuPopup = new ArrowWidget(0, this);
    m_menuPopup->setWidgetSize(165, 130);
    m_menuPopup->setArrowPos(73);
    m_menuPopup->setCenterWidget(menu);
    auto *operate = findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"));
    // The anchor is the middle of the button, 6 pixels above its lower edge, in screen
    // coordinates. For a button of 30 by 35 that is the point (15, 29); if it lies at (500, 300)
    // on the screen, the pop-up's corner goes to (420, 280).
    const QPoint anchor = operate->mapToGlobal(QPoint(operate->width() / 2, operate->height() - 6));
    m_menuPopup->move(anchor - QPoint(80, 20));
    m_menuPopup->show();
    m_menuPopup->activateWindow();
}

// Writes the new name to the library first and touches the row only when that succeeded. With an
// empty name, a taken name or another failure the field stays open with the typed text, so the
// user can correct it. The first two cases have a signal of their own, the last returns without
// one.
void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    switch (m_library.renameMacro(m_macroIndex, name)) {
    case MacroLibrary::Outcome::Done:
        break;
    case MacroLibrary::Outcome::NameTaken:
        emit sigModifyMacroItemNameIsExist();
        return;
    default:
        return;
    }
    // The row is brought fully up to date before the signal, so a receiver that reads or rebuilds
    // the list finds the rename finished.
    m_macroName = name;
    showName();
    closeRename();
    emit sigModifyMacroItemNameSuccess();
}

// The typed text may stay in the hidden field, as openRename() overwrites it next time.
void DMacroListItem::on_pushButton_Cancel_clicked()
{
    closeRename();
}

void DMacroListItem::closeRename()
{
    // Hiding the focused field would hand the focus on in the order the
    // widgets were made, to any control of the editor.
    const QWidget *focus = window()->focusWidget();
    // The row takes the focus only when it lies inside the rename page; a focus elsewhere in the
    // window is left alone. This must happen before the page is switched, while the field is still
    // visible.
    if (focus && m_stack->widget(1)->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    m_stack->setCurrentIndex(0);
}
