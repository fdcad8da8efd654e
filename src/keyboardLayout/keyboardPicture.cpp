#include "keyboardLayout/keyboardPicture.h"

#include "keyboardLayout/keyboardModelTables.h"
#include "keyboardLayout/pictureFile.h"
#include "keyboardLayout/userKeyboards.h"
#include "util/programFiles.h"
#include "util/saveFile.h"

#include "drovikSdkFileIo.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace KeyboardPicture {

namespace {

using KeyboardLayout::Cell;
using KeyboardLayout::KeyboardLayoutData;

const QColor kModeAccent[3] = {QColor(70, 160, 255), QColor(80, 220, 120), QColor(225, 110, 255)};
const QString kLegendFont = QStringLiteral("DejaVu Sans");

// What a keycap prints when its full legend does not fit, as real keycaps
// of narrow keys do.
const QHash<QString, QString> &shortForms()
{
    static const QHash<QString, QString> forms = {
        {QStringLiteral("Enter"), QStringLiteral("Ent")},
    };
    return forms;
}

QFont legendFont(int pixelSize)
{
    QFont font(kLegendFont);
    font.setPixelSize(pixelSize);
    return font;
}

// Where a legend without a space may be broken in two: before the capital
// of its second word ("PgUp", "PrtSc"), or after a dot.
int breakPosition(const QString &text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    if (space > 0)
        return space;
    for (int i = 1; i < text.size(); ++i) {
        if (text.at(i).isUpper() && text.at(i - 1).isLower())
            return i;
        if (text.at(i - 1) == QLatin1Char('.') && i > 1)
            return i;
    }
    return -1;
}

bool linesFit(const QStringList &lines, int pixelSize, const QRectF &area)
{
    const QFontMetricsF metrics(legendFont(pixelSize));
    if (metrics.height() * lines.size() > area.height() + 0.01)
        return false;
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > area.width() + 0.01)
            return false;
    }
    return true;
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

bool hasRoundKeycaps(const QString &model)
{
    return KeyboardModels::has(model, KeyboardModels::RoundKeycaps);
}

// The part of the top face the legend may use: the upper half of the key
// (the trigger page draws the key's values in the lower half), in the upper
// arm of an L-shaped Enter key, inside the face's rounded corners.
QRectF legendArea(const QString &model, const KeyboardLayoutData &layout, const Cell &cell, const QRectF &face)
{
    QRectF area = face;
    if (layout.specialEnterKey && cell.dec == 40) {
        const QPoint notch = KeyboardModels::enterNotchAtLoad(model);
        area.setBottom(qMin(area.bottom(), qreal(notch.y()) - 2));
    }
    if (hasRoundKeycaps(model)) {
        // Round keycaps: the widest box that stands on the face's middle
        // line and keeps inside its rounded ends.
        const qreal r = qMin(face.width(), face.height()) / 2.0;
        area = QRectF(face.left() + r * 0.293, face.center().y() - r * 0.707, face.width() - 2 * r * 0.293,
                      r * 0.707);
    } else {
        area.adjust(2, 1, -1, -1);
    }
    area.setBottom(qMin(area.bottom(), cell.height * kLegendBand - 1));
    return area;
}

Legend drawKeycap(QPainter &p, const QString &model, const KeyboardLayoutData &layout, const Cell &cell,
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

    Legend legend;
    const QString text = legendText(cell);
    if (!text.isEmpty()) {
        const QRectF area = legendArea(model, layout, cell, face.boundingRect());
        const int preferred = qBound(kMinLegendPixels, int(qMin(cell.height, 40) / 3.2), kMaxLegendPixels);
        const Qt::Alignment alignment =
            hasRoundKeycaps(model) ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignTop;
        legend = fitLegend(text, area, preferred, alignment);
        if (!legend.fits && shortForms().contains(text)) {
            const Legend shorter = fitLegend(shortForms().value(text), area, preferred, alignment);
            if (shorter.fits)
                legend = shorter;
        }
        p.setFont(legendFont(legend.pixelSize));
        p.setPen(accent.isValid() ? accent : QColor(222, 222, 232));
        p.save();
        p.setClipRect(legend.area);
        p.drawText(legend.area, int(legend.alignment), legend.lines.join(QLatin1Char('\n')));
        p.restore();
    }
    p.restore();
    return legend;
}

} // namespace

QString legendText(const Cell &cell)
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
        // The arrow keys carry arrows.
        {QStringLiteral("Left"), QStringLiteral("\u2190")},   {QStringLiteral("Up"), QStringLiteral("\u2191")},
        {QStringLiteral("Right"), QStringLiteral("\u2192")},  {QStringLiteral("Down"), QStringLiteral("\u2193")},
    };
    if (shorter.contains(label))
        return shorter.value(label);
    // The keypad's keys print their symbol alone ("Num 7" prints 7), and
    // the ISO key its characters.
    for (const char *prefix : {"Num.", "Num ", "ISO "}) {
        if (label.startsWith(QLatin1String(prefix)))
            return label.mid(4);
    }
    return label;
}

