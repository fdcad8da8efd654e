// Every window and dialog of the program walked with the keyboard alone, on
// an X server of its own of 1280 x 720 (OwnScreen.h), in English and in
// Arabic: each is opened the way a user opens it without the mouse (Tab to
// the button, Return), then Tab goes round the whole cycle and Shift+Tab
// back once, the arrows go through each group that is one Tab stop (the
// keys of the keyboard picture, the swatches), and the arrows through a
// menu. Every key goes through the X server (XTest); the pointer stays in a
// corner. The verdict: every control of the window that the mouse works
// (OperableControls.h: shown, enabled, with a role of a control; a combo
// box's field or a spin box's field through its owner) had the focus at
// some point. What the keyboard does not reach is listed per window.
//
// Pictures of some windows with the focus ring go to test-screenshots/.

#include "HostedDialogs.h"
#include "MainWidgetFixture.h"
#include "OperableControls.h"
#include "OwnScreen.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "QtLinguist.h"

#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DParameterConfigDia.h"
#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/widgets/keyboardOperation.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QButtonGroup>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QX11Info>

#include <xcb/xproto.h>

#include "X11UserInput.h"

using namespace MainWidgetTest;

namespace {

const QString kScreen = QStringLiteral("1280x720");

QWidget *focus() { return QApplication::focusWidget(); }

// Keys through the X server, each handled by the program before press()
// returns: after the key a message goes to the program on the same
// connection, which the server hands it after the key; once the program has
// seen it, the key's events have arrived and are handled with the events
// queued meanwhile.
class Keys : public QAbstractNativeEventFilter
{
public:
    explicit Keys(Display *x) : m_x(x), m_atom(XInternAtom(x, "TAVRIN_TEST_KEY_HANDLED", False))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Keys() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    // Any window of the program: the messages go there.
    void setWindow(unsigned long window) { m_window = window; }

    bool press(KeySym sym, bool shift = false)
    {
        QElapsedTimer took;
        took.start();
        const auto count = qScopeGuard([&] {
            ++presses;
            pressMs += took.elapsed();
            if (took.elapsed() > 300)
                qInfo() << "slow key" << sym << took.elapsed() << "ms";
        });
        if (!TavrinTest::xKey(m_x, sym, shift))
            return false;
        return handled();
    }
    int presses = 0;
    qint64 pressMs = 0;

    bool handled()
    {
        const long serial = ++m_sent;
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = m_atom;
        event.xclient.format = 32;
        event.xclient.data.l[0] = serial;
        XSendEvent(m_x, m_window, False, NoEventMask, &event);
        XSync(m_x, False);
        // A key that opens a dialog of its own event loop returns from here
        // once that dialog has closed.
        if (!QTest::qWaitFor([&] { return m_seen.contains(serial); }, TavrinTest::scaledMs(20000)))
            return false;
        m_seen.remove(serial);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return true;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (client->type != m_atom)
            return false;
        m_seen.insert(long(client->data.data32[0]));
        return true;
    }

private:
    Display *m_x;
    Atom m_atom;
    unsigned long m_window = 0;
    long m_sent = 0;
    QSet<long> m_seen;
};

// The controls of `window` the mouse works: the operable controls, and the
// entries of a menu made of labels (which take the focus).
QList<QWidget *> mouseControls(QWidget *window)
{
    QList<QWidget *> controls = operableWidgets(window);
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->window() == window && label->isVisible() && label->isEnabled() && (label->focusPolicy() & Qt::TabFocus)
            && !controls.contains(label))
            controls << label;
    }
    return controls;
}

QString describe(QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(pathOf(control), iface ? roleName(iface->role()) : QStringLiteral("?"),
             iface ? iface->text(QAccessible::Name).trimmed() : QString());
}

// The stop of the Tab cycle a control belongs to: its group, or itself.
QObject *stopOf(QWidget *control)
{
    QWidget *group = singleTabStopGroupOf(control);
    return group ? static_cast<QObject *>(group) : control;
}

