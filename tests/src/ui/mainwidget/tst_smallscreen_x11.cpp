// The main window on a small screen: an X server of 1366 x 768 with a
// window manager whose panel leaves 1366 x 742, the size of many laptops;
// one of 1280 x 720; one of 2560 x 1440 at scale factor 2 (the program sees
// 1280 x 720); and, for the window's default size, one of 1920 x 1080. The
// window fits the free area, the keyboard view of every shipped model shows
// whole (zoomed out where it has to be) with the rows under it at their
// full height, the sensor panel keeps off the title bar and the picture,
// the editors and the soft keyboard's pop-up a click on the page opens lie
// in the free area, pop-ups are opaque where no compositing manager runs,
// and the key page with each of its binding editors shows whole, nothing of
// it covered or cut, in English, German and Arabic.
//
// The test starts each X server and window manager itself and runs its
// checks in a second copy of itself on that display (OwnScreen.h).

#include "ControlPlacement.h"
#include "HostedDialogs.h"
#include "MainWidgetFixture.h"
#include "OwnScreen.h"
#include "TestSupport.h"

#include "QtLinguist.h"

#include "drovikSdkSim.h"
#include "X11UserInput.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/windowTranslucency.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QX11Info>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>

using namespace MainWidgetTest;
namespace sim = drovik::sim;

namespace {

QSize screenUnderTest()
{
    const TavrinTest::ScreenSpec spec = TavrinTest::ScreenSpec::parse(TavrinTest::ownScreen());
    return QSize(spec.width, spec.height) / spec.scale;
}

QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// A rectangle of a widget in the window's coordinates.
QRect inWindow(const QWidget *widget, const QWidget *window, const QRect &rect)
{
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

QRect inWindow(const QWidget *widget, const QWidget *window)
{
    return inWindow(widget, window, widget->rect());
}

// The part of a widget that its ancestors up to the window let show.
QRect visiblePart(const QWidget *widget, const QWidget *window)
{
    QRect visible = inWindow(widget, window);
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        visible &= inWindow(w, window);
    return visible & window->rect();
}

// The user's click on a key of the picture (Q) through the X server; true
// once the key page has it chosen.
bool clickKeyQ(Display *display)
{
    keyboardButCustom *key = viewKeyMap().value(20);
    if (!key || !QTest::qWaitFor([key] { return key->isVisible(); }, TavrinTest::scaledMs(5000)))
        return false;
    TavrinTest::xClick(display, key);
    return QTest::qWaitFor([] { return dataManager()->getSelectedKeyCode() == 20; }, TavrinTest::scaledMs(5000));
}

// The texts under root that their widgets cut: a radio button's or push
// button's text wider than the room its style gives it, a label's (not
// word-wrapped) wider than the label. A few pixels over cut nothing that
// shows.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    const auto check = [&cut](const QWidget *widget, const QString &text, int needed, int room) {
        if (needed > room + 3)
            cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(widget->objectName(), text).arg(needed).arg(room);
    };
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().trimmed().isEmpty() || qobject_cast<CustomButton *>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + icon;
        if (qobject_cast<QRadioButton *>(button))
            check(button, button->text(), needed,
                  button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width());
        else if (qobject_cast<QPushButton *>(button))
            check(button, button->text(), needed,
                  button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
    }
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().trimmed().isEmpty()
            || Qt::mightBeRichText(label->text()))
            continue;
        check(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
              label->contentsRect().width() - 2 * label->margin());
    }
    return cut;
}

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowFitsTheFreeArea_data();
    void windowFitsTheFreeArea();
    void editorsOpenInsideTheFreeArea_data();
    void editorsOpenInsideTheFreeArea();
    void softKeyboardOpensInsideTheFreeArea_data();
    void softKeyboardOpensInsideTheFreeArea();
    void popUpsAreOpaqueWithoutCompositing();
    void keyPageWholeInEveryLanguage_data();
    void keyPageWholeInEveryLanguage();
};

void TestSmallScreen::initTestCase()
{
    QVERIFY(QX11Info::isPlatformX11());
    QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->geometry().size(), screenUnderTest());
    // The window manager's panel takes the bottom of the screen.
    QTRY_VERIFY_WITH_TIMEOUT(screen->availableGeometry().height() < screenUnderTest().height(),
                             TavrinTest::scaledMs(10000));
    dataManager();
}

void TestSmallScreen::cleanup()
{
    sim::removeAllKeyboards();
}

