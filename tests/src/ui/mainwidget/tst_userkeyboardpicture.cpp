// A keyboard of the user's own device table whose picture beside the table
// is hostile: a PNG of a few dozen kilobytes whose header claims 16000 x
// 16000 pixels (all its rows there, so a decoder that believed it would
// fill them, and a pixmap of them would take 1 GB), one that claims as much
// with its data cut short, and pictures that are no PNG at all. The main
// window opens the keyboard as it opens one without a picture: its tile and
// its view show the picture drawn from the layout, the process's memory
// stays small, and the log says why the picture was refused.

#include "CraftedPng.h"
#include "MainWidgetFixture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "drovikSdkHid.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/userKeyboards.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>

using namespace MainWidgetTest;
namespace sim = drovik::sim;

namespace {

const QString kModel = QStringLiteral("MyBoard87");

// The user's table with one keyboard, its layout (of a built-in model) and
// its picture beside it.
bool installWithPicture(const QByteArray &picture)
{
    QByteArray layout;
    QString error;
    return KeyboardLayout::readResource(QStringLiteral("KeyInfo_KBM129HERGB.config"), &layout, &error)
        && installUserKeyboard(kModel, "\"sideLight\": false, \"magnetic\": true", layout)
        && TavrinTest::writeTestFile(UserKeyboards::pictureFile(kModel), picture);
}

QByteArray bmpPicture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class TestUserKeyboardPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void hostilePictureIsRefusedAndTheKeyboardOpens_data();
    void hostilePictureIsRefusedAndTheKeyboardOpens();
};

// The program's first window of the process loads what every later one
// shares (fonts, styles, the pages' pictures); it is not what is measured.
void TestUserKeyboardPicture::initTestCase()
{
    QVERIFY(installWithPicture(QByteArray()));
    QVERIFY(QFile::remove(UserKeyboards::pictureFile(kModel)));
    QVERIFY(!addQuickKeyboard(kModel.toLatin1()).isEmpty());
    auto window = makeWindow();
    QVERIFY(!showAndWaitForOpen(window->widget.get()).isEmpty());
    QTRY_VERIFY(!viewKeyList().isEmpty());
    window->widget->repaint();
    window.reset();
    cleanup();
}

void TestUserKeyboardPicture::cleanup()
{
    QVERIFY(removeUserKeyboards());
}

void TestUserKeyboardPicture::hostilePictureIsRefusedAndTheKeyboardOpens_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("why");
    QTest::newRow("claims 16000 x 16000, every row there")
        << TavrinTest::craftedPng(16000, 16000, 0, 1, 16000)
        << QStringLiteral("it claims 16000 x 16000 pixels; a keyboard picture is at most 4096 x 4096");
    QTest::newRow("claims 16000 x 16000 RGBA, its data cut short")
        << TavrinTest::craftedPng(16000, 16000, 6, 8, 1) << QStringLiteral("it claims 16000 x 16000 pixels");
    QTest::newRow("a BMP picture named .png")
        << bmpPicture() << QStringLiteral("it is not a PNG picture but a bmp one");
    QTest::newRow("text named .png") << QByteArray("GIF89a is not here either\n")
                                     << QStringLiteral("it is not a PNG picture");
}

void TestUserKeyboardPicture::hostilePictureIsRefusedAndTheKeyboardOpens()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, why);
    QVERIFY2(picture.size() < 64 * 1024, qPrintable(QString::number(picture.size())));
    QVERIFY(installWithPicture(picture));
    const QString own = UserKeyboards::pictureFile(kModel);

    MessageCapture log;
    QVERIFY(TavrinTest::resetPeakMemory());
    const qint64 before = TavrinTest::processStatusKiB("VmRSS");
    const QByteArray path = addQuickKeyboard(kModel.toLatin1());
    QVERIFY(!path.isEmpty());
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    const QList<QVariant> opened = showAndWaitForOpen(w);
    QVERIFY(!opened.isEmpty());
    QCOMPARE(opened.at(0).toByteArray(), path);
    QVERIFY(opened.at(1).toBool());
    DDevicePage *page = w->findChild<DDevicePage *>();
    QVERIFY(page);
    auto *picturePart = page->findChild<keyboardImageFrameItem *>();
    QVERIFY(picturePart);
    // Its keys, drawn with the picture under them.
    QTRY_VERIFY(!viewKeyList().isEmpty());
    QTRY_VERIFY(viewKeyList().first()->isVisible());
    w->repaint();
    QCoreApplication::processEvents();
    const qint64 peak = TavrinTest::processStatusKiB("VmHWM");
    QVERIFY2(
        peak - before < 200 * 1024,
        qPrintable(QStringLiteral("%1 MiB before the open, %2 MiB at its peak").arg(before / 1024).arg(peak / 1024)));
    // The picture is the one drawn from its layout.
    QVERIFY2(picturePart->currentPicture().endsWith(QStringLiteral("/keyboardPictures/Keyboard_%1.png").arg(kModel)),
             qPrintable(picturePart->currentPicture()));

    // The tile shows the drawn picture too.
    DDeviceListItem *tile = tileOf(page, kModel);
    QVERIFY(tile);
    const auto *tilePicture = tile->findChild<QLabel *>(QStringLiteral("label_DeviceImage"));
    QVERIFY(tilePicture && !tilePicture->pixmap(Qt::ReturnByValue).isNull());

    // The log says which picture was refused and why, once.
    QCOMPARE(log.count(QStringLiteral("Keyboard picture %1 is refused: %2").arg(own, why)), 1);
    QCOMPARE(TavrinTest::readTestFile(own), picture);
    QString tag = QString::fromLatin1(QTest::currentDataTag());
    tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    w->grab().save(TavrinTest::screenshotPath(QStringLiteral("userkeyboard-refused-picture-%1.png").arg(tag)));
}

TAVRIN_TEST_MAIN(TestUserKeyboardPicture)
#include "tst_userkeyboardpicture.moc"
