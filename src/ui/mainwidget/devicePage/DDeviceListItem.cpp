/*
 * Shows one device record as a fixed-size tile and reports presses on it. setHidInfo stores the
 * record, fills the labels and the picture, and ends in setOnlineStatus, which keeps the record's
 * online field current and dims the tile at 0. Both text lines are always rebuilt from the stored
 * record, so a language or theme change can refit them without a new one. Mouse and keyboard input
 * emit that same record through one signal.
 */
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "keyboardLayout/keyboardPicture.h"
#include "keyboardLayout/pictureFile.h"
#include "ui_DDeviceListItem.h"

#include "ui/widgets/appLook.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFixedSize(kWidth, kHeight);
    // Reached by Tab, opened with Return or Space.
    setFocusPolicy(Qt::TabFocus);
    m_overlay = new QWidget(this);
    m_overlay->setWindowFlags(Qt::FramelessWindowHint);
    m_overlay->setAttribute(Qt::WA_StyledBackground, true);
    m_overlay->setGeometry(rect());
    m_overlay->hide();
    // Gives the accent colour, the fonts and the unselected border their first values; the later
    // setters build on them.
    updateThemeStyle();
}

DDeviceListItem::~DDeviceListItem()
{
    // The form object is no QObject and has no parent to free it; the overlay and the labels go
    // with the tile.
    delete ui;
}

QSize DDeviceListItem::pictureBox(const QString &model)
{
    const QSize box = KeyboardModels::tilePictureBox(model);
    // A model without a box of its own gets 186 x 136, the tile less 4 pixels each way.
    return box.isEmpty() ? QSize(kWidth - 4, kHeight - 4) : box;
}

QString DDeviceListItem::nameLine(const hidStructInfoAll &info)
{
    QString state;
    // Tested first, so the connection type counts only when isOnline is exactly 1.
    if (info.isOnline != 1)
        state = tr("(OffLine)");
    else if (info.connectType != 0)
        state = QStringLiteral("(2.4G)");
    else
        state = QStringLiteral("(USB)");
    return hidStructInfoAll::text(info.likeName) + state;
}

void DDeviceListItem::retranslateText()
{
    ui->label_DeviceName->setText(nameLine(m_hidInfo));
    fitTextLines();
}

void DDeviceListItem::setHidInfo(hidStructInfoAll info)
{
    m_hidInfo = info;
    // The length is capped at the array's size, so a name that fills it without a closing zero is
    // not read past its end.
    const QString product = QString::fromUtf8(info.productName, int(qstrnlen(info.productName, sizeof info.productName)));
    if (product.isEmpty()) {
        ui->label_ProductName->hide();
        ui->label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        ui->label_ProductName->show();
        ui->label_ProductName->setText(product);
    }
    ui->label_DeviceName->setText(nameLine(info));
    fitTextLines();

    const QString model = hidStructInfoAll::text(info.hidName);
    const QString picture = KeyboardPicture::pictureFile(model);
    // Read as an image, not as a pixmap: QPixmap::load() would keep the
    // full-size picture in the pixmap cache beside the small one shown. A
    // picture that is refused (the log says why) shows none, as a missing
    // one does.
    const QImage image = picture.isEmpty() ? QImage() : PictureFile::read(picture);
    // The aspect ratio is kept: a 1000 x 500 picture in a 186 x 136 box becomes 186 x 93.
    if (!image.isNull())
        ui->label_DeviceImage->setPixmap(
            QPixmap::fromImage(image.scaled(pictureBox(model), Qt::KeepAspectRatio, Qt::FastTransformation)));
    else
        ui->label_DeviceImage->clear();
    setOnlineStatus(info.isOnline);
}

void DDeviceListItem::setOnlineStatus(int online)
{
    m_online = online;
    // The record is what a click sends, so its state must change together with m_online.
    m_hidInfo.isOnline = online;
    if (online != 0) {
        m_overlay->hide();
        return;
    }
    // The name ties the style rule to the overlay alone. Alpha 100 of 255 lets the tile show
    // through.
    m_overlay->setObjectName(QStringLiteral("widget"));
    m_overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    m_overlay->setGeometry(rect());
    m_overlay->show();
    // Covers the labels too. The overlay does not handle mouse presses, so they still pass up to
    // the tile.
    m_overlay->raise();
    ui->frame_DeviceImageBg->setStyleSheet(
        QStringLiteral("QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 0); } "
                       "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }")
            .arg(m_accentColor));
}

