#pragma once
// A small stepped slider with tick marks that reports the index of the
// chosen step. The handle snaps to a tick within 4 pixels of the pointer; a
// press away from every tick moves it one step towards the press. Given a
// focus policy, it steps from the keyboard too: the arrows one step (Right
// and Up to the right), Page Up and Page Down a quarter of the steps, Home
// and End to either end; a key reports the step only when it changes.
// A screen reader finds it as a slider whose value is the step (from 1).

#include <QColor>
#include <QList>
#include <QWidget>

class QKeyEvent;

class sliderCustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit sliderCustomWidget(QWidget *parent = nullptr);

    void setSliderSize(int w, int h);
    void setMargin(int margin);
    void setPositionNum(int n);
    void setCurrentPosition(int index);
    void setLineColor(QColor color);
    void setScaleColor(QColor color);
    void setHandleColor(QColor color);

    QList<int> tickPositions() const { return m_ticks; }
    int handleX() const { return m_handleX; }
    int trackEnd() const { return m_trackEnd; }
    int positionNum() const { return m_positionNum; }
    // The step whose tick is nearest the handle.
    int currentPosition() const;

    // Whether the key press moves the handle (when the slider has the focus).
    static bool isStepKey(const QKeyEvent *event);

signals:
    void sigBackCurrentPositionNum(int currPositionIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    static bool hits(int x, int tick) { return x - 5 < tick && tick < x + 5; }
    void moveHandle(int index);

    int m_positionNum = 5;
    int m_trackEnd = 120;
    QList<int> m_ticks;
    int m_lineY = 15;
    int m_handleX = 10;
    int m_handleY = 14;
    int m_lastPressX = 0;
    int m_margin = 10;
    QColor m_lineColor = QColor(138, 128, 128);
    QColor m_scaleColor = QColor(138, 128, 128);
    QColor m_handleColor = QColor(255, 143, 31);
};
