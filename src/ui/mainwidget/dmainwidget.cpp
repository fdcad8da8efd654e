#include "ui/mainwidget/dmainwidget.h"

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tavrin"));
    resize(1280, 760);
}

DMainWidget::~DMainWidget() = default;

void DMainWidget::checkCursorRegion(int globalX, int globalY)
{
    Q_UNUSED(globalX)
    Q_UNUSED(globalY)
}
