#pragma once
// The empty, transparent layer between the keyboard picture and the keys.

#include <QWidget>

namespace Ui {
class keyColorRgbFrameItem;
}

class keyColorRgbFrameItem : public QWidget
{
    Q_OBJECT
public:
    explicit keyColorRgbFrameItem(QWidget *parent = nullptr);
    ~keyColorRgbFrameItem() override;

private:
    Ui::keyColorRgbFrameItem *ui;
};
