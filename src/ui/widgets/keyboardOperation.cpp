#include "ui/widgets/keyboardOperation.h"

#include "ui/widgets/layerDrawn.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFontDialog>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>

#include <algorithm>

namespace {

// ---- reading order ------------------------------------------------------------------------------

struct Placed
{
    QWidget *widget;
    QRect area;
};

// Siblings in reading order: lines from top to bottom, a line's widgets by
// their side (left to right, or right to left). A widget belongs to a line
// when its top lies above the middle of every widget already in it, so a
// tall column beside shorter rows reads before them, and the L-shaped key
// that spans two rows of keys reads with the upper one.
void sortInReadingOrder(QList<Placed> &items, bool rightToLeft)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const Placed &a, const Placed &b) { return a.area.top() < b.area.top(); });
    QList<QList<Placed>> lines;
    int lineEnd = 0;
    for (const Placed &item : qAsConst(items)) {
        const int middle = item.area.top() + qMax(1, item.area.height() / 2);
        if (!lines.isEmpty() && item.area.top() < lineEnd) {
            lines.last().append(item);
            lineEnd = qMin(lineEnd, middle);
        } else {
            lines.append({item});
            lineEnd = middle;
        }
    }
    items.clear();
    for (QList<Placed> &line : lines) {
        std::stable_sort(line.begin(), line.end(), [rightToLeft](const Placed &a, const Placed &b) {
            if (rightToLeft)
                return a.area.right() > b.area.right();
            return a.area.left() < b.area.left();
        });
        items += line;
    }
}

// A push or tool button of an exclusive row (the page list, the key
// functions, the layers). Qt leaves only the checked one of such a row to
// Tab, as it does for radio buttons; here each is a stop of its own, as the
// row does not look like a set of radio buttons.
bool inButtonRow(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && button->isCheckable() && (button->group() || button->autoExclusive())
        && !qobject_cast<const QRadioButton *>(button) && !qobject_cast<const QCheckBox *>(button);
}

bool visitedByTab(const QWidget *widget)
{
    return ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus || inButtonRow(widget)) && widget->isEnabled()
        && !widget->focusProxy() && widget->width() > 0 && widget->height() > 0;
}

// Containers whose controls are one Tab stop (a property marks them), and
// the control of each used last.
const char kSingleTabStop[] = "keyboardSingleTabStop";

QHash<const QWidget *, QPointer<QWidget>> &lastUsed()
{
    static QHash<const QWidget *, QPointer<QWidget>> used;
    return used;
}

bool isSingleTabStop(const QWidget *container)
{
    return container->property(kSingleTabStop).toBool();
}

// The container of one Tab stop that holds `widget`, or null.
QWidget *singleTabStopAround(QWidget *widget, const QWidget *window)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w && w != window; w = w->parentWidget()) {
        if (isSingleTabStop(w))
            return w;
    }
    return nullptr;
}

void collect(QWidget *container, QList<QWidget *> &out);

// The one control of a single Tab stop that Tab visits.
QWidget *stopOf(QWidget *container)
{
    QList<QWidget *> inside;
    collect(container, inside);
    if (inside.isEmpty())
        return nullptr;
    QWidget *focus = QApplication::focusWidget();
    if (inside.contains(focus))
        return focus;
    QWidget *last = lastUsed().value(container);
    return inside.contains(last) ? last : inside.first();
}

void collect(QWidget *container, QList<QWidget *> &out)
{
    QList<Placed> children;
    for (QObject *object : container->children()) {
        if (!object->isWidgetType())
            continue;
        auto *child = static_cast<QWidget *>(object);
        if (child->isWindow() || !child->isVisibleTo(container))
            continue;
        children.append({child, child->geometry()});
    }
    sortInReadingOrder(children, container->isRightToLeft());
    for (const Placed &child : qAsConst(children)) {
        if (visitedByTab(child.widget))
            out.append(child.widget);
        if (isSingleTabStop(child.widget)) {
            if (QWidget *stop = stopOf(child.widget))
                out.append(stop);
        } else {
            collect(child.widget, out);
        }
    }
}

// A widget that uses Tab itself: an editor that types it, a list that moves
// its current item with it, a menu.
bool usesTabItself(const QWidget *widget)
{
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly() && !text->tabChangesFocus();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly() && !plain->tabChangesFocus();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return view->tabKeyNavigation();
    return qobject_cast<const QMenu *>(widget) != nullptr;
}

