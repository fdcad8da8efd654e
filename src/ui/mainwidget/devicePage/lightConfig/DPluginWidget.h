#pragma once
// The screen-area picker of the desktop-colour effect: a small picture of
// the whole screen with a selection rectangle on it, which the user moves,
// or resizes by a corner with its aspect ratio kept. The geometry is
// screenAreaSelection's; this widget draws it and feeds it the mouse and
// the keyboard (a Tab stop: the arrows move the selection, Shift with the
// arrows grows or shrinks it; what a drag stores is stored when the key is
// let go).

#include "lightSettings/screenAreaSelection.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class DPluginWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DPluginWidget(QWidget *parent = nullptr);

    // A new screenshot and a new selection for a keyboard picture of
    // referenceWidth x referenceHeight; false (nothing changed) for an empty
    // screenshot or size.
    bool setScreenPixmap(const QPixmap &shot, int referenceWidth, int referenceHeight);
    // A newer screenshot; the selection stays.
    void updateScreenPixmap(const QPixmap &shot);
    // In picture coordinates.
    void setSelectArea(int x, int y, int w, int h);
    QRect getSelectArea() const { return m_geometry.selectArea(); }
    double getPictureScale() const { return m_geometry.pictureScale(); }
    // The selection in the logical screen coordinates a screen grab takes.
    QRect screenArea() const { return m_geometry.screenArea(); }
    bool hasSelection() const { return m_geometry.isPlaced(); }

signals:
    void sigMouseMovePointXY_Back(int x, int y);
    void sigTheEndMouseRelease();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void scalePicture(const QPixmap &shot);

    screenAreaSelection m_geometry;
    QPixmap m_picture;
    QColor m_frameColour = QColor(255, 0, 0);
    bool m_keyMoved = false; // moved by a key not yet let go
};
