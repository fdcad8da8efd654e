#pragma once
// The focus ring and a control's text, read from two pictures of the
// control: one without the ring and one with it.

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>

namespace TavrinTest {

// The box of the control's text: the pixels of the picture without the
// ring that differ from the control's face (taken at the middle of its top
// edge). Empty when there are none.
inline QRect textBox(const QImage &plain)
{
    const QRgb face = plain.pixel(plain.width() / 2, 0);
    QRect box;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != face)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// How deep the ring reaches in from each edge, at the middle of each side:
// its innermost line is drawn in `inner` (a focused control may also tint
// its face, so a changed pixel alone is no ring).
inline QMargins ringBand(const QImage &ringed, const QColor &inner)
{
    const auto isInner = [&inner](QRgb pixel) {
        return qAbs(qRed(pixel) - inner.red()) <= 40 && qAbs(qGreen(pixel) - inner.green()) <= 40
               && qAbs(qBlue(pixel) - inner.blue()) <= 40;
    };
    const int w = ringed.width();
    const int h = ringed.height();
    const auto depth = [&](auto pixelAt) {
        int deepest = 0;
        for (int i = 0; i < 8; ++i) {
            if (isInner(pixelAt(i)))
                deepest = i + 1;
        }
        return deepest;
    };
    return QMargins(depth([&](int i) { return ringed.pixel(i, h / 2); }),
                    depth([&](int i) { return ringed.pixel(w / 2, i); }),
                    depth([&](int i) { return ringed.pixel(w - 1 - i, h / 2); }),
                    depth([&](int i) { return ringed.pixel(w / 2, h - 1 - i); }));
}

// Whether the text (of the picture without the ring) lies inside what the
// ring (of the picture with it) leaves free; `why` says where both are.
inline bool textClearOfRing(const QImage &plain, const QImage &ringed, const QColor &inner, QString *why)
{
    const QRect text = textBox(plain);
    const QMargins band = ringBand(ringed, inner);
    *why = QStringLiteral("text at %1,%2 %3x%4, the ring %5 %6 %7 %8 px deep, in %9x%10")
               .arg(text.x())
               .arg(text.y())
               .arg(text.width())
               .arg(text.height())
               .arg(band.left())
               .arg(band.top())
               .arg(band.right())
               .arg(band.bottom())
               .arg(plain.width())
               .arg(plain.height());
    return text.width() > 10 && band.left() > 0 && band.top() > 0 && band.right() > 0 && band.bottom() > 0
           && plain.rect().marginsRemoved(band).contains(text);
}

} // namespace TavrinTest
