#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include "keyboardLayout/keyboardModelTables.h"
#include "ui/widgets/layerDrawn.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QRadialGradient>
#include <QRegion>
#include <QtMath>

#include <cmath>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QColor kTransparent(0, 0, 0, 0);
const QColor kCalibrationGreen(0, 255, 50);
const QColor kUnusableRed(200, 0, 0);
const QString kTextFont = QStringLiteral("Microsoft YaHei");

// The keycap's face under a lit body, between the two shades of the
// picture's keycaps.
const QColor kKeycapFace(76, 80, 99);
// The picture's legend type.
const QString kLegendFont = QStringLiteral("DejaVu Sans");

double luminance(const QColor &c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// `over` laid on `under` with the share `share` of `over`.
QColor blend(const QColor &under, const QColor &over, qreal share)
{
    return QColor(qRound(over.red() * share + under.red() * (1 - share)),
                  qRound(over.green() * share + under.green() * (1 - share)),
                  qRound(over.blue() * share + under.blue() * (1 - share)));
}

// What a lit body shows where it lies over the keycap's face.
QColor shownOverKeycap(const QColor &fill)
{
    return blend(kKeycapFace, QColor(fill.red(), fill.green(), fill.blue()), fill.alphaF());
}

// A lit key's legend stands out this far from the light behind it: more
// than the 4.5:1 that small text needs, since the edges of thin strokes
// blend into the light.
constexpr double kLegendContrast = 6.0;
// The travel's digits against their backing on the trigger page: well above
// 4.5:1, since the thin strokes of small digits blend into what is behind.
constexpr double kTravelContrast = 7.0;

QPen keyPen(const QColor &color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Wheels and rollers carry no light.
bool isUnlitControl(int code)
{
    switch (code) {
    case 800: case 801: case 802: case 850: case 851: case 852:
    case 901: case 902: case 950: case 951:
        return true;
    default:
        return false;
    }
}

struct OutlineShift
{
    int r; // width reduction
    int s; // x shift
    int t; // y shift
};

OutlineShift outlineShift(int code)
{
    switch (code) {
    case 44: return {53, 12, -8};
    case 601: return {18, 6, -8};
    case 602: return {11, 8, -4};
    case 603: case 604: return {9, 8, -4};
    case 605: return {9, 7, -12};
    default: return {0, 0, 0};
    }
}

bool hasOwnOutline(int code)
{
    return code == 44 || (code >= 601 && code <= 605);
}

// The lit bodies of a key shape, of its most recent colours. An animated
// light asks for a new colour every tick: once a shape has kBodiesPerShape
// of them, its oldest is tinted anew in its own pixels, so a breath makes no
// new pictures. A static light of a few colours a shape finds them all.
constexpr int kBodiesPerShape = 32;
constexpr int kBodyShapes = 64;

struct BodyShape
{
    std::array<int, 7> shape;
    bool operator==(const BodyShape &other) const { return shape == other.shape; }
};

uint qHash(const BodyShape &key, uint seed = 0)
{
    return qHashRange(key.shape.begin(), key.shape.end(), seed);
}

struct ShapeBodies
{
    struct Body
    {
        QRgb fill;
        QRgb border;
        QImage image;
    };
    std::vector<Body> bodies;
    int newest = -1;
    int oldest = 0; // the next one tinted anew, once all are made
};

// The GUI thread's: keys are painted there only.
QHash<BodyShape, ShapeBodies> &bodyCache()
{
    static QHash<BodyShape, ShapeBodies> cache;
    return cache;
}

qint64 g_litBodiesDrawn = 0;

// What a rounded-rectangle body is made of, at one size and pixel ratio: the
// coverage of its inner fill and of its border, drawn once in white.
struct BodyCoverage
{
    QImage fill;
    QImage border;
    // For each row, the run of pixels wholly inside the fill and touched by
    // no border: most of the key, written as the fill's colour alone.
    QVector<QPair<int, int>> inside;
};

struct CoverageKey
{
    int width;
    int height;
    int ratio; // x 100
    int hints;
    bool operator==(const CoverageKey &other) const
    {
        return width == other.width && height == other.height && ratio == other.ratio && hints == other.hints;
    }
};

uint qHash(const CoverageKey &key, uint seed = 0)
{
    return ::qHash(qMakePair(qMakePair(key.width, key.height), qMakePair(key.ratio, key.hints)), seed);
}

constexpr int kCoverageCacheSize = 64;

QHash<CoverageKey, BodyCoverage> &bodyCoverages()
{
    static QHash<CoverageKey, BodyCoverage> coverages;
    return coverages;
}

// The raster engine's blend of a premultiplied pixel by a coverage (or
// alpha) of 0 to 255, rounded as it rounds.
inline uint byteMul(uint x, uint a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return uint(t) | uint(t >> 24);
}

// The premultiplied pixel the raster engine fills with for a colour.
inline uint solidPixel(const QColor &color)
{
    return qPremultiply(color.rgba64()).toArgb32();
}

} // namespace

// How paintBody outlines the key: -1 a rounded rectangle, -2 a round
// keycap, or the key code of a key that has its own outline.
int keyboardButCustom::bodyOutlineOf(const QString &model, int keyCode)
{
    if (KeyboardModels::has(model, KeyboardModels::RoundKeycaps))
        return -2;
    if (KeyboardModels::hasOwnKeyOutlines(model) && hasOwnOutline(keyCode))
        return keyCode;
    return -1;
}

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    setFixedSize(m_width, m_height);
}

