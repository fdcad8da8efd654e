#pragma once
// One LED of the side light strip, shown over the keyboard picture. The key
// layer creates one per LED cell of the layout and draws it with the keys
// (paintLed); the lighting engine gives it live colours.

#include <QColor>
#include <QPoint>
#include <QToolButton>

class QPainter;

class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    // Stores the position; the caller moves the widget.
    void setButtonPos(int x, int y);
    void setIndexAndValidStatus(int index, int validStatus);
    // The LED's name in the language in use.
    void updateName();
    int getIndex() const { return m_index; }
    int getValidStatus() const { return m_validStatus; }
    void setRoundedShape(bool rounded);
    void setLightColor(QColor color);
    // Takes the colour without a repaint; true when it changed and the
    // caller has to repaint the LED's place.
    bool changeLightColor(const QColor &color);
    QColor getLightColor() const { return m_color; }
    // The key layer draws the LED (paintLed) in its own paint event.
    void setDrawnByLayer(bool drawn);
    void repaintLed();
    // Draws the LED with the painter given, at `at` in the painter's
    // coordinates (its own origin by default). It draws only inside its
    // rectangle and leaves the painter as it found it: the key layer draws
    // it without a clip or a translation.
    void paintLed(QPainter &painter, const QPoint &at = QPoint());

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_posX = 0;
    int m_posY = 0;
    QPoint m_pos;
    int m_index = 0;
    int m_validStatus = 0;
    bool m_rounded = false;
    bool m_drawnByLayer = false;
    QColor m_color = QColor(0, 0, 0, 128);
};
