/*
 * Builds one row of the firmware update dialog in code and holds the little state its update
 * needs. setHidStructInfo fills the row with a keyboard's names and versions and keeps the
 * identifying values for the getters, so it has to run before a click can be of use. A click is
 * merely reported through sigStartUpgradeing; asking the keyboard to restart is a separate call,
 * requestBootMode, which leaves the receiver room to refuse in between. The outcome comes back
 * through showUpgradeSuccess or showUpgradeFailed, which choose the page on the right and let a
 * later click through again.
 */
#include "ui/mainwidget/devicePage/UpdateFirmware/UpdateFirmwareInfoItem.h"

#include "ui/mainwidget/AppOnlineUpdateAbout/updateDialogParts.h"
#include "session/KeyboardController.h"
#include "ui/widgets/appLook.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using updateDialogParts::layoutOn;

QFrame *newFrame(const char *name, QWidget *parent)
{
    return updateDialogParts::frame(name, parent);
}

QLabel *newLabel(const char *name, QWidget *parent, Qt::Alignment alignment)
{
    return updateDialogParts::label(name, parent, alignment);
}

} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
{
    // Must come first: the lines below and applyTheme use the child widgets through plain pointers
    // that are null until the form exists.
    buildForm();
    progressBar->setValue(0);
    label->setText(QObject::tr("Product name:"));
    label_2->setText(QObject::tr("Current version:"));
    label_3->setText(QObject::tr("Update progress:"));
    label_5->setText(QObject::tr("New version:"));
    label_ProgressNum->setText(QStringLiteral("0%"));
    pushButton_Update->setText(QObject::tr("Update"));
    label_SuccessfulTip->setText(QObject::tr("Complete"));
    applyTheme();
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem() = default;

// Nests frames from left to right: captions and values, progress and new version, then a stack
// with the button or the finished text. The object names are functional, since applyTheme's
// selectors and the slot connection at the end look widgets up by them.
void UpdateFirmwareInfoItem::buildForm()
{
    setObjectName(QStringLiteral("UpdateFirmwareInfoItem"));
    resize(799, 70);
    auto *outer = layoutOn<QHBoxLayout>(this, 6, QMargins(0, 0, 0, 0));
    frame_Bg110 = newFrame("frame_Bg110", this);
    frame_Bg110->setFixedHeight(70);
    outer->addWidget(frame_Bg110);
    auto *row = layoutOn<QHBoxLayout>(frame_Bg110, 0, QMargins(9, 0, 9, 0));

    const Qt::Alignment caption = Qt::AlignRight | Qt::AlignVCenter;
    QFrame *frame_Left = newFrame("frame_Left", frame_Bg110);
    auto *left = layoutOn<QHBoxLayout>(frame_Left, 2, QMargins(0, 0, 0, 0));
    QFrame *frame = newFrame("frame", frame_Left);
    auto *captions = layoutOn<QVBoxLayout>(frame, 3, QMargins(0, 9, 0, 9));
    label = newLabel("label", frame, caption);
    label_2 = newLabel("label_2", frame, caption);
    captions->addWidget(label);
    captions->addWidget(label_2);
    // Maximum keeps the caption column no wider than its text, so the values column, added with
    // stretch 1, gets the remaining width.
    frame->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    left->addWidget(frame);
    QFrame *frame_2 = newFrame("frame_2", frame_Left);
    auto *values = layoutOn<QVBoxLayout>(frame_2, 3, QMargins(0, 9, 0, 9));
    label_HidLikeName = newLabel("label_HidLikeName", frame_2, Qt::AlignLeft | Qt::AlignVCenter);
    // The Ignored policy below makes the layout disregard the text's own width, so this minimum is
    // what stops a narrow row from squeezing the name away.
    label_HidLikeName->setMinimumWidth(165);
    // A long name is cut at the label's end (the whole name is its tip)
    // rather than pushing the progress over it.
    label_HidLikeName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_OldVer = newLabel("label_OldVer", frame_2, Qt::AlignLeft | Qt::AlignVCenter);
    values->addWidget(label_HidLikeName);
    values->addWidget(label_OldVer);
    left->addWidget(frame_2, 1);
    row->addWidget(frame_Left, 1);

    QFrame *frame_Center = newFrame("frame_Center", frame_Bg110);
    frame_Center->setMinimumWidth(300);
    auto *centre = layoutOn<QHBoxLayout>(frame_Center, 2, QMargins(0, 0, 0, 0));
    QFrame *frame_3 = newFrame("frame_3", frame_Center);
    auto *progressCaptions = layoutOn<QVBoxLayout>(frame_3, 3, QMargins(0, 9, 0, 9));
    label_3 = newLabel("label_3", frame_3, caption);
    label_5 = newLabel("label_5", frame_3, caption);
    progressCaptions->addWidget(label_3);
    progressCaptions->addWidget(label_5);
    centre->addWidget(frame_3);
    QFrame *frame_4 = newFrame("frame_4", frame_Center);
    auto *progressValues = layoutOn<QVBoxLayout>(frame_4, 3, QMargins(0, 9, 0, 6));
    QFrame *frame_5 = newFrame("frame_5", frame_4);
    auto *bar = layoutOn<QHBoxLayout>(frame_5, 3, QMargins(0, 0, 0, 0));
    progressBar = new QProgressBar(frame_5);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setFixedHeight(18);
    // The bar's value is a percentage, the same number that setProgressNum prints beside it; the
    // bar's own text is switched off so that it does not appear twice.
    progressBar->setRange(0, 100);
    progressBar->setTextVisible(false);
    progressBar->setAlignment(Qt::AlignCenter);
    bar->addWidget(progressBar);
    label_ProgressNum = newLabel("label_ProgressNum", frame_5, Qt::AlignLeft | Qt::AlignVCenter);
    // A fixed width keeps the bar from changing length as the text grows from "0%" to "100%".
    label_ProgressNum->setFixedWidth(50);
    bar->addWidget(label_ProgressNum);
    progressValues->addWidget(frame_5);
    label_NewVer = newLabel("label_NewVer", frame_4, Qt::AlignLeft | Qt::AlignVCenter);
    progressValues->addWidget(label_NewVer);
    centre->addWidget(frame_4);
    row->addSpacing(12);
    row->addWidget(frame_Center);
    // The name takes what room there is; the button keeps the right end.
    row->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    QFrame *frame_Right = newFrame("frame_Right", frame_Bg110);
    auto *right = layoutOn<QVBoxLayout>(frame_Right, 6, QMargins(3, 0, 3, 0));
    stackedWidget = new QStackedWidget(frame_Right);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto *page_1 = new QWidget(stackedWidget);
    page_1->setObjectName(QStringLiteral("page_1"));
    auto *buttonLayout = new QHBoxLayout(page_1);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    pushButton_Update = new QPushButton(page_1);
    pushButton_Update->setObjectName(QStringLiteral("pushButton_Update"));
    pushButton_Update->setFixedWidth(110);
    pushButton_Update->setMinimumHeight(30);
    buttonLayout->addWidget(pushButton_Update);
    // The order of the two addWidget calls counts: the button becomes index 0 and the finished
    // text index 1, the numbers used by showUpgradeSuccess and showUpgradeFailed.
    stackedWidget->addWidget(page_1);
    auto *page_2 = new QWidget(stackedWidget);
    page_2->setObjectName(QStringLiteral("page_2"));
    auto *doneLayout = new QHBoxLayout(page_2);
    doneLayout->setContentsMargins(0, 0, 0, 0);
    label_SuccessfulTip = newLabel("label_SuccessfulTip", page_2, Qt::AlignCenter);
    label_SuccessfulTip->setMinimumWidth(50);
    doneLayout->addWidget(label_SuccessfulTip);
    stackedWidget->addWidget(page_2);
    stackedWidget->setCurrentIndex(0);
    right->addWidget(stackedWidget);
    row->addWidget(frame_Right);

    // Connects the button's clicked signal to on_pushButton_Update_clicked by matching object name
    // and slot name. It has to run after the button exists and is named; renaming just one of the
    // two still compiles but leaves the button without effect.
    QMetaObject::connectSlotsByName(this);
}

void UpdateFirmwareInfoItem::applyTheme()
{
    const themeColorInfo t = AppLook::colors();
    // The border is tied to the frame's object name because QLabel is itself a QFrame: a plain
    // QFrame rule would draw the line under the labels too.
    frame_Bg110->setStyleSheet(QStringLiteral("QFrame#frame_Bg110{border:none; border-bottom:2px solid rgb(%1);}"
                                              "QLabel{color:rgb(%2); font:75 12pt \"%3\";}")
                                   .arg(t.UpgradeItemBorderColor, t.TextCheckedColor, t.TextFont));
    progressBar->setStyleSheet(updateDialogParts::progressBarSheet(t));
    pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color:rgb(%2);"
                       " color:rgb(%4); font:75 10pt \"%6\";}"
                       "QPushButton:hover{background-color:rgb(%3); border:2px solid rgb(%5);}"
                       "QPushButton:pressed{color:rgb(%5); background-color:rgb(%3); border:2px solid rgb(%5);}")
            .arg(t.DeviceBorderColor, t.UpgradeBgColor, t.UpgradeBgColor, t.TextDefaultColor, t.TextCheckedColor,
                 t.TextFont));
}

