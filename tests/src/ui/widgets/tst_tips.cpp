// The arrow bubble's geometry and closing, and the key tip's texts.

#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DCustomEventTipExplain.h"
#include "ui/widgets/DToolTipExplain.h"
#include "TestSupport.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QScreen>

// Qt Test calls these private slots by name and runs a test once for each row of the slot with the
// same name plus "_data", so the two must be renamed together. The class has no fields: each test
// builds its own widgets on the stack, and no state passes from one test or row to the next.
class TestTips : public QObject
{
    Q_OBJECT

private slots:
    void bubbleGeometry_data();
    void bubbleGeometry();
    void bubbleTakesTheThemeBackground();
    void deactivationHidesTheBubbleOnce();
    void escapeHidesTheBubbleOnce();
    void pressElsewhereHidesAnOpenBubble_data();
    void pressElsewhereHidesAnOpenBubble();
    void tipHighlight_data();
    void tipHighlight();
    void longValuesAreElided();
    void toolTipColour();
};

// The numbers follow from the 260 by 120 widget the test sets up. The panel keeps 15 pixels free
// on each side, so it is 260 - 30 = 230 wide. With the arrow on top it starts at 25 and is 120 -
// 25 - 15 = 80 high; otherwise it is 120 - 30 = 90 high. The arrow's base starts at the position
// set, 123, and ends at 138, with the point at 130. At the bottom it runs from 105, just below the
// panel, to the widget's edge at 120.
void TestTips::bubbleGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QPolygon>("arrow");
    QTest::addColumn<int>("topMargin");
    QTest::newRow("arrow on top") << 0 << QRect(15, 25, 230, 80)
                                  << QPolygon({QPoint(123, 25), QPoint(130, 15), QPoint(138, 25)}) << 25;
    QTest::newRow("arrow at the bottom") << 1 << QRect(15, 15, 230, 90)
                                         << QPolygon({QPoint(123, 105), QPoint(130, 120), QPoint(138, 105)}) << 15;
    QTest::newRow("no arrow") << 2 << QRect(15, 15, 230, 90) << QPolygon() << 15;
}

void TestTips::bubbleGeometry()
{
    QFETCH(int, type);
    QFETCH(QRect, panel);
    QFETCH(QPolygon, arrow);
    QFETCH(int, topMargin);
    ArrowWidget bubble(type);
    bubble.setWidgetSize(260, 120);
    bubble.setArrowPos(123);
    auto *content = new QLabel(QStringLiteral("tip"));
    bubble.setCenterWidget(content);
    QCOMPARE(bubble.panelRect(), panel);
    QCOMPARE(bubble.arrowPolygon(), arrow);
    // The layout's margins match the panel's edges, so the content stays on the panel; only an
    // arrow on top needs the larger top margin of 25.
    QCOMPARE(bubble.layout()->contentsMargins(), QMargins(15, topMargin, 15, 15));
    // The label was made without a parent; once the bubble is its parent, the bubble deletes it.
    QCOMPARE(content->parentWidget(), &bubble);

    // The panel is painted in the background colour; outside it only the
    // arrow is.
    bubble.setBgColor(10, 200, 30);
    bubble.move(100, 100);
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    // (On screen: the drop shadow draws only for a shown window.)
    const QImage image = bubble.screen()->grabWindow(bubble.winId()).toImage();
    const QColor fill(10, 200, 30);
    // The sample is taken 20 pixels below the panel's centre, clear of the label's line of text,
    // which QLabel centres vertically by default.
    QCOMPARE(image.pixelColor(panel.center() + QPoint(0, 20)), fill);
    QVERIFY(image.pixelColor(3, 3) != fill);
    // The point (130, 110) is below the panel, whose last row is 104, but inside the bottom arrow.
    // It must therefore be filled for type 1 and not for type 2, which has no arrow.
    if (type == 1)
        QCOMPARE(image.pixelColor(130, 110), fill);
    if (type == 2)
        QVERIFY(image.pixelColor(130, 110) != fill);
}

