/*
 * Shows one custom light as a row with a check box and a name that can be edited in place. The row
 * flips between a default page and an edit page; saving writes the name to the store first and
 * changes the row only when the store kept it. Clicks, the use of the light and the result of a
 * rename go out as signals, so the owner of the list does the rest. updateThemeStyle has to run
 * before the row's colours are complete, since some of them start empty.
 */
#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "ui_DCustomLightListItem.h"

#include "lightSettings/LightProfileStore.h"
#include "lightSettings/customLightSlots.h"
#include "ui/widgets/appLook.h"

#include <QDebug>
#include <QMouseEvent>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // Names come from profile files, which may be imported: never rich text.
    ui->label_CustomItemName->setTextFormat(Qt::PlainText);
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

// Without a store each save ends in the failure signal. The store is held through a QPointer, so
// one that is destroyed reads as null here.
void DCustomLightListItem::setStore(LightProfileStore *store, int profile)
{
    m_store = store;
    m_profile = profile;
}

void DCustomLightListItem::setCustomLightInfo(const QString &index, const QString &name, const QString &usingStatus,
                                              int usingFlagIndex)
{
    m_index = index;
    m_name = name;
    m_usingStatus = usingStatus;
    m_usingFlagIndex = usingFlagIndex;
    // Setting the check box from code does not emit clicked, so filling a row does not run
    // on_checkBox_clicked.
    ui->checkBox->setChecked(usingStatus == QLatin1String(customLightSlots::kUsing));
    ui->label_CustomItemName->setText(name);
    // The check box beside the name turns this custom light on: a screen
    // reader reads it by that name.
    ui->checkBox->setAccessibleName(name);
}

// Keeps the theme's colours in members because setSelectStatus builds its sheets from them each
// time the selection changes.
void DCustomLightListItem::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    m_selectedBgColor = theme.MacroListItemSelectedColor;
    m_hoverBgColor = theme.MacroListItemHoverColor;
    m_normalBgColor = theme.DeviceRightBottomBgColor;
    m_textColor = theme.TextDefaultColor;
    m_textCheckedColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    ui->lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral("QLineEdit{color: rgb(%1); background-color: rgb(%2); border: 1px solid rgb(%3);}"
                       "QLineEdit:hover{border: 1px solid rgb(%4);}"
                       "QLineEdit:pressed{border: 1px solid rgb(%4);}")
            .arg(theme.TextDefaultColor, theme.DeviceRightBgColor, theme.DeviceBorderColor, theme.TextCheckedColor));
    // Applies the new colours at once to the row in its present state, selected or not.
    setSelectStatus(m_isSelected);
}

// A selected row gets no hover rule, so it keeps the selected colour under the mouse.
void DCustomLightListItem::setSelectStatus(bool selected)
{
    m_isSelected = selected;
    const QString label = QStringLiteral("QLabel#label_CustomItemName{color: rgb(%1); font: 75 9pt \"%2\";}");
    if (selected) {
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50);} "
                                                  "QFrame#frame_5{\tbackground-color: rgb(%1); }")
                                       .arg(m_selectedBgColor));
        ui->label_CustomItemName->setStyleSheet(label.arg(m_textCheckedColor, m_fontFamily));
    } else {
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50); "
                                                  "background-color: rgb(%1); } "
                                                  "QFrame#frame_5:hover{ background-color: rgb(%2); }")
                                       .arg(m_normalBgColor, m_hoverBgColor));
        ui->label_CustomItemName->setStyleSheet(label.arg(m_textColor, m_fontFamily));
    }
}

// Changes the check box alone; the status text read by getUsingStatus stays as it was.
void DCustomLightListItem::setUsingChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

bool DCustomLightListItem::isUsingChecked() const
{
    return ui->checkBox->isChecked();
}

QString DCustomLightListItem::shownName() const
{
    return ui->label_CustomItemName->text();
}

bool DCustomLightListItem::isEditingName() const
{
    return ui->stackedWidget->currentWidget() == ui->page_ModifyName;
}

// Runs for each mouse button, and also for the first press of a double click, so the row is
// reported as clicked before its editor opens.
void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit sigCustomLightItemMouseClicked(m_index, m_name);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    // Starts from the stored name, which drops text left over from an edit that was cancelled.
    ui->lineEdit_CustomItemName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // The box has already toggled when clicked arrives, so an unchecked box means that the user
    // tried to turn the light off.
    if (!ui->checkBox->isChecked()) {
        // A scheme gives up its slot only when another scheme takes it.
        ui->checkBox->setChecked(true);
        return;
    }
    ui->checkBox->clearFocus();
    emit sigCustomLightUsingStatus(true);
}

// An empty or refused name returns early with its own signal and leaves the edit page open with
// the typed text. The label, the accessible name and m_name change together after the store
// reports Stored, so the row never shows a name the profile lacks.
void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_CustomItemName->text();
    if (name.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    if (!m_store || m_store->renameCustomLightScheme(m_profile, m_index, name) != LightProfileStore::Outcome::Stored) {
        qDebug() << "The custom light" << m_index << "could not be renamed";
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    ui->label_CustomItemName->setText(name);
    ui->checkBox->setAccessibleName(name);
    m_name = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
