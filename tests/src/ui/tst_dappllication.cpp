// The application object as the first copy, built inside the test process:
// started with the system (hidden), with a crash report left from last time.

#include "ui/DAppllication.h"
#include "DDataManager.h"
#include "QtLinguist.h"
#include "TestSupport.h"
#include "crashDump/crashDump.h"
#include "singleApplication/InstanceLock.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {
const char kReportName[] = "2026_01_02_03_04_05.dmp";

// What the start-up's message box said; the box is answered as soon as it
// shows.
QString g_noticeTitle;
QString g_noticeText;

void answerMessageBoxes()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        g_noticeTitle = box->windowTitle();
        g_noticeText = box->text();
        box->accept();
    }
}

// The columns of the key-press tables: the focused widget, the key, whether
// it arrives through the window, and the text of a text editor afterwards.
void addKeyColumns()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<QString>("typed"); // text editors: the text afterwards
}

// Shows the window, gives the target the focus and presses the key on the
// target or, as a real key press arrives, on its window.
void pressKeyIn(QWidget *window, QWidget *target, int key, bool throughWindow)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    if (throughWindow)
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
    else
        QTest::keyClick(target, Qt::Key(key));
}
} // namespace

class TestDAppllication : public QObject
{
    Q_OBJECT

public:
    explicit TestDAppllication(DAppllication *app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void startedWithSystemStaysHidden();
    void languageWrittenBack();
    void spaceAndReturn_data();
    void spaceAndReturn();
    void enterInDialogField_data();
    void enterInDialogField();
    void laterCopyBringsWindowForward_data();
    void laterCopyBringsWindowForward();

private:
    DAppllication *m_app;
};

void TestDAppllication::initTestCase()
{
    // The crash report from last time: one notice, at the start.
    QTRY_VERIFY(!g_noticeTitle.isEmpty());
    // In the language the program started with (English gives the words
    // its translation file has for these texts).
    QCOMPARE(g_noticeTitle, QObject::tr("Software exit"));
    QCOMPARE(g_noticeText, QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                               .arg(QObject::tr("Conflict, software out of operation!")));
    QVERIFY2(g_noticeTitle != QLatin1String("Software exit"), "the start-up language was not loaded");
    QVERIFY(takePendingCrashReport().isEmpty());
}

void TestDAppllication::startedWithSystemStaysHidden()
{
    QVERIFY(!m_app->isSecondInstance());
    DMainWidget *window = m_app->mainWidget();
    QVERIFY(window);
    QCOMPARE(m_app->activationWindow(), window);
    QVERIFY(!window->isVisible());
}

void TestDAppllication::languageWrittenBack()
{
    // The system's language, or the one a run of this test stored before
    // the start (tst_dappllication_arabic).
    const int language = qEnvironmentVariableIsSet("TAVRIN_TEST_START_LANGUAGE")
                             ? qEnvironmentVariableIntValue("TAVRIN_TEST_START_LANGUAGE")
                             : QtLinguist::languageForLocale(QLocale::system());
    const QSettings user(DDataManager::instance()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"),
                         QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), language);
    QCOMPARE(DDataManager::instance()->getLanguageIndex(), language);
    // The window is built in the reading direction of the language.
    QCOMPARE(QGuiApplication::layoutDirection(), QtLinguist::layoutDirection(language));
    QCOMPARE(m_app->mainWidget()->layoutDirection(), QtLinguist::layoutDirection(language));
}

