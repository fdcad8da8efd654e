#pragma once
// Helpers of the forms that are built in code: widgets named by their
// object names, styled frames, and box layouts whose margins may keep the
// style's default on a side.

#include <QFrame>
#include <QLayout>
#include <QString>
#include <QWidget>

namespace formBuilding {

// A margin that keeps the style's default on that side.
constexpr int kDefaultMargin = -1;

template <typename W>
W *make(QWidget *parent, const char *name)
{
    W *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A frame with the styled-panel shape and a raised shadow.
inline QFrame *styled(QWidget *parent, const char *name)
{
    QFrame *frame = make<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

template <typename L>
L *box(QWidget *widget, const char *name, int spacing, int left, int top, int right, int bottom)
{
    L *layout = new L(widget);
    if (name)
        layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    int l, t, r, b;
    layout->getContentsMargins(&l, &t, &r, &b);
    layout->setContentsMargins(left == kDefaultMargin ? l : left, top == kDefaultMargin ? t : top,
                               right == kDefaultMargin ? r : right, bottom == kDefaultMargin ? b : bottom);
    return layout;
}

} // namespace formBuilding