// The standard dialogs of the system keep their own order.
bool ordersItself(const QWidget *window)
{
    return qobject_cast<const QFileDialog *>(window) != nullptr;
}

// A control inside a scrolled area comes into view, as Qt's own Tab does.
void bringIntoView(QWidget *control, QWidget *window)
{
    QWidget *inner = control;
    for (QWidget *w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(inner);
            inner = area;
        }
    }
}

bool moveFocus(QWidget *from, QWidget *window, bool forward)
{
    const QList<QWidget *> order = keyboardOperation::tabOrder(window);
    if (order.isEmpty())
        return false;
    const int at = from ? order.indexOf(from) : -1;
    QWidget *next = nullptr;
    if (at < 0)
        next = forward ? order.first() : order.last();
    else
        next = order.at((at + (forward ? 1 : order.size() - 1)) % order.size());
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    bringIntoView(next, window);
    return true;
}

// Arrows on a button that is no radio button: the nearest control in that
// direction on the screen (a key of the picture to its neighbour, a button
// of a row to the next), or, with none there, the previous or next one in
// reading order.
bool moveFocusToward(QWidget *from, QWidget *window, int key)
{
    // Inside a single Tab stop the arrows stay among its controls.
    QWidget *stop = singleTabStopAround(from, window);
    QList<QWidget *> order;
    if (stop)
        collect(stop, order);
    else
        order = keyboardOperation::tabOrder(window);
    const int at = order.indexOf(from);
    if (at < 0)
        return false;
    const QRect here(from->mapTo(window, QPoint(0, 0)), from->size());
    QWidget *best = nullptr;
    qint64 bestScore = 0;
    for (QWidget *candidate : order) {
        if (candidate == from)
            continue;
        const QRect there(candidate->mapTo(window, QPoint(0, 0)), candidate->size());
        const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
        int along = 0;
        int across = 0;
        if (horizontal) {
            along = key == Qt::Key_Right ? there.center().x() - here.center().x() : here.center().x() - there.center().x();
            const bool overlap = there.top() <= here.bottom() && there.bottom() >= here.top();
            across = overlap ? 0 : qAbs(there.center().y() - here.center().y());
        } else {
            along = key == Qt::Key_Down ? there.center().y() - here.center().y() : here.center().y() - there.center().y();
            const bool overlap = there.left() <= here.right() && there.right() >= here.left();
            across = overlap ? 0 : qAbs(there.center().x() - here.center().x());
        }
        if (along <= 0)
            continue;
        const qint64 score = qint64(along) + 3 * qint64(across);
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    if (!best && stop)
        return true; // the edge of the picture: the focus stays
    if (!best) {
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        best = order.at((at + (forward ? 1 : order.size() - 1)) % order.size());
    }
    best->setFocus(Qt::TabFocusReason);
    bringIntoView(best, window);
    return true;
}

// ---- the application-wide filter ------------------------------------------------------------------

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// The toolkit's own dialogs (message boxes, file and colour choosers) keep
// their default buttons; in the program's dialogs and editors, which have
// no OK button, Return presses the focused control only. Otherwise Qt makes
// the first focusable push button (often the close button) the default one,
// and Return in a field would press it.
bool keepsDefaultButtons(const QWidget *window)
{
    return qobject_cast<const QMessageBox *>(window) || qobject_cast<const QFileDialog *>(window)
        || qobject_cast<const QInputDialog *>(window) || qobject_cast<const QColorDialog *>(window)
        || qobject_cast<const QFontDialog *>(window) || qobject_cast<const QProgressDialog *>(window);
}

void noImplicitDefault(QObject *watched)
{
    auto *push = qobject_cast<QPushButton *>(watched);
    if (!push || push->isDefault())
        return;
    const QWidget *window = push->window();
    if (!qobject_cast<const QDialog *>(window) || keepsDefaultButtons(window))
        return;
    for (const QObject *o = push->parent(); o && o != window; o = o->parent()) {
        if (qobject_cast<const QDialogButtonBox *>(o))
            return;
    }
    push->setAutoDefault(false);
}

// A control the user can reach; not a page that Qt gave the focus because
// the control on the page it replaced had it.
bool ringDrawnOn(const QWidget *focus)
{
    return focus && !focus->isWindow() && !qobject_cast<const QMenu *>(focus)
        && (focus->focusPolicy() != Qt::NoFocus || inButtonRow(focus));
}

// A control drawn by a widget above it (the keys of the keyboard picture
// have no paint events of their own: their updates are off, and the layer
// that holds them draws them) is repainted there.
QWidget *drawnBy(QWidget *control)
{
    QWidget *layer = control->updatesEnabled() ? nullptr : layerDrawn::layerOf(control);
    return layer ? layer : control;
}

void repaintControl(QWidget *control)
{
    QWidget *painter = drawnBy(control);
    if (painter == control)
        control->update();
    else
        painter->update(QRect(control->mapTo(painter, QPoint(0, 0)), control->size()));
}

class KeyboardOperation : public QObject
{
public:
    explicit KeyboardOperation(QObject *parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (QWidget *stop = now ? singleTabStopAround(now, now->window()) : nullptr)
                lastUsed().insert(stop, now);
            if (!m_ringShown)
                return;
            if (old)
                repaintControl(old);
            if (now)
                repaintControl(now);
        });
    }

    bool ringShown() const { return m_ringShown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            setRingShown(false);
            return false;
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                setRingShown(true);
            return false;
        }
        case QEvent::Paint:
            return paint(watched, event);
        case QEvent::Polish:
            noImplicitDefault(watched);
            return false;
        default:
            return false;
        }
    }