void TestDAppllication::spaceAndReturn_data()
{
    addKeyColumns();
    QTest::addColumn<int>("clicks"); // buttons: how often the button was pressed

    QTest::newRow("space in a line edit") << "lineEdit" << int(Qt::Key_Space) << false << " " << 0;
    QTest::newRow("space in a line edit, from the window") << "lineEdit" << int(Qt::Key_Space) << true << " " << 0;
    QTest::newRow("return in a text edit") << "textEdit" << int(Qt::Key_Return) << false << "\n" << 0;
    QTest::newRow("enter in a plain text edit, from the window")
        << "plainTextEdit" << int(Qt::Key_Enter) << true << "\n" << 0;
    QTest::newRow("letter in a line edit") << "lineEdit" << int(Qt::Key_A) << true << "a" << 0;
    QTest::newRow("space on a button") << "button" << int(Qt::Key_Space) << false << "" << 1;
    QTest::newRow("space on a button, from the window") << "button" << int(Qt::Key_Space) << true << "" << 1;
    QTest::newRow("return on a default button, from the window") << "button" << int(Qt::Key_Return) << true << ""
                                                                 << 1;
    QTest::newRow("enter on a default button") << "button" << int(Qt::Key_Enter) << false << "" << 1;
    // Outside a dialog a push button does not take Return itself; the
    // program presses it all the same, and a tool button too.
    QTest::newRow("return on a plain button, from the window") << "plainButton" << int(Qt::Key_Return) << true << ""
                                                               << 1;
    QTest::newRow("enter on a tool button, from the window") << "toolButton" << int(Qt::Key_Enter) << true << "" << 1;
    QTest::newRow("space on a tool button, from the window") << "toolButton" << int(Qt::Key_Space) << true << "" << 1;
}

// Space, Return and Enter do what they do in any desktop program: they type
// into text fields and press the focused button.
void TestDAppllication::spaceAndReturn()
{
    QFETCH(QString, widget);
    QFETCH(int, key);
    QFETCH(bool, throughWindow);
    QFETCH(QString, typed);
    QFETCH(int, clicks);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("page")));
    QWidget *target = nullptr;
    QAbstractButton *button = nullptr;
    if (widget == QLatin1String("lineEdit")) {
        target = new QLineEdit;
    } else if (widget == QLatin1String("textEdit")) {
        target = new QTextEdit;
    } else if (widget == QLatin1String("plainTextEdit")) {
        target = new QPlainTextEdit;
    } else if (widget == QLatin1String("toolButton")) {
        auto *tool = new QToolButton;
        tool->setText(QStringLiteral("Download"));
        tool->setFocusPolicy(Qt::TabFocus);
        button = tool;
    } else {
        auto *push = new QPushButton(QStringLiteral("Apply"));
        if (widget == QLatin1String("button")) {
            push->setAutoDefault(true);
            push->setDefault(true);
        }
        button = push;
    }
    if (button)
        target = button;
    layout->addWidget(target);

    std::unique_ptr<QSignalSpy> clicked;
    if (button)
        clicked = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    pressKeyIn(&window, target, key, throughWindow);
    if (QTest::currentTestFailed())
        return;

    if (button) {
        QCOMPARE(clicked->count(), clicks);
    } else if (auto *line = qobject_cast<QLineEdit *>(target)) {
        QCOMPARE(line->text(), typed);
    } else if (auto *text = qobject_cast<QTextEdit *>(target)) {
        QCOMPARE(text->toPlainText(), typed);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(target)) {
        QCOMPARE(plain->toPlainText(), typed);
    }
}

void TestDAppllication::enterInDialogField_data()
{
    addKeyColumns();
    QTest::addColumn<bool>("accepts");

    QTest::newRow("return in a line edit") << "lineEdit" << int(Qt::Key_Return) << false << "" << true;
    QTest::newRow("enter in a line edit, from the window") << "lineEdit" << int(Qt::Key_Enter) << true << "" << true;
    QTest::newRow("space in a line edit, from the window") << "lineEdit" << int(Qt::Key_Space) << true << " "
                                                           << false;
    QTest::newRow("return in a spin box, from the window") << "spinBox" << int(Qt::Key_Return) << true << "" << true;
    QTest::newRow("return in a read-only text edit") << "readOnlyTextEdit" << int(Qt::Key_Return) << false << ""
                                                     << true;
    QTest::newRow("return in a plain text edit, from the window")
        << "plainTextEdit" << int(Qt::Key_Return) << true << "\n" << false;
}

