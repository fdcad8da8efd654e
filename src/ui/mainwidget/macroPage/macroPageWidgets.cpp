/*
 * Builds picture buttons and gives list rows their keyboard handling. Nothing is stored between
 * calls: the row order is read from the parent's layout at each key press, so added, removed or
 * hidden rows need no bookkeeping.
 */
#include "ui/mainwidget/macroPage/macroPageWidgets.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>

namespace macroPageWidgets {

QPushButton *pictureButton(QWidget *parent, const char *objectName, const QString &picturePrefix, QSize size)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size);
    // Reached by Tab; a click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    // The prefix fills both markers: ":/a/add" gives ":/a/addDef.png" and ":/a/addSel.png".
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1Def.png);}"
                                         "QPushButton:hover,QPushButton:pressed{border-image:url(%1Sel.png);}")
                              .arg(picturePrefix));
    return button;
}

bool moveAmongRows(QWidget *row, int key)
{
    QWidget *list = row->parentWidget();
    QLayout *layout = list ? list->layout() : nullptr;
    if (!layout)
        return false;
    QList<QWidget *> rows;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *w = layout->itemAt(i)->widget();
        // Only visible widgets of exactly the row's class count; spacers, headings and hidden rows
        // are skipped.
        if (w && w->metaObject() == row->metaObject() && w->isVisibleTo(list))
            rows << w;
    }
    const int at = rows.indexOf(row);
    int to = at;
    switch (key) {
    case Qt::Key_Up:
        to = at - 1;
        break;
    case Qt::Key_Down:
        to = at + 1;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = rows.size() - 1;
        break;
    default:
        return false;
    }
    // The key still counts as handled when there is nowhere to go: Down on the last of three rows
    // gives 3, which is out of range.
    if (at < 0 || to < 0 || to >= rows.size() || to == at)
        return true;
    QWidget *next = rows.at(to);
    next->setFocus(Qt::TabFocusReason);
    // Only the nearest enclosing scroll area scrolls.
    for (QWidget *w = list; w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(next);
            break;
        }
    }
    return true;
}

bool pressesRow(int key, int modifiers, bool autoRepeat)
{
    const bool pressKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Ignoring auto-repeat keeps a held key from pressing the row again and again.
    return pressKey && !autoRepeat && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace macroPageWidgets
