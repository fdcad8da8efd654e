// The key button as painted: which fills and borders each state shows.

#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "TestSupport.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <climits>
#include <memory>
#include <vector>

namespace {

QImage paint(keyboardButCustom &key, qreal ratio = 1)
{
    QImage image(key.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    key.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool near(const QColor &actual, const QColor &expected, int tolerance = 14)
{
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
           && qAbs(actual.blue() - expected.blue()) <= tolerance
           && qAbs(actual.alpha() - expected.alpha()) <= tolerance;
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

#define COMPARE_PIXEL(image, x, y, expected)                                                                       \
    do {                                                                                                          \
        const QColor actual_ = (image).pixelColor((x), (y));                                                      \
        QVERIFY2(near(actual_, (expected)),                                                                       \
                 qPrintable(QStringLiteral("pixel (%1,%2) is %3, expected %4")                                    \
                                .arg(x)                                                                           \
                                .arg(y)                                                                           \
                                .arg(describe(actual_), describe(expected))));                                    \
    } while (0)

const QColor kNothing(0, 0, 0, 0);

// A paint device that keeps the texts drawn on it, and draws nothing else.
class DrawnTexts : public QPaintDevice
{
public:
    explicit DrawnTexts(const QSize &size) : m_size(size) { }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawRects(const QRectF *, int) override { }
        void drawLines(const QLineF *, int) override { }
        void drawEllipse(const QRectF &) override { }
        void drawPoints(const QPointF *, int) override { }
        Type type() const override { return QPaintEngine::User; }
        QStringList texts;
    };
    QSize m_size;
    mutable Engine m_engine;
};

// The L-shaped Enter key: 60 x 80 with its notch at (10, 35).
void makeLShapedEnter(keyboardButCustom &key)
{
    key.setKeySize(60, 80);
    key.setKeyInfo(40, QStringLiteral("Enter"));
    key.setSpecialEnterKey(true);
    key.setSpecialEnterShape(1);
    key.setSpecialEnterNotch(10, 35);
}

// Counts the paint events a widget gets.
struct PaintCounter : QObject
{
    int count = 0;
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

enum State {
    Plain = 0,
    Selected = 1,
    Hovered = 2,
    Bound = 4,
    Unusable = 8,
    Calibration = 16,
};

} // namespace

class TestKeyboardButCustom : public QObject
{
    Q_OBJECT

private slots:
    void bodyByState_data();
    void bodyByState();
    void multiSelectShowsLightColours_data();
    void multiSelectShowsLightColours();
    void lightColourDiscardedWhileLightShowDisabled();
    void lightColourRepaintsOnlyWhereItShows_data();
    void lightColourRepaintsOnlyWhereItShows();
    void lightColourTakenOutsideMultiSelectShowsLater();
    void lShapedEnterKey();
    void litBodiesAreDrawnOncePerLook();
    void aBreathShowsEachColourOfIt();
    void litLShapedEnterKeepsItsShape();
    void litBodyAsDrawn_data();
    void litBodyAsDrawn();
    void litLegendWhereItsTextIs_data();
    void litLegendWhereItsTextIs();
    void lShapedEnterWithOtherShapeKindDrawsNothing();
    void ownOutlineOfModelSpecificKeys();
    void switchTypeDotOnTriggerPage();
    void triggerTexts_data();
    void triggerTexts();
    void travelWrittenOneWayOnEveryKey_data();
    void travelWrittenOneWayOnEveryKey();
    void themeColorForcesFillAlpha();
    void enterAndLeaveReportHover();
};

void TestKeyboardButCustom::bodyByState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("edge");

    QTest::newRow("plain key paints nothing") << int(Plain) << kNothing << kNothing;
    QTest::newRow("selected") << int(Selected) << QColor(255, 128, 0, 50) << QColor(255, 128, 0);
    QTest::newRow("selected and hovered") << int(Selected | Hovered) << QColor(255, 49, 53, 50) << QColor(255, 49, 53);
    QTest::newRow("hovered") << int(Hovered) << QColor(255, 49, 53, 50) << QColor(255, 49, 53);
    QTest::newRow("bound") << int(Bound) << QColor(10, 200, 90, 50) << QColor(10, 200, 90);
    QTest::newRow("unusable") << int(Unusable) << QColor(200, 0, 0, 50) << QColor(200, 0, 0);
    // A selected key never shows the unusable marker.
    QTest::newRow("selected and unusable") << int(Selected | Unusable) << QColor(255, 128, 0, 50)
                                           << QColor(255, 128, 0);
    QTest::newRow("calibration, not selected") << int(Calibration | Bound) << kNothing << kNothing;
    QTest::newRow("calibration, selected") << int(Calibration | Selected) << QColor(0, 255, 50, 100)
                                           << QColor(0, 255, 50);
}

void TestKeyboardButCustom::bodyByState()
{
    QFETCH(int, state);
    QFETCH(QColor, centre);
    QFETCH(QColor, edge);

    keyboardButCustom key;
    key.setKeySize(40, 40);
    key.setKeyInfo(4, QStringLiteral("A"));
    key.setCustomKeyFillColor(QColor(10, 200, 90));
    key.setCustomKeyBorderColor(QColor(10, 200, 90));
    key.setSelectStatus(state & Selected, true, 0);
    key.setPointerOverStatus(state & Hovered);
    key.setCustomKeyMark(state & Bound);
    key.setKeyUsableStatus(!(state & Unusable));
    key.setCalibrationShowStatus(state & Calibration);

    const QImage image = paint(key);
    COMPARE_PIXEL(image, 20, 20, centre);
    COMPARE_PIXEL(image, 0, 20, edge);
}

void TestKeyboardButCustom::multiSelectShowsLightColours_data()
{
    QTest::addColumn<QColor>("light");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("edge");

    QTest::newRow("lit") << QColor(0, 0, 255) << false << QColor(0, 0, 255) << QColor(0, 0, 255);
    QTest::newRow("lit and drag-selected") << QColor(0, 0, 255) << true << QColor(0, 0, 255) << QColor(255, 49, 53);
    // Pure black counts as no light.
    QTest::newRow("black") << QColor(0, 0, 0) << false << kNothing << kNothing;
    QTest::newRow("black and drag-selected") << QColor(0, 0, 0) << true << kNothing << QColor(255, 49, 53);
}

void TestKeyboardButCustom::multiSelectShowsLightColours()
{
    QFETCH(QColor, light);
    QFETCH(bool, marked);
    QFETCH(QColor, centre);
    QFETCH(QColor, edge);

    keyboardButCustom key;
    key.setKeySize(40, 40);
    key.setMultiSelectMode(true);
    key.setLightColorShowStatus(true);
    key.setLightShowEnabled(true);
    key.setKeyLightColor(light);
    key.setDragSelectStatus(marked);
    // The multi-select display wins over the normal states.
    key.setSelectStatus(true, true, 0);

    const QImage image = paint(key);
    COMPARE_PIXEL(image, 20, 20, centre);
    COMPARE_PIXEL(image, 0, 20, edge);
}

void TestKeyboardButCustom::lightColourDiscardedWhileLightShowDisabled()
{
    keyboardButCustom key;
    key.setKeySize(40, 40);
    key.setMultiSelectMode(true);
    key.setLightColorShowStatus(true);
    key.setKeyLightColor(QColor(0, 255, 0));
    QCOMPARE(key.getKeyLightColor(), QColor(0, 0, 0, 0));
    key.setDragSelectStatus(true);
    const QImage image = paint(key);
    COMPARE_PIXEL(image, 20, 20, kNothing);
    COMPARE_PIXEL(image, 0, 20, QColor(255, 49, 53));
}

// The lighting engine hands every key its colour at each paint tick; only a
// key that paints its light colour, and only when that colour changed, has
// to be repainted.
void TestKeyboardButCustom::lightColourRepaintsOnlyWhereItShows_data()
{
    QTest::addColumn<bool>("multiSelect");
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<bool>("lightShow");
    QTest::addColumn<QColor>("previous");
    QTest::addColumn<bool>("repaint");
    QTest::addColumn<QColor>("kept");
    const QColor green(0, 255, 0);
    const QColor red(255, 0, 0);
    QTest::newRow("multi-select, new colour") << true << false << true << red << true << green;
    QTest::newRow("multi-select, same colour") << true << false << true << green << false << green;
    QTest::newRow("key page: not painted") << false << false << true << red << false << green;
    QTest::newRow("calibration: not painted") << true << true << true << red << false << green;
    QTest::newRow("light show off") << true << false << false << red << false << kNothing;
}

void TestKeyboardButCustom::lightColourRepaintsOnlyWhereItShows()
{
    QFETCH(bool, multiSelect);
    QFETCH(bool, calibration);
    QFETCH(bool, lightShow);
    QFETCH(QColor, previous);
    QFETCH(bool, repaint);
    QFETCH(QColor, kept);

    keyboardButCustom key;
    key.setLightShowEnabled(true);
    key.setKeyLightColor(previous);
    key.setMultiSelectMode(multiSelect);
    key.setCalibrationShowStatus(calibration);
    key.setLightShowEnabled(lightShow);
    QCOMPARE(key.changeKeyLightColor(QColor(0, 255, 0)), repaint);
    QCOMPARE(key.getKeyLightColor(), kept);
}

// A colour taken on the key page (no repaint then) shows as soon as the
// keys switch to showing their light colours.
void TestKeyboardButCustom::lightColourTakenOutsideMultiSelectShowsLater()
{
    QWidget window;
    auto *key = new keyboardButCustom(&window);
    key->setKeySize(40, 40);
    key->setLightShowEnabled(true);
    key->setLightColorShowStatus(true);
    PaintCounter painted(key);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(painted.count > 0, TavrinTest::scaledMs(10000));
    key->setKeyLightColor(QColor(0, 0, 255));
    QCOMPARE(key->getKeyLightColor(), QColor(0, 0, 255));
    const int before = painted.count;
    key->setMultiSelectMode(true);
    QTRY_VERIFY_WITH_TIMEOUT(painted.count > before, TavrinTest::scaledMs(10000));
    COMPARE_PIXEL(paint(*key), 20, 20, QColor(0, 0, 255));
}

void TestKeyboardButCustom::lShapedEnterKey()
{
    keyboardButCustom key;
    makeLShapedEnter(key);
    key.setSelectStatus(true, true, 0);

    const QImage image = paint(key);
    const QColor fill(255, 128, 0, 50);
    COMPARE_PIXEL(image, 30, 15, fill); // upper row, full width
    COMPARE_PIXEL(image, 40, 60, fill); // lower row, right of the notch
    COMPARE_PIXEL(image, 4, 65, kNothing); // the cut-away corner
    // The cut-away corner takes no clicks either.
    QVERIFY(!key.mask().isEmpty());
    QVERIFY(!key.mask().contains(QPoint(4, 65)));
    QVERIFY(key.mask().contains(QPoint(40, 60)));
    QVERIFY(key.mask().contains(QPoint(4, 15)));
}

namespace {

void light(keyboardButCustom &key, const QColor &colour)
{
    key.setMultiSelectMode(true);
    key.setLightColorShowStatus(true);
    key.setLightShowEnabled(true);
    key.setKeyLightColor(colour);
}

} // namespace

// An animated light repaints every key many times a second: a key of a
// size and colour already drawn is copied, not drawn again, and each key
// still shows its own colour.
void TestKeyboardButCustom::litBodiesAreDrawnOncePerLook()
{
    std::vector<std::unique_ptr<keyboardButCustom>> keys;
    for (int i = 0; i < 20; ++i) {
        keys.push_back(std::make_unique<keyboardButCustom>());
        keys.back()->setKeySize(43, 41);
        light(*keys.back(), QColor(10, 200, 30));
    }
    const qint64 before = keyboardButCustom::litBodiesDrawn();
    for (auto &key : keys)
        COMPARE_PIXEL(paint(*key), 21, 20, QColor(10, 200, 30));
    QCOMPARE(keyboardButCustom::litBodiesDrawn(), before + 1);

    keys.front()->setKeyLightColor(QColor(200, 0, 90));
    COMPARE_PIXEL(paint(*keys.front()), 21, 20, QColor(200, 0, 90));
    COMPARE_PIXEL(paint(*keys.back()), 21, 20, QColor(10, 200, 30));
    keys.front()->setKeySize(60, 41);
    COMPARE_PIXEL(paint(*keys.front()), 50, 20, QColor(200, 0, 90));
    QCOMPARE(keyboardButCustom::litBodiesDrawn(), before + 3);
}

// A breath gives a key a new colour every tick, far more colours than are
// kept for its size: the oldest bodies are tinted anew in their own pixels,
// and every key still shows the colour of its tick, the one it had many
// ticks ago too.
void TestKeyboardButCustom::aBreathShowsEachColourOfIt()
{
    keyboardButCustom key;
    key.setKeySize(45, 39);
    keyboardButCustom other;
    other.setKeySize(45, 39);
    light(other, QColor(250, 250, 250));
    const QImage otherBefore = paint(other);
    const auto breath = [](int step) { return QColor(step * 2, 255 - step * 2, 40 + step); };
    const int steps = 100;
    for (int step = 0; step < steps; ++step) {
        light(key, breath(step));
        const QImage shown = paint(key);
        COMPARE_PIXEL(shown, 22, 19, breath(step));
        COMPARE_PIXEL(shown, 44, 19, breath(step)); // the border, on the key's edge
    }
    // The colours of the last ticks are kept: drawn again, they are copied.
    const qint64 before = keyboardButCustom::litBodiesDrawn();
    for (int step = steps - 8; step < steps; ++step) {
        light(key, breath(step));
        COMPARE_PIXEL(paint(key), 22, 19, breath(step));
    }
    QCOMPARE(keyboardButCustom::litBodiesDrawn(), before);
    // The first one was tinted over long since: it is made again, right.
    light(key, breath(0));
    COMPARE_PIXEL(paint(key), 22, 19, breath(0));
    COMPARE_PIXEL(paint(key), 44, 19, breath(0));
    QCOMPARE(keyboardButCustom::litBodiesDrawn(), before + 1);
    // A key of the same size in a colour of its own kept its look all along.
    QCOMPARE(paint(other), otherBefore);
}

// A lit body is made from what its fill and border cover, not drawn anew
// for each colour: it has the pixels drawing the key's fill and border in
// those colours gives, at every size, pixel ratio and colour, translucent
// and with a border of another colour (a key marked in the drag).
void TestKeyboardButCustom::litBodyAsDrawn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("marked");

    const QColor opaque(10, 200, 30);
    const QColor breathing(0, 97, 178, 137);
    const QColor faint(250, 3, 90, 9);
    QTest::newRow("opaque, 43 x 41") << QSize(43, 41) << 1.0 << opaque << false;
    QTest::newRow("translucent, 43 x 41") << QSize(43, 41) << 1.0 << breathing << false;
    QTest::newRow("faint, space bar") << QSize(250, 41) << 1.0 << faint << false;
    QTest::newRow("translucent, ratio 2") << QSize(43, 41) << 2.0 << breathing << false;
    QTest::newRow("translucent, ratio 1.25") << QSize(43, 41) << 1.25 << breathing << false;
    QTest::newRow("opaque, ratio 1.5, small key") << QSize(24, 24) << 1.5 << opaque << false;
    QTest::newRow("marked, translucent") << QSize(43, 41) << 1.0 << breathing << true;
    QTest::newRow("marked, ratio 1.5") << QSize(61, 41) << 1.5 << opaque << true;
}

void TestKeyboardButCustom::litBodyAsDrawn()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QColor, fill);
    QFETCH(bool, marked);

    const QColor mark(255, 49, 53); // the default marking colour
    keyboardButCustom key;
    key.setKeySize(size.width(), size.height());
    light(key, fill);
    key.setDragSelectStatus(marked);
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QImage shown(pixels, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::transparent);
    key.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);

    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Where the key's own paint is clipped to.
        painter.setClipRect(QRect(QPoint(), size));
        painter.fillRect(QRect(1, 1, size.width() - 2, size.height() - 2), fill);
        painter.setPen(QPen(QBrush(marked ? mark : fill), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRoundedRect(QRect(QPoint(), size), 6, 6);
    }
    int differing = 0;
    QString first;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (a[x] == b[x])
                continue;
            if (!differing++)
                first = QStringLiteral("(%1,%2): %3, drawn %4").arg(x).arg(y).arg(a[x], 8, 16).arg(b[x], 8, 16);
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first)));
}

