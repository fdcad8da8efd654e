#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardPicture.h"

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
    // The style sheet's border image would be stretched over the frame
    // before each paint event, under the copy the filter draws.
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
    // The name comes from the device; it becomes part of a path and of a
    // style sheet, so only plain model names pass.
    if (!KeyboardLayout::isValidModelName(m_modelName)) {
        qDebug() << "keyboard picture: refusing the model name" << m_modelName.left(130);
        m_currentPicture.clear();
        ui->frame->setStyleSheet(QString());
        return;
    }
    m_currentPicture = KeyboardPicture::pictureFile(m_modelName, mode >= 0 && mode <= 2 ? mode : -1);
    // Read again at the next paint: a picture drawn from the layout may
    // have been written anew under the same name.
    m_shownPicture.clear();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(m_currentPicture));
}

bool keyboardImageFrameItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->frame || event->type() != QEvent::Paint || m_currentPicture.isEmpty())
        return QWidget::eventFilter(watched, event);
    QFrame *frame = ui->frame;
    const qreal ratio = frame->devicePixelRatioF();
    const QSize pixels(qRound(frame->width() * ratio), qRound(frame->height() * ratio));
    if (pixels.isEmpty())
        return true;
    if (m_shown.size() != pixels || m_shown.devicePixelRatio() != ratio || m_shownPicture != m_currentPicture) {
        const QPixmap picture(m_currentPicture);
        // A picture that cannot be read shows nothing (neither would the
        // style sheet's border image).
        if (picture.isNull())
            return QWidget::eventFilter(watched, event);
        // Stretched over the frame as the style sheet's border image is.
        m_shown = QPixmap(pixels);
        m_shown.setDevicePixelRatio(ratio);
        m_shown.fill(Qt::transparent);
        QPainter painter(&m_shown);
        painter.drawPixmap(frame->rect(), picture, picture.rect());
        painter.end();
        m_shownPicture = m_currentPicture;
    }
    QPainter painter(frame);
    painter.drawPixmap(0, 0, m_shown);
    return true;
}
