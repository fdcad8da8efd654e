#pragma once
// The firmware information dialog, opened from the settings dialog. For now
// the empty dialog; listing the connected keyboards' firmware comes with the
// firmware update.

#include <QDialog>

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT

public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;
};
