#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
}

DSeniorKeysPage::~DSeniorKeysPage() = default;
