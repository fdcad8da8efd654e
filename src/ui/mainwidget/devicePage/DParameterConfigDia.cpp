#include "ui/mainwidget/devicePage/DParameterConfigDia.h"

DParameterConfigDia::DParameterConfigDia(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
}

DParameterConfigDia::~DParameterConfigDia() = default;

void DParameterConfigDia::loadColorConfig(int typeIndex)
{
    m_typeIndex = typeIndex;
}