private:
    void setRingShown(bool shown)
    {
        if (shown == m_ringShown)
            return;
        m_ringShown = shown;
        if (QWidget *focus = QApplication::focusWidget())
            repaintControl(focus);
    }

    bool keyPress(QObject *watched, QKeyEvent *key)
    {
        if (!watched->isWidgetType())
            return false;
        auto *receiver = static_cast<QWidget *>(watched);
        // Space chooses a menu's highlighted entry as Return does, whatever
        // the style says (the tray's menu among them).
        if (auto *menu = qobject_cast<QMenu *>(receiver)) {
            if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || !menu->activeAction())
                return false;
            QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &choose);
            return true;
        }
        QWidget *focus = QApplication::focusWidget();
        // Only where the press first arrives: the focus widget, or a window
        // that has none.
        if (focus ? receiver != focus : !receiver->isWindow())
            return false;
        if (isNavigationKey(key->key()))
            setRingShown(true);

        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (focus && usesTabItself(focus))
                return false;
            QWidget *window = receiver->window();
            if (ordersItself(window))
                return false;
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            return moveFocus(focus, window, forward);
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return pressFocusedButton(focus, key);
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Radio buttons move among themselves (Qt does that); any other
            // button would follow the order the widgets were made in, or,
            // in a row, find none of the others. Inside a single Tab stop
            // any control (a swatch of a colour grid too) moves to its
            // neighbour.
            QWidget *window = receiver->window();
            auto *button = qobject_cast<QAbstractButton *>(focus);
            const bool inSingleStop = focus && singleTabStopAround(focus, window);
            if ((!button && !inSingleStop) || qobject_cast<QRadioButton *>(button)
                || (key->modifiers() & Qt::ShiftModifier))
                return false;
            if (button && (button->autoExclusive() || button->group()) && !inButtonRow(button))
                return false;
            if (ordersItself(window))
                return false;
            return moveFocusToward(focus, window, key->key());
        }
        default:
            return false;
        }
    }

    // Return and Enter on a push or tool button press it. A check box or a
    // radio button leaves them to its dialog (its default button), and a
    // dialog's push buttons press themselves.
    static bool pressFocusedButton(QWidget *focus, QKeyEvent *key)
    {
        auto *button = qobject_cast<QAbstractButton *>(focus);
        if (!button || qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            return false;
        if (auto *push = qobject_cast<QPushButton *>(button); push && (push->autoDefault() || push->isDefault()))
            return false;
        // A held key presses once.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }

    bool paint(QObject *watched, QEvent *event)
    {
        if (!m_ringShown || event == m_dispatching || !watched->isWidgetType())
            return false;
        QWidget *focus = QApplication::focusWidget();
        auto *painted = static_cast<QWidget *>(watched);
        if (!ringDrawnOn(focus)
            || (painted != focus && !focus->isAncestorOf(painted) && painted != drawnBy(focus)))
            return false;
        // The widget (a child inside the focused control too) paints first,
        // through its own filters; the ring goes over it.
        QEvent *outer = m_dispatching;
        m_dispatching = event;
        QCoreApplication::sendEvent(painted, event);
        m_dispatching = outer;
        drawRing(painted, focus);
        return true;
    }

    static void drawRing(QWidget *painted, QWidget *focus)
    {
        // painted is the focused control, a child inside it, or the parent
        // that draws it.
        const QPoint at = painted->isAncestorOf(focus) ? focus->mapTo(painted, QPoint(0, 0))
                                                       : painted->mapFrom(focus, QPoint(0, 0));
        const QRect area = QRect(at, focus->size());
        if (area.width() < 4 || area.height() < 4)
            return;
        // Two pixels of the accent along the control's edge, rounded a
        // little at the corners as the program's buttons are, and one pixel
        // of black or white inside, so that the ring shows on any face.
        QPainter painter(painted);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const qreal radius = qMin(area.width(), area.height()) >= 20 ? 4 : 2;
        painter.setPen(QPen(keyboardOperation::ringColor(), 2));
        painter.drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), radius, radius);
        painter.setPen(QPen(keyboardOperation::ringInnerColor(), 1));
        painter.drawRoundedRect(QRectF(area).adjusted(2.5, 2.5, -2.5, -2.5), radius - 1.5, radius - 1.5);
    }

    bool m_ringShown = false;
    QEvent *m_dispatching = nullptr;
};

