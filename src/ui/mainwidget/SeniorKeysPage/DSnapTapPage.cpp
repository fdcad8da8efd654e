#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"

#include <QDebug>

DSnapTapPage::DSnapTapPage(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
}

DSnapTapPage::~DSnapTapPage() = default;

void DSnapTapPage::showQzapSaveResult(int ok)
{
    qDebug() << "Snap Tap save result:" << ok;
}