// Return and Enter in a dialog's field press its default button; only a
// multi-line editor keeps them, for a new line.
void TestDAppllication::enterInDialogField()
{
    QFETCH(QString, widget);
    QFETCH(int, key);
    QFETCH(bool, throughWindow);
    QFETCH(QString, typed);
    QFETCH(bool, accepts);

    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    QWidget *target = nullptr;
    if (widget == QLatin1String("lineEdit")) {
        target = new QLineEdit;
    } else if (widget == QLatin1String("spinBox")) {
        target = new QSpinBox;
    } else if (widget == QLatin1String("readOnlyTextEdit")) {
        auto *text = new QTextEdit(QStringLiteral("notes"));
        text->setReadOnly(true);
        target = text;
    } else {
        target = new QPlainTextEdit;
    }
    layout->addWidget(target);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    pressKeyIn(&dialog, target, key, throughWindow);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(clicked.count(), accepts ? 1 : 0);
    QCOMPARE(accepted.count(), accepts ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepts);
    if (auto *line = qobject_cast<QLineEdit *>(target))
        QCOMPARE(line->text(), typed);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(target))
        QCOMPARE(plain->toPlainText(), typed);
}

void TestDAppllication::laterCopyBringsWindowForward_data()
{
    QTest::addColumn<bool>("minimised"); // otherwise hidden in the tray
    QTest::newRow("hidden") << false;
    QTest::newRow("minimised") << true;
}

void TestDAppllication::laterCopyBringsWindowForward()
{
    QFETCH(bool, minimised);
    DMainWidget *window = m_app->mainWidget();
    QVERIFY(window);
    if (minimised) {
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
    } else {
        window->hide();
    }

    // What a later copy does.
    QLocalSocket later;
    later.connectToServer(InstanceLock::channelPath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    QVERIFY(later.waitForConnected(5000));
    later.write("secondCopyArgument");
    QVERIFY(later.waitForBytesWritten(5000));
    later.disconnectFromServer();

    QTRY_VERIFY(window->isVisible());
    QTRY_VERIFY(!window->isMinimized());
}

int main(int argc, char **argv)
{
    TavrinTest::resetTestHome();
    const QString home = TavrinTest::testHome();

    // A private runtime folder for the instance channel.
    const QString runtime = home + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    // Start with the system is on, and the last run crashed.
    const QString appData = qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/')
                            + QFileInfo(QFile::decodeName(argv[0])).fileName();
    {
        QSettings user(appData + QStringLiteral("/UserConfig/DrovikConfig.ini"), QSettings::IniFormat);
        user.setValue(QStringLiteral("AutoStart/isAutoStart"), true);
        if (qEnvironmentVariableIsSet("TAVRIN_TEST_START_LANGUAGE"))
            user.setValue(QStringLiteral("Language/selectLanguageIndex"),
                          qEnvironmentVariableIntValue("TAVRIN_TEST_START_LANGUAGE"));
    }
    QDir().mkpath(appData + QStringLiteral("/dump"));
    QFile pending(appData + QStringLiteral("/dump/crash-pending"));
    if (pending.open(QIODevice::WriteOnly))
        pending.write(QFile::encodeName(appData + QStringLiteral("/dump/") + QLatin1String(kReportName)));
    pending.close();

    // Started with the system: the program's own command line.
    char autoUp[] = "--AutoUp";
    int appArgc = 2;
    char *appArgv[] = {argv[0], autoUp, nullptr};
    DAppllication app(QStringLiteral("TavrinTest"), appArgc, appArgv, false);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &answerMessageBoxes);
    answer.start(50);

    TestDAppllication tc(&app);
    QTEST_SET_MAIN_SOURCE_PATH
    return TavrinTest::execFailingOnStyleSheetWarnings(&tc, argc, argv);
}

#include "tst_dappllication.moc"
