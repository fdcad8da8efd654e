/*
 * Chooses between a translucent window and one filled with an opaque colour, by asking whether the
 * desktop composes at the time of the call.
 */
#include "ui/widgets/windowTranslucency.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <QX11Info>

namespace WindowTranslucency {

bool isComposited()
{
    // Asked first, because the QX11Info query below has meaning only on X11.
    if (!QX11Info::isPlatformX11())
        return true;
    return QX11Info::isCompositingManagerRunning(QX11Info::appScreen());
}

void apply(QWidget *window, const QColor &opaqueBackground)
{
    if (isComposited()) {
        window->setAttribute(Qt::WA_TranslucentBackground, true);
        return;
    }
    window->setAttribute(Qt::WA_TranslucentBackground, false);
    window->setAttribute(Qt::WA_NoSystemBackground, false);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, opaqueBackground);
    window->setPalette(palette);
    // Makes Qt fill the window with the palette colour just set.
    window->setAutoFillBackground(true);
}

} // namespace WindowTranslucency
