#pragma once
// The screen-area picker's geometry, free of widgets: a screenshot shown
// scaled into the picker (aspect kept, centred), and the selection
// rectangle on it that the user moves, or resizes by a corner with its
// aspect ratio kept. The selection starts as the keyboard picture's size
// divided by the picture's scale, centred, and can then only grow (to less
// than twice that size), never shrink.
//
// Sizes of the screenshot are taken in logical (device-independent)
// pixels, so pictureScale() turns picture pixels into the logical screen
// coordinates a screen grab takes, once, whatever the screen's pixel ratio.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class screenAreaSelection
{
public:
    static constexpr int kHandleSize = 8;
    static constexpr int kHalfHandle = 4;

    // A new screenshot (its logical size) in a picker of size `picker`, with
    // a new selection for a keyboard picture of size `reference`. False,
    // and nothing placed, when a size is empty or the selection would have
    // no area.
    bool place(const QSize &picker, const QSize &shot, const QSize &reference);
    // A newer screenshot: only the picture's size follows; the selection,
    // margins and scale stay.
    void replacePicture(const QSize &picker, const QSize &shot);
    bool isPlaced() const { return m_placed; }

    // The selection in picture coordinates.
    void setSelectArea(int x, int y, int w, int h);
    QRect selectArea() const { return m_inPicture; }
    // Screenshot height / shown picture height.
    double pictureScale() const { return m_scale; }
    // The selection in screen coordinates: the area times the scale, each
    // value truncated.
    QRect screenArea() const;

    // Where things are drawn, in picker coordinates.
    QRect selection() const { return m_selection; }
    QRect pictureRect() const;
    QRect handleRect(int corner) const; // corner 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right

    // The mouse. move() returns the cursor to show; release() ends with the
    // arrow.
    void press(const QPoint &point);
    Qt::CursorShape move(const QPoint &point);
    void release();
    bool isPressed() const { return m_pressed; }
    // The keyboard: the selection moved by (dx, dy), or grown (dy > 0) or
    // shrunk by dy at its bottom-right corner, as a drag of the mouse by
    // as much would do, within the same limits. Nothing while the mouse
    // holds the selection.
    void moveBy(int dx, int dy);
    void resizeBy(int dy);

private:
    bool m_placed = false;
    QSize m_picker;
    QSize m_picture;
    int m_minimumWidth = 0;
    int m_minimumHeight = 0;
    QRect m_selection;
    int m_selectionWidth = 0;
    int m_selectionHeight = 0;
    double m_aspect = 16.0 / 9.0;
    QPoint m_pressPoint;
    bool m_pressed = false;
    bool m_bottomLeft = false;
    bool m_topLeft = false;
    bool m_bottomRight = false;
    bool m_topRight = false;
    QPoint m_pressPosition;
    int m_marginX = 0;
    int m_marginY = 0;
    bool m_resizing = false;
    int m_anchorX = 0;
    int m_anchorY = 0;
    QRect m_inPicture;
    double m_scale = 0;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
};
