// The tip panel that sums up a magnetic key's light-press and heavy-press
// bindings: which sections show, and how long content lines are cut.

#include "TestSupport.h"

#include "ui/mainwidget/devicePage/customKeys/DMagneticCustomEventTipView.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QtTest>

// Feeds a tip view through setTipInfo and reads the outcome back from its child widgets. The text
// and hidden helpers look those children up by object name, so the label and frame names are part
// of what these tests rely on. Each test builds its own view and never shows it, which leaves no
// state to pass from one test to the next. One test runs on data rows for the hide flags, one
// measures text width, and one looks at a view that was given nothing.
class TestMagneticEventTipView : public QObject
{
    Q_OBJECT

private:
    static QString text(const QWidget &view, const char *label)
    {
        return view.findChild<QLabel *>(QLatin1String(label))->text();
    }
    // isHidden reads the widget's own hidden flag, so it works on a view that is never shown;
    // isVisible would be false for every frame here.
    static bool hidden(const QWidget &view, const char *frame)
    {
        return view.findChild<QFrame *>(QLatin1String(frame))->isHidden();
    }

private slots:
    void sectionsFollowTheHideFlags_data()
    {
        QTest::addColumn<bool>("hideLight");
        QTest::addColumn<bool>("hideHeavy");
        QTest::newRow("both presses") << false << false;
        QTest::newRow("heavy press only") << true << false;
        QTest::newRow("light press only") << false << true;
        QTest::newRow("title only") << true << true;
    }
    void sectionsFollowTheHideFlags()
    {
        QFETCH(bool, hideLight);
        QFETCH(bool, hideHeavy);
        DMagneticCustomEventTipView view;
        magneticCustomEventTipInfo info;
        info.title = QStringLiteral("A");
        info.lightPressHeading = QStringLiteral("(Light Press)Remap key");
        info.lightPressContent = QStringLiteral("B");
        info.heavyPressHeading = QStringLiteral("(Heavy Press)Macro");
        info.heavyPressContent = QStringLiteral("Macro 1");
        info.hideLightPress = hideLight;
        info.hideHeavyPress = hideHeavy;
        view.setTipInfo(info);

        QCOMPARE(hidden(view, "frame_Top"), false);
        QCOMPARE(hidden(view, "frame_Center"), hideLight);
        QCOMPARE(hidden(view, "frame_Bottom"), hideHeavy);
        // The texts are compared in all four rows, so a hidden section must still receive its
        // content: with "title only", label_3 still has to read "B".
        QCOMPARE(text(view, "label_1"), QStringLiteral("A"));
        QCOMPARE(text(view, "label_3"), QStringLiteral("B"));
        QCOMPARE(text(view, "label_5"), QStringLiteral("Macro 1"));

        // A later call shows a section again.
        info.hideLightPress = false;
        info.hideHeavyPress = false;
        view.setTipInfo(info);
        QVERIFY(!hidden(view, "frame_Center"));
        QVERIFY(!hidden(view, "frame_Bottom"));
    }

    void longContentIsCut()
    {
        const QFontMetrics metrics(QFont(QStringLiteral("Microsoft YaHei"), 12));
        QString longText;
        // Growing the text to at least twice the content width makes a cut certain, whichever font
        // the system really supplies.
        while (metrics.horizontalAdvance(longText) < 2 * DMagneticCustomEventTipView::kContentWidth)
            longText += QStringLiteral("L_SHIFT+R_SHIFT+Space ");
        const QString shortText = QStringLiteral("L_CTRL+C");
        // Checks the premise of the test: only a text that fits can be expected back unchanged in
        // label_3.
        QVERIFY(metrics.horizontalAdvance(shortText) < DMagneticCustomEventTipView::kContentWidth);

        DMagneticCustomEventTipView view;
        magneticCustomEventTipInfo info;
        info.title = longText;
        info.lightPressHeading = longText;
        info.lightPressContent = shortText;
        info.heavyPressContent = longText;
        view.setTipInfo(info);

        QCOMPARE(text(view, "label_3"), shortText);
        const QString cut = text(view, "label_5");
        QVERIFY(cut.endsWith(QChar(0x2026)));
        // The ellipsis counts towards the width, so the shortened text and its final character
        // must fit together.
        QVERIFY(metrics.horizontalAdvance(cut) <= DMagneticCustomEventTipView::kContentWidth);
        // Title and headings are never cut.
        QCOMPARE(text(view, "label_1"), longText);
        QCOMPARE(text(view, "label_2"), longText);
    }

    void formTextsUntilSet()
    {
        DMagneticCustomEventTipView view;
        QCOMPARE(text(view, "label_1"), QStringLiteral("Enter"));
        QCOMPARE(text(view, "label_4"), QStringLiteral("(Heavy Press)key combination"));
        QCOMPARE(text(view, "label_5"), QStringLiteral("L_SHIFT+R_SHIFT+Space"));
        QCOMPARE(view.size(), QSize(380, 136));
    }
};

TAVRIN_TEST_MAIN(TestMagneticEventTipView)
#include "tst_magneticeventtipview.moc"