void TestSmallScreen::windowFitsTheFreeArea_data()
{
    QTest::addColumn<QByteArray>("model");
    for (const TavrinTest::ShippedKeyboard &keyboard : TavrinTest::shippedKeyboards())
        QTest::newRow(keyboard.model.constData()) << keyboard.model;
}

void TestSmallScreen::windowFitsTheFreeArea()
{
    QFETCH(QByteArray, model);
    sim::removeAllKeyboards();
    QDir(dataManager()->getUserConfigDir()).removeRecursively();
    QDir().mkpath(dataManager()->getUserConfigDir());
    const QString simPath = QString::fromLatin1(addQuickKeyboard(model));

    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    DDevicePage *page = w->findChild<DDevicePage *>();
    QVERIFY(page);
    const QList<QVariant> opened = showAndWaitForOpen(w);
    QVERIFY(!opened.isEmpty());
    QCOMPARE(opened.at(0).toString(), simPath);
    QVERIFY(opened.at(1).toBool());

    // The window lies in the free area of the screen.
    const QRect free = w->screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(free.contains(w->frameGeometry()),
                              qPrintable(QStringLiteral("%1,%2 %3x%4")
                                             .arg(w->frameGeometry().x())
                                             .arg(w->frameGeometry().y())
                                             .arg(w->frameGeometry().width())
                                             .arg(w->frameGeometry().height())),
                              TavrinTest::scaledMs(10000));

    QCoreApplication::processEvents(); // the last paint reaches the screen before the grab
    const QImage shot = w->screen()->grabWindow(0).toImage();
    const QString size = TavrinTest::ownScreen();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("screen-%1-%2.png").arg(size, QString::fromLatin1(model)))));

    auto *view = page->findChild<hidDeviceJoinFrame *>();
    QVERIFY(view);
    QWidget *picture = view->pictureArea();
    auto *operate = page->findChild<QWidget *>(QStringLiteral("frame_Operate"));
    auto *bottom = page->findChild<QWidget *>(QStringLiteral("widget_RightBottom"));
    QVERIFY(operate && bottom);
    // The rows under the picture keep their height: nothing is squeezed.
    QTRY_COMPARE_WITH_TIMEOUT(bottom->height(), 325, TavrinTest::scaledMs(10000));
    QCOMPARE(operate->height(), 40);
    QVERIFY(bottom->geometry().bottom() < page->height());

    // The whole picture shows, above the profile row.
    const QRect shown = inWindow(picture, w);
    QTRY_VERIFY_WITH_TIMEOUT(visiblePart(picture, w) == inWindow(picture, w), TavrinTest::scaledMs(10000));
    QVERIFY(shown.bottom() < inWindow(operate, w).top());
    // Not zoomed out on a screen of the window's minimum width.
    if (free.width() >= 1366)
        QVERIFY(view->zoomFactor() >= 1.0f);
    // Every key of it too.
    for (keyboardButCustom *key : view->keyLayer()->getKeyButtonMap()) {
        if (!key->isVisible() || key->getKeyCode() == 0)
            continue;
        QVERIFY2(visiblePart(key, w) == inWindow(key, w), qPrintable(QString::number(key->getKeyCode())));
    }
    // The trigger page's select buttons are beside the picture, not under
    // the device list.
    if (TavrinTest::shownKeyboard().isMagnetic()) {
        page->onCurIndexChangedMainPage(4);
        for (int i = 0; i < 3; ++i) {
            QPushButton *button = view->selectButton(i);
            QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), TavrinTest::scaledMs(10000));
            QVERIFY2(visiblePart(button, w) == inWindow(button, w), qPrintable(button->text()));
            QVERIFY(!inWindow(button, w).intersects(shown));
        }
        // The knob's buttons beside the rows take the user's click through
        // the X server like any key: in, and out again.
        Display *display = QX11Info::display();
        for (keyboardButCustom *key : view->keyLayer()->getKeyButtonMap()) {
            if (!key || !key->isVisible() || key->getKeyCode() < 601 || key->getKeyCode() > 605)
                continue;
            TavrinTest::xClick(display, key);
            QTRY_VERIFY2_WITH_TIMEOUT(view->getSelectedKeys().contains(key), qPrintable(QString::number(key->getKeyCode())),
                                      TavrinTest::scaledMs(5000));
            TavrinTest::xClick(display, key);
            QTRY_VERIFY2_WITH_TIMEOUT(!view->getSelectedKeys().contains(key), qPrintable(QString::number(key->getKeyCode())),
                                      TavrinTest::scaledMs(5000));
        }
        const QImage trigger = w->screen()->grabWindow(0).toImage();
        QVERIFY(trigger.save(
            screenshotPath(QStringLiteral("screen-%1-%2-trigger.png").arg(size, QString::fromLatin1(model)))));
    }
    // The sensor panel is under the title bar and beside the picture.
    auto *sensors = w->findChild<DHardwareSensingInfoView *>();
    QVERIFY(sensors && sensors->isVisible());
    auto *title = w->findChild<QWidget *>(QStringLiteral("frame_Title"));
    QVERIFY(sensors->geometry().top() >= inWindow(title, w).bottom());
    QVERIFY(!sensors->geometry().intersects(shown));

}

