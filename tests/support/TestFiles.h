#pragma once
// Files a test writes: whole files, and the pictures of what it showed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace TavrinTest {

// Writes a file whole; false when it cannot.
inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Where a test leaves the pictures of what it showed, for a look: the build
// tree's test-screenshots/.
inline QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace TavrinTest
