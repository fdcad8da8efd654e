#include "keyboardLayout/keyboardModelTables.h"

#include <QHash>

namespace KeyboardModels {

namespace {

struct SizeEntry
{
    const char *model;
    int width;
    int height;
};

const SizeEntry kPictureSizes[] = {
        {"KBM001HERGB", 691, 220},
        {"KBM002HERGB", 668, 250},
        {"KBM004HERGB", 695, 250},
        {"KBM009HERGB", 697, 250},
        {"KBM010HERGB", 695, 250},
        {"KBM011HERGB", 697, 250},
        {"KBM012HERGB", 696, 250},
        {"KBM013HERGB", 697, 250},
        {"KBM014HERGB", 697, 250},
        {"KBM015HERGB", 697, 250},
        {"KBM018HERGB", 708, 240},
        {"KBM019HERGB", 708, 240},
        {"KBM020HERGB", 705, 250},
        {"KBM021HERGB", 694, 250},
        {"KBM026HERGB", 614, 260},
        {"KBM033HERGB", 618, 260},
        {"KBM034HERGB", 618, 260},
        {"KBM037HERGB", 618, 260},
        {"KBM063HE", 607, 260},
        {"KBM065HERGB", 564, 250},
        {"KBM068HERGB", 582, 250},
        {"KBM097HERGB", 662, 260},
        {"KBM098HERGB", 662, 260},
        {"KBM099HERGB", 662, 260},
        {"KBM100HERGB", 699, 245},
        {"KBM103HERGB", 700, 250},
        {"KBM105HERGB", 253, 260},
        {"KBM106JLBTRGB", 587, 250},
        {"KBM107HERGB", 671, 250},
        {"KBM108JLBTRGB", 666, 250},
        {"KBM109HERGB", 582, 250},
        {"KBM110HERGB", 696, 245},
        {"KBM113HERGB", 602, 260},
        {"KBM114HERGB", 704, 260},
        {"KBM115HERGB", 684, 250},
        {"KBM116HE", 631, 250},
        {"KBM117", 700, 210},
        {"KBM118", 565, 210},
        {"KBM119HERGB", 607, 260},
        {"KBM120HERGB", 713, 245},
        {"KBM121HERGB", 532, 210},
        {"KBM122RGB", 669, 210},
        {"KBM123HERGB", 700, 250},
        {"KBM124HERGB", 700, 250},
        {"KBM125HERGB", 597, 260},
        {"KBM126HERGB", 597, 260},
        {"KBM128HERGB", 597, 260},
        {"KBM129HERGB", 593, 240},
        {"KBM130HERGB", 593, 240},
        {"KBM132HERGB", 532, 210},
        {"KBM134HERGB", 709, 250},
        {"KBM138HERGB", 701, 250},
        {"KBM139HERGB", 712, 260},
        {"KBM140HERGB", 712, 260},
        {"KBM141HERGB", 630, 260},
        {"KBM142HERGB", 630, 260},
        {"KBM144HERGB", 697, 240},
        {"KBM145HERGB", 698, 240},
        {"KBM146HERGB", 684, 250},
        {"KBM147HERGB", 697, 240},
        {"KBM148HERGB", 698, 240},
        {"KBM149HERGB", 698, 240},
        {"KBM150HERGB", 698, 240},
        {"KBM151HERGB", 609, 260},
        {"KBM152HERGB", 619, 250},
        {"KBM153HERGB", 619, 250},
        {"KBM155HERGB", 532, 210},
        {"KBM156HERGB", 631, 250},
        {"KBM157HERGB", 607, 260},
        {"KBM158HERGB", 693, 240},
        {"KBM159HERGB", 607, 260},
        {"KBM161HERGB", 641, 260},
        {"KBM162HERGB", 593, 240},
        {"KBM163HERGB", 657, 260},
        {"KBM164HERGB", 641, 260},
        {"KBM165HERGB", 596, 250},
        {"KBM166JLBTRGB", 582, 250},
        {"KBM167JLBTRGB", 697, 245},
        {"KBM168JLBTRGB", 657, 250},
        {"KBM169JLBTRGB", 710, 245},
        {"KBM170JLRGB", 697, 245},
        {"KBM171JLBTRGB", 660, 250},
        {"KBM172HERGB", 660, 250},
        {"KBM175RGB", 700, 210},
        {"KBM176RGB", 533, 210},
        {"KBM177HERGB", 608, 250},
        {"KBM178JLBTRGB", 630, 240},
        {"KBM179HERGB", 555, 240},
        {"KBM181JLBTRGB", 673, 240},
        {"KBM182BT", 606, 250},
        {"KBM183BTRGB", 606, 250},
        {"KBM184HERGB", 606, 250},
        {"KBM185HERGB", 705, 250},
        {"KBM186RGB", 694, 215},
        {"KBM187HERGB", 596, 250},
        {"KBM188HERGB", 630, 240},
        {"KBM189HERGB", 684, 250},
        {"KBM190HERGB", 684, 250},
        {"KBM192HERGB", 713, 255},
        {"KBM194HERGB", 631, 250},
        {"KBM195RGB", 645, 220},
        {"KBM197JLBTRGB", 690, 250},
        {"KBM199HERGB", 684, 250},
        {"KBM200HERGB", 673, 260},
        {"KBM201HERGB", 726, 250},
        {"KBM204HERGB", 709, 235},
        {"KBM206HERGB", 699, 250},
        {"KBM207HERGB", 630, 210},
        {"KBM208HERGB", 693, 250},
        {"KBM209HERGB", 691, 240},
        {"KBM210HERGB", 750, 250},
        {"KBM213HERGB", 738, 240},
        {"KBM214BTRGB", 700, 210},
        {"KBM215HERGB", 700, 260},
        {"KBM216HERGB", 532, 210},
        {"KBM217HERGB", 631, 250},
        {"KBM219HERGB", 631, 250},
        {"KBM221HERGB", 631, 250},
        {"KBM222HERGB", 598, 260},
        {"KBM223JLRGB", 678, 230},
        {"KBM224HERGB", 581, 260},
        {"KBM225HERGB", 532, 210},
        {"KBM227HERGB", 574, 250},
        {"KBM228HERGB", 606, 260},
        {"KBM230HERGB", 687, 250},
        {"KBM232HERGB", 665, 250},
        {"KBM235HERGB", 698, 250},
        {"KBM237HERGB", 631, 250},
        {"KBM238JLBTRGB", 146, 250},
        {"KBM240HERGB", 598, 250},
        {"KBM245HERGB", 705, 235},
        {"KBM246HERGB", 575, 240},
        {"KBM247HERGB", 699, 245},
        {"KBM250HERGB", 561, 250},
        {"KBM251HERGB", 561, 250},
        {"KBM253HERGB", 564, 250},
        {"KBM254HERGB", 564, 250},
        {"KBM255HERGB", 623, 260},
        {"KBM256HERGB", 623, 260},
        {"KBM257JLBTRGB", 697, 240},
        {"KBM258HERGB", 697, 240},
        {"KBM259RGB", 697, 240},
        {"KBM260JLBTRGB", 669, 250},
        {"KBM265HERGB", 717, 240},
        {"KBM266HERGB", 657, 260},
        {"KBM267HERGB", 747, 250},
        {"KBM268HERGB", 650, 260},
        {"KBM269HERGB", 699, 250},
        {"KBM270HERGB", 573, 248},
        {"KBM271HERGB", 573, 248},
        {"KBM273JLBTRGB", 575, 240},
        {"KBM275JLBTRGB", 590, 240},
};

} // namespace

QSize pictureSize(const QString &model)
{
    static const QHash<QString, QSize> table = [] {
        QHash<QString, QSize> t;
        for (const SizeEntry &e : kPictureSizes)
            t.insert(QString::fromLatin1(e.model), QSize(e.width, e.height));
        return t;
    }();
    return table.value(model);
}

QPoint enterNotchAtLoad(const QString &model)
{
    if (model == QLatin1String("KBM167JLBTRGB") || model == QLatin1String("KBM170JLRGB"))
        return QPoint(10, 35);
    if (model == QLatin1String("KBM126HERGB"))
        return QPoint(10, 27);
    if (model == QLatin1String("KBM224HERGB"))
        return QPoint(9, 27);
    if (model == QLatin1String("KBM128HERGB"))
        return QPoint(10, 22);
    if (model == QLatin1String("KBM262HERGB"))
        return QPoint(10, 40);
    return QPoint(10, 30);
}

QPoint enterNotchAtZoom(const QString &model)
{
    struct Entry
    {
        const char *model;
        int x;
        int y;
    };
    static const Entry table[] = {
        {"KBM167JLBTRGB", 10, 35}, {"KBM170JLRGB", 10, 35}, {"KBM128HERGB", 10, 25},
        {"KBM203HERGB", 10, 25},   {"KBM003HERGB", 10, 35}, {"KBM005HERGB", 10, 35},
        {"KBM059HERGB", 9, 27},    {"KBM046HERGB", 10, 26}, {"KBM047HERGB", 10, 26},
        {"KBM028HERGB", 9, 29},    {"KBM053HERGB", 9, 29},  {"KBM030HERGB", 9, 29},
        {"KBM029HERGB", 9, 29},    {"KBM027HERGB", 9, 27},  {"KBM042HERGB", 10, 36},
        {"KBM041HERGB", 10, 36},   {"KBM262HERGB", 10, 34}, {"KBM263HERGB", 10, 34},
        {"KBM083HERGB", 10, 31},   {"KBM070HERGB", 10, 33}, {"KBM038HERGB", 10, 29},
        {"KBM081HERGB", 12, 41},
    };
    for (const Entry &e : table) {
        if (model == QLatin1String(e.model))
            return QPoint(e.x, e.y);
    }
    return QPoint(10, 30);
}

QVector<RowBandOverride> rowBandOverrides(const QString &model)
{
    auto rec = [](int code, int x, int y, int w, int h) {
        return keyRectInfo{code, x, y, w, h, KeyboardLayout::kKeyTag, 0};
    };
    if (model == QLatin1String("KBM143HERGB"))
        return {{1, rec(41, 22, 26, 28, 32)}};
    if (model == QLatin1String("KBM044HERGB"))
        return {{0, rec(41, 56, 51, 26, 27)}, {5, rec(224, 56, 221, 26, 27)}};
    if (hasOwnKeyOutlines(model)) {
        return {{0, rec(41, 30, 40, 23, 25)},
                {3, rec(604, 16, 123, 23, 30)},
                {4, rec(605, 16, 149, 23, 30)},
                {5, rec(224, 30, 176, 29, 58)}};
    }
    return {};
}

QPainterPath ownKeyOutline(int keyCode)
{
    struct Pt
    {
        float x;
        float y;
    };
    QVector<Pt> pts;
    switch (keyCode) {
    case 44: pts = {{2, 39}, {11, 65}, {35, 60}, {64, 5}, {40, 1}}; break;
    case 601: pts = {{3, 3}, {3, 59}, {25, 63}, {37, 40}, {30, 14}}; break;
    case 602: pts = {{3, 21}, {6, 38}, {32, 38}, {32, 2}, {13, 5}}; break;
    case 603: pts = {{2, 2}, {5, 32}, {29, 33}, {29, 3}}; break;
    case 604: pts = {{2, 2}, {5, 32}, {26, 33}, {26, 3}}; break;
    case 605: pts = {{2, 2}, {5, 28}, {23, 36}, {23, 3}}; break;
    default: return QPainterPath();
    }
    // The base outlines are drawn 1.4 times their size, in single precision.
    const float scale = 1.4f;
    QPainterPath path;
    for (int i = 0; i < pts.size(); ++i) {
        float y = pts[i].y * scale;
        if (keyCode == 44 && i == 4)
            y = pts[i].y; // this corner of the space bar keeps its y
        const QPointF p(double(pts[i].x * scale), double(y));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

bool hasOwnKeyOutlines(const QString &model)
{
    return model == QLatin1String("KBM062HERGB") || model == QLatin1String("KBM061HERGB");
}

} // namespace KeyboardModels
