#pragma once
// A widget that a layer above it draws in its own paint event (the keys and
// the side light's LEDs of the keyboard picture): its updates are off, so
// Qt's repaint passes it by, and what changes it repaints its place in the
// layer, the nearest widget above it whose updates are on.

class QEvent;
class QPoint;
class QWidget;

namespace layerDrawn {

// The widget that draws `widget`: the nearest one above it whose updates
// are on (null when there is none). `offset`, when given, is where the
// widget's parent lies in it.
QWidget *layerOf(const QWidget *widget, QPoint *offset = nullptr);

// Turns the layer's drawing of widget on or off (the widget then paints
// itself again), and repaints it.
void setDrawn(QWidget *widget, bool drawn);
// Repaints the widget: its place in the layer when the layer draws it.
void repaint(QWidget *widget, bool drawn);
// After the widget has handled event: repaints the places a move, resize,
// show, hide or focus change touched (Qt's own repaint for them does
// nothing while the widget's updates are off; the focus ring is drawn over
// the widget where it is drawn).
void follow(QWidget *widget, bool drawn, QEvent *event);

// Counts every move, resize, show, hide and change of parent that follow
// saw, drawn or not: what keeps the places of such widgets knows from it
// when to ask them again.
unsigned long long placesChanged();

} // namespace layerDrawn
