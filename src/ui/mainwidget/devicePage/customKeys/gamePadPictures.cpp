/*
 * Draws each control of a game pad as a small pixmap from plain painter shapes. picture() rejects
 * values without a control name, then hands the rest to drawXbox360 or drawClassical, which map
 * ranges of the value to one shape helper with its letter, colour and side. The helpers share the
 * painter and leave their pen, brush and font behind, so each one sets what it needs before it
 * draws. All coordinates are pixels of the kSize square, with many written for a side of 40, so a
 * change of kSize means reworking them.
 */
#include "ui/mainwidget/devicePage/customKeys/gamePadPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using deviceFunctions::GamePad;

namespace gamePadPictures {

namespace {

const QColor kBlack(30, 30, 30);
const QColor kOrange(255, 143, 31);
const QColor kGrey(150, 150, 150);
const QColor kGreen(60, 170, 70);
const QColor kRed(215, 50, 50);
const QColor kBlue(50, 110, 215);
const QColor kYellow(235, 190, 30);
const QPointF kCentre(kSize / 2.0, kSize / 2.0);

enum class Side { Up, Down, Left, Right };

// Leaves the painter with the text colour as its pen and the bold font set, so a helper that draws
// after it must set its own pen.
void letter(QPainter &p, const QRectF &area, const QString &text, const QColor &colour, int pixelSize)
{
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, text);
}

// The letter's box is the square around the disc and its pixel size equals the radius: radius 11
// gives a 22 x 22 box at (9, 9) and 11 px text.
void disc(QPainter &p, qreal radius, const QColor &fill, const QString &text, const QColor &textColour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(kCentre, radius, radius);
    letter(p, QRectF(kCentre.x() - radius, kCentre.y() - radius, 2 * radius, 2 * radius), text, textColour,
           int(radius));
}

// A lettered black disc with an orange arc on one side.
void direction(QPainter &p, const QString &text, Side side)
{
    // The disc ends at radius 11 and the arc, 4 px wide on radius 15, covers 13 to 17, which
    // leaves a 2 px white gap between them.
    disc(p, 11, kBlack, text, Qt::white);
    // Qt angles: 0 at three o'clock, counter-clockwise, in 1/16 degree.
    int middle = 0;
    switch (side) {
    case Side::Right: middle = 0; break;
    case Side::Up: middle = 90; break;
    case Side::Left: middle = 180; break;
    case Side::Down: middle = 270; break;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOrange, 4, Qt::SolidLine, Qt::RoundCap));
    // The arc spans 45 degrees to either side of the middle: Up has middle 90, so it runs from 45
    // to 135 degrees. Right starts at -45, which Qt accepts.
    p.drawArc(QRectF(kCentre.x() - 15, kCentre.y() - 15, 30, 30), (middle - 45) * 16, 90 * 16);
}

void stickPress(QPainter &p, const QString &text)
{
    disc(p, 11, kBlack, text, Qt::white);
    // disc() left a black brush; without this reset the ring would be filled and cover the
    // lettered disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOrange, 4));
    p.drawEllipse(kCentre, 15, 15);
}

// The axis letter inside a circular arrow, turning one way or the other.
void rotation(QPainter &p, const QString &text, bool clockwise)
{
    letter(p, QRectF(0, 0, kSize, kSize), text, kBlack, 14);
    const QRectF ring(kCentre.x() - 14, kCentre.y() - 14, 28, 28);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOrange, 3, Qt::SolidLine, Qt::RoundCap));
    // Starts at 110 degrees and runs 300 counter-clockwise to 410, which is 50 degrees, so the gap
    // lies near the top between 50 and 110.
    p.drawArc(ring, 110 * 16, 300 * 16);
    // The head at the arc's end, pointing along the turn.
    const qreal endAngle = qDegreesToRadians(clockwise ? 110.0 : 50.0);
    // The sine is subtracted because pixel rows grow downwards while Qt's angles turn
    // counter-clockwise. At 110 degrees the tip is near (15.2, 6.8), at 50 degrees near (29.0,
    // 9.3).
    const QPointF tip(kCentre.x() + 14 * qCos(endAngle), kCentre.y() - 14 * qSin(endAngle));
    const qreal along = clockwise ? 1 : -1;
    QPainterPath head;
    // The head points 6 px into the gap and its base lies 2 px behind the arc's end: to the right
    // for clockwise, to the left otherwise.
    head.moveTo(tip + QPointF(along * 6, 0));
    head.lineTo(tip + QPointF(-along * 2, -5));
    head.lineTo(tip + QPointF(-along * 2, 5));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawPath(head);
}

void tab(QPainter &p, const QString &text, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(5, 10, 30, 20), 6, 6);
    letter(p, QRectF(5, 10, 30, 20), text, Qt::white, 12);
}

// The corner radius of 8 is half the height of 16, so the ends are full half circles. The triangle
// is drawn with the pen still off, 10 px long and 10 px high.
void pill(QPainter &p, bool pointsRight)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(4, 12, 32, 16), 8, 8);
    QPainterPath triangle;
    const qreal x = kCentre.x();
    if (pointsRight) {
        triangle.moveTo(x + 6, 20);
        triangle.lineTo(x - 4, 15);
        triangle.lineTo(x - 4, 25);
    } else {
        triangle.moveTo(x - 6, 20);
        triangle.lineTo(x + 4, 15);
        triangle.lineTo(x + 4, 25);
    }
    triangle.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(triangle);
}