void DDeviceListItem::setSelected(bool selected)
{
    m_selected = selected;
    const QString alpha = selected ? QStringLiteral("255") : QStringLiteral("0");
    // The accent must be three comma-separated numbers: 255,143,31 when selected gives
    // rgba(255,143,31, 255). Only the alpha changes, never the border's width, so selecting does
    // not shift the picture.
    ui->frame_DeviceImageBg->setStyleSheet(
        QStringLiteral("QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, %2); } "
                       "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }")
            .arg(m_accentColor, alpha));
}

void DDeviceListItem::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    m_accentColor = theme.TextCheckedColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(theme.DeviceListAreaDefaultBgColor));
    ui->label_ProductName->setStyleSheet(QStringLiteral("QLabel#label_ProductName{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    ui->label_DeviceName->setStyleSheet(QStringLiteral("QLabel#label_DeviceName{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    // These keep the full starting sizes; fitLine shrinks a copy, so a shorter text later gets its
    // full size back.
    m_productFont = AppLook::font(AppLook::BoldFont);
    m_productFont.setPointSize(11);
    m_nameFont = AppLook::font(AppLook::NormalFont);
    m_nameFont.setPointSize(12);
    fitTextLines();
    // Draws the border again, now in the new accent colour.
    setSelected(m_selected);
}

namespace {

constexpr int kMinTextPoints = 8;
// The room of a line: the tile less a few pixels on each side.
constexpr int kTextRoom = DDeviceListItem::kWidth - 8;

void fitLine(QLabel *label, QFont font, const QString &text)
{
    // A name line starts at 12 points and loses at most four before the floor of 8; only then is
    // it elided.
    while (font.pointSize() > kMinTextPoints && QFontMetrics(font).horizontalAdvance(text) > kTextRoom)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, kTextRoom);
    label->setText(shown);
    // An empty tool-tip means the text is whole; textLinesFit relies on this.
    label->setToolTip(shown == text ? QString() : text);
}

} // namespace

void DDeviceListItem::fitTextLines()
{
    // Taken from the record, not from the label, whose text may already be elided.
    const QString product = QString::fromUtf8(m_hidInfo.productName,
                                              int(qstrnlen(m_hidInfo.productName, sizeof m_hidInfo.productName)));
    fitLine(ui->label_ProductName, m_productFont, product);
    fitLine(ui->label_DeviceName, m_nameFont, nameLine(m_hidInfo));
}

bool DDeviceListItem::textLinesFit() const
{
    for (const QLabel *label : {ui->label_ProductName, ui->label_DeviceName}) {
        if (label->isHidden())
            continue;
        // The second test uses the label's real width, so the answer depends on the layout having
        // run.
        if (!label->toolTip().isEmpty()
            || QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->contentsRect().width())
            return false;
    }
    return true;
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // Any button, online or not: the device page decides.
    emit sigHidItemMouseClicked(m_hidInfo);
    event->accept();
}

void DDeviceListItem::keyPressEvent(QKeyEvent *event)
{
    // Return, Enter or Space on the focused tile: as a click.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key opens the device once; its repeats are swallowed.
        if (!event->isAutoRepeat())
            emit sigHidItemMouseClicked(m_hidInfo);
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DDeviceListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the overlay, so it must follow the tile's size by hand.
    m_overlay->setGeometry(rect());
}

QString DDeviceListItem::productText() const
{
    // The text as displayed, so possibly elided.
    return ui->label_ProductName->text();
}

bool DDeviceListItem::productLineShown() const
{
    return !ui->label_ProductName->isHidden();
}

QString DDeviceListItem::nameText() const
{
    return ui->label_DeviceName->text();
}

bool DDeviceListItem::isDimmed() const
{
    // Asks for the overlay's own hidden flag, which holds even while the tile's window is not
    // shown.
    return !m_overlay->isHidden();
}

bool DDeviceListItem::hasPicture() const
{
    return !ui->label_DeviceImage->pixmap(Qt::ReturnByValue).isNull();
}