void TestSmallScreen::editorsOpenInsideTheFreeArea_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("editorClass");
    QTest::newRow("macro") << QStringLiteral("toolButton_MacroDialog") << QByteArray("DMacroPage");
    QTest::newRow("advanced keys") << QStringLiteral("toolButton_SeniorKey") << QByteArray("DSeniorKeysPage");
    QTest::newRow("Snap Tap") << QStringLiteral("toolButton_SnapTap") << QByteArray("DSnapTapPage");
}

void TestSmallScreen::editorsOpenInsideTheFreeArea()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, editorClass);
    sim::removeAllKeyboards();
    // A model that offers every editor.
    addQuickKeyboard("KBM129HERGB");
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    DDevicePage *page = w->findChild<DDevicePage *>();
    QSignalSpy opened(page, &DDevicePage::deviceOpenFinished);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(opened.wait(TavrinTest::scaledMs(30000)) || opened.count() > 0);
    const QRect free = w->screen()->availableGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(free.contains(w->frameGeometry()), TavrinTest::scaledMs(10000));

    // The user's click on the page's button, through the X server.
    auto *opener = page->findChild<QWidget *>(button);
    QVERIFY(opener);
    QTRY_VERIFY_WITH_TIMEOUT(opener->isVisible(), TavrinTest::scaledMs(10000));
    TavrinTest::xClick(QX11Info::display(), opener);

    QWidget *editor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((editor = [&]() -> QWidget * {
                                 for (QWidget *top : QApplication::topLevelWidgets())
                                     if (top->inherits(editorClass.constData()) && top->isVisible())
                                         return top;
                                 return nullptr;
                             }()),
                             TavrinTest::scaledMs(10000));
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    const QRect placed = editor->frameGeometry();
    QVERIFY2(free.contains(placed),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                            .arg(QString::fromLatin1(editorClass))
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(free.x())
                            .arg(free.y())
                            .arg(free.width())
                            .arg(free.height())));
    QCoreApplication::processEvents();
    const QImage shot = w->screen()->grabWindow(0).toImage();
    QVERIFY(
        shot.save(screenshotPath(QStringLiteral("screen-%1-%2.png")
                                     .arg(TavrinTest::ownScreen(), QString::fromLatin1(editorClass)))));
    // The macro editor, cut to the free area's height where the screen is
    // short, keeps every control whole.
    if (editorClass == "DMacroPage") {
        QStringList found = ControlPlacement::coveredOrCut(editor, free);
        found << ControlPlacement::overlappingOrSqueezed(editor);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
    editor->close();
}

void TestSmallScreen::softKeyboardOpensInsideTheFreeArea_data()
{
    QTest::addColumn<int>("function");
    QTest::newRow("remap") << int(keyFunctions::RemapKeyButton);
    QTest::newRow("combination") << int(keyFunctions::KeyCombinationButton);
}

