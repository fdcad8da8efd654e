#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace TavrinTest
