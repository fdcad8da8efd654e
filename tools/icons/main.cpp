// Renders the program's icon (a scalable picture) at the sizes of the icon
// theme's folders:
//
//   tavrin_icons <icon.svg> <theme folder> <size>...
//
// For each size N it writes "<theme folder>/NxN/apps/tavrin.png".

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "tavrin_icons: %s\n", qPrintable(message));
}

} // namespace

// Exit code 2 means bad arguments, 1 a picture that could not be read or written. Sizes are
// checked one by one as they are reached, so files written before a bad size stay.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as the first argument, so four means at least one size.
    if (args.size() < 4) {
        fail(QStringLiteral("usage: tavrin_icons <icon.svg> <theme folder> <size>..."));
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        fail(QStringLiteral("cannot read %1").arg(args.at(1)));
        return 1;
    }
    for (int i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            fail(QStringLiteral("not a size: %1").arg(args.at(i)));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves
        // gaps.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();

        // Both %2 places take the one number: 48 gives "48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        const QString path = folder + QStringLiteral("/tavrin.png");
        QSaveFile file(path);
        // The order matters: the folder must exist before the file opens, and only commit() puts
        // the finished PNG at its path, so a failed save leaves an earlier picture intact.
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG")
            || !file.commit()) {
            fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
            return 1;
        }
    }
    return 0;
}
