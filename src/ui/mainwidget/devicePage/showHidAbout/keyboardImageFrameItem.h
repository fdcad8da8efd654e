#pragma once
// The keyboard picture at the bottom of the keyboard view. The pictures lie
// beside the program in images/hidImages/, one per model
// ("Keyboard_<model>.png") and, for a keyboard whose picture follows its
// mode, one per mode ("Keyboard_<model>_<mode>.png").

#include "device/hidDeviceDescription.h"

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

    // Path of the picture named name (a model name, with a mode suffix).
    static QString picturePath(const QString &name);
    QString currentPicture() const { return m_currentPicture; }

private:
    void showPicture(const QString &name);

    Ui::keyboardImageFrameItem *ui;
    QString m_modelName;
    QString m_currentPicture;
};
