/*
 * Holds a grid of four rows by four nodes and turns pointer input into changes of their codes.
 * move() finds the node or drag handle under the pointer, press() acts on what move() found, and
 * release() ends the gesture. A toggle goes into the codes at once, while a drag or a click on a
 * bar only prepares a new row that release() writes back. The static functions work out rows
 * without any pointer state.
 */
#include "advancedKeys/dksGridModel.h"

#include <cstdlib>

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr int kNodeReach = 8;    // a node is hit within this many pixels
constexpr int kMinimumBar = 10;  // a shorter bar changes nothing

} // namespace

DksGridModel::DksGridModel()
    : m_codes(16, 0)
{
}

void DksGridModel::setDrawSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // Whole-number division: a width of 250 gives a spacing of 62. A width below 4 gives 0, which
    // previewLength() has to guard against.
    m_s = width / kColumns;
    m_r = height / kRows;
}

void DksGridModel::setCodes(const QVector<int> &codes)
{
    m_codes = codes;
    // Keeps the list at 16 entries, row by row, which the unchecked r * 4 + c indexing elsewhere
    // relies on. A short list is filled up with 0, a long one cut.
    m_codes.resize(16);
}

void DksGridModel::setRow(int r, const QVector<int> &codes)
{
    if (r < 0 || r >= kRows || codes.size() != kColumns)
        return;
    for (int c = 0; c < kColumns; ++c)
        m_codes[r * kColumns + c] = codes.at(c);
}

bool DksGridModel::clickNode(int r, int c)
{
    if (r < 0 || r >= kRows || c < 0 || c >= kColumns)
        return false;
    // As press() at the node's centre: an action switches on or off, a
    // held node loses (part of) its bar.
    int &node = m_codes[r * kColumns + c];
    if (node == 0 || node == 1) {
        node = node == 0 ? 1 : 0;
        return true;
    }
    if (node != 2 && node != 3)
        return false;
    const QVector<int> after = rowAfterBarClick(row(r), c);
    // An empty row means that no bar rule applied, as for the last column, where no bar can start.
    if (after.isEmpty() || after == row(r))
        return false;
    setRow(r, after);
    return true;
}

void DksGridModel::move(int x, int y)
{
    // During a drag the hover search below is skipped, so the start node stays fixed however far
    // the pointer strays. The row is saved once, and each move works from that copy, so pulling
    // the bar back also undoes its effect.
    if (m_pressed && m_handle) {
        m_dragX = x;
        if (!m_dragStarted) {
            m_dragStarted = true;
            m_changeRow = m_row;
            m_rowAtStart = row(m_row);
            m_rowNow = m_rowAtStart;
            m_freeSpan = freeSpan(m_rowAtStart, m_column);
        }
        updateDragRow();
        return;
    }

    // The break below leaves only the inner loop; the outer one ends through its test of
    // m_hovered.
    m_hovered = false;
    for (int c = 0; c < kColumns && !m_hovered; ++c) {
        for (int r = 0; r < kRows; ++r) {
            if (std::abs(x - nodeX(c)) < kNodeReach && std::abs(y - nodeY(r)) < kNodeReach) {
                m_hovered = true;
                m_hoverX = m_startX = nodeX(c);
                m_hoverY = m_startY = nodeY(r);
                m_column = c;
                m_row = r;
                break;
            }
        }
    }
    m_handle = false;
    // The drag handle: the three pixels right of an active node's centre.
    if (m_hovered && x > m_hoverX + 4 && x < m_hoverX + 8 && m_column < kColumns - 1
        && code(m_row, m_column) == 1) {
        m_columnsRight = kColumns - 1 - m_column;
        m_dragX = x;
        m_handle = true;
    }
}

