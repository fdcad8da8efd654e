// A keyboard of the user's own device table, used as a user uses it: its
// entry in UserConfig/supportedDevices.json and its layout file beside it,
// the simulated keyboard of that model, and the main window. The window
// lists it with a picture drawn from its layout, draws its keys, and shows
// the pages its entry gives it (clicked through the X server), each page
// photographed for a look; a layout that is refused shows why in place of
// the keys.

#include "HostedDialogs.h"
#include "MainWidgetFixture.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "X11UserInput.h"

#include "drovikSdkHid.h"
#include "drovikSdkSim.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "ui/widgets/CustomButton.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QX11Info>

using namespace MainWidgetTest;
namespace sim = drovik::sim;

namespace {

QByteArray builtInLayout(const QString &model)
{
    QByteArray text;
    QString error;
    if (!KeyboardLayout::readResource(QStringLiteral("KeyInfo_%1.config").arg(model), &text, &error))
        qWarning().noquote() << error;
    return text;
}

// The screen as the user sees the window now: painted first, and read
// through the program's own connection to the X server, after its paint.
bool saveScreen(QWidget *window, const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            top->repaint();
    }
    return window->screen()->grabWindow(0).toImage().save(TavrinTest::screenshotPath(name));
}

// The keys of the view can be seen (the view is laid out and shown).
bool keysShown()
{
    const QList<keyboardButCustom *> keys = viewKeyList();
    for (keyboardButCustom *key : keys) {
        if (key->getKeyCode() != 0)
            return key->isVisible() && !key->visibleRegion().isEmpty();
    }
    return false;
}

} // namespace

class TestUserKeyboardX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pagesOfAUserKeyboard_data();
    void pagesOfAUserKeyboard();
    void refusedLayoutShowsWhyInPlaceOfTheKeys();

private:
    Display *m_x = nullptr;
};

void TestUserKeyboardX11::initTestCase()
{
    QVERIFY(QX11Info::isPlatformX11());
    m_x = XOpenDisplay(nullptr);
    QVERIFY2(m_x, "no X display");
    dataManager();
}

void TestUserKeyboardX11::cleanup()
{
    QVERIFY(removeUserKeyboards());
}

void TestUserKeyboardX11::pagesOfAUserKeyboard_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("entry");   // the entry's traits and switches
    QTest::addColumn<QString>("layoutOf");   // the built-in layout the user copied
    QTest::addColumn<QStringList>("buttons"); // the feature buttons shown
    QTest::addColumn<bool>("sideLight");

    QTest::newRow("magnetic, lighting and Snap Tap")
        << "MyBoard87" << QByteArray("\"sideLight\": false, \"magnetic\": true, "
                                     "\"traits\": {\"lightPage\": true, \"snapTap\": true}")
        << "KBM129HERGB"
        << QStringList{"CustomKey", "TriggerSetting", "LightConfig", "Performance", "SeniorKey", "SnapTap"} << false;
    QTest::newRow("not magnetic, Snap Tap by its entry, no lighting")
        << "MyBoardTkl" << QByteArray("\"sideLight\": false, \"magnetic\": false, "
                                      "\"traits\": {\"lightPage\": false, \"snapTap\": true}")
        << "KBM167JLBTRGB" << QStringList{"CustomKey", "Performance", "SnapTap"} << false;
    QTest::newRow("magnetic with a side light, what the entry leaves out")
        << "my_board-100" << QByteArray("\"sideLight\": true, \"magnetic\": true") << "KBM210HERGB"
        << QStringList{"CustomKey", "TriggerSetting", "LightConfig", "Performance", "SeniorKey", "SnapTap"} << true;
}

