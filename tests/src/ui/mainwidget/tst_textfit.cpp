// Do the texts fit? The main window with the device page and a simulated
// Hall-effect keyboard, each feature page of the device page (key page,
// lighting, performance, trigger, with the sub-pages of each), the macro
// page, the advanced-key and Snap Tap editors (each with a row in its list)
// and the settings dialog are built in each language whose .qm file holds
// translations (and with the English source texts), at their own sizes,
// and every shown label, button, check box, radio button, tab and
// combo-box entry is measured: a text wider than the room its widget gives
// it (or, word-wrapped, taller) is cut on screen.
//
// TAVRIN_TEXTFIT_PSEUDO=<percent> runs the same check, in the row Source
// only, in a made-up language whose every text is that much longer than the
// English one (30 when the value is not a number): layouts that cut long
// texts show before any translation exists.
//
// Widgets that may cut their text are listed in textFitExceptions.txt as
// "<page>/<object name>" (see translationCheck::Exceptions). Each run
// writes its findings to text-fit/<language>.txt in the build tree.

#include "HostedDialogs.h"
#include "MainWidgetFixture.h"
#include "TestSupport.h"
#include "translationCheck.h"

#include "QtLinguist.h"
#include "drovikSdkSim.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "deviceBase/deviceConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextStream>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

using namespace MainWidgetTest;
namespace sim = drovik::sim;

namespace {

const char kPseudoVariable[] = "TAVRIN_TEXTFIT_PSEUDO";

// A text's advance ends a little after its last glyph's ink: a few pixels
// over the room cut nothing that shows.
const int kSlack = 3;

// A made-up language: every text with letters grows by a share of its
// length, in letters with accents (their glyphs must be there too).
class PseudoTranslator : public QTranslator
{
public:
    explicit PseudoTranslator(int percent) : m_percent(percent) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        if (text.isEmpty() || Qt::mightBeRichText(text)
            || std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }))
            return QString(); // the source text is used
        static const QString filler = QStringLiteral("äöüéèßñ");
        const int extra = (int(text.size()) * m_percent + 99) / 100;
        QString longer = text;
        for (int i = 0; i < extra; ++i)
            longer += filler.at(i % filler.size());
        return longer;
    }

private:
    int m_percent;
};

// The text a button or label shows: "&" shortcut marks are not drawn.
QString shownText(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            shown += text.at(i);
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

int textWidth(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

struct Clipped
{
    QString id; // "<page>/<object name>"
    QString text;
    QString what; // "width" or "height"
    int needed = 0;
    int available = 0;
    QImage shot = QImage(); // the widget as drawn, for the report
};

void add(QList<Clipped> &found, QWidget *widget, Clipped clipped)
{
    clipped.shot = widget->grab().toImage();
    found << clipped;
}

QString idOf(const QString &page, const QWidget *widget)
{
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return page + QLatin1Char('/') + name;
}

void checkLabel(const QString &page, QLabel *label, QList<Clipped> &found)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return;
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return; // laid out by a text document; not measured here
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    if (label->indent() > 0)
        room.setWidth(room.width() - label->indent());
    const QFontMetrics metrics(label->font());
    const QString shown = label->buddy() ? shownText(text) : text;
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                  Qt::TextWordWrap | int(label->alignment()), shown);
        if (needed.height() > room.height() + 1)
            add(found, label, Clipped{idOf(page, label), text, QStringLiteral("height"), needed.height(), room.height()});
        else if (needed.width() > room.width() + 1) // one word wider than the label
            add(found, label, Clipped{idOf(page, label), text, QStringLiteral("width"), needed.width(), room.width()});
        return;
    }
    const int needed = textWidth(metrics, shown);
    if (needed > room.width() + kSlack)
        add(found, label, Clipped{idOf(page, label), text, QStringLiteral("width"), needed, room.width()});
}

