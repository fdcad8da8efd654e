// Can a user who does not see the screen find the way? The main window with
// the device page on a simulated keyboard (side light, number pad, every
// Hall-effect function), each feature page with every page of its stacks
// (the key-function pages among them), the macro, advanced-key and Snap Tap
// editors, the settings, colour, application-update, firmware-update and
// firmware-information dialogs are built, and the accessibility tree of each
// window is walked as a screen reader walks it:
//
// - every control a user operates (button, check box, radio button, combo
//   box, line edit, spin box, slider, colour chooser, list, tab, key of the
//   keyboard picture) that is shown and enabled must have a name a user reads: not
//   empty, not the program's own identifier (an object or class name, a
//   form's placeholder, a key's "K14"-style placeholder), and for a button
//   that paints its own caption, that caption;
// - every such control must be within the keyboard's reach: Tab visits it
//   (keyboardOperation::tabOrder of its window), or it lies in a group that
//   is one Tab stop with the arrows inside (the keys of the keyboard
//   picture, a palette, a row of swatches) and takes the focus;
// - every window (main window, dialog, tool window) must have a title that
//   is not empty and not a class or object name;
// - every shown control and text must be whole and within reach: not
//   covered by another widget, not cut by its window's edge, the screen's
//   edge or a frame it lies in (ControlPlacement.h).
//
// It runs on X servers of its own with a window manager whose panel takes
// the bottom of the screen: on a screen of 1920 x 1080 (the window at its
// usual size) and one of 1280 x 720, each in English and in Arabic (right
// to left). The findings are listed per page.

#include "ControlPlacement.h"
#include "HostedDialogs.h"
#include "MainWidgetFixture.h"
#include "OperableControls.h"
#include "OwnScreen.h"
#include "TestSupport.h"

#include "QtLinguist.h"

#include "deviceBase/deviceConstants.h"
#include "drovikSdk.h"
#include "drovikSdkSim.h"
#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DParameterConfigDia.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/devicePage/lightConfig/SVColorArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/keyboardOperation.h"

#include <QAccessible>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>

#include <functional>
#include <memory>

using namespace MainWidgetTest;
namespace sim = drovik::sim;

namespace {

// Why a name is no word a user reads, or an empty text when it is one.
QString identifierProblem(const QString &name, const QObject *object)
{
    static const QRegularExpression className(QStringLiteral("^D[A-Z][A-Za-z0-9_]*[a-z][A-Za-z0-9_]*$"));
    static const QRegularExpression formName(
        QStringLiteral("^(pushButton|toolButton|radioButton|checkBox|comboBox|lineEdit|spinBox|horizontalSlider|"
                       "verticalSlider|slider|listWidget|listView|tabWidget|label|frame|widget|page)(_\\w*)?$"));
    static const QRegularExpression keyPlaceholder(QStringLiteral("^K[0-9]+$"));
    if (name.isEmpty())
        return QStringLiteral("no name");
    if (name == object->objectName())
        return QStringLiteral("named by its object name");
    if (name == QLatin1String(object->metaObject()->className()) || className.match(name).hasMatch())
        return QStringLiteral("named by a class name");
    if (formName.match(name).hasMatch() || name == QLatin1String("Form"))
        return QStringLiteral("named by a form's placeholder");
    if (keyPlaceholder.match(name).hasMatch())
        return QStringLiteral("named by a key placeholder");
    return QString();
}

struct Report
{
    QMap<QString, QStringList> byPage; // page -> findings
    QSet<const QObject *> seen; // each control is judged once (while it lives)
    QSet<QString> placements; // each placement finding is listed once
    QStringList stillOpen; // placement findings known and not mended yet
    int controls = 0; // operable controls judged
    int keys = 0; // key buttons of the keyboard picture judged
    // The screen's free area, when the windows' places on it count.
    QRect freeArea;
    // Per window judged now: the controls Tab visits, and the groups that
    // are one Tab stop which Tab enters.
    struct Reach
    {
        QSet<const QWidget *> stops;
        QSet<const QWidget *> groups;
    };
    QHash<const QWidget *, Reach> reach;