// An animated light changes a hundred keys thirty times a second; as
// widgets painted one by one they cost more than all the drawing. The key
// layer draws every key in one paint event; the key stays a widget for the
// pointer, the focus and the accessibility tree.
void keyboardButCustom::setDrawnByLayer(bool drawn)
{
    if (drawn == m_drawnByLayer)
        return;
    m_drawnByLayer = drawn;
    layerDrawn::setDrawn(this, drawn);
}

bool keyboardButCustom::event(QEvent *event)
{
    const bool handled = QToolButton::event(event);
    layerDrawn::follow(this, m_drawnByLayer, event);
    return handled;
}

void keyboardButCustom::setKeySize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void keyboardButCustom::setKeyPos(int x, int y)
{
    m_posX = x;
    m_posY = y;
    m_pos = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyCode, const QString &character)
{
    m_keyCode = keyCode;
    m_keyCharacter = character;
    m_bodyOutline = bodyOutlineOf(m_modelName, m_keyCode);
    // A key is named by its label; a cell without a key has none.
    setAccessibleName(keyCode != 0 ? character : QString());
}

void keyboardButCustom::setGridPosition(int row, int column)
{
    m_gridRow = row;
    m_gridColumn = column;
}

void keyboardButCustom::setModelName(const QString &model)
{
    m_modelName = model;
    m_bodyOutline = bodyOutlineOf(m_modelName, m_keyCode);
}

void keyboardButCustom::setSpecialEnterKey(bool special)
{
    m_specialEnterKey = special;
}

void keyboardButCustom::setSpecialEnterShape(int shape)
{
    m_specialEnterShape = shape;
}

void keyboardButCustom::setSpecialEnterNotch(int notchX, int notchY)
{
    m_notchX = notchX;
    m_notchY = notchY;
    m_restWidth = m_width - notchX;
    m_restHeight = m_height - notchY;
    repaintKey();
}

void keyboardButCustom::setThemeColor(QColor first, QColor second)
{
    setSelectFillColor(first);
    setSelectBorderColor(first);
    setHoverFillColor(second);
    setHoverBorderColor(second);
    m_customFill = withAlpha(second, 50);
    m_customBorder = second;
    m_markColor = second;
    repaintKey();
}

void keyboardButCustom::setHoverFillColor(QColor color)
{
    m_hoverFill = withAlpha(color, 50);
}

void keyboardButCustom::setHoverBorderColor(QColor color)
{
    m_hoverBorder = color;
}

void keyboardButCustom::setSelectFillColor(QColor color)
{
    m_selectFill = withAlpha(color, 50);
}

void keyboardButCustom::setSelectBorderColor(QColor color)
{
    m_selectBorder = color;
}

void keyboardButCustom::setCustomKeyFillColor(QColor color)
{
    m_customFill = withAlpha(color, 50);
}

void keyboardButCustom::setCustomKeyBorderColor(QColor color)
{
    m_customBorder = color;
}

void keyboardButCustom::setCustomKeyMark(bool marked)
{
    m_customKeyMark = marked;
    repaintKey();
}

void keyboardButCustom::setSelectStatus(bool selected, bool repaint, int callerTag)
{
    Q_UNUSED(callerTag)
    m_selected = selected;
    if (repaint)
        repaintKey();
}

void keyboardButCustom::setPointerOverStatus(bool hovered)
{
    m_hovered = hovered;
    repaintKey();
}

void keyboardButCustom::setDragSelectStatus(bool selected)
{
    m_dragSelected = selected;
    repaintKey();
}

void keyboardButCustom::setKeyUsableStatus(bool usable)
{
    m_usable = usable;
}

template <typename Change> void keyboardButCustom::changeLightShown(Change change)
{
    const bool shown = isLightColorShown();
    change();
    if (shown != isLightColorShown())
        emit lightColorShownChanged();
}

void keyboardButCustom::setCalibrationShowStatus(bool show)
{
    changeLightShown([&] { m_calibrationShow = show; });
    repaintKey();
}

void keyboardButCustom::setTriggerPageShowStatus(bool show)
{
    m_triggerPageShow = show;
    repaintKey();
}

void keyboardButCustom::setAxialTypeShowStatus(bool show)
{
    m_axialTypeShow = show;
    repaintKey();
}

void keyboardButCustom::setDeadZoneShowStatus(bool show)
{
    m_deadZoneShow = show;
    repaintKey();
}

void keyboardButCustom::setLightColorShowStatus(bool show)
{
    if (show == m_lightColorShow)
        return;
    m_lightColorShow = show;
    if (m_multiSelectMode)
        repaintKey();
}

void keyboardButCustom::setMultiSelectMode(bool on)
{
    if (on == m_multiSelectMode)
        return;
    changeLightShown([&] { m_multiSelectMode = on; });
    // The light colour appears or goes.
    repaintKey();
}

