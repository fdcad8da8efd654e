#pragma once
// Pointer enter and leave, as the widgets of the keyboard view receive them.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace WidgetEvents {

inline void enter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}

inline void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace WidgetEvents
