#pragma once
// The colour wheel of the lighting page: a hue disc with a white centre and
// a bevelled ring around it whose knob is a brightness dial. A press in the
// disc picks the colour under the pointer (the eyedropper); a press or drag
// on the ring moves the knob. The page turns both into its current colour.

#include <QPixmap>
#include <QWidget>

class SVColorArea : public QWidget
{
    Q_OBJECT

public:
    explicit SVColorArea(QWidget *parent = nullptr);

    // Puts the knob back to the top (position 0).
    void resetRingPosition();
    double ringPosition() const { return m_ringPosition; }

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    // The knob moved: its position (0 to 100) and rotation in degrees.
    void sigMoveingStatus(int valueRotate, int degRotate);
    // A mouse button went down (true) or up (false) on the wheel.
    void sigMouseIsPress(bool pressed);

public slots:
    void hueChangedSlot(int hue);
    // Reads the colour under the pointer and reports it.
    void print2();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawWheel();
    void setRingPosition(double position);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_wheelSize = 80;
    QPixmap m_wheel;
    QColor m_knobColour1 = QColor(255, 49, 53);
    QColor m_knobColour2 = QColor(250, 250, 250);
    double m_ringPosition = 0.0;
    double m_maximum = 100.0;
    double m_minimum = 0.0;
    int m_angleOffset1 = 0;
    int m_angleOffset2 = 0;
    bool m_pressedInCentre = false;
    QPoint m_lastPress;
};
