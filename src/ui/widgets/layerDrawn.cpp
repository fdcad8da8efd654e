/*
 * Sends the repaints of widgets whose own updates are off to the nearest ancestor with updates on,
 * their layer. setDrawn switches a widget over or back; follow, fed its events, marks the places
 * it left and entered for repainting. A shared counter records place changes, with or without a
 * layer.
 */
#include "ui/widgets/layerDrawn.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

namespace layerDrawn {

QWidget *layerOf(const QWidget *widget, QPoint *offset)
{
    QPoint at;
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (up->updatesEnabled()) {
            if (offset)
                *offset = at;
            return up;
        }
        // A window's pos() is not relative to a layer above it.
        if (up->isWindow())
            break;
        // A widget at (5,5) in a skipped parent at (10,20) lies at (15,25) in the layer.
        at += up->pos();
    }
    return nullptr;
}

void setDrawn(QWidget *widget, bool drawn)
{
    // Comes before the repaint, as update() does nothing while updates are off.
    widget->setUpdatesEnabled(!drawn);
    repaint(widget, drawn);
}

void repaint(QWidget *widget, bool drawn)
{
    QPoint offset;
    QWidget *layer = drawn ? layerOf(widget, &offset) : nullptr;
    if (layer)
        layer->update(widget->geometry().translated(offset));
    else
        widget->update();
}

namespace {
unsigned long long g_placesChanged = 0;
}

unsigned long long placesChanged()
{
    return g_placesChanged;
}

void follow(QWidget *widget, bool drawn, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        ++g_placesChanged;
        break;
    default:
        break;
    }
    QPoint offset;
    QWidget *layer = drawn ? layerOf(widget, &offset) : nullptr;
    if (!layer)
        return;
    switch (event->type()) {
    case QEvent::Move:
        // Where it was and where it is now.
        layer->update((QRect(static_cast<QMoveEvent *>(event)->oldPos(), widget->size()) | widget->geometry())
                          .translated(offset));
        break;
    case QEvent::Resize:
        // Shrinking from 100 to 60 wide, the union still covers the 40 pixels left bare.
        layer->update((QRect(widget->pos(), static_cast<QResizeEvent *>(event)->oldSize()) | widget->geometry())
                          .translated(offset));
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        layer->update(widget->geometry().translated(offset));
        break;
    default:
        break;
    }
}

} // namespace layerDrawn