    void add(const QString &page, const QString &finding) { byPage[page] << finding; }
    // False when object was judged already.
    bool firstSight(const QObject *object)
    {
        if (seen.contains(object))
            return false;
        seen.insert(object);
        QObject::connect(object, &QObject::destroyed, [this, object] { seen.remove(object); });
        return true;
    }
    int count() const
    {
        int n = 0;
        for (const QStringList &findings : byPage)
            n += findings.size();
        return n;
    }
};

const Report::Reach &reachOf(QWidget *window, Report &report)
{
    auto found = report.reach.find(window);
    if (found != report.reach.end())
        return *found;
    Report::Reach reach;
    for (QWidget *stop : keyboardOperation::tabOrder(window)) {
        reach.stops.insert(stop);
        for (const QWidget *w = stop->parentWidget(); w && w != window; w = w->parentWidget()) {
            if (isSingleTabStopGroup(w))
                reach.groups.insert(w);
        }
    }
    return *report.reach.insert(window, reach);
}

// Why the keyboard cannot reach `control`, or an empty text when it can:
// Tab visits it or a control that stands for it (the combo box of its line
// edit, the spin box of its field), or it is a control of a group that Tab
// enters and the arrows move in.
QString reachProblem(QWidget *control, Report &report)
{
    if (passedThroughByTheMouse(control))
        return QString();
    QWidget *window = control->window();
    if (qobject_cast<QFileDialog *>(window))
        return QString(); // the system's dialog keeps its own order
    const Report::Reach &reach = reachOf(window, report);
    if (reach.stops.contains(control) || (control->focusProxy() && reach.stops.contains(control->focusProxy())))
        return QString();
    if (const QWidget *owner = ownerStandingFor(control)) {
        if (reach.stops.contains(owner))
            return QString();
    }
    for (const QWidget *w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (reach.groups.contains(w))
            return control->focusPolicy() & Qt::TabFocus ? QString() : QStringLiteral("takes no focus in its group");
    }
    return QStringLiteral("out of the keyboard's reach (Tab never visits it)");
}

void judgeControl(const QString &page, QAccessibleInterface *iface, Report &report)
{
    QObject *object = iface->object();
    if (!object || !report.firstSight(object))
        return;
    ++report.controls;
    if (qobject_cast<keyboardButCustom *>(object))
        ++report.keys;
    const QString name = iface->text(QAccessible::Name).trimmed();
    QString problem = identifierProblem(name, object);
    if (problem.isEmpty()) {
        // A button that paints its own caption is named by that caption.
        if (auto *button = qobject_cast<CustomButton *>(object)) {
            if (!button->caption().isEmpty() && name != button->caption())
                problem = QStringLiteral("shows \"%1\"").arg(button->caption());
        }
    }
    if (!problem.isEmpty())
        report.add(page,
                   QStringLiteral("%1 (%2) \"%3\": %4").arg(pathOf(object), roleName(iface->role()), name, problem));
    if (auto *control = qobject_cast<QWidget *>(object)) {
        const QString unreached = reachProblem(control, report);
        if (!unreached.isEmpty())
            report.add(page, QStringLiteral("%1 (%2) \"%3\": %4")
                                 .arg(pathOf(object), roleName(iface->role()), name, unreached));
    }
}

// The shown part of the tree under iface, as a screen reader reaches it.
void walk(const QString &page, QAccessibleInterface *iface, Report &report)
{
    forEachOperableControl(iface, [&](QAccessibleInterface *control) { judgeControl(page, control, report); });
}

bool needsTitle(const QWidget *window)
{
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default: // tool tips, pop-up menus, the splash screen
        return false;
    }
}

void judgeWindow(const QString &page, QWidget *window, Report &report)
{
    if (!report.firstSight(window))
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    const QString title = iface ? iface->text(QAccessible::Name).trimmed() : QString();
    const QString problem = identifierProblem(title, window);
    if (!problem.isEmpty())
        report.add(page, QStringLiteral("window %1 \"%2\": %3").arg(pathOf(window), title, problem));
}

// Placement findings known and not mended yet: listed as such, not
// counted. Any other finding fails the test. None is open now; an entry
// names its page and why it is left.
const QList<QRegularExpression> kStillOpen = {
};

bool isStillOpen(const QString &finding)
{
    return isKnownFinding(kStillOpen, finding);
}