void keyboardButCustom::setLightShowEnabled(bool enabled)
{
    changeLightShown([&] { m_lightShowEnabled = enabled; });
}

void keyboardButCustom::setKeyLightColor(QColor color)
{
    if (changeKeyLightColor(color))
        repaintKey();
}

bool keyboardButCustom::changeKeyLightColor(const QColor &color)
{
    const QColor shown = m_lightShowEnabled ? color : kTransparent;
    if (shown == m_lightColor)
        return false;
    m_lightColor = shown;
    // Outside the multi-select mode the keys do not paint their light
    // colour: nothing to repaint.
    return m_lightShowEnabled && isLightColorPainted();
}

void keyboardButCustom::setCustomLightColor(QColor color)
{
    m_customLightColor = color;
}

void keyboardButCustom::setAxialTypeInfo(int id, int travel, const QString &code, QColor color)
{
    m_axialTypeId = id;
    m_axialTypeTravel = travel;
    m_axialTypeCode = code;
    m_axialTypeColor = color;
    m_hasAxialType = true;
    repaintKey();
}

void keyboardButCustom::setDeadZoneNum(int top, int bottom)
{
    m_deadZoneTop = top;
    m_deadZoneBottom = bottom;
    repaintKey();
}

void keyboardButCustom::setTriggerShowInfo(int mode, int unit, int decimals, int travel, int releaseTravel,
                                           int rtSensitivity, int rtPressSensitivity,
                                           int rtReleaseSensitivity, bool repaint)
{
    m_hasTriggerValues = true;
    m_triggerMode = mode;
    m_triggerUnit = unit;
    m_triggerDecimals = decimals;
    m_travel = travel;
    m_releaseTravel = releaseTravel;
    m_rtSensitivity = rtSensitivity;
    m_rtPressSensitivity = rtPressSensitivity;
    m_rtReleaseSensitivity = rtReleaseSensitivity;
    m_travelDecimals = (unit == 0 || unit == 10) ? 1 : decimals;
    if (repaint)
        repaintKey();
}

void keyboardButCustom::setTriggerShowColor(QColor travelText, QColor press, QColor release,
                                            QColor pressAndRelease, QColor strip, const QString &fontFamily)
{
    m_travelTextColor = travelText;
    m_pressColor = press;
    m_releaseColor = release;
    m_pressAndReleaseColor = pressAndRelease;
    m_stripColor = strip;
    m_fontFamily = fontFamily;
}

// A key drawn by the key layer under it (keySelectFrame::paintEvent) has no
// paint events of its own in the window: a change repaints its place in the
// layer.
void keyboardButCustom::repaintKey()
{
    layerDrawn::repaint(this, m_drawnByLayer);
}

qint64 keyboardButCustom::litBodiesDrawn()
{
    return g_litBodiesDrawn;
}

QString keyboardButCustom::triggerValueText(int value) const
{
    const float shown = float(value * m_triggerUnit) / 100.0f;
    return QString::number(double(shown), 'f', qMax(0, m_triggerDecimals));
}

QString keyboardButCustom::travelText() const
{
    const float shown = float(double(m_travel * m_triggerUnit) / 100.0);
    QString text = QString::number(double(shown), 'f', qMax(0, m_travelDecimals));
    // Every key writes the travel the same way, in the fewest digits that
    // keep its value ("1.5", "2.0", "1.25"): a narrow key at a small zoom
    // has room for no more in type that can still be read.
    while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0'))
           && text.indexOf(QLatin1Char('.')) < text.size() - 2)
        text.chop(1);
    return text;
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    emit sigCustomButMouseEnter();
    repaintKey();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit sigCustomButMouseLeave();
    repaintKey();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::drawText(QPainter &painter, const QRect &rect, const QFont &font, const QColor &color,
                                 int penWidth, const QString &text)
{
    painter.setFont(font);
    painter.setPen(keyPen(color, penWidth));
    // The picture is not mirrored in right-to-left languages, nor are the
    // values on its keys.
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, text);
}

