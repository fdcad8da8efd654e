// Keys chosen on the keyboard picture by a drag that starts on a key, on a
// real X server (XTest): on the trigger page and on the lighting page with
// the custom effect, the drag takes every key it crosses, and what the page
// does next reaches those keys on the simulated keyboard, and no other.
//
// Pictures of the band and of the chosen keys go to build-test/test-screenshots/.

#include "DevicePageFixture.h"

#include "TestFiles.h"
#include "X11UserInput.h"

#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "ui/widgets/keyboardOperation.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM065HERGB";

int place(const keyboardButCustom *key)
{
    return key->getGridRow() * 22 + key->getGridColumn();
}

QList<int> codesOf(const QList<keyboardButCustom *> &keys)
{
    QList<int> codes;
    for (const keyboardButCustom *key : keys)
        codes << key->getKeyCode();
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

class TestKeyDragX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        m_x = XOpenDisplay(nullptr);
        QVERIFY2(m_x, "no X display");
        int event = 0, error = 0, major = 0, minor = 0;
        QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
        dataManager();
        // Tab and the arrows as the program's window has them.
        keyboardOperation::install();
    }
    void cleanupTestCase()
    {
        if (m_x)
            XCloseDisplay(m_x);
    }
    void init() { startWithoutKeyboards(); }
    void cleanup()
    {
        // The button is up whatever a failed check left behind.
        if (m_x) {
            XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
            XSync(m_x, False);
        }
        m_page.reset();
        sim::removeAllKeyboards();
    }

    // Trigger page: a drag from "1" to "4" chooses 1, 2, 3 and 4; the travel
    // typed next goes to those four keys.
    void dragFromAKeyOnTheTriggerPage()
    {
        openKeyboard();
        TavrinTest::xClick(m_x, child(*m_page, "toolButton_TriggerSetting"));
        DTriggerSettingPage *trigger = DDevicePageTestAccess::triggerPage(*m_page);
        QTRY_VERIFY_WITH_TIMEOUT(trigger->isVisible(), TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(overlay()->isDragAreaEnabled(), TavrinTest::scaledMs(10000));

        const QMap<int, keyboardButCustom *> keys = viewKeyMap();
        dragAcross(keys.value(30), keys.value(33), QStringLiteral("keydrag-trigger-band.png"));
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(view()->getSelectedKeys()), (QList<int>{30, 31, 32, 33}),
                                  TavrinTest::scaledMs(10000));
        QVERIFY(saveScreen(QStringLiteral("keydrag-trigger-chosen.png")));

        const auto board = sim::keyboard(m_simPath);
        const int untouched = board->state().triggers.at(place(keys.value(34))).press;
        board->clearReceivedReports();
        QLineEdit *travel = trigger->travelBox()->lineEdit();
        travel->clear();
        QTest::keyClicks(travel, QStringLiteral("1.20"));

        QByteArray mask(22, '\0');
        for (int code : {30, 31, 32, 33}) {
            const keyboardButCustom *key = keys.value(code);
            mask[key->getGridColumn()] = char(mask.at(key->getGridColumn()) | (1 << key->getGridRow()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!magneticReports(*board, 0).isEmpty(), TavrinTest::scaledMs(10000));
        QCOMPARE(magneticReports(*board, 0).last().mid(7, 22).toHex(' '), mask.toHex(' '));
        for (int code : {30, 31, 32, 33})
            QTRY_COMPARE_WITH_TIMEOUT(board->state().triggers.at(place(keys.value(code))).press, 120,
                                      TavrinTest::scaledMs(10000));
        QCOMPARE(board->state().triggers.at(place(keys.value(34))).press, untouched);
    }

    // Lighting page, custom effect: a drag from Q to R chooses Q, W, E and
    // R; the colour picked next lights those four keys on the keyboard.
    void dragFromAKeyOnTheLightingPage()
    {
        openKeyboard();
        openCustomLight();
        auto *lights = m_page->findChild<DLightsConfigPage *>();

        const QMap<int, keyboardButCustom *> keys = viewKeyMap();
        dragAcross(keys.value(20), keys.value(21), QStringLiteral("keydrag-lights-band.png"));
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(view()->getSelectedKeys()), (QList<int>{8, 20, 21, 26}),
                                  TavrinTest::scaledMs(10000));

        QWidget *swatch = child(*lights, "label_Color07"); // 0, 255, 0
        QVERIFY(swatch && swatch->isVisible());
        TavrinTest::xClick(m_x, swatch);
        const auto board = sim::keyboard(m_simPath);
        const auto colourAt = [&](int code) {
            return board->state().keyFrameColors.mid(place(keys.value(code)) * 3, 3).toHex();
        };
        // Green, as the keyboard's brightness shows it: no red, no blue.
        const auto green = [&](int code) {
            const QByteArray c = board->state().keyFrameColors.mid(place(keys.value(code)) * 3, 3);
            return c.size() == 3 && c.at(0) == 0 && c.at(1) != 0 && c.at(2) == 0;
        };
        for (int code : {20, 26, 8, 21})
            QTRY_VERIFY2_WITH_TIMEOUT(green(code), colourAt(code).constData(), TavrinTest::scaledMs(20000));
        // T, beside R, and A, under Q, keep their colours.
        QVERIFY2(!green(23), colourAt(23).constData());
        QVERIFY2(!green(4), colourAt(4).constData());
        QVERIFY(saveScreen(QStringLiteral("keydrag-lights-chosen.png")));
    }

    // The same page with the keyboard alone, while the drag area takes the
    // pointer: Tab reaches the picture (at its first control in reading
    // order: on a keyboard with a side light an LED of the row above the
    // keys, from where Down goes on to the keys), the ring shows on the
    // focused key, Space chooses it and again lets it go; the pointer is not
    // used.
    void chooseAKeyWithTheKeyboardOnTheLightingPage_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("entersAtAnLed");
        QTest::newRow("without a side light") << kModel << false;
        QTest::newRow("with a side light") << QByteArray("KBM210HERGB") << true;
    }
    void chooseAKeyWithTheKeyboardOnTheLightingPage()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, entersAtAnLed);
        openKeyboard(model);
        openCustomLight();
        QVERIFY(view()->getSelectedKeys().isEmpty());
        QWidget *entered = nullptr;
        for (int i = 0; i < 200 && !entered; ++i) {
            QWidget *before = QApplication::focusWidget();
            QVERIFY(TavrinTest::xKey(m_x, XK_Tab));
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; },
                                    TavrinTest::scaledMs(10000)));
            QWidget *focus = QApplication::focusWidget();
            if (qobject_cast<keyboardButCustom *>(focus) || qobject_cast<sideLightButtonCustom *>(focus))
                entered = focus;
        }
        QVERIFY2(entered, "Tab did not reach the picture");
        QCOMPARE(qobject_cast<sideLightButtonCustom *>(entered) != nullptr, entersAtAnLed);
        if (entersAtAnLed) {
            QVERIFY(TavrinTest::xKey(m_x, XK_Down));
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() != entered; },
                                    TavrinTest::scaledMs(10000)));
        }
        auto *key = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
        QVERIFY2(key, "the focus is on no key of the picture");
        // The user sees where the focus is: the ring around the key.
        QTRY_VERIFY2_WITH_TIMEOUT(ringShown(key), "no focus ring on the focused key", TavrinTest::scaledMs(10000));
        QVERIFY(TavrinTest::xKey(m_x, XK_space));
        QTRY_COMPARE_WITH_TIMEOUT(view()->getSelectedKeys(), QList<keyboardButCustom *>{key},
                                  TavrinTest::scaledMs(10000));
        QVERIFY(TavrinTest::xKey(m_x, XK_space));
        QTRY_VERIFY_WITH_TIMEOUT(view()->getSelectedKeys().isEmpty(), TavrinTest::scaledMs(10000));
    }

