#include "ui/widgets/MySlider.h"

#include <QCoreApplication>
#include <QMouseEvent>

MySlider::MySlider(QWidget *parent)
    : QSlider(parent)
{
}

void MySlider::mousePressEvent(QMouseEvent *event)
{
    const int before = value();
    QSlider::mousePressEvent(event);
    setValue(before);
    // A press on the groove would otherwise page on while the button is held.
    setRepeatAction(QAbstractSlider::SliderNoAction);
    if (QWidget *p = parentWidget()) {
        QEvent pressed{static_cast<QEvent::Type>(kPressEventType)};
        QCoreApplication::sendEvent(p, &pressed);
    }
}

void MySlider::wheelEvent(QWheelEvent *event)
{
    Q_UNUSED(event)
}