keyboardButCustom::OverlayLayout keyboardButCustom::overlayLayout() const
{
    const int W = m_width;
    const int H = m_height;
    int x0 = m_specialEnterKey ? 13 : 0;
    OverlayLayout o;
    // Lines of 15 pixels in 8 and 7 point type where the key's lower half
    // has room for them; on smaller keys, the lines share the lower half and
    // the type shrinks with them, so the legend above stays clear.
    auto fonts = [&](int line) {
        o.travelFont = QFont(kTextFont);
        o.valueFont = QFont(kTextFont);
        if (line >= 15) {
            o.travelFont.setPointSize(8);
            o.valueFont.setPointSize(7);
        } else {
            o.travelFont.setPixelSize(qMax(6, qRound(line * 0.9)));
            o.valueFont.setPixelSize(qMax(6, qRound(line * 0.8)));
        }
    };

    if (m_axialTypeShow || m_deadZoneShow) {
        const int line = qMin(15, H / 2);
        fonts(line);
        o.strip = QRect(x0 + 1, H - line, W - 2, line);
        if (m_axialTypeShow) {
            o.first = QRect(x0 + 2, H - line, W, line);
        } else {
            o.first = QRect(x0 + 1, H - line, W / 2, line);
            o.second = QRect(W / 2 + x0 + 2, H - line, W / 2, line);
        }
        return o;
    }
    if (KeyboardModels::hasOwnKeyOutlines(m_modelName)) {
        const OutlineShift sh = outlineShift(m_keyCode);
        const int bottom = H + sh.t;
        const int room = bottom - H / 2;
        if (m_triggerMode != 12 && m_triggerMode != 13) {
            const int band = qMin(room, 16);
            layTravelAlone(o, QRect(x0 + sh.s + 1, bottom - band, W - 2 - sh.r, band));
        } else if (room >= 37) {
            fonts(15);
            o.strip = QRect(x0 + sh.s + 1, bottom - 22, W - 2 - sh.r, 22);
            o.first = QRect(x0 + sh.s + 2, bottom - 25, W / 2 + 5, 15);
            o.second = QRect(x0 + sh.s + 2, bottom - 15, W / 2 + 5, 15);
            o.travel = QRect(x0 + sh.s + 2, bottom - 37, W, 15);
        } else {
            // The travel over the two values, all in the lower half.
            const int line = qMax(1, room / 3);
            fonts(line);
            o.strip = QRect(x0 + sh.s + 1, bottom - 2 * line, W - 2 - sh.r, 2 * line);
            o.first = QRect(x0 + sh.s + 2, bottom - 2 * line, W / 2 + 5, line);
            o.second = QRect(x0 + sh.s + 2, bottom - line, W / 2 + 5, line);
            o.travel = QRect(x0 + sh.s + 2, bottom - 3 * line, W, line);
        }
        return o;
    }
    if (m_specialEnterKey && KeyboardModels::has(m_modelName, KeyboardModels::ShiftedEnterStrip))
        x0 = 16;
    const int line = qMin(15, H / 4);
    if (m_triggerMode != 12 && m_triggerMode != 13) {
        const int band = qMin(H / 2, 16);
        layTravelAlone(o, QRect(x0 + 1, H - band, W - 2 - x0, band));
        return o;
    }
    fonts(line);
    o.strip = QRect(x0 + 1, H - line, W - 2, line);
    o.first = QRect(x0 + 1, H - line, W / 2, line);
    o.second = QRect(W / 2 + x0 + 2, H - line, W / 2, line);
    o.travel = QRect(x0 + 1, H - 2 * line, W, line);
    return o;
}

void keyboardButCustom::layTravelAlone(OverlayLayout &o, const QRect &band) const
{
    // Legible type: up to 11 pixels, never below 6; the band keeps a pixel
    // clear at its top so that it does not touch the legend's area.
    const QRect line = band.adjusted(1, 1, -1, 0);
    // The same text on every key; a narrow key writes it in smaller type.
    const QString text = travelText();
    const auto fitted = [&](qreal width) {
        QFont font(kTextFont);
        int px = qMin(11, line.height());
        for (; px > 6; --px) {
            font.setPixelSize(px);
            if (QFontMetricsF(font).horizontalAdvance(text) <= width)
                break;
        }
        font.setPixelSize(qMax(6, px));
        return font;
    };
    o.valueFont = QFont(kTextFont);
    o.valueFont.setPixelSize(6);
    o.strip = band;
    o.travel = line;
    o.travelAlone = true;

    o.travelFont = fitted(line.width());
    if (!m_hasAxialType)
        return;
    // The switch colour's dot stays in the band too: above the digits
    // where the band is taller than they are, else at the end of their line.
    const int digits = qMin(11, line.height());
    if (line.height() - digits >= 6) {
        o.dotRadius = 3;
        o.dot = QPointF(line.right() - 2.5, line.top() + 3.5);
        o.travel = QRect(line.left(), line.bottom() - digits + 1, line.width(), digits);
        o.travelFont = fitted(line.width());
        return;
    }
    o.dotRadius = 2;
    o.dot = QPointF(line.right() - 1.5, line.center().y() + 0.5);
    o.travel.setRight(line.right() - 5);
    o.travelFont = fitted(o.travel.width());
}

QRect keyboardButCustom::triggerOverlayArea() const
{
    const OverlayLayout o = overlayLayout();
    return o.strip | o.first | o.second | o.travel;
}

