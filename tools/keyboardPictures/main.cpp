// Draws the keyboard pictures of the keyboard view from the layout files:
// the case, and every keycap with its legend where the layout places it.
//
//   tavrin_keyboard_pictures <layout folder> <picture folder>
//
// For each "KeyInfo_<model>.config" it writes "Keyboard_<model>.png", at the
// size the keyboard view shows the model's picture; for a model whose
// picture follows the keyboard's mode also "Keyboard_<model>_<mode>.png".

#include "keyboardLayout/keyboardPicture.h"

#include "keyboardLayout/keyboardModelTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "tavrin_keyboard_pictures: %s\n", qPrintable(message));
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
        KeyboardLayout::KeyboardLayoutData layout;
        QString error;
        if (!KeyboardLayout::parseKeyboardLayout(file.readAll(), &layout, &error)) {
            fail(QStringLiteral("%1: %2").arg(fileName, error));
            return 1;
        }
        if (!writePicture(KeyboardPicture::drawKeyboard(model, layout, -1),
                          pictures.filePath(QStringLiteral("Keyboard_%1.png").arg(model))))
            return 1;
        ++written;
        if (KeyboardModels::modelsWith(KeyboardModels::FollowsKeyboardMode).contains(model)) {
            for (int mode = 0; mode <= 2; ++mode) {
                if (!writePicture(KeyboardPicture::drawKeyboard(model, layout, mode),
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