void checkButton(const QString &page, QAbstractButton *button, QList<Clipped> &found)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return;
    const int textNeeded = textWidth(QFontMetrics(button->font()), shownText(text));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    int needed = textNeeded + icon;
    int available = button->contentsRect().width();

    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle *style = button->style();
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        available = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    } else if (qobject_cast<QCheckBox *>(button)) {
        available = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
    } else if (qobject_cast<QRadioButton *>(button)) {
        available = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
        switch (tool->toolButtonStyle()) {
        case Qt::ToolButtonIconOnly:
            return;
        case Qt::ToolButtonTextOnly:
            needed = textNeeded;
            break;
        case Qt::ToolButtonTextUnderIcon:
            needed = qMax(textNeeded, icon);
            break;
        default:
            break;
        }
        // A tool button draws its label inside its frame.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        available = button->contentsRect().width() - 2 * frame;
    }
    if (needed > available + kSlack)
        add(found, button, Clipped{idOf(page, button), text, QStringLiteral("width"), needed, available});
}

void checkComboBox(const QString &page, QComboBox *combo, QList<Clipped> &found)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    const int available =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    const QFontMetrics metrics(combo->font());
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        const int needed = textWidth(metrics, text) + icon;
        if (needed > available + kSlack)
            add(found, combo, Clipped{idOf(page, combo) + QStringLiteral("[%1]").arg(i), text, QStringLiteral("width"), needed,
                             available});
    }
}

void checkTabBar(const QString &page, QTabBar *tabs, QList<Clipped> &found)
{
    const QFontMetrics metrics(tabs->font());
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        const QString text = tabs->tabText(i);
        const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4;
        const int needed = textWidth(metrics, shownText(text)) + icon + space;
        const int available = tabs->tabRect(i).width();
        if (needed > available + kSlack)
            add(found, tabs, Clipped{idOf(page, tabs) + QStringLiteral("[%1]").arg(i), text, QStringLiteral("width"), needed,
                             available});
    }
}

// Every shown widget with a text under root (root included).
void checkShown(const QString &page, QWidget *root, QList<Clipped> &found)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(page, label, found);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            checkTabBar(page, tabs, found);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkComboBox(page, combo, found);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(page, button, found);
    }
}

// Where the pages' pictures go (text-fit/<language>/ in the build tree).
QString g_pictureFolder;

void savePicture(QWidget *widget, const QString &page)
{
    QString name = page;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (!widget->window()->grab().save(g_pictureFolder + QStringLiteral("/page-%1.png").arg(name)))
        qWarning() << "cannot save the picture of" << page;
}

// root as shown, then each page of each stack of pages in it, one after
// the other (the others at their current page). Each is saved as a
// picture of its window.
void checkWithSubPages(const QString &page, QWidget *root, QList<Clipped> &found)
{
    QCoreApplication::processEvents();
    checkShown(page, root, found);
    savePicture(root, page);
    forEachOtherStackPage(root, [&](QWidget *shown) {
        checkShown(page + QLatin1Char('/') + shown->objectName(), shown, found);
        savePicture(shown, page + QLatin1Char('/') + shown->objectName());
    });
}

// The language list: the .qm files beside the program, by their QtLinguist
// key (one per .ts file: CTest runs the rows by those names). One that
// holds no translations yet is skipped.
QStringList languageFiles()
{
    QStringList languages;
    const QMetaEnum keys = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const QString file = QStringLiteral(TAVRIN_APP_DIR "/translation/%1.qm").arg(QLatin1String(keys.key(i)));
        if (QFile::exists(file))
            languages << QLatin1String(keys.key(i));
    }
    return languages;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textsFit_data();
    void textsFit();

private:
    translationCheck::Exceptions m_exceptions;
};

