#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"

#include "DDataManager.h"
#include "keyboardLayout/keyboardLayoutFile.h"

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

QString keyboardImageFrameItem::picturePath(const QString &name)
{
    return DDataManager::instance()->getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + name
           + QStringLiteral(".png");
}

void keyboardImageFrameItem::setHidDevice(hidDeviceDescription device)
{
    m_modelName = device.model();
    showPicture(m_modelName);
}

void keyboardImageFrameItem::setKeyboardImageType(int type)
{
    if (type >= 0 && type <= 2)
        showPicture(m_modelName + QStringLiteral("_%1").arg(type));
    else
        showPicture(m_modelName);
}

void keyboardImageFrameItem::showPicture(const QString &name)
{
    // The name comes from the device; it becomes part of a path and of a
    // style sheet, so only plain model names pass.
    if (!KeyboardLayout::isValidModelName(name)) {
        qDebug() << "keyboard picture: refusing the model name" << name.left(130);
        m_currentPicture.clear();
        ui->frame->setStyleSheet(QString());
        return;
    }
    m_currentPicture = picturePath(name);
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(m_currentPicture));
}
