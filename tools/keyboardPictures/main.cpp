// Draws the keyboard pictures of the keyboard view from the layout files:
// the case, and every keycap with its legend where the layout places it.
//
//   tavrin_keyboard_pictures <layout folder> <picture folder>
//
// For each "KeyInfo_<model>.config" it writes "Keyboard_<model>.png", at the
// size the keyboard view shows the model's picture; for a model whose
// picture follows the keyboard's mode also "Keyboard_<model>_<mode>.png".

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardModelTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

using KeyboardLayout::Cell;
using KeyboardLayout::KeyboardLayoutData;


const QColor kModeAccent[3] = {QColor(70, 160, 255), QColor(80, 220, 120), QColor(225, 110, 255)};

void fail(const QString &message)
{
    std::fprintf(stderr, "tavrin_keyboard_pictures: %s\n", qPrintable(message));
}

// The size of the picture: the keyboard view's table, or the layout's
// bounds with the same margin on both sides.
QSize pictureSize(const QString &model, const KeyboardLayoutData &layout)
{
    const QSize listed = KeyboardModels::pictureSize(model);
    if (listed.isValid() && !listed.isEmpty())
        return listed;
    QRect bounds;
    for (const QVector<Cell> &row : layout.rows) {
        for (const Cell &cell : row) {
            if (cell.dec != 0 && cell.width > 0 && cell.height > 0)
                bounds |= QRect(cell.posX, cell.posY, cell.width, cell.height);
        }
    }
    if (bounds.isEmpty())
        return QSize(20, 20);
    return QSize(bounds.right() + 1 + qMax(0, bounds.left()), bounds.bottom() + 1 + qMax(0, bounds.top()));
}

// The legend printed on a keycap.
QString legend(const Cell &cell)
{
    const QString label = cell.label;
    if (cell.dec == 52)
        return QStringLiteral("' \"");
    static const QHash<QString, QString> shorter = {
        {QStringLiteral("L_Shift"), QStringLiteral("Shift")}, {QStringLiteral("R_Shift"), QStringLiteral("Shift")},
        {QStringLiteral("L_Ctrl"), QStringLiteral("Ctrl")},   {QStringLiteral("R_Ctrl"), QStringLiteral("Ctrl")},
        {QStringLiteral("L_Alt"), QStringLiteral("Alt")},     {QStringLiteral("R_Alt"), QStringLiteral("Alt")},
        {QStringLiteral("L_Win"), QStringLiteral("Win")},     {QStringLiteral("R_Win"), QStringLiteral("Win")},
        {QStringLiteral("Num.Lk"), QStringLiteral("Num")},    {QStringLiteral("Num.Ent"), QStringLiteral("Enter")},
        {QStringLiteral("Num.Del"), QStringLiteral(".")},     {QStringLiteral("Space"), QString()},
    };
    if (shorter.contains(label))
        return shorter.value(label);
    if (label.startsWith(QLatin1String("Num.")))
        return label.mid(4);
    return label;
}

QPainterPath keycapPath(const QString &model, const KeyboardLayoutData &layout, const Cell &cell)
{
    const QRectF r(0, 0, cell.width, cell.height);
    QPainterPath path;
    if (KeyboardModels::hasOwnKeyOutlines(model)) {
        path = KeyboardModels::ownKeyOutline(cell.dec);
        if (!path.isEmpty())
            return path;
    }
    if (layout.specialEnterKey && cell.dec == 40) {
        const QPoint notch = KeyboardModels::enterNotchAtLoad(model);
        QPainterPath upper;
        upper.addRoundedRect(QRectF(0, 0, cell.width, notch.y()), 5, 5);
        QPainterPath lower;
        lower.addRoundedRect(QRectF(notch.x(), notch.y() - 6, cell.width - notch.x(), cell.height - notch.y() + 6),
                             5, 5);
        return upper.united(lower);
    }
    if (KeyboardModels::has(model, KeyboardModels::RoundKeycaps)) {
        const qreal radius = qMin<qreal>(22, qMin(cell.width, cell.height) / 2.0);
        path.addRoundedRect(r, radius, radius);
        return path;
    }
    path.addRoundedRect(r, 5, 5);
    return path;
}