// Findings known and not mended yet: listed as such, not counted. Any
// other finding fails the test. None is open now; an entry says why it
// is left.
const QList<QRegularExpression> kStillOpen = {};

bool isStillOpen(const QString &finding)
{
    return isKnownFinding(kStillOpen, finding);
}

class Walker
{
public:
    explicit Walker(Keys &keys) : m_keys(keys) { }

    QMap<QString, QStringList> findings; // window -> what is out of reach
    QStringList walked; // the windows walked, in order
    int controls = 0; // controls judged

    bool press(KeySym sym, bool shift = false) { return m_keys.press(sym, shift); }

    // The findings that are not known ones.
    int count() const
    {
        int n = 0;
        for (const QStringList &found : findings) {
            for (const QString &finding : found)
                n += isStillOpen(finding) ? 0 : 1;
        }
        return n;
    }

    void list() const
    {
        for (auto it = findings.cbegin(); it != findings.cend(); ++it) {
            if (it.value().isEmpty())
                continue;
            qWarning().noquote() << it.key() + QLatin1Char(':');
            for (const QString &finding : it.value())
                qWarning().noquote() << (isStillOpen(finding) ? "   (known, not mended)" : "  ") << finding;
        }
        qInfo().noquote() << "walked:" << walked.join(QStringLiteral(", "));
    }

    // Whether `control` had the focus in the window walked last.
    bool hadFocus(QWidget *control) const { return reached(control); }

    // Tab (Shift+Tab) until `target` has the focus, at most `limit` times.
    bool tabTo(QWidget *target, int limit = 300, bool back = false)
    {
        for (int i = 0; i < limit && focus() != target; ++i) {
            if (!press(XK_Tab, back))
                return false;
        }
        return focus() == target;
    }

    // The window walked with the keys: every control of it the mouse works
    // had the focus, or a finding under `name` says which did not.
    void walkWindow(const QString &name, QWidget *window)
    {
        QElapsedTimer took;
        took.start();
        const auto log = qScopeGuard([&] {
            qInfo().noquote() << name << "walked:" << m_focused.size() << "controls had the focus," << took.elapsed()
                              << "ms;" << m_keys.presses << "keys in" << m_keys.pressMs << "ms";
        });
        walked << name;
        QStringList &found = findings[name];
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, TavrinTest::scaledMs(20000))) {
            found << QStringLiteral("the window does not become active");
            return;
        }
        m_focused.clear();
        if (!focus() || focus()->window() != window)
            press(XK_Tab);
        QWidget *first = focus();
        // What opened the window or page leaves the focus on a control of
        // it: on anything else (a page of a stack) the ring shows nowhere
        // and Tab starts again at the top.
        if (first && first->window() == window && !singleTabStopGroupOf(first)
            && !keyboardOperation::tabOrder(window).contains(first)) {
            found << QStringLiteral("the focus is left on %1, which is no stop of Tab").arg(describe(first));
            press(XK_Tab);
            first = focus();
        }
        if (!first || first->window() != window) {
            found << QStringLiteral("Tab gives no control of the window the focus");
            return;
        }
        see(first);
        QList<QObject *> stops{stopOf(first)};
        bool round = false;
        bool caught = false;
        for (int i = 0; i < 400; ++i) {
            QWidget *before = focus();
            press(XK_Tab);
            QWidget *now = focus();
            if (!now || now->window() != window) {
                found << QStringLiteral("Tab takes the focus out of the window (after %1)").arg(describe(before));
                break;
            }
            see(now);
            if (stopOf(now) == stops.first()) {
                round = true;
                break;
            }
            if (now == before) {
                found << QStringLiteral("Tab is caught in %1").arg(describe(now));
                caught = true;
                break;
            }
            stops << stopOf(now);
        }
        if (round && stops.size() > 1) {
            press(XK_Tab, true);
            if (!focus() || stopOf(focus()) != stops.last())
                found << QStringLiteral("Shift+Tab from %1 does not go back to %2 but to %3")
                             .arg(describe(first), stops.last()->objectName(),
                                  focus() ? describe(focus()) : QStringLiteral("nothing"));
        } else if (caught) {
            // The rest of the cycle from the other side.
            for (int i = 0; i < 400 && focus() && focus()->window() == window; ++i) {
                QWidget *before = focus();
                press(XK_Tab, true);
                if (focus() == before || (focus() && stopOf(focus()) == stops.first()))
                    break;
                if (focus())
                    see(focus());
            }
        } else if (!round) {
            QStringList last;
            for (int i = 0; i < stops.size(); ++i)
                last << QStringLiteral("%1 @%2").arg(stops.at(i)->isWidgetType() ? describe(static_cast<QWidget *>(stops.at(i))) : QString()).arg(quintptr(stops.at(i)), 0, 16);
            found << QStringLiteral("Tab does not come round in 400 presses; the last: %1")
                         .arg(last.join(QStringLiteral(", ")));
        }

        for (QWidget *control : mouseControls(window)) {
            ++controls;
            if (!reached(control))
                found << QStringLiteral("%1: the keyboard never reaches it").arg(describe(control));
        }
    }

    // A menu: Down through every entry, each one active once.
    void walkMenu(const QString &name, QMenu *menu)
    {
        walked << name;
        QStringList &found = findings[name];
        QSet<QAction *> active;
        const QList<QAction *> actions = menu->actions();
        for (int i = 0; i <= actions.size(); ++i) {
            press(XK_Down);
            if (menu->activeAction())
                active.insert(menu->activeAction());
        }
        for (QAction *action : actions) {
            ++controls;
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !active.contains(action))
                found << QStringLiteral("menu entry \"%1\": Down never reaches it").arg(action->text());
        }
    }

