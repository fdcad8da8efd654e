// The floor of the animated keyboard picture: one widget that draws what
// the lighting page's picture shows (the keyboard's picture as a cached
// background, every key lit in its colour, its legend over the light, the
// side light's LEDs lit in the rows around it) and
// draws all of it again at the light engine's tick, every 30 ms, on the
// same display. bench_program measures its CPU time beside Tavrin's: no
// drawing of the same picture at the same tick can cost less than this.
//
//   tavrin_picture_floor [model] [zoom]     (defaults: KBM210HERGB 1.3)
//
// The zoom is the one the device page opens a keyboard at (and shows it at
// in the benchmark's window): drawn smaller, the floor would draw fewer
// pixels than the program it is held against.
//
// It chooses the graphics as Tavrin does (raster windows, no OpenGL stack
// loaded unless QT_XCB_GL_INTEGRATION says otherwise, high-DPI scaling).

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardPicture.h"

#include "benchQtGraphics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kTickMs = 30;

class PictureFloor : public QWidget
{
public:
    PictureFloor(const QImage &picture, const QVector<KeyboardPicture::DrawnKey> &keys,
                 const QVector<KeyboardLayout::Cell> &sideLeds, qreal zoom)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The picture area as the device page sizes it, in a window the size
        // of a main window at least (the benchmark waits for such a window).
        const QSize area(qRound(picture.width() * zoom) + 20, qRound(picture.height() * zoom) + 20);
        const QSize size = area.expandedTo(QSize(600, 400));
        const QPointF origin((size.width() - area.width()) / 2 + 10, (size.height() - area.height()) / 2 + 10);
        setFixedSize(size);
        // The background is drawn once, at the size it is shown.
        m_background = QPixmap(size * devicePixelRatioF());
        m_background.setDevicePixelRatio(devicePixelRatioF());
        m_background.fill(QColor(26, 27, 49));
        QPainter p(&m_background);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(origin, QSizeF(picture.width() * zoom, picture.height() * zoom)), picture);
        p.end();
        // Each key's body and its legend, laid out once.
        for (const KeyboardPicture::DrawnKey &key : keys) {
            Key k;
            k.body = QRectF(origin + key.rect.topLeft() * zoom, key.rect.size() * zoom).adjusted(1, 1, -1, -1);
            if (!key.legend.lines.isEmpty()) {
                k.font = QFont(QStringLiteral("DejaVu Sans"));
                k.font.setPixelSize(qMax(1, qRound(key.legend.pixelSize * zoom)));
                k.legend.setText(key.legend.lines.join(QStringLiteral("<br>")));
                k.legend.setTextFormat(Qt::RichText);
                k.legend.prepare(QTransform(), k.font);
                const QRectF legendArea(k.body.topLeft() + key.legend.area.topLeft() * zoom,
                                        key.legend.area.size() * zoom);
                k.at = legendArea.topLeft();
                if (key.legend.alignment & Qt::AlignHCenter)
                    k.at.rx() += (legendArea.width() - k.legend.size().width()) / 2;
                if (key.legend.alignment & Qt::AlignBottom)
                    k.at.ry() += legendArea.height() - k.legend.size().height();
            }
            m_keys << k;
        }
        // The LEDs the page shows (those the layout marks as there), in the
        // picture's coordinates as the keys.
        for (const KeyboardLayout::Cell &led : sideLeds) {
            if (led.validStatus == 1)
                m_leds << QRectF(origin + QPointF(led.posX, led.posY) * zoom, QSizeF(led.width, led.height) * zoom);
        }
        m_clock.start();
        connect(&m_tick, &QTimer::timeout, this, [this] { update(); });
        m_tick.start(kTickMs);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_background);
        // Breathing: one colour, its brightness rising and falling.
        const double phase = std::fmod(m_clock.elapsed() / 4000.0, 1.0);
        const int level = int(255 * (0.5 - 0.5 * std::cos(phase * 2 * M_PI)));
        const QColor light(0, level, 255 - level / 2, 180);
        const QColor ink = level > 128 ? Qt::black : Qt::white;
        for (const QRectF &led : qAsConst(m_leds))
            p.fillRect(led, light);
        for (const Key &key : qAsConst(m_keys)) {
            p.fillRect(key.body, light);
            if (key.legend.text().isEmpty())
                continue;
            p.setFont(key.font);
            p.setPen(ink);
            p.drawStaticText(key.at, key.legend);
        }
    }

private:
    struct Key
    {
        QRectF body;
        QFont font;
        QStaticText legend;
        QPointF at;
    };
    QVector<Key> m_keys;
    QVector<QRectF> m_leds;
    QPixmap m_background;
    QTimer m_tick;
    QElapsedTimer m_clock;
};

} // namespace

int main(int argc, char **argv)
{
    chooseGraphicsAsTavrin();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString model = args.value(1, QStringLiteral("KBM210HERGB"));
    bool ok = false;
    qreal zoom = args.value(2).toDouble(&ok);
    if (!ok || zoom <= 0)
        zoom = 1.3;

    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (!KeyboardLayout::loadKeyboardLayout(model, &layout, &error)) {
        std::fprintf(stderr, "tavrin_picture_floor: %s\n", qPrintable(error));
        return 1;
    }
    QVector<KeyboardPicture::DrawnKey> keys;
    const QImage picture = KeyboardPicture::drawKeyboard(model, layout, -1, &keys);
    PictureFloor window(picture, keys, layout.sideLightHave ? layout.sideLeds : QVector<KeyboardLayout::Cell>(), zoom);
    window.setWindowTitle(QStringLiteral("Keyboard picture floor"));
    window.show();
    return app.exec();
}
