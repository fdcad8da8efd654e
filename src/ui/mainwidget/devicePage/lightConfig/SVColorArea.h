#pragma once
// The colour wheel of the lighting page: a hue disc with a white centre and
// a bevelled ring around it whose knob is a brightness dial. A press in the
// disc picks the colour under the pointer (the eyedropper); a press or drag
// on the ring moves the knob. The page turns both into its current colour.
//
// A marker in the disc shows where the page's colour lies (its hue and
// whiteness; the ring gives the brightness). The wheel is a Tab stop: the
// arrows move the marker and pick the colour under it as a press there
// does. A held arrow counts as one press, from the first key press to the
// key's release, as the mouse button's does. Page Up and Page Down turn
// the knob a step towards the top (brighter) or the bottom (darker), as a
// drag on the ring does, and count as a press the same way.
//
// A screen reader finds it as a colour chooser whose value is the colour
// chosen on it (the disc's colour at the knob's brightness).

#include <QImage>
#include <QPixmap>
#include <QWidget>

class SVColorArea : public QWidget
{
    Q_OBJECT

public:
    explicit SVColorArea(QWidget *parent = nullptr);

    // How far an arrow moves the marker, in pixels.
    static constexpr int kArrowStep = 4;
    // How far Page Up or Page Down turns the knob (of 0 to 100).
    static constexpr int kPageStep = 5;

    // Puts the knob back to the top (position 0).
    void resetRingPosition();
    double ringPosition() const { return m_ringPosition; }

    // Puts the marker where the disc shows `colour` at full brightness
    // (black, white and the greys in the middle); a marker already on that
    // colour stays where it is.
    void markColour(const QColor &colour);
    bool hasMarker() const { return m_markerShown; }
    QPoint markerPosition() const { return m_marker; }

    // The colour chosen on the wheel: the one picked in the disc or marked,
    // at the knob's brightness (no colour before either).
    QColor chosenColour() const;
    // A colour as a screen reader tells it.
    static QString describeColour(const QColor &colour);

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    // The knob moved: its position (0 to 100) and rotation in degrees.
    void sigMoveingStatus(int valueRotate, int degRotate);
    // A press on the wheel began (true) or ended (false): a mouse button's,
    // or an arrow key's.
    void sigMouseIsPress(bool pressed);

public slots:
    void hueChangedSlot(int hue);
    // Reads the colour of the disc at the last press and reports it.
    void print2();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void drawWheel();
    void setRingPosition(double position);
    // A press in the disc at `point`: the marker goes there and the colour
    // there is picked.
    void pickInDisc(const QPoint &point);
    void endKeyPress();
    void tellValueChanged();

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_wheelSize = 80;
    QPixmap m_wheel;
    // The disc as drawn, without the marker: what the eyedropper reads.
    QImage m_wheelImage;
    QColor m_knobColour1 = QColor(255, 49, 53);
    QColor m_knobColour2 = QColor(250, 250, 250);
    double m_ringPosition = 0.0;
    double m_maximum = 100.0;
    double m_minimum = 0.0;
    int m_angleOffset1 = 0;
    int m_angleOffset2 = 0;
    bool m_pressedInCentre = false;
    QPoint m_lastPress;
    QPoint m_marker;
    bool m_markerShown = false;
    // The colour picked in the disc or marked, at full brightness.
    QColor m_baseColour;
    // An arrow key is down (its press has begun and not ended).
    bool m_keyHeld = false;
};
