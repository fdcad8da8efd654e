/*
 * Builds the whole widget tree of the trigger settings page in code and fills in its texts. The
 * small helpers in the unnamed namespace make the repeated pieces (frames, rows, spacers, slider
 * blocks, calibration panels), and setupUi joins them into a menu column beside a stack of five
 * function pages. Widgets needed later are stored in members, which retranslateUi then reads to
 * set the captions. The order in setupUi matters: build and store the widgets, put the pages into
 * their stack, set the texts, choose the start pages and connect slots by object name last.
 */
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"

#include "ui/mainwidget/devicePage/FormBuilding.h"

#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MySlider.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using formBuilding::make;
using formBuilding::styled;

// Makes a frame that draws no border: NoFrame removes the shape and the zero line width leaves no
// room reserved for one, so a layout inside gets the full area apart from its own margins.
QFrame *plainFrame(QWidget *parent, const char *name)
{
    QFrame *f = make<QFrame>(parent, name);
    f->setFrameShape(QFrame::NoFrame);
    f->setLineWidth(0);
    return f;
}

// d: the style's default margin on that side.
constexpr int d = formBuilding::kDefaultMargin;

// Spacing comes before the margins, which run left, top, right, bottom. Margins left out are zero,
// not the style's; pass d for a side that should follow the style. For example row(frame_004, 6,
// d, 0, d, 0) means 6 between items, style margins left and right, none above or below. The name
// comes last and may be left null for a layout that nobody looks up.
QHBoxLayout *row(QWidget *w, int spacing, int l = 0, int t = 0, int r = 0, int b = 0, const char *name = nullptr)
{
    return formBuilding::box<QHBoxLayout>(w, name, spacing, l, t, r, b);
}

// Takes the same arguments in the same order as row, but stacks its items downwards.
QVBoxLayout *column(QWidget *w, int spacing, int l = 0, int t = 0, int r = 0, int b = 0, const char *name = nullptr)
{
    return formBuilding::box<QVBoxLayout>(w, name, spacing, l, t, r, b);
}

