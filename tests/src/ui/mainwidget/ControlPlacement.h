#pragma once
// Can the user reach and read every shown control whole? A control (button,
// check box, combo box, field, slider, list) or a label with a text that
// shows in a window is
//
// - covered when a widget drawn after it (stacked above it) paints over
//   part of it (the sensor panel over the profile menu's button), or, for a
//   control, when at its middle or four points around it a click would
//   reach another widget that lies over it;
// - cut when part of it lies outside its window, outside the screen's free
//   area (the window's part under a panel or past the screen's edge), or
//   outside a frame it lies in (one that does not scroll).
//
// Widgets that lie over others on purpose (the drag area over the keys, a
// toast that goes after a moment) do not count, nor windows a dialog blocks
// (the dimming over them).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace ControlPlacement {

// Widgets that lie over others on purpose, by class: the key layer's drag
// area (it takes the clicks and hands them to the keys under it), toasts.
inline bool isDeliberateOverlay(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const char *name = w->metaObject()->className();
        if (qstrcmp(name, "dragShowArea") == 0 || qstrcmp(name, "CbNotice") == 0)
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

inline bool isControl(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QTextEdit *>(widget))
        return true;
    // A combo box's or spin box's own line edit is judged with its box.
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return !qobject_cast<const QComboBox *>(edit->parentWidget())
            && !qobject_cast<const QAbstractSpinBox *>(edit->parentWidget());
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    return false;
}

// The widget's rectangle in its window's coordinates.
inline QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// What a finding calls a widget: its nearest names and its text.
inline QString describe(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w && path.size() < 3; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() || w == widget)
            path.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
        if (w->isWindow())
            break;
    }
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(widget))
        text = combo->currentText();
    if (text.isEmpty())
        text = widget->accessibleName();
    const QString described = path.join(QLatin1Char('/'));
    return text.isEmpty() ? described : QStringLiteral("%1 \"%2\"").arg(described, text.simplified().left(40));
}

// The widget over `widget` at window point p that a click there reaches,
// or null when the click reaches it.
inline QWidget *coveringAt(QWidget *window, const QWidget *widget, const QPoint &p)
{
    QWidget *top = window->childAt(p);
    if (!top || top == widget || widget->isAncestorOf(top) || top->isAncestorOf(widget))
        return nullptr;
    if (isDeliberateOverlay(top))
        return nullptr;
    return top;
}

// Whether `over` paints anything (more than a faint tint) in `area` (in the
// window's coordinates): drawn alone, with what is in it, on nothing.
inline bool paintsIn(QWidget *over, const QRect &area)
{
    const QRect local(over->mapFrom(over->window(), area.topLeft()), area.size());
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    over->render(&image, QPoint(), QRegion(local), QWidget::DrawChildren);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 128)
                return true;
        }
    }
    return false;
}

// The part of a widget its ancestors let show (what a scroll area scrolls
// away does not show), in the window's coordinates.
inline QRect shownPart(const QWidget *widget)
{
    QRect shown = inWindow(widget);
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        shown &= inWindow(up);
    return shown;
}

// A widget stacked above `widget` (a later sibling of it or of one of its
// ancestors) that paints over part of what shows of it, or null.
inline QWidget *paintedOver(const QWidget *widget)
{
    const QRect own = shownPart(widget);
    const QWidget *onPath = widget;
    for (QWidget *up = widget->parentWidget(); up; onPath = up, up = up->parentWidget()) {
        const QObjectList &siblings = up->children();
        bool above = false;
        for (QObject *object : siblings) {
            if (object == onPath) {
                above = true;
                continue;
            }
            auto *sibling = qobject_cast<QWidget *>(object);
            if (!above || !sibling || sibling->isWindow() || !sibling->isVisible() || isDeliberateOverlay(sibling))
                continue;
            const QRect overlap = own & inWindow(sibling);
            if (!overlap.isEmpty() && paintsIn(sibling, overlap))
                return sibling;
        }
        if (up->isWindow())
            break;
    }
    return nullptr;
}

// The ancestor (below the window) that cuts widget, or null. A frame that
// scrolls (a scroll area's viewport) may hide part of what is in it.
inline const QWidget *cuttingAncestor(const QWidget *widget)
{
    const QRect own = inWindow(widget);
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<const QAbstractScrollArea *>(up->parentWidget());
            scroll && scroll->viewport() == up)
            return nullptr;
        if (!inWindow(up).contains(own))
            return up;
    }
    return nullptr;
}

// A window blocked by a dialog open over it: its controls wait.
inline bool isBlocked(const QWidget *window)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible())
            continue;
        if (top->windowModality() == Qt::ApplicationModal)
            return true;
        if (top->windowModality() == Qt::WindowModal && top->parentWidget()
            && top->parentWidget()->window() == window)
            return true;
    }
    return false;
}