void TestSmallScreen::softKeyboardOpensInsideTheFreeArea()
{
    QFETCH(int, function);
    sim::removeAllKeyboards();
    addQuickKeyboard("KBM210HERGB");
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    QVERIFY(!showAndWaitForOpen(w).isEmpty());
    const QRect free = w->screen()->availableGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(free.contains(w->frameGeometry()), TavrinTest::scaledMs(10000));
    auto *keys = w->findChild<DCustomKeysPage *>();
    QVERIFY(keys);
    QTRY_VERIFY(keys->isVisible());

    // As the user does it: a key of the picture (Q), the function's button,
    // then the entry, each clicked through the X server.
    Display *display = QX11Info::display();
    QVERIFY(clickKeyQ(display));
    TavrinTest::xClick(display, keys->functionButton(function));
    auto *capture = qobject_cast<DKeyCapturePage *>(keys->functionPage(function));
    QVERIFY(capture);
    QTRY_VERIFY(capture->entryLine()->isVisible());
    TavrinTest::xClick(display, capture->entryLine());
    QTRY_VERIFY(capture->isPopupOpen());
    ArrowWidget *popup = capture->popup();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // Whole, in the free area, its arrow still at the entry.
    const QRect placed = popup->frameGeometry();
    QVERIFY2(free.contains(placed), qPrintable(QStringLiteral("pop-up at %1,%2 %3x%4 outside %5,%6 %7x%8")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())
                                                   .arg(free.x())
                                                   .arg(free.y())
                                                   .arg(free.width())
                                                   .arg(free.height())));
    const QRect entry(capture->entryLine()->mapToGlobal(QPoint(0, 0)), capture->entryLine()->size());
    const QRect arrow(popup->mapToGlobal(popup->arrowPolygon().boundingRect().topLeft()),
                      popup->arrowPolygon().boundingRect().size());
    QVERIFY2(arrow.center().x() > entry.left() && arrow.center().x() < entry.right(),
             qPrintable(QStringLiteral("arrow at x %1, entry %2 to %3").arg(arrow.center().x()).arg(entry.left()).arg(entry.right())));
    QVERIFY(arrow.bottom() <= entry.bottom());
    QCoreApplication::processEvents();
    const QImage shot = w->screen()->grabWindow(0).toImage();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("screen-%1-soft-keyboard-%2.png")
                                         .arg(TavrinTest::ownScreen(), QString::fromLatin1(QTest::currentDataTag())))));
    capture->closePopup();
    QTRY_VERIFY(!popup->isVisible());
}

void TestSmallScreen::popUpsAreOpaqueWithoutCompositing()
{
    // The window manager composes nothing: a bubble is a box of its colour,
    // with no black around its rounded panel.
    QVERIFY(!WindowTranslucency::isComposited());
    {
        ArrowWidget bubble(1);
        bubble.setWidgetSize(260, 120);
        bubble.move(300, 200);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        const QColor expected = bubble.bgColor();
        QTRY_COMPARE_WITH_TIMEOUT(bubble.screen()->grabWindow(0, 300, 200, 260, 120).toImage().pixelColor(2, 2),
                                  expected, TavrinTest::scaledMs(10000));
        const QImage shot = bubble.screen()->grabWindow(0, 300, 200, 260, 120).toImage();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("screen-%1-bubble.png").arg(TavrinTest::ownScreen()))));
        // Nowhere black: corners, the arrow's sides, the margins.
        for (const QPoint &p : {QPoint(0, 0), QPoint(259, 0), QPoint(0, 119), QPoint(259, 119), QPoint(100, 118),
                                QPoint(8, 60)})
            QVERIFY2(shot.pixelColor(p) != QColor(Qt::black), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    // The check is made at run time: a compositing manager that comes is
    // seen, and one that goes.
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const Atom selection =
        XInternAtom(display, QStringLiteral("_NET_WM_CM_S%1").arg(DefaultScreen(display)).toLatin1().constData(), False);
    const ::Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    XFlush(display);
    QTRY_VERIFY_WITH_TIMEOUT(WindowTranslucency::isComposited(), TavrinTest::scaledMs(10000));
    {
        ArrowWidget bubble(1);
        QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    }
    XSetSelectionOwner(display, selection, None, CurrentTime);
    XDestroyWindow(display, owner);
    XCloseDisplay(display);
    QTRY_VERIFY_WITH_TIMEOUT(!WindowTranslucency::isComposited(), TavrinTest::scaledMs(10000));
    ArrowWidget bubble(1);
    QVERIFY(!bubble.testAttribute(Qt::WA_TranslucentBackground));
}