// The width is only a preference: Expanding lets the spacer grow into free space and also shrink
// to nothing when the row is tight. The height has the Minimum policy, so h is a real lower bound
// on the height of the row. The layout takes ownership of the item.
void hSpacer(QBoxLayout *layout, int w, int h)
{
    layout->addItem(new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// The counterpart of hSpacer for columns: h may shrink to zero or grow, while w is a lower bound
// on the column's width. Placed last in a column, it soaks up the surplus height and keeps the
// widgets above it at the top.
void vSpacer(QBoxLayout *layout, int w, int h)
{
    layout->addItem(new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// The question mark is a border-image, which is stretched over the button, so the fixed 16 by 16
// size also sets the size of the picture. The text is cleared in retranslateUi, since it would be
// drawn on top of the image.
QToolButton *explainButton(QWidget *parent, const char *name)
{
    QToolButton *button = make<QToolButton>(parent, name);
    button->setFixedSize(16, 16);
    button->setStyleSheet(QStringLiteral("QToolButton{border-image:url(:/images/publicIco/question.png);}"));
    return button;
}

// The start value is bounded by the range the slider has at this moment, so it must lie inside
// that range. It is set before any slot is connected by name, and so triggers none of those.
MySlider *horizontalSlider(QWidget *parent, const char *name, int value)
{
    MySlider *slider = make<MySlider>(parent, name);
    slider->setOrientation(Qt::Horizontal);
    slider->setValue(value);
    return slider;
}

// A slider block: caption frame with its label, slider frame with the
// slider holder, the value-box placeholder and (for the rapid-trigger
// blocks) a value label.
struct Block
{
    // These pointers are only borrowed: the widgets belong to their Qt parents, and copying a
    // Block copies addresses, not widgets. setupUi keeps a Block just long enough to move its
    // pointers into the members.
    QFrame *block;
    QLabel *caption;
    QHBoxLayout *sliderRow;
    MySlider *slider;
    // Starts out as an empty box to the right of the slider. Its layout is handed back with it, so
    // that a value box can be placed there without searching for the layout.
    QWidget *placeholder;
    QHBoxLayout *placeholderLayout;
    // Null when the block was built without a value name, as for the two dead zone blocks.
    QLabel *value;
};

// Builds the block from the outside in and returns the parts a caller needs. sliderRowName and
// valueName may be null: the first leaves the row unnamed, the second leaves out the value label.
// The block is not yet in any layout of the parent, so the caller has to add b.block itself.
Block sliderBlock(QWidget *parent, const char *blockName, const char *captionFrame, const char *captionName,
                  const char *sliderFrame, const char *sliderRowName, const char *holderName, const char *sliderName,
                  int sliderValue, const char *placeholderName, const char *placeholderLayoutName,
                  const char *valueName)
{
    // The braces set every pointer to null, which is what makes b.value dependable when no value
    // label is created below.
    Block b{};
    b.block = styled(parent, blockName);
    QVBoxLayout *blockLayout = column(b.block, 0);
    QFrame *caption = styled(b.block, captionFrame);
    // The spacer in the caption row asks for at least 20 in height and this caps the frame at 20,
    // so the caption stays 20 high however tall the block becomes. Surplus height goes to the
    // slider frame.
    caption->setMaximumHeight(20);
    QHBoxLayout *captionRow = row(caption, 6);
    b.caption = make<QLabel>(caption, captionName);
    captionRow->addWidget(b.caption);
    hSpacer(captionRow, 115, 20);
    QFrame *sliders = styled(b.block, sliderFrame);
    sliders->setMinimumHeight(30);
    b.sliderRow = row(sliders, 9, 0, 0, 0, 0, sliderRowName);
    QFrame *holder = styled(sliders, holderName);
    holder->setMinimumHeight(25);
    QHBoxLayout *holderRow = row(holder, 6, 10, 0, 0, 0);
    b.slider = horizontalSlider(holder, sliderName, sliderValue);
    holderRow->addWidget(b.slider);
    b.placeholder = make<QWidget>(sliders, placeholderName);
    // Reserves the room for the value box while the placeholder is still empty, so the slider does
    // not take the whole row and then jump when the box is put in.
    b.placeholder->setMinimumWidth(135);
    b.placeholderLayout = row(b.placeholder, 0, 0, 0, 0, 0, placeholderLayoutName);
    // The order of these calls is the order on screen from left to right: slider, value box, then
    // the optional label.
    b.sliderRow->addWidget(holder);
    b.sliderRow->addWidget(b.placeholder);
    if (valueName) {
        b.value = make<QLabel>(sliders, valueName);
        b.value->setAlignment(Qt::AlignCenter);
        b.sliderRow->addWidget(b.value);
    }
    blockLayout->addWidget(caption);
    blockLayout->addWidget(sliders);
    return b;
}

// A calibration panel: heading frame with the heading and its explanation
// button, the start button and the explanation text.
template <typename Heading>
QFrame *calibrationPanel(QWidget *parent, const char *panelName, const char *headingFrame, Heading **heading,
                         const char *headingName, QToolButton **explain, const char *explainName, QPushButton **start,
                         const char *startName, const char *textFrame, int textSpacing, QLabel **text,
                         const char *textName)
{
    // The results go out through heading, explain, start and text, which are written without a
    // null check, so each must point at a real member. The Heading type is deduced from the member
    // passed in, which lets one panel be headed by a label and another by a check box. As with
    // sliderBlock, the caller must add the returned panel to a layout.
    QFrame *panel = plainFrame(parent, panelName);
    // setupUi counts on this width: two panels and the gap of 20 between them make 300 + 20 + 300
    // = 620, the maximum width given to stackedWidget_Calibration. Change these numbers together.
    panel->setFixedWidth(300);
    QVBoxLayout *panelLayout = column(panel, 1);
    QFrame *head = styled(panel, headingFrame);
    QHBoxLayout *headRow = row(head, 0, 2, 0, 0, 0);
    *heading = make<Heading>(head, headingName);
    *explain = explainButton(head, explainName);
    headRow->addWidget(*heading);
    headRow->addWidget(*explain);
    *start = make<QPushButton>(panel, startName);
    (*start)->setMinimumHeight(35);
    QFrame *textBox = styled(panel, textFrame);
    textBox->setMinimumHeight(50);
    // Only the top and bottom margins follow the style; left and right are zero, so the wrapped
    // text can use the full width of the panel.
    QVBoxLayout *textLayout = column(textBox, textSpacing, 0, d, 0, d);
    *text = make<QLabel>(textBox, textName);
    (*text)->setWordWrap(true);
    textLayout->addWidget(*text);
    panelLayout->addWidget(head);
    panelLayout->addWidget(*start);
    panelLayout->addWidget(textBox);
    vSpacer(panelLayout, 20, 40);
    return panel;
}

// The handle is 16 high on a groove of 6, and the two margins of -5 let it stick out evenly above
// and below: 6 + 5 + 5 = 16. If the groove or handle height changes, the margins must change too
// or the handle is squeezed or off centre. The sheet is set on a container and reaches the sliders
// inside it.
const char *const kSliderSheet =
    "QSlider::groove:horizontal{height: 6px; border:0px; border-radius:3px; background:rgb(255,196,123);}"
    "QSlider::handle:horizontal{width: 16px; height: 16px; margin-top: -5px; margin-bottom: -5px; "
    "border-image: url(:/images/DKS/slider.png);}"
    "QSlider::sub-page:horizontal{border-radius:3px; background:rgb(255,143,31);}";

} // namespace

namespace Ui {

// Call it once for each page object: every call creates a new set of widgets and overwrites the
// member pointers. Members are usable only after it returns, because several are filled in late
// from local Block values.
void DTriggerSettingPage::setupUi(QWidget *page)
{
    // A name the caller has already given is kept; only a nameless page gets the default.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DTriggerSettingPage"));
    page->resize(1269, 340);
    // Clears a sheet set on the page before this call, so styling by the caller on the page itself
    // has to come after setupUi. The sheets below sit on inner frames and are not affected.
    page->setStyleSheet(QString());
    QHBoxLayout *pageRow = row(page, 0, 0, 0, 0, 0, "horizontalLayout");

    // ---- the function menu ----
    frame_004 = styled(page, "frame_004");
    // Style sheets pass down to child widgets, and stackedWidget_ALL is a child of this frame, so
    // these rules reach all five function pages as well as the menu. A sheet set on a widget
    // further in, such as label_10 or label_Tip, overrides them. The first rule picks its frame by
    // object name, so renaming frame_AAA would silently drop it.
    frame_004->setStyleSheet(QStringLiteral(
        "QFrame#frame_AAA{border: 0px solid rgb(52, 52, 86); border-radius:8px;}"
        "QLabel{color: rgb(158, 158, 158); font: 75 10pt \"Microsoft YaHei\";}"
        "QCheckBox{color: rgb(158, 158, 158); font: 75 10pt \"Microsoft YaHei\";}"
        "QCheckBox:checked{color: rgb(255, 143, 31);}"
        "QCheckBox::indicator{width: 13px; height: 13px;}"
        "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
        "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"
        "QPushButton{color: rgb(205, 205, 205); font: 75 11pt \"Microsoft YaHei\"; border: 2px solid rgb(52, 52, 86); "
        "border-radius: 8px;}"
        "QPushButton:hover{border: 2px solid rgb(255, 143, 31);}"
        "QPushButton:pressed{color: rgb(255, 143, 31); border: 2px solid rgb(255, 143, 31);}"));
    QHBoxLayout *menuRow = row(frame_004, 6, d, 0, d, 0, "horizontalLayout_40");
    frame_28 = styled(frame_004, "frame_28");
    QVBoxLayout *menuColumn = column(frame_28, 0);
    frame_29 = styled(frame_28, "frame_29");
    frame_29->setMinimumHeight(30);
    QHBoxLayout *titleRow = row(frame_29, 0);
    label_10 = make<QLabel>(frame_29, "label_10");
    label_10->setStyleSheet(QStringLiteral("color: rgb(158, 158, 158); font: 75 12pt \"Microsoft YaHei\";"));
    titleRow->addWidget(label_10);
    frame_30 = styled(frame_28, "frame_30");
    QVBoxLayout *buttons = column(frame_30, 6, 10, 1, 6, d);
    // Holds the addresses of the members, so the loop below can both create a button and store it.
    // The two arrays are parallel and the loop count of 5 must match their length. The order is
    // also the order of the pages in stackedWidget_ALL: travel 0, axial 1, calibration 2, rate 3,
    // dead zone 4.
    CustomButton **menu[] = {&toolButton_Travel, &toolButton_Axial, &toolButton_Calibration, &toolButton_Rate,
                             &toolButton_DeadZone};
    const char *menuNames[] = {"toolButton_Travel", "toolButton_Axial", "toolButton_Calibration", "toolButton_Rate",
                               "toolButton_DeadZone"};
    for (int i = 0; i < 5; ++i) {
        *menu[i] = make<CustomButton>(frame_30, menuNames[i]);
        (*menu[i])->setMinimumSize(200, 30);
        (*menu[i])->setCheckable(true);
        buttons->addWidget(*menu[i]);
    }
    // Must agree with the page chosen at the end of setupUi, index 0, or the menu would mark one
    // function while another is shown.
    toolButton_Travel->setChecked(true);
    menuColumn->addWidget(frame_29);
    menuColumn->addWidget(frame_30);
    vSpacer(menuColumn, 20, 40);
    menuRow->addWidget(frame_28);
    stackedWidget_ALL = make<QStackedWidget>(frame_004, "stackedWidget_ALL");
    menuRow->addWidget(stackedWidget_ALL);
    pageRow->addWidget(frame_004);

    // ---- 0: travel and rapid trigger ----
    page_TravelKeys = make<QWidget>(nullptr, "page_TravelKeys");
    QHBoxLayout *travelRow = row(page_TravelKeys, 0);
    frame_004A = styled(page_TravelKeys, "frame_004A");
    QHBoxLayout *travelInner = row(frame_004A, 15, 9, 9, 0, d);
    frame_AAA = styled(frame_004A, "frame_AAA");
    // The width is shared out by the row below: 695 less margins of 4 and 5, the gap of 30 and the
    // key picture of 174 leaves 482 for the scrolling settings in frame_3. Widening the picture or
    // the gap takes that much from the settings.
    frame_AAA->setFixedWidth(695);
    QHBoxLayout *settingsRow = row(frame_AAA, 30, 4, 2, 5, 1);
    frame_3 = styled(frame_AAA, "frame_3");
    frame_3->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:transparent; width:4px; margin: 3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgb(75,75,111); min-height: 20px; border-radius: 2px;}"
        "QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background:rgb(52,52,86); border-radius:2px;}"));
    QVBoxLayout *scrollColumn = column(frame_3, 2, 3, 0, 6, 0);
    scrollArea = make<QScrollArea>(frame_3, "scrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the area resize its contents to the visible width, so the geometry set on the contents
    // below is only a starting size. Vertical scrolling begins once the contents need more height
    // than the area has.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setGeometry(0, 0, 467, 323);
    // The selector names this one widget, so the background colour is not inherited by the labels,
    // frames and sliders inside it.
    scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}"));
    QVBoxLayout *contents = column(scrollAreaWidgetContents, 3);

    frame_18 = styled(scrollAreaWidgetContents, "frame_18");
    frame_18->setStyleSheet(QLatin1String(kSliderSheet));
    QVBoxLayout *travelColumn = column(frame_18, 0);
    label_9 = make<QLabel>(frame_18, "label_9");
    // The text wraps but may not grow beyond this height, so a translation that needs more lines
    // is cut off. Check the longest language when changing the text or the font.
    label_9->setMaximumHeight(38);
    label_9->setWordWrap(true);
    frame_22 = styled(frame_18, "frame_22");
    QHBoxLayout *captionRow = row(frame_22, 6);
    label_8 = make<QLabel>(frame_22, "label_8");
    captionRow->addWidget(label_8);
    frame_21 = styled(frame_18, "frame_21");
    frame_21->setMinimumHeight(30);
    // This row has the same shape as the one in sliderBlock but is built by hand, so a change
    // there does not reach it. Keep the minimum height of 30 and the placeholder width of 135 in
    // step if the sliders are to line up.
    horizontalLayout_31 = row(frame_21, 9, 0, 0, 0, 0, "horizontalLayout_31");
    frame_23 = styled(frame_21, "frame_23");
    QHBoxLayout *travelHolder = row(frame_23, 0, 10, 0, 0, 0);
    horizontalSlider_TriggerTravel = horizontalSlider(frame_23, "horizontalSlider_TriggerTravel", 10);
    travelHolder->addWidget(horizontalSlider_TriggerTravel);
    widget_TriggerTravel = make<QWidget>(frame_21, "widget_TriggerTravel");
    widget_TriggerTravel->setMinimumWidth(135);
    horizontalLayout_33 = row(widget_TriggerTravel, 0, 0, 0, 0, 0, "horizontalLayout_33");
    horizontalLayout_31->addWidget(frame_23);
    horizontalLayout_31->addWidget(widget_TriggerTravel);
    travelColumn->addWidget(label_9);
    travelColumn->addWidget(frame_22);
    travelColumn->addWidget(frame_21);

    frame_Bottom = styled(scrollAreaWidgetContents, "frame_Bottom");
    QVBoxLayout *bottomColumn = column(frame_Bottom, 0, 2, 0, 0, 0);
    frame = plainFrame(frame_Bottom, "frame");
    QHBoxLayout *quickRow = row(frame, 6);
    checkBox_QuickTrigger = make<QCheckBox>(frame, "checkBox_QuickTrigger");
    toolButton_QuickTriggerExplain = explainButton(frame, "toolButton_QuickTriggerExplain");
    quickRow->addWidget(checkBox_QuickTrigger);
    quickRow->addWidget(toolButton_QuickTriggerExplain);
    frame_15 = styled(frame_Bottom, "frame_15");
    frame_15->setMaximumHeight(40);
    QHBoxLayout *quickExplainRow = row(frame_15, 6, 10, 0, 0, 2);
    label_QuickExplain = make<QLabel>(frame_15, "label_QuickExplain");
    label_QuickExplain->setWordWrap(true);
    quickExplainRow->addWidget(label_QuickExplain);
    checkBox_SecondarySensitivity = make<QCheckBox>(frame_Bottom, "checkBox_SecondarySensitivity");
    frame_SecondExplain = styled(frame_Bottom, "frame_SecondExplain");
    frame_SecondExplain->setMaximumHeight(38);
    QHBoxLayout *secondExplainRow = row(frame_SecondExplain, 6, 10, 0, 0, 0);
    label_SecondExplain = make<QLabel>(frame_SecondExplain, "label_SecondExplain");
    label_SecondExplain->setWordWrap(true);
    secondExplainRow->addWidget(label_SecondExplain);
    bottomColumn->addWidget(frame);
    bottomColumn->addWidget(frame_15);
    bottomColumn->addWidget(checkBox_SecondarySensitivity);
    bottomColumn->addWidget(frame_SecondExplain);

    stackedWidget = make<QStackedWidget>(scrollAreaWidgetContents, "stackedWidget");
    // Leaves room for the tallest page, which has two blocks: each needs 20 for its caption and at
    // least 30 for its slider, so 2 x 50 = 100 fits under 105. A third block or a taller row needs
    // a higher limit.
    stackedWidget->setMaximumHeight(105);
    // Set again here because stackedWidget is a sibling of frame_18, not a child, and so gets
    // nothing from the sheet on that frame.
    stackedWidget->setStyleSheet(QLatin1String(kSliderSheet));
    page_SecondClose = make<QWidget>(nullptr, "page_SecondClose");
    QVBoxLayout *closeColumn = column(page_SecondClose, 0);
    Block b2 = sliderBlock(page_SecondClose, "frame_Top_2", "frame_9", "label_3", "frame_10", "horizontalLayout_15",
                           "frame_SliderNum_2", "horizontalSlider_PressReleaseJourney", 10, "widget_PressReleaseJourney",
                           "horizontalLayout_28", "label_Journey3");
    closeColumn->addWidget(b2.block);
    vSpacer(closeColumn, 20, 0);
    page_SecondOpen = make<QWidget>(nullptr, "page_SecondOpen");
    QVBoxLayout *openColumn = column(page_SecondOpen, 0);
    Block b3 = sliderBlock(page_SecondOpen, "frame_Top_3", "frame_11", "label_4", "frame_12", "horizontalLayout_18",
                           "frame_SliderNum_3", "horizontalSlider_PressJourney", 10, "widget_PressJourney",
                           "horizontalLayout_29", "label_PressJourneySecond4");
    b3.slider->setSingleStep(1);
    Block b4 = sliderBlock(page_SecondOpen, "frame_Top_4", "frame_13", "label_5", "frame_14", "horizontalLayout_21",
                           "frame_SliderNum_4", "horizontalSlider_ReleaseJourney", 20, "widget_ReleaseJourney",
                           "horizontalLayout_30", "label_ReleaseJourneySecond5");
    b4.slider->setSliderPosition(20);
    openColumn->addWidget(b3.block);
    openColumn->addWidget(b4.block);
    vSpacer(openColumn, 20, 40);
    page_Other = make<QWidget>(nullptr, "page_Other");
    QVBoxLayout *otherColumn = column(page_Other, 0);
    frame_Top = styled(page_Other, "frame_Top");
    QVBoxLayout *antiShakeColumn = column(frame_Top, 0);
    frame_2 = styled(frame_Top, "frame_2");
    QHBoxLayout *antiShakeCaption = row(frame_2, 6);
    label = make<QLabel>(frame_2, "label");
    antiShakeCaption->addWidget(label);
    hSpacer(antiShakeCaption, 115, 20);
    frame_7 = styled(frame_Top, "frame_7");
    QHBoxLayout *antiShakeRow = row(frame_7, 3);
    frame_SliderNum = styled(frame_7, "frame_SliderNum");
    frame_SliderNum->setMinimumHeight(40);
    // Left empty at this point and kept in a member, so that the control can be added to it later.
    // The minimum height of 40 on its frame holds the space open until then.
    horizontalLayout_6 = row(frame_SliderNum, 6, 0, 0, 0, 0, "horizontalLayout_6");
    label_AntiShake = make<QLabel>(frame_7, "label_AntiShake");
    label_AntiShake->setMaximumWidth(25);
    label_AntiShake->setAlignment(Qt::AlignCenter);
    antiShakeRow->addWidget(frame_SliderNum);
    antiShakeRow->addWidget(label_AntiShake);
    antiShakeColumn->addWidget(frame_2);
    antiShakeColumn->addWidget(frame_7);
    otherColumn->addWidget(frame_Top);
    vSpacer(otherColumn, 20, 0);
    // The order fixes the indexes used to switch pages: 0 has one slider for press and release
    // together, 1 has a slider for each, 2 has the anti shake setting.
    stackedWidget->addWidget(page_SecondClose);
    stackedWidget->addWidget(page_SecondOpen);
    stackedWidget->addWidget(page_Other);

    // Moves the parts of the three blocks into the members. This has to happen before
    // retranslateUi runs, since it writes to the captions and value labels through these members.
    frame_Top_2 = b2.block;
    label_3 = b2.caption;
    horizontalLayout_15 = b2.sliderRow;
    horizontalSlider_PressReleaseJourney = b2.slider;
    widget_PressReleaseJourney = b2.placeholder;
    horizontalLayout_28 = b2.placeholderLayout;
    label_Journey3 = b2.value;
    frame_Top_3 = b3.block;
    label_4 = b3.caption;
    horizontalLayout_18 = b3.sliderRow;
    horizontalSlider_PressJourney = b3.slider;
    widget_PressJourney = b3.placeholder;
    horizontalLayout_29 = b3.placeholderLayout;
    label_PressJourneySecond4 = b3.value;
    frame_Top_4 = b4.block;
    label_5 = b4.caption;
    horizontalLayout_21 = b4.sliderRow;
    horizontalSlider_ReleaseJourney = b4.slider;
    widget_ReleaseJourney = b4.placeholder;
    horizontalLayout_30 = b4.placeholderLayout;
    label_ReleaseJourneySecond5 = b4.value;

    contents->addWidget(frame_18);
    contents->addWidget(frame_Bottom);
    contents->addWidget(stackedWidget);
    vSpacer(contents, 20, 0);
    // The contents already have their layout and children here, so the area can size them at once.
    // The call also makes the scroll area the owner of the widget, which was created without a
    // parent.
    scrollArea->setWidget(scrollAreaWidgetContents);
    scrollColumn->addWidget(scrollArea);

    widget_TriggerKeyBg = make<QWidget>(frame_AAA, "widget_TriggerKeyBg");
    // The border-image is stretched to fit the widget, so the fixed size keeps the picture from
    // being distorted when the page is resized. Of the height of 220, the bottom margin takes 15
    // and the display 140, which leaves 65 above for the explanation button.
    widget_TriggerKeyBg->setFixedSize(174, 220);
    widget_TriggerKeyBg->setStyleSheet(
        QStringLiteral("QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}"));
    QVBoxLayout *keyBgColumn = column(widget_TriggerKeyBg, 0, 3, 0, 3, 15);
    frame_8 = styled(widget_TriggerKeyBg, "frame_8");
    frame_8->setStyleSheet(QStringLiteral("QToolButton{border: 0px solid rgb(185, 185, 185); border-radius: 6px;}"));
    QVBoxLayout *keyBgTop = column(frame_8, 0);
    frame_17 = styled(frame_8, "frame_17");
    QHBoxLayout *explainRow = row(frame_17, 6);
    hSpacer(explainRow, 139, 10);
    toolButton_MagneticKeyExplain = explainButton(frame_17, "toolButton_MagneticKeyExplain");
    explainRow->addWidget(toolButton_MagneticKeyExplain);
    keyBgTop->addWidget(frame_17);
    vSpacer(keyBgTop, 20, 40);
    frame_0001 = plainFrame(widget_TriggerKeyBg, "frame_0001");
    frame_0001->setMinimumHeight(20);
    frame_0001->setStyleSheet(QStringLiteral("QFrame#frame_0001{border: 0px solid rgb(0, 255, 255); border-radius: 0px;}"));
    QHBoxLayout *displayRow = row(frame_0001, 0);
    widget_SensitivityShow = make<QWidget>(frame_0001, "widget_SensitivityShow");
    widget_SensitivityShow->setFixedHeight(140);
    // Empty for now and kept in a member; whatever is added to it appears over the lower part of
    // the key picture.
    verticalLayout_4 = column(widget_SensitivityShow, 0, 0, 0, 0, 0, "verticalLayout_4");
    displayRow->addWidget(widget_SensitivityShow);
    keyBgColumn->addWidget(frame_8);
    keyBgColumn->addWidget(frame_0001);

    settingsRow->addWidget(frame_3);
    settingsRow->addWidget(widget_TriggerKeyBg);
    travelInner->addWidget(frame_AAA);
    hSpacer(travelInner, 353, 20);
    travelRow->addWidget(frame_004A);

    // ---- 1: switch types ----
    page_Axial = make<QWidget>(nullptr, "page_Axial");
    QHBoxLayout *axialRow = row(page_Axial, 6, 11, 11, 11, 11);
    frame_31 = styled(page_Axial, "frame_31");
    QVBoxLayout *axialColumn = column(frame_31, 3, 0, 0, d, 0);
    frame_33 = styled(frame_31, "frame_33");
    QHBoxLayout *axialExplainRow = row(frame_33, 6, d, 0, d, 0);
    label_AxialTypeExplain = make<QLabel>(frame_33, "label_AxialTypeExplain");
    label_AxialTypeExplain->setWordWrap(true);
    axialExplainRow->addWidget(label_AxialTypeExplain);
    frame_32 = styled(frame_31, "frame_32");
    QHBoxLayout *axialListRow = row(frame_32, 6, 5, 0, 5, 0);
    stackedWidget_2 = make<QStackedWidget>(frame_32, "stackedWidget_2");
    page_AxialTypeList = make<QWidget>(nullptr, "page_AxialTypeList");
    QHBoxLayout *listRow = row(page_AxialTypeList, 6);
    widget_4 = make<QWidget>(page_AxialTypeList, "widget_4");
    widget_4->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:transparent; width:4px; margin: 3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgba(250,250,250,20%); min-height: 20px; border-radius: 1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(250,250,250,30%);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background:rgb(35,35,35); border-radius:4px;}"));
    QHBoxLayout *scrollRow = row(widget_4, 0);
    scrollArea_2 = make<QScrollArea>(widget_4, "scrollArea_2");
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With no horizontal bar, an entry whose minimum width exceeds the visible width is cut off at
    // the side instead of becoming scrollable.
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_2->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = make<QWidget>(nullptr, "scrollAreaWidgetContents_2");
    scrollAreaWidgetContents_2->setGeometry(0, 0, 100, 30);
    verticalLayout_27 = column(scrollAreaWidgetContents_2, 0, 0, 0, 0, 0, "verticalLayout_27");
    // This spacer is the only item in the list's layout. Entries have to be inserted in front of
    // it, for instance at index 0 while the list is empty; appended ones would land below it and
    // be pushed to the bottom.
    vSpacer(verticalLayout_27, 20, 40);
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    scrollRow->addWidget(scrollArea_2);
    listRow->addWidget(widget_4);
    page_NoHave = make<QWidget>(nullptr, "page_NoHave");
    // The rule has no object name, so it covers label_Tip too. The label's own sheet adds just the
    // colour and font, and the dark rounded background still comes from here.
    page_NoHave->setStyleSheet(QStringLiteral("QWidget{border-radius: 8px; background: rgb(25,25,25);}"));
    QHBoxLayout *noHaveRow = row(page_NoHave, 6, 11, 11, 11, 11);
    label_Tip = make<QLabel>(page_NoHave, "label_Tip");
    label_Tip->setAlignment(Qt::AlignCenter);
    label_Tip->setStyleSheet(QStringLiteral("color: rgb(255, 49, 53); font: 75 16pt \"Microsoft YaHei\";"));
    noHaveRow->addWidget(label_Tip);
    // Index 0 is the list and index 1 the notice shown in its place; code that switches between
    // them depends on this order.
    stackedWidget_2->addWidget(page_AxialTypeList);
    stackedWidget_2->addWidget(page_NoHave);
    axialListRow->addWidget(stackedWidget_2);
    axialColumn->addWidget(frame_33);
    axialColumn->addWidget(frame_32);
    axialRow->addWidget(frame_31);

    // ---- 2: calibration ----
    page_CalibrationKeys = make<QWidget>(nullptr, "page_CalibrationKeys");
    QHBoxLayout *calibrationRow = row(page_CalibrationKeys, 0, 0, 2, 0, 0);
    frame_24 = styled(page_CalibrationKeys, "frame_24");
    QHBoxLayout *calibrationInner = row(frame_24, 6, 18, d, d, d);
    stackedWidget_Calibration = make<QStackedWidget>(frame_24, "stackedWidget_Calibration");
    // Exactly the two 300 wide panels of page_ModeOld plus their gap of 20. On page_ModeNew the
    // single panel uses 300 and the spacer after it takes up to 320, which keeps the panel at the
    // left.
    stackedWidget_Calibration->setMaximumWidth(620);
    page_ModeOld = make<QWidget>(nullptr, "page_ModeOld");
    QHBoxLayout *oldRow = row(page_ModeOld, 20);
    frame_RightBottom_2 = calibrationPanel(page_ModeOld, "frame_RightBottom_2", "frame_34", &label_6, "label_6",
                                           &toolButton_Explain_2, "toolButton_Explain_2",
                                           &pushButton_KeyCalibration_AllKeys, "pushButton_KeyCalibration_AllKeys",
                                           "frame_37", 6, &label_AllKeysCalibration, "label_AllKeysCalibration");
    frame_RightBottom = calibrationPanel(page_ModeOld, "frame_RightBottom", "frame_19", &checkBox_CalibrationMode,
                                         "checkBox_CalibrationMode", &toolButton_Explain, "toolButton_Explain",
                                         &pushButton_KeyCalibration, "pushButton_KeyCalibration", "frame_35", 0,
                                         &label_OneKeyCalibration, "label_OneKeyCalibration");
    oldRow->addWidget(frame_RightBottom_2);
    oldRow->addWidget(frame_RightBottom);
    page_ModeNew = make<QWidget>(nullptr, "page_ModeNew");
    QHBoxLayout *newRow = row(page_ModeNew, 6);
    frame_RightBottom_3 = calibrationPanel(page_ModeNew, "frame_RightBottom_3", "frame_20", &label_7, "label_7",
                                           &toolButton_Explain_3, "toolButton_Explain_3",
                                           &pushButton_KeyCalibration_AnyKeys, "pushButton_KeyCalibration_AnyKeys",
                                           "frame_36", 0, &label_AnyKeysCalibration, "label_AnyKeysCalibration");
    newRow->addWidget(frame_RightBottom_3);
    hSpacer(newRow, 40, 20);
    stackedWidget_Calibration->addWidget(page_ModeOld);
    stackedWidget_Calibration->addWidget(page_ModeNew);
    frame_CCC = styled(frame_24, "frame_CCC");
    frame_CCC->setFixedWidth(250);
    QVBoxLayout *sideColumn = column(frame_CCC, 5, 3, 0, d, 0);
    frame_16 = styled(frame_CCC, "frame_16");
    QHBoxLayout *icoRow = row(frame_16, 6, 3, 3, 3, 3);
    toolButton_LeftIco = make<QToolButton>(frame_16, "toolButton_LeftIco");
    toolButton_LeftIco->setMinimumSize(35, 25);
    toolButton_LeftIco->setIcon(QIcon(QStringLiteral(":/images/DKS/Down02Sel.png")));
    toolButton_RightIco = make<QToolButton>(frame_16, "toolButton_RightIco");
    toolButton_RightIco->setMinimumSize(35, 25);
    toolButton_RightIco->setIcon(QIcon(QStringLiteral(":/images/DKS/Up02Sel.png")));
    // Three equal spacers, before, between and after the two icons, share the free width evenly
    // and so keep the icons spread symmetrically.
    hSpacer(icoRow, 40, 20);
    icoRow->addWidget(toolButton_LeftIco);
    hSpacer(icoRow, 40, 20);
    icoRow->addWidget(toolButton_RightIco);
    hSpacer(icoRow, 40, 20);
    pushButton_ResetSensitivity = make<QPushButton>(frame_CCC, "pushButton_ResetSensitivity");
    pushButton_ResetSensitivity->setMinimumHeight(35);
    pushButton_ResetSensitivity->setIcon(QIcon(QStringLiteral(":/images/Reset.png")));
    pushButton_ResetSensitivity->setIconSize(QSize(20, 20));
    sideColumn->addWidget(frame_16);
    sideColumn->addWidget(pushButton_ResetSensitivity);
    vSpacer(sideColumn, 20, 40);
    calibrationInner->addWidget(stackedWidget_Calibration);
    hSpacer(calibrationInner, 40, 20);
    calibrationInner->addWidget(frame_CCC);
    calibrationRow->addWidget(frame_24);

    // ---- 3: report rate ----
    page_RateReturn = make<QWidget>(nullptr, "page_RateReturn");
    QHBoxLayout *rateRow = row(page_RateReturn, 0);
    frame_25 = styled(page_RateReturn, "frame_25");
    QHBoxLayout *rateInner = row(frame_25, 6, 18, d, d, d);
    frame_Center = styled(frame_25, "frame_Center");
    frame_Center->setFixedWidth(300);
    QVBoxLayout *rateColumn = column(frame_Center, 0, 0, 0, 0, 20);
    frame_6 = styled(frame_Center, "frame_6");
    QHBoxLayout *rateCaption = row(frame_6, 6);
    label_2 = make<QLabel>(frame_6, "label_2");
    rateCaption->addWidget(label_2);
    hSpacer(rateCaption, 134, 20);
    frame_5 = styled(frame_Center, "frame_5");
    QHBoxLayout *rateSliderRow = row(frame_5, 3);
    frame_SliderRateNum = styled(frame_5, "frame_SliderRateNum");
    frame_SliderRateNum->setMinimumHeight(35);
    // Left empty like horizontalLayout_6, for a control to be added; label_Rate stands to its
    // right.
    horizontalLayout_9 = row(frame_SliderRateNum, 6, 0, 0, 0, 0, "horizontalLayout_9");
    label_Rate = make<QLabel>(frame_5, "label_Rate");
    label_Rate->setMaximumWidth(25);
    label_Rate->setAlignment(Qt::AlignCenter);
    rateSliderRow->addWidget(frame_SliderRateNum);
    rateSliderRow->addWidget(label_Rate);
    frame_4 = styled(frame_Center, "frame_4");
    QVBoxLayout *radios = column(frame_4, 6, 11, 11, 11, 11);
    radioButton_1K = make<QRadioButton>(frame_4, "radioButton_1K");
    radioButton_2K = make<QRadioButton>(frame_4, "radioButton_2K");
    radioButton_4K = make<QRadioButton>(frame_4, "radioButton_4K");
    radioButton_8K = make<QRadioButton>(frame_4, "radioButton_8K");
    // Radio buttons with the same parent exclude each other, so all four must stay direct children
    // of frame_4 or more than one could be checked. The start choice agrees with the 1K that
    // retranslateUi writes to label_Rate.
    radioButton_1K->setChecked(true);
    for (QRadioButton *radio : {radioButton_1K, radioButton_2K, radioButton_4K, radioButton_8K})
        radios->addWidget(radio);
    rateColumn->addWidget(frame_6);
    rateColumn->addWidget(frame_5);
    rateColumn->addWidget(frame_4);
    vSpacer(rateColumn, 20, 40);
    frame_BBB = styled(frame_25, "frame_BBB");
    frame_BBB->setFixedWidth(250);
    QVBoxLayout *applyColumn = column(frame_BBB, 3, 3, 0, d, 6);
    pushButton_TriggerApply = make<QPushButton>(frame_BBB, "pushButton_TriggerApply");
    pushButton_TriggerApply->setMinimumHeight(35);
    pushButton_TriggerApply->setIcon(QIcon(QStringLiteral(":/images/ApplySel.png")));
    pushButton_TriggerApply->setIconSize(QSize(20, 20));
    checkBox_IntensityTracking = make<QCheckBox>(frame_BBB, "checkBox_IntensityTracking");
    applyColumn->addWidget(pushButton_TriggerApply);
    // The stretch between the two widgets holds the apply button at the top of the column and the
    // check box at the bottom.
    vSpacer(applyColumn, 20, 40);
    vSpacer(applyColumn, 20, 40);
    vSpacer(applyColumn, 20, 40);
    applyColumn->addWidget(checkBox_IntensityTracking);
    rateInner->addWidget(frame_Center);
    // The page starts 1269 wide, less than the 300 + 959 + 250 asked for here, so the spacer
    // normally gets less than its preferred width. It simply pushes frame_BBB to the right edge.
    hSpacer(rateInner, 959, 20);
    rateInner->addWidget(frame_BBB);
    rateRow->addWidget(frame_25);

    // ---- 4: dead zones ----
    page_DeadZone = make<QWidget>(nullptr, "page_DeadZone");
    QHBoxLayout *deadRow = row(page_DeadZone, 0);
    frame_26 = styled(page_DeadZone, "frame_26");
    // These sliders lie outside frame_18 and stackedWidget, so they need the sheet on their own
    // container.
    frame_26->setStyleSheet(QLatin1String(kSliderSheet));
    QHBoxLayout *deadInner = row(frame_26, 6, 11, 11, 11, 11);
    frame_41 = styled(frame_26, "frame_41");
    QVBoxLayout *deadColumn = column(frame_41, 6, d, 0, d, d);
    frame_42 = styled(frame_41, "frame_42");
    QHBoxLayout *deadCaption = row(frame_42, 6);
    label_13 = make<QLabel>(frame_42, "label_13");
    deadCaption->addWidget(label_13);
    hSpacer(deadCaption, 40, 20);
    // Both dead zone blocks pass null for the row name and for the value name. Their value pointer
    // is therefore null, and no member is set from it below.
    Block b6 = sliderBlock(frame_41, "frame_Top_6", "frame_39", "label_12", "frame_40", nullptr, "frame_SliderNum_6",
                           "horizontalSlider_DeadZone_Top", 10, "widget_DeadZone_Top", "horizontalLayout_58", nullptr);
    b6.slider->setSingleStep(1);
    Block b5 = sliderBlock(frame_41, "frame_Top_5", "frame_27", "label_11", "frame_38", nullptr, "frame_SliderNum_5",
                           "horizontalSlider_DeadZone_Bottom", 20, "widget_DeadZone_Bottom", "horizontalLayout_54",
                           nullptr);
    b5.slider->setSliderPosition(20);
    deadColumn->addWidget(frame_42);
    deadColumn->addWidget(b6.block);
    deadColumn->addWidget(b5.block);
    vSpacer(deadColumn, 20, 40);
    deadInner->addWidget(frame_41);
    hSpacer(deadInner, 40, 20);
    deadRow->addWidget(frame_26);
    frame_Top_6 = b6.block;
    label_12 = b6.caption;
    horizontalSlider_DeadZone_Top = b6.slider;
    widget_DeadZone_Top = b6.placeholder;
    horizontalLayout_58 = b6.placeholderLayout;
    frame_Top_5 = b5.block;
    label_11 = b5.caption;
    horizontalSlider_DeadZone_Bottom = b5.slider;
    widget_DeadZone_Bottom = b5.placeholder;
    horizontalLayout_54 = b5.placeholderLayout;

    // Sets the page indexes, which must follow the order of the menu buttons. Adding a page also
    // gives it a parent, since each was created without one; from then on the stack owns and
    // deletes it.
    for (QWidget *function : {page_TravelKeys, page_Axial, page_CalibrationKeys, page_RateReturn, page_DeadZone})
        stackedWidget_ALL->addWidget(function);

    // Runs only now because it writes to widgets on all five pages through the members, every one
    // of which must be set by this point.
    retranslateUi(page);
    // Start state: the travel page, the single press and release slider, the list of switch types
    // and the two panel calibration page. As this comes before the slots are connected by name,
    // those slots do not see these changes.
    stackedWidget_ALL->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(0);
    stackedWidget_2->setCurrentIndex(0);
    stackedWidget_Calibration->setCurrentIndex(0);
    // Finds slots on the page named on_<object name>_<signal> and connects them to the children
    // with those names. It has to come last: a widget not yet under the page through its parents
    // would not be found. Renaming a widget's object name breaks such a connection without a
    // compile error.
    QMetaObject::connectSlotsByName(page);
}

