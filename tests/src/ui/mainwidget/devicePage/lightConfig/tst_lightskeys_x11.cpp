// The lighting page used with the keyboard alone, in the program's window
// on a screen of 1280 x 720 (an X server of its own), in English and in
// Arabic (right to left): every key goes through the X server (XTest), the
// pointer stays off the window and no mouse button is pressed. Tab reaches
// the page's button, an effect, the brightness and speed sliders, the
// swatches (one stop, the arrows among them) and the colour wheel, each
// with its focus ring on the screen; the arrows, End and Space change them.
// The simulated keyboard receives each change in one light-mode report,
// and the profile keeps it. The wheel's marker is read from the screen,
// where the colour chosen is; Page Down and Page Up turn its ring. The
// screen colour's area moves with the arrows and grows with Shift.
//
// Pictures of the page go to build-test/test-screenshots/lights-keys-*.png.

#include "LightsPageRig.h"

#include "../../HostedDialogs.h"

#include "OwnScreen.h"
#include "QtLinguist.h"

#include "lightSettings/colorWheelMath.h"
#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"
#include "ui/mainwidget/devicePage/lightConfig/SVColorArea.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>

// Xlib last: its macros would rename names of the headers above.
#include "X11UserInput.h"

using namespace lightsPageTest;

namespace {

const int kSettle = TavrinTest::scaledMs(20000);

QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QStringLiteral("/lights-keys-") + name + QStringLiteral(".png");
}

QWidget *focus()
{
    return QApplication::focusWidget();
}

} // namespace