void TestSmallScreen::keyPageWholeInEveryLanguage_data()
{
    QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
    QTest::newRow("English") << 0;
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

void TestSmallScreen::keyPageWholeInEveryLanguage()
{
    QFETCH(int, language);
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    if (language != 0)
        QVERIFY(linguist.loadLanguage(language));
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    sim::removeAllKeyboards();
    // A full-size keyboard with a side light and every function.
    const auto window = windowOnKeyboard("KBM210HERGB");
    QVERIFY(window);
    DMainWidget *w = window->widget.get();
    const QRect free = w->screen()->availableGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(free.contains(w->frameGeometry()), TavrinTest::scaledMs(10000));
    auto *keys = w->findChild<DCustomKeysPage *>();
    QVERIFY(keys);
    QTRY_VERIFY(keys->isVisible());
    auto *stack = keys->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
    auto *editors = keys->findChild<QWidget *>(QStringLiteral("frame_4"));
    auto *panel = keys->findChild<QWidget *>(QStringLiteral("frame_5"));
    auto *row = keys->findChild<QWidget *>(QStringLiteral("frame_288"));
    auto *defaultLayer = keys->findChild<QPushButton *>(QStringLiteral("pushButton_DefaultLayer"));
    auto *fnLayer = keys->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"));
    QVERIFY(stack && editors && panel && row && defaultLayer && fnLayer);

    // As the user does it: a key of the picture (Q), then each binding
    // type's button, each clicked through the X server.
    Display *display = QX11Info::display();
    QVERIFY(clickKeyQ(display));

    const QString tag = QStringLiteral("%1-%2").arg(TavrinTest::ownScreen(), QString::fromLatin1(QTest::currentDataTag()));
    const auto geometry = [w](const QWidget *widget) {
        const QRect r(widget->mapTo(w, QPoint(0, 0)), widget->size());
        return QStringLiteral("%1 at %2,%3 %4x%5").arg(widget->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(
            r.height());
    };
    int shown = 0;
    QStringList problems;
    for (int id : {keyFunctions::DefaultButton, keyFunctions::RemapKeyButton, keyFunctions::KeyCombinationButton,
                   keyFunctions::MacroButton, keyFunctions::MouseButton, keyFunctions::MultimediaButton,
                   keyFunctions::ShortcutsButton, keyFunctions::SeniorKeysButton, keyFunctions::TextButton,
                   keyFunctions::LaunchApplicationButton, keyFunctions::KeyboardLightButton,
                   keyFunctions::AtmosphereLightButton, keyFunctions::KeyConfigButton}) {
        CustomButton *button = keys->functionButton(id);
        QVERIFY(button);
        if (!button->isVisible())
            continue;
        ++shown;
        TavrinTest::xClick(display, button);
        QWidget *editor = keys->functionSlot(id);
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentWidget(), editor, TavrinTest::scaledMs(10000));
        QCoreApplication::processEvents();

        // The editors' frame and the key's panel side by side in their row.
        QStringList found;
        const QRect editorsAt(editors->mapTo(w, QPoint(0, 0)), editors->size());
        const QRect panelAt(panel->mapTo(w, QPoint(0, 0)), panel->size());
        const QRect rowAt(row->mapTo(w, QPoint(0, 0)), row->size());
        if (editorsAt.intersects(panelAt) || !rowAt.contains(editorsAt) || !rowAt.contains(panelAt))
            found << QStringLiteral("not side by side in their row: %1, %2, %3, the page %4")
                         .arg(geometry(editors), geometry(panel), geometry(row), geometry(keys));
        // The two layer buttons' texts do not run together.
        const auto textRect = [w](const QPushButton *b) {
            const int advance = b->fontMetrics().horizontalAdvance(b->text());
            const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
            return QRect(r.center().x() - advance / 2, r.top(), advance, r.height());
        };
        if (textRect(defaultLayer).adjusted(-6, 0, 6, 0).intersects(textRect(fnLayer)))
            found << QStringLiteral("\"%1\" and \"%2\" run together: %3, %4")
                         .arg(defaultLayer->text(), fnLayer->text(), geometry(defaultLayer), geometry(fnLayer));
        // Nothing in the window covered or cut, and the page's texts whole
        // in the room their widgets give them.
        found << ControlPlacement::coveredOrCut(w, free) << cutTexts(keys);
        if (id == keyFunctions::DefaultButton || id == keyFunctions::MacroButton
            || id == keyFunctions::AtmosphereLightButton || !found.isEmpty()) {
            const QImage shot = w->screen()->grabWindow(0).toImage();
            QVERIFY(shot.save(screenshotPath(
                QStringLiteral("screen-%1-key-page-%2.png").arg(tag, editor->objectName()))));
        }
        for (const QString &finding : qAsConst(found))
            problems << QStringLiteral("%1: %2").arg(button->caption(), finding);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    QVERIFY(shown >= 10);
}

namespace {

int runOnSmallScreens(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (const QString &size : {QStringLiteral("1366x768"), QStringLiteral("1280x720"), QStringLiteral("2560x1440@2"),
                                QStringLiteral("1920x1080")}) {
        std::printf("tst_smallscreen_x11: on a screen of %s\n", qPrintable(size));
        std::fflush(stdout);
        if (TavrinTest::runOnOwnScreen(size, app.arguments().mid(1)) != 0)
            ++failed;
    }
    return failed;
}

} // namespace

int main(int argc, char **argv)
{
    if (TavrinTest::ownScreen().isEmpty())
        return runOnSmallScreens(argc, argv);
    // The checks, on the small screen.
    TavrinTest::resetTestHome();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSmallScreen test;
    return TavrinTest::execFailingOnStyleSheetWarnings(&test, argc, argv);
}

#include "tst_smallscreen_x11.moc"
