// A keyboard picture drawn at the size it is shown (a zoom, a pixel ratio):
// at the picture's own size it is the picture itself; larger, it is the
// same picture (case, keycaps, mode accent) with every legend where and as
// large as at the picture's own size, fitted there, only with more pixels.

#include "LegendEdges.h"
#include "TestSupport.h"

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardPicture.h"

#include <QImage>

#include <algorithm>

using KeyboardPicture::DrawnKey;

namespace {

// The ink of a legend inside an area: how much there is (the light above
// the face's, summed) and its centre, in the picture's own pixels when the
// image is the picture scaled by sx, sy.
struct Ink
{
    double mass = 0;
    QPointF centre;
};

Ink inkOf(const QImage &image, const QRectF &pictureArea, double sx, double sy)
{
    const QRect r =
        QRectF(pictureArea.left() * sx, pictureArea.top() * sy, pictureArea.width() * sx, pictureArea.height() * sy)
            .toAlignedRect()
            .intersected(image.rect());
    // Most of the area is the bare face.
    QVector<int> levels;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            levels.append(qGray(image.pixel(x, y)));
    if (levels.isEmpty())
        return Ink();
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const int face = levels.at(levels.size() / 2);
    Ink ink;
    double cx = 0, cy = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // Above the face's own shading.
            const int w = qGray(image.pixel(x, y)) - face - 12;
            if (w <= 0)
                continue;
            ink.mass += w;
            cx += w * (x + 0.5);
            cy += w * (y + 0.5);
        }
    }
    if (ink.mass > 0)
        ink.centre = QPointF(cx / ink.mass / sx, cy / ink.mass / sy);
    ink.mass /= sx * sy;
    return ink;
}

// The mean difference of the colour channels of two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return double(sum) / (4.0 * a.width() * a.height());
}

} // namespace

class TestKeyboardPicture : public QObject
{
    Q_OBJECT

private slots:
    void drawnAtTheSizeShown_data();
    void drawnAtTheSizeShown();
    void noPictureForAnEmptySize();
};

void TestKeyboardPicture::drawnAtTheSizeShown_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    // Square keycaps, a 65% board, round keycaps, keycaps of their own
    // outline, and a mode's accent; at pixel ratio 2, at zoom 1.2, at both,
    // and stretched unevenly (a device table's size that is not the
    // layout's).
    for (const char *model : {"KBM210HERGB", "KBM002HERGB", "KBM009HERGB", "KBM062HERGB"}) {
        QTest::addRow("%s-x2", model) << QString::fromLatin1(model) << -1 << 2.0 << 2.0;
        QTest::addRow("%s-x1.2", model) << QString::fromLatin1(model) << -1 << 1.2 << 1.2;
        QTest::addRow("%s-x2.4", model) << QString::fromLatin1(model) << -1 << 2.4 << 2.4;
    }
    QTest::newRow("KBM062HERGB-uneven") << QStringLiteral("KBM062HERGB") << -1 << 2.0 << 2.3;
    QTest::newRow("KBM238JLBTRGB-mode1-x2") << QStringLiteral("KBM238JLBTRGB") << 1 << 2.0 << 2.0;
}

void TestKeyboardPicture::drawnAtTheSizeShown()
{
    QFETCH(QString, model);
    QFETCH(int, mode);
    QFETCH(double, sx);
    QFETCH(double, sy);
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));

    QVector<DrawnKey> keys;
    const QImage picture = KeyboardPicture::drawKeyboard(model, layout, mode, &keys);
    const QSize size = KeyboardPicture::pictureSize(model, layout);
    QCOMPARE(picture.size(), size);

    // At the picture's own size: the picture itself.
    QCOMPARE(KeyboardPicture::drawKeyboard(model, layout, mode, size), picture);

    const QSize pixels(qRound(size.width() * sx), qRound(size.height() * sy));
    const QImage large = KeyboardPicture::drawKeyboard(model, layout, mode, pixels);
    QCOMPARE(large.size(), pixels);
    // The same picture: scaled down again it is the picture but for the
    // smoothing of its edges.
    const QImage back = large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(back.convertToFormat(picture.format()), picture);
    QVERIFY2(difference < 2.5, qPrintable(QString::number(difference)));

    // Every legend where and as large as in the picture: fitted at the
    // picture's size, not again at the larger one (which would print it
    // larger, or on one line where the picture breaks it).
    int legends = 0;
    for (const DrawnKey &key : qAsConst(keys)) {
        if (key.legend.text.isEmpty())
            continue;
        const QRectF area = key.legend.area.translated(key.rect.topLeft());
        const Ink small = inkOf(picture, area, 1, 1);
        const Ink shown = inkOf(large, area, sx, sy);
        if (small.mass < 200)
            continue;
        const QPointF moved = shown.centre - small.centre;
        const double ratio = shown.mass / small.mass;
        QVERIFY2(qAbs(moved.x()) <= 1.5 && qAbs(moved.y()) <= 1.5 && ratio > 0.7 && ratio < 1.45,
                 qPrintable(QStringLiteral("%1: ink centred at %2,%3 in the picture, %4,%5 shown, %6 times as much")
                                .arg(key.legend.text)
                                .arg(small.centre.x())
                                .arg(small.centre.y())
                                .arg(shown.centre.x())
                                .arg(shown.centre.y())
                                .arg(ratio)));
        ++legends;
    }
    QVERIFY2(legends > 10, qPrintable(QString::number(legends)));

    // Drawn, not stretched: at twice the size and more, nearly every edge
    // of a legend goes from the face to the ink within a pixel.
    if (mode >= 0 || sx < 2 || sy < 2)
        return;
    TavrinTest::LegendEdges edges;
    for (const DrawnKey &key : qAsConst(keys)) {
        const QRectF area = key.legend.area.translated(key.rect.topLeft());
        if (!key.legend.text.isEmpty())
            edges.add(
                TavrinTest::legendEdges(large,
                                        QRectF(area.left() * sx, area.top() * sy, area.width() * sx, area.height() * sy)
                                            .toAlignedRect()
                                            .adjusted(1, 1, -1, -1),
                                        QColor(222, 222, 232)));
    }
    QVERIFY2(edges.count > 200, qPrintable(QString::number(edges.count)));
    QVERIFY2(edges.blurred * 100 <= edges.count * 15,
             qPrintable(QStringLiteral("%1 of %2 legend edges are blurred").arg(edges.blurred).arg(edges.count)));
}

void TestKeyboardPicture::noPictureForAnEmptySize()
{
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    QVERIFY2(KeyboardLayout::loadKeyboardLayout(QStringLiteral("KBM210HERGB"), &layout, &error), qPrintable(error));
    QVERIFY(KeyboardPicture::drawKeyboard(QStringLiteral("KBM210HERGB"), layout, -1, QSize(0, 250)).isNull());
    QVERIFY(KeyboardPicture::drawKeyboard(QStringLiteral("KBM210HERGB"), layout, -1, QSize()).isNull());
}

TAVRIN_TEST_MAIN(TestKeyboardPicture)
#include "tst_keyboardpicture.moc"
