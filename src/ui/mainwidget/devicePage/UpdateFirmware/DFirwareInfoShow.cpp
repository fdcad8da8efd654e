#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QObject::tr("Firmware Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(350, 370);
}

DFirwareInfoShow::~DFirwareInfoShow() = default;