class TestLightsKeysX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;
    DMainWidget *m_window = nullptr;

    void press(KeySym sym, bool shift = false) { QVERIFY(TavrinTest::xKey(m_x, sym, shift)); }

    // Tab until `wanted` holds for the focused control, at most `limit` times.
    // For a failure, the controls passed are told.
    bool tabUntil(const std::function<bool(QWidget *)> &wanted, int limit = 200)
    {
        QStringList passed;
        for (int i = 0; i < limit; ++i) {
            QWidget *before = focus();
            if (!TavrinTest::xKey(m_x, XK_Tab)
                || !QTest::qWaitFor([&] { return focus() && focus() != before; }, kSettle))
                break;
            if (wanted(focus()))
                return true;
            passed << focus()->objectName();
        }
        qWarning("Tab passed: %s", qPrintable(passed.join(QLatin1Char(' '))));
        return false;
    }

    bool tabTo(const QWidget *target)
    {
        return tabUntil([target](QWidget *w) { return w == target; });
    }

    // From the focused control to `target` with the arrows, the way it lies
    // on the screen.
    bool arrowTo(const QWidget *target)
    {
        for (int i = 0; i < 20 && focus() != target; ++i) {
            QWidget *before = focus();
            const QRect from(before->mapTo(m_window, QPoint(0, 0)), before->size());
            const QRect to(target->mapTo(m_window, QPoint(0, 0)), target->size());
            KeySym sym = XK_Right;
            if (to.top() > from.bottom())
                sym = XK_Down;
            else if (to.bottom() < from.top())
                sym = XK_Up;
            else if (to.center().x() < from.center().x())
                sym = XK_Left;
            if (!TavrinTest::xKey(m_x, sym)
                || !QTest::qWaitFor([&] { return focus() != before; }, kSettle))
                return false;
        }
        return focus() == target;
    }

    QImage onScreen(const QWidget *widget) const { return TavrinTest::screenImageOf(m_x, widget); }

    // The focus ring around a widget on the screen.
    bool ringShown(const QWidget *widget) const
    {
        return TavrinTest::ringAroundPicture(onScreen(widget), keyboardOperation::ringColor().rgb());
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        const char *why = nullptr;
        m_x = TavrinTest::openXTestDisplay(&why);
        QVERIFY2(m_x, why);
        QCOMPARE(CDrovikHid_Init(), 0);
    }

    void cleanupTestCase()
    {
        if (m_x)
            XCloseDisplay(m_x);
    }

    void cleanup() { drovik::sim::removeAllKeyboards(); }

    void lightsFromTheKeyboard_data()
    {
        QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
        QTest::addColumn<QString>("screen"); // an own screen (OwnScreen.h)
        QTest::newRow("1280x720") << 0 << QStringLiteral("1280x720");
        QTest::newRow("Arabic-1280x720") << int(QtLinguist::Arabic) << QStringLiteral("1280x720");
    }

    void lightsFromTheKeyboard()
    {
        QFETCH(int, language);
        QFETCH(QString, screen);
        if (TavrinTest::ownScreen() != screen) {
            QCOMPARE(TavrinTest::runThisTestOnOwnScreen(screen), 0);
            return;
        }
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
        if (language != 0)
            QVERIFY(linguist.loadLanguage(language));
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });

        const auto window = MainWidgetTest::windowOnKeyboard("KBM210HERGB");
        QVERIFY(window);
        m_window = window->widget.get();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        DDevicePage *page = m_window->findChild<DDevicePage *>();
        const auto board = sim::keyboard(DDevicePageTestAccess::openPath(*page).toLatin1());
        QVERIFY(board);
        // The pointer rests on the window manager's panel, off the window.
        const QRect whole = QGuiApplication::primaryScreen()->geometry();
        XTestFakeMotionEvent(m_x, -1, whole.right(), whole.bottom(), CurrentTime);
        XSync(m_x, False);

        // The lighting page, and the Wave effect on it (it has brightness,
        // speed and colours).
        QVERIFY(tabTo(pagetest::child(*page, "toolButton_LightConfig")));
        press(XK_space);
        auto *lights = page->findChild<DLightsConfigPage *>();
        QTRY_VERIFY_WITH_TIMEOUT(lights && lights->isVisible(), kSettle);
        QVERIFY(tabTo(pagetest::child(*lights, "toolButton_Wave")));
        press(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(lights->keyboardModeCode(), 2, kSettle);
        QVERIFY(pagetest::drainTransport(*page));
        const QByteArray profileFile = QFile::encodeName(DDevicePageTestAccess::profileFile(*page));
        const QByteArray profile = QByteArray::number(DDevicePageTestAccess::currentProfile(*page));
        const auto stored = [&] {
            colorInfoData record{};
            if (!CDrovikXML_SelectProfileColorDataInfo(profileFile.constData(), profile.constData(), 0, 2, &record))
                record.modeCode = -1;
            return record;
        };
        QCOMPARE(stored().modeCode, 2);
        const auto storedColour = [&] {
            const colorInfoData record = stored();
            return QColor(record.color1R, record.color1G, record.color1B);
        };
        // The light-mode reports the keyboard has received since the last
        // look, once every report queued has reached it.
        const auto reportsSinceLastLook = [&] {
            QList<QByteArray> reports;
            if (pagetest::drainTransport(*page))
                reports = pagetest::commands(*board, 0x06);
            board->clearReceivedReports();
            return reports;
        };
        reportsSinceLastLook();

        // Brightness and speed: Tab reaches each slider, which shows the
        // ring; an arrow or End moves it, sent once and stored when the key
        // is let go.
        struct
        {
            sliderCustomWidget *slider;
            const char *name;
            int byte;
            int colorInfoData::*field;
        } const sliders[] = {{lights->brightnessSlider(), "brightness", 7, &colorInfoData::brightness},
                             {lights->speedSlider(), "speed", 8, &colorInfoData::speed}};
        for (const auto &entry : sliders) {
            const int before = stored().*entry.field;
            const int last = entry.slider->positionNum() + 1;
            QVERIFY2(tabTo(entry.slider), entry.name);
            QTRY_VERIFY2_WITH_TIMEOUT(ringShown(entry.slider), entry.name, kSettle);
            QVERIFY(onScreen(m_window).save(screenshotPath(row + QLatin1Char('-') + QLatin1String(entry.name))));
            // Brightness one step up (down at the top), speed to the end
            // (the start when it is there).
            int expected = 0;
            if (entry.byte == 7) {
                expected = before < last ? before + 1 : before - 1;
                press(before < last ? XK_Right : XK_Left);
            } else {
                expected = before < last ? last : 1;
                press(before < last ? XK_End : XK_Home);
            }
            QTRY_COMPARE_WITH_TIMEOUT(stored().*entry.field, expected, kSettle);
            const QList<QByteArray> reports = reportsSinceLastLook();
            QCOMPARE(reports.size(), 1);
            QCOMPARE(int(quint8(reports.at(0).at(entry.byte))), expected - 1);
        }

        // The swatches: one Tab stop entered at the first, the arrows among
        // them, Space chooses one.
        auto *first = lights->findChild<QLabel *>(QStringLiteral("label_Color01"));
        auto *paleGreen = lights->findChild<QLabel *>(QStringLiteral("label_Color05"));
        QVERIFY(first && paleGreen);
        QVERIFY(tabUntil([](QWidget *w) { return w->objectName().startsWith(QLatin1String("label_Color")); }));
        QCOMPARE(focus(), static_cast<QWidget *>(first));
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(first), kSettle);
        QVERIFY(arrowTo(paleGreen));
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(paleGreen), kSettle);
        QVERIFY(onScreen(m_window).save(screenshotPath(row + QStringLiteral("-swatch"))));
        press(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(storedColour(), QColor(170, 255, 170), kSettle);
        QList<QByteArray> reports = reportsSinceLastLook();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).mid(9, 3).toHex(), QByteArray("aaffaa"));

        // The wheel: its marker shows where the swatch's colour is; the
        // arrows move it towards the middle and pick the colour there, one
        // report and one store for each key let go.
        SVColorArea *wheel = lights->colorWheel();
        QVERIFY(tabTo(wheel));
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(wheel), kSettle);
        QVERIFY(onScreen(wheel).save(screenshotPath(row + QStringLiteral("-wheel-swatch"))));
        const QPoint marked = wheel->markerPosition();
        QTRY_VERIFY_WITH_TIMEOUT((QPointF(marked) - drawnMarkerCentre(onScreen(wheel), 38)).manhattanLength() <= 2,
                                 kSettle);
        QVERIFY(nearColour(onScreen(wheel).pixelColor(marked), QColor(170, 255, 170), 16));
        const KeySym across = marked.x() < 60 ? XK_Right : XK_Left;
        const KeySym upOrDown = marked.y() < 60 ? XK_Down : XK_Up;
        const QPoint moved =
            marked + QPoint(marked.x() < 60 ? 2 : -2, marked.y() < 60 ? 1 : -1) * SVColorArea::kArrowStep;
        press(across);
        QTRY_VERIFY_WITH_TIMEOUT(storedColour() != QColor(170, 255, 170), kSettle);
        QCOMPARE(reportsSinceLastLook().size(), 1);
        press(across);
        press(upOrDown);
        const auto shown = [lights] {
            const auto value = [lights](const char *name) {
                return lights->findChild<QLineEdit *>(QLatin1String(name))->text().toInt();
            };
            return QColor(value("lineEdit_R"), value("lineEdit_G"), value("lineEdit_B"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(wheel->markerPosition() == moved && storedColour() == shown(), kSettle);
        reports = reportsSinceLastLook();
        QCOMPARE(reports.size(), 2);
        // Drawn there on the screen, with the colour chosen inside it.
        QTRY_VERIFY_WITH_TIMEOUT((QPointF(moved) - drawnMarkerCentre(onScreen(wheel), 38)).manhattanLength() <= 2,
                                 kSettle);
        const QColor there = onScreen(wheel).pixelColor(moved);
        QCOMPARE(storedColour(), there);
        QByteArray sent;
        sent.append(char(there.red())).append(char(there.green())).append(char(there.blue()));
        QCOMPARE(reports.last().mid(9, 3).toHex(), sent.toHex());
        QVERIFY(there != QColor(170, 255, 170));
        QVERIFY(onScreen(m_window).save(screenshotPath(row + QStringLiteral("-wheel"))));
        QVERIFY(onScreen(wheel).save(screenshotPath(row + QStringLiteral("-wheel-close"))));

        // The ring: Page Down turns the knob a step down, darker, Page Up
        // back up, as a drag on the ring does: sent and stored once for
        // each key let go. At the top the colour is the one picked.
        const QImage knobAtTop = onScreen(wheel);
        const struct
        {
            KeySym key;
            int position;
        } turns[] = {{XK_Page_Down, SVColorArea::kPageStep}, {XK_Page_Down, 2 * SVColorArea::kPageStep},
                     {XK_Page_Up, SVColorArea::kPageStep}, {XK_Page_Up, 0}};
        for (const auto &turn : turns) {
            const QColor dimmed = colorWheel::atRingPosition(there, turn.position);
            // In whole 8-bit channels, as stored and shown.
            const QColor expected = turn.position == 0 ? there : QColor(dimmed.red(), dimmed.green(), dimmed.blue());
            const double from = wheel->ringPosition();
            press(turn.key);
            QTRY_COMPARE_WITH_TIMEOUT(wheel->ringPosition(), double(turn.position), kSettle);
            QTRY_COMPARE_WITH_TIMEOUT(storedColour(), expected, kSettle);
            QCOMPARE(shown(), expected);
            reports = reportsSinceLastLook();
            QCOMPARE(reports.size(), 1);
            sent.clear();
            sent.append(char(expected.red())).append(char(expected.green())).append(char(expected.blue()));
            QCOMPARE(reports.last().mid(9, 3).toHex(), sent.toHex());
            if (turn.position != 0 && from == 0) {
                // The knob is drawn where it went.
                QTRY_VERIFY_WITH_TIMEOUT(onScreen(wheel) != knobAtTop, kSettle);
                QVERIFY(onScreen(wheel).save(screenshotPath(row + QStringLiteral("-wheel-ring"))));
            }
        }
        QCOMPARE(wheel->markerPosition(), moved);

        // The screen colour's area: Tab reaches the picker of the screen;
        // the arrows move its selection and Shift with an arrow grows it,
        // stored when the key is let go, as a drag stores it.
        // (behind the expander of the computed effects)
        QVERIFY(tabTo(pagetest::child(*lights, "toolButton_CustomLed")));
        press(XK_space);
        QVERIFY(tabTo(pagetest::child(*lights, "toolButton_ExpandCollectDesktopColor")));
        press(XK_space);
        DPluginWidget *picker = lights->screenAreaPicker();
        QTRY_VERIFY_WITH_TIMEOUT(picker->isVisible() && picker->hasSelection(), kSettle);
        QCOMPARE(picker->accessibleName().isEmpty(), false);
        const auto storedArea = [&] {
            desktopAreaColorCollectInfo area{};
            if (!CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(profileFile.constData(),
                                                                                     profile.constData(), &area))
                return QRect();
            return QRect(area.x, area.y, area.width, area.height);
        };
        QVERIFY(tabTo(picker));
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(picker), kSettle);
        const QRect area = picker->getSelectArea();
        press(XK_Right);
        QTRY_COMPARE_WITH_TIMEOUT(storedArea(), area.translated(2, 0), kSettle);
        press(XK_Right);
        press(XK_Down);
        QTRY_COMPARE_WITH_TIMEOUT(storedArea(), area.translated(4, 2), kSettle);
        press(XK_Down, true);
        QTRY_VERIFY_WITH_TIMEOUT(storedArea().height() == area.height() + 2, kSettle);
        QCOMPARE(storedArea().topLeft(), area.topLeft() + QPoint(4, 2));
        QVERIFY(storedArea().width() > area.width());
        QCOMPARE(storedArea(), picker->getSelectArea());
        QVERIFY(onScreen(m_window).save(screenshotPath(row + QStringLiteral("-screen-area"))));
        m_window = nullptr;
    }
};

TAVRIN_TEST_MAIN(TestLightsKeysX11)
#include "tst_lightskeys_x11.moc"