void keyboardButCustom::paintTriggerOverlay(QPainter &painter)
{
    const int W = m_width;
    const OverlayLayout o = overlayLayout();

    if (m_axialTypeShow) {
        painter.fillRect(o.strip, m_axialTypeColor);
        drawText(painter, o.first, o.travelFont, m_travelTextColor, 2, m_axialTypeCode);
        return;
    }
    if (m_deadZoneShow) {
        painter.fillRect(o.strip, m_stripColor);
        drawText(painter, o.first, o.valueFont, m_pressColor, 1, triggerValueText(m_deadZoneTop));
        drawText(painter, o.second, o.valueFont, m_releaseColor, 1, triggerValueText(m_deadZoneBottom));
        return;
    }

    if (o.travelAlone && m_stripColor.alpha() > 0) {
        // The travel alone, on a backing darkened (or lightened, under a
        // dark ink) until the digits stand out from it.
        const QColor toward = luminance(m_travelTextColor) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
        QColor backing = m_stripColor;
        for (qreal share = 0.05; share <= 1.0 && contrast(m_travelTextColor, backing) < kTravelContrast; share += 0.05)
            backing = blend(m_stripColor, toward, share);
        painter.fillRect(o.strip, backing);
    } else {
        painter.fillRect(o.strip, m_stripColor);
    }
    if (m_triggerMode == 12) {
        drawText(painter, o.first, o.valueFont, m_pressColor, 1, triggerValueText(m_rtSensitivity));
        drawText(painter, o.second, o.valueFont, m_pressColor, 1, triggerValueText(m_rtSensitivity));
    } else if (m_triggerMode == 13) {
        drawText(painter, o.first, o.valueFont, m_pressColor, 1, triggerValueText(m_rtPressSensitivity));
        drawText(painter, o.second, o.valueFont, m_releaseColor, 1, triggerValueText(m_rtReleaseSensitivity));
    }
    drawText(painter, o.travel, o.travelFont, m_travelTextColor, 1, travelText());

    if (m_hasAxialType) {
        // A small dot of the switch colour at the right end of the travel's
        // line (the legend has the key's upper half), drawn by whatever body
        // follows with the current brush.
        const qreal radius = o.dotRadius > 0 ? o.dotRadius : qMin(6, o.travel.height() / 2);
        const QPointF centre =
            o.dotRadius > 0 ? o.dot : QPointF(qMin(o.travel.right(), W) - radius - 1, o.travel.center().y());
        QRadialGradient dot(centre, radius);
        dot.setColorAt(0, m_axialTypeColor);
        dot.setColorAt(1, kTransparent);
        painter.setBrush(dot);
    }
}