DksGridModel::Press DksGridModel::press(int x, int y)
{
    m_pressed = true;
    m_dragStarted = false;
    // Relies on an earlier move(), since release() clears the hover state. With the handle under
    // the pointer nothing toggles, so that the press can begin a drag.
    if (m_hovered && !m_handle) {
        int &node = m_codes[m_row * 4 + m_column];
        if (node == 0 || node == 1) {
            node = node == 0 ? 1 : 0;
            return Press::Toggled;
        }
    }
    int r = -1;
    for (int i = 0; i < kRows && r < 0; ++i) {
        if (y > nodeY(i) - 9 && y < nodeY(i) + 9)
            r = i;
    }
    int c = -1;
    for (int i = 0; i < kColumns && c < 0; ++i) {
        // A stretch of bar belongs to the node at its left end, so a column's area runs from just
        // left of its node to shortly before the next.
        if (x > nodeX(i) - 8 && x < nodeX(i) + m_s - 8)
            c = i;
    }
    if (r < 0 || c < 0 || c == kColumns - 1 || (code(r, c) != 2 && code(r, c) != 3))
        return Press::Nothing;
    const QVector<int> after = rowAfterBarClick(row(r), c);
    if (after.isEmpty())
        return Press::Nothing;
    // Only prepared here: m_codes keeps the old row until release().
    m_changeRow = r;
    m_rowAtStart = row(r);
    m_rowNow = after;
    return Press::BarClicked;
}

bool DksGridModel::release()
{
    m_hovered = m_handle = m_pressed = m_dragStarted = false;
    m_hoverX = m_hoverY = m_startX = m_startY = m_dragX = m_columnsRight = m_freeSpan = 0;
    // A drag that ends where it began leaves both rows equal and counts as no change.
    const bool changed = m_changeRow >= 0 && m_rowNow != m_rowAtStart;
    if (changed) {
        for (int c = 0; c < kColumns; ++c)
            m_codes[m_changeRow * 4 + c] = m_rowNow.at(c);
    }
    m_changeRow = -1;
    m_rowAtStart.clear();
    m_rowNow.clear();
    return changed;
}

int DksGridModel::cappedDragX() const
{
    // Short of the last column's centre.
    if (m_dragX - m_startX > m_columnsRight * m_s - 6)
        return 3 * m_s + 14;
    return m_dragX;
}

int DksGridModel::liveBarLength() const
{
    if (!isDragging() || !m_dragStarted || m_dragX < m_startX || m_columnsRight == 0)
        return 0;
    // The bar ends 6 pixels past the pointer but not beyond the free span: with spacing 60 and a
    // span of 1, a drag of 100 gives 60, not 106.
    return qMin(cappedDragX() - m_startX + 6, m_freeSpan * m_s);
}

int DksGridModel::previewLength() const
{
    // The spacing test also keeps the division further down from dividing by zero.
    if (liveBarLength() == 0 || m_s <= 0)
        return 0;
    const int x = cappedDragX();
    bool beyondMidpoint = false;
    for (int c = 0; c < kColumns - 1; ++c)
        beyondMidpoint = beyondMidpoint || (nodeX(c) + m_s / 2 < x && m_startX < x);
    if (!beyondMidpoint)
        return 0;
    const int d = x - m_startX;
    // Rounds the drag to whole spacings: with spacing 60, a drag of 80 gives 1 and one of 100
    // gives 2, so 120 pixels if the free span allows it.
    const int n = d / m_s + (d % m_s > m_s / 2 ? 1 : 0);
    return m_freeSpan * m_s < d + 6 ? m_freeSpan * m_s : n * m_s;
}

void DksGridModel::updateDragRow()
{
    m_rowNow = rowForBar(m_rowAtStart, m_column, liveBarLength(), m_s);
}

