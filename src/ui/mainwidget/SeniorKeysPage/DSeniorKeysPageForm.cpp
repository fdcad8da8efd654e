/*
 * Builds the widget tree of the advanced-key editor in one pass and leaves pointers to the parts
 * the editor works with in the form's fields. The shared frame comes first and supplies the outer,
 * column and left-column layouts; the rest is then hung into those. The left column stacks an
 * operating page, which holds the DKS, MT and TGL pages above the list of entries, and an
 * empty-tip page. The right column holds the choice between single key and combination, with the
 * key picker below it. No signals are connected here, so texts, numbers and checked buttons are
 * only a starting state. The order in which pages are added fixes the indexes used to switch
 * between them.
 */
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPageForm.h"

#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/devicePage/FormBuilding.h"
#include "ui/widgets/MySlider.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace formBuilding;

namespace {

// The form's texts, translated in the editor's context.
struct Texts
{
    // Gives this plain struct a static tr() that looks texts up under the context DSeniorKeysPage.
    // The form is no QObject and has no tr() of its own, and another context name would miss the
    // translations filed for the editor.
    Q_DECLARE_TR_FUNCTIONS(DSeniorKeysPage)
};

// Makes a checkable key slot with a fixed first label. The label is not passed through tr() and is
// read as Latin-1, so it suits plain letters such as "A" but not UTF-8 text.
QToolButton *keyButton(QWidget *parent, const char *name, const char *label)
{
    auto *button = make<QToolButton>(parent, name);
    // Checkable lets a slot stay marked as the one being edited. It does not make slots exclusive:
    // a QToolButton is not auto-exclusive by default, so unchecking the neighbours needs a button
    // group or code outside this function.
    button->setCheckable(true);
    button->setText(QLatin1String(label));
    return button;
}

} // namespace