private:
    void openCustomLight()
    {
        TavrinTest::xClick(m_x, child(*m_page, "toolButton_LightConfig"));
        auto *lights = m_page->findChild<DLightsConfigPage *>();
        QVERIFY(lights);
        QTRY_VERIFY_WITH_TIMEOUT(lights->isVisible(), TavrinTest::scaledMs(10000));
        QWidget *custom = child(*lights, "toolButton_ExpandCustomLight");
        QTRY_VERIFY_WITH_TIMEOUT(custom->isVisible(), TavrinTest::scaledMs(10000));
        TavrinTest::xClick(m_x, custom);
        QTRY_COMPARE_WITH_TIMEOUT(lights->keyboardModeCode(), 10, TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(overlay()->isDragAreaEnabled(), TavrinTest::scaledMs(10000));
    }

    void openKeyboard(const QByteArray &model = kModel)
    {
        m_simPath = sim::addKeyboard(keyboard(model));
        m_page = openPage(path(m_simPath));
        QVERIFY(!DDevicePageTestAccess::openPath(*m_page).isEmpty());
        m_page->show();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }

    hidDeviceJoinFrame *view() const { return DDevicePageTestAccess::keyboardView(*m_page); }
    dragShowArea *overlay() const { return m_page->findChild<dragShowArea *>(); }

    void pointerTo(const QPoint &global)
    {
        const qreal scale = m_page->devicePixelRatioF();
        XTestFakeMotionEvent(m_x, -1, qRound(global.x() * scale), qRound(global.y() * scale), CurrentTime);
        XSync(m_x, False);
    }

    // Every X event sent so far has been handled by the program.
    void settle() { QVERIFY(TavrinTest::settleX11Focus(m_x, m_page->winId())); }

    // The user's drag: the pointer onto the middle of `from`, the button
    // down, the pointer in steps to the middle of `to`, the button up.
    void dragAcross(keyboardButCustom *from, keyboardButCustom *to, const QString &bandShot)
    {
        QVERIFY(from && to);
        QVERIFY(view()->getSelectedKeys().isEmpty());
        const QPoint start = from->mapToGlobal(from->rect().center());
        const QPoint end = to->mapToGlobal(to->rect().center());
        pointerTo(start);
        QTRY_COMPARE_WITH_TIMEOUT(view()->hoveredKey(), from, TavrinTest::scaledMs(10000));
        const QImage before = screen();
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XSync(m_x, False);
        settle();
        for (int step = 1; step <= 8; ++step)
            pointerTo(start + (end - start) * step / 8);
        settle();
        QVERIFY(overlay()->isDragging());
        QVERIFY(saveScreen(bandShot));
        // The band shows over the keys: along its middle third (past the
        // key it starts on) the screen is near the band's colour (its line
        // is blended over two rows) and nearer to it than before the press.
        const QRect band = overlay()->rubberBand().normalized();
        const QPoint bandAt = overlay()->mapToGlobal(band.topLeft()) * m_page->devicePixelRatioF();
        const QImage during = screen();
        const QColor ink = overlay()->rectColor();
        const auto distance = [&](const QImage &image, int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue());
        };
        const int width = qRound(band.width() * m_page->devicePixelRatioF());
        int samples = 0;
        int nearer = 0;
        for (int x = bandAt.x() + width / 3; x < bandAt.x() + 2 * width / 3; ++x, ++samples) {
            bool closer = false;
            for (int y = bandAt.y() - 1; y <= bandAt.y() + 1; ++y)
                closer =
                    closer || (distance(during, x, y) <= 160 && distance(during, x, y) + 60 < distance(before, x, y));
            nearer += closer ? 1 : 0;
        }
        QVERIFY2(samples > 10 && nearer >= samples * 9 / 10,
                 qPrintable(QStringLiteral("band seen at %1 of %2 points").arg(nearer).arg(samples)));
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay()->isDragging(), TavrinTest::scaledMs(10000));
    }

    QImage screen() const { return m_page->screen()->grabWindow(0).toImage(); }

    // The focus ring's colour along both sides and the top of `widget` on
    // the screen.
    bool ringShown(const QWidget *widget) const
    {
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        const qreal scale = m_page->devicePixelRatioF();
        const QImage picture = screen();
        const QRect area(qRound(at.x() * scale), qRound(at.y() * scale), qRound(widget->width() * scale),
                         qRound(widget->height() * scale));
        const QRgb ring = keyboardOperation::ringColor().rgb() & 0xffffff;
        for (const QPoint &p : {QPoint(area.left(), area.center().y()), QPoint(area.right(), area.center().y()),
                                QPoint(area.center().x(), area.top())}) {
            if (!picture.rect().contains(p) || (picture.pixel(p) & 0xffffff) != ring)
                return false;
        }
        return true;
    }

    bool saveScreen(const QString &name)
    {
        m_page->repaint();
        return m_page->screen()->grabWindow(0).toImage().save(TavrinTest::screenshotPath(name));
    }

    Display *m_x = nullptr;
    QByteArray m_simPath;
    std::unique_ptr<DDevicePage> m_page;
};

TAVRIN_TEST_MAIN(TestKeyDragX11)
#include "tst_keydrag_x11.moc"