void TestTips::bubbleTakesTheThemeBackground()
{
    ArrowWidget bubble(1);
    QCOMPARE(bubble.bgColor(), QColor(42, 42, 70)); // the dark theme's AllBgColor
    QVERIFY(bubble.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(bubble.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestTips::deactivationHidesTheBubbleOnce()
{
    ArrowWidget bubble(1);
    bubble.setWidgetSize(100, 60);
    bubble.show();
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    // The event is sent straight to the bubble, so the result does not depend on whether a window
    // manager moves the focus.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(bubble.isHidden());

    // The open mark can be set and read back while the bubble is hidden; it is kept apart from
    // visibility.
    bubble.setPopupOpen(true);
    QVERIFY(bubble.isPopupOpen());
}

// Escape closes a bubble (a menu, the capture's soft keyboard) as losing
// the focus does, so its owner hears of it.
void TestTips::escapeHidesTheBubbleOnce()
{
    ArrowWidget bubble(1);
    bubble.setWidgetSize(100, 60);
    bubble.show();
    bubble.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bubble));
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    // The key goes to the native window's handle, not to the widget, so it takes Qt's usual way
    // from window to widget. That is why the bubble must be active first.
    QTest::keyClick(bubble.windowHandle(), Qt::Key_Escape);
    QVERIFY(bubble.isHidden());
    // Hiding an active window may also deactivate it; the owner must still get one signal, not one
    // for each cause.
    QCOMPARE(hidden.count(), 1);
}

namespace {

// A press on `target` opens the bubble, as focusing a capture's entry does.
class OpenOnPress : public QObject
{
public:
    explicit OpenOnPress(ArrowWidget *bubble) : m_bubble(bubble) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The bubble is shown while the press is still being delivered. A bubble already marked
        // open is left alone, so a later press on the target does not open it again.
        if (event->type() == QEvent::MouseButtonPress && !m_bubble->isPopupOpen()) {
            m_bubble->show();
            m_bubble->setPopupOpen(true);
        }
        // The base class returns false, so the press still goes on to the target.
        return QObject::eventFilter(watched, event);
    }

private:
    // Not owned; the bubble must outlive this filter, as it does in the test below, where it is
    // declared first.
    ArrowWidget *m_bubble;
};

} // namespace

void TestTips::pressElsewhereHidesAnOpenBubble_data()
{
    QTest::addColumn<QString>("pressOn");
    QTest::addColumn<bool>("popupOpen");
    QTest::addColumn<bool>("hides");
    QTest::newRow("another window of the program") << "elsewhere" << true << true;
    QTest::newRow("the bubble's own button") << "inside" << true << false;
    // The filter marks the bubble open in this row, so the popupOpen column is not read for it.
    QTest::newRow("the press that opened it") << "opener" << true << false;
    QTest::newRow("a bubble that is only a tip") << "elsewhere" << false << false;
}

void TestTips::pressElsewhereHidesAnOpenBubble()
{
    // The window manager does not always tell a bubble that it lost the
    // focus; a press elsewhere in the program must close it all the same.
    QFETCH(QString, pressOn);
    QFETCH(bool, popupOpen);
    QFETCH(bool, hides);
    ArrowWidget bubble(1);
    auto *inside = new QPushButton(QStringLiteral("inside"));
    bubble.setCenterWidget(inside);
    bubble.setWidgetSize(160, 90);
    QWidget window;
    window.resize(300, 200);
    auto *elsewhere = new QWidget(&window);
    elsewhere->setGeometry(10, 10, 100, 50);
    auto *opener = new QWidget(&window);
    opener->setGeometry(150, 10, 100, 50);
    OpenOnPress openOnPress(&bubble);
    opener->installEventFilter(&openOnPress);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);

    QWidget *target = pressOn == QLatin1String("inside") ? static_cast<QWidget *>(inside)
                      : pressOn == QLatin1String("opener") ? opener
                                                           : elsewhere;
    // For the opener the bubble stays closed here, because the press itself has to open it.
    if (pressOn != QLatin1String("opener")) {
        bubble.show();
        bubble.setPopupOpen(popupOpen);
        // (It watches the program from its next turn of the event loop.)
        QCoreApplication::sendPostedEvents();
    }
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
    // A bubble opened by the press above also starts to watch only now, so it misses the press
    // that opened it but sees the next one.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(hidden.count(), hides ? 1 : 0);
    QCOMPARE(bubble.isVisible(), !hides);
    if (pressOn == QLatin1String("opener")) {
        // The next press elsewhere closes it.
        QTest::mouseClick(elsewhere, Qt::LeftButton, {}, QPoint(5, 5));
        // The count was 0 after the opening press, so this one signal comes from the second press.
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!bubble.isVisible());
    }
}