void keyboardButCustom::paintSpecialEnter(QPainter &painter, const QColor &fill, const QColor &border)
{
    if (m_specialEnterShape != 1)
        return;
    const int W = m_width;
    const int H = m_height;
    const int a = m_notchX;
    const int b = m_notchY;

    painter.setPen(keyPen(border, 2));
    painter.drawLine(5, b, a - 5, b);
    painter.drawLine(a, b + 5, a, H - 5);

    painter.setPen(keyPen(border, 3));
    painter.drawLine(a + 5, H, W - 5, H);
    painter.drawLine(W, H - 5, W, 5);
    painter.drawLine(W - 5, 0, 5, 0);
    painter.drawLine(0, b - 5, 0, 5);

    painter.setPen(keyPen(border, 2));
    painter.drawArc(QRect(0, b - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(a, H - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(a - 10, b, 10, 10), 0, 90 * 16);
    painter.drawArc(QRect(W - 10, 0, 10, 10), 0, 90 * 16);
    painter.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    painter.drawArc(QRect(W - 10, H - 10, 10, 10), -90 * 16, 90 * 16);

    painter.setPen(keyPen(fill, 2));
    painter.drawArc(QRect(a - 8, b - 1, 10, 10), 0, 90 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(fill));
    painter.drawRoundedRect(QRect(2, 2, W - 4, b - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRect(a + 1, b - 1, m_restWidth - 3, H - b - 1), 6, 6, Qt::RelativeSize);

    updateSpecialEnterMask();
}

// The cut-away corner of the special Enter key neither shows nor takes clicks.
void keyboardButCustom::updateSpecialEnterMask()
{
    if (m_specialEnterShape != 1)
        return;
    const int W = m_width;
    const int H = m_height;
    const int a = m_notchX;
    const int b = m_notchY;
    const QPolygon outline({QPoint(0, b + 3), QPoint(a - 3, b + 3), QPoint(a - 3, H), QPoint(W, H),
                            QPoint(W, 0), QPoint(0, 0), QPoint(0, b)});
    const QRegion region(outline, Qt::OddEvenFill);
    if (mask() != region)
        setMask(region);
}

void keyboardButCustom::paintOwnOutline(QPainter &painter, const QColor &fill, const QColor &border)
{
    painter.setPen(keyPen(border, 2));
    painter.setBrush(QBrush(fill));
    painter.drawPath(KeyboardModels::ownKeyOutline(m_keyCode));
}

void keyboardButCustom::paintBody(QPainter &painter, const QColor &fill, const QColor &border)
{
    if (m_specialEnterKey) {
        paintSpecialEnter(painter, fill, border);
        return;
    }
    const int W = m_width;
    const int H = m_height;
    if (m_bodyOutline == -2) {
        painter.setPen(keyPen(border, 3));
        painter.drawRoundedRect(QRect(1, 1, W - 2, H - 2), 22, 22);
        painter.setBrush(QBrush(fill));
        painter.drawRoundedRect(QRect(1, 1, W - 2, H - 2), 22, 22);
        return;
    }
    if (m_bodyOutline >= 0) {
        paintOwnOutline(painter, fill, border);
        return;
    }
    // The key's whole rectangle: a key has no contents margins.
    painter.fillRect(QRect(0, 0, W, H).adjusted(1, 1, -1, -1), fill);
    painter.setPen(keyPen(border, 3));
    painter.drawRoundedRect(QRect(0, 0, W, H), 6, 6);
}

// The pixel ratio of what the painter paints on (the window's backing
// store, or an image the key or the layer is rendered to). Asking the
// widget walks up to its window each time: the layer asks once for all
// keys.
qreal keyboardButCustom::paintedRatio(QPainter &painter, const QWidget *widget)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    return device ? device->devicePixelRatioF() : widget->devicePixelRatioF();
}

// The lit body of a key is drawn once for each shape and pair of colours
// and then copied: an animated light repaints every key many times a
// second, mostly with colours that it or the keys of its size had a moment
// before. Drawn over transparency and laid over the picture, the copy gives
// the pixels that drawing the body on the picture gives.
void keyboardButCustom::paintCachedBody(QPainter &painter, const QColor &fill, const QColor &border,
                                         const QPoint &at)
{
    const qreal ratio = m_paintRatio;
    const BodyShape shape{{m_width,
                           m_height,
                           m_specialEnterKey ? m_specialEnterShape : -1,
                           m_notchX,
                           m_notchY,
                           m_bodyOutline,
                           qRound(ratio * 100)}};
    const QRgb fillRgba = fill.rgba();
    const QRgb borderRgba = border.rgba();
    QHash<BodyShape, ShapeBodies> &cache = bodyCache();
    auto it = cache.find(shape);
    if (it == cache.end()) {
        if (cache.size() >= kBodyShapes)
            cache.clear();
        it = cache.insert(shape, ShapeBodies());
    }
    ShapeBodies &bodies = *it;
    const int count = int(bodies.bodies.size());
    const QImage *found = nullptr;
    // The newest first: under an animated light, the colour of this tick.
    for (int i = 0; i < count && !found; ++i) {
        const ShapeBodies::Body &body = bodies.bodies[size_t((bodies.newest - i + count) % count)];
        if (body.fill == fillRgba && body.border == borderRgba)
            found = &body.image;
    }
    if (!found) {
        ShapeBodies::Body *body;
        if (count < kBodiesPerShape) {
            bodies.bodies.push_back({fillRgba, borderRgba, QImage()});
            bodies.newest = count;
            body = &bodies.bodies.back();
        } else {
            bodies.newest = bodies.oldest;
            bodies.oldest = (bodies.oldest + 1) % count;
            body = &bodies.bodies[size_t(bodies.newest)];
            body->fill = fillRgba;
            body->border = borderRgba;
        }
        const QSize pixels(qCeil(m_width * ratio), qCeil(m_height * ratio));
        // Its pixels are used again when nothing else holds them.
        if (body->image.size() != pixels || !body->image.isDetached())
            body->image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        body->image.setDevicePixelRatio(ratio);
        if (!m_specialEnterKey && m_bodyOutline == -1) {
            tintBody(body->image, fill, border, painter.renderHints());
        } else {
            body->image.fill(Qt::transparent);
            QPainter bodyPainter(&body->image);
            bodyPainter.setRenderHints(painter.renderHints());
            paintBody(bodyPainter, fill, border);
            bodyPainter.end();
        }
        ++g_litBodiesDrawn;
        found = &body->image;
    }
    if (m_specialEnterKey)
        updateSpecialEnterMask();
    painter.drawImage(at, *found);
}

// A breathing or changing light gives every key a new colour each tick, so
// the bodies of all key sizes are made anew each tick. Drawing a rounded
// rectangle's border (a stroked path) for each of them cost more than all
// the copying: a rounded-rectangle body is instead composed from the
// coverage of its fill and of its border, drawn once per size in white, as
// the raster engine would blend the two colours over them (the same pixels
// as drawing it), into body (of the key's size in pixels: every pixel is
// written).
void keyboardButCustom::tintBody(QImage &body, const QColor &fill, const QColor &border, QPainter::RenderHints hints)
{
    const qreal ratio = m_paintRatio;
    const QSize pixels(qCeil(m_width * ratio), qCeil(m_height * ratio));
    const CoverageKey coverageKey{m_width, m_height, qRound(ratio * 100), int(hints)};
    QHash<CoverageKey, BodyCoverage> &coverages = bodyCoverages();
    auto it = coverages.constFind(coverageKey);
    if (it == coverages.constEnd()) {
        if (coverages.size() >= kCoverageCacheSize)
            coverages.clear();
        const auto drawn = [&](const QColor &fillWith, const QColor &borderWith) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter coverage(&image);
            coverage.setRenderHints(hints);
            paintBody(coverage, fillWith, borderWith);
            coverage.end();
            return image.convertToFormat(QImage::Format_Alpha8);
        };
        BodyCoverage made;
        made.fill = drawn(Qt::white, kTransparent);
        made.border = drawn(kTransparent, Qt::white);
        made.inside.resize(pixels.height());
        for (int y = 0; y < pixels.height(); ++y) {
            const uchar *fillCoverage = made.fill.constScanLine(y);
            const uchar *borderCoverage = made.border.constScanLine(y);
            const auto isInside = [&](int x) { return fillCoverage[x] == 255 && !borderCoverage[x]; };
            int from = 0;
            while (from < pixels.width() && !isInside(from))
                ++from;
            int to = from;
            while (to < pixels.width() && isInside(to))
                ++to;
            made.inside[y] = qMakePair(from, to);
        }
        it = coverages.insert(coverageKey, made);
    }
    const uint fillPixel = solidPixel(fill);
    const uint borderPixel = solidPixel(border);
    Q_ASSERT(body.size() == pixels && body.format() == QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar *fillCoverage = it->fill.constScanLine(y);
        const uchar *borderCoverage = it->border.constScanLine(y);
        uint *out = reinterpret_cast<uint *>(body.scanLine(y));
        const QPair<int, int> inside = it->inside.at(y);
        std::fill(out + inside.first, out + inside.second, fillPixel);
        for (int x = 0; x < pixels.width(); ++x) {
            if (x == inside.first)
                x = inside.second;
            if (x == pixels.width())
                break;
            uint pixel = fillCoverage[x] ? byteMul(fillPixel, fillCoverage[x]) : 0;
            if (borderCoverage[x]) {
                // The border over the fill (source over).
                const uint over = byteMul(borderPixel, borderCoverage[x]);
                pixel = over + byteMul(pixel, 255 - qAlpha(over));
            }
            out[x] = pixel;
        }
    }
}

void keyboardButCustom::setLegend(const QStringList &lines, int pixelSize, const QRectF &area,
                                  Qt::Alignment alignment)
{
    m_legendLines = lines;
    m_legendPixels = pixelSize;
    m_legendArea = area;
    m_legendAlignment = alignment;
    m_legendKeySize = QSizeF(m_width, m_height);
    m_legendAreaFor = QSize();
    m_legendInk[0] = LegendInk();
    m_legendInk[1] = LegendInk();
    repaintKey();
}

QRectF keyboardButCustom::legendArea() const
{
    if (m_legendKeySize.isEmpty())
        return QRectF();
    if (m_legendAreaFor == QSize(m_width, m_height))
        return m_legendAreaShown;
    const qreal sx = m_width / m_legendKeySize.width();
    const qreal sy = m_height / m_legendKeySize.height();
    m_legendAreaShown = QRectF(m_legendArea.left() * sx, m_legendArea.top() * sy, m_legendArea.width() * sx,
                               m_legendArea.height() * sy);
    m_legendAreaFor = QSize(m_width, m_height);
    return m_legendAreaShown;
}

QColor keyboardButCustom::legendColorOn(const QColor &fill)
{
    const double l = luminance(shownOverKeycap(fill));
    // Contrast with white (1.05 / (l + 0.05)) against contrast with black
    // ((l + 0.05) / 0.05): one of them is always above 4.5.
    return 1.05 / (l + 0.05) >= (l + 0.05) / 0.05 ? QColor(Qt::white) : QColor(Qt::black);
}

void keyboardButCustom::paintLitBody(QPainter &painter, const QColor &fill, const QColor &border, const QPoint &at)
{
    paintCachedBody(painter, fill, border, at);
    if (m_legendLines.isEmpty() || fill.alpha() == 0)
        return;
    const QRectF area = legendArea();
    const QRectF shownArea = area.translated(at);
    // Every key of an effect often has the same light: the ink and the
    // plate of the last light asked for are kept (keys paint on the GUI
    // thread only).
    static QRgb lastFill = 0;
    static bool lastWhite = true;
    static qreal lastPlate = -1;
    if (lastPlate < 0 || lastFill != fill.rgba()) {
        const bool white = legendColorOn(fill) == QColor(Qt::white);
        // Near the middle of the scale neither black nor white stands out
        // far enough from the light for the thin strokes of a small legend:
        // its band is darkened (for white) or lightened (for black) until it
        // does.
        const QColor ink = white ? QColor(Qt::white) : QColor(Qt::black);
        const QColor shown = shownOverKeycap(fill);
        qreal plate = 0;
        for (; plate < 0.6; plate += 0.05) {
            const QColor behind = white ? blend(shown, Qt::black, plate) : blend(shown, Qt::white, plate);
            if (contrast(ink, behind) >= kLegendContrast)
                break;
        }
        lastFill = fill.rgba();
        lastWhite = white;
        lastPlate = plate;
    }
    const bool whiteInk = lastWhite;
    const qreal plate = lastPlate;
    if (plate > 0)
        painter.fillRect(shownArea,
                         QColor(whiteInk ? 0 : 255, whiteInk ? 0 : 255, whiteInk ? 0 : 255, qRound(plate * 255)));
    // (A legend with no room has no ink: drawing it draws nothing.)
    const LegendInk &ink = legendInk(whiteInk, m_paintRatio, area);
    painter.drawPixmap(QPointF(std::floor(area.left()) + at.x() + ink.offset.x(),
                               std::floor(area.top()) + at.y() + ink.offset.y()),
                       ink.pixmap);
}

// An animated light repaints every lit key each tick, and laying out and
// shaping its legend again each time cost more than everything else the key
// draws. The legend is drawn once for each ink at the key's size and pixel
// ratio (its glyphs where drawing it on the key puts them) and copied.
const keyboardButCustom::LegendInk &keyboardButCustom::legendInk(bool white, qreal ratio, const QRectF &area)
{
    const int pixelSize = qMax(1, qRound(m_legendPixels * m_height / m_legendKeySize.height()));
    LegendInk &cached = m_legendInk[white ? 1 : 0];
    if (cached.made && cached.area == area && cached.pixelSize == pixelSize && cached.ratio == ratio)
        return cached;
    const QPointF origin(std::floor(area.left()), std::floor(area.top()));
    const QSize size(qCeil((area.right() - origin.x()) * ratio), qCeil((area.bottom() - origin.y()) * ratio));
    cached.area = area;
    cached.pixelSize = pixelSize;
    cached.ratio = ratio;
    cached.made = true;
    cached.pixmap = QPixmap();
    cached.offset = QPoint();
    if (size.isEmpty())
        return cached;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The hints the key paints with.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, true);
    QFont font(kLegendFont);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(white ? QColor(Qt::white) : QColor(Qt::black));
    // The printed legend does not mirror in a right-to-left language, so the
    // one drawn over it may not either.
    painter.setLayoutDirection(Qt::LeftToRight);
    const QRectF shifted = area.translated(-origin);
    painter.setClipRect(shifted);
    painter.drawText(shifted, int(m_legendAlignment) | Qt::AlignAbsolute, m_legendLines.join(QLatin1Char('\n')));
    painter.end();

    // Most of the legend area is empty: only the pixels the glyphs touch are
    // kept and blended each tick. At a whole pixel ratio the kept part starts
    // on a whole logical pixel, so it lands on the very pixels it was drawn
    // on; at another ratio the area is kept whole.
    const int step = ratio == std::floor(ratio) ? int(ratio) : 0;
    if (step > 0) {
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x])) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        if (right < 0)
            return cached;
        left = left / step * step;
        top = top / step * step;
        cached.offset = QPoint(left / step, top / step);
        image = image.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
        image.setDevicePixelRatio(ratio);
    }
    cached.pixmap = QPixmap::fromImage(image);
    return cached;
}

