#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TavrinTest {

QString testHome()
{
    return qEnvironmentVariable("TAVRIN_TEST_HOME");
}

void resetTestHome()
{
    const QString home = testHome();
    if (home.isEmpty() || !home.contains(QLatin1String("/test-home/")))
        return;
    QDir dir(home);
    if (dir.exists())
        dir.removeRecursively();
    QDir().mkpath(home);
}

QString fixture(const QString &relativePath)
{
    return QDir(QStringLiteral(TAVRIN_TEST_FIXTURES_DIR)).filePath(relativePath);
}

QString programDataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tavrin");
}

QString programLogText()
{
    QString text;
    const QDir logDir(programDataFolder() + QStringLiteral("/logDir"));
    for (const QString &name : logDir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(logDir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

QList<ShippedKeyboard> shippedKeyboards()
{
    QList<ShippedKeyboard> keyboards;
    QFile table(QStringLiteral(":/devices/supportedDevices.json"));
    if (!table.open(QIODevice::ReadOnly))
        return keyboards;
    const QJsonArray devices = QJsonDocument::fromJson(table.readAll()).object().value(QStringLiteral("devices")).toArray();
    for (const QJsonValue &device : devices) {
        const QJsonObject entry = device.toObject();
        keyboards.append({entry.value(QStringLiteral("model")).toString().toUtf8(),
                          entry.value(QStringLiteral("productName")).toString().toUtf8(),
                          entry.value(QStringLiteral("shownName")).toString().toUtf8(),
                          entry.value(QStringLiteral("magnetic")).toBool()});
    }
    return keyboards;
}

int scaledMs(int ms)
{
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("TAVRIN_TEST_TIMEOUT_FACTOR", &ok);
    return ok && factor > 1 ? ms * factor : ms;
}

} // namespace TavrinTest