void TestUserKeyboardX11::pagesOfAUserKeyboard()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, entry);
    QFETCH(QString, layoutOf);
    QFETCH(QStringList, buttons);
    QFETCH(bool, sideLight);
    const QByteArray layoutText = builtInLayout(layoutOf);
    QVERIFY(!layoutText.isEmpty());
    QVERIFY(installUserKeyboard(model, entry, layoutText));
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    QVERIFY2(KeyboardLayout::parseKeyboardLayout(layoutText, &layout, &error), qPrintable(error));

    const QByteArray path = addQuickKeyboard(model.toLatin1());
    QVERIFY2(!path.isEmpty(), "the simulated keyboard of the user's model");
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    QVERIFY(makeEditorStores(dataManager()));
    const QList<QVariant> opened = showAndWaitForOpen(w);
    QVERIFY(!opened.isEmpty());
    QCOMPARE(opened.at(0).toByteArray(), path);
    QVERIFY(opened.at(1).toBool());
    DDevicePage *page = w->findChild<DDevicePage *>();
    QVERIFY(page);

    // Its tile, with its picture drawn from the layout.
    DDeviceListItem *tile = tileOf(page, model);
    QVERIFY(tile);
    const auto *tilePicture = tile->findChild<QLabel *>(QStringLiteral("label_DeviceImage"));
    QVERIFY(tilePicture && !tilePicture->pixmap(Qt::ReturnByValue).isNull());

    // Its keys, where its layout puts them, over the picture drawn from it.
    const QList<keyboardButCustom *> keys = viewKeyList();
    QCOMPARE(keys.size(), KeyboardLayout::kGridRows * KeyboardLayout::kGridColumns);
    const QVector<int> codes = KeyboardLayout::keyCodesInOrder(layout);
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(keys.at(i)->getKeyCode(), codes.at(i));
    auto *picture = page->findChild<keyboardImageFrameItem *>();
    QVERIFY(picture);
    QVERIFY2(picture->currentPicture().endsWith(QStringLiteral("/keyboardPictures/Keyboard_%1.png").arg(model)),
             qPrintable(picture->currentPicture()));
    QVERIFY(QImage(picture->currentPicture()).size() == KeyboardLayout::layoutExtent(layout));
    auto *keyLayer = page->findChild<keySelectFrame *>();
    QVERIFY(keyLayer);
    QCOMPARE(keyLayer->findChildren<sideLightButtonCustom *>().isEmpty(), !sideLight);

    // The feature buttons its entry gives it, each clicked as a user does.
    const QStringList all = {"CustomKey", "TriggerSetting", "LightConfig", "Performance", "SeniorKey", "SnapTap"};
    for (const QString &name : all) {
        auto *button = page->findChild<CustomButton *>(QStringLiteral("toolButton_") + name);
        QVERIFY(button);
        QCOMPARE(button->isVisible(), buttons.contains(name));
    }
    const QString shots = QStringLiteral("userkeyboard-%1-").arg(model);
    for (const QString &name : buttons) {
        auto *button = page->findChild<CustomButton *>(QStringLiteral("toolButton_") + name);
        TavrinTest::xClick(m_x, button);
        if (name == QLatin1String("SeniorKey") || name == QLatin1String("SnapTap")) {
            const auto editor = [w, &name]() -> QWidget * {
                if (name == QLatin1String("SeniorKey"))
                    return w->findChild<DSeniorKeysPage *>();
                return w->findChild<DSnapTapPage *>();
            };
            QTRY_VERIFY_WITH_TIMEOUT(editor() && editor()->isVisible(), TavrinTest::scaledMs(10000));
            QVERIFY(QTest::qWaitForWindowExposed(editor()));
            // Its key picker, filled once the editor has loaded: Snap Tap
            // offers the keys of this keyboard's layout.
            const auto pickerCodes = [&editor] {
                QList<int> shown;
                for (DAllKeysItemKey *key : editor()->findChildren<DAllKeysItemKey *>()) {
                    if (key->isVisible())
                        shown << key->keyCode();
                }
                return shown;
            };
            QTRY_VERIFY_WITH_TIMEOUT(!pickerCodes().isEmpty(), TavrinTest::scaledMs(10000));
            if (name == QLatin1String("SnapTap")) {
                for (int code : pickerCodes())
                    QVERIFY2(codes.contains(code) || code == 250, qPrintable(QString::number(code))); // and Fn
                QVERIFY(pickerCodes().contains(4)); // A
            }
            QVERIFY(saveScreen(w, shots + name + QStringLiteral(".png")));
            // Closed with its own close button.
            auto *close = editor()->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
            QVERIFY(close);
            TavrinTest::xClick(m_x, close);
            QTRY_VERIFY(!editor());
            continue;
        }
        const QString pageName = name == QLatin1String("CustomKey") ? QStringLiteral("page_CustomKeys")
                                 : name == QLatin1String("LightConfig") ? QStringLiteral("page_LightsConfig")
                                                                         : QStringLiteral("page_") + name;
        auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        QTRY_COMPARE(stack->currentWidget()->objectName(), pageName);
        QTRY_VERIFY(keysShown());
        QVERIFY(saveScreen(w, shots + name + QStringLiteral(".png")));
    }
}

void TestUserKeyboardX11::refusedLayoutShowsWhyInPlaceOfTheKeys()
{
    // The user's layout gives the Esc key's code to a second key.
    QByteArray layout = builtInLayout(QStringLiteral("KBM129HERGB"));
    const int f1 = layout.indexOf("\"Dec\": 58");
    QVERIFY(f1 > 0);
    layout.replace(f1, int(qstrlen("\"Dec\": 58")), "\"Dec\": 41");
    QVERIFY(installUserKeyboard(QStringLiteral("MyBoard87"), "\"sideLight\": false, \"magnetic\": true", layout));
    QString error;
    QByteArray text;
    QVERIFY(!KeyboardLayout::readModelLayout(QStringLiteral("MyBoard87"), &text, &error));
    QVERIFY2(error.contains(QLatin1String("key code 41 of another key")), qPrintable(error));

    MessageCapture log;
    QVERIFY(!addQuickKeyboard("MyBoard87").isEmpty());
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    const QList<QVariant> opened = showAndWaitForOpen(w);
    QVERIFY(!opened.isEmpty());
    auto *keyLayer = w->findChild<keySelectFrame *>();
    QVERIFY(keyLayer);
    QVERIFY(viewKeyList().isEmpty());
    QLabel *message = nullptr;
    QTRY_VERIFY((message = keyLayer->findChild<QLabel *>()) && message->isVisible());
    QVERIFY2(message->text().contains(QLatin1String("key code 41 of another key")), qPrintable(message->text()));
    // With room to be read where the keys would be.
    QVERIFY2(message->width() >= 400 && message->height() >= message->heightForWidth(message->width()),
             qPrintable(QStringLiteral("%1 x %2").arg(message->width()).arg(message->height())));
    QVERIFY(log.count(QStringLiteral("key code 41 of another key")) > 0);
    QVERIFY(saveScreen(w, QStringLiteral("userkeyboard-refused-layout.png")));
}

TAVRIN_TEST_MAIN(TestUserKeyboardX11)
#include "tst_userkeyboard_x11.moc"
