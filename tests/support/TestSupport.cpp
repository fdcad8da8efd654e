#include "TestSupport.h"

#include "ui/widgets/themeColor.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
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

double renderedTextContrast(const QImage &line)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x)
            ++counts[line.pixel(x, y) | 0xff000000u];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, ThemeColor::contrastRatio(QColor(background), QColor(it.key())));
    return best;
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
                          entry.value(QStringLiteral("shownName")).toString().toUtf8()});
    }
    return keyboards;
}

} // namespace TavrinTest