// The legend a lit key draws over its light: its glyphs where drawing the
// legend's text on the key puts them, in the ink that reads on the light,
// also when the key was drawn before at another size or with another ink
// (an animated light repaints every key each tick from what it drew).
void TestKeyboardButCustom::litLegendWhereItsTextIs_data()
{
    QTest::addColumn<QSize>("drawnAt");
    QTest::addColumn<QColor>("drawnIn");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<qreal>("ratio");

    const int topLeft = int(Qt::AlignLeft | Qt::AlignTop);
    const int bottomCentre = int(Qt::AlignHCenter | Qt::AlignBottom);
    const QSize one(43, 41);
    const QColor dark(0, 0, 140), pale(250, 250, 250);
    QTest::newRow("one line on a dark light") << one << dark << one << dark << QStringList{QStringLiteral("Q")}
                                              << QRectF(4, 3, 30, 17) << topLeft << QColor(Qt::white) << qreal(1);
    QTest::newRow("one line on a pale light") << one << pale << one << pale << QStringList{QStringLiteral("Q")}
                                              << QRectF(4, 3, 30, 17) << topLeft << QColor(Qt::black) << qreal(1);
    QTest::newRow("two lines, centred at the bottom, off the pixel grid")
        << QSize(60, 41) << dark << QSize(60, 41) << dark << QStringList{QStringLiteral("!"), QStringLiteral("1")}
        << QRectF(3.5, 2.25, 50.5, 20.5) << bottomCentre << QColor(Qt::white) << qreal(1);
    QTest::newRow("ink changes with the light") << one << dark << one << pale << QStringList{QStringLiteral("Tab")}
                                                << QRectF(4, 3, 34, 17) << topLeft << QColor(Qt::black) << qreal(1);
    QTest::newRow("key grown after it was drawn")
        << one << dark << QSize(65, 62) << dark << QStringList{QStringLiteral("Caps"), QStringLiteral("Lock")}
        << QRectF(4, 3, 34, 17) << topLeft << QColor(Qt::white) << qreal(1);
    // On a screen of two pixels to a point.
    QTest::newRow("twice the pixels, off the pixel grid")
        << QSize(60, 41) << dark << QSize(60, 41) << dark << QStringList{QStringLiteral("!"), QStringLiteral("1")}
        << QRectF(3.5, 2.25, 50.5, 20.5) << bottomCentre << QColor(Qt::white) << qreal(2);
    QTest::newRow("twice the pixels, pale") << one << pale << one << pale << QStringList{QStringLiteral("Tab")}
                                           << QRectF(4, 3, 34, 17) << topLeft << QColor(Qt::black) << qreal(2);
}

