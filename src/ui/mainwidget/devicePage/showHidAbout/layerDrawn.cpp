/*
 * Routes a widget's repaints to its parent while the parent paints it: setDrawn switches the mode,
 * repaint requests one update, and follow turns the widget's own events into parent updates.
 */
#include "ui/mainwidget/devicePage/showHidAbout/layerDrawn.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

namespace layerDrawn {

void setDrawn(QWidget *widget, bool drawn)
{
    // With updates disabled, update() on the widget does nothing, so repaint must go through the
    // parent.
    widget->setUpdatesEnabled(!drawn);
    repaint(widget, drawn);
}

void repaint(QWidget *widget, bool drawn)
{
    QWidget *layer = widget->parentWidget();
    if (drawn && layer)
        layer->update(widget->geometry());
    else
        widget->update();
}

void follow(QWidget *widget, bool drawn, QEvent *event)
{
    QWidget *layer = drawn ? widget->parentWidget() : nullptr;
    if (!layer)
        return;
    switch (event->type()) {
    case QEvent::Move:
        // Where it was and where it is now.
        layer->update(QRect(static_cast<QMoveEvent *>(event)->oldPos(), widget->size()) | widget->geometry());
        break;
    // Shrinking from 20 to 10 wide still repaints all 20, clearing the strip left behind.
    case QEvent::Resize:
        layer->update(QRect(widget->pos(), static_cast<QResizeEvent *>(event)->oldSize()) | widget->geometry());
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        layer->update(widget->geometry());
        break;
    default:
        break;
    }
}

} // namespace layerDrawn
