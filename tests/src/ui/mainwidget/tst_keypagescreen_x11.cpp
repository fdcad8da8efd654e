// The key page on a screen of 1280 x 720 of its own (OwnScreen.h), in
// English and in Arabic, used through the X server: on the FN layer a click
// on a key the keyboard keeps there says why it cannot be remapped, in a
// notice inside the window; the focus ring that Tab draws around a layer
// button, read from the screen, leaves the button's text clear. Pictures of
// both go to test-screenshots/.

#include "FocusRingPixels.h"
#include "HostedDialogs.h"
#include "MainWidgetFixture.h"
#include "OwnScreen.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "QtLinguist.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/keyboardOperation.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QX11Info>

#include "X11UserInput.h"

using namespace MainWidgetTest;

namespace {

const QString kScreen = QStringLiteral("1280x720");

// What the screen shows of a widget, where the X server has its window.
QImage onScreen(Display *x, const QWidget *widget)
{
    const QPoint inWindow = widget->mapTo(widget->window(), QPoint(0, 0));
    int atX = 0;
    int atY = 0;
    ::Window child = 0;
    XTranslateCoordinates(x, ::Window(widget->window()->winId()), DefaultRootWindow(x), inWindow.x(), inWindow.y(), &atX,
                          &atY, &child);
    return widget->screen()->grabWindow(0, atX, atY, widget->width(), widget->height()).toImage();
}

} // namespace

class TestKeyPageScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void cleanup() { drovik::sim::removeAllKeyboards(); }
    void reasonAndRingOnASmallScreen_data();
    void reasonAndRingOnASmallScreen();
};

void TestKeyPageScreen::reasonAndRingOnASmallScreen_data()
{
    QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
    QTest::newRow("English") << 0;
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

void TestKeyPageScreen::reasonAndRingOnASmallScreen()
{
    QFETCH(int, language);
    if (TavrinTest::ownScreen() != kScreen) {
        QCOMPARE(TavrinTest::runThisTestOnOwnScreen(kScreen), 0);
        return;
    }
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    if (language != 0)
        QVERIFY(linguist.loadLanguage(language));
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const auto window = windowOnKeyboard("KBM210HERGB");
    QVERIFY(window);
    DMainWidget *w = window->widget.get();
    const QRect free = w->screen()->availableGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(free.contains(w->frameGeometry()), TavrinTest::scaledMs(10000));
    auto *page = w->findChild<DDevicePage *>();
    auto *keys = w->findChild<DCustomKeysPage *>();
    QVERIFY(page && keys);
    QTRY_VERIFY(keys->isVisible());
    auto *fnLayer = keys->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"));
    auto *toast = page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(fnLayer && toast);
    const QString tag = QStringLiteral("%1-%2").arg(kScreen, QString::fromLatin1(QTest::currentDataTag()));

    Display *x = QX11Info::display();
    TavrinTest::XUserHand hand(x);
    // The FN layer, then a key the keyboard keeps there, clicked.
    QVERIFY(hand.click(fnLayer));
    keyboardButCustom *kept = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (keyboardButCustom *key : viewKeyList()) {
                if (key && key->isVisible() && key->getKeyCode() > 0 && !key->isKeyUsable()) {
                    kept = key;
                    return true;
                }
            }
            return false;
        }(),
        TavrinTest::scaledMs(10000));
    const int chosenBefore = dataManager()->getSelectedKeyCode();
    QVERIFY(hand.click(kept));
    const QString reason = QCoreApplication::translate(
        "keySelectFrame", "On the FN layer this key keeps the keyboard's own function; it can be remapped on the default "
                          "layer.");
    QTRY_COMPARE_WITH_TIMEOUT(toast->text(), reason, TavrinTest::scaledMs(10000));
    QTRY_VERIFY_WITH_TIMEOUT(toast->isVisible(), TavrinTest::scaledMs(10000));
    QCOMPARE(dataManager()->getSelectedKeyCode(), chosenBefore);
    // The notice lies inside the window, its text whole.
    const QRect noticeAt(toast->mapTo(w, QPoint(0, 0)), toast->size());
    QVERIFY2(w->rect().contains(noticeAt), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(noticeAt.x())
                                                         .arg(noticeAt.y())
                                                         .arg(noticeAt.width())
                                                         .arg(noticeAt.height())));
    QCoreApplication::processEvents();
    QVERIFY(w->screen()->grabWindow(0).toImage().save(
        TavrinTest::screenshotPath(QStringLiteral("screen-%1-key-page-fn-reason.png").arg(tag))));

    // The keyboard alone: the pointer in a corner, Tab to the layer button.
    XTestFakeMotionEvent(x, -1, w->screen()->geometry().right(), w->screen()->geometry().bottom(), CurrentTime);
    XSync(x, False);
    // (The click may have left the focus on the button: Tab goes round to it.)
    for (int i = 0; i < 200 && (i == 0 || QApplication::focusWidget() != fnLayer); ++i) {
        QWidget *before = QApplication::focusWidget();
        QVERIFY(hand.tap(XK_Tab));
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, TavrinTest::scaledMs(10000)));
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fnLayer));
    QVERIFY(keyboardOperation::focusRingShown());
    const QRgb ring = keyboardOperation::ringColor().rgb() & 0xffffff;
    QTRY_VERIFY_WITH_TIMEOUT((onScreen(x, fnLayer).pixel(fnLayer->width() / 2, 0) & 0xffffff) == ring,
                             TavrinTest::scaledMs(10000));
    const QImage ringed = onScreen(x, fnLayer);
    QVERIFY(w->screen()->grabWindow(0).toImage().save(
        TavrinTest::screenshotPath(QStringLiteral("screen-%1-key-page-layer-ring.png").arg(tag))));
    QVERIFY(hand.tap(XK_Tab));
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != fnLayer, TavrinTest::scaledMs(10000));
    QTRY_VERIFY_WITH_TIMEOUT((onScreen(x, fnLayer).pixel(fnLayer->width() / 2, 0) & 0xffffff) != ring,
                             TavrinTest::scaledMs(10000));
    const QImage plain = onScreen(x, fnLayer);
    ringed.save(TavrinTest::screenshotPath(QStringLiteral("screen-%1-layer-button-ring.png").arg(tag)));
    plain.save(TavrinTest::screenshotPath(QStringLiteral("screen-%1-layer-button.png").arg(tag)));
    // The text lies inside what the ring leaves free.
    QString where;
    QVERIFY2(TavrinTest::textClearOfRing(plain, ringed, keyboardOperation::ringInnerColor(), &where), qPrintable(where));
}

TAVRIN_TEST_MAIN(TestKeyPageScreen)
#include "tst_keypagescreen_x11.moc"