void TestKeyboardButCustom::litLegendWhereItsTextIs()
{
    QFETCH(QSize, drawnAt);
    QFETCH(QColor, drawnIn);
    QFETCH(QSize, size);
    QFETCH(QColor, light);
    QFETCH(QStringList, lines);
    QFETCH(QRectF, area);
    QFETCH(int, alignment);
    QFETCH(QColor, ink);
    QFETCH(qreal, ratio);

    keyboardButCustom key;
    key.setKeySize(drawnAt.width(), drawnAt.height());
    key.setLegend(lines, 11, area, Qt::Alignment(alignment));
    ::light(key, drawnIn);
    paint(key, ratio);
    key.setKeySize(size.width(), size.height());
    key.setKeyLightColor(light);
    QCOMPARE(keyboardButCustom::legendColorOn(light), ink);
    const QImage shown = paint(key, ratio);

    // The same key lit without a legend, and the legend's text drawn on it.
    keyboardButCustom bare;
    bare.setKeySize(size.width(), size.height());
    ::light(bare, light);
    QImage expected = paint(bare, ratio);
    const QRectF scaled = key.legendArea();
    {
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, true);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qMax(1, qRound(11.0 * size.height() / drawnAt.height())));
        painter.setFont(font);
        painter.setPen(ink);
        painter.setClipRect(scaled);
        painter.drawText(scaled, alignment, lines.join(QLatin1Char('\n')));
    }
    QVERIFY(shown != paint(bare, ratio)); // the legend shows
    // Glyph edges blended in one step or in two differ by a few levels.
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += !near(shown.pixelColor(x, y), expected.pixelColor(x, y), 6);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ from the legend's text").arg(differing)));
}