void drawKeycap(QPainter &p, const QString &model, const KeyboardLayoutData &layout, const Cell &cell,
                const QColor &accent)
{
    const QPainterPath outline = keycapPath(model, layout, cell);
    p.save();
    p.translate(cell.posX, cell.posY);

    // Skirt, then the top face slightly inside it.
    p.setPen(QPen(QColor(24, 25, 33), 1));
    p.setBrush(QColor(56, 59, 74));
    p.drawPath(outline);

    const QRectF bounds = outline.boundingRect();
    const qreal sx = bounds.width() > 8 ? (bounds.width() - 6) / bounds.width() : 1.0;
    const qreal sy = bounds.height() > 8 ? (bounds.height() - 7) / bounds.height() : 1.0;
    QTransform shrink;
    shrink.translate(bounds.left() + 3, bounds.top() + 2);
    shrink.scale(sx, sy);
    shrink.translate(-bounds.left(), -bounds.top());
    const QPainterPath face = shrink.map(outline);
    QLinearGradient shine(bounds.topLeft(), bounds.bottomLeft());
    shine.setColorAt(0, QColor(84, 88, 108));
    shine.setColorAt(1, QColor(68, 72, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(face);

    const QString text = legend(cell);
    if (!text.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qBound(7, int(qMin(cell.height, 40) / 3.2), 11));
        p.setFont(font);
        p.setPen(accent.isValid() ? accent : QColor(222, 222, 232));
        const QRectF textArea = face.boundingRect().adjusted(3, 2, -2, -2);
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, int(textArea.width()));
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignTop, shown);
    }
    p.restore();
}

QImage drawKeyboard(const QString &model, const KeyboardLayoutData &layout, int mode)
{
    const QSize size = pictureSize(model, layout);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QLinearGradient caseShade(body.topLeft(), body.bottomLeft());
    caseShade.setColorAt(0, QColor(46, 48, 62));
    caseShade.setColorAt(1, QColor(30, 31, 41));
    p.setPen(QPen(QColor(78, 81, 100), 2));
    p.setBrush(caseShade);
    const qreal radius = qMin<qreal>(14, qMin(size.width(), size.height()) / 6.0);
    p.drawRoundedRect(body, radius, radius);

    QColor accent;
    if (mode >= 0 && mode <= 2) {
        accent = kModeAccent[mode];
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(body.left() + radius, body.top() + 2, body.width() - 2 * radius, 3), 1.5, 1.5);
    }

    for (const QVector<Cell> &row : layout.rows) {
        for (const Cell &cell : row) {
            if (cell.dec == 0 || cell.width <= 0 || cell.height <= 0)
                continue;
            drawKeycap(p, model, layout, cell, accent);
        }
    }
    p.end();
    return image;
}

bool writePicture(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        fail(QStringLiteral("usage: tavrin_keyboard_pictures <layout folder> <picture folder>"));
        return 2;
    }
    const QDir layouts(args.at(1));
    const QDir pictures(args.at(2));
    if (!QDir().mkpath(pictures.absolutePath())) {
        fail(QStringLiteral("cannot create %1").arg(pictures.absolutePath()));
        return 1;
    }

    int written = 0;
    const QStringList files = layouts.entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        const QString model = QFileInfo(fileName).completeBaseName().mid(int(qstrlen("KeyInfo_")));
        QFile file(layouts.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1").arg(file.fileName()));
            return 1;
        }
        KeyboardLayoutData layout;
        QString error;
        if (!KeyboardLayout::parseKeyboardLayout(file.readAll(), &layout, &error)) {
            fail(QStringLiteral("%1: %2").arg(fileName, error));
            return 1;
        }
        if (!writePicture(drawKeyboard(model, layout, -1),
                          pictures.filePath(QStringLiteral("Keyboard_%1.png").arg(model))))
            return 1;
        ++written;
        if (KeyboardModels::modelsWith(KeyboardModels::FollowsKeyboardMode).contains(model)) {
            for (int mode = 0; mode <= 2; ++mode) {
                if (!writePicture(drawKeyboard(model, layout, mode),
                                  pictures.filePath(QStringLiteral("Keyboard_%1_%2.png").arg(model).arg(mode))))
                    return 1;
                ++written;
            }
        }
    }
    if (written == 0) {
        fail(QStringLiteral("no layout files in %1").arg(layouts.absolutePath()));
        return 1;
    }
    return 0;
}
