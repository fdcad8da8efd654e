// The key customisation page's texts and colour theme.

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui_DCustomKeysPage.h"

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/appLook.h"

#include <QLabel>
#include <QMovie>

using namespace keyFunctions;

// Has to run after the form's retranslateUi(), which would otherwise put the form's own wording
// back over these texts.
void DCustomKeysPage::setOwnTexts()
{
    ui->pushButton_DefaultLayer->setText(tr("Default layer"));
    ui->pushButton_FnLayer->setText(tr("FN layer"));
    // The edition must match exactly, case included: "72_EDN019" gives "Apply", any other edition
    // gives "Download".
    ui->pushButton_Download->setText(AppLook::edition() == QLatin1String("72_EDN019")
                                         ? tr("Apply")
                                         : tr("Download"));
    ui->label->setText(tr("Type:"));
    ui->label_2->setText(tr("Function:"));
    ui->label_3->setText(tr("Key"));
    showKeyHint();
}

// Takes the state from the box's text itself, so it has to run again after each change of that
// text. "NULL" sets the hint; a key such as "A" gives an empty string, which clears the tooltip
// and the description left from before.
void DCustomKeysPage::showKeyHint()
{
    // With no key chosen the box shows "NULL": what to do first, on
    // pointing at it and for a screen reader.
    const QString hint = ui->label_KeyChar->text() == QLatin1String("NULL") ? tr("Please select one Key first") : QString();
    ui->label_KeyChar->setToolTip(hint);
    ui->label_KeyChar->setAccessibleDescription(hint);
}

void DCustomKeysPage::retranslateText()
{
    // The key box shows the chosen key (or "NULL", the same in every
    // language), not the form's placeholder.
    const QString keyText = ui->label_KeyChar->text();
    ui->retranslateUi(this);
    // Goes back before setOwnTexts(), whose showKeyHint() compares this text with "NULL"; with the
    // form's placeholder still in the box the hint could be wrong.
    ui->label_KeyChar->setText(keyText);
    setOwnTexts();
    // The form's texts replace the movie of the loading label.
    ui->label_Loading->setMovie(m_loadingMovie);
    // The function pages keep their own texts outside this form, so each page translates itself.
    for (DKeyFunctionPage *page : qAsConst(m_pages))
        page->retranslateText();
    updateFunctionButtonTexts();
    // m_currentButtonId starts at -1; when the lookup finds no function, no button is marked here.
    if (const Function *function = functionOfButton(m_currentButtonId))
        functionButton(function->buttonId)->setCheckedStatus(true);
}

// Writes the current colours into the style sheets as fixed values, so a later theme change shows
// only after another call.
void DCustomKeysPage::updateThemeStyle()
{
    const themeColorInfo t = AppLook::colors();
    const QFont font10 = keyPageStyles::appFont(10);
    const QFont font12 = keyPageStyles::appFont(12);
    // The object name in the selector keeps the rule to this frame. QLabel derives from QFrame, so
    // a bare QFrame rule would also reach any labels inside.
    ui->frame_Bg01->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg01{ background-color: rgb(%1); border-radius:0px; }").arg(t.DeviceRightBottomBgColor));
    ui->frame_4->setStyleSheet(QStringLiteral("QFrame#frame_4{ background-color: rgb(%2); border: 3px solid rgb(%1); "
                                              "border-radius:8px; }")
                                   .arg(t.DeviceBorderColor, t.DeviceRightBgColor));
    for (QLabel *label : {ui->label, ui->label_2, ui->label_3}) {
        label->setStyleSheet(QStringLiteral(" QLabel{ color: rgb(%1); }\t").arg(t.TextDefaultColor));
        label->setFont(font12);
    }
    // Room around the text for the focus ring, which the keyboard draws
    // inside a control's edge.
    for (QWidget *button : {static_cast<QWidget *>(ui->pushButton_DefaultLayer),
                            static_cast<QWidget *>(ui->pushButton_FnLayer)}) {
        button->setStyleSheet(QStringLiteral("QPushButton{ color: rgb(%1); border-radius:8px; padding: 4px 8px; }"
                                             "QPushButton:hover{ color: rgb(%2); }"
                                             "QPushButton:pressed{ color: rgb(%2); }"
                                             "QPushButton::unchecked{ color: rgb(%1); }"
                                             "QPushButton::checked{ color: rgb(%2); }")
                                  .arg(t.TextDefaultColor, t.TextCheckedColor));
        button->setFont(font10);
    }
    ui->label_KeyChar->setStyleSheet(
        QStringLiteral("QLabel#label_KeyChar{ color: rgb(%1); border: 3px solid rgb(%2); border-radius:8px; }")
            .arg(t.TextCheckedColor, t.DeviceBorderColor));
    ui->label_KeyChar->setFont(font12);
    // The six arguments fill %1 to %6 in order, and %2, %4 and %5 all get DeviceRightBgColor. The
    // background therefore stays the same in every state: hovering changes only the border, to
    // TextCheckedColor, and pressing changes the text colour as well.
    ui->pushButton_Download->setStyleSheet(
        QStringLiteral("QPushButton{ border-radius:8px; border: 2px solid rgb(%1); background-color: rgb(%2); "
                       "color: rgb(%3); }"
                       "QPushButton:hover{ background-color: rgb(%4); border: 2px solid rgb(%6); border-radius:8px; }"
                       "QPushButton:pressed{ color: rgb(%6); background-color: rgb(%5); border: 2px solid rgb(%6); "
                       "border-radius:8px; }")
            .arg(t.DeviceBorderColor, t.DeviceRightBgColor, t.TextDefaultColor, t.DeviceRightBgColor,
                 t.DeviceRightBgColor, t.TextCheckedColor));
    ui->pushButton_Download->setFont(font12);

    for (DKeyFunctionPage *page : qAsConst(m_pages))
        page->updateThemeStyle();

    const customButtonColorInfo colours = customButtonColorInfo::ofTheme(t);
    // Every table entry needs a button, because the result of functionButton() is used without a
    // null test.
    for (const Function &function : functionTable())
        functionButton(function.buttonId)->setColorInfo(colours);
}
