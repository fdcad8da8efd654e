/*
 * Lists keyboards with an Update button each and shows how the one running update goes. A row's
 * click makes it the current row and is announced with sigStartHidUpgrade; the receiver may answer
 * with refuseUpgrade, and otherwise the row is told to request the boot mode. Progress and result
 * come in through the setUpgrade methods, which only emit the dialog's own signals, and the
 * connected slots then change the current row, the notice and the note. Progress passes a gate
 * that lets a percentage through only when it is higher than the last.
 */
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"

#include "ui/mainwidget/AppOnlineUpdateAbout/updateDialogParts.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/UpdateFirmwareInfoItem.h"
#include "firmware/firmwareImageCheck.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/TextMoveWidget.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/titleBarNames.h"
#include "ui/widgets/appLook.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QFrame *newFrame(const char *name, QWidget *parent)
{
    return updateDialogParts::frame(name, parent);
}

} // namespace

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
{
    // The form comes first, since the lines below use its widgets. The size it sets gives way to
    // the fixed size here.
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing destroys the dialog, so it has to be made with new, and a plain pointer to it is no
    // good after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(790, 550);
    label_Title->setText(QObject::tr("Update Firmware"));
    titleBarNames::apply(this, label_Title, pushButton_Close);
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);

    widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    widget_Tip->setBackground(QColor(0, 0, 0, 1));
    widget_Tip->setText(QObject::tr("If the firmware is being updated, do not unplug the device!"));

    // The notice must exist before applyTheme, which styles it.
    m_notice = new CbNotice(this);
    applyTheme();

    // The dialog listens to its own signals so that updates can be reported from another thread:
    // Qt then queues the call, and the slots touch the widgets in the dialog's thread.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailedBecause, this,
            &DUpdateFirmwareDia::onUpgradeFirmwareFailedBecause);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia() = default;

void DUpdateFirmwareDia::buildForm()
{
    setObjectName(QStringLiteral("DUpdateFirmwareDia"));
    setWindowTitle(QStringLiteral("DUpdateFirmwareDia"));
    resize(798, 460);
    auto *outer = updateDialogParts::layoutOn<QVBoxLayout>(this, 0, QMargins(0, 0, 0, 0));
    frame_Bg = newFrame("frame_Bg", this);
    frame_Bg->setFrameShadow(QFrame::Plain);
    outer->addWidget(frame_Bg);
    auto *body = updateDialogParts::layoutOn<QVBoxLayout>(frame_Bg, 0, QMargins(0, 0, 0, 0));

    const updateDialogParts::TitleBar bar = updateDialogParts::titleBar(frame_Bg, 32);
    frame_Title = bar.frame;
    label_Title = bar.title;
    pushButton_Close = bar.close;
    body->addWidget(frame_Title);

    QFrame *frame_UpdateFirmware = newFrame("frame_UpdateFirmware", frame_Bg);
    auto *content = updateDialogParts::layoutOn<QVBoxLayout>(frame_UpdateFirmware, 6, QMargins(0, 0, 0, 5));
    widget_4 = new QWidget(frame_UpdateFirmware);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setMinimumWidth(300);
    auto *scrollHolder = updateDialogParts::layoutOn<QVBoxLayout>(widget_4, 0, QMargins(0, 0, 0, 0));
    scrollArea_2 = new QScrollArea(widget_4);
    scrollArea_2->setObjectName(QStringLiteral("scrollArea_2"));
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setLineWidth(0);
    scrollArea_2->setAutoFillBackground(false);
    scrollArea_2->setFocusPolicy(Qt::WheelFocus);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_2->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = new QWidget();
    scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    m_rowsLayout = new QVBoxLayout(scrollAreaWidgetContents_2);
    m_rowsLayout->setObjectName(QStringLiteral("verticalLayout_17"));
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    // The stretching spacer keeps the rows at the top. It must stay the last entry, as
    // setUpgradeDeviceList counts on it.
    m_rowsLayout->addItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    scrollHolder->addWidget(scrollArea_2);
    content->addWidget(widget_4);
    label_Note = new QLabel(frame_UpdateFirmware);
    label_Note->setObjectName(QStringLiteral("label_Note"));
    label_Note->setWordWrap(true);
    label_Note->setAlignment(Qt::AlignCenter);
    label_Note->setContentsMargins(24, 0, 24, 0);
    label_Note->hide();
    content->addWidget(label_Note);
    QFrame *frame = newFrame("frame", frame_UpdateFirmware);
    frame->setMinimumHeight(40);
    auto *tip = updateDialogParts::layoutOn<QHBoxLayout>(frame, 6, QMargins(9, 0, 9, 0));
    widget_Tip = new TextMoveWidget(frame);
    widget_Tip->setObjectName(QStringLiteral("widget_Tip"));
    tip->addWidget(widget_Tip);
    content->addWidget(frame);
    body->addWidget(frame_UpdateFirmware);

    // Connects slots named on_<object>_<signal> to the children with that object name, such as
    // on_pushButton_Close_clicked. It has to run after the children are made and named, and a
    // rename on one side only breaks the link.
    QMetaObject::connectSlotsByName(this);
}

