/*
 * Wraps items into rows, with one routine, arrangeItems, that serves both measuring and placing.
 * Qt asks heightForWidth for the height a width needs and later calls setGeometry with the final
 * rectangle; since both run the same loop, the rows measured are the rows placed. The layout owns
 * the items in its list until takeAt hands one to the caller.
 */
#include "ui/widgets/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // Deletes the layout items, not the widgets they stand for; those belong to their parent
    // widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return (index >= 0 && index < m_items.size()) ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index >= 0 && index < m_items.size())
        return m_items.takeAt(index);
    return nullptr;
}

int FlowLayout::count() const
{
    return m_items.size();
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height passed in is 0 because the arrangement depends on the width alone.
    return arrangeItems(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrangeItems(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

int FlowLayout::singleMargin() const
{
    const QMargins m = contentsMargins();
    if (m.left() == m.top() && m.left() == m.right() && m.left() == m.bottom())
        return m.left();
    return -1;
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // Width and height are taken separately: items of 80x20 and 30x50 need 80x50, enough for the
    // largest in either direction but not for all the rows.
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const int margin = singleMargin();
    size += QSize(2 * margin, 2 * margin);
    return size;
}

int FlowLayout::effectiveHSpacing() const
{
    if (m_hSpacing >= 0)
        return m_hSpacing;
    return parentSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::effectiveVSpacing() const
{
    if (m_vSpacing >= 0)
        return m_vSpacing;
    return parentSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::parentSpacing(QStyle::PixelMetric metric) const
{
    // A layout's parent is either a widget, whose style is asked, or another layout, whose spacing
    // is inherited. -1 means nobody decided, and arrangeItems then asks the item's own style.
    QObject *p = parent();
    if (!p)
        return -1;
    if (p->isWidgetType()) {
        auto *w = static_cast<QWidget *>(p);
        return w->style()->pixelMetric(metric, nullptr, w);
    }
    return static_cast<QLayout *>(p)->spacing();
}

int FlowLayout::arrangeItems(const QRect &rect, bool measureOnly) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    bool rowHasItem = false;

    for (QLayoutItem *item : m_items) {
        const QWidget *w = item->widget();
        int spaceX = effectiveHSpacing();
        if (spaceX == -1 && w)
            spaceX = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = effectiveVSpacing();
        if (spaceY == -1 && w)
            spaceY = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

        const QSize hint = item->sizeHint();
        // With width 100, no margins, spacing 5 and items of 40x20, 40x30 and 40x20, the first two
        // sit at x 0 and 45. The third would end at 130, past area.right() of 99, so it starts a
        // row at y = 30 + 5 = 35, and the height is 55. rowHasItem lets an item wider than the
        // area stay on its row instead of leaving an empty one above it.
        if (x + hint.width() > area.right() && rowHasItem) {
            x = area.x();
            y += rowHeight + spaceY;
            rowHeight = 0;
            rowHasItem = false;
        }
        if (!measureOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + spaceX;
        rowHeight = qMax(rowHeight, hint.height());
        rowHasItem = true;
    }
    // y already holds the top margin and the rectangle's offset. Taking off rect.y() leaves a pure
    // height, which for an empty layout is the top plus the bottom margin.
    return y + rowHeight - rect.y() + m.bottom();
}
