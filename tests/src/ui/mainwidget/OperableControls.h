#pragma once
// What counts as a control a user operates, in the checks of the windows
// (accessible names, the keyboard's reach): a widget whose accessible role
// is one the mouse works (button, check box, radio button, combo box, line
// edit, spin box, slider, dial, list, tab), shown and enabled; where it lies
// in its window; and which controls stand for a part of them (the combo box
// of its line edit, the spin box of its field).

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QList>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace MainWidgetTest {

// Whether `finding` is one of the `known` ones (a test's list of findings
// known and not mended yet).
inline bool isKnownFinding(const QList<QRegularExpression> &known, const QString &finding)
{
    for (const QRegularExpression &entry : known) {
        if (entry.match(finding).hasMatch())
            return true;
    }
    return false;
}

inline bool isOperable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ColorChooser:
    case QAccessible::List:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

// A picture the mouse passes through (the title bar's logo) is no control
// for the mouse either.
inline bool passedThroughByTheMouse(const QWidget *control)
{
    return control->testAttribute(Qt::WA_TransparentForMouseEvents) && control->focusPolicy() == Qt::NoFocus;
}

// The one Tab stop made of many controls, marked by keyboardOperation.
inline bool isSingleTabStopGroup(const QWidget *widget)
{
    return widget->property("keyboardSingleTabStop").toBool();
}

// The group that is one Tab stop and holds `widget`, or null.
inline QWidget *singleTabStopGroupOf(const QWidget *widget)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget()) {
        if (isSingleTabStopGroup(w))
            return w;
    }
    return nullptr;
}

// The control that takes the focus for `part` (a combo box for its line
// edit, a spin box for its field), or null.
inline QWidget *ownerStandingFor(const QWidget *part)
{
    for (QWidget *w = part->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            return w;
    }
    return nullptr;
}

// Where a widget is: its window's class, its page's class and the last
// names of its path.
inline QString pathOf(const QObject *object)
{
    QStringList parts;
    QString page;
    for (const QObject *o = object; o; o = o->parent()) {
        const QString className = QString::fromLatin1(o->metaObject()->className());
        if (parts.size() < 2)
            parts.prepend(o->objectName().isEmpty() ? className : o->objectName());
        if (page.isEmpty() && o != object && className.startsWith(QLatin1Char('D')))
            page = className;
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow()) {
            if (o != object && page != className)
                parts.prepend(className + QStringLiteral(" > ") + page + QStringLiteral(" >"));
            break;
        }
    }
    return parts.join(QLatin1Char('/'));
}

inline QString roleName(QAccessible::Role role)
{
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char *key = roles.valueToKey(role);
    return key ? QLatin1String(key) : QString::number(role);
}

// Calls visit(interface) for every operable control of the shown part of
// the tree under iface (shown, enabled, of some size), as a screen reader
// reaches it.
template<typename Visit>
void forEachOperableControl(QAccessibleInterface *iface, const Visit &visit, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 64)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    if (auto *widget = qobject_cast<QWidget *>(iface->object())) {
        if (!widget->isVisible())
            return;
    }
    if (isOperable(iface->role()) && !state.disabled && !iface->rect().isEmpty())
        visit(iface);
    const int children = iface->childCount();
    for (int i = 0; i < children; ++i)
        forEachOperableControl(iface->child(i), visit, depth + 1);
}

// The operable controls of `window` that are widgets the mouse works.
inline QList<QWidget *> operableWidgets(QWidget *window)
{
    QList<QWidget *> controls;
    forEachOperableControl(QAccessible::queryAccessibleInterface(window), [&controls, window](QAccessibleInterface *iface) {
        auto *widget = qobject_cast<QWidget *>(iface->object());
        if (widget && widget->window() == window && !passedThroughByTheMouse(widget) && !controls.contains(widget))
            controls << widget;
    });
    return controls;
}

} // namespace MainWidgetTest
