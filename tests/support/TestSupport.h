#pragma once
// Shared start-up for the test executables.
//
// Each test runs with HOME and the XDG folders pointing into its own folder
// of the build tree (see cmake/TavrinTesting.cmake). The main macros below
// empty that folder before the test object runs, so every run starts from a
// first-start state and no test sees what an earlier run left behind.

#include <QCoreApplication>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif
#include <QString>
#include <QTranslator>
#include <QtTest>

namespace TavrinTest {

// Removes and recreates $TAVRIN_TEST_HOME (only when it lies inside the
// build tree's test-home folder, so a stray environment cannot wipe a real
// home directory).
void resetTestHome();

// The test's private home folder.
QString testHome();

// A limit for waiting on another process (a copy of the program, an X
// server), scaled like the test's own time-out: the sanitizer build runs
// several times slower (TAVRIN_TEST_TIMEOUT_FACTOR, set by the test's
// environment).
int scaledMs(int ms);

// Absolute path of a file under tests/fixtures.
QString fixture(const QString &relativePath);

// The program's data folder under the test's XDG_DATA_HOME, and the text of
// every daily log in it: what a test that starts the real program reads.
QString programDataFolder();
QString programLogText();

// The keyboards the program ships (the built-in device table).
struct ShippedKeyboard
{
    QByteArray model;
    QByteArray productName;
    QByteArray shownName;
    bool magnetic = false;
    QSize picture; // the keyboard view's picture, as the table gives it
};
QList<ShippedKeyboard> shippedKeyboards();

// Fails the test when Qt says it cannot read a style sheet ("Could not
// parse stylesheet of object ...", "QCssParser::parseColorValue: Specified
// color with alpha value but no alpha given ..."): Qt then draws the widget
// without the rule, or with a colour of its own choosing, and says so only
// on the console. Installed by the main macros below once Qt Test has set
// up its own message handler, which it passes every message on to. A
// warning inside a test function fails that function; one outside any
// (construction, clean-up) fails the program's exit code.
class StyleSheetWarnings
{
public:
    StyleSheetWarnings();
    ~StyleSheetWarnings();
    StyleSheetWarnings(const StyleSheetWarnings &) = delete;
    StyleSheetWarnings &operator=(const StyleSheetWarnings &) = delete;

    // Whether Qt's message is one of those.
    static bool isStyleSheetWarning(const QString &message);
    // The warnings seen outside a test function.
    int outsideTests() const;
};

// Runs a test object as QTest::qExec does, with StyleSheetWarnings in force.
int execFailingOnStyleSheetWarnings(QObject *testObject, int argc, char **argv);

// A language that writes every text in brackets ("[Close]" for "Close"),
// whatever its context: what a page shows after a language switch.
class BracketTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
};

} // namespace TavrinTest

// The waits of QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE without a limit of
// their own (Qt's 5 s) scale like every other wait of a test. A limit given
// with QTRY_*_WITH_TIMEOUT, QTest::qWaitFor or QSignalSpy::wait is written
// as TavrinTest::scaledMs(<what an ordinary build needs>).
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TavrinTest::scaledMs(5000))
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                                          \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TavrinTest::scaledMs(5000))
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, TavrinTest::scaledMs(5000))

#define TAVRIN_TEST_MAIN_IMPL(AppClass, TestObject)                   \
    int main(int argc, char **argv)                                   \
    {                                                                 \
        TavrinTest::resetTestHome();                                  \
        AppClass app(argc, argv);                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                      \
        TestObject tc;                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        return TavrinTest::execFailingOnStyleSheetWarnings(&tc, argc, argv); \
    }

#ifdef QT_WIDGETS_LIB
// A test of the pages (QApplication).
#define TAVRIN_TEST_MAIN(TestObject) TAVRIN_TEST_MAIN_IMPL(QApplication, TestObject)
#elif defined(QT_GUI_LIB)
// A test of the widget-free core that still needs a screen, fonts or
// pictures (QGuiApplication).
#define TAVRIN_TEST_MAIN(TestObject) TAVRIN_TEST_MAIN_IMPL(QGuiApplication, TestObject)
#endif
// A test without widgets (QCoreApplication).
#define TAVRIN_TEST_GUILESS_MAIN(TestObject) TAVRIN_TEST_MAIN_IMPL(QCoreApplication, TestObject)
