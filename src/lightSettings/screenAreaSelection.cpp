/*
 * Tracks a selection rectangle over a scaled screenshot and turns mouse input into moves and
 * corner resizes of it. place() must succeed first, as it sets the scale, margins, aspect ratio
 * and size limits the rest relies on. The selection is held twice, in picker coordinates for
 * drawing and hit tests and in picture coordinates for the result, the two differing by the
 * margins. A hovering move() picks the corner, press() decides between moving and resizing,
 * further move() calls apply the drag, and release() ends it.
 */
#include "lightSettings/screenAreaSelection.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool near(int a, int b, int reach)
{
    return std::abs(a - b) <= reach;
}

} // namespace

bool screenAreaSelection::place(const QSize &picker, const QSize &shot, const QSize &reference)
{
    // isEmpty() is true when either side is zero or less, so the heights divided by below are not
    // zero.
    if (picker.isEmpty() || shot.isEmpty() || reference.isEmpty())
        return false;
    const QSize picture = shot.scaled(picker, Qt::KeepAspectRatio);
    if (picture.isEmpty())
        return false;
    // A 1920x1080 shot in an 800x600 picker is shown at 800x450, so the scale is 1080 / 450 = 2.4,
    // and a 480x240 reference gives a 200x100 selection.
    const double scale = double(shot.height()) / double(picture.height());
    int width = int(reference.width() / scale);
    int height = int(reference.height() / scale);
    if (width <= 0 || height <= 0)
        return false;
    double aspect = double(width) / double(height);
    const int minimumWidth = width;
    const int minimumHeight = height;
    // A selection wider than the picture is cut to 40 less than the picture's width, keeping its
    // shape: 400x200 on a picture 300 wide becomes 260x130.
    if (picture.width() < width) {
        width = picture.width() - 40;
        height = int(width / aspect);
        if (width <= 0 || height <= 0)
            return false;
        aspect = double(width) / double(height);
    }

    // Members are written only from here on, so a call that returns false leaves the previous
    // placement whole.
    m_picker = picker;
    m_picture = picture;
    m_scale = scale;
    m_aspect = aspect;
    m_minimumWidth = minimumWidth;
    m_minimumHeight = minimumHeight;
    m_selectionWidth = width;
    m_selectionHeight = height;
    // With the numbers above the selection lands at (300, 250), the margins are 0 and 75, and the
    // picture coordinates are (300, 175).
    m_selection = QRect(picker.width() / 2 - width / 2, picker.height() / 2 - height / 2, width, height);
    m_marginX = (picker.width() - picture.width()) / 2;
    m_marginY = (picker.height() - picture.height()) / 2;
    m_inPicture = m_selection.translated(-m_marginX, -m_marginY);
    m_placed = true;
    return true;
}

void screenAreaSelection::replacePicture(const QSize &picker, const QSize &shot)
{
    if (!picker.isEmpty() && !shot.isEmpty())
        m_picture = shot.scaled(picker, Qt::KeepAspectRatio);
}

// Takes the rectangle as given, without the limits move() applies, and adds the margins for the
// picker copy. The aspect ratio stays the one from place(), so the next corner drag returns to it.
void screenAreaSelection::setSelectArea(int x, int y, int w, int h)
{
    m_selection = QRect(x + m_marginX, y + m_marginY, w, h);
    m_selectionWidth = w;
    m_selectionHeight = h;
    m_inPicture = QRect(x, y, w, h);
}

QRect screenAreaSelection::screenArea() const
{
    // Picture area (300, 175, 200, 100) at scale 2.4 gives (720, 420, 480, 240).
    return QRect(int(m_inPicture.x() * m_scale), int(m_inPicture.y() * m_scale), int(m_inPicture.width() * m_scale),
                 int(m_inPicture.height() * m_scale));
}

QRect screenAreaSelection::pictureRect() const
{
    return QRect(m_picker.width() / 2 - m_picture.width() / 2, m_picker.height() / 2 - m_picture.height() / 2,
                 m_picture.width(), m_picture.height());
}

QRect screenAreaSelection::handleRect(int corner) const
{
    const QRect &s = m_selection;
    // Adds the full width instead of using QRect::right(), which is one less, so the handle is
    // centred on the same point that move() tests.
    const int x = (corner == 2 || corner == 3) ? s.x() + s.width() : s.x();
    const int y = (corner == 1 || corner == 3) ? s.y() + s.height() : s.y();
    return QRect(x - kHalfHandle, y - kHalfHandle, kHandleSize, kHandleSize);
}

void screenAreaSelection::press(const QPoint &point)
{
    m_pressPoint = point;
    m_pressed = true;
    m_pressPosition = m_selection.topLeft();
    // The corner flags come from the last hover, so a move() over the handle has to precede the
    // press; without one the drag moves the selection.
    m_resizing = m_bottomLeft || m_topLeft || m_bottomRight || m_topRight;
}