class MenuEntries : public QObject
{
public:
    MenuEntries(QWidget *menu, const QList<QLabel *> &entries, std::function<void(QLabel *)> choose)
        : QObject(menu), m_entries(entries), m_choose(std::move(choose))
    {
        menu->installEventFilter(this);
        for (QLabel *entry : m_entries) {
            entry->setFocusPolicy(Qt::TabFocus);
            entry->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Show)
                focusFrom(-1, 1, Qt::PopupFocusReason);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const int at = m_entries.indexOf(static_cast<QLabel *>(watched));
        switch (key->key()) {
        case Qt::Key_Up:
            focusFrom(at, -1, Qt::BacktabFocusReason);
            return true;
        case Qt::Key_Down:
            focusFrom(at, 1, Qt::TabFocusReason);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!key->isAutoRepeat() && at >= 0 && m_entries.at(at)->isEnabled())
                m_choose(m_entries.at(at));
            return true;
        default:
            return false;
        }
    }

private:
    // The next enabled entry from `at` in the direction `step`, round the end.
    void focusFrom(int at, int step, Qt::FocusReason reason)
    {
        const int n = m_entries.size();
        for (int i = 1; i <= n; ++i) {
            QLabel *next = m_entries.at(((at + step * i) % n + n) % n);
            if (next->isEnabled()) {
                next->setFocus(reason);
                return;
            }
        }
    }

    QList<QLabel *> m_entries;
    std::function<void(QLabel *)> m_choose;
};

QPointer<KeyboardOperation> &instance()
{
    static QPointer<KeyboardOperation> operation;
    return operation;
}

} // namespace

namespace keyboardOperation {

void install()
{
    if (instance() || !qApp)
        return;
    instance() = new KeyboardOperation(qApp);
    qApp->installEventFilter(instance());
}

void makeSingleTabStop(QWidget *container)
{
    if (!container || isSingleTabStop(container))
        return;
    container->setProperty(kSingleTabStop, true);
    QObject::connect(container, &QObject::destroyed, [container] { lastUsed().remove(container); });
}

void makeMenuEntries(QWidget *menu, const QList<QLabel *> &entries, std::function<void(QLabel *)> choose)
{
    if (menu && !entries.isEmpty())
        new MenuEntries(menu, entries, std::move(choose));
}

QList<QWidget *> tabOrder(QWidget *window)
{
    QList<QWidget *> order;
    if (window)
        collect(window, order);
    return order;
}

bool focusRingShown()
{
    return instance() && instance()->ringShown();
}

QColor ringColor()
{
    return ThemeColor::opaque(AppLook::colors().TextCheckedColor, QColor(255, 143, 31));
}

QColor ringInnerColor()
{
    const QColor accent = ringColor();
    return ThemeColor::contrastRatio(accent, Qt::white) >= ThemeColor::contrastRatio(accent, Qt::black) ? Qt::white
                                                                                                          : Qt::black;
}

} // namespace keyboardOperation