// Every shown window: its title, the controls in it, and whether they are
// whole and within reach.
void checkWindows(const QString &page, Report &report)
{
    QCoreApplication::processEvents();
    report.reach.clear(); // what Tab visits changes with what shows
    // Judging a window lets events run (its layouts settle): a window the
    // program deletes meanwhile (a closed pop-up) is not judged.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        if (!window || !window->isVisible())
            continue;
        if (needsTitle(window))
            judgeWindow(page, window, report);
        walk(page, QAccessible::queryAccessibleInterface(window), report);
        for (const QString &finding : ControlPlacement::coveredOrCut(window, report.freeArea)) {
            if (report.placements.contains(finding))
                continue;
            report.placements.insert(finding);
            if (isStillOpen(finding))
                report.stillOpen << page + QStringLiteral(": ") + finding;
            else
                report.add(page, finding);
        }
    }
}

// root's windows as shown, then each page of each stack under root, one
// after the other, stacks on those pages included.
void checkWithSubPages(const QString &page, QWidget *root, Report &report, int depth = 0)
{
    const QPointer<QWidget> guard = root;
    checkWindows(page, report);
    if (!guard) // the page was rebuilt meanwhile
        return;
    if (depth > 4)
        return;
    // Showing a page may rebuild part of the tree: stacks that went are
    // skipped.
    QList<QPointer<QStackedWidget>> stacks;
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>())
        stacks << stack;
    for (const QPointer<QStackedWidget> &stack : qAsConst(stacks)) {
        if (!stack || !stack->isVisible())
            continue;
        const int current = stack->currentIndex();
        for (int i = 0; stack && i < stack->count(); ++i) {
            if (i == current)
                continue;
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            if (!stack)
                break;
            QWidget *shown = stack->currentWidget();
            checkWithSubPages(page + QLatin1Char('/') + shown->objectName(), shown, report, depth + 1);
        }
        if (stack)
            stack->setCurrentIndex(current);
    }
}

hidStructInfoAll offeredKeyboard()
{
    hidStructInfoAll record;
    hidStructInfoAll::setText(record.hidPath, "p1");
    hidStructInfoAll::setText(record.hidName, "KBM210HERGB");
    hidStructInfoAll::setText(record.productName, "HE100 Magnetic");
    hidStructInfoAll::setText(record.likeName, "HE100 RGB");
    hidStructInfoAll::setText(record.hidFirmwareVer, "V1.00");
    hidStructInfoAll::setText(record.newFirmwareVersion, "V1.07");
    record.isOnline = 1;
    return record;
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager()->initInfo(); }
    void cleanup() { sim::removeAllKeyboards(); }
    void everyControlAndWindowHasAName_data();
    void everyControlAndWindowHasAName();
};

void TestAccessibleNames::everyControlAndWindowHasAName_data()
{
    QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
    QTest::addColumn<QString>("screen"); // an own screen (OwnScreen.h), or empty
    QTest::newRow("1920x1080") << 0 << QStringLiteral("1920x1080");
    QTest::newRow("Arabic-1920x1080") << int(QtLinguist::Arabic) << QStringLiteral("1920x1080");
    QTest::newRow("1280x720") << 0 << QStringLiteral("1280x720");
    QTest::newRow("Arabic-1280x720") << int(QtLinguist::Arabic) << QStringLiteral("1280x720");
}

