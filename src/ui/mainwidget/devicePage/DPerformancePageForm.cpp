/*
 * Builds the widgets of the performance page in code: a row of three equal columns for key locks,
 * sleep times and game-pad mode, then a narrower column of buttons and a stretch at the end.
 * setupUi() creates the widgets and their layouts, then sets the texts and last of all binds the
 * page's slots. Object names matter here, because both the slots and the style sheet selectors
 * find the widgets by them. retranslateUi() can run again for a new language, but only after
 * setupUi().
 */
#include "ui/mainwidget/devicePage/DPerformancePageForm.h"

#include "ui/mainwidget/devicePage/FormBuilding.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using formBuilding::box;
using formBuilding::make;
using formBuilding::styled;

// Passed to box() beside plain numbers, so a change of kDefaultMargin reaches the layouts here
// that use it.
constexpr int d = formBuilding::kDefaultMargin;

// The three columns are 340 wide (the form's minimum, which wins over its
// maximum of 300). Given as one width: a layout that sets a column in a
// place of at most 300 would let it stick out of that place by 40, over the
// frame's edge in a right-to-left language.
void columnWidth(QFrame *frame)
{
    frame->setFixedWidth(340);
}

} // namespace

namespace Ui {

void DPerformancePage::setupUi(QWidget *page)
{
    // A name the owner has already given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DPerformancePage"));
    page->resize(1427, 250);
    page->setMinimumHeight(250);
    auto *pageRow = box<QHBoxLayout>(page, "horizontalLayout", 0, 0, 0, 0, 0);
    frame_Bg03 = styled(page, "frame_Bg03");
    // A sheet on this frame reaches the widgets inside it, and the # selectors pick them by object
    // name. It gives the look until the page's updateThemeStyle() puts its own sheet in this one's
    // place.
    frame_Bg03->setStyleSheet(QStringLiteral(
        "QLabel#label, QLabel#label_2, QLabel#label_5, QLabel#label_6{color: rgb(158, 158, 158); font: 75 12pt \"Microsoft YaHei\";}"
        "QLabel#label_3, QLabel#label_4{color: rgb(158, 158, 158); font: 75 10pt \"Microsoft YaHei\";}"
        "QCheckBox{color: rgb(158, 158, 158); font: 75 10pt \"Microsoft YaHei\";}"
        "QCheckBox:checked{color: rgb(255, 143, 31);}"
        "QCheckBox::indicator{width: 13px; height: 13px;}"
        "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
        "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"
        "QPushButton{color: rgb(255, 143, 31); font: 75 11pt \"Microsoft YaHei\"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}"
        "QPushButton:hover{border: 3px solid rgb(255, 143, 31);}"
        "QFrame#frame_Left, QFrame#frame_Center, QFrame#frame_GamePad{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}"
        "QLineEdit{color: rgb(175, 175, 175); font: 75 10pt \"Microsoft YaHei\"; background-color: rgb(26, 27, 49); "
        "border: 1px solid rgb(175, 175, 175); border-radius: 4px;}"
        "QLineEdit:hover, QLineEdit:pressed{border: 1px solid rgb(255, 143, 31);}"));
    auto *bgRow = box<QHBoxLayout>(frame_Bg03, "horizontalLayout_2", 15, 11, 10, d, 9);

    frame_Left = styled(frame_Bg03, "frame_Left");
    columnWidth(frame_Left);
    auto *leftColumn = box<QVBoxLayout>(frame_Left, "verticalLayout", 0, 0, d, 6, d);
    frame_3 = styled(frame_Left, "frame_3");
    auto *titleColumn = box<QVBoxLayout>(frame_3, "verticalLayout_3", 6, 6, 0, 0, 6);
    label = make<QLabel>(frame_3, "label");
    label->setMinimumHeight(24);
    titleColumn->addWidget(label);
    // The page styles the lock check boxes through this frame, so a further lock box belongs in it
    // to get the same look.
    frame_4 = styled(frame_Left, "frame_4");
    auto *locks = box<QVBoxLayout>(frame_4, "verticalLayout_2", 10, 12, 3, 0, d);
    checkBox_disableWindowsKey = make<QCheckBox>(frame_4, "checkBox_disableWindowsKey");
    checkBox_disableSHIFT_TAB = make<QCheckBox>(frame_4, "checkBox_disableSHIFT_TAB");
    checkBox_disableALT_TAB = make<QCheckBox>(frame_4, "checkBox_disableALT_TAB");
    checkBox_disableALT_F4 = make<QCheckBox>(frame_4, "checkBox_disableALT_F4");
    // The order of the list is the order on the screen, from top to bottom. The slots go by name,
    // so it can change without touching them.
    for (QCheckBox *lock : {checkBox_disableWindowsKey, checkBox_disableSHIFT_TAB, checkBox_disableALT_TAB,
                            checkBox_disableALT_F4})
        locks->addWidget(lock);
    leftColumn->addWidget(frame_3);
    leftColumn->addWidget(frame_4);
    // Takes the height left over, so the heading and the boxes stay together at the top instead of
    // spreading out.
    leftColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    frame_Center = styled(frame_Bg03, "frame_Center");
    columnWidth(frame_Center);
    auto *sleepColumn = box<QVBoxLayout>(frame_Center, "verticalLayout_4", 4, 6, d, 6, 3);
    label_2 = make<QLabel>(frame_Center, "label_2");
    label_2->setMinimumHeight(24);
    // Without AlignAbsolute, AlignLeft is mirrored in a right-to-left language, so the heading
    // starts on the side where reading starts.
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    frame_5 = styled(frame_Center, "frame_5");
    auto *lightRow = box<QHBoxLayout>(frame_5, "horizontalLayout_3", 6, 6, 0, 0, d);
    lineEdit_LightSleep = make<QLineEdit>(frame_5, "lineEdit_LightSleep");
    label_3 = make<QLabel>(frame_5, "label_3");
    lightRow->addWidget(lineEdit_LightSleep);
    lightRow->addWidget(label_3);
    label_5 = make<QLabel>(frame_Center, "label_5");
    label_5->setMinimumHeight(24);
    label_5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    frame_6 = styled(frame_Center, "frame_6");
    // The unit beside each field must agree with the page's code: this number is multiplied by 60
    // on Submit, while the light's number goes out as typed.
    auto *keyboardRow = box<QHBoxLayout>(frame_6, "horizontalLayout_4", 6, 6, 0, 0, d);
    lineEdit_KeyboardSleep = make<QLineEdit>(frame_6, "lineEdit_KeyboardSleep");
    label_4 = make<QLabel>(frame_6, "label_4");
    keyboardRow->addWidget(lineEdit_KeyboardSleep);
    keyboardRow->addWidget(label_4);
    for (QLineEdit *edit : {lineEdit_LightSleep, lineEdit_KeyboardSleep}) {
        edit->setMaximumSize(120, 20);
        edit->setMinimumHeight(22);
    }
    // The row has a frame of its own so that the page can hide it as a whole for models without
    // the option; the layout then closes the gap.
    frame_ProhibitSleep = styled(frame_Center, "frame_ProhibitSleep");
    auto *prohibitRow = box<QHBoxLayout>(frame_ProhibitSleep, "horizontalLayout_6", 6, 2, 0, 0, 0);
    checkBox_ProhibitSleep = make<QCheckBox>(frame_ProhibitSleep, "checkBox_ProhibitSleep");
    prohibitRow->addWidget(checkBox_ProhibitSleep);
    frame_7 = styled(frame_Center, "frame_7");
    auto *submitRow = box<QHBoxLayout>(frame_7, "horizontalLayout_5", 6, d, 6, d, 6);
    pushButton_SubmitSleepTime = make<QPushButton>(frame_7, "pushButton_SubmitSleepTime");
    pushButton_SubmitSleepTime->setMinimumSize(100, 40);
    submitRow->addWidget(pushButton_SubmitSleepTime);
    // A braced list in a for loop needs a single type, and labels and frames differ, hence the
    // casts. The list runs from top to bottom, with each heading directly above its field.
    for (QWidget *w : {static_cast<QWidget *>(label_2), static_cast<QWidget *>(frame_5), static_cast<QWidget *>(label_5),
                       static_cast<QWidget *>(frame_6), static_cast<QWidget *>(frame_ProhibitSleep),
                       static_cast<QWidget *>(frame_7)})
        sleepColumn->addWidget(w);
    // Also takes up the height that becomes free when the prohibit-sleep row is hidden.
    sleepColumn->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    frame_GamePad = styled(frame_Bg03, "frame_GamePad");
    columnWidth(frame_GamePad);
    // This adds to the sheet of frame_Bg03 and does not replace it, so the border of this column
    // still comes from there.
    frame_GamePad->setStyleSheet(QStringLiteral(
        "QRadioButton{color: rgb(175, 175, 175); font: 75 10pt \"Microsoft YaHei\"; min-height: 18px;}"
        "QRadioButton:checked{color: rgb(255, 143, 31);}"
        "QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px; "
        "border: 2px solid rgb(240, 240, 255);}"));
    auto *padColumn = box<QVBoxLayout>(frame_GamePad, "verticalLayout_6", 6, 6, d, 6, 3);
    label_6 = make<QLabel>(frame_GamePad, "label_6");
    label_6->setMinimumHeight(25);
    frame = styled(frame_GamePad, "frame");
    auto *radios = box<QVBoxLayout>(frame, "verticalLayout_7", 10, 3, 3, 0, d);
    // Radio buttons with the same parent exclude one another, and nothing else groups these three.
    // In separate frames they could all be checked at once.
    radioButton_GamePadDisable = make<QRadioButton>(frame, "radioButton_GamePadDisable");
    radioButton_GamePadXbox360 = make<QRadioButton>(frame, "radioButton_GamePadXbox360");
    radioButton_GamePadClassical = make<QRadioButton>(frame, "radioButton_GamePadClassical");
    for (QRadioButton *radio : {radioButton_GamePadDisable, radioButton_GamePadXbox360, radioButton_GamePadClassical})
        radios->addWidget(radio);
    padColumn->addWidget(label_6);
    padColumn->addWidget(frame);
    padColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    frame_Right = styled(frame_Bg03, "frame_Right");
    // The four columns take 3 * 340 + 285 = 1305 of the 1427 the page starts with, which leaves
    // 122 for margins, gaps and the stretch at the end.
    frame_Right->setFixedWidth(285);
    auto *rightColumn = box<QVBoxLayout>(frame_Right, "verticalLayout_5", 20, 3, 0, d, d);
    pushButton_keyboardProperties = make<QPushButton>(frame_Right, "pushButton_keyboardProperties");
    pushButton_keyboardProperties->setMinimumHeight(35);
    pushButton_keyboardProperties->setIcon(QIcon(QStringLiteral(":/images/capabilitySel.png")));
    pushButton_keyboardProperties->setIconSize(QSize(20, 20));
    pushButton_Restore = make<QPushButton>(frame_Right, "pushButton_Restore");
    pushButton_Restore->setMinimumHeight(35);
    pushButton_Restore->setIcon(QIcon(QStringLiteral(":/images/Reset.png")));
    pushButton_Restore->setIconSize(QSize(20, 20));
    rightColumn->addWidget(pushButton_keyboardProperties);
    rightColumn->addWidget(pushButton_Restore);
    rightColumn->addItem(new QSpacerItem(20, 86, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // A hidden column gives up its place: when the page hides frame_Center, the columns after it
    // move up and the stretch at the end grows.
    bgRow->addWidget(frame_Left);
    bgRow->addWidget(frame_Center);
    bgRow->addWidget(frame_GamePad);
    bgRow->addWidget(frame_Right);
    // The 281 is a preferred width only. An Expanding spacer may shrink, and at the starting width
    // it must, as 1305 + 281 = 1586 is more than 1427.
    bgRow->addItem(new QSpacerItem(281, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pageRow->addWidget(frame_Bg03);

    // Has to wait until the widgets exist, because it writes through the pointers set above.
    retranslateUi(page);
    // Must stay last: it searches the children the page has now and ties, for example, clicked()
    // of checkBox_ProhibitSleep to on_checkBox_ProhibitSleep_clicked(). A widget added after it
    // would stay unbound.
    QMetaObject::connectSlotsByName(page);
}

void DPerformancePage::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QStringLiteral("DPerformancePage"));
    label->setText(tr("If Win Lock is on:"));
    checkBox_disableWindowsKey->setText(tr("Disable Windows key"));
    checkBox_disableSHIFT_TAB->setText(tr("Disable SHIFT+TAB"));
    checkBox_disableALT_TAB->setText(tr("Disable ALT+TAB"));
    checkBox_disableALT_F4->setText(tr("Disable ALT+F4"));
    label_2->setText(tr("Light into sleep:"));
    // Fixed texts, not the keyboard's values, and they overwrite what the field held; the same
    // goes for 333 below. After each call the fields must be filled from the profile again, as the
    // page's retranslateText() does.
    lineEdit_LightSleep->setText(QStringLiteral("666"));
    // Seen only while the field is empty. The range repeats the validator's in the page's
    // constructor, as 5~1000 does for the keyboard, so a new limit has to be entered in both
    // places.
    lineEdit_LightSleep->setPlaceholderText(QStringLiteral("0~60000"));
    label_3->setText(tr("Second"));
    label_5->setText(tr("Keyboard into sleep:"));
    lineEdit_KeyboardSleep->setText(QStringLiteral("333"));
    lineEdit_KeyboardSleep->setPlaceholderText(QStringLiteral("5~1000"));
    label_4->setText(tr("Minute"));
    checkBox_ProhibitSleep->setText(tr("Prohibit Sleep"));
    pushButton_SubmitSleepTime->setText(tr("Submit"));
    // The page puts its own wording over this and the three button texts below, so a change made
    // only here does not show there.
    label_6->setText(tr("GamePad Mode:"));
    radioButton_GamePadDisable->setText(tr("Disable"));
    radioButton_GamePadXbox360->setText(tr("Xbox360"));
    radioButton_GamePadClassical->setText(tr("Classical"));
    pushButton_keyboardProperties->setText(tr("Keyboard properties"));
    pushButton_Restore->setText(tr("Reset current profile"));
}

} // namespace Ui
