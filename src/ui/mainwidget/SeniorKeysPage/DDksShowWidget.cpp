/*
 * Shows and edits a grid of four keys by four trigger points. m_model holds the codes and the
 * geometry; the mouse handlers and sixteen unpainted PointButtons both work on it. After a change
 * writeGrid() copies the codes into m_info, and then sigTheSeniorKeyInfoStuNeedUpdate_DKS is
 * emitted. Clicks and key steps change no code until setSeniorKeyInfo() has set m_loaded. The
 * model counts from left to right, so in a right-to-left language positions pass through
 * mirrored() and the painter is flipped.
 */
#include "ui/mainwidget/SeniorKeysPage/DDksShowWidget.h"

#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>
#include <functional>

namespace {

constexpr int kNodeSize = 16;
// A point's button: the node with a margin for the focus ring around it.
constexpr int kPointButtonSize = 26;

// A point of the grid for the keyboard: it paints nothing (the grid paints
// the node under it, the focus ring is drawn over it) and lets the mouse
// through to the grid. Shift+Right and Shift+Left go to `hold`.
class PointButton : public QAbstractButton
{
public:
    // hold gets 1 to lengthen the bar and -1 to shorten it, already turned for the reading
    // direction.
    PointButton(QWidget *grid, std::function<void(int)> hold) : QAbstractButton(grid), m_hold(std::move(hold))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override {}

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->modifiers() & Qt::ShiftModifier) {
            // The bar grows in the reading direction: to the left in a
            // right-to-left language.
            const int forward = isRightToLeft() ? -1 : 1;
            switch (event->key()) {
            case Qt::Key_Right:
                m_hold(forward);
                return;
            case Qt::Key_Left:
                m_hold(-forward);
                return;
            case Qt::Key_Up:
            case Qt::Key_Down:
                // Not out of the grid, as a button's arrows would go.
                return;
            default:
                break;
            }
        }
        // Space still clicks the point, and keys without Shift keep a button's usual handling.
        QAbstractButton::keyPressEvent(event);
    }

private:
    std::function<void(int)> m_hold;
};

} // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent)
    : QWidget(parent)
{
    std::memset(&m_info, 0, sizeof(m_info));
    // Without tracking, move events come only while a mouse button is held, and the hover node
    // would not follow the pointer.
    setMouseTracking(true);
    m_emptyNode.load(QStringLiteral(":/images/DKS/addEventDef.png"));
    m_setNode.load(QStringLiteral(":/images/DKS/addEventSel.png"));
    m_barColor = ThemeColor::opaque(AppLook::colors().TextCheckedColor,
                                    QColor(255, 143, 31));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Row and column are captured by value, since the loop variables are gone when the
            // point is used.
            auto *point = new PointButton(this, [this, row, column](int step) { holdStep(row, column, step); });
            point->setObjectName(QStringLiteral("dksPoint%1%2").arg(row + 1).arg(column + 1));
            //: A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).
            point->setAccessibleName(QObject::tr("Key %1 at trigger point %2").arg(row + 1).arg(column + 1));
            connect(point, &QAbstractButton::clicked, this, [this, row, column] { clickPoint(row, column); });
            // Added row by row, so a point's index is row * 4 + column: row 2, column 1 is number
            // 9. placePoints() and holdStep() rely on this order.
            m_points.append(point);
        }
    }
    keyboardOperation::makeSingleTabStop(this);
    // Needs all sixteen points to exist.
    placePoints();
}

DDksShowWidget::~DDksShowWidget() = default;

// The nodes' positions come from the model, so the points have to be placed again after the size
// changes.
void DDksShowWidget::setDrawSize(int width, int height)
{
    m_model.setDrawSize(width, height);
    placePoints();
    update();
}

// Its own inverse, so it serves both from model to screen and back: at width 400, 100 becomes 300
// and 300 becomes 100.
int DDksShowWidget::mirrored(int x) const
{
    return isRightToLeft() ? width() - x : x;
}

