#pragma once
// The keyboard picture at the bottom of the keyboard view. The pictures lie
// beside the program in images/hidImages/, one per model
// ("Keyboard_<model>.png") and, for a keyboard whose picture follows its
// mode, one per mode ("Keyboard_<model>_<mode>.png"); a keyboard the user
// added has its own beside the user's device table, or one drawn from its
// layout (KeyboardPicture::pictureFile). The file is checked from its header
// before anything is decoded (PictureFile): a picture that is refused shows
// nothing, as a missing one does. The layer draws the picture from a copy
// made once at the frame's size and pixel ratio, so that a repaint of the
// keys above it (an animated light repaints them every tick) copies pixels
// instead of scaling the picture; no style sheet names the file.
// A picture the program draws from the layout is drawn into that copy at
// that size (sharp at a zoom or pixel ratio above 1); a picture the user
// supplied is stretched into it.

#include "deviceBase/hidDeviceDescription.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include <QPixmap>
#include <QWidget>

class QPainter;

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

    // The picture file chosen for the keyboard (it may be missing); empty
    // for none, or one that is refused.
    QString currentPicture() const { return m_currentPicture; }
    // The frame the picture fills.
    QWidget *pictureFrame() const;
    // Draws the picture as its frame shows it, the painter at the frame's
    // top left (for the key layer, which draws it under the keys).
    void drawPicture(QPainter &painter);
    // Makes the picture ready to draw; true when it covers its frame whole
    // (laid on the opaque form's colour).
    bool preparePicture();

signals:
    // Another picture is shown (a model or a mode).
    void pictureChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // mode 0 to 2: the picture of that mode; any other: the plain one.
    void showPicture(int mode);
    // The colour behind the picture when an opaque form of one colour lies
    // behind it; invalid otherwise.
    QColor backdropColor() const;
    // Makes the copy of the picture at the frame's size and pixel ratio if
    // it is not made yet; false when there is no picture to show.
    bool prepareShown();

    Ui::keyboardImageFrameItem *ui;
    QString m_modelName;
    QString m_currentPicture;
    bool m_pictureShown = false; // the file is there and accepted
    int m_mode = -1;
    // The layout the picture is drawn from, when it is one the program
    // draws (m_drawFromLayout).
    bool m_drawFromLayout = false;
    KeyboardLayout::KeyboardLayoutData m_layout;
    // The picture as the frame shows it, and what it was made from.
    QPixmap m_shown;
    QString m_shownPicture;
    QColor m_shownBackdrop;
};
