#pragma once
// What the dynamic-keystroke grid does with the mouse, without painting:
// four keys (rows) by four stroke points (columns). A node's code is 0 (no
// action), 1 (an action at that point), 2 or 3 (an action held on to the
// next point; 3 where the held action touches another action). A click on
// a node switches 0 and 1; dragging the right edge of an active node draws
// a hold bar to the following nodes; a click on a bar removes (part of) it.
// A drag changes a working copy of its row, written at release. The
// keyboard does the same through clickNode() and rowForHold().

#include <QVector>

class DksGridModel
{
public:
    enum class Press {
        Nothing,
        Toggled,    // a node's code changed: the grid was written
        BarClicked, // a bar change waits for the release
    };

    DksGridModel();

    // Geometry from the drawing size: column spacing width / 4, row
    // spacing height / 4; node (r, c) at (20 + c * S, 15 + r * R).
    void setDrawSize(int width, int height);
    int columnSpacing() const { return m_s; }
    int nodeX(int column) const { return 20 + column * m_s; }
    int nodeY(int row) const { return 15 + row * m_r; }
    int drawWidth() const { return m_width; }
    int drawHeight() const { return m_height; }

    // The 16 codes in record order: key r at stroke point c is r * 4 + c.
    void setCodes(const QVector<int> &codes);
    QVector<int> codes() const { return m_codes; }
    int code(int row, int column) const { return m_codes.value(row * 4 + column); }
    QVector<int> row(int r) const { return m_codes.mid(r * 4, 4); }
    void setRow(int r, const QVector<int> &codes);

    // What a click on the centre of node (row, column) does, without the
    // pointer: true when a code changed.
    bool clickNode(int row, int column);

    // Mouse input in drawing coordinates. move() and release() say
    // whether the grid must be repainted (always); release() returns true
    // when it wrote a changed row.
    void move(int x, int y);
    Press press(int x, int y);
    bool release();

    // State for painting.
    bool isHovered() const { return m_hovered; }
    int hoverX() const { return m_hoverX; }
    int hoverY() const { return m_hoverY; }
    bool onHandle() const { return m_handle; }
    bool isDragging() const { return m_pressed && m_handle; }
    int dragStartX() const { return m_startX; }
    int dragStartY() const { return m_startY; }
    // The bar under the pointer while dragging (0 when none is drawn) and
    // the snapped preview (0 unless the pointer passed a column midpoint).
    int liveBarLength() const;
    int previewLength() const;

    // The codes of one row after a drag from column c with a bar of
    // length L, from the row's codes when the drag began. The codes depend
    // only on these, so moving back undoes what moving on did.
    static QVector<int> rowForBar(const QVector<int> &start, int column, int length, int spacing);
    // The codes of a row after a click on the bar from column c; empty when
    // the click changes nothing.
    static QVector<int> rowAfterBarClick(const QVector<int> &row, int column);
    // How many points a hold bar drawn from node `column` may cover: up to
    // the next active node of the row, at most to the last point; 0 where
    // no bar starts (no action at the node, or the last point).
    static int holdReach(const QVector<int> &start, int column);
    // The codes of a row after a drag of node `column`'s handle over
    // `points` points (1 to holdReach()), from the row's codes when the drag
    // began.
    static QVector<int> rowForHold(const QVector<int> &start, int column, int points);

private:
    // The points right of `column` a bar may cover: to the next active node.
    static int freeSpan(const QVector<int> &start, int column);
    int cappedDragX() const;
    void updateDragRow();

    QVector<int> m_codes;
    int m_width = 0;
    int m_height = 0;
    int m_s = 0;
    int m_r = 0;

    bool m_pressed = false;
    bool m_hovered = false;
    bool m_handle = false;
    bool m_dragStarted = false;
    int m_hoverX = 0;
    int m_hoverY = 0;
    int m_column = 0;
    int m_row = 0;
    int m_startX = 0;
    int m_startY = 0;
    int m_dragX = 0;
    int m_columnsRight = 0;
    int m_freeSpan = 0;

    // The row a drag or bar click changes, its codes when it began and now.
    int m_changeRow = -1;
    QVector<int> m_rowAtStart;
    QVector<int> m_rowNow;
};