void DDksShowWidget::placePoints()
{
    // The grid's model counts left to right; in a right-to-left language
    // the grid is drawn mirrored, under its mirrored headings. The points
    // sit over the nodes as drawn.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            QRect area(0, 0, kPointButtonSize, kPointButtonSize);
            area.moveCenter(QPoint(mirrored(m_model.nodeX(column)), m_model.nodeY(row)));
            m_points.at(row * 4 + column)->setGeometry(area);
        }
    }
}

// Reached from the keyboard, since the points let the mouse through and mousePressEvent() handles
// it.
void DDksShowWidget::clickPoint(int row, int column)
{
    if (m_loaded && m_model.clickNode(row, column)) {
        writeGrid();
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

// Lengthens or shortens a hold bar by one point. m_holdStart keeps the row as it was before the
// bar, and each step computes the row from that copy, not from the previous step's result.
void DDksShowWidget::holdStep(int row, int column, int step)
{
    if (!m_loaded)
        return;
    // A bar the keyboard is drawing goes on from its last point; any other
    // point starts a new one (on an action that may hold).
    const bool goesOn = row == m_holdRow && column == m_holdColumn + m_holdPoints && m_holdPoints > 0
        && m_model.row(row) == m_holdWritten;
    // Example: a bar from column 0 with 2 points has the focus on column 2, and 2 == 0 + 2, so the
    // next step goes on with it. If the row was changed in another way since, it no longer equals
    // m_holdWritten and a new bar is started.
    if (!goesOn) {
        // With no bar under way there is nothing to shorten, and a reach of 0 means no bar can
        // start at this point.
        if (step < 0 || DksGridModel::holdReach(m_model.row(row), column) == 0)
            return;
        m_holdRow = row;
        m_holdColumn = column;
        m_holdPoints = 0;
        m_holdStart = m_model.row(row);
    }
    // The reach is taken from the row before the bar. At either end the step changes nothing and
    // the method returns without a signal.
    const int points = qBound(0, m_holdPoints + step, DksGridModel::holdReach(m_holdStart, m_holdColumn));
    if (points == m_holdPoints)
        return;
    m_holdPoints = points;
    const QVector<int> before = m_model.row(row);
    m_holdWritten = DksGridModel::rowForHold(m_holdStart, m_holdColumn, points);
    m_model.setRow(row, m_holdWritten);
    // The focus goes with the bar's end, as the pointer does.
    m_points.at(row * 4 + m_holdColumn + points)->setFocus(Qt::TabFocusReason);
    // The bar is gone, so the next step has to start a new one with a fresh copy of the row.
    if (points == 0)
        m_holdRow = -1;
    // The signal goes out only if the codes really differ from those before the step.
    if (m_model.row(row) != before) {
        writeGrid();
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

// Replaces the whole record and emits no signal, so loading does not look like an edit by the
// user. The hold state needs no reset, as holdStep() compares the row with what it last wrote.
void DDksShowWidget::setSeniorKeyInfo(seniorKeyInfoStu info)
{
    m_info = info;
    m_loaded = true;
    m_model.setCodes(QVector<int>(m_info.values, m_info.values + 16));
    update();
}

// Has to run before the update signal, so that m_info already holds the new codes when a listener
// reacts. The other fields of the record stay as loaded.
void DDksShowWidget::writeGrid()
{
    const QVector<int> codes = m_model.codes();
    for (int i = 0; i < 16; ++i)
        m_info.values[i] = codes.at(i);
}

void DDksShowWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePoints();
}

void DDksShowWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The points have fixed positions instead of a layout, so they must be moved to the mirrored
    // side by hand.
    if (event->type() == QEvent::LayoutDirectionChange) {
        placePoints();
        update();
    }
}

void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Mirrored before it is used, so the signal and the model both get a position counted from
    // left to right.
    const int x = mirrored(event->pos().x());
    emit sigDksPageMouseMovePointXY(x, event->pos().y());
    m_model.move(x, event->pos().y());
    setCursor(m_model.onHandle() ? Qt::SizeHorCursor : Qt::ArrowCursor);
    update();
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    // A press answered with Toggled is written at once; other presses write nothing here, and
    // mouseReleaseEvent() writes when release() reports true.
    if (m_loaded && m_model.press(mirrored(event->pos().x()), event->pos().y()) == DksGridModel::Press::Toggled) {
        writeGrid();
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    setCursor(Qt::ArrowCursor);
    if (m_model.release()) {
        writeGrid();
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

// Paints from back to front: grid lines, empty nodes, hover node, the bar being dragged, then the
// loaded codes and the hover node once more.
void DDksShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (isRightToLeft()) {
        // The shift and the flip together put model position x at width() - x, the same place
        // mirrored() gives the points.
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const DksGridModel &m = m_model;
    const int s = m.columnSpacing();
    auto node = [&](const QPixmap &picture, int x, int y) {
        painter.drawPixmap(QRect(x - kNodeSize / 2, y - kNodeSize / 2, kNodeSize, kNodeSize), picture);
    };
    // Starts 8 pixels left of the node, so the round end is centred on it. With nodes at 50 and
    // 150, a length of 100 covers 42 to 142, which is where the next node's picture begins.
    auto bar = [&](int x, int y, int length, int alpha) {
        QColor colour = m_barColor;
        colour.setAlpha(alpha);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRect(x - 8, y - 8, length, 16), 8, 8);
    };

    painter.setPen(QPen(QColor(98, 98, 98, 128), 2));
    for (int r = 0; r < 4; ++r)
        painter.drawLine(0, m.nodeY(r), m.drawWidth() - 50, m.nodeY(r));
    for (int c = 0; c < 4; ++c)
        painter.drawLine(m.nodeX(c), 0, m.nodeX(c), m.drawHeight());
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            node(m_emptyNode, m.nodeX(c), m.nodeY(r));
    }
    if (m.isHovered())
        node(m_setNode, m.hoverX(), m.hoverY());

    painter.setPen(Qt::NoPen);
    // The preview is drawn first and half transparent, so where it is longer than the live bar its
    // end shows beyond it.
    if (m.isDragging() && m.liveBarLength() > 0) {
        if (m.previewLength() > 0)
            bar(m.dragStartX(), m.dragStartY(), m.previewLength(), 160);
        bar(m.dragStartX(), m.dragStartY(), m.liveBarLength(), 255);
    }

    if (m_loaded) {
        for (int r = 0; r < 4; ++r) {
            const int y = m.nodeY(r);
            for (int c = 0; c < 4; ++c)
                node(m.code(r, c) == 0 ? m_emptyNode : m_setNode, m.nodeX(c), y);
            const int a = m.code(r, 0), b = m.code(r, 1), e = m.code(r, 2);
            // Codes 2 and 3 both draw a bar towards the next point. The last column is left out,
            // as no point follows it.
            for (int c = 0; c < 3; ++c) {
                if (m.code(r, c) == 2 || m.code(r, c) == 3)
                    bar(m.nodeX(c), y, s, 255);
            }
            // Covers neighbouring bars with one long bar, which hides the nodes and round ends
            // between them. Codes 2, 2, 3 give three single bars and then one of 2 * s from the
            // first node; 2, 2, 2 give one of 3 * s.
            if (a == 2 && b == 2 && e == 2)
                bar(m.nodeX(0), y, 3 * s, 255);
            else if (a == 2 && b == 2)
                bar(m.nodeX(0), y, 2 * s, 255);
            else if ((b == 2 || b == 3) && e == 2)
                bar(m.nodeX(1), y, 2 * s, 255);
        }
    }
    // Drawn again because the nodes and bars of the loaded codes may have covered it.
    if (m.isHovered())
        node(m_setNode, m.hoverX(), m.hoverY());
}