Legend fitLegend(const QString &text, const QRectF &area, int preferredPixels, Qt::Alignment alignment)
{
    Legend legend;
    legend.text = text;
    legend.area = area;
    legend.alignment = alignment;
    for (int px = preferredPixels; px >= kMinLegendPixels; --px) {
        if (linesFit({text}, px, area)) {
            legend.lines = QStringList{text};
            legend.pixelSize = px;
            return legend;
        }
    }
    const int cut = breakPosition(text);
    if (cut > 0) {
        const QStringList two{text.left(cut).trimmed(), text.mid(cut).trimmed()};
        for (int px = preferredPixels; px >= kMinLegendPixels; --px) {
            if (linesFit(two, px, area)) {
                legend.lines = two;
                legend.pixelSize = px;
                return legend;
            }
        }
    }
    legend.lines = QStringList{text};
    legend.pixelSize = kMinLegendPixels;
    legend.fits = false;
    return legend;
}

QSize pictureSize(const QString &model, const KeyboardLayoutData &layout)
{
    const QSize listed = KeyboardModels::pictureSize(model);
    if (listed.isValid() && !listed.isEmpty())
        return listed;
    return KeyboardLayout::layoutExtent(layout);
}

namespace {

// Paints the picture at its own size (pictureSize) on the painter, whose
// transform may scale it.
void paintKeyboard(QPainter &p, const QString &model, const KeyboardLayoutData &layout, const QSize &size, int mode,
                   QVector<DrawnKey> *drawn)
{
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
            const Legend legend = drawKeycap(p, model, layout, cell, accent);
            if (drawn) {
                DrawnKey key;
                key.keyCode = cell.dec;
                key.rect = QRectF(cell.posX, cell.posY, cell.width, cell.height);
                key.legend = legend;
                drawn->append(key);
            }
        }
    }
}

} // namespace

QImage drawKeyboard(const QString &model, const KeyboardLayoutData &layout, int mode, QVector<DrawnKey> *drawn)
{
    const QSize size = pictureSize(model, layout);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintKeyboard(p, model, layout, size, mode, drawn);
    p.end();
    return image;
}

QImage drawKeyboard(const QString &model, const KeyboardLayoutData &layout, int mode, const QSize &pixels)
{
    const QSize size = pictureSize(model, layout);
    if (pixels.isEmpty() || size.isEmpty())
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Everything is laid out at the picture's own size, legends fitted as
    // there, and drawn through the scale: glyphs and edges are rendered at
    // the size they are shown.
    p.scale(qreal(pixels.width()) / size.width(), qreal(pixels.height()) / size.height());
    paintKeyboard(p, model, layout, size, mode, nullptr);
    p.end();
    return image;
}

namespace {

QString pictureName(const QString &model, int mode)
{
    return QStringLiteral("Keyboard_") + model + (mode >= 0 && mode <= 2 ? QStringLiteral("_%1").arg(mode) : QString())
           + QStringLiteral(".png");
}

// Draws the picture of a keyboard of the user's file into the cache; the
// file's path, or empty when it cannot be drawn or written.
QString drawnPicture(const QString &model, int mode)
{
    static QMutex mutex;
    static QHash<QString, QString> drawn; // picture name -> file, this run
    const QString name = pictureName(model, mode);
    QMutexLocker lock(&mutex);
    const int generation = UserKeyboards::generation();
    const QString key = QStringLiteral("%1/%2").arg(generation).arg(name);
    if (drawn.contains(key))
        return drawn.value(key);
    drawn.insert(key, QString());

    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (!KeyboardLayout::loadKeyboardLayout(model, &layout, &error)) {
        qDebug().noquote() << "No picture of" << model << "is drawn:" << error;
        return QString();
    }
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/keyboardPictures");
    const QString path = folder + QLatin1Char('/') + name;
    // A new file that takes the picture's name: what was there (a picture
    // of an earlier run, or a link) is replaced, never written through.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !drawKeyboard(model, layout, mode).save(&buffer, "PNG")) {
        qDebug().noquote() << "The picture of" << model << "cannot be drawn";
        return QString();
    }
    if (!QDir().mkpath(folder)) {
        qDebug().noquote() << "The picture of" << model << "cannot be written: no folder" << folder;
        return QString();
    }
    // Only this program writes there: what a kill cut short goes.
    removeStaleSaveFiles(folder, name);
    if (!drovik::io::replaceFile(path, png, drovik::io::ReplaceOptions(), &error)) {
        qDebug().noquote() << "The picture of" << model << "cannot be written:" << error;
        return QString();
    }
    qDebug().noquote() << "Drew the picture of" << model << "from its layout:" << path;
    drawn.insert(key, path);
    return path;
}

} // namespace

QString pictureFile(const QString &model, int mode, bool *fromLayout)
{
    if (fromLayout)
        *fromLayout = false;
    if (!KeyboardLayout::isValidModelName(model))
        return QString();
    const QString name = pictureName(model, mode);
    const QString programPicture = programFiles::path(QStringLiteral("images/hidImages/") + name);
    if (!UserKeyboards::isUserModel(model)) {
        if (fromLayout)
            *fromLayout = true;
        return programPicture;
    }
    // A picture of the user's own that is refused (not a PNG, or larger
    // than any keyboard needs; the log says why) is passed over as a
    // missing one is.
    const QString own = UserKeyboards::folder() + QLatin1Char('/') + name;
    if (PictureFile::check(own) == PictureFile::Status::Ok)
        return own;
    if (fromLayout)
        *fromLayout = true;
    // The program's picture of a built-in model fits the built-in layout
    // only: a layout of the user's own gets a picture drawn from it.
    if (QFileInfo(programPicture).isFile() && !QFileInfo::exists(UserKeyboards::layoutFile(model)))
        return programPicture;
    const QString drawn = drawnPicture(model, mode);
    return drawn.isEmpty() ? programPicture : drawn;
}

} // namespace KeyboardPicture