private:
    void see(QWidget *control)
    {
        m_focused.insert(control);
        if (QWidget *owner = ownerStandingFor(control))
            m_focused.insert(owner);
        QWidget *group = singleTabStopGroupOf(control);
        if (!group)
            return;
        // A group lives on in its window (the keyboard picture under every
        // page): its arrows are walked again only when it shows other
        // controls than each time before (the side light's LEDs show on
        // the lighting page only).
        QList<QWidget *> members;
        for (QWidget *control : mouseControls(group->window())) {
            if (singleTabStopGroupOf(control) == group)
                members << control;
        }
        for (const Explored &known : m_explored.value(group)) {
            if (known.members != members)
                continue;
            for (QWidget *member : known.reached)
                m_focused.insert(member);
            return;
        }
        const QSet<QWidget *> before = m_focused;
        exploreGroup(group);
        if (!m_explored.contains(group))
            QObject::connect(group, &QObject::destroyed, &m_context, [this, group] { m_explored.remove(group); });
        m_explored[group].append({members, m_focused - before});
    }

    // The arrows in a group, as a map of where each one leads: from the
    // control Tab entered at, each arrow once from every control of the
    // group reached so far (the focus put back there before each press);
    // the controls it leads to are tried in turn. Four presses a control.
    void exploreGroup(QWidget *group)
    {
        QPointer<QWidget> start = focus();
        if (!start || singleTabStopGroupOf(start) != group)
            return;
        QList<QPointer<QWidget>> frontier{start};
        QSet<QWidget *> known{start};
        m_focused.insert(start);
        for (int i = 0; i < frontier.size(); ++i) {
            QWidget *from = frontier.at(i);
            if (!from || !from->isVisible() || !from->isEnabled())
                continue;
            for (KeySym sym : {XK_Left, XK_Right, XK_Up, XK_Down}) {
                if (focus() != from) {
                    // Only to stand there again: the arrows do the walking.
                    from->setFocus(Qt::TabFocusReason);
                    QCoreApplication::processEvents();
                    if (focus() != from)
                        break;
                }
                press(sym);
                QWidget *now = focus();
                if (!now || now == from || singleTabStopGroupOf(now) != group || known.contains(now))
                    continue;
                known.insert(now);
                frontier << now;
                m_focused.insert(now);
            }
        }
        // Back where Tab entered, so that Tab goes on from there.
        if (start && focus() != start)
            start->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    bool reached(QWidget *control) const
    {
        if (m_focused.contains(control))
            return true;
        if (control->focusProxy() && m_focused.contains(control->focusProxy()))
            return true;
        QWidget *owner = ownerStandingFor(control);
        if (owner && m_focused.contains(owner))
            return true;
        // Tab visits the chosen one of a set of radio buttons, and the arrows
        // move to the others, as everywhere in Qt.
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            for (QWidget *focused : m_focused) {
                auto *other = qobject_cast<QRadioButton *>(focused);
                if (other && radio->autoExclusive() && other->autoExclusive()
                    && other->parentWidget() == radio->parentWidget())
                    return true;
                if (other && radio->group() && radio->group() == other->group())
                    return true;
            }
        }
        return false;
    }

    Keys &m_keys;
    QSet<QWidget *> m_focused;
    struct Explored
    {
        QList<QWidget *> members; // the group's controls then
        QSet<QWidget *> reached; // what its arrows reached
    };
    QHash<QWidget *, QList<Explored>> m_explored;
    QObject m_context;
};