Qt::CursorShape screenAreaSelection::move(const QPoint &point)
{
    const int px = point.x();
    const int py = point.y();
    const int x = m_selection.x();
    const int y = m_selection.y();
    const int w = m_selection.width();
    const int h = m_selection.height();
    const bool cornerSet = m_bottomLeft || m_topLeft || m_bottomRight || m_topRight;

    // A set corner flag skips this branch, so a resize whose pointer strays into the selection
    // does not turn into a move.
    if (x < px && px < x + w && y < py && py < y + h && !cornerSet) {
        if (m_pressed) {
            // Counted from where the press began, not from the last event, so clamped or skipped
            // steps add up to no drift.
            int nx = m_pressPosition.x() + (px - m_pressPoint.x());
            int ny = m_pressPosition.y() + (py - m_pressPoint.y());
            // Keeps the selection on the picture: a 200x100 one in an 800x600 picker with margins
            // 0 and 75 can have x from 0 to 600 and y from 75 to 425.
            nx = std::max(nx, m_marginX);
            ny = std::max(ny, m_marginY);
            nx = std::min(nx, m_picker.width() - m_marginX - m_selectionWidth);
            ny = std::min(ny, m_picker.height() - m_marginY - m_selectionHeight);
            m_selection = QRect(nx, ny, m_selectionWidth, m_selectionHeight);
            m_inPicture = QRect(nx - m_marginX, ny - m_marginY, m_selectionWidth, m_selectionHeight);
        }
        m_cursor = Qt::OpenHandCursor;
        return m_cursor;
    }

    // While a corner is dragged its cursor stays.
    if (!m_resizing) {
        m_cursor = Qt::ArrowCursor;
        m_topLeft = m_bottomLeft = m_topRight = m_bottomRight = false;
        // Each corner hit stores the opposite corner as the anchor, which stays put during the
        // resize because this block is skipped while m_resizing is set.
        if (near(px, x, kHalfHandle) && near(py, y, kHalfHandle)) {
            m_cursor = Qt::SizeFDiagCursor;
            m_topLeft = true;
            m_anchorX = x + m_selectionWidth;
            m_anchorY = y + m_selectionHeight;
        }
        if (near(px, x, kHalfHandle) && near(py, y + h, kHalfHandle)) {
            m_cursor = Qt::SizeBDiagCursor;
            m_bottomLeft = true;
            m_anchorX = x + m_selectionWidth;
            m_anchorY = y;
        }
        if (near(px, x + w, kHandleSize) && near(py, y, kHandleSize)) {
            m_cursor = Qt::SizeBDiagCursor;
            m_topRight = true;
            m_anchorX = x;
            m_anchorY = y + m_selectionHeight;
        }
        if (near(px, x + w, kHandleSize) && near(py, y + h, kHandleSize)) {
            m_cursor = Qt::SizeFDiagCursor;
            m_bottomRight = true;
            m_anchorX = x;
            m_anchorY = y;
        }
    }

    // Only the pointer's y counts; the width follows from the aspect ratio. With the bottom-right
    // corner, anchor (300, 250), aspect 2 and py 370, the height is 120 and the width 240.
    if (m_pressed && m_resizing) {
        int cx = 0, cy = 0, cw = 0, ch = 0;
        if (m_topLeft) {
            ch = m_anchorY - py;
            cw = int(ch * m_aspect);
            cx = m_anchorX - cw;
            cy = m_anchorY - ch;
        }
        if (m_bottomLeft) {
            ch = py - m_anchorY;
            cw = int(ch * m_aspect);
            cx = m_anchorX - cw;
            cy = m_anchorY;
        }
        if (m_topRight) {
            cx = m_anchorX;
            cy = py;
            ch = m_anchorY - py;
            cw = int(ch * m_aspect);
        }
        if (m_bottomRight) {
            cx = m_anchorX;
            cy = m_anchorY;
            ch = py - m_anchorY;
            cw = int(ch * m_aspect);
        }
        const bool inside = cx >= m_marginX && cx + cw < m_picker.width() - m_marginX && cy >= m_marginY
                            && cy + ch < m_picker.height() - m_marginY;
        const bool sized = m_minimumWidth < cw && cw < 2 * m_minimumWidth && m_minimumHeight < ch
                           && ch < 2 * m_minimumHeight;
        // A step that breaks a limit is dropped whole rather than clamped, so the last accepted
        // size stays. m_inPicture is not updated here; selectArea() and screenArea() follow a
        // resize only at release().
        if (inside && sized) {
            m_selection = QRect(cx, cy, cw, ch);
            m_selectionWidth = cw;
            m_selectionHeight = ch;
        }
    }
    return m_cursor;
}

void screenAreaSelection::release()
{
    if (m_pressed && m_resizing) {
        if (m_selection.width() < 0)
            m_selection = QRect(m_selection.x() + m_selection.width(), m_selection.y(), -m_selection.width(),
                                m_selection.height());
        if (m_selection.height() < 0)
            m_selection = QRect(m_selection.x(), m_selection.y() + m_selection.height(), m_selection.width(),
                                -m_selection.height());
        m_inPicture = m_selection.translated(-m_marginX, -m_marginY);
    }
    m_topLeft = m_bottomLeft = m_topRight = m_bottomRight = false;
    m_pressed = false;
    m_resizing = false;
    m_cursor = Qt::ArrowCursor;
}

void screenAreaSelection::moveBy(int dx, int dy)
{
    // A simulated press during a real drag would overwrite its start point, and the release would
    // end it.
    if (!m_placed || m_pressed)
        return;
    const QPoint centre = m_selection.center();
    move(centre); // a hover over the middle lets go of any corner
    press(centre);
    // The shifted point has to be still inside the selection, since move() shifts it only from
    // there.
    move(centre + QPoint(dx, dy));
    release();
}

void screenAreaSelection::resizeBy(int dy)
{
    if (!m_placed || m_pressed)
        return;
    const QPoint corner(m_selection.x() + m_selection.width(), m_selection.y() + m_selection.height());
    move(corner); // takes the bottom-right corner
    press(corner);
    move(corner + QPoint(0, dy));
    release();
}