void TestTips::tipHighlight_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("highlight");
    QTest::newRow("ordinary key") << "A" << true << false;
    QTest::newRow("Fn is always highlighted") << "Fn" << true << true;
    QTest::newRow("fn") << "fn" << true << true;
    QTest::newRow("FN") << "FN" << true << true;
    QTest::newRow("special entry") << "Esc" << false << true;
}

// The chosen colour is looked for as exact text in the style sheets, so the spacing counts: this
// tip writes "rgb(1,2,3)" without spaces, the tool tip tested last writes them.
void TestTips::tipHighlight()
{
    QFETCH(QString, title);
    QFETCH(bool, normal);
    QFETCH(bool, highlight);
    DCustomEventTipExplain tip;
    tip.setNormalColor(1, 2, 3);
    tip.setHighlightColor(200, 100, 50);
    tip.setTipInfo(title, QStringLiteral("Default"), QStringLiteral("value"), normal);
    const QString expected = highlight ? QStringLiteral("rgb(200,100,50)") : QStringLiteral("rgb(1,2,3)");
    QVERIFY2(tip.titleLabel()->styleSheet().contains(expected), qPrintable(tip.titleLabel()->styleSheet()));
    QVERIFY(tip.valueLabel()->styleSheet().contains(expected));
    // The type line always takes the normal colour.
    QVERIFY(tip.typeLabel()->styleSheet().contains(QStringLiteral("rgb(1,2,3)")));
    QCOMPARE(tip.titleLabel()->text(), title);
    QCOMPARE(tip.typeLabel()->text(), QStringLiteral("Default"));
}

void TestTips::longValuesAreElided()
{
    DCustomEventTipExplain tip;
    // Grow a text until it is 215 pixels wide or wider.
    QString text;
    QString shorter;
    // On leaving the loop, shorter is one letter below the limit and text is at or over it. Were a
    // "w" 10 pixels wide, they would be 210 and 220 pixels. Measuring with the tip's own textWidth
    // keeps the test independent of the font.
    while (tip.textWidth(text) < DCustomEventTipExplain::kValueWidth) {
        shorter = text;
        text += QLatin1Char('w');
    }
    tip.setTipInfo(QStringLiteral("A"), QStringLiteral("Text"), shorter, true);
    QCOMPARE(tip.valueLabel()->text(), shorter);
    QVERIFY(!tip.isElided());
    tip.setTipInfo(QStringLiteral("A"), QStringLiteral("Text"), text, true);
    QVERIFY(tip.isElided());
    // U+2026 is the single ellipsis character, not three dots; the shortened text must fit the
    // limit with it included.
    QVERIFY(tip.valueLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY(tip.textWidth(tip.valueLabel()->text()) <= DCustomEventTipExplain::kValueWidth);
}

void TestTips::toolTipColour()
{
    DToolTipExplain tip;
    tip.setTipText(QStringLiteral("Speed"));
    tip.setTextColor(255, 143, 31);
    QCOMPARE(tip.label()->text(), QStringLiteral("Speed"));
    QVERIFY(tip.label()->styleSheet().contains(QStringLiteral("color: rgb(255, 143, 31)")));
}

TAVRIN_TEST_MAIN(TestTips)
#include "tst_tips.moc"
