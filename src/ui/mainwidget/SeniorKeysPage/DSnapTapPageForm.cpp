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
using advancedKeyForms::scrollArea;

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("DSnapTapPage", source);
}

} // namespace

void SnapTapPageForm::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DSnapTapPage"));
    dialog->resize(928, 661);
    dialog->setWindowTitle(QStringLiteral("DSnapTapPage"));
    auto *outer = box<QVBoxLayout>(dialog, "verticalLayout", 0, 0, 0, 0, 0);
    frame_Bg = styled(dialog, "frame_Bg");
    outer->addWidget(frame_Bg);
    auto *bgLayout = box<QVBoxLayout>(frame_Bg, "verticalLayout_2", 0, 0, 0, 0, 0);
    frame_Title = advancedKeyForms::titleStrip(frame_Bg, &label_Title, &pushButton_Close);
    bgLayout->addWidget(frame_Title);

    QFrame *mainConfig = styled(frame_Bg, "frame_MainConfig");
    auto *mainLayout = box<QHBoxLayout>(mainConfig, "horizontalLayout_2", 0, 8, 0, 8, 0);
    widget_SeniorKeySetting = styled(mainConfig, "widget_SeniorKeySetting");
    widget_SeniorKeySetting->setMinimumSize(910, 540);
    mainLayout->addWidget(widget_SeniorKeySetting);
    auto *settingLayout = box<QHBoxLayout>(widget_SeniorKeySetting, "horizontalLayout_11", 0, 3, 0, 3, 3);

    // Left column: the switch and the keyboard's binding keys, the pair
    // editor and the list.
    frame_Left = styled(widget_SeniorKeySetting, "frame_Left");
    frame_Left->setFixedWidth(450);
    auto *leftLayout = box<QVBoxLayout>(frame_Left, "verticalLayout_9", 0, 0, 0, 0, 0);
    frame_TypeSel = styled(frame_Left, "frame_TypeSel");
    frame_TypeSel->setMinimumHeight(40);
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
    for (QLineEdit *edit : {lineEdit_Key01, lineEdit_Key02}) {
        edit->setMinimumHeight(28);
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(true);
    }
    headLayout->addWidget(lineEdit_Key01);
    headLayout->addWidget(pushButton);
    headLayout->addWidget(lineEdit_Key02);
    headLayout->addStretch();
    pushButton_NewCreate = make<QPushButton>(frame_TypeSel, "pushButton_NewCreate");
    pushButton_NewCreate->setMinimumSize(100, 28);
    headLayout->addWidget(pushButton_NewCreate);
    leftLayout->addWidget(frame_TypeSel);

    stackedWidget_Left = make<QStackedWidget>(frame_Left, "stackedWidget_Left");
    page_SnapTapOperate = make<QWidget>(nullptr, "page_SnapTapOperate");
    auto *operateLayout = box<QVBoxLayout>(page_SnapTapOperate, "verticalLayout_3", 0, 0, 0, 0, 0);
    auto *editorStack = make<QStackedWidget>(page_SnapTapOperate, "stackedWidget_2");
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
    const auto keyBox = [&](const char *frameName, const char *layoutName, const char *labelName, QLabel **keyLabel,
                            const char *buttonName, QToolButton **button) {
        QFrame *frame = styled(keys, frameName);
        auto *layout = box<QVBoxLayout>(frame, layoutName, 6, kDefaultMargin, 6, kDefaultMargin, 6);
        *keyLabel = make<QLabel>(frame, labelName);
        (*keyLabel)->setAlignment(Qt::AlignCenter);
        layout->addWidget(*keyLabel);
        *button = make<QToolButton>(frame, buttonName);
        (*button)->setCheckable(true);
        (*button)->setMinimumSize(120, 40);
        (*button)->setMaximumSize(120, 40);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(6, 0, 6, 0);
        row->addWidget(*button);
        layout->addLayout(row);
        keysLayout->addWidget(frame);
    };
    keyBox("frame_15", "verticalLayout_18", "label_9", &label_9, "toolButton_Key01", &toolButton_Key01);
    keyBox("frame_17", "verticalLayout_19", "label_10", &label_10, "toolButton_Key02", &toolButton_Key02);
    toolButton_Key01->setChecked(true);
    keysLayout->addStretch();
    frame13Layout->addWidget(keys);
    frame13Layout->addStretch();
    pairLayout->addWidget(frame_13);
    editorStack->addWidget(pairPage);
    operateLayout->addWidget(editorStack);

    frame_SeniorKeyEventList = styled(page_SnapTapOperate, "frame_SeniorKeyEventList");
    auto *listLayout = box<QVBoxLayout>(frame_SeniorKeyEventList, "verticalLayout_10", 3, 9, 0, 9, 6);
    QFrame *countRow = styled(frame_SeniorKeyEventList, "frame_16");
    auto *countLayout = box<QHBoxLayout>(countRow, "horizontalLayout_17", 6, 0, 3, 0, 3);
    label_EventTotalNum = make<QLabel>(countRow, "label_EventTotalNum");
    label_EventTotalNum->setMinimumHeight(25);
    label_EventTotalNum->setText(QStringLiteral("0/20"));
    countLayout->addWidget(label_EventTotalNum);
    toolButton_ExplainInfo = make<QToolButton>(countRow, "toolButton_ExplainInfo");
    toolButton_ExplainInfo->setFixedSize(16, 16);
    toolButton_ExplainInfo->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:/images/publicIco/question.png);}"));
    countLayout->addWidget(toolButton_ExplainInfo);
    listLayout->addWidget(countRow);
    auto *listStack = make<QStackedWidget>(frame_SeniorKeyEventList, "stackedWidget_3");
    auto *listPage = make<QWidget>(nullptr, "page_EventList");
    auto *listPageLayout = box<QVBoxLayout>(listPage, "verticalLayout_13", 6, 0, 0, 0, 0);
    widget_5 = make<QWidget>(listPage, "widget_5");
    auto *w5Layout = box<QHBoxLayout>(widget_5, "horizontalLayout_14", 0, 0, 0, 0, 0);
    scrollArea_2 = scrollArea(widget_5, "scrollArea_2", "scrollAreaWidgetContents_2", &scrollAreaWidgetContents_2,
                              "verticalLayout_11", &verticalLayout_11);
    verticalLayout_11->addStretch();
    w5Layout->addWidget(scrollArea_2);
    listPageLayout->addWidget(widget_5);
    listStack->addWidget(listPage);
    auto *emptyListPage = make<QWidget>(nullptr, "page_00002");
    auto *emptyListLayout = box<QVBoxLayout>(emptyListPage, "verticalLayout_14", 0, 0, 0, 0, 0);
    emptyListLayout->addStretch();
    label_8 = make<QLabel>(emptyListPage, "label_8");
    label_8->setAlignment(Qt::AlignCenter);
    label_8->setText(text("Senior keys is empty"));
    emptyListLayout->addWidget(label_8);
    emptyListLayout->addStretch();
    listStack->addWidget(emptyListPage);
    listLayout->addWidget(listStack);
    operateLayout->addWidget(frame_SeniorKeyEventList);
    stackedWidget_Left->addWidget(page_SnapTapOperate);
    page_EmptyTipAll = advancedKeyForms::emptyPage(&label_TipInfo);
    stackedWidget_Left->addWidget(page_EmptyTipAll);
    leftLayout->addWidget(stackedWidget_Left);
    settingLayout->addWidget(frame_Left);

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
    auto *allKeys = make<QWidget>(right, "widget_AllKeys");
    allKeys->setMinimumHeight(420);
    auto *allKeysLayout = box<QVBoxLayout>(allKeys, "verticalLayout_15", 6, 6, 0, 6, 3);
    widget_6 = make<QWidget>(allKeys, "widget_6");
    auto *w6Layout = box<QVBoxLayout>(widget_6, "verticalLayout_17", 0, 0, 0, 0, 0);
    scrollArea_3 = scrollArea(widget_6, "scrollArea_3", "scrollAreaWidgetContents_3", &scrollAreaWidgetContents_3,
                              "verticalLayout_16", &verticalLayout_16);
    w6Layout->addWidget(scrollArea_3);
    allKeysLayout->addWidget(widget_6);
    rightLayout->addWidget(allKeys);
    settingLayout->addWidget(right);
    bgLayout->addWidget(mainConfig);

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
    stackedWidget_Left->setCurrentIndex(0);
    editorStack->setCurrentIndex(0);
    listStack->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(1);
}
