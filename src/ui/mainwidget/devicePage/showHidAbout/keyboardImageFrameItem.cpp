#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardPicture.h"
#include "keyboardLayout/pictureFile.h"

#include "ui_keyboardImageFrameItem.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
    ui->frame->installEventFilter(this);
    // The frame's background would be painted before each paint event,
    // under the copy the filter draws.
    ui->frame->setAttribute(Qt::WA_NoSystemBackground, true);
}

keyboardImageFrameItem::~keyboardImageFrameItem()
{
    delete ui;
}

void keyboardImageFrameItem::setHidDevice(hidDeviceDescription device)
{
    m_modelName = device.model();
    showPicture(-1);
}

void keyboardImageFrameItem::setKeyboardImageType(int type)
{
    showPicture(type);
}

void keyboardImageFrameItem::showPicture(int mode)
{
    ui->frame->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The name comes from the device; it becomes part of a path, so only
    // plain model names pass.
    if (!KeyboardLayout::isValidModelName(m_modelName)) {
        qDebug() << "keyboard picture: refusing the model name" << m_modelName.left(130);
        m_currentPicture.clear();
        m_pictureShown = false;
        ui->frame->update();
        emit pictureChanged();
        return;
    }
    m_mode = mode >= 0 && mode <= 2 ? mode : -1;
    bool fromLayout = false;
    m_currentPicture = KeyboardPicture::pictureFile(m_modelName, m_mode, &fromLayout);
    // Checked from its header before anything is decoded: a picture that
    // is refused (not a PNG, larger than any keyboard needs; the log says
    // why) shows nothing, as a missing one does. The frame's style sheet
    // names no file: Qt would decode it unchecked (and a "@2x" picture
    // beside it on a screen of pixel ratio 2) at every polish.
    const PictureFile::Status status = PictureFile::check(m_currentPicture);
    if (status == PictureFile::Status::Refused)
        m_currentPicture.clear();
    // A picture the program draws from the layout is drawn again at the
    // size the frame shows it, when its file is there; a picture the user
    // supplied is stretched.
    m_layout = KeyboardLayout::KeyboardLayoutData();
    m_drawFromLayout = false;
    if (fromLayout && status == PictureFile::Status::Ok) {
        QString error;
        m_drawFromLayout = KeyboardLayout::loadKeyboardLayout(m_modelName, &m_layout, &error);
        if (!m_drawFromLayout)
            qDebug().noquote() << "keyboard picture: shown stretched, the layout cannot be read:" << error;
    }
    // Read again at the next paint: a picture drawn from the layout may
    // have been written anew under the same name.
    m_shownPicture.clear();
    m_pictureShown = status == PictureFile::Status::Ok;
    // The copy of a picture that can be read covers the frame whole.
    ui->frame->setAttribute(Qt::WA_OpaquePaintEvent, backdropColor().isValid() && m_pictureShown);
    ui->frame->update();
    emit pictureChanged();
}

bool keyboardImageFrameItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->frame || event->type() != QEvent::Paint || !m_pictureShown)
        return QWidget::eventFilter(watched, event);
    QFrame *frame = ui->frame;
    if (frame->size().isEmpty())
        return true;
    if (!prepareShown()) {
        frame->setAttribute(Qt::WA_OpaquePaintEvent, false);
        return QWidget::eventFilter(watched, event);
    }
    // Laid on the colour of the opaque form behind it, if it has one, the
    // copy covers the frame whole: the frame is opaque then, and a repaint
    // over it paints nothing under the picture. Decided here, at the paint:
    // a style sheet's polish when the frame is first shown resets what
    // showPicture set.
    const bool opaque = m_shownBackdrop.isValid();
    if (frame->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        frame->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    QPainter painter(frame);
    painter.drawPixmap(0, 0, m_shown);
    return true;
}

QWidget *keyboardImageFrameItem::pictureFrame() const
{
    return ui->frame;
}

void keyboardImageFrameItem::drawPicture(QPainter &painter)
{
    if (!m_pictureShown || ui->frame->size().isEmpty() || !prepareShown())
        return;
    painter.drawPixmap(0, 0, m_shown);
}

bool keyboardImageFrameItem::preparePicture()
{
    return m_pictureShown && !ui->frame->size().isEmpty() && prepareShown() && m_shownBackdrop.isValid();
}

bool keyboardImageFrameItem::prepareShown()
{
    QFrame *frame = ui->frame;
    const qreal ratio = frame->devicePixelRatioF();
    const QSize pixels(qRound(frame->width() * ratio), qRound(frame->height() * ratio));
    const QColor backdrop = backdropColor();
    if (m_shown.size() == pixels && m_shown.devicePixelRatio() == ratio && m_shownPicture == m_currentPicture
        && m_shownBackdrop == backdrop)
        return !m_shown.isNull();
    m_shown = QPixmap();
    m_shownPicture = m_currentPicture;
    m_shownBackdrop = backdrop;
    if (m_drawFromLayout) {
        // Drawn at the frame's size in the screen's pixels: as sharp at a
        // zoom or pixel ratio above 1 as at the picture's own size.
        const QImage picture = KeyboardPicture::drawKeyboard(m_modelName, m_layout, m_mode, pixels);
        if (picture.isNull())
            return false;
        // Without an alpha channel on an opaque form: copied, not blended,
        // at each repaint.
        QImage shown(pixels, backdrop.isValid() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        shown.fill(backdrop.isValid() ? backdrop : QColor(Qt::transparent));
        QPainter painter(&shown);
        painter.drawImage(0, 0, picture);
        painter.end();
        m_shown = QPixmap::fromImage(shown);
        m_shown.setDevicePixelRatio(ratio);
    } else {
        // Through the checked reader; a picture that cannot be read shows
        // nothing.
        const QImage image = PictureFile::read(m_currentPicture);
        if (image.isNull())
            return false;
        const QPixmap picture = QPixmap::fromImage(image);
        // Stretched over the frame as the style sheet's border image is.
        m_shown = QPixmap(pixels);
        m_shown.setDevicePixelRatio(ratio);
        m_shown.fill(backdrop.isValid() ? backdrop : QColor(Qt::transparent));
        QPainter painter(&m_shown);
        painter.drawPixmap(frame->rect(), picture, picture.rect());
        painter.end();
    }
    return true;
}

QColor keyboardImageFrameItem::backdropColor() const
{
    // Between the form and the picture lie only frames without a background
    // of their own; the form's style sheet gives it one colour.
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (w->autoFillBackground())
            return QColor();
        if (w->testAttribute(Qt::WA_OpaquePaintEvent)) {
            const QColor color = w->palette().color(w->backgroundRole());
            return color.alpha() == 255 ? color : QColor();
        }
    }
    return QColor();
}
