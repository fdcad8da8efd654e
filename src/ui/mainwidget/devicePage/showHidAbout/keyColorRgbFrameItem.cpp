/*
 * Sets up a plain widget from its generated form.
 */
#include "ui/mainwidget/devicePage/showHidAbout/keyColorRgbFrameItem.h"

#include "ui_keyColorRgbFrameItem.h"

keyColorRgbFrameItem::keyColorRgbFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyColorRgbFrameItem)
{
    ui->setupUi(this);
}

keyColorRgbFrameItem::~keyColorRgbFrameItem()
{
    // The form object has no QObject parent to free it.
    delete ui;
}
