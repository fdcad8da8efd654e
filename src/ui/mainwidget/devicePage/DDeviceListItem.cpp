#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "ui_DDeviceListItem.h"

#include "DDataManager.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFixedSize(kWidth, kHeight);
    m_overlay = new QWidget(this);
    m_overlay->setWindowFlags(Qt::FramelessWindowHint);
    m_overlay->setAttribute(Qt::WA_StyledBackground, true);
    m_overlay->setGeometry(rect());
    m_overlay->hide();
    updateThemeStyle();
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

QSize DDeviceListItem::pictureBox(const QString &model)
{
    const QSize box = KeyboardModels::tilePictureBox(model);
    return box.isEmpty() ? QSize(kWidth - 4, kHeight - 4) : box;
}

QString DDeviceListItem::nameLine(const hidStructInfoAll &info)
{
    QString state;
    if (info.isOnline != 1)
        state = QStringLiteral("(OffLine)");
    else if (info.connectType != 0)
        state = QStringLiteral("(2.4G)");
    else
        state = QStringLiteral("(USB)");
    return hidStructInfoAll::text(info.likeName) + state;
}

void DDeviceListItem::setHidInfo(hidStructInfoAll info)
{
    m_hidInfo = info;
    const QString product = QString::fromUtf8(info.productName, int(qstrnlen(info.productName, sizeof info.productName)));
    if (product.isEmpty()) {
        ui->label_ProductName->hide();
        ui->label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        ui->label_ProductName->show();
        ui->label_ProductName->setText(product);
    }
    ui->label_DeviceName->setText(nameLine(info));

    const QString model = hidStructInfoAll::text(info.hidName);
    const QString picture =
        DDataManager::instance()->getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + model + QStringLiteral(".png");
    QPixmap pixmap;
    if (QFileInfo::exists(picture) && pixmap.load(picture))
        ui->label_DeviceImage->setPixmap(pixmap.scaled(pictureBox(model), Qt::KeepAspectRatio, Qt::FastTransformation));
    else
        ui->label_DeviceImage->clear();
    setOnlineStatus(info.isOnline);
}

void DDeviceListItem::setOnlineStatus(int online)
{
    m_online = online;
    m_hidInfo.isOnline = online;
    if (online != 0) {
        m_overlay->hide();
        return;
    }
    m_overlay->setObjectName(QStringLiteral("widget"));
    m_overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    m_overlay->setGeometry(rect());
    m_overlay->show();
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
    ui->frame_DeviceImageBg->setStyleSheet(
        QStringLiteral("QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, %2); } "
                       "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }")
            .arg(m_accentColor, alpha));
}

void DDeviceListItem::updateThemeStyle()
{
    DDataManager *data = DDataManager::instance();
    const themeColorInfo theme = data->getThemeColorInfo();
    m_accentColor = theme.TextCheckedColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(theme.DeviceListAreaDefaultBgColor));
    ui->label_ProductName->setStyleSheet(QStringLiteral("QLabel#label_ProductName{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    ui->label_DeviceName->setStyleSheet(QStringLiteral("QLabel#label_DeviceName{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    QFont productFont = data->getAppFont(0);
    productFont.setPointSize(11);
    ui->label_ProductName->setFont(productFont);
    QFont nameFont = data->getAppFont(1);
    nameFont.setPointSize(12);
    ui->label_DeviceName->setFont(nameFont);
    setSelected(m_selected);
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // Any button, online or not: the device page decides.
    emit sigHidItemMouseClicked(m_hidInfo);
    event->accept();
}

void DDeviceListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_overlay->setGeometry(rect());
}

QString DDeviceListItem::productText() const
{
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
    return !m_overlay->isHidden();
}

bool DDeviceListItem::hasPicture() const
{
    return !ui->label_DeviceImage->pixmap(Qt::ReturnByValue).isNull();
}
