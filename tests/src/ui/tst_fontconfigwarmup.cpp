// The start-up's warm-up thread, begun once the application object exists:
// fontconfig first, then Qt's font database and the image plugins.

#include "ui/FontConfigWarmUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QTest>

namespace {

// Whether a shared object whose file name holds `name` is mapped into this
// process.
bool mapped(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(name);
}

} // namespace

class tst_FontConfigWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void loadsWhatTheFirstLayoutAndPictureNeedOnItsThread();
};

void tst_FontConfigWarmUp::loadsWhatTheFirstLayoutAndPictureNeedOnItsThread()
{
    // Nothing in this process has read a picture yet.
    QVERIFY(!mapped("imageformats/libqsvg.so"));
    FontConfigWarmUp::start();
    FontConfigWarmUp::finish();
    // The image plugins (the SVG one among them) are there before the main
    // thread reads the first picture, and so are the installed faces.
    QVERIFY(mapped("imageformats/libqsvg.so"));
    QVERIFY(!QFontDatabase().families().isEmpty());
    // A second round does nothing and returns.
    FontConfigWarmUp::start();
    FontConfigWarmUp::finish();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_FontConfigWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontconfigwarmup.moc"
