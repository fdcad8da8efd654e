// Choosing a language in the settings dialog while the main window shows an
// open (simulated) keyboard changes every text of every page.
//
// The language used here translates exactly the texts the translation tool
// extracts from the sources, each under the context it records, into
// "[[source]]": a text that is marked under another context than the one the
// code translates with at run time stays in English, as it would with a real
// language file. After the switch, no widget may still show a text that is
// an English source text, and neither may a control's accessible name nor a
// window's title.
//
// Arabic turns the interface right to left and any other language back; the
// keyboard picture is never mirrored. A screenshot of the window in Arabic
// goes to language-switch/ beside bin/.

#include "MainWidgetFixture.h"
#include "TestSupport.h"

#include "QtLinguist.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/dsettingsdia.h"

#include "drovikSdk.h"
#include "drovikSdkSim.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>

using namespace MainWidgetTest;
namespace sim = drovik::sim;

namespace {

// The texts the translation tool finds in the sources: the key is context,
// source and disambiguation.
struct Catalog
{
    QSet<QString> messages;
    QSet<QString> sources;

    static QString key(const QString &context, const QString &source, const QString &comment)
    {
        return context + QChar(0x1f) + source + QChar(0x1f) + comment;
    }
};

bool extractCatalog(const QString &dir, Catalog *catalog, QString *error)
{
    const QString src = QStringLiteral(TAVRIN_SOURCE_DIR);
    const QString ts = dir + QStringLiteral("/all.ts");
    QProcess lupdate;
    lupdate.setWorkingDirectory(src);
    lupdate.start(QStringLiteral(TAVRIN_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-I"), src + QStringLiteral("/src"), QStringLiteral("-I"),
                   src + QStringLiteral("/sdk"), QStringLiteral("-I"), src + QStringLiteral("/sdk/include"),
                   QStringLiteral("-I"), src + QStringLiteral("/clock"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"), src + QStringLiteral("/src"),
                   QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return false;
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no catalog written");
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                source.clear(), comment.clear();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("comment"))
                comment = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            catalog->messages.insert(Catalog::key(context, source, comment));
            catalog->sources.insert(source);
        }
    }
    if (xml.hasError() || catalog->messages.size() < 100) {
        *error = QStringLiteral("catalog unreadable or too small: %1").arg(xml.errorString());
        return false;
    }
    return true;
}

// Translates what the catalog holds, under the context it holds it in.
class CatalogTranslator final : public QTranslator
{
public:
    explicit CatalogTranslator(const Catalog &catalog)
        : m_catalog(catalog)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        if (!context || !source)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (!m_catalog.messages.contains(
                Catalog::key(QString::fromUtf8(context), text, QString::fromUtf8(disambiguation ? disambiguation : ""))))
            return QString();
        return QStringLiteral("[[") + text + QStringLiteral("]]");
    }

private:
    const Catalog &m_catalog;
};

// One text a widget shows, with where it is.
struct Shown
{
    QString where;
    QString text;
};

QString pathOf(const QObject *object)
{
    QStringList parts;
    for (const QObject *o = object; o; o = o->parent())
        parts.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return parts.join(QLatin1Char('/'));
}

QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Whether a widget is a key cap: its label is the layout file's, never
// translated.
bool isKeyCap(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const keyboardButCustom *>(w))
            return true;
    }
    return false;
}

QList<Shown> shownTexts(const QWidget *root)
{
    QList<Shown> texts;
    auto add = [&](const QObject *o, const QString &what, const QString &text) {
        const QString plain = plainText(text).trimmed();
        if (!plain.isEmpty())
            texts.append({pathOf(o) + QLatin1Char(' ') + what, plain});
    };
    QList<const QWidget *> widgets{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        if (auto *menu = qobject_cast<const QMenu *>(w)) {
            // A menu is shown only when opened: its entries count always.
            for (const QAction *action : menu->actions())
                add(action, QStringLiteral("action"), action->text());
            continue;
        }
        if (!w->isVisible() || isKeyCap(w))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w))
            add(w, QStringLiteral("text"), label->text());
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, QStringLiteral("text"), button->text());
        else if (auto *edit = qobject_cast<const QLineEdit *>(w))
            add(w, QStringLiteral("placeholder"), edit->placeholderText());
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            add(w, QStringLiteral("title"), box->title());
        if (auto *tabs = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        }
        if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, QStringLiteral("item %1").arg(i), combo->itemText(i));
        }
        if (auto *table = qobject_cast<const QTableWidget *>(w)) {
            for (int i = 0; i < table->columnCount(); ++i) {
                if (table->horizontalHeaderItem(i))
                    add(w, QStringLiteral("header %1").arg(i), table->horizontalHeaderItem(i)->text());
            }
        }
        if (auto *tree = qobject_cast<const QTreeWidget *>(w)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                add(w, QStringLiteral("header %1").arg(i), tree->headerItem()->text(i));
        }
        add(w, QStringLiteral("tool tip"), w->toolTip());
        // What a screen reader reads: the names of the controls and the
        // titles of the windows.
        add(w, QStringLiteral("accessible name"), w->accessibleName());
        if (w->isWindow())
            add(w, QStringLiteral("window title"), w->windowTitle());
    }
    return texts;
}