// The lit L-shaped Enter key copied from its drawn body keeps its shape and
// the mask that keeps clicks out of the cut-away corner.
void TestKeyboardButCustom::litLShapedEnterKeepsItsShape()
{
    for (int round = 0; round < 2; ++round) { // drawn, then copied
        keyboardButCustom key;
        makeLShapedEnter(key);
        light(key, QColor(0, 0, 255));
        const QImage image = paint(key);
        COMPARE_PIXEL(image, 30, 15, QColor(0, 0, 255));
        COMPARE_PIXEL(image, 40, 60, QColor(0, 0, 255));
        COMPARE_PIXEL(image, 4, 65, kNothing);
        QVERIFY(!key.mask().contains(QPoint(4, 65)));
        QVERIFY(key.mask().contains(QPoint(40, 60)));
    }
}

void TestKeyboardButCustom::lShapedEnterWithOtherShapeKindDrawsNothing()
{
    keyboardButCustom key;
    key.setKeySize(60, 80);
    key.setKeyInfo(40, QStringLiteral("Enter"));
    key.setSpecialEnterKey(true);
    key.setSpecialEnterShape(0);
    key.setSpecialEnterNotch(10, 35);
    key.setSelectStatus(true, true, 0);
    const QImage image = paint(key);
    COMPARE_PIXEL(image, 30, 15, kNothing);
    COMPARE_PIXEL(image, 40, 60, kNothing);
}

