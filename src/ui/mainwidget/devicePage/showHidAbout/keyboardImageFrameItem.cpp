#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardPicture.h"

#include "ui_keyboardImageFrameItem.h"

#include <QDebug>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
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
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(m_currentPicture));
}
