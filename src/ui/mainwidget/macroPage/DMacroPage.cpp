#include "ui/mainwidget/macroPage/DMacroPage.h"

DMacroPage::DMacroPage(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
}

DMacroPage::~DMacroPage() = default;

void DMacroPage::setMacroXmlPath(const char *path)
{
    m_macroXmlPath = path ? QByteArray(path) : QByteArray();
}