void TestKeyboardButCustom::ownOutlineOfModelSpecificKeys()
{
    keyboardButCustom key;
    key.setKeySize(54, 90);
    key.setModelName(QStringLiteral("KBM062HERGB"));
    key.setKeyInfo(601, QStringLiteral("Knob"));
    key.setSelectStatus(true, true, 0);
    QImage image = paint(key);
    COMPARE_PIXEL(image, 20, 40, QColor(255, 128, 0, 50)); // inside the outline
    COMPARE_PIXEL(image, 52, 4, kNothing);                 // outside it, inside the button

    // The same key code on another model is a plain rectangle.
    key.setModelName(QStringLiteral("KBM002HERGB"));
    image = paint(key);
    COMPARE_PIXEL(image, 50, 6, QColor(255, 128, 0, 50));
}

void TestKeyboardButCustom::switchTypeDotOnTriggerPage()
{
    keyboardButCustom key;
    key.setKeySize(40, 40);
    key.setTriggerPageShowStatus(true);
    key.setAxialTypeInfo(3, 40, QStringLiteral("SWA03"), QColor(0, 0, 255));

    // The dot sits at the right end of the travel's line, in the key's lower
    // half: the legend has the upper half. Without a body it is not drawn.
    QVERIFY(key.triggerOverlayArea().contains(35, 32));
    QVERIFY(key.triggerOverlayArea().top() >= 20);
    QImage image = paint(key);
    QVERIFY2(image.pixelColor(35, 32).blue() < 100, qPrintable(describe(image.pixelColor(35, 32))));

    key.setSelectStatus(true, true, 0);
    image = paint(key);
    QVERIFY2(image.pixelColor(35, 32).blue() > 200, qPrintable(describe(image.pixelColor(35, 32))));

    // A bound key drops the dot.
    key.setSelectStatus(false, true, 0);
    key.setCustomKeyMark(true);
    image = paint(key);
    QVERIFY2(image.pixelColor(35, 32).blue() < 100, qPrintable(describe(image.pixelColor(35, 32))));
}