// The texts that are English source texts, though the language in use
// translates every one of them. The switch tiles name the switch types only
// in Chinese and English; every other language shows the general name
// untranslated. The program's own name (the main window's title, which the
// default settings give) is the same in every language.
QStringList untranslated(const QList<Shown> &texts, const Catalog &catalog, const QString &programName)
{
    static const QStringList untranslatedByDesign{QStringLiteral("Magnetic Switch")};
    QStringList found;
    for (const Shown &shown : texts) {
        const bool words = std::any_of(shown.text.cbegin(), shown.text.cend(), [](QChar c) { return c.isLetter(); });
        if (words && catalog.sources.contains(shown.text) && !untranslatedByDesign.contains(shown.text)
            && shown.text != programName)
            found << shown.where + QStringLiteral(": \"") + shown.text + QLatin1Char('"');
    }
    found.removeDuplicates();
    return found;
}

bool saveShot(QWidget *widget, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../language-switch"));
    return out.mkpath(QStringLiteral(".")) && widget->grab().save(out.filePath(name + QStringLiteral(".png")));
}

// Compiles a language file that translates one text of the main window.
bool makeLanguageFile(const QString &dir, const QString &name, const char *language)
{
    const QString ts = dir + QStringLiteral("/%1.ts").arg(name);
    const QString qm = dir + QStringLiteral("/%1.qm").arg(name);
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"")
               + language
               + "\">\n<context>\n<name>QObject</name>\n<message>\n<source>Quit(&amp;Q)</source>\n"
                 "<translation>"
               + name.toUtf8() + "</translation>\n</message>\n</context>\n</TS>\n");
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(TAVRIN_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    return lrelease.waitForFinished(60000) && lrelease.exitCode() == 0 && QFile::exists(qm);
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private:
    Catalog m_catalog;
    QTemporaryDir m_dir;
    std::unique_ptr<Window> m_window;
    std::function<bool(int)> m_switch;

    // A window over the simulated keyboard, opened on its device page: the
    // page has finished opening the keyboard and set its pages up for it
    // (the key box shows no key), not only drawn the keyboard's keys.
    bool openWindow()
    {
        m_window = makeWindow(sdkTable(), false, 0, [this](DMainWidgetServices &services) {
            services.switchLanguage = [this](int index) { return m_switch(index); };
        });
        DMainWidget *w = m_window->widget.get();
        w->resize(1500, 900);
        const QList<QVariant> opened = showAndWaitForOpen(w);
        auto *view = w->findChild<hidDeviceJoinFrame *>();
        return opened.value(1).toBool() && view && !view->findChildren<keyboardButCustom *>().isEmpty();
    }

    // Chooses a language in the settings dialog, as the user does.
    bool chooseLanguage(const QString &name)
    {
        DMainWidget *w = m_window->widget.get();
        auto *dialog = w->findChild<DSettingsDia *>();
        if (!dialog) {
            w->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
            dialog = w->findChild<DSettingsDia *>();
        }
        auto *list = dialog ? dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language")) : nullptr;
        const int entry = list ? list->findText(name) : -1;
        if (entry < 0)
            return false;
        list->setCurrentIndex(entry);
        return true;
    }

    void closeSettings()
    {
        if (auto *dialog = m_window->widget->findChild<DSettingsDia *>())
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(!m_window->widget->findChild<DSettingsDia *>());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(extractCatalog(m_dir.path(), &m_catalog, &error), qPrintable(error));
        QCOMPARE(CDrovikHid_Init(), 0);
        sim::removeAllKeyboards();
        clearUserSettings();
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 100;
        QVERIFY(!sim::addKeyboard(config).isEmpty());
    }

    void cleanup()
    {
        m_window.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void cleanupTestCase() { sim::removeAllKeyboards(); }

    void everyPageShowsTheChosenLanguage()
    {
        CatalogTranslator translator(m_catalog);
        m_switch = [&](int) { return QCoreApplication::installTranslator(&translator); };
        QVERIFY(openWindow());
        DMainWidget *w = m_window->widget.get();
        auto *page = w->findChild<DDevicePage *>();
        QVERIFY(page);

        // Before the switch the window is in English: the check below finds
        // what it is meant to find.
        QVERIFY(!untranslated(shownTexts(w), m_catalog, w->windowTitle()).isEmpty());

        QVERIFY(chooseLanguage(QStringLiteral("Deutsch")));
        QCOMPARE(userValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 10);
        const QStringList left = untranslated(shownTexts(w), m_catalog, w->windowTitle());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        closeSettings();

        // Every feature page of the keyboard, opened after the switch.
        for (const char *button : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                                   "toolButton_TriggerSetting"}) {
            auto *tool = page->findChild<QAbstractButton *>(QLatin1String(button));
            QVERIFY2(tool, button);
            if (!tool->isVisible())
                continue;
            tool->click();
            const QStringList stale = untranslated(shownTexts(w), m_catalog, w->windowTitle());
            QVERIFY2(stale.isEmpty(), qPrintable(QLatin1String(button) + QLatin1Char('\n') + stale.join(QLatin1Char('\n'))));
        }

        // The editors the window hosts are built in the language in use.
        const std::pair<const char *, std::function<void()>> editors[] = {
            {"DMacroPage", [w] { w->onShowMacroPage(); }},
            {"DSeniorKeysPage", [w] { w->onShowSeniorKeysPage(); }},
            {"DSnapTapPage", [w] { w->onShowSnapTapPage(); }},
        };
        for (const auto &editor : editors) {
            editor.second();
            QWidget *shown = w->findChild<QWidget *>(QLatin1String(editor.first));
            QVERIFY2(shown && shown->isVisible(), editor.first);
            const QStringList stale = untranslated(shownTexts(shown), m_catalog, w->windowTitle());
            QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
            shown->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
            QTRY_VERIFY(!w->findChild<QWidget *>(QLatin1String(editor.first)));
        }

        QCoreApplication::removeTranslator(&translator);
    }

    void arabicTurnsTheInterfaceRightToLeft()
    {
        QVERIFY(makeLanguageFile(m_dir.path(), QStringLiteral("Arabic"), "ar_EG"));
        QVERIFY(makeLanguageFile(m_dir.path(), QStringLiteral("German"), "de_DE"));
        QtLinguist linguist(m_dir.path());
        m_switch = [&](int index) { return linguist.loadLanguage(index); };
        QVERIFY(openWindow());
        DMainWidget *w = m_window->widget.get();
        auto *view = w->findChild<hidDeviceJoinFrame *>();
        QVERIFY(view);
        // Each row of the keyboard reads from its first key on the left to
        // its last on the right, as on the keyboard itself.
        auto rowsReadLeftToRight = [view] {
            const QList<keyboardButCustom *> keys = viewKeyList();
            int rows = 0;
            for (int row = 0; row < keys.size() / 22; ++row) {
                keyboardButCustom *first = nullptr;
                keyboardButCustom *last = nullptr;
                for (int column = 0; column < 22; ++column) {
                    keyboardButCustom *key = keys.value(row * 22 + column);
                    if (!key || key->getKeyCode() == 0)
                        continue;
                    if (!first)
                        first = key;
                    last = key;
                }
                if (!first || first == last)
                    continue;
                if (first->mapTo(view, QPoint()).x() >= last->mapTo(view, QPoint()).x())
                    return false;
                ++rows;
            }
            return rows >= 5;
        };
        QVERIFY(rowsReadLeftToRight());
        QCOMPARE(w->layoutDirection(), Qt::LeftToRight);

        QVERIFY(chooseLanguage(QString::fromUtf8("العربية")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w->findChild<DSettingsDia *>()->layoutDirection(), Qt::RightToLeft);
        // The keyboard picture keeps its keys where they are.
        QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
        for (const keyboardButCustom *key : viewKeyList()) {
            if (key)
                QCOMPARE(key->layoutDirection(), Qt::LeftToRight);
        }
        QVERIFY(rowsReadLeftToRight());
        // What the window places by hand moves to the mirrored side with
        // the layouts: the sensor values leave the device list free.
        auto *sensors = w->findChild<DHardwareSensingInfoView *>();
        QVERIFY(sensors);
        const auto onTheLeft = [w](const QWidget *widget) { return widget->geometry().center().x() < w->width() / 2; };
        QVERIFY(onTheLeft(sensors));
        auto *deviceList = w->findChild<QWidget *>(QStringLiteral("frame_left"));
        QVERIFY(deviceList);
        const auto listArea = [w, deviceList] { return QRect(deviceList->mapTo(w, QPoint()), deviceList->size()); };
        // The layouts follow when the event loop runs.
        QTRY_VERIFY(listArea().center().x() > w->width() / 2);
        QVERIFY(!sensors->geometry().intersects(listArea()));
        closeSettings();
        QVERIFY(saveShot(w, QStringLiteral("main-window-arabic")));

        // A language whose file does not load changes nothing, its
        // direction neither.
        QVERIFY(chooseLanguage(QStringLiteral("Polski")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w->layoutDirection(), Qt::RightToLeft);

        QVERIFY(chooseLanguage(QStringLiteral("Deutsch")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
        QVERIFY(rowsReadLeftToRight());
        QVERIFY(!onTheLeft(sensors));
        QTRY_VERIFY(listArea().center().x() < w->width() / 2);
        QVERIFY(!sensors->geometry().intersects(listArea()));
        closeSettings();
        QVERIFY(saveShot(w, QStringLiteral("main-window-german")));
    }
};

TAVRIN_TEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