// Fills the fields from top to bottom, and later steps use earlier ones as parents, so moving a
// block up can hand a null parent or layout to it. Widgets end up owned by their Qt parents; the
// form itself only keeps plain pointers.
void SeniorKeysPageForm::setupUi(QDialog *dialog)
{
    // A name the caller has already given is kept, so style sheets or lookups that rely on it go
    // on matching.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DSeniorKeysPage"));
    // A starting size, not a limit; the layouts may still be given more or less room.
    dialog->resize(930, 650);
    dialog->setWindowTitle(QStringLiteral("DSeniorKeysPage"));
    // The frame is a bundle of pointers held only for this call. The widgets in it are copied to
    // fields, while the three layouts stay local because they are needed only to attach the parts
    // built below.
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
    auto *typeLayout = box<QHBoxLayout>(frame_TypeSel, "horizontalLayout_16", 6, 9, 0, 9, 0);
    radioButton_DKS = make<QRadioButton>(frame_TypeSel, "radioButton_DKS");
    radioButton_MT = make<QRadioButton>(frame_TypeSel, "radioButton_MT");
    radioButton_TGL = make<QRadioButton>(frame_TypeSel, "radioButton_TGL");
    // The three type buttons share one parent, and sibling radio buttons exclude each other by
    // default, so checking DKS below leaves exactly one type chosen.
    for (QRadioButton *radio : {radioButton_DKS, radioButton_MT, radioButton_TGL}) {
        radio->setMinimumSize(55, 18);
        typeLayout->addWidget(radio);
    }
    radioButton_DKS->setChecked(true);
    toolButton_ExplainInfo02 = make<QToolButton>(frame_TypeSel, "toolButton_ExplainInfo02");
    toolButton_ExplainInfo02->setFixedSize(16, 16);
    // A border-image is scaled to the button's rectangle, so the picture fills the fixed 16 by 16
    // whatever its own size is.
    toolButton_ExplainInfo02->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:/images/publicIco/question.png);}"));
    typeLayout->addWidget(toolButton_ExplainInfo02);
    // The stretch takes up the spare width, which keeps the radio buttons and "?" at the leading
    // edge and the create button at the trailing one.
    typeLayout->addStretch();
    pushButton_NewCreate = make<QPushButton>(frame_TypeSel, "pushButton_NewCreate");
    pushButton_NewCreate->setMinimumSize(100, 28);
    typeLayout->addWidget(pushButton_NewCreate);

    stackedWidget_Left = make<QStackedWidget>(frame_Left, "stackedWidget_Left");
    // Made without a parent because QStackedWidget::addWidget takes the page over later. Until
    // that call nothing owns it, so a return between the two would leak it; the pages below follow
    // the same pattern.
    page_SeniorKesOperate = make<QWidget>(nullptr, "page_SeniorKesOperate");
    auto *operateLayout = box<QVBoxLayout>(page_SeniorKesOperate, "verticalLayout_3", 0, 0, 0, 0, 0);
    stackedWidget_2 = make<QStackedWidget>(page_SeniorKesOperate, "stackedWidget_2");
    // The same height as widget_DksSetting, so the DKS page fits exactly and the list of entries
    // below does not jump when the type page changes.
    stackedWidget_2->setFixedHeight(230);

    // DKS page: four key buttons, the stroke points and the grid.
    page_DKS = make<QWidget>(nullptr, "page_DKS");
    auto *dksLayout = box<QHBoxLayout>(page_DKS, "horizontalLayout_13", 6, 0, 0, 0, 0);
    widget_DksSetting = make<QWidget>(page_DKS, "widget_DksSetting");
    // The fixed width is shared by two columns: the keys take 90 of the 450, which leaves at most
    // 360 for the stroke heads and the grid.
    widget_DksSetting->setFixedSize(450, 230);
    dksLayout->addWidget(widget_DksSetting);
    auto *dksSettingLayout = box<QHBoxLayout>(widget_DksSetting, "horizontalLayout_6", 0, 0, 0, 0, 0);
    QFrame *keyColumn = styled(widget_DksSetting, "frame_9");
    keyColumn->setFixedWidth(90);
    auto *keyColumnLayout = box<QVBoxLayout>(keyColumn, "verticalLayout_6", 0, 0, 52, 0, 0);
    frame_8 = styled(keyColumn, "frame_8");
    auto *keysLayout = box<QVBoxLayout>(frame_8, "verticalLayout_7", 6, 15, kDefaultMargin, 4, 6);
    const char *const keyNames[4] = {"toolButton_SeniorKey01", "toolButton_SeniorKey02", "toolButton_SeniorKey03",
                                     "toolButton_SeniorKey04"};
    const char *const keyLabels[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        // A stretch goes before each button but the first, which gives three equal gaps between
        // four buttons and none at the ends.
        if (i > 0)
            keysLayout->addStretch();
        toolButton_SeniorKey[i] = keyButton(frame_8, keyNames[i], keyLabels[i]);
        toolButton_SeniorKey[i]->setFixedWidth(60);
        toolButton_SeniorKey[i]->setMinimumHeight(30);
        keysLayout->addWidget(toolButton_SeniorKey[i]);
    }
    // The first slot starts out checked, so a slot is marked before the user has clicked one.
    toolButton_SeniorKey[0]->setChecked(true);
    keyColumnLayout->addWidget(frame_8);
    dksSettingLayout->addWidget(keyColumn);

    QFrame *gridColumn = styled(widget_DksSetting, "frame_7");
    auto *gridColumnLayout = box<QVBoxLayout>(gridColumn, "verticalLayout_5", 0, 0, 0, 0, 0);
    QFrame *strokeHead = styled(gridColumn, "frame_6");
    strokeHead->setFixedHeight(60);
    auto *strokeHeadLayout = box<QVBoxLayout>(strokeHead, "verticalLayout_8", 0, 0, 0, 3, 0);
    QFrame *strokeLabels = styled(strokeHead, "frame_10");
    auto *strokeLabelsLayout = box<QHBoxLayout>(strokeLabels, "horizontalLayout_10", 6, 0, 0, 0, 0);
    const char *const strokeNames[4] = {"label_Stroke01", "label_Stroke02", "label_Stroke03", "label_Stroke04"};
    const char *const strokeTexts[4] = {"1.0mm", "2.0mm", "3.0mm", "4.0mm"};
    // Each label is followed by a stretch, the last one too, which spreads the row into four
    // columns. The picture row below repeats this pattern so that picture i stands under label i;
    // change both loops together.
    for (int i = 0; i < 4; ++i) {
        label_Stroke[i] = make<QLabel>(strokeLabels, strokeNames[i]);
        label_Stroke[i]->setText(QLatin1String(strokeTexts[i]));
        strokeLabelsLayout->addWidget(label_Stroke[i]);
        strokeLabelsLayout->addStretch();
    }
    strokeHeadLayout->addWidget(strokeLabels);
    QFrame *upDown = styled(strokeHead, "frame_UpDown");
    // Set on the parent frame, this sheet cascades to the four picture buttons made inside it.
    upDown->setStyleSheet(QStringLiteral("QToolButton{border:1px solid rgb(185, 185, 185); border-radius:6px;}"
                                         "QToolButton:hover{}"));
    auto *upDownLayout = box<QHBoxLayout>(upDown, "horizontalLayout_12", 6, 1, 0, 0, 0);
    const char *const tipNames[4] = {"toolButton_StrokeTip01", "toolButton_StrokeTip02", "toolButton_StrokeTip03",
                                     "toolButton_StrokeTip04"};
    // Listed by column: the first two take the Down pictures, the last two the Up pictures. The
    // order has to match label_Stroke[0] to label_Stroke[3].
    const char *const tipIcons[4] = {":/images/DKS/Down02Def.png", ":/images/DKS/Down01Def.png",
                                     ":/images/DKS/Up02Def.png", ":/images/DKS/Up01Def.png"};
    for (int i = 0; i < 4; ++i) {
        // Only the frame and the object name keep hold of these buttons; the form has no field for
        // them, so code that wants one has to find it by name.
        auto *tip = make<QToolButton>(upDown, tipNames[i]);
        tip->setMinimumSize(35, 25);
        tip->setStyleSheet(QStringLiteral("QToolButton{}"));
        tip->setIcon(QIcon(QLatin1String(tipIcons[i])));
        tip->setIconSize(QSize(18, 18));
        // A picture of the stroke at the point above its column: pressing
        // it does nothing, so it is no Tab stop and lets the pointer by.
        tip->setFocusPolicy(Qt::NoFocus);
        tip->setAttribute(Qt::WA_TransparentForMouseEvents);
        upDownLayout->addWidget(tip);
        upDownLayout->addStretch();
    }
    strokeHeadLayout->addWidget(upDown);
    gridColumnLayout->addWidget(strokeHead);
    widget_DksDrawPage = make<QWidget>(gridColumn, "widget_DksDrawPage");
    // The #widget_DksDrawPage selector limits the rule to this widget. A bare border declaration
    // would also reach the widgets placed inside it.
    widget_DksDrawPage->setStyleSheet(QStringLiteral("QWidget#widget_DksDrawPage{border:0px solid rgb(128, 128, 128);}"));
    // The returned layout is not kept and nothing is added to it here: it is the empty place for
    // the grid.
    box<QHBoxLayout>(widget_DksDrawPage, "horizontalLayout_8", 6, 0, 6, 9, 6);
    gridColumnLayout->addWidget(widget_DksDrawPage);
    dksSettingLayout->addWidget(gridColumn);
    // Added first, so DKS is index 0 of stackedWidget_2; MT becomes 1 and TGL 2 by the later
    // calls. Reordering them changes what setCurrentIndex shows.
    stackedWidget_2->addWidget(page_DKS);

    // MT page: hold key, click key, hold duration.
    page_MT = make<QWidget>(nullptr, "page_MT");
    auto *mtLayout = box<QVBoxLayout>(page_MT, "verticalLayout_21", 6, 11, 11, 11, 11);
    frame_13 = styled(page_MT, "frame_13");
    auto *mtFrameLayout = box<QVBoxLayout>(frame_13, "verticalLayout_20", 0, kDefaultMargin, 0, kDefaultMargin, 0);
    // Together with the stretch at the end of this frame, this centres the MT controls vertically
    // in the fixed page height.
    mtFrameLayout->addStretch();
    QFrame *mtExplain = styled(frame_13, "frame_2");
    auto *mtExplainLayout = box<QVBoxLayout>(mtExplain, "verticalLayout_24", 6, 0, 0, 0, 3);
    label_MT_Explain = make<QLabel>(mtExplain, "label_MT_Explain");
    label_MT_Explain->setAlignment(Qt::AlignCenter);
    label_MT_Explain->setWordWrap(true);
    mtExplainLayout->addWidget(label_MT_Explain);
    mtFrameLayout->addWidget(mtExplain);
    QFrame *mtKeys = styled(frame_13, "frame_14");
    auto *mtKeysLayout = box<QHBoxLayout>(mtKeys, "horizontalLayout_15", 0, kDefaultMargin, 0, kDefaultMargin, 0);
    mtKeysLayout->addStretch();
    // The helper returns the button and hands its title label back through the pointer argument,
    // so one call fills two fields.
    toolButton_HoldKey = advancedKeyForms::titledKeyButton(mtKeys, mtKeysLayout, "frame_15", "verticalLayout_18",
                                                           "label_9", &label_9, "toolButton_HoldKey");
    toolButton_ClickKey = advancedKeyForms::titledKeyButton(mtKeys, mtKeysLayout, "frame_17", "verticalLayout_19",
                                                            "label_10", &label_10, "toolButton_ClickKey");
    for (QToolButton *button : {toolButton_HoldKey, toolButton_ClickKey})
        button->setFixedSize(90, 40);
    toolButton_HoldKey->setText(QStringLiteral("A"));
    toolButton_ClickKey->setText(QStringLiteral("B"));
    // Hold starts as the marked slot of the pair, as the first key does on the DKS page.
    toolButton_HoldKey->setChecked(true);
    mtKeysLayout->addStretch();
    mtFrameLayout->addWidget(mtKeys);
    QFrame *holdHead = styled(frame_13, "frame_19");
    auto *holdHeadLayout = box<QHBoxLayout>(holdHead, "horizontalLayout_21", 6, kDefaultMargin, 6, 9, 0);
    label_13 = make<QLabel>(holdHead, "label_13");
    holdHeadLayout->addWidget(label_13);
    holdHeadLayout->addStretch();
    mtFrameLayout->addWidget(holdHead);
    QFrame *holdRow = styled(frame_13, "frame_18");
    auto *holdRowLayout = box<QHBoxLayout>(holdRow, "horizontalLayout_18", 6, 0, 0, 0, 0);
    horizontalSlider_HoldDuration = make<MySlider>(holdRow, "horizontalSlider_HoldDuration");
    horizontalSlider_HoldDuration->setOrientation(Qt::Horizontal);
    // 340 wide where the row has the room; narrower where it has not (a
    // right-to-left row would otherwise push it past the frame's edge).
    horizontalSlider_HoldDuration->setMinimumWidth(200);
    horizontalSlider_HoldDuration->setMaximumWidth(340);
    // These are the slider's own units. Values outside the range are clamped, so 10 would become
    // 15 and 120 would become 100; the start value is the lower end.
    horizontalSlider_HoldDuration->setRange(15, 100);
    horizontalSlider_HoldDuration->setValue(15);
    holdRowLayout->addWidget(horizontalSlider_HoldDuration);
    label_HoldDuration = make<QLabel>(holdRow, "label_HoldDuration");
    // Room kept for the value text, so the slider beside it does not change width with each short
    // text, say from three digits to four.
    label_HoldDuration->setMinimumWidth(60);
    holdRowLayout->addWidget(label_HoldDuration);
    mtFrameLayout->addWidget(holdRow);
    mtFrameLayout->addStretch();
    mtLayout->addWidget(frame_13);
    stackedWidget_2->addWidget(page_MT);

    // TGL page: one key.
    page_TGL = make<QWidget>(nullptr, "page_TGL");
    auto *tglLayout = box<QVBoxLayout>(page_TGL, "verticalLayout_22", 6, 11, 11, 11, 11);
    frame_20 = styled(page_TGL, "frame_20");
    auto *tglFrameLayout = box<QVBoxLayout>(frame_20, "verticalLayout_23", 6, kDefaultMargin, 0, kDefaultMargin, 0);
    tglFrameLayout->addStretch();
    label_TGL_Explain = make<QLabel>(frame_20, "label_TGL_Explain");
    label_TGL_Explain->setAlignment(Qt::AlignCenter);
    label_TGL_Explain->setWordWrap(true);
    tglFrameLayout->addWidget(label_TGL_Explain);
    QFrame *tglKeyRow = styled(frame_20, "frame");
    auto *tglKeyLayout = box<QHBoxLayout>(tglKeyRow, "horizontalLayout_3", 6, kDefaultMargin, kDefaultMargin,
                                          kDefaultMargin, 0);
    tglKeyLayout->addStretch();
    toolButton_TglKey = keyButton(tglKeyRow, "toolButton_TglKey", "A");
    toolButton_TglKey->setFixedSize(90, 40);
    // The page has a single slot, so it is simply marked from the start.
    toolButton_TglKey->setChecked(true);
    tglKeyLayout->addWidget(toolButton_TglKey);
    tglKeyLayout->addStretch();
    tglFrameLayout->addWidget(tglKeyRow);
    tglFrameLayout->addStretch();
    tglLayout->addWidget(frame_20);
    stackedWidget_2->addWidget(page_TGL);
    operateLayout->addWidget(stackedWidget_2);

    // The list of entries.
    const advancedKeyForms::ListSection list = advancedKeyForms::listSection(page_SeniorKesOperate, false);
    frame_SeniorKeyEventList = list.frame;
    label_EventTotalNum = list.count;
    // Filler until the real count is set; it is not worked out from any entries.
    label_EventTotalNum->setText(QStringLiteral("10/40"));
    widget_5 = list.scrollSheetHost;
    scrollArea_2 = list.area;
    scrollAreaWidgetContents_2 = list.contents;
    verticalLayout_11 = list.rows;
    label_8 = list.emptyLabel;
    label_8->setText(Texts::tr("Senior keys is empty"));
    operateLayout->addWidget(frame_SeniorKeyEventList);
    // Index 0 of the left stack, the page with the controls and the list. The empty-tip page added
    // below gets index 1.
    stackedWidget_Left->addWidget(page_SeniorKesOperate);

    // The helper makes the page and passes its label back through the pointer, so label_TipInfo is
    // null until this call.
    page_EmptyTipAll = advancedKeyForms::emptyPage(&label_TipInfo);
    stackedWidget_Left->addWidget(page_EmptyTipAll);
    leftLayout->addWidget(stackedWidget_Left);

    // Right column: how a picked key is used, and the key picker.
    auto *right = make<QFrame>(widget_SeniorKeySetting, "frame_Right");
    auto *rightLayout = box<QVBoxLayout>(right, "verticalLayout_12", 0, 0, 0, 0, 0);
    frame_11 = styled(right, "frame_11");
    frame_11->setMinimumHeight(40);
    auto *modeLayout = box<QHBoxLayout>(frame_11, "horizontalLayout_23", 6, kDefaultMargin, 0, kDefaultMargin, 0);
    // These two have frame_11 as parent, so they exclude each other without touching the type
    // buttons, which sit in frame_TypeSel.
    radioButton_SingleKey = make<QRadioButton>(frame_11, "radioButton_SingleKey");
    radioButton_SingleKey->setMinimumSize(100, 18);
    radioButton_SingleKey->setChecked(true);
    modeLayout->addWidget(radioButton_SingleKey);
    radioButton_CombinationKeys = make<QRadioButton>(frame_11, "radioButton_CombinationKeys");
    modeLayout->addWidget(radioButton_CombinationKeys);
    modeLayout->addStretch();
    toolButton_ExplainInfo = make<QToolButton>(frame_11, "toolButton_ExplainInfo");
    toolButton_ExplainInfo->setFixedSize(16, 16);
    toolButton_ExplainInfo->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:/images/publicIco/question.png);}"));
    modeLayout->addWidget(toolButton_ExplainInfo);
    rightLayout->addWidget(frame_11);
    const advancedKeyForms::PickerSection picker = advancedKeyForms::pickerSection(right);
    widget_6 = picker.scrollSheetHost;
    scrollArea_3 = picker.area;
    scrollAreaWidgetContents_3 = picker.contents;
    verticalLayout_16 = picker.layout;
    rightLayout->addWidget(picker.widget);
    settingLayout->addWidget(right);

    frame_TipArea = styled(frame_Bg, "frame_TipArea");
    frame_TipArea->setMinimumHeight(60);
    auto *tipLayout = box<QHBoxLayout>(frame_TipArea, "horizontalLayout_4", 6, 3, 0, 3, 0);
    label_SmallTip = make<QLabel>(frame_TipArea, "label_SmallTip");
    label_SmallTip->setAlignment(Qt::AlignCenter);
    label_SmallTip->setWordWrap(true);
    tipLayout->addWidget(label_SmallTip);
    // Appended to the outer layout after everything the frame helper put there, so the tip area
    // comes last.
    bgLayout->addWidget(frame_TipArea);

    // tr() is evaluated once, when this runs. A language change afterwards does not alter these
    // texts; they have to be set again.
    radioButton_DKS->setText(Texts::tr("DKS"));
    radioButton_MT->setText(Texts::tr("MT"));
    radioButton_TGL->setText(Texts::tr("TGL"));
    // Starting text only: nothing in this function ties the label to the slider, so whoever moves
    // the slider must also update the label.
    label_HoldDuration->setText(QStringLiteral("1000MS"));
    // Both stacks start at their first page, which agrees with the DKS button checked above.
    // Changing one default means changing the other.
    stackedWidget_Left->setCurrentIndex(0);
    stackedWidget_2->setCurrentIndex(0);
}
