// Draws the program's compiled-in pictures when the program is built.
//
//   tavrin_resource_pictures <in.qrc> <out.qrc> <picture folder>
//
// The pictures are SVG drawings, named in the resources by the names the
// forms and style sheets use (".png"). Drawing an SVG costs many times what
// reading a PNG does, and the program only ever shows them as pixmaps of
// their own size: each drawing whose resource name ends in ".png" is drawn
// here, as Qt's SVG image reader would draw it at run time, and saved as a
// PNG under <picture folder>/<its resource name>. <out.qrc> is <in.qrc> with
// those files in the drawings' place and every other file by its full path.
// A drawing with text in it stays a drawing: its letters come from the
// fonts of the computer that shows it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "tavrin_resource_pictures: %s\n", qPrintable(message));
    return 1;
}

bool hasText(const QString &svgPath)
{
    QFile file(svgPath);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("<text");
}

// The PNG of `svgPath` at `pngPath`; false (with `error`) when it cannot be made.
bool drawPicture(const QString &svgPath, const QString &pngPath, QString *error)
{
    QImageReader reader(svgPath, "svg");
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = QStringLiteral("cannot draw %1: %2").arg(svgPath, reader.errorString());
        return false;
    }
    if (!QDir().mkpath(QFileInfo(pngPath).path())) {
        *error = QStringLiteral("cannot make the folder of %1").arg(pngPath);
        return false;
    }
    QSaveFile file(pngPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(pngPath, file.errorString());
        return false;
    }
    if (!image.save(&file, "PNG")) {
        *error = QStringLiteral("cannot encode %1 as PNG").arg(pngPath);
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(pngPath, file.errorString());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: tavrin_resource_pictures <in.qrc> <out.qrc> <picture folder>"));
    const QDir sourceDir = QFileInfo(args.at(1)).absoluteDir();
    const QDir pictureDir(args.at(3));

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args.at(1), in.errorString()));
    QByteArray written;
    QXmlStreamReader xml(&in);
    QXmlStreamWriter out(&written);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    // The prefix of the <qresource> being read: two of them may hold one
    // alias, so a picture's file is named by both.
    QString prefix;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            out.writeDTD(xml.text().toString());
            break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("file")) {
                const QXmlStreamAttributes fileAttributes = xml.attributes();
                const QString source = xml.readElementText().trimmed();
                const QString sourcePath = sourceDir.absoluteFilePath(source);
                QString alias = fileAttributes.value(QStringLiteral("alias")).toString();
                if (alias.isEmpty())
                    alias = source;
                QString path = sourcePath;
                if (alias.endsWith(QLatin1String(".png")) && sourcePath.endsWith(QLatin1String(".svg"))
                    && !hasText(sourcePath)) {
                    const QString name = prefix + QLatin1Char('/') + alias;
                    path = QDir::cleanPath(pictureDir.absolutePath() + QLatin1Char('/') + name);
                    QString error;
                    if (!drawPicture(sourcePath, path, &error))
                        return fail(error);
                }
                out.writeStartElement(QStringLiteral("file"));
                QXmlStreamAttributes kept;
                for (const QXmlStreamAttribute &a : fileAttributes) {
                    if (a.name() != QLatin1String("alias"))
                        kept.append(a);
                }
                kept.append(QStringLiteral("alias"), alias);
                out.writeAttributes(kept);
                out.writeCharacters(path);
                out.writeEndElement();
            } else {
                if (xml.name() == QLatin1String("qresource"))
                    prefix = xml.attributes().value(QStringLiteral("prefix")).toString();
                out.writeStartElement(xml.name().toString());
                out.writeAttributes(xml.attributes());
            }
            break;
        case QXmlStreamReader::EndElement:
            out.writeEndElement();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return fail(QStringLiteral("%1: %2").arg(args.at(1), xml.errorString()));
    out.writeEndDocument();

    if (!QDir().mkpath(QFileInfo(args.at(2)).path()))
        return fail(QStringLiteral("cannot make the folder of %1").arg(args.at(2)));
    QSaveFile file(args.at(2));
    if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(args.at(2), file.errorString()));
    return 0;
}