void TestKeyboardButCustom::triggerTexts_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("travel");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("travelText");
    QTest::addColumn<QString>("valueText");

    QTest::newRow("unit 10") << 10 << 1 << 15 << 3 << "1.5" << "0.3";
    QTest::newRow("unit 0 reads 0.0") << 0 << 1 << 15 << 3 << "0.0" << "0.0";
    // The travel keeps one decimal for units 0 and 10, the values follow the decimals.
    QTest::newRow("unit 10, two decimals") << 10 << 2 << 15 << 3 << "1.5" << "0.30";
    // The travel without the zeros its decimals end in, as every key writes it.
    QTest::newRow("unit 1, two decimals") << 1 << 2 << 150 << 5 << "1.5" << "0.05";
    QTest::newRow("unit 1, whole millimetres") << 1 << 2 << 200 << 10 << "2.0" << "0.10";
    QTest::newRow("unit 1, hundredths") << 1 << 2 << 125 << 5 << "1.25" << "0.05";
}

void TestKeyboardButCustom::triggerTexts()
{
    QFETCH(int, unit);
    QFETCH(int, decimals);
    QFETCH(int, travel);
    QFETCH(int, value);
    QFETCH(QString, travelText);
    QFETCH(QString, valueText);

    keyboardButCustom key;
    key.setTriggerShowInfo(12, unit, decimals, travel, 0, value, 0, 0, true);
    QCOMPARE(key.travelText(), travelText);
    QCOMPARE(key.triggerValueText(value), valueText);
}