// Runs `visit` on the first modal dialog of type T that shows and is active,
// from within its own event loop (the program waits there); `done` is set
// once it has run.
template<typename T>
class ModalVisit
{
public:
    ModalVisit(std::function<void(T *)> visit) : m_visit(std::move(visit))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (m_running || done || !dialog || !dialog->isVisible() || !dialog->isActiveWindow())
                return;
            m_running = true;
            m_timer.stop();
            m_visit(dialog);
            done = true;
        });
        m_timer.start(50);
    }
    bool done = false;

private:
    std::function<void(T *)> m_visit;
    QTimer m_timer;
    bool m_running = false;
};

template<typename T>
T *named(const QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

} // namespace

class TestKeyboardWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager()->initInfo(); }
    void cleanup() { drovik::sim::removeAllKeyboards(); }
    void everyWindowByKeyboardAlone_data();
    void everyWindowByKeyboardAlone();
};

void TestKeyboardWalk::everyWindowByKeyboardAlone_data()
{
    QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
    QTest::newRow("English") << 0;
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

void TestKeyboardWalk::everyWindowByKeyboardAlone()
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
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const auto picture = [&tag](QWidget *window, const QString &name) {
        QVERIFY(window->screen()->grabWindow(0).toImage().save(
            TavrinTest::screenshotPath(QStringLiteral("walk-%1-%2.png").arg(tag, name))));
    };

    const auto shown = windowOnKeyboard("KBM210HERGB");
    QVERIFY(shown);
    DMainWidget *w = shown->widget.get();
    auto *page = w->findChild<DDevicePage *>();
    QVERIFY(page);
    Display *x = QX11Info::display();
    Keys keys(x);
    keys.setWindow(w->winId());
    Walker walker(keys);
    // What was found is listed also when a step fails on the way.
    const auto listed = qScopeGuard([&walker] {
        if (QTest::currentTestFailed())
            walker.list();
    });
    // The keyboard alone: the pointer in a corner, out of every window.
    XTestFakeMotionEvent(x, -1, w->screen()->geometry().right(), w->screen()->geometry().bottom(), CurrentTime);
    XSync(x, False);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    // The feature pages of the main window, each from its button.
    const struct
    {
        const char *button;
        const char *name;
    } pages[] = {{"toolButton_CustomKey", "key page"},
                 {"toolButton_LightConfig", "lighting"},
                 {"toolButton_Performance", "performance"},
                 {"toolButton_TriggerSetting", "trigger"}};
    for (const auto &feature : pages) {
        auto *button = named<QWidget>(w, feature.button);
        QVERIFY2(button, feature.button);
        QVERIFY2(walker.tabTo(button), feature.button);
        walker.press(XK_Return);
        QCoreApplication::processEvents();
        if (qstrcmp(feature.button, "toolButton_TriggerSetting") == 0) {
            // The buttons of the key choice ("All", "Invert", "Clear") come
            // beside the picture a moment after the page: walked once there.
            auto *frame = w->findChild<hidDeviceJoinFrame *>();
            QVERIFY(frame && frame->selectButton(0));
            QTRY_VERIFY_WITH_TIMEOUT(frame->selectButton(0)->isVisible(), TavrinTest::scaledMs(10000));
        }
        walker.walkWindow(QStringLiteral("main window, %1").arg(QLatin1String(feature.name)), w);
        if (qstrcmp(feature.button, "toolButton_CustomKey") == 0)
            picture(w, QStringLiteral("key-page"));
    }

    // The lighting page's effects with pages of their own.
    QVERIFY(walker.tabTo(named<QWidget>(w, "toolButton_LightConfig")));
    walker.press(XK_Return);
    for (const char *effect : {"toolButton_Wave", "toolButton_ExpandCustomLight", "toolButton_CustomLed",
                               "toolButton_ExpandCollectDesktopColor", "toolButton_ExpandHardwareSensing"}) {
        auto *button = named<QWidget>(w, effect);
        QVERIFY2(button && button->isVisible(), effect);
        QVERIFY2(walker.tabTo(button), effect);
        walker.press(XK_Return);
        const QString name = QStringLiteral("main window, lighting, %1").arg(QLatin1String(effect));
        walker.walkWindow(name, w);
        // A control the mouse works that has no role of a control: the
        // picker of the screen area the desktop colour effect reads.
        for (DPluginWidget *picker : w->findChildren<DPluginWidget *>()) {
            if (picker->isVisible() && !walker.hadFocus(picker))
                walker.findings[name] << QStringLiteral("screen-area picker DPluginWidget: the keyboard never reaches it");
        }
    }
    picture(w, QStringLiteral("lighting"));
    // The colour dialog of the hardware sensing.
    {
        auto *colour = named<QWidget>(w, "pushButton_BackgroundColor");
        QVERIFY(colour && colour->isVisible());
        QVERIFY(walker.tabTo(colour));
        walker.press(XK_Return);
        DParameterConfigDia *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = w->findChild<DParameterConfigDia *>()) && dialog->isVisible(),
                                 TavrinTest::scaledMs(10000));
        QPointer<DParameterConfigDia> alive(dialog);
        walker.walkWindow(QStringLiteral("colour dialog"), dialog);
        picture(dialog, QStringLiteral("colour-dialog"));
        walker.press(XK_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!alive || !alive->isVisible(), TavrinTest::scaledMs(10000));
    }

    // The editors over the window, from their buttons on the key page; the
    // settings from the title bar. An editor with a list is walked again
    // with a row in it.
    QVERIFY(walker.tabTo(named<QWidget>(w, "toolButton_CustomKey")));
    walker.press(XK_Return);
    const struct
    {
        const char *button;
        const char *name;
        std::function<QWidget *()> find;
        const char *create;
    } editors[] = {
        {"toolButton_MacroDialog", "macro editor", [w] { return w->findChild<DMacroPage *>(); }, "pushButton_Add"},
        {"toolButton_SeniorKey", "advanced keys", [w] { return w->findChild<DSeniorKeysPage *>(); },
         "pushButton_NewCreate"},
        {"toolButton_SnapTap", "snap tap", [w] { return w->findChild<DSnapTapPage *>(); }, "pushButton_NewCreate"},
        {"pushButton_Setting", "settings", [w] { return w->findChild<DSettingsDia *>(); }, nullptr},
    };
    for (const auto &editor : editors) {
        w->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), TavrinTest::scaledMs(10000));
        auto *button = named<QWidget>(w, editor.button);
        QVERIFY2(button && walker.tabTo(button), editor.button);
        walker.press(XK_Return);
        QWidget *dialog = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((dialog = editor.find()) && dialog->isVisible(), editor.name,
                                  TavrinTest::scaledMs(20000));
        QPointer<QWidget> alive(dialog);
        // An editor of a list reads it a moment after it shows (the stores
        // are empty here): walked once it shows that it has none.
        if (auto *lists = named<QStackedWidget>(dialog, "stackedWidget_Left")) {
            QTRY_VERIFY2_WITH_TIMEOUT(lists->currentWidget()
                                          && lists->currentWidget()->objectName() == QLatin1String("page_EmptyTipAll"),
                                      editor.name, TavrinTest::scaledMs(20000));
        }
        walker.walkWindow(QLatin1String(editor.name), dialog);
        if (editor.create) {
            auto *create = named<QWidget>(dialog, editor.create);
            QVERIFY2(create && walker.tabTo(create), editor.create);
            walker.press(XK_Return);
            walker.walkWindow(QStringLiteral("%1, with a row").arg(QLatin1String(editor.name)), dialog);
        }
        picture(dialog, QString::fromLatin1(editor.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        if (auto *import = named<QWidget>(dialog, "pushButton_Import")) {
            // The macro editor's import: the file dialog the program shows.
            QVERIFY(walker.tabTo(import));
            ModalVisit<QFileDialog> files([&](QFileDialog *files) {
                walker.walkWindow(QStringLiteral("file dialog (%1 import)").arg(QLatin1String(editor.name)), files);
                walker.press(XK_Escape);
            });
            walker.press(XK_Return);
            QTRY_VERIFY_WITH_TIMEOUT(files.done, TavrinTest::scaledMs(30000));
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == dialog, TavrinTest::scaledMs(20000));
        }
        walker.press(XK_Escape);
        QTRY_VERIFY2_WITH_TIMEOUT(!alive || !alive->isVisible(), editor.name, TavrinTest::scaledMs(20000));
    }

    // The profile menu, a question from it (Delete), and the file dialog of
    // its import.
    const auto openProfileMenu = [&]() -> QWidget * {
        w->activateWindow();
        if (!QTest::qWaitFor([w] { return w->isActiveWindow(); }, TavrinTest::scaledMs(10000)))
            return nullptr;
        auto *menuButton = named<QWidget>(w, "pushButton_ProfileOperate");
        if (!menuButton || !walker.tabTo(menuButton))
            return nullptr;
        walker.press(XK_Return);
        if (!QTest::qWaitFor([] { return focus() && focus()->objectName() == QLatin1String("label_CreateNew"); },
                             TavrinTest::scaledMs(10000)))
            return nullptr;
        return focus()->window();
    };
    {
        QWidget *menu = openProfileMenu();
        QVERIFY(menu);
        walker.walkWindow(QStringLiteral("profile menu"), menu);
        walker.press(XK_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    {
        // A second profile first (the only one is never deleted): "Create
        // new", the menu's first entry.
        auto *profiles = named<QComboBox>(w, "comboBox_profileList");
        QVERIFY(profiles);
        const int before = profiles->count();
        QVERIFY(openProfileMenu());
        walker.press(XK_Return);
        QTRY_COMPARE_WITH_TIMEOUT(profiles->count(), before + 1, TavrinTest::scaledMs(20000));
        QWidget *menu = openProfileMenu();
        QVERIFY(menu);
        QVERIFY(walker.tabTo(named<QWidget>(menu, "label_Delete"), 10));
        ModalVisit<QMessageBox> question([&](QMessageBox *box) {
            walker.walkWindow(QStringLiteral("question (profile Delete)"), box);
            picture(box, QStringLiteral("question"));
            // "No" keeps the profile.
            QAbstractButton *no = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::NoRole || box->buttonRole(button) == QMessageBox::RejectRole)
                    no = button;
            }
            if (no && walker.tabTo(no, 10))
                walker.press(XK_Return);
        });
        walker.press(XK_Return);
        QTRY_VERIFY_WITH_TIMEOUT(question.done, TavrinTest::scaledMs(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), TavrinTest::scaledMs(20000));
    }
    {
        QWidget *menu = openProfileMenu();
        QVERIFY(menu);
        QVERIFY(walker.tabTo(named<QWidget>(menu, "label_Import"), 10));
        ModalVisit<QFileDialog> files([&](QFileDialog *dialog) {
            walker.walkWindow(QStringLiteral("file dialog (profile import)"), dialog);
            picture(dialog, QStringLiteral("file-dialog"));
            walker.press(XK_Escape);
        });
        walker.press(XK_Return);
        QTRY_VERIFY_WITH_TIMEOUT(files.done, TavrinTest::scaledMs(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), TavrinTest::scaledMs(20000));
    }
    {
        // The export asks for a folder: the file dialog in its folder mode.
        QWidget *menu = openProfileMenu();
        QVERIFY(menu);
        QVERIFY(walker.tabTo(named<QWidget>(menu, "label_Export"), 10));
        ModalVisit<QFileDialog> folders([&](QFileDialog *dialog) {
            walker.walkWindow(QStringLiteral("folder dialog (profile export)"), dialog);
            walker.press(XK_Escape);
        });
        walker.press(XK_Return);
        QTRY_VERIFY_WITH_TIMEOUT(folders.done, TavrinTest::scaledMs(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), TavrinTest::scaledMs(20000));
    }

    // The tray's menu (the tray opens it; the keys do the rest).
    {
        QMenu *tray = nullptr;
        for (QMenu *menu : w->findChildren<QMenu *>()) {
            for (QAction *action : menu->actions()) {
                if (action->text() == QObject::tr("Quit(&Q)"))
                    tray = menu;
            }
        }
        QVERIFY(tray);
        tray->popup(w->mapToGlobal(QPoint(300, 200)));
        QVERIFY(QTest::qWaitForWindowExposed(tray));
        walker.walkMenu(QStringLiteral("tray menu"), tray);
        walker.press(XK_Escape);
        QTRY_VERIFY(!tray->isVisible());
    }

    // The update dialogs, as the update flows show them.
    {
        DUpdateAppInfromDia update(QStringLiteral("V_2.07.00"));
        update.show();
        update.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&update));
        walker.walkWindow(QStringLiteral("application update"), &update);
    }
    {
        DUpdateFirmwareDia firmware;
        hidStructInfoAll record;
        hidStructInfoAll::setText(record.hidPath, "p1");
        hidStructInfoAll::setText(record.hidName, "KBM210HERGB");
        hidStructInfoAll::setText(record.productName, "HE100 Magnetic");
        hidStructInfoAll::setText(record.likeName, "HE100 RGB");
        hidStructInfoAll::setText(record.hidFirmwareVer, "V1.00");
        hidStructInfoAll::setText(record.newFirmwareVersion, "V1.07");
        record.isOnline = 1;
        firmware.setUpgradeDeviceList({record}, {});
        firmware.show();
        firmware.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&firmware));
        walker.walkWindow(QStringLiteral("firmware update"), &firmware);
        picture(&firmware, QStringLiteral("firmware-update"));
    }
    {
        DFirwareInfoShow info;
        info.show();
        info.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        walker.walkWindow(QStringLiteral("firmware information"), &info);
    }

    walker.list();
    const int count = walker.count();
    QVERIFY2(count == 0, qPrintable(QStringLiteral("%1 findings among %2 controls of %3 windows (listed above)")
                                        .arg(count)
                                        .arg(walker.controls)
                                        .arg(walker.walked.size())));
}

TAVRIN_TEST_MAIN(TestKeyboardWalk)
#include "tst_keyboardwalk_x11.moc"
