// The smallest Qt Widgets program with a window: bench_program measures the
// time from its start until its window is mapped, beside Tavrin's on the same
// display. It chooses the graphics as Tavrin does (windows drawn with the
// raster engine, no OpenGL stack loaded, unless the user set
// QT_XCB_GL_INTEGRATION) and enables high-DPI scaling as Tavrin does.

#include "benchQtGraphics.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    chooseGraphicsAsTavrin();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Qt window"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