void DUpdateFirmwareDia::applyTheme()
{
    const themeColorInfo t = AppLook::colors();
    m_notice->setTextPixelSize(16);
    updateDialogParts::styleNotice(m_notice, t);
    // The warning is red, as light or as dark as it must be to be read on
    // the dialog's background.
    widget_Tip->setForeground(ThemeColor::readableOn(ThemeColor::opaque(t.UpgradeBgColor), QColor(255, 50, 0)));

    // The dialog's own sheet, set further down, takes the border off its frames. This frame keeps
    // one because a widget's own sheet wins over an inherited one.
    frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1); border:1px solid rgb(%2);"
                                           " border-radius:12px;}")
                                .arg(t.UpgradeBgColor, t.TextCheckedColor));
    frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:2px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "QLabel#label_Title{color:rgb(%3); font:75 13pt \"%4\";}")
            .arg(t.UpgradeBgColor, t.UpgradeBorderColor, t.TextCheckedColor, t.TextFont));
    widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background:transparent; width:3px; margin-top:3px; margin-bottom:3px;}"
                       "QScrollBar::handle:vertical{background:rgba(0,0,0,20%); min-height:20px; border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background:rgb(%1);"
                       " border-radius:3px;}")
            .arg(t.AllScrollBarColorDef));
    // The rows lie on the dialog's body: the list itself paints nothing.
    setStyleSheet(QStringLiteral("QFrame{border:none;}"));
    scrollArea_2->viewport()->setAutoFillBackground(false);
    scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background:transparent;}"));
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background:transparent;}"));
    label_Note->setStyleSheet(
        QStringLiteral("QLabel#label_Note{color:rgb(%1); font:75 11pt \"%2\";}").arg(t.TextCheckedColor, t.TextFont));
}

void DUpdateFirmwareDia::setUpgradeDeviceList(QList<hidStructInfoAll> devices, const KeyboardSessions *sessions)
{
    // Empties the list down to the spacer. The rows go by deleteLater, so a row stays valid until
    // control is back in the event loop, even if the list is rebuilt while that row's click is
    // handled.
    while (m_rowsLayout->count() > 1) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // The old rows are about to be deleted, so no pointer to them may stay: a late progress or
    // result signal then finds no current row and leaves the rows' displays alone.
    m_rows.clear();
    m_currentRow = nullptr;
    for (const hidStructInfoAll &device : qAsConst(devices)) {
        auto *row = new UpdateFirmwareInfoItem(scrollAreaWidgetContents_2);
        // Without sessions, or without one for this path, the row gets no controller and an empty
        // serial number.
        KeyboardSession *session = sessions ? sessions->session(hidStructInfoAll::text(device.hidPath)) : nullptr;
        row->setHidStructInfo(device, session ? session->controller() : nullptr,
                              session ? session->serialNumber() : QString());
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        m_rows.append(row);
    }
}

void DUpdateFirmwareDia::setUnavailableModels(const QStringList &models)
{
    // An empty list takes the note away again.
    m_unavailableNote = models.isEmpty() ? QString() : firmwareImage::unavailableText(models);
    showNote();
}

QString DUpdateFirmwareDia::noteText() const
{
    // Asks whether the note would be seen once the dialog is shown, so the answer is right before
    // the dialog is on screen too.
    return label_Note->isVisibleTo(const_cast<DUpdateFirmwareDia *>(this)) ? label_Note->text() : QString();
}