void TestAccessibleNames::everyControlAndWindowHasAName()
{
    QFETCH(int, language);
    QFETCH(QString, screen);
    if (TavrinTest::ownScreen() != screen) {
        QCOMPARE(TavrinTest::runThisTestOnOwnScreen(screen), 0);
        return;
    }
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    if (language != 0)
        QVERIFY(linguist.loadLanguage(language));
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });

    Report report; // outlives every widget it has seen
    if (!screen.isEmpty()) {
        // The window manager's panel takes the bottom of the screen.
        QScreen *shown = QGuiApplication::primaryScreen();
        QTRY_VERIFY_WITH_TIMEOUT(shown->availableGeometry().height() < shown->geometry().height(),
                                 TavrinTest::scaledMs(10000));
        report.freeArea = shown->availableGeometry();
    }
    // A full-size Hall-effect keyboard with a side light and every function.
    const auto window = windowOnKeyboard("KBM210HERGB");
    QVERIFY(window);
    DMainWidget *w = window->widget.get();
    DDevicePage *page = w->findChild<DDevicePage *>();
    if (report.freeArea.isValid()) // placed by the window manager
        QTRY_VERIFY_WITH_TIMEOUT(report.freeArea.contains(w->frameGeometry()), TavrinTest::scaledMs(10000));

    checkWindows(QStringLiteral("main window"), report);

    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    for (const FeaturePage &feature : featurePages()) {
        page->onCurIndexChangedMainPage(feature.index);
        QCoreApplication::processEvents();
        checkWithSubPages(QLatin1String(feature.name), stack->currentWidget(), report);
    }
    // An effect with directions shows the direction buttons.
    page->onCurIndexChangedMainPage(device::kLightsPage);
    auto *wave = page->findChild<QAbstractButton *>(QStringLiteral("toolButton_Wave"));
    QVERIFY(wave);
    wave->click();
    QCoreApplication::processEvents();
    checkWindows(QStringLiteral("lighting, Wave"), report);
    // The custom lights show their list beside the colour choosers; the
    // expanded effects show their settings pages in place of the colours.
    const char *const effects[] = {"toolButton_ExpandCustomLight", "toolButton_CustomLed",
                                   "toolButton_ExpandCollectDesktopColor", "toolButton_ExpandHardwareSensing"};
    for (const char *effect : effects) {
        auto *button = page->findChild<QAbstractButton *>(QLatin1String(effect));
        QVERIFY2(button && button->isVisible(), effect);
        button->click();
        QCoreApplication::processEvents();
        checkWindows(QStringLiteral("lighting, %1").arg(QLatin1String(effect)), report);
        // The colour wheel, a picture the user drags on, lies whole in its
        // column.
        auto *wheel = page->findChild<SVColorArea *>();
        QVERIFY(wheel);
        if (wheel->isVisible()) {
            if (const QWidget *cut = ControlPlacement::cuttingAncestor(wheel))
                report.add(QStringLiteral("lighting, %1").arg(QLatin1String(effect)),
                           QStringLiteral("the colour wheel is cut by %1").arg(ControlPlacement::describe(cut)));
        }
    }
    page->onCurIndexChangedMainPage(device::kCustomKeysPage);
    QCoreApplication::processEvents();
    // The keys of the keyboard picture were among the controls.
    QVERIFY2(report.keys >= 100, qPrintable(QString::number(report.keys)));

    // The editors and dialogs the window opens, each over the window, with
    // a row added in the editors with a list.
    QVector<HostedDialog> dialogs = hostedDialogs(w);
    dialogs.append({"colour dialog", [w] { w->onLightHardwareSensingColorChang(0); },
                    [w] { return w->findChild<DParameterConfigDia *>(); },
                    [w] { w->onLightHardwareSensingColorChangClose(1); }});
    for (const HostedDialog &dialog : qAsConst(dialogs)) {
        QWidget *shown = openHostedDialog(dialog);
        QVERIFY2(shown, dialog.name);
        checkWithSubPages(QLatin1String(dialog.name), shown, report);
        dialog.closed();
        delete shown;
        QCoreApplication::processEvents();
    }

    // The update dialogs, as the update flows show them.
    {
        DUpdateAppInfromDia update(QStringLiteral("V_2.07.00"));
        update.show();
        QVERIFY(QTest::qWaitForWindowExposed(&update));
        checkWithSubPages(QStringLiteral("application update"), &update, report);
    }
    {
        DUpdateFirmwareDia firmware;
        firmware.setUpgradeDeviceList({offeredKeyboard()}, {});
        firmware.show();
        QVERIFY(QTest::qWaitForWindowExposed(&firmware));
        checkWithSubPages(QStringLiteral("firmware update"), &firmware, report);
    }
    {
        DFirwareInfoShow info;
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        checkWithSubPages(QStringLiteral("firmware information"), &info, report);
    }

    QStringList lines;
    for (auto it = report.byPage.cbegin(); it != report.byPage.cend(); ++it) {
        lines << it.key() + QLatin1Char(':');
        for (const QString &finding : it.value())
            lines << QStringLiteral("  ") + finding;
    }
    for (const QString &line : qAsConst(lines))
        qWarning().noquote() << line;
    for (const QString &line : qAsConst(report.stillOpen))
        qWarning().noquote() << "known, not mended yet:" << line;
    QVERIFY2(report.count() == 0,
             qPrintable(QStringLiteral("%1 findings among %2 controls and windows: without a name a user "
                                       "reads, covered or cut (listed above)")
                            .arg(report.count())
                            .arg(report.controls)));
}

TAVRIN_TEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
