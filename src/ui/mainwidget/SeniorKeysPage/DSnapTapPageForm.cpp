/*
 * Builds the widget tree of the Snap Tap editor in one top-to-bottom pass and leaves pointers to
 * its parts in the form's members. The outer frame, the list, the empty page, the key picker and
 * the titled key buttons come from advancedKeyForms, and the code here fills the places they leave
 * open. The order of steps matters, because each part needs a parent or a layout made by an
 * earlier one, and the order of addWidget calls fixes both the position on screen and the page
 * numbers of the stacks. No signals are connected here.
 */
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPageForm.h"

#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/devicePage/FormBuilding.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace formBuilding;

namespace {

// The form's texts, translated in the editor's context.
struct Texts
{
    // Gives the struct a static tr() bound to the context "DSnapTapPage", so the form can
    // translate without being a QObject. The context is part of the lookup key: change it and
    // existing translations are no longer found.
    Q_DECLARE_TR_FUNCTIONS(DSnapTapPage)
};

} // namespace

// Expects a non-null dialog that has no layout yet, since editorFrame gives it its top-level one.
// Run it once per form, because a second run would overwrite the member pointers.
void SnapTapPageForm::setupUi(QDialog *dialog)
{
    // A name the caller has already set is kept, so style rules that select by that name still
    // match.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DSnapTapPage"));
    // Leaves room for the fixed parts: 910 for the setting area plus margins of 8 and 8 makes 926
    // of the 928 width, and 45 + 540 + 60 for title, setting area and bottom strip makes 645 of
    // the 661 height.
    dialog->resize(928, 661);
    dialog->setWindowTitle(QStringLiteral("DSnapTapPage"));
    // The widgets are copied into members for later use; the three layouts stay local because they
    // are needed only while building.
    const advancedKeyForms::EditorFrame frame = advancedKeyForms::editorFrame(dialog);
    frame_Bg = frame.background;
    frame_Title = frame.title;
    label_Title = frame.titleLabel;
    pushButton_Close = frame.close;
    widget_SeniorKeySetting = frame.settingArea;
    frame_Left = frame.left;
    frame_TypeSel = frame.typeRow;
    QVBoxLayout *bgLayout = frame.outer;
    QBoxLayout *settingLayout = frame.columns;
    QVBoxLayout *leftLayout = frame.leftColumn;
    // After the name, box takes the spacing and then the left, top, right and bottom margins: here
    // spacing 6 and margins 3, 0, 6, 0.
    auto *headLayout = box<QHBoxLayout>(frame_TypeSel, "horizontalLayout_16", 6, 3, 0, 6, 0);
    label = make<QLabel>(frame_TypeSel, "label");
    headLayout->addWidget(label);
    pushButton_SnapTapStatus = make<QPushButton>(frame_TypeSel, "pushButton_SnapTapStatus");
    pushButton_SnapTapStatus->setFixedSize(30, 20);
    headLayout->addWidget(pushButton_SnapTapStatus);
    lineEdit_Key01 = make<QLineEdit>(frame_TypeSel, "lineEdit_Key01");
    pushButton = make<QPushButton>(frame_TypeSel, "pushButton");
    pushButton->setFixedSize(22, 22);
    pushButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/publicIco/plusSel.png);}"));
    lineEdit_Key02 = make<QLineEdit>(frame_TypeSel, "lineEdit_Key02");
    // Both fields only display a key name; being read-only, they take no typed text.
    for (QLineEdit *edit : {lineEdit_Key01, lineEdit_Key02}) {
        edit->setMinimumHeight(28);
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(true);
    }
    headLayout->addWidget(lineEdit_Key01);
    headLayout->addWidget(pushButton);
    headLayout->addWidget(lineEdit_Key02);
    // The stretch takes the spare width, which pushes the button added after it to the right edge.
    headLayout->addStretch();
    pushButton_NewCreate = make<QPushButton>(frame_TypeSel, "pushButton_NewCreate");
    pushButton_NewCreate->setMinimumSize(100, 28);
    headLayout->addWidget(pushButton_NewCreate);

    stackedWidget_Left = make<QStackedWidget>(frame_Left, "stackedWidget_Left");
    // Stack pages are made without a parent; the stack takes ownership when addWidget receives
    // them.
    page_SnapTapOperate = make<QWidget>(nullptr, "page_SnapTapOperate");
    auto *operateLayout = box<QVBoxLayout>(page_SnapTapOperate, "verticalLayout_3", 0, 0, 0, 0, 0);
    auto *editorStack = make<QStackedWidget>(page_SnapTapOperate, "stackedWidget_2");
    // The fixed height gives the list section below all the remaining height of the column.
    editorStack->setFixedHeight(230);
    auto *pairPage = make<QWidget>(nullptr, "page_SnapTap");
    auto *pairLayout = box<QVBoxLayout>(pairPage, "verticalLayout_21", 6, 11, 11, 11, 11);
    frame_13 = styled(pairPage, "frame_13");
    auto *frame13Layout = box<QVBoxLayout>(frame_13, "verticalLayout_20", 0, kDefaultMargin, 0, kDefaultMargin, 0);
    frame13Layout->addStretch();
    QFrame *explain = styled(frame_13, "frame_2");
    auto *explainLayout = box<QVBoxLayout>(explain, "verticalLayout_24", 6, 0, 0, 0, 3);
    label_Explain = make<QLabel>(explain, "label_Explain");
    label_Explain->setAlignment(Qt::AlignCenter);
    label_Explain->setWordWrap(true);
    explainLayout->addWidget(label_Explain);
    frame13Layout->addWidget(explain);
    QFrame *keys = styled(frame_13, "frame_14");
    auto *keysLayout = box<QHBoxLayout>(keys, "horizontalLayout_15", 0, kDefaultMargin, 0, kDefaultMargin, 0);
    keysLayout->addStretch();
    // Writes the title label through the pointer argument and appends the button's frame to
    // keysLayout, so KEY01 stands left of KEY02.
    toolButton_Key01 = advancedKeyForms::titledKeyButton(keys, keysLayout, "frame_15", "verticalLayout_18", "label_9",
                                                         &label_9, "toolButton_Key01");
    toolButton_Key02 = advancedKeyForms::titledKeyButton(keys, keysLayout, "frame_17", "verticalLayout_19", "label_10",
                                                         &label_10, "toolButton_Key02");
    // Laid out at their minimum: 120 x 40.
    for (QToolButton *button : {toolButton_Key01, toolButton_Key02}) {
        button->setMinimumSize(120, 40);
        button->setMaximumSize(120, 40);
    }
    // The form starts with the first key chosen. Neither this code nor titledKeyButton groups the
    // two buttons, so checking one does not by itself uncheck the other.
    toolButton_Key01->setChecked(true);
    keysLayout->addStretch();
    frame13Layout->addWidget(keys);
    frame13Layout->addStretch();
    pairLayout->addWidget(frame_13);
    editorStack->addWidget(pairPage);
    operateLayout->addWidget(editorStack);

    // Passing true asks for the help button; with false, toolButton_ExplainInfo would stay null.
    const advancedKeyForms::ListSection list = advancedKeyForms::listSection(page_SnapTapOperate, true);
    frame_SeniorKeyEventList = list.frame;
    label_EventTotalNum = list.count;
    label_EventTotalNum->setText(QStringLiteral("0/20"));
    toolButton_ExplainInfo = list.help;
    widget_5 = list.scrollSheetHost;
    scrollArea_2 = list.area;
    scrollAreaWidgetContents_2 = list.contents;
    // This layout already ends in a stretch, so rows have to be inserted ahead of it; a plain
    // addWidget would put them below it.
    verticalLayout_11 = list.rows;
    label_8 = list.emptyLabel;
    label_8->setText(Texts::tr("Senior keys is empty"));
    operateLayout->addWidget(frame_SeniorKeyEventList);
    stackedWidget_Left->addWidget(page_SnapTapOperate);
    page_EmptyTipAll = advancedKeyForms::emptyPage(&label_TipInfo);
    stackedWidget_Left->addWidget(page_EmptyTipAll);
    leftLayout->addWidget(stackedWidget_Left);

    // Right column: every key of the keyboard, to pick from.
    auto *right = make<QFrame>(widget_SeniorKeySetting, "frame_Right");
    auto *rightLayout = box<QVBoxLayout>(right, "verticalLayout_12", 0, 0, 0, 0, 0);
    frame_11 = styled(right, "frame_11");
    frame_11->setMinimumHeight(40);
    auto *headRight = box<QHBoxLayout>(frame_11, "horizontalLayout_23", 6, kDefaultMargin, 0, kDefaultMargin, 0);
    headRight->addStretch();
    label_ExplainTip = make<QLabel>(frame_11, "label_ExplainTip");
    headRight->addWidget(label_ExplainTip);
    rightLayout->addWidget(frame_11);
    const advancedKeyForms::PickerSection picker = advancedKeyForms::pickerSection(right);
    widget_6 = picker.scrollSheetHost;
    scrollArea_3 = picker.area;
    scrollAreaWidgetContents_3 = picker.contents;
    verticalLayout_16 = picker.layout;
    rightLayout->addWidget(picker.widget);
    // The left column is already in this layout, so this one lands to its right. At the minimum
    // width of 910 it gets 910 - 3 - 3 - 450 = 454 pixels.
    settingLayout->addWidget(right);

    // Bottom strip: the save button.
    frame_TipArea = styled(frame_Bg, "frame_TipArea");
    frame_TipArea->setFixedHeight(60);
    auto *tipLayout = box<QHBoxLayout>(frame_TipArea, "horizontalLayout_4", 6, 3, 0, 3, 0);
    stackedWidget = make<QStackedWidget>(frame_TipArea, "stackedWidget");
    auto *tipPage = make<QWidget>(nullptr, "page_TipMsg");
    auto *tipPageLayout = box<QHBoxLayout>(tipPage, "horizontalLayout_3", 6, 0, 0, 0, 0);
    label_SmallTip = make<QLabel>(tipPage, "label_SmallTip");
    label_SmallTip->setAlignment(Qt::AlignCenter);
    label_SmallTip->setWordWrap(true);
    tipPageLayout->addWidget(label_SmallTip);
    stackedWidget->addWidget(tipPage);
    auto *savePage = make<QWidget>(nullptr, "page_SaveToKB");
    auto *saveLayout = box<QHBoxLayout>(savePage, "horizontalLayout_5", 6, kDefaultMargin, 0, kDefaultMargin, 0);
    saveLayout->addStretch();
    pushButton_SaveToDevice = make<QPushButton>(savePage, "pushButton_SaveToDevice");
    pushButton_SaveToDevice->setMinimumSize(250, 40);
    saveLayout->addWidget(pushButton_SaveToDevice);
    saveLayout->addStretch();
    stackedWidget->addWidget(savePage);
    tipLayout->addWidget(stackedWidget);
    bgLayout->addWidget(frame_TipArea);

    lineEdit_Key01->setText(QStringLiteral("FN"));
    lineEdit_Key02->setText(QStringLiteral("R_Shift"));
    // Page numbers follow the addWidget order: 0 is page_SnapTapOperate and 1 is page_EmptyTipAll.
    stackedWidget_Left->setCurrentIndex(0);
    editorStack->setCurrentIndex(0);
    // Starts on page 1, the save button; page 0 holds label_SmallTip.
    stackedWidget->setCurrentIndex(1);
}
