#pragma once
// How sharp a legend is printed: the edges between its ink and the keycap
// face along the rows and columns of its area, and how many of them are
// blurred (two or more pixels between face and ink that are neither). A
// legend drawn at the size it is shown has nearly none; a small picture
// stretched to that size has many. Header only; needs Qt Gui.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>

namespace TavrinTest {

struct LegendEdges
{
    int count = 0;
    int blurred = 0;

    void add(const LegendEdges &other)
    {
        count += other.count;
        blurred += other.blurred;
    }

    // One line of grey levels from the face (face) to the ink (ink).
    void addLine(const QVector<int> &line, int face, int ink)
    {
        int last = 0; // -1 face, 1 ink, 0 none yet
        int band = 0;
        for (int level : line) {
            const double t = double(level - face) / double(ink - face);
            const int kind = t < 0.25 ? -1 : (t > 0.75 ? 1 : 0);
            if (kind == 0) {
                ++band;
                continue;
            }
            if (last != 0 && kind != last) {
                ++count;
                blurred += band >= 2 ? 1 : 0;
            }
            last = kind;
            band = 0;
        }
    }
};

// The edges of the legend of that colour inside the area of the image
// (device pixels); the face is the darkest grey there.
inline LegendEdges legendEdges(const QImage &image, const QRect &area, const QColor &ink)
{
    LegendEdges edges;
    const QRect r = area.intersected(image.rect());
    if (r.width() < 3 || r.height() < 3)
        return edges;
    int face = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            face = qMin(face, qGray(image.pixel(x, y)));
    const int inkLevel = qGray(ink.rgb());
    if (inkLevel - face < 40)
        return edges;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QVector<int> line;
        for (int x = r.left(); x <= r.right(); ++x)
            line.append(qGray(image.pixel(x, y)));
        edges.addLine(line, face, inkLevel);
    }
    for (int x = r.left(); x <= r.right(); ++x) {
        QVector<int> line;
        for (int y = r.top(); y <= r.bottom(); ++y)
            line.append(qGray(image.pixel(x, y)));
        edges.addLine(line, face, inkLevel);
    }
    return edges;
}

} // namespace TavrinTest
