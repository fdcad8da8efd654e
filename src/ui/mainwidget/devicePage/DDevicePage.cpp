#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QDebug>

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DDevicePage"));
}

DDevicePage::~DDevicePage() = default;

void DDevicePage::theUSB_HaveChangedEvent(int eventType, QString hidPath)
{
    qDebug() << "[Device change]" << (eventType == 11 ? "arrival" : "removal") << hidPath;
}

void DDevicePage::theKeyboardIntoDownloading_Start(int signalFrom)
{
    qDebug() << "[Download start] signalFrom:" << signalFrom;
}

void DDevicePage::updateThemeStyle() {}

void DDevicePage::retranslateText() {}

void DDevicePage::setDeviceListVisible(bool visible)
{
    Q_UNUSED(visible)
}

void DDevicePage::stopLightEngineIfRunning() {}
