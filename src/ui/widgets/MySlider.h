#pragma once
// A standard slider whose click on the groove and whose mouse wheel do not
// move the value; dragging the handle works as usual.

#include <QEvent>
#include <QSlider>

class MySlider : public QSlider
{
    Q_OBJECT
public:
    explicit MySlider(QWidget *parent = nullptr);

    // The event a press sends to the parent widget.
    static constexpr int kPressEventType = QEvent::User + 1;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