void TestTextFit::initTestCase()
{
    QString error;
    m_exceptions = translationCheck::Exceptions::read(QStringLiteral(TAVRIN_TEXTFIT_EXCEPTIONS), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    dataManager()->initInfo();
}

void TestTextFit::cleanup()
{
    sim::removeAllKeyboards();
}

void TestTextFit::textsFit_data()
{
    // The rows are the same with TAVRIN_TEXTFIT_PSEUDO: CTest runs them by
    // name.
    QTest::addColumn<QString>("language"); // a QtLinguist key or "Source"
    QTest::newRow("Source") << QStringLiteral("Source");
    for (const QString &language : languageFiles())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTextFit::textsFit()
{
    QFETCH(QString, language);
    if (qEnvironmentVariableIsSet(kPseudoVariable)) {
        if (language != QLatin1String("Source"))
            QSKIP("with TAVRIN_TEXTFIT_PSEUDO, only the made-up language runs (in the row Source)");
        language = QStringLiteral("Pseudo");
    }
    QDir out(QStringLiteral(TAVRIN_APP_DIR "/../text-fit"));
    QDir(out.filePath(language)).removeRecursively();
    QVERIFY(out.mkpath(language));
    g_pictureFolder = out.filePath(language);

    std::unique_ptr<QTranslator> translator;
    if (language == QLatin1String("Pseudo")) {
        bool ok = false;
        const int percent = qEnvironmentVariableIntValue(kPseudoVariable, &ok);
        translator = std::make_unique<PseudoTranslator>(ok && percent > 0 ? percent : 30);
    } else if (language != QLatin1String("Source")) {
        translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QStringLiteral(TAVRIN_APP_DIR "/translation/%1.qm").arg(language)));
        if (translator->isEmpty())
            QSKIP("the language file holds no translations yet");
    }
    if (translator)
        QCoreApplication::installTranslator(translator.get());
    const auto uninstall = qScopeGuard([&translator] {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    });

    // The settings dialog shows its warning that the update connection is
    // not protected.
    const auto window = windowOnKeyboard("KBM065HERGB", [] {
        setUserValue(QStringLiteral("UpdateServer/AllowPlainFtp"), true);
    });
    QVERIFY(window);
    DMainWidget *w = window->widget.get();
    DDevicePage *page = w->findChild<DDevicePage *>();

    QList<Clipped> found;
    checkShown(QStringLiteral("main window"), w, found);

    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    for (const FeaturePage &feature : featurePages()) {
        page->onCurIndexChangedMainPage(feature.index);
        QCoreApplication::processEvents();
        checkWithSubPages(QLatin1String(feature.name), stack->currentWidget(), found);
    }
    page->onCurIndexChangedMainPage(device::kCustomKeysPage);

    // The editors and the settings dialog, each over the window, with a row
    // added in the editors with a list.
    for (const HostedDialog &dialog : hostedDialogs(w)) {
        QWidget *shown = openHostedDialog(dialog);
        QVERIFY2(shown, dialog.name);
        checkWithSubPages(QLatin1String(dialog.name), shown, found);
        dialog.closed();
        delete shown;
        QCoreApplication::processEvents();
    }

    // The findings, less the widgets allowed to cut their text.
    QStringList report;
    for (const Clipped &clipped : qAsConst(found)) {
        if (m_exceptions.allows(language, clipped.id))
            continue;
        const QString line = QStringLiteral("%1 / %2 \"%3\": needs %4 px of %5, has %6")
                                 .arg(language, clipped.id, clipped.text.simplified().left(80))
                                 .arg(clipped.needed)
                                 .arg(clipped.what)
                                 .arg(clipped.available);
        if (report.contains(line))
            continue;
        report << line;
        clipped.shot.save(out.filePath(QStringLiteral("%1/%2.png").arg(language).arg(report.size())));
    }
    QFile file(out.filePath(language + QStringLiteral(".txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QVERIFY(file.write(report.join(QLatin1Char('\n')).toUtf8() + '\n') > 0);
    file.close();
    for (const QString &line : qAsConst(report))
        qWarning().noquote() << line;
    QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 texts cut in %2 (listed above, and in %3)")
                                              .arg(report.size())
                                              .arg(language, file.fileName())));
}

TAVRIN_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