// A key drawn by the layer reaches this only when it is rendered on its own
// (QWidget::render or grab).
void keyboardButCustom::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintKey(painter, paintedRatio(painter, this));
}

bool keyboardButCustom::paintsOnlyInside(qreal ratio) const
{
    if (m_triggerPageShow || m_calibrationShow || !m_multiSelectMode || m_specialEnterKey)
        return false;
    // Only paintLitBody: its body is copied from a picture of the key's
    // size, whole pixels at this ratio, and its legend lies on the key.
    const bool lit = m_lightColorShow
        ? (m_lightColor.red() > 0 || m_lightColor.green() > 0 || m_lightColor.blue() > 0)
        : !isUnlitControl(m_keyCode);
    if (!lit)
        return false;
    const qreal w = m_width * ratio;
    const qreal h = m_height * ratio;
    if (w != std::floor(w) || h != std::floor(h))
        return false;
    return m_legendLines.isEmpty() || QRectF(0, 0, m_width, m_height).contains(legendArea());
}

void keyboardButCustom::paintLitKey(QPainter &painter, qreal ratio, const QPoint &at)
{
    m_paintRatio = ratio;
    if (!painter.testRenderHint(QPainter::Antialiasing))
        painter.setRenderHint(QPainter::Antialiasing, true);
    const bool marked = m_hovered || m_dragSelected;
    paintLitBody(painter, m_lightColor, m_lightColorShow && marked ? m_markColor : m_lightColor, at);
}

