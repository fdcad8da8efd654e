#pragma once
// The transparent area of the keyboard frame on the pages that select keys
// by dragging: it takes the pointer there (the frame over it lets the
// pointer through), draws the rubber band and reports drags, clicks and
// pointer moves to the device page.

#include <QPoint>
#include <QWidget>

class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setRectColor(int red, int green, int blue);
    void setMoveOneKeyStatus(bool overKeyOrButton);
    void setDragAreaEnabled(bool enabled);

    bool isDragging() const { return m_dragging; }
    bool isDragAreaEnabled() const { return m_dragAreaEnabled; }
    QColor rectColor() const { return QColor(m_rectRed, m_rectGreen, m_rectBlue); }
    // The rubber band as painted, from the press point to the pointer.
    QRect rubberBand() const;

signals:
    void sigDragArea(int x1, int y1, int x2, int y2);
    void sigDragShowAreaMouseMovePoint(int x, int y);
    void sigDragAreaMousePressOrRelease(bool pressed);
    // A band dragged from a press on a key: from the press point to the
    // release, clamped like sigDragArea's; it takes the keys it crosses.
    void sigDragFromKey(int x1, int y1, int x2, int y2);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint clampToArea(const QPoint &p) const;
    void startBand();

    bool m_dragging = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    QPoint m_releasePoint;
    int m_rectRed = 255;
    int m_rectGreen = 143;
    int m_rectBlue = 31;
    bool m_moveOneKey = false;
    // A press on a key is held: it becomes a band once the pointer leaves
    // the start-drag distance.
    bool m_clickHeld = false;
    bool m_bandFromKey = false;
    bool m_dragAreaEnabled = false;
};
