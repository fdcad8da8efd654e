// The start-up's warm-up thread: fontconfig first, then, once the
// application object exists, Qt's font database and the image plugins; and
// a copy that never builds the application object still ends.

#include "TestSupport.h"

#include "ui/FontConfigWarmUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTest>

#include <cstring>

namespace {

const char kWithoutApplication[] = "--warm-up-without-application";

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
    void endsWhenNoApplicationObjectComes();
};

void tst_FontConfigWarmUp::loadsWhatTheFirstLayoutAndPictureNeedOnItsThread()
{
    // Nothing in this process has read a picture yet.
    QVERIFY(!mapped("imageformats/libqsvg.so"));
    FontConfigWarmUp::start();
    FontConfigWarmUp::applicationReady();
    FontConfigWarmUp::finish();
    // The window's pictures are SVG: their plugin is there before the main
    // thread reads the first one.
    QVERIFY(mapped("imageformats/libqsvg.so"));
    QVERIFY(!QFontDatabase().families().isEmpty());
    // A second round does nothing and returns.
    FontConfigWarmUp::start();
    FontConfigWarmUp::applicationReady();
    FontConfigWarmUp::finish();
}

void tst_FontConfigWarmUp::endsWhenNoApplicationObjectComes()
{
    // A second copy hands over to the running one and ends before its
    // application object is ready: the thread must not wait for it.
    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    copy.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWithoutApplication)});
    QVERIFY(copy.waitForStarted());
    // A guard against a hang, not a measure: the copy ends at once.
    QVERIFY2(copy.waitForFinished(TavrinTest::scaledMs(120000)), "the copy did not end: the warm-up waits for an application object");
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kWithoutApplication) == 0) {
        FontConfigWarmUp::start();
        FontConfigWarmUp::finish();
        return 0;
    }
    QApplication app(argc, argv);
    tst_FontConfigWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontconfigwarmup.moc"