void keyboardButCustom::paintKey(QPainter &painter, qreal ratio)
{
    m_paintRatio = ratio;
    painter.setRenderHint(QPainter::Antialiasing, true);

    if (m_triggerPageShow)
        paintTriggerOverlay(painter);

    if (m_calibrationShow) {
        if (m_selected || m_hovered)
            paintBody(painter, withAlpha(kCalibrationGreen, 100), kCalibrationGreen);
        else
            paintBody(painter, kTransparent, kTransparent);
        return;
    }

    if (m_multiSelectMode) {
        const bool marked = m_hovered || m_dragSelected;
        if (!m_lightColorShow) {
            if (!m_specialEnterKey && isUnlitControl(m_keyCode))
                paintBody(painter, kTransparent, kTransparent);
            else
                paintLitBody(painter, m_lightColor, m_lightColor);
        } else if (m_lightColor.red() > 0 || m_lightColor.green() > 0 || m_lightColor.blue() > 0) {
            paintLitBody(painter, m_lightColor, marked ? m_markColor : m_lightColor);
        } else {
            paintBody(painter, kTransparent, marked ? m_markColor : kTransparent);
        }
        return;
    }

    if (m_customKeyMark) {
        painter.setBrush(QBrush(kTransparent));
        paintBody(painter, m_customFill, m_customBorder);
    }
    if (m_selected) {
        if (m_hovered)
            paintBody(painter, m_hoverFill, m_hoverBorder);
        else
            paintBody(painter, m_selectFill, m_selectBorder);
        return;
    }
    if (m_hovered && m_lightColorShow)
        paintBody(painter, m_hoverFill, m_hoverBorder);
    if (!m_usable)
        paintBody(painter, withAlpha(kUnusableRed, 50), kUnusableRed);
}
