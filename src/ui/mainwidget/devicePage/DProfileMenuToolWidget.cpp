/*
 * Makes five labels behave as menu entries. Mouse releases arrive through the event filter and key
 * presses through the callback given to keyboardOperation, and both end in choose(), which turns
 * the label into one of five signals. The work on the profile is left to whoever receives that
 * signal. Labels switched off by setProfileActionsEnabled are refused on both routes.
 */
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui_DProfileMenuToolWidget.h"

#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/appLook.h"

#include <QEvent>

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DProfileMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_CreateNew->setText(tr("Create"));
    ui->label_Delete->setText(tr("Delete"));
    ui->label_Export->setText(tr("Export"));
    ui->label_Import->setText(tr("Import"));
    ui->label_ModifyNanme->setText(tr("Modify Name"));
    const QList<QLabel *> entries{ui->label_CreateNew, ui->label_Delete, ui->label_Export, ui->label_Import,
                                  ui->label_ModifyNanme};
    for (QLabel *label : entries)
        label->installEventFilter(this);
    keyboardOperation::makeMenuEntries(this, entries, [this](QLabel *entry) { choose(entry); });

    const themeColorInfo theme = AppLook::colors();
    // The arguments are placed by number, not by order of appearance, so %1 can serve two rules
    // and %5 can come before %3.
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1); background-color: rgb(%2); font: 75 10pt \"%5\";}"
                                 "QLabel:hover{background-color: rgb(%3);}"
                                 "QLabel:pressed{background-color: rgb(%4);}"
                                 "QLabel:disabled{color: rgba(%1, 110);}")
                      .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
                           theme.MacroListItemSelectedColor, theme.TextFont));
}

void DProfileMenuToolWidget::setProfileActionsEnabled(bool enabled)
{
    for (QLabel *label : {ui->label_Delete, ui->label_Export, ui->label_ModifyNanme})
        label->setEnabled(enabled);
}

DProfileMenuToolWidget::~DProfileMenuToolWidget()
{
    delete ui;
}

bool DProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    // A disabled widget ignores the mouse only in its own event(), after the filters have run, so
    // the check is needed here; true ends the event.
    if (auto *label = qobject_cast<QWidget *>(watched); label && !label->isEnabled())
        return true;
    choose(watched);
    return QWidget::eventFilter(watched, event);
}

void DProfileMenuToolWidget::choose(QObject *watched)
{
    // Checked again because the keyboard callback comes here without passing eventFilter.
    if (auto *label = qobject_cast<QWidget *>(watched); label && !label->isEnabled())
        return;
    // Stays null for an object that is none of the five labels, and then nothing is emitted, not
    // even the close signal.
    void (DProfileMenuToolWidget::*operation)() = nullptr;
    if (watched == ui->label_CreateNew)
        operation = &DProfileMenuToolWidget::sigProfileCreate;
    else if (watched == ui->label_Delete)
        operation = &DProfileMenuToolWidget::sigProfileDelete;
    else if (watched == ui->label_Export)
        operation = &DProfileMenuToolWidget::sigProfileExport;
    else if (watched == ui->label_Import)
        operation = &DProfileMenuToolWidget::sigProfileImport;
    else if (watched == ui->label_ModifyNanme)
        operation = &DProfileMenuToolWidget::sigProfileModifyName;
    if (operation) {
        emit sigCloseMenuWidow();
        emit(this->*operation)();
    }
}
