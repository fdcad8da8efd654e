#pragma once
// Files a test writes and reads back whole, and the pictures of what it
// showed. Header only.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace TavrinTest {

// Writes `content` to `path`, replacing it, its folders made as needed.
inline bool writeTestFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size()
           && file.flush();
}

// The file's bytes; `missing` when it cannot be read.
inline QByteArray readTestFile(const QString &path, const QByteArray &missing = QByteArray())
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : missing;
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