// The findings for one window. freeArea: the screen's free area in global
// coordinates, or an empty rectangle to leave the screen out (the offscreen
// platform's screen is smaller than the window).
inline QStringList coveredOrCut(QWidget *window, const QRect &freeArea = QRect())
{
    QStringList findings;
    if (!window->isVisible() || isBlocked(window))
        return findings;
    // As the user sees it: the layouts have settled (a flow of buttons
    // takes its height for its width in a second pass).
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    const QRect windowOnScreen = window->frameGeometry();
    if (freeArea.isValid() && !freeArea.contains(windowOnScreen))
        findings << QStringLiteral("window %1 at %2,%3 %4x%5 reaches out of the screen's free area %6,%7 %8x%9")
                        .arg(QLatin1String(window->metaObject()->className()))
                        .arg(windowOnScreen.x())
                        .arg(windowOnScreen.y())
                        .arg(windowOnScreen.width())
                        .arg(windowOnScreen.height())
                        .arg(freeArea.x())
                        .arg(freeArea.y())
                        .arg(freeArea.width())
                        .arg(freeArea.height());
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->isWindow() || !isControl(widget) || widget->size().isEmpty()
            || widget->visibleRegion().isEmpty() || isDeliberateOverlay(widget))
            continue;
        const QRect own = inWindow(widget);
        if (!window->rect().contains(own)) {
            findings << QStringLiteral("%1 is cut by the window's edge").arg(describe(widget));
            continue;
        }
        if (freeArea.isValid() && !freeArea.contains(QRect(window->mapToGlobal(own.topLeft()), own.size()))) {
            findings << QStringLiteral("%1 is cut by the screen's edge").arg(describe(widget));
            continue;
        }
        if (const QWidget *cut = cuttingAncestor(widget)) {
            findings << QStringLiteral("%1 is cut by %2").arg(describe(widget), describe(cut));
            continue;
        }
        // Scrolled out of sight: nothing of it to reach now.
        const QRect shown = shownPart(widget);
        if (shown.isEmpty())
            continue;
        if (QWidget *over = paintedOver(widget)) {
            findings << QStringLiteral("%1 is covered by %2").arg(describe(widget), describe(over));
            continue;
        }
        // What a click on it reaches (a text is read, not clicked; a widget
        // that takes no clicks itself is not clicked).
        if (qobject_cast<const QLabel *>(widget) || widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect inner = shown.adjusted(2, 2, -2, -2);
        if (inner.isEmpty())
            continue;
        const QPoint c = inner.center();
        const QPoint points[] = {c,
                                 QPoint(inner.left() + inner.width() / 4, c.y()),
                                 QPoint(inner.right() - inner.width() / 4, c.y()),
                                 QPoint(c.x(), inner.top() + inner.height() / 4),
                                 QPoint(c.x(), inner.bottom() - inner.height() / 4)};
        for (const QPoint &p : points) {
            if (!widget->mask().isEmpty() && !widget->mask().contains(widget->mapFrom(window, p)))
                continue;
            if (QWidget *over = coveringAt(window, widget, p)) {
                findings << QStringLiteral("%1 is covered by %2 (a click there reaches it)")
                                .arg(describe(widget), describe(over));
                break;
            }
        }
    }
    return findings;
}

// What a window too small for its layout does to the controls in it, where
// nothing stacked above paints over them: two controls that share pixels
// (one's text runs into the other's), and a control squeezed below the
// least size it needs (a field cut to a sliver of its text). Judged after
// the layouts have settled, as coveredOrCut() does.
inline QStringList overlappingOrSqueezed(QWidget *window)
{
    QStringList findings;
    if (!window->isVisible())
        return findings;
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QList<QWidget *> shown;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow() || !isControl(widget) || widget->size().isEmpty()
            || widget->visibleRegion().isEmpty() || isDeliberateOverlay(widget) || shownPart(widget).isEmpty())
            continue;
        shown << widget;
        // The least size its layout would give it: its own minimum, or the
        // hint's where it takes no less.
        const QSize hint = widget->minimumSizeHint();
        const QSizePolicy policy = widget->sizePolicy();
        int needWidth = widget->minimumWidth();
        int needHeight = widget->minimumHeight();
        if (needWidth == 0 && !(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag))
            needWidth = hint.width();
        if (needHeight == 0 && !(policy.verticalPolicy() & QSizePolicy::ShrinkFlag))
            needHeight = hint.height();
        if (widget->width() < needWidth || widget->height() < needHeight)
            findings << QStringLiteral("%1 is squeezed to %2x%3 (needs %4x%5)")
                            .arg(describe(widget))
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(needWidth)
                            .arg(needHeight);
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown.at(i);
            QWidget *b = shown.at(j);
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (shownPart(a).intersects(shownPart(b)))
                findings << QStringLiteral("%1 and %2 overlap").arg(describe(a), describe(b));
        }
    }
    return findings;
}

} // namespace ControlPlacement
