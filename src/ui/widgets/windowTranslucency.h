#pragma once
// Windows with see-through parts (rounded pop-ups, toasts, tool-tips). Only
// a compositing manager shows what lies behind such parts; without one, X11
// shows them black. So a window is made translucent only while the desktop
// composes windows, and is otherwise painted opaque.

#include <QColor>

class QWidget;

namespace WindowTranslucency {

// Whether the desktop composes windows now: on X11, whether a compositing
// manager owns the _NET_WM_CM_S<screen> selection of the window's screen;
// other platforms compose (or draw off screen).
bool isComposited();

// Before the window is shown: translucent when the desktop composes
// windows, otherwise opaque with this background.
void apply(QWidget *window, const QColor &opaqueBackground);

} // namespace WindowTranslucency
