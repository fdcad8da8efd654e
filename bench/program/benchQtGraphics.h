#pragma once
// What the Qt programs that bench_program measures beside Tavrin set up as
// Tavrin does before their QApplication: windows drawn with the raster
// engine, no OpenGL stack loaded (unless the user set
// QT_XCB_GL_INTEGRATION), and high-DPI scaling.

#include <QCoreApplication>

inline void chooseGraphicsAsTavrin()
{
    const char *glIntegration = "QT_XCB_GL_INTEGRATION";
    if (!qEnvironmentVariableIsSet(glIntegration))
        qputenv(glIntegration, "none");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
}
