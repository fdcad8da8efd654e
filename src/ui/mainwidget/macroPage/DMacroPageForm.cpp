// The macro editor's form: a title bar, three columns (macro group with the
// delay setting and the record button; event list; insert and property
// panels) and a tip strip.

#include "ui/mainwidget/macroPage/DMacroPageForm.h"

#include "ui/mainwidget/macroPage/macroPageWidgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands the same pointer back with its own type, so a widget or layout
// can be made, named and stored in one expression. The style sheets below select by this name, as
// in QFrame#frame_2, so a changed name loses its style without any error.
template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Every frame starts as a raised styled panel. The ones that only group other widgets get "border:
// none" through their name afterwards, so that no box is drawn around them.
QFrame *frame(QWidget *parent, const char *name)
{
    auto *f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// Giving the widget to the constructor installs the layout on it at once. A widget holds one
// layout only, so this is called once for each widget. The margins run left, top, right, bottom.
QVBoxLayout *vbox(QWidget *on, int spacing, int l, int t, int r, int b)
{
    auto *layout = new QVBoxLayout(on);
    layout->setSpacing(spacing);
    layout->setContentsMargins(l, t, r, b);
    return layout;
}

// The horizontal counterpart of vbox, with the same order of margins and the same rule of one
// layout for each widget.
QHBoxLayout *hbox(QWidget *on, int spacing, int l, int t, int r, int b)
{
    auto *layout = new QHBoxLayout(on);
    layout->setSpacing(spacing);
    layout->setContentsMargins(l, t, r, b);
    return layout;
}

// A square picture button: one number serves as width and height, 20 unless the caller asks for
// another, as the event list's footer does with 18.
QPushButton *pictureButton(QWidget *parent, const char *name, const QString &picture, int size = 20)
{
    return macroPageWidgets::pictureButton(parent, name, picture, QSize(size, size));
}

// A gap that takes the spare width and can shrink to nothing, as its 40 pixels are only a wish.
// Its height of 20 is a minimum, so the row cannot get lower than that. Two of them around a group
// centre it.
void hSpacer(QBoxLayout *layout)
{
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Takes the spare height of a column and can shrink to nothing; the height given is only the
// preferred one. Where several stand in one layout they divide the spare height between them.
void vSpacer(QBoxLayout *layout, int height = 40)
{
    layout->addItem(new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// A scroll area whose content widget holds a vertical layout ending in a
// spacer; the rows go above the spacer.
QScrollArea *listArea(QWidget *host, const char *name, const char *contentsName, const char *layoutName,
                      QWidget **contents, QVBoxLayout **rows)
{
    // Returns the area and hands the content widget and its layout back through the two pointers,
    // which must not be null. The caller later adds its rows through that layout.
    auto *area = named(new QScrollArea(host), name);
    // The rows are the Tab stops (a scrolled row comes into view); the
    // area itself is none.
    area->setFocusPolicy(Qt::NoFocus);
    // Together with the line width of 0 this leaves no border of its own; the frame around the
    // host draws it.
    area->setFrameShape(QFrame::NoFrame);
    area->setLineWidth(0);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Rows are never scrolled sideways, so what is wider than the area is cut off. The minimum
    // widths given to the hosts, 280 and 300, keep room for the rows.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the size of the area. Without this it would stay at its own size, and
    // neither would the rows fill the width nor the spacer the height.
    area->setWidgetResizable(true);
    *contents = named(new QWidget, contentsName);
    *rows = named(vbox(*contents, 0, 0, 0, 0, 0), layoutName);
    // This spacer is the last item and pushes the rows to the top. Rows have to be inserted before
    // it by index, as insertEventItem does; a plain addWidget would put them below it.
    vSpacer(*rows, 337);
    // The content widget was made without a parent; setWidget takes ownership of it. Qt wants its
    // layout to be in place by then, so this comes last.
    area->setWidget(*contents);
    return area;
}

} // namespace

// Builds the whole widget tree and fills the pointers of m_form, which must already point to a
// Form, and the two row layouts. It is meant to run once, before any method that uses those. The
// widgets belong to their Qt parents, so the Form only borrows them. Neither signals nor the
// choice of a radio button are set up here.
void DMacroPage::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("DMacroPage"));
    setWindowTitle(QStringLiteral("DMacroPage"));
    // The page holds a single background frame without margins; the title, the columns and the tip
    // strip are stacked inside it.
    auto *body = vbox(this, 0, 0, 0, 0, 0);
    f.frame_Bg = frame(this, "frame_Bg");
    body->addWidget(f.frame_Bg);
    auto *bg = vbox(f.frame_Bg, 0, 0, 0, 0, 0);

    // Title bar.
    f.frame_Title = frame(f.frame_Bg, "frame_Title");
    f.frame_Title->setFixedHeight(45);
    // The uneven margins balance the close button: on the right, 12 of margin, 20 of button and 6
    // of spacing make 38, against 35 on the left. Logo and title therefore stand within two pixels
    // of the middle.
    auto *title = hbox(f.frame_Title, 6, 35, 6, 12, 6);
    hSpacer(title);
    f.frame_LogoSet = frame(f.frame_Title, "frame_LogoSet");
    f.frame_LogoSet->setFixedSize(20, 20);
    // The rule names the frame by its object name, so that it does not reach other frames; frame()
    // has already set that name.
    f.frame_LogoSet->setStyleSheet(QStringLiteral("QFrame#frame_LogoSet{border-image:url(:/images/drovikLogo.png);}"));
    title->addWidget(f.frame_LogoSet);
    f.label_Title = named(new QLabel(f.frame_Title), "label_Title");
    title->addWidget(f.label_Title);
    hSpacer(title);
    f.pushButton_Close = pictureButton(f.frame_Title, "pushButton_Close", QStringLiteral(":/images/mainpage/closeWindow"));
    title->addWidget(f.pushButton_Close);
    bg->addWidget(f.frame_Title);

    auto *work = frame(f.frame_Bg, "frame_2");
    // Only this frame loses its border. A rule without the name would also take the borders of the
    // panels inside it.
    work->setStyleSheet(QStringLiteral("QFrame#frame_2{border: none;}"));
    auto *columns = hbox(work, 10, 9, 9, 9, 9);
    // The stretch gives the columns all the height that the title bar and the tip strip leave,
    // when the window grows.
    bg->addWidget(work, 1);

    // Left column: macro group, delay setting, record button.
    f.frame_Left = named(new QFrame(work), "frame_Left");
    // The column has two parts with a gap of 15: the macro group, which grows, and the delay frame
    // of fixed height.
    auto *left = vbox(f.frame_Left, 15, 0, 0, 0, 0);
    f.frame_29 = frame(f.frame_Left, "frame_29");
    auto *group = vbox(f.frame_29, 0, 0, 0, 0, 0);
    auto *groupHead = frame(f.frame_29, "frame");
    groupHead->setFixedHeight(35);
    groupHead->setStyleSheet(QStringLiteral("QFrame#frame{border: none;}"));
    auto *head = hbox(groupHead, 10, 10, 0, 10, 0);
    f.label_MacroGroup = named(new QLabel(groupHead), "label_MacroGroup");
    head->addWidget(f.label_MacroGroup);
    hSpacer(head);
    // By default Tab follows the order in which widgets are made. Import is made before Add here,
    // as they stand on screen; a change of this order changes the way the keyboard goes.
    f.pushButton_Import = pictureButton(groupHead, "pushButton_Import", QStringLiteral(":/images/macro/download"));
    f.pushButton_Add = pictureButton(groupHead, "pushButton_Add", QStringLiteral(":/images/macro/add"));
    head->addWidget(f.pushButton_Import);
    head->addWidget(f.pushButton_Add);
    group->addWidget(groupHead);
    f.frame_3 = frame(f.frame_29, "frame_3");
    auto *listFrame = vbox(f.frame_3, 6, 3, 3, 3, 3);
    f.widget_4 = named(new QWidget(f.frame_3), "widget_4");
    // Keeps the macro rows readable: the list has no horizontal scroll bar, so the column must not
    // get narrower than its rows need.
    f.widget_4->setMinimumWidth(280);
    auto *host4 = vbox(f.widget_4, 0, 0, 0, 0, 0);
    // Also sets m_macroListLayout, the layout that takes the macro rows; it cannot be used before
    // this line.
    f.scrollArea_2 = listArea(f.widget_4, "scrollArea_2", "scrollAreaWidgetContents_2", "verticalLayout_17",
                              &f.scrollAreaWidgetContents_2, &m_macroListLayout);
    host4->addWidget(f.scrollArea_2);
    listFrame->addWidget(f.widget_4);
    group->addWidget(f.frame_3, 1);
    // The macro group takes the rest of the height, so a taller window shows more macros while the
    // delay frame below keeps its size.
    left->addWidget(f.frame_29, 1);

    f.frame_24 = frame(f.frame_Left, "frame_24");
    // The fixed height has to hold the caption of 30 to 35, the delay modes of 95 and the record
    // area of at least 70, with two gaps of 6: 207 to 212 in all. Anything added to this frame
    // needs a larger number.
    f.frame_24->setFixedHeight(220);
    auto *delays = vbox(f.frame_24, 6, 0, 0, 0, 0);
    auto *delayHead = frame(f.frame_24, "frame_26");
    delayHead->setMinimumHeight(30);
    delayHead->setMaximumHeight(35);
    delayHead->setStyleSheet(QStringLiteral("QFrame#frame_26{border: none;}"));
    auto *delayHeadLayout = hbox(delayHead, 6, 10, 6, 9, 6);
    f.label_10 = named(new QLabel(delayHead), "label_10");
    f.label_10->setMinimumHeight(21);
    delayHeadLayout->addWidget(f.label_10);
    hSpacer(delayHeadLayout);
    delays->addWidget(delayHead);
    f.frame_34 = frame(f.frame_24, "frame_34");
    f.frame_34->setFixedHeight(95);
    auto *modes = vbox(f.frame_34, 0, 0, 3, 0, 3);
    auto *modesTop = frame(f.frame_34, "frame_27");
    modesTop->setStyleSheet(QStringLiteral("QFrame#frame_27{border: none;}"));
    // Holds the two modes without a field; the third stands in a frame of its own, because its
    // number and unit share its line.
    auto *modesTopLayout = vbox(modesTop, 5, 9, 3, 9, 0);
    f.radioButton_NoDelay = named(new QRadioButton(modesTop), "radioButton_NoDelay");
    f.radioButton_RecordDelay = named(new QRadioButton(modesTop), "radioButton_RecordDelay");
    modesTopLayout->addWidget(f.radioButton_NoDelay);
    modesTopLayout->addWidget(f.radioButton_RecordDelay);
    modes->addWidget(modesTop);
    auto *modesBottom = frame(f.frame_34, "frame_28");
    modesBottom->setStyleSheet(QStringLiteral("QFrame#frame_28{border: none;}"));
    auto *modesBottomLayout = hbox(modesBottom, 6, 9, 5, 9, 0);
    // Radio buttons exclude each other by themselves only within one parent, and this one has
    // another parent than the two above. The three need a common button group, or two modes could
    // be on at once.
    f.radioButton_DefaultDelay = named(new QRadioButton(modesBottom), "radioButton_DefaultDelay");
    // The field starts with a delay of 100, so there is a number to use before the user types one.
    f.lineEdit_DefaultDelayNum = named(new QLineEdit(QStringLiteral("100"), modesBottom), "lineEdit_DefaultDelayNum");
    f.lineEdit_DefaultDelayNum->setMaximumSize(45, 18);
    f.label_11 = named(new QLabel(QStringLiteral("MS"), modesBottom), "label_11");
    modesBottomLayout->addWidget(f.radioButton_DefaultDelay);
    modesBottomLayout->addWidget(f.lineEdit_DefaultDelayNum);
    modesBottomLayout->addWidget(f.label_11);
    hSpacer(modesBottomLayout);
    modes->addWidget(modesBottom);
    delays->addWidget(f.frame_34);
    auto *recordArea = frame(f.frame_24, "frame_25");
    recordArea->setMinimumHeight(70);
    recordArea->setStyleSheet(QStringLiteral("QFrame#frame_25{border: none;}"));
    auto *recordAreaLayout = vbox(recordArea, 6, 0, 0, 0, 0);
    // Pushes the record button to the bottom of its area when there is more height than it needs.
    vSpacer(recordAreaLayout);
    f.frame_Record = frame(recordArea, "frame_Record");
    f.frame_Record->setMinimumHeight(70);
    f.frame_Record->setCursor(Qt::PointingHandCursor);
    // A button to the keyboard too: Tab reaches it, Space or Return presses
    // it (the page's event filter); a click leaves the focus where it was.
    f.frame_Record->setFocusPolicy(Qt::TabFocus);
    // The record button is a frame with a picture and a text, centred by a spacer at each end.
    // Being a QFrame it has no clicked signal, so mouse and keys must be handled as events.
    auto *record = hbox(f.frame_Record, 20, 0, 0, 9, 0);
    hSpacer(record);
    f.frame_RecordIco = frame(f.frame_Record, "frame_RecordIco");
    f.frame_RecordIco->setFixedSize(22, 22);
    record->addWidget(f.frame_RecordIco);
    f.label = named(new QLabel(f.frame_Record), "label");
    // With this minimum, texts up to 70 pixels wide take the same room, so the picture beside them
    // does not move when the text changes.
    f.label->setMinimumWidth(70);
    f.label->setAlignment(Qt::AlignCenter);
    record->addWidget(f.label);
    hSpacer(record);
    recordAreaLayout->addWidget(f.frame_Record);
    delays->addWidget(recordArea);
    left->addWidget(f.frame_24);
    // The shares 30, 36 and 34 add up to 100. At a width of 1000, margins of 18 and two gaps of 10
    // leave 962, which gives about 289, 346 and 327. A column's minimum width goes before its
    // share.
    columns->addWidget(f.frame_Left, kLeftShare);

    // Centre column: the event list.
    f.frame_Center = frame(work, "frame_Center");
    // The bottom margin of 1 keeps the list body off the frame's lower edge; the other sides have
    // none.
    auto *centre = vbox(f.frame_Center, 0, 0, 0, 0, 1);
    auto *listHead = frame(f.frame_Center, "frame_4");
    listHead->setFixedHeight(35);
    listHead->setStyleSheet(QStringLiteral("QFrame#frame_4{border: none;}"));
    auto *listHeadLayout = hbox(listHead, 10, 10, 0, 10, 0);
    f.label_12 = named(new QLabel(listHead), "label_12");
    listHeadLayout->addWidget(f.label_12);
    hSpacer(listHeadLayout);
    // These three act on the selected macro or its chosen event, so they stand in the head of the
    // event list. They are made in the order shown, which is also their Tab order.
    f.pushButton_ClearMacroLst = pictureButton(listHead, "pushButton_ClearMacroLst", QStringLiteral(":/images/macro/clearMacro"));
    f.pushButton_MoveUp = pictureButton(listHead, "pushButton_MoveUp", QStringLiteral(":/images/macro/moveUp"));
    f.pushButton_MoveDown = pictureButton(listHead, "pushButton_MoveDown", QStringLiteral(":/images/macro/moveDown"));
    listHeadLayout->addWidget(f.pushButton_ClearMacroLst);
    listHeadLayout->addWidget(f.pushButton_MoveUp);
    listHeadLayout->addWidget(f.pushButton_MoveDown);
    centre->addWidget(listHead);
    f.frame_5 = frame(f.frame_Center, "frame_5");
    auto *listBody = vbox(f.frame_5, 0, 3, 2, 3, 0);
    auto *stackFrame = frame(f.frame_5, "frame_11");
    stackFrame->setStyleSheet(QStringLiteral("QFrame#frame_11{border: none;}"));
    auto *stackLayout = vbox(stackFrame, 0, 0, 0, 0, 0);
    // Two pages in this order: 0 is the list of events, 1 the text for an empty one. The delete
    // slot switches by page pointer, so only code that uses an index depends on the order.
    f.stackedWidget_2 = named(new QStackedWidget(stackFrame), "stackedWidget_2");
    f.page_catchList = named(new QWidget(f.stackedWidget_2), "page_catchList");
    auto *catchLayout = vbox(f.page_catchList, 6, 0, 0, 0, 0);
    f.widget_5 = named(new QWidget(f.page_catchList), "widget_5");
    // The event rows need a little more than the macro rows: 300 against 280, again because
    // nothing scrolls sideways.
    f.widget_5->setMinimumWidth(300);
    auto *host5 = vbox(f.widget_5, 0, 0, 0, 0, 0);
    // Sets m_eventListLayout, which insertEventItem uses, and the content widget that becomes the
    // parent of its rows.
    f.scrollArea_3 = listArea(f.widget_5, "scrollArea_3", "scrollAreaWidgetContents_3", "verticalLayout_20",
                              &f.scrollAreaWidgetContents_3, &m_eventListLayout);
    host5->addWidget(f.scrollArea_3);
    catchLayout->addWidget(f.widget_5);
    f.stackedWidget_2->addWidget(f.page_catchList);
    f.page_isEmpty = named(new QWidget(f.stackedWidget_2), "page_isEmpty");
    auto *emptyLayout = vbox(f.page_isEmpty, 6, 11, 11, 11, 11);
    // This spacer and the one below the label have nearly the same preferred height and both
    // expand, which keeps the label in the middle of the page.
    vSpacer(emptyLayout, 237);
    f.label_14 = named(new QLabel(f.page_isEmpty), "label_14");
    f.label_14->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(f.label_14);
    vSpacer(emptyLayout, 236);
    f.stackedWidget_2->addWidget(f.page_isEmpty);
    stackLayout->addWidget(f.stackedWidget_2);
    listBody->addWidget(stackFrame, 1);
    auto *footer = frame(f.frame_5, "frame_12");
    footer->setMaximumHeight(40);
    footer->setStyleSheet(QStringLiteral("QFrame#frame_12{border: none;}"));
    auto *footerLayout = hbox(footer, 15, 11, 11, 11, 11);
    hSpacer(footerLayout);
    f.pushButton_2 = pictureButton(footer, "pushButton_2", QStringLiteral(":/images/macro/time"), 18);
    // This button is only a picture beside the total time. Disabled, it takes no clicks and is no
    // Tab stop.
    f.pushButton_2->setEnabled(false);
    // The starting text fits a list without events, until a macro is shown.
    f.label_TotalTime = named(new QLabel(QStringLiteral("0 MS"), footer), "label_TotalTime");
    footerLayout->addWidget(f.pushButton_2);
    footerLayout->addWidget(f.label_TotalTime);
    listBody->addWidget(footer);
    centre->addWidget(f.frame_5, 1);
    columns->addWidget(f.frame_Center, kCentreShare);

    // Right column: insert and property panels.
    f.frame_Right = frame(work, "frame_Right");
    f.frame_Right->setLineWidth(0);
    // Two panels one above the other, insert and property, with a gap of 10. Both are added with a
    // stretch of 1, so they share spare height equally.
    auto *right = vbox(f.frame_Right, 10, 0, 0, 0, 0);
    f.frame_6 = frame(f.frame_Right, "frame_6");
    auto *insert = vbox(f.frame_6, 0, 0, 0, 0, 0);
    auto *insertHead = frame(f.frame_6, "frame_7");
    insertHead->setFixedHeight(34);
    auto *insertHeadLayout = hbox(insertHead, 15, 10, 0, 10, 0);
    f.label_InsertMacro = named(new QLabel(insertHead), "label_InsertMacro");
    insertHeadLayout->addWidget(f.label_InsertMacro);
    hSpacer(insertHeadLayout);
    insert->addWidget(insertHead);
    f.frame_8 = frame(f.frame_6, "frame_8");
    auto *insertBody = vbox(f.frame_8, 0, 9, 3, 9, 3);
    auto *position = frame(f.frame_8, "frame_16");
    auto *positionLayout = vbox(position, 3, 9, 0, 9, 4);
    f.label_5 = named(new QLabel(position), "label_5");
    f.label_5->setMaximumHeight(20);
    positionLayout->addWidget(f.label_5);
    // Each question of this panel has a frame of its own for its radio buttons. Buttons with the
    // same parent exclude each other, so before/after and the kind of event would switch each
    // other off if they shared one.
    auto *positionButtons = frame(position, "frame_20");
    auto *positionButtonsLayout = vbox(positionButtons, 4, 0, 0, 0, 0);
    f.radioButton_InsertAfter = named(new QRadioButton(positionButtons), "radioButton_InsertAfter");
    f.radioButton_InsertBefore = named(new QRadioButton(positionButtons), "radioButton_InsertBefore");
    positionButtonsLayout->addWidget(f.radioButton_InsertAfter);
    positionButtonsLayout->addWidget(f.radioButton_InsertBefore);
    positionLayout->addWidget(positionButtons);
    insertBody->addWidget(position);
    // The gaps between the groups ask for only 4 pixels but expand, so spare height is spread
    // among them and the groups stay compact.
    vSpacer(insertBody, 4);
    auto *kind = frame(f.frame_8, "frame_17");
    auto *kindLayout = vbox(kind, 6, 9, 0, 9, 4);
    f.label_6 = named(new QLabel(kind), "label_6");
    kindLayout->addWidget(f.label_6);
    auto *kindButtons = frame(kind, "frame_21");
    auto *kindButtonsLayout = hbox(kindButtons, 15, 0, 0, 0, 0);
    f.radioButton_Key = named(new QRadioButton(kindButtons), "radioButton_Key");
    f.radioButton_Mouse = named(new QRadioButton(kindButtons), "radioButton_Mouse");
    f.radioButton_Delay = named(new QRadioButton(QStringLiteral("Delay"), kindButtons), "radioButton_Delay");
    kindButtonsLayout->addWidget(f.radioButton_Key);
    kindButtonsLayout->addWidget(f.radioButton_Mouse);
    kindButtonsLayout->addWidget(f.radioButton_Delay);
    hSpacer(kindButtonsLayout);
    kindLayout->addWidget(kindButtons);
    insertBody->addWidget(kind);
    vSpacer(insertBody, 4);
    auto *value = frame(f.frame_8, "frame_18");
    auto *valueLayout = vbox(value, 6, 9, 0, 9, 4);
    f.label_7 = named(new QLabel(value), "label_7");
    valueLayout->addWidget(f.label_7);
    // Pages in this order: 0 for a key, 1 for a mouse button, 2 for a delay. The slots of the
    // radio buttons choose by page pointer, while the start page at the end of this method is
    // chosen by index.
    f.stackedWidget = named(new QStackedWidget(value), "stackedWidget");
    f.stackedWidget->setMinimumHeight(26);
    f.page_Key = named(new QWidget(f.stackedWidget), "page_Key");
    auto *keyLayout = hbox(f.page_Key, 6, 0, 0, 0, 0);
    f.lineEdit_EnterKey = named(new QLineEdit(f.page_Key), "lineEdit_EnterKey");
    f.lineEdit_EnterKey->setMinimumHeight(26);
    // A fixed limit, unlike that of lineEdit_PressKey, which chooseEvent sets anew for each chosen
    // event.
    f.lineEdit_EnterKey->setMaxLength(128);
    keyLayout->addWidget(f.lineEdit_EnterKey);
    f.stackedWidget->addWidget(f.page_Key);
    f.page_Mouse = named(new QWidget(f.stackedWidget), "page_Mouse");
    auto *mouseLayout = hbox(f.page_Mouse, 0, 0, 0, 0, 0);
    // The three buttons share page_Mouse as parent and so exclude each other. The insert tests
    // centre and right and takes left for the rest, so no choice at all also means left.
    f.radioButton_MouseLeft = named(new QRadioButton(f.page_Mouse), "radioButton_MouseLeft");
    f.radioButton_MouseCenter = named(new QRadioButton(f.page_Mouse), "radioButton_MouseCenter");
    f.radioButton_MouseRight = named(new QRadioButton(f.page_Mouse), "radioButton_MouseRight");
    mouseLayout->addWidget(f.radioButton_MouseLeft);
    // Spacers between the buttons, but not outside them, put the first at the left edge and the
    // last at the right.
    hSpacer(mouseLayout);
    mouseLayout->addWidget(f.radioButton_MouseCenter);
    hSpacer(mouseLayout);
    mouseLayout->addWidget(f.radioButton_MouseRight);
    f.stackedWidget->addWidget(f.page_Mouse);
    f.page_Delay = named(new QWidget(f.stackedWidget), "page_Delay");
    auto *delayLayout = hbox(f.page_Delay, 6, 0, 0, 0, 0);
    f.lineEdit_EnterDelayNum = named(new QLineEdit(f.page_Delay), "lineEdit_EnterDelayNum");
    f.lineEdit_EnterDelayNum->setMinimumHeight(26);
    f.lineEdit_EnterDelayNum->setPlaceholderText(QStringLiteral("Please enter delay number"));
    delayLayout->addWidget(f.lineEdit_EnterDelayNum);
    delayLayout->addWidget(named(new QLabel(QStringLiteral("MS"), f.page_Delay), "label_8"));
    f.stackedWidget->addWidget(f.page_Delay);
    valueLayout->addWidget(f.stackedWidget);
    insertBody->addWidget(value);
    vSpacer(insertBody, 4);
    auto *insertButton = frame(f.frame_8, "frame_19");
    auto *insertButtonLayout = hbox(insertButton, 6, 9, 6, 9, 4);
    f.pushButton_InsertMacro = named(new QPushButton(insertButton), "pushButton_InsertMacro");
    f.pushButton_InsertMacro->setMinimumHeight(33);
    insertButtonLayout->addWidget(f.pushButton_InsertMacro);
    insertBody->addWidget(insertButton);
    insert->addWidget(f.frame_8, 1);
    // The same stretch as the property panel below. The minimum heights of the contents still
    // count, so the panels may differ when the window is low.
    right->addWidget(f.frame_6, 1);

    f.frame_9 = frame(f.frame_Right, "frame_9");
    f.frame_9->setLineWidth(0);
    auto *property = vbox(f.frame_9, 0, 0, 0, 0, 0);
    auto *propertyHead = frame(f.frame_9, "frame_10");
    propertyHead->setFixedHeight(35);
    auto *propertyHeadLayout = hbox(propertyHead, 6, 10, 6, 9, 6);
    f.label_Property = named(new QLabel(propertyHead), "label_Property");
    propertyHeadLayout->addWidget(f.label_Property);
    hSpacer(propertyHeadLayout);
    property->addWidget(propertyHead);
    f.frame_13 = frame(f.frame_9, "frame_13");
    auto *propertyBody = vbox(f.frame_13, 0, 9, 3, 9, 3);
    // The delay's caption, field and unit share a line: on a screen that
    // leaves the editor less than its height the panels keep their room.
    auto *delayRow = frame(f.frame_13, "frame_14");
    auto *delayRowLayout = hbox(delayRow, 8, 9, 4, 9, 4);
    f.label_2 = named(new QLabel(delayRow), "label_2");
    delayRowLayout->addWidget(f.label_2);
    auto *delayField = frame(delayRow, "frame_22");
    auto *delayFieldLayout = hbox(delayField, 6, 0, 0, 0, 0);
    // Holds the delay of the chosen event; chooseEvent fills it and the change button reads it.
    // The 0 set as placeholder is only shown in an empty field and is never read as its text.
    f.lineEdit_DelayNum = named(new QLineEdit(delayField), "lineEdit_DelayNum");
    f.lineEdit_DelayNum->setMinimumHeight(26);
    f.lineEdit_DelayNum->setPlaceholderText(QStringLiteral("0"));
    f.label_9 = named(new QLabel(QStringLiteral("MS"), delayField), "label_9");
    delayFieldLayout->addWidget(f.lineEdit_DelayNum);
    delayFieldLayout->addWidget(f.label_9);
    // With the stretch the field and its unit take the rest of the line, while the caption keeps
    // its own width in each language.
    delayRowLayout->addWidget(delayField, 1);
    propertyBody->addWidget(delayRow);
    auto *propertyKind = frame(f.frame_13, "frame_15");
    auto *propertyKindLayout = vbox(propertyKind, 6, 9, 0, 9, 4);
    f.label_4 = named(new QLabel(propertyKind), "label_4");
    propertyKindLayout->addWidget(f.label_4);
    auto *propertyKindButtons = frame(propertyKind, "frame_30");
    auto *propertyKindButtonsLayout = hbox(propertyKindButtons, 15, 0, 0, 0, 0);
    // This pair chooses between the two property pages below. A click switches the page through
    // its slot; code that only calls setChecked must switch the page as well, as chooseEvent does.
    f.radioButton_KeyboardEvent = named(new QRadioButton(propertyKindButtons), "radioButton_KeyboardEvent");
    f.radioButton_MouseEvent = named(new QRadioButton(propertyKindButtons), "radioButton_MouseEvent");
    propertyKindButtonsLayout->addWidget(f.radioButton_KeyboardEvent);
    propertyKindButtonsLayout->addWidget(f.radioButton_MouseEvent);
    propertyKindLayout->addWidget(propertyKindButtons);
    propertyBody->addWidget(propertyKind);
    // Page 0 is page_1, for a key, and page 1 is page_2, for a mouse button. The names count from
    // one and the indices from zero.
    f.stackedWidget_Property = named(new QStackedWidget(f.frame_13), "stackedWidget_Property");
    f.page_1 = named(new QWidget(f.stackedWidget_Property), "page_1");
    auto *page1 = vbox(f.page_1, 4, 9, 0, 9, 4);
    f.label_3 = named(new QLabel(f.page_1), "label_3");
    // Shows the name of the chosen key. Its text alone is not enough for a change: the change slot
    // also wants a code, from the row or from a captured key.
    f.lineEdit_PressKey = named(new QLineEdit(f.page_1), "lineEdit_PressKey");
    f.lineEdit_PressKey->setMinimumHeight(26);
    page1->addWidget(f.label_3);
    page1->addWidget(f.lineEdit_PressKey);
    // Asks for no height but takes what is spare, so caption and field stay together at the top
    // instead of spreading over the page.
    vSpacer(page1, 0);
    f.stackedWidget_Property->addWidget(f.page_1);
    f.page_2 = named(new QWidget(f.stackedWidget_Property), "page_2");
    auto *page2 = vbox(f.page_2, 0, 9, 0, 9, 4);
    f.label_13 = named(new QLabel(QStringLiteral("Mouse"), f.page_2), "label_13");
    page2->addWidget(f.label_13);
    auto *buttons = frame(f.page_2, "frame_32");
    buttons->setMinimumHeight(30);
    auto *buttonsLayout = hbox(buttons, 0, 0, 0, 0, 0);
    // The three share one parent, so checking one clears the others. chooseEvent and
    // showNoChosenEvent rely on this and check a single button.
    f.radioButton_1left = named(new QRadioButton(buttons), "radioButton_1left");
    f.radioButton_2center = named(new QRadioButton(buttons), "radioButton_2center");
    f.radioButton_3right = named(new QRadioButton(buttons), "radioButton_3right");
    buttonsLayout->addWidget(f.radioButton_1left);
    hSpacer(buttonsLayout);
    buttonsLayout->addWidget(f.radioButton_2center);
    hSpacer(buttonsLayout);
    buttonsLayout->addWidget(f.radioButton_3right);
    page2->addWidget(buttons);
    // As on page_1, the spare height goes below the choices, so the panel does not jump when the
    // kind is switched.
    vSpacer(page2, 0);
    f.stackedWidget_Property->addWidget(f.page_2);
    propertyBody->addWidget(f.stackedWidget_Property);
    auto *modify = frame(f.frame_13, "frame_33");
    auto *modifyLayout = hbox(modify, 6, 9, 4, 9, 4);
    f.pushButton_ModifyMacro = named(new QPushButton(modify), "pushButton_ModifyMacro");
    f.pushButton_ModifyMacro->setMinimumHeight(33);
    modifyLayout->addWidget(f.pushButton_ModifyMacro);
    propertyBody->addWidget(modify);
    property->addWidget(f.frame_13, 1);
    right->addWidget(f.frame_9, 1);
    // The last of the three shares; the constants are stretch factors, so a change to one shifts
    // the width of all the columns.
    columns->addWidget(f.frame_Right, kRightShare);

    // Tip strip.
    f.frame_TipArea = frame(f.frame_Bg, "frame_TipArea");
    // Two lines of the tip where a language needs them.
    f.frame_TipArea->setMinimumHeight(40);
    auto *tip = hbox(f.frame_TipArea, 6, 3, 0, 3, 0);
    f.label_SmallTip = named(new QLabel(f.frame_TipArea), "label_SmallTip");
    f.label_SmallTip->setAlignment(Qt::AlignCenter);
    // Without wrapping, a long tip would set a minimum width for the label and with it for the
    // whole page.
    f.label_SmallTip->setWordWrap(true);
    tip->addWidget(f.label_SmallTip);
    bg->addWidget(f.frame_TipArea);

    // The start pages go by the order in which they were added: the event list, the delay page of
    // the insert panel and the key page of the property panel. A page added in front of these
    // shifts the numbers.
    f.stackedWidget_2->setCurrentIndex(0);
    f.stackedWidget->setCurrentIndex(2);
    f.stackedWidget_Property->setCurrentIndex(0);
}