void DUpdateFirmwareDia::showNote()
{
    QStringList lines;
    // The failure stands above the models that cannot be updated. An empty text adds no blank
    // line, and with both empty the label is hidden.
    for (const QString &line : {m_failureNote, m_unavailableNote}) {
        if (!line.isEmpty())
            lines << line;
    }
    label_Note->setText(lines.join(QLatin1Char('\n')));
    label_Note->setVisible(!lines.isEmpty());
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Below zero, so that the new update's 0 percent gets through the gate as well.
    m_progressGate = -1;
    // The row is known only as the sender of the signal; called directly, the slot finds none and
    // stops here.
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    m_currentRow = row;
    // While one row updates, the buttons of the others are off.
    for (UpdateFirmwareInfoItem *each : qAsConst(m_rows))
        each->setUpdateButtonEnabled(each == row);
    m_failureNote.clear();
    showNote();
    // Cleared before the signal because the receiver may call refuseUpgrade while the emit is
    // still running. The flag is read right after it, so a refusal that arrives later, as through
    // a queued connection, does not stop the boot request. The current row is compared too, as the
    // receiver may have rebuilt the list.
    m_startRefused = false;
    emit sigStartHidUpgrade(row->getHidPath(), row->getSn(), row->getHidName(), row->getHidUsbOrDongle());
    // Only an update that started may send the keyboard into its boot
    // loader.
    if (!m_startRefused && m_currentRow == row)
        row->requestBootMode();
}

void DUpdateFirmwareDia::refuseUpgrade(const QString &why)
{
    // Tells onStartUpgradeing, which may be waiting in its emit, not to send the keyboard into its
    // boot loader.
    m_startRefused = true;
    // Nothing runs: every row can be started.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setUpdateButtonEnabled(true);
    showFailure(why);
}

void DUpdateFirmwareDia::setUpgradeProgress(int total, int done)
{
    // Without a total there is no percentage, and a zero would be divided by.
    if (total <= 0)
        return;
    // The fraction is cut off, not rounded: 2 of 3 gives 66.
    const int percent = int(float(done) / float(total) * 100.0f);
    int gate = m_progressGate.load();
    // The gate holds the highest percentage sent so far. If another thread moves it first, the
    // exchange fails and loads the new value into gate, and the loop compares again. With the gate
    // at 25, a second 25 sends nothing and 26 passes; progress that starts over stays silent until
    // it is past the old height.
    while (percent > gate) {
        if (m_progressGate.compare_exchange_weak(gate, percent)) {
            emit sigUpgradeProgress(percent);
            return;
        }
    }
}

void DUpdateFirmwareDia::setUpgradeSuccess()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::setUpgradeFailed(const QString &why)
{
    // An empty reason takes the signal without text; both end in showFailure, which then shows no
    // reason under the list.
    if (why.isEmpty())
        emit sigUpgradeFirmwareFailed();
    else
        emit sigUpgradeFirmwareFailedBecause(why);
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_currentRow)
        m_currentRow->setProgressNum(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_currentRow)
        m_currentRow->showUpgradeSuccess();
    // The update is over, so the other rows can be started again.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setUpdateButtonEnabled(true);
    m_notice->showNoticeAtPoint(QObject::tr("Update successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    showFailure(QString());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailedBecause(const QString &why)
{
    showFailure(why);
}

void DUpdateFirmwareDia::showFailure(const QString &why)
{
    if (m_currentRow)
        m_currentRow->showUpgradeFailed();
    // The notice only says that the update failed; the reason goes into the note under the list
    // and stays until the next start or failure replaces it.
    m_notice->showNoticeAtPoint(QObject::tr("Update failed"), rect().center());
    m_failureNote = why;
    showNote();
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // A second click or Escape after the first does nothing, so the close signal goes out once.
    if (m_closing)
        return;
    m_closing = true;
    // Sent before close(), while the dialog is still whole for its receivers: closing sets off its
    // deletion.
    emit sigUpdateFirmwareWindowClose();
    close();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    // Closed by its button, Escape or from outside: it goes (QDialog would
    // reject again here).
    event->accept();
}

// QDialog's own reject is not called, so its rejected() signal is not sent; listeners use
// sigUpdateFirmwareWindowClose.
void DUpdateFirmwareDia::reject()
{
    // Escape closes the dialog the way its close button does.
    on_pushButton_Close_clicked();
}