// Looks the texts up again on each call, so it can be repeated after a change of language. It
// touches captions only, not slider positions or check states, and needs setupUi to have run
// first.
void DTriggerSettingPage::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QStringLiteral("DTriggerSettingPage"));
    label_10->setText(tr("Function:"));
    toolButton_Travel->setText(tr("Travel"));
    toolButton_Axial->setText(tr("Axial"));
    toolButton_Calibration->setText(tr("Calibration"));
    toolButton_Rate->setText(tr("Rate"));
    toolButton_DeadZone->setText(tr("DeadZone"));
    label_9->setText(tr("Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys."));
    label_8->setText(tr("Key Trigger Travel"));
    checkBox_QuickTrigger->setText(tr("Quick trigger"));
    label_QuickExplain->setText(tr("Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button."));
    checkBox_SecondarySensitivity->setText(tr("Secondary sensitivity"));
    label_SecondExplain->setText(tr("You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting)."));
    label_3->setText(tr("Press/Release"));
    label_4->setText(tr("Press"));
    label_5->setText(tr("Release"));
    // The travel values here, and the 0 and 1K further down, are start texts and not read from the
    // sliders. A repeated call puts them back, so the caller must write the current values again
    // afterwards.
    label_Journey3->setText(QStringLiteral("0.1mm"));
    label_PressJourneySecond4->setText(QStringLiteral("0.1mm"));
    label_ReleaseJourneySecond5->setText(QStringLiteral("0.1mm"));
    label->setText(tr("Key anti shake"));
    label_AntiShake->setText(QStringLiteral("0"));
    label_AxialTypeExplain->setText(tr("Axial Type Explain"));
    label_Tip->setText(tr("No custom features added"));
    label_6->setText(tr("All keys calibration"));
    checkBox_CalibrationMode->setText(tr("Into calibration mode"));
    label_7->setText(tr("Keys calibration"));
    pushButton_KeyCalibration_AllKeys->setText(tr("Start calibration"));
    pushButton_KeyCalibration->setText(tr("Start calibration"));
    pushButton_KeyCalibration_AnyKeys->setText(tr("Start calibration"));
    label_AllKeysCalibration->setText(tr("Explain"));
    label_OneKeyCalibration->setText(tr("Explain"));
    label_AnyKeysCalibration->setText(tr("Explain"));
    pushButton_ResetSensitivity->setText(tr("Reset sensitivity"));
    label_2->setText(tr("Rate return"));
    label_Rate->setText(tr("1K"));
    radioButton_1K->setText(tr("1K"));
    radioButton_2K->setText(tr("2K"));
    radioButton_4K->setText(tr("4K"));
    radioButton_8K->setText(tr("8K"));
    pushButton_TriggerApply->setText(tr("Apply"));
    checkBox_IntensityTracking->setText(tr("Intensity tracking"));
    label_13->setText(tr("Dead zone"));
    label_12->setText(tr("Top dead zone"));
    label_11->setText(tr("Bottom dead zone"));
    // These buttons show just a picture, from a style sheet or an icon. The empty text keeps
    // letters from being drawn over it.
    for (QToolButton *picture : {toolButton_QuickTriggerExplain, toolButton_MagneticKeyExplain, toolButton_Explain,
                                 toolButton_Explain_2, toolButton_Explain_3, toolButton_LeftIco, toolButton_RightIco})
        picture->setText(QString());
}

} // namespace Ui
