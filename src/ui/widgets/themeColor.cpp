#include "ui/widgets/themeColor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace ThemeColor {

void components(const QString &text, int rgb[3])
{
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = i < parts.size() ? parts.at(i).trimmed().toInt(&ok) : 0;
        rgb[i] = ok ? qBound(0, v, 255) : 0;
    }
}

QColor opaque(const QString &text, const QColor &fallback)
{
    if (text.trimmed().isEmpty())
        return fallback;
    int rgb[3];
    components(text, rgb);
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

QString css(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (text.trimmed().isEmpty())
        return QStringLiteral("transparent");
    if (parts.size() < 4) {
        int rgb[3];
        components(text, rgb);
        return QStringLiteral("rgb(%1,%2,%3)").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]);
    }
    bool ok = false;
    const int alpha = parts.at(3).trimmed().toInt(&ok);
    return css(text, ok ? alpha : 255);
}

QString css(const QString &text, int alpha)
{
    int rgb[3];
    components(text, rgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]).arg(qBound(0, alpha, 255));
}

namespace {

double luminance(const QColor &c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QString rgbText(const QColor &c)
{
    return QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor readableOn(const QColor &background, const QColor &preferred)
{
    const double needed = 4.5;
    if (contrastRatio(background, preferred) >= needed)
        return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor toward = contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
    // Mixed with black or white in small steps: the first mix that reads.
    const int steps = 64;
    for (int step = 1; step < steps; ++step) {
        auto mix = [step](int from, int to) { return from + (to - from) * step / steps; };
        const QColor mixed(mix(preferred.red(), toward.red()), mix(preferred.green(), toward.green()),
                           mix(preferred.blue(), toward.blue()));
        if (contrastRatio(background, mixed) >= needed)
            return mixed;
    }
    return toward;
}

QString comboListStyle(const QString &comboSelector, const QString &background, const QString &text,
                       const QString &selectedBackground, const QString &selectedText)
{
    const QColor bg = opaque(background, QColor(255, 255, 255));
    const QColor selectedBg = opaque(selectedBackground, bg);
    const QColor fg = readableOn(bg, opaque(text, QColor(0, 0, 0)));
    const QColor selectedFg = readableOn(selectedBg, opaque(selectedText, fg));
    // combobox-popup 0: a plain list under the box, no wider than the box
    // (long entries are elided), instead of a menu as wide as its longest
    // entry.
    return QStringLiteral("%1{ combobox-popup: 0; }"
                          "%1 QAbstractItemView{ outline:0px; border:1px solid rgb(%4); background-color: rgb(%2); "
                          "color: rgb(%3); selection-background-color: rgb(%4); selection-color: rgb(%5); }")
        .arg(comboSelector, rgbText(bg), rgbText(fg), rgbText(selectedBg), rgbText(selectedFg));
}

QString messageBoxStyle(const QString &background, const QString &text, const QString &buttonBackground,
                        const QString &border, const QString &accent)
{
    const QColor bg = opaque(background, QColor(255, 255, 255));
    const QColor buttonBg = opaque(buttonBackground, bg);
    const QColor fg = readableOn(bg, opaque(text, QColor(0, 0, 0)));
    const QColor buttonFg = readableOn(buttonBg, opaque(text, QColor(0, 0, 0)));
    const QColor edge = opaque(border, fg);
    const QColor mark = opaque(accent, fg);
    return QStringLiteral("QMessageBox{ background-color: rgb(%1); }"
                          "QMessageBox QLabel{ color: rgb(%2); background: transparent; }"
                          "QMessageBox QPushButton{ color: rgb(%3); background-color: rgb(%4); "
                          "border: 1px solid rgb(%5); border-radius: 4px; min-width: 72px; min-height: 26px; "
                          "padding: 0px 12px; }"
                          "QMessageBox QPushButton:hover{ border: 1px solid rgb(%6); }"
                          "QMessageBox QPushButton:pressed{ color: rgb(%6); }"
                          "QMessageBox QPushButton:default{ border: 1px solid rgb(%6); }"
                          "QMessageBox QPushButton:focus{ border: 2px solid rgb(%6); }")
        .arg(rgbText(bg), rgbText(fg), rgbText(buttonFg), rgbText(buttonBg), rgbText(edge), rgbText(mark));
}

void polishBeforeStyling(QWidget *page)
{
    // Each one: a polished widget does not polish again what lies in it.
    page->ensurePolished();
    const QList<QWidget *> inside = page->findChildren<QWidget *>();
    for (QWidget *widget : inside)
        widget->ensurePolished();
}

void restyleAfterSheets(QWidget *window)
{
    // findChildren lists a container before the widgets in it: each widget
    // is styled after every container whose sheet applies to it.
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    // A widget not yet polished takes its rules from the sheets as they are
    // now when it is polished; only one polished under the old sheets is
    // styled again.
    QList<QWidget *> stale;
    for (QWidget *widget : qAsConst(widgets))
        if (widget->testAttribute(Qt::WA_WState_Polished))
            stale << widget;
    polishBeforeStyling(window);
    QEvent changed(QEvent::StyleChange);
    for (QWidget *widget : qAsConst(stale)) {
        // The polish computes the widget's rules afresh; a sheet of its own,
        // parsed when it was another, goes with an unpolish first.
        QStyle *style = widget->style();
        if (!widget->styleSheet().isEmpty())
            style->unpolish(widget);
        style->polish(widget);
        QCoreApplication::sendEvent(widget, &changed);
    }
}

} // namespace ThemeColor