void menu(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOrange, 4));
    p.drawEllipse(kCentre, 13, 13);
    p.setPen(QPen(kBlack, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(25, 25));
    p.drawLine(QPointF(25, 15), QPointF(15, 25));
}

// A black cross with an orange head at the end of one arm.
void arrow(QPainter &p, Side side)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // Two bars 8 px thick and 30 px long cross at the centre; the head drawn later reaches 3 px
    // past the end of its arm.
    p.drawRect(QRectF(16, 5, 8, 30));
    p.drawRect(QRectF(5, 16, 30, 8));
    QPainterPath head;
    switch (side) {
    case Side::Up: head.moveTo(20, 2); head.lineTo(13, 11); head.lineTo(27, 11); break;
    case Side::Down: head.moveTo(20, 38); head.lineTo(13, 29); head.lineTo(27, 29); break;
    case Side::Left: head.moveTo(2, 20); head.lineTo(11, 13); head.lineTo(11, 27); break;
    case Side::Right: head.moveTo(38, 20); head.lineTo(29, 13); head.lineTo(29, 27); break;
    }
    head.closeSubpath();
    p.setBrush(kOrange);
    p.drawPath(head);
}

void numbered(QPainter &p, int number)
{
    disc(p, 14, kGrey, QString::number(number), Qt::white);
}

// The order is that of the control values: a group of four directions is indexed by the value less
// the group's first value, so reordering this changes the pictures.
const Side kFourSides[4] = {Side::Up, Side::Down, Side::Left, Side::Right};

// The tests go upwards and each relies on the ones before it having failed, so their order
// matters. The value must not be negative, since the first test has only an upper bound and the
// value indexes kFourSides; above 24 nothing is drawn.
void drawXbox360(QPainter &p, int v)
{
    if (v <= 3)
        direction(p, QStringLiteral("L"), kFourSides[v]);
    else if (v <= 7)
        direction(p, QStringLiteral("R"), kFourSides[v - 4]);
    else if (v == 8)
        tab(p, QStringLiteral("LT"), kBlack);
    else if (v == 9)
        tab(p, QStringLiteral("RT"), kBlack);
    else if (v <= 13) {
        static const char *const names[4] = {"A", "B", "X", "Y"};
        // Runs in step with names: value 10 is a green A, value 13 a yellow Y.
        const QColor colours[4] = {kGreen, kRed, kBlue, kYellow};
        disc(p, 14, colours[v - 10], QLatin1String(names[v - 10]), Qt::white);
    } else if (v == 14)
        pill(p, true);
    else if (v == 15)
        pill(p, false);
    else if (v == 16)
        menu(p);
    else if (v <= 20)
        arrow(p, kFourSides[v - 17]);
    else if (v == 21)
        stickPress(p, QStringLiteral("L"));
    else if (v == 22)
        stickPress(p, QStringLiteral("R"));
    else if (v == 23)
        tab(p, QStringLiteral("LB"), kBlack);
    else if (v == 24)
        tab(p, QStringLiteral("RB"), kBlack);
}

// Works by ascending ranges like drawXbox360. The turning pairs differ in order: for Z and Y the
// first value (6, 10) is clockwise, for X it is the second (9). Values 17 to 28 become the numbers
// 1 to 12, so 20 shows 4.
void drawClassical(QPainter &p, int v)
{
    if (v <= 1)
        direction(p, QStringLiteral("X"), v == 0 ? Side::Left : Side::Right);
    else if (v <= 3)
        direction(p, QStringLiteral("Y"), v == 2 ? Side::Up : Side::Down);
    else if (v <= 5)
        direction(p, QStringLiteral("Z"), v == 4 ? Side::Up : Side::Down);
    else if (v <= 7)
        rotation(p, QStringLiteral("Z"), v == 6);
    else if (v <= 9)
        rotation(p, QStringLiteral("X"), v == 9);
    else if (v <= 11)
        rotation(p, QStringLiteral("Y"), v == 10);
    else if (v == 12)
        tab(p, QStringLiteral("TH"), kBlack);
    else if (v <= 16) {
        static const char *const names[4] = {"E", "A", "R", "T"};
        const QColor colours[4] = {kYellow, kGreen, kBlue, kRed};
        tab(p, QLatin1String(names[v - 13]), colours[v - 13]);
    } else if (v <= 28)
        numbered(p, v - 16);
    else if (v <= 32)
        arrow(p, kFourSides[v - 29]);
}

} // namespace

// The white fill comes before the name check, so that an unknown value returns a clean square
// instead of an uninitialised pixmap. Any pad other than Xbox360 is drawn by drawClassical.
QPixmap picture(GamePad pad, int value)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::white);
    if (!deviceFunctions::gamePadControlName(pad, value))
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (pad == GamePad::Xbox360)
        drawXbox360(p, value);
    else
        drawClassical(p, value);
    return pixmap;
}

} // namespace gamePadPictures