// Code 2 marks a node where a bar starts or runs on to the right; code 3 marks one where a bar
// from the left ends and another starts. The steps below build on each other, so a long bar passes
// through all of them: at spacing 100, {1, 0, 0, 0} from column 0 becomes {2, 0, 0, 0} at length
// 100, {2, 2, 0, 0} at 200 and {2, 2, 2, 0} at 300.
QVector<int> DksGridModel::rowForBar(const QVector<int> &start, int column, int length, int spacing)
{
    QVector<int> s = start;
    const int h = spacing / 2 + 5;
    if (length <= kMinimumBar)
        return s;
    const int c = column;
    // The bar reaches the next node.
    if (length > h) {
        if (c == 0) {
            s[0] = 2;
            // A bar already starting at the node reached must stay separate: {1, 2, 0, 0} becomes
            // {2, 3, 0, 0}, as a 2 there would join the two.
            if (s[1] == 2)
                s[1] = 3;
        } else if (c == 1) {
            if (s[0] == 2 || s[2] == 1 || s[2] == 2) {
                s[1] = 3;
                if (s[2] == 2)
                    s[2] = 3;
            } else {
                s[1] = 2;
            }
        } else if (c == 2) {
            s[2] = s[1] == 2 || s[1] == 3 ? 3 : 2;
        }
    }
    // The second node.
    if (length > spacing + h) {
        if (c == 0) {
            s[1] = 2;
            if (s[2] == 2)
                s[2] = 3;
        } else if (c == 1) {
            s[2] = 2;
        }
    }
    // The third node.
    if (length > 2 * spacing + h && c + 2 < kColumns && s[c + 2] == 0)
        s[c + 2] = 2;
    return s;
}

// Takes away the bar that covers the clicked column, over its whole length. If the next bar
// started at its end, that node's 3 turns into 2, since no bar ends there any more: {2, 2, 3, 0}
// clicked at column 0 gives {0, 0, 2, 0}. The order of the tests matters, the longer patterns
// being settled before the shorter ones.
QVector<int> DksGridModel::rowAfterBarClick(const QVector<int> &row, int column)
{
    if (row.size() != 4 || column < 0 || column > 2)
        return {};
    const int a = row.at(0), b = row.at(1), e = row.at(2), d = row.at(3);
    const int c = column;
    const bool bBar = b == 2 || b == 3;
    if (a == 2 && b == 2 && e == 2)
        return {0, 0, 0, d};
    if (a == 2 && b == 2 && e == 3)
        return c == 2 ? QVector<int>{2, 2, 0, d} : QVector<int>{0, 0, 2, d};
    if (a == 2 && b == 3 && e == 2)
        return c == 0 ? QVector<int>{0, 2, 2, d} : QVector<int>{2, 0, 0, d};
    if (a == 2 && b == 3 && e == 3) {
        if (c == 0)
            return {0, 2, 3, d};
        return c == 1 ? QVector<int>{2, 0, 2, d} : QVector<int>{2, 3, 0, d};
    }
    if (a == 2 && b == 2)
        return {0, 0, e, d};
    if (a != 2 && bBar && e == 2)
        return {a, 0, 0, d};
    // What is left are bars one spacing long, so clearing the clicked node is enough, apart from a
    // 3 to its right.
    if (a == 2 || bBar || e == 2 || e == 3) {
        if (c == 0)
            return {0, b == 3 ? 2 : b, e, d};
        if (c == 1)
            return {a, 0, e == 3 ? 2 : e, d};
        return {a, b, 0, d};
    }
    return {};
}

int DksGridModel::freeSpan(const QVector<int> &start, int column)
{
    // The bar may reach the next active node of the row, no further.
    int span = 1;
    // {1, 0, 1, 0} gives 2 from column 0. In {1, 0, 0, 0} the count runs to 4, one more than there
    // are nodes to the right, which is why holdReach() caps it at 3.
    for (int c = column + 1; c < kColumns && start.value(c) == 0; ++c)
        ++span;
    return span;
}

int DksGridModel::holdReach(const QVector<int> &start, int column)
{
    if (start.size() != kColumns || column < 0 || column >= kColumns - 1 || start.at(column) != 1)
        return 0;
    return qMin(freeSpan(start, column), kColumns - 1 - column);
}

QVector<int> DksGridModel::rowForHold(const QVector<int> &start, int column, int points)
{
    // A bar exactly as long as the points it covers: past the half-way
    // mark to each of them, short of the next.
    constexpr int kSpacing = 100;
    const int reach = holdReach(start, column);
    if (reach == 0 || points <= 0)
        return start;
    return rowForBar(start, column, qMin(points, reach) * kSpacing, kSpacing);
}
