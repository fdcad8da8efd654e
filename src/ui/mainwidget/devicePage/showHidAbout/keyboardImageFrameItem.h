#pragma once
// The keyboard picture at the bottom of the keyboard view. The pictures lie
// beside the program in images/hidImages/, one per model
// ("Keyboard_<model>.png") and, for a keyboard whose picture follows its
// mode, one per mode ("Keyboard_<model>_<mode>.png"); a keyboard the user
// added has its own beside the user's device table, or one drawn from its
// layout (KeyboardPicture::pictureFile).

#include "deviceBase/hidDeviceDescription.h"

#include <QWidget>

namespace Ui {
class keyboardImageFrameItem;
}

class keyboardImageFrameItem : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImageFrameItem(QWidget *parent = nullptr);
    ~keyboardImageFrameItem() override;

    void setHidDevice(hidDeviceDescription device);
    void setKeyboardImageType(int type);

    QString currentPicture() const { return m_currentPicture; }

private:
    // mode 0 to 2: the picture of that mode; any other: the plain one.
    void showPicture(int mode);

    Ui::keyboardImageFrameItem *ui;
    QString m_modelName;
    QString m_currentPicture;
};