void TestKeyboardButCustom::travelWrittenOneWayOnEveryKey_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("switchDot");
    QTest::newRow("narrow key") << QSize(24, 24) << false;
    QTest::newRow("narrow key with the switch's dot") << QSize(26, 26) << true;
    QTest::newRow("standard key") << QSize(40, 40) << false;
    QTest::newRow("wide key") << QSize(90, 40) << true;
}

// The travel a key shows on the trigger page reads the same on narrow and
// wide keys: "1.5" on all of them, not "1.50" on the wide ones.
void TestKeyboardButCustom::travelWrittenOneWayOnEveryKey()
{
    QFETCH(QSize, size);
    QFETCH(bool, switchDot);
    keyboardButCustom key;
    key.setKeySize(size.width(), size.height());
    key.setKeyInfo(4, QStringLiteral("A"));
    if (switchDot)
        key.setAxialTypeInfo(1, 40, QStringLiteral("R"), QColor(200, 40, 40));
    key.setTriggerShowColor(Qt::white, Qt::green, Qt::blue, Qt::cyan, QColor(20, 20, 20, 200),
                            QStringLiteral("DejaVu Sans"));
    key.setTriggerPageShowStatus(true);
    const QList<QPair<int, QString>> travels{{150, "1.5"}, {200, "2.0"}, {125, "1.25"}};
    for (const auto &travel : travels) {
        key.setTriggerShowInfo(0, 1, 2, travel.first, travel.first, 0, 0, 0, true);
        DrawnTexts drawn(size);
        QPainter painter(&drawn);
        key.paintKey(painter, 1.0);
        painter.end();
        QCOMPARE(drawn.texts(), QStringList{travel.second});
    }
}

void TestKeyboardButCustom::themeColorForcesFillAlpha()
{
    keyboardButCustom key;
    key.setKeySize(40, 40);
    key.setThemeColor(QColor(220, 40, 45), QColor(0, 128, 255));
    key.setSelectStatus(true, true, 0);
    QImage image = paint(key);
    COMPARE_PIXEL(image, 20, 20, QColor(220, 40, 45, 50));
    COMPARE_PIXEL(image, 0, 20, QColor(220, 40, 45));
    key.setPointerOverStatus(true);
    image = paint(key);
    COMPARE_PIXEL(image, 20, 20, QColor(0, 128, 255, 50));
}

void TestKeyboardButCustom::enterAndLeaveReportHover()
{
    keyboardButCustom key;
    QSignalSpy entered(&key, &keyboardButCustom::sigCustomButMouseEnter);
    QSignalSpy left(&key, &keyboardButCustom::sigCustomButMouseLeave);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&key, &enter);
    QCOMPARE(entered.count(), 1);
    QVERIFY(key.isPointerOver());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&key, &leave);
    QCOMPARE(left.count(), 1);
    QVERIFY(!key.isPointerOver());
}

TAVRIN_TEST_MAIN(TestKeyboardButCustom)
#include "tst_keyboardbutcustom.moc"