// Path, serial, HID name and connection type are kept for the getters, while the other texts go
// straight into labels. Progress, the visible page and m_bootRequested are left as they are.
void UpdateFirmwareInfoItem::setHidStructInfo(hidStructInfoAll info, KeyboardController *controller, QString sn)
{
    // The QPointer turns null when the controller is destroyed, so requestBootMode can still be
    // called after the keyboard has gone.
    m_controller = controller;
    strHidPath = hidStructInfoAll::text(info.hidPath);
    strSn = sn;
    strHidName = hidStructInfoAll::text(info.hidName);
    hidUsbOrDongle = info.connectType;
    label_HidLikeName->setText(hidStructInfoAll::text(info.productName) + QLatin1Char(' ')
                               + hidStructInfoAll::text(info.likeName));
    // Taken from the label, so the tip has the complete joined text even where the label shows it
    // cut.
    label_HidLikeName->setToolTip(label_HidLikeName->text());
    label_OldVer->setText(hidStructInfoAll::text(info.hidFirmwareVer));
    label_NewVer->setText(hidStructInfoAll::text(info.newFirmwareVersion));
}

void UpdateFirmwareInfoItem::setUpdateButtonEnabled(bool enabled)
{
    pushButton_Update->setEnabled(enabled);
}

// Expects 0 to 100. QProgressBar ignores a value outside its range but the label prints what it
// gets: 120 would leave the bar where it was beside "120%".
void UpdateFirmwareInfoItem::setProgressNum(int percent)
{
    progressBar->setValue(percent);
    progressBar->update();
    label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showUpgradeSuccess()
{
    // Replaces the button with the finished text. The bar keeps the last value given to
    // setProgressNum.
    stackedWidget->setCurrentIndex(1);
    m_bootRequested = false;
}

void UpdateFirmwareInfoItem::showUpgradeFailed()
{
    stackedWidget->setCurrentIndex(0);
    // Without this reset the button would be visible again, but the guard in its click slot would
    // swallow the retry.
    m_bootRequested = false;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_bootRequested)
        return;
    // Set before the signal, because a directly connected receiver runs inside the emit. If it
    // calls showUpgradeFailed there, the flag ends up cleared; setting it afterwards would block
    // the next click.
    m_bootRequested = true;
    emit sigStartUpgradeing();
}

// A missing controller and a request that returns false end the same way, in a log line. The
// caller gets no result, and the row's page and m_bootRequested stay unchanged.
void UpdateFirmwareInfoItem::requestBootMode()
{
    if (!m_controller || !m_controller->enterBootLoader())
        qDebug() << "USB serial port [Into firmware] Failed ...";
}
