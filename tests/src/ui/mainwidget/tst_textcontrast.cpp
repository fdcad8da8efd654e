// Can every text be read? The main window with the device page and a
// simulated Hall-effect keyboard, each feature page with its sub-pages, the
// lighting page in each of its effects (hardware sensing, screen colour and
// music included), the macro, advanced-key and Snap Tap editors, the
// settings, update, firmware and sensing-colour dialogs and the program's
// message boxes are built in one of the shipped themes and drawn; each
// shown text (labels, buttons, check and radio boxes, line and text edits
// with their placeholders, combo boxes, group titles, and the function
// buttons that paint their own caption) is drawn once as it is and once
// without its text. The pixels that differ are its ink, the same pixels of
// the second picture what it is drawn on, and the contrast between them
// (as the accessibility rules compute it from relative luminance) must be
// at least 4.5:1, or 3:1 for large text (18 pt, or 14 pt bold). Disabled
// controls (and an offline keyboard's tile, dimmed as they are) are not
// judged.
//
// One data row per theme, the Dark and Light themes again on a screen of
// 1280 x 720 with a panel at its bottom (an X server of its own), and the
// Dark theme in Arabic at both sizes; CTest
// runs each row as a test of its own, so the rows run side by side. The pictures judged, with the texts that fail
// outlined in red, and a list of the findings go to text-contrast/<theme>/
// in the build tree.

#include "HostedDialogs.h"
#include "MainWidgetFixture.h"
#include "OwnScreen.h"
#include "TestSupport.h"

#include "QtLinguist.h"

#include "deviceBase/deviceConstants.h"
#include "drovikSdkSim.h"
#include "keyboardLayout/keyboardPicture.h"
#include "lightSettings/lightEffectTable.h"
#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DParameterConfigDia.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/themeColor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <vector>

using namespace MainWidgetTest;
namespace sim = drovik::sim;

namespace {

// A pixel is ink when a channel differs by more than this between the two
// pictures (less is the rounding of a blend).
const int kInkDifference = 8;

// One shown text and how to draw its widget without it for a moment.
struct ShownText
{
    QWidget *widget = nullptr;
    QString text;
    // Leaves the widget as it is but for what must not move when the text
    // goes (a push button's icon moves with its text): run before both
    // pictures.
    std::function<void()> prepare;
    std::function<void()> blank;
    std::function<void()> restore;
};

// The text as drawn: "&" marks a shortcut and is not drawn.
bool hasInk(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace() && c != QLatin1Char('&'); });
}

// A text that show(widget, true) puts on the widget and show(widget, false)
// takes away, the widget's signals quiet meanwhile.
template <typename Widget, typename Show>
void addShown(QList<ShownText> &texts, Widget *widget, const QString &text, Show show)
{
    if (!hasInk(text))
        return;
    QPointer<Widget> guard(widget);
    const auto put = [guard, show](bool on) {
        if (!guard)
            return;
        const QSignalBlocker quiet(guard.data());
        show(guard.data(), on);
    };
    texts << ShownText{widget, text, {}, [put] { put(false); }, [put] { put(true); }};
}

void addButton(QList<ShownText> &texts, QAbstractButton *button)
{
    if (auto *custom = qobject_cast<CustomButton *>(button)) {
        const QString caption = custom->caption();
        const QString icon = custom->iconPath();
        addShown(texts, custom, caption,
                 [caption, icon](CustomButton *b, bool on) { b->setIconAndText(icon, on ? caption : QString()); });
        return;
    }
    const QString text = button->text();
    const QIcon icon = button->icon();
    const int before = texts.size();
    addShown(texts, button, text, [text, icon](QAbstractButton *b, bool on) {
        b->setText(on ? text : QString());
        if (on)
            b->setIcon(icon);
    });
    if (texts.size() > before && !icon.isNull()) {
        QPointer<QAbstractButton> guard(button);
        texts.last().prepare = [guard] { guard->setIcon(QIcon()); };
    }
}

// A line or text edit: its text, or its placeholder while it has none.
template <typename Edit>
void addEdit(QList<ShownText> &texts, Edit *edit, const QString &text, void (Edit::*setText)(const QString &))
{
    const QString placeholder = edit->placeholderText();
    addShown(texts, edit, text.isEmpty() ? placeholder : text, [text, placeholder, setText](Edit *e, bool on) {
        e->setPlaceholderText(on ? placeholder : QString());
        (e->*setText)(on ? text : QString());
    });
}

void addComboBox(QList<ShownText> &texts, QComboBox *combo)
{
    const int index = combo->currentIndex();
    if (combo->isEditable() || index < 0)
        return; // an editable box's text is its line edit's
    const QString text = combo->itemText(index);
    addShown(texts, combo, text,
             [index, text](QComboBox *c, bool on) { c->setItemText(index, on ? text : QString()); });
}

// Controls the user cannot use, shown so: disabled ones, and the tile of a
// keyboard that is offline (dimmed, as a disabled control is).
bool isInactive(const QWidget *widget)
{
    if (!widget->isEnabled())
        return true;
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (const auto *tile = qobject_cast<const DDeviceListItem *>(up))
            return tile->getOnlineStatus() == 0;
    }
    return false;
}

// The shown, active widgets with a text under root (root included).
QList<ShownText> shownTexts(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QList<ShownText> texts;
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || isInactive(widget) || widget->visibleRegion().isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            if (!label->movie())
                addShown(texts, label, text, [text](QLabel *l, bool on) { l->setText(on ? text : QString()); });
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            addButton(texts, button);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (edit->echoMode() == QLineEdit::Normal)
                addEdit(texts, edit, edit->text(), &QLineEdit::setText);
        } else if (auto *textEdit = qobject_cast<QTextEdit *>(widget)) {
            addEdit(texts, textEdit, textEdit->toPlainText(), &QTextEdit::setPlainText);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            addComboBox(texts, combo);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            const QString title = group->title();
            addShown(texts, group, title, [title](QGroupBox *g, bool on) { g->setTitle(on ? title : QString()); });
        }
    }
    return texts;
}

// What lies behind a translucent window: the darkest and the lightest
// desktop are both possible; a mid grey stands for them.
const QColor kDesktop(128, 128, 128);

// Pages are drawn this many times larger for judging: a stroke of a
// glyph is then wider than a pixel, so that its inner pixels are the text's
// own colour and not a blend of it with what is behind it.
const int kScale = 3;

QImage drawn(QWidget *window, const QRect &area)
{
    QImage image(area.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(kDesktop);
    window->render(&image, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

bool differs(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) > kInkDifference || qAbs(qGreen(a) - qGreen(b)) > kInkDifference
        || qAbs(qBlue(a) - qBlue(b)) > kInkDifference;
}

bool isLarge(const QFont &font)
{
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return points >= 18.0 || (points >= 14.0 && font.weight() >= QFont::Bold);
}

// The nearest ancestor with an object name and the widget's own name (or
// class): "DHardwareSensingInfoView/QLabel".
QString nameOf(const QWidget *widget)
{
    const QString own =
        widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty())
            return up->objectName() + QLatin1Char('/') + own;
    }
    return own;
}

QString rgbText(const QColor &c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

struct Finding
{
    QString page;
    QString name;
    QString text;
    double ratio = 1.0;
    double needed = 4.5;
    QColor ink;
    QColor behind;

    QString line(const QString &theme) const
    {
        return QStringLiteral("%1 / %2 / %3 \"%4\": %5:1, needs %6:1 (text %7 on %8)")
            .arg(theme, page, name, text.simplified().left(60))
            .arg(ratio, 0, 'f', 2)
            .arg(needed, 0, 'f', 1)
            .arg(ink.isValid() ? rgbText(ink) : QStringLiteral("not drawn"), rgbText(behind));
    }
};

// Judges the shown texts of pages, writes their pictures and keeps the
// findings.
class ContrastJudge
{
public:
    ContrastJudge(QString theme, QString folder) : m_theme(std::move(theme)), m_folder(std::move(folder)) { }

    // Every shown text under root, once per widget and text.
    void judge(const QString &page, QWidget *root)
    {
        QCoreApplication::processEvents();
        QWidget *window = root->window();
        QList<QRect> failed;
        int judgedHere = 0;
        const QList<ShownText> texts = shownTexts(root);
        for (const ShownText &shown : texts) {
            const QString key = QStringLiteral("%1|%2").arg(quintptr(shown.widget)).arg(shown.text);
            if (m_judged.contains(key))
                continue;
            m_judged.insert(key);
            ++m_count;
            ++judgedHere;
            Finding finding;
            const QRect area = judgeOne(window, shown, &finding);
            if (area.isEmpty())
                continue;
            finding.page = page;
            finding.name = nameOf(shown.widget);
            finding.text = shown.text;
            finding.needed = isLarge(shown.widget->font()) ? 3.0 : 4.5;
            m_judgedLines << finding.line(m_theme);
            if (finding.ratio < finding.needed) {
                m_findings << finding;
                failed << area;
            }
        }
        // The pictures of what was judged: a page shown again with nothing
        // new on it is not drawn again.
        if (judgedHere > 0)
            savePicture(page, window, failed);
    }

    // root as shown, then each page of each stack of pages in it (and of
    // the stacks in those pages), one after the other.
    void judgeWithSubPages(const QString &page, QWidget *root)
    {
        judge(page, root);
        forEachOtherStackPage(root, [this, &page](QWidget *shown) {
            judgeWithSubPages(page + QLatin1Char('/') + shown->objectName(), shown);
        });
    }

    // Forget what was judged: a new window may reuse a widget's address.
    void forget() { m_judged.clear(); }

    const QList<Finding> &findings() const { return m_findings; }
    // Every text judged, as the findings' lines.
    const QStringList &judgedLines() const { return m_judgedLines; }
    int count() const { return m_count; }

private:
    // The contrast of one text; returns the area it was judged in (in the
    // window), empty when nothing of the widget can be seen.
    QRect judgeOne(QWidget *window, const ShownText &shown, Finding *finding)
    {
        QWidget *widget = shown.widget;
        const QRect visible = widget->visibleRegion().boundingRect();
        // Narrower than a letter: whatever shows of the text is a sliver of
        // it (a cut text, which the text-fit check reports).
        if (visible.isEmpty() || visible.width() < QFontMetrics(widget->font()).averageCharWidth())
            return QRect();
        const QRect area(widget->mapTo(window, visible.topLeft()), visible.size());
        if (shown.prepare)
            shown.prepare();
        const QImage with = drawn(window, area);
        shown.blank();
        const QImage without = drawn(window, area);
        shown.restore();

        // Each ink pixel's contrast with what is behind it; the text's is
        // that of its inner pixels (the edges of the strokes blend into
        // what is behind them): the strongest but a tenth.
        struct Ink
        {
            double ratio;
            QRgb ink;
            QRgb behind;
        };
        QVector<Ink> inks;
        for (int y = 0; y < with.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(with.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(without.constScanLine(y));
            for (int x = 0; x < with.width(); ++x) {
                if (differs(a[x], b[x]))
                    inks.append(Ink{ThemeColor::contrastRatio(QColor(a[x]), QColor(b[x])), a[x], b[x]});
            }
        }
        if (inks.isEmpty()) {
            // Part of the widget is scrolled or clipped away: its text may
            // lie there.
            if (visible != widget->rect())
                return QRect();
            // Nothing drawn differs: the text has the colour of what is
            // behind it.
            finding->ratio = 1.0;
            finding->ink = QColor();
            finding->behind = QColor(without.pixel(without.width() / 2, without.height() / 2));
            return area;
        }
        std::sort(inks.begin(), inks.end(), [](const Ink &l, const Ink &r) { return l.ratio < r.ratio; });
        const Ink &chosen = inks.at(inks.size() - 1 - inks.size() / 10);
        finding->ratio = chosen.ratio;
        finding->ink = QColor(chosen.ink);
        finding->behind = QColor(chosen.behind);
        return area;
    }

    void savePicture(const QString &page, QWidget *window, const QList<QRect> &failed)
    {
        QImage picture = window->grab().toImage();
        if (!failed.isEmpty()) {
            QPainter painter(&picture);
            painter.setPen(QPen(Qt::red, 2));
            for (const QRect &area : failed)
                painter.drawRect(area.adjusted(-2, -2, 1, 1));
        }
        QString name = page;
        name.replace(QLatin1Char('/'), QLatin1Char('-'));
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString file =
            m_folder + QStringLiteral("/%1-%2.png").arg(++m_pictures, 3, 10, QLatin1Char('0')).arg(name);
        // Written beside the judging, which waits only for its pictures at
        // the end.
        m_writes.push_back(std::async(std::launch::async, [picture, file] { return picture.save(file, "PNG", 80); }));
    }

public:
    // Waits for the pictures; false when one could not be written.
    bool picturesWritten()
    {
        bool all = true;
        for (std::future<bool> &write : m_writes)
            all = write.get() && all;
        m_writes.clear();
        return all;
    }

private:
    QString m_theme;
    QString m_folder;
    QSet<QString> m_judged;
    QList<Finding> m_findings;
    QStringList m_judgedLines;
    int m_count = 0;
    int m_pictures = 0;
    std::vector<std::future<bool>> m_writes;
};

// Opens what `open` opens, waits for a message box of the program to show
// and judges it, then answers it with its first button.
double relativeLuminance(const QColor &c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrastOf(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor meanOf(const QImage &image, const QVector<QPoint> &points)
{
    qint64 r = 0, g = 0, b = 0;
    for (const QPoint &p : points) {
        const QRgb c = image.pixel(p);
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
    }
    const int n = qMax(1, points.size());
    return QColor(int(r / n), int(g / n), int(b / n));
}

// The legends the picture prints, read from the keyboard view as drawn:
// on every lit key, the pixels where the legend's glyphs are (their cores,
// from the picture's own legend drawn alone at the key's zoom) against the
// pixels of the legend's area around them. Returns the legends that read
// below 4.5:1, as "<legend> on <colour>: <ratio>"; `judged` counts the
// legends looked at.
QStringList unreadableLegends(hidDeviceJoinFrame *view, const QString &model, int *judged)
{
    QStringList failed;
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (!KeyboardLayout::loadKeyboardLayout(model, &layout, &error))
        return {QStringLiteral("no layout: ") + error};
    QVector<KeyboardPicture::DrawnKey> drawn;
    KeyboardPicture::drawKeyboard(model, layout, -1, &drawn);
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QMap<int, keyboardButCustom *> keys = view->keyLayer()->getKeyButtonMap();
    for (const KeyboardPicture::DrawnKey &d : qAsConst(drawn)) {
        keyboardButCustom *key = keys.value(d.keyCode);
        const QColor light = key ? key->getKeyLightColor() : QColor();
        if (!key || d.legend.text.trimmed().isEmpty() || !key->isLightColorShown() || light.alpha() == 0
            || (light.red() == 0 && light.green() == 0 && light.blue() == 0))
            continue;
        const qreal sx = key->width() / d.rect.width();
        const qreal sy = key->height() / d.rect.height();
        const QRectF area(d.legend.area.left() * sx, d.legend.area.top() * sy, d.legend.area.width() * sx,
                          d.legend.area.height() * sy);
        QImage mask(key->size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter p(&mask);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qMax(1, qRound(d.legend.pixelSize * sy)));
        p.setFont(font);
        p.setPen(Qt::white);
        p.setClipRect(area);
        p.drawText(area, int(d.legend.alignment), d.legend.lines.join(QLatin1Char('\n')));
        p.end();
        const QPoint at = key->mapTo(view, QPoint(0, 0));
        QVector<QPoint> ink, around;
        const QRect box = area.toAlignedRect() & mask.rect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qAlpha(mask.pixel(x, y)) >= 220) {
                    ink << at + QPoint(x, y);
                    continue;
                }
                bool clear = true;
                for (int dy = -2; dy <= 2 && clear; ++dy) {
                    for (int dx = -2; dx <= 2 && clear; ++dx) {
                        const QPoint n(x + dx, y + dy);
                        clear = !mask.rect().contains(n) || qAlpha(mask.pixel(n)) == 0;
                    }
                }
                if (clear)
                    around << at + QPoint(x, y);
            }
        }
        if (ink.isEmpty() || around.isEmpty())
            continue;
        ++*judged;
        const double ratio = contrastOf(meanOf(shown, ink), meanOf(shown, around));
        if (ratio < 4.5)
            failed << QStringLiteral("\"%1\" on %2: %3:1")
                          .arg(d.legend.text, light.name(QColor::HexArgb))
                          .arg(ratio, 0, 'f', 2);
    }
    return failed;
}

void judgeMessageBox(ContrastJudge &judge, const QString &page, const std::function<void()> &open)
{
    bool judged = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            poll.stop();
            judge.forget();
            judge.judge(page, box);
            judged = true;
            box->buttons().constFirst()->click();
            return;
        }
    });
    poll.start();
    open();
    QTRY_VERIFY_WITH_TIMEOUT(judged, TavrinTest::scaledMs(10000));
}

const char *const kThemeNames[] = {"Dark", "Light", "Blue", "Pink", "Other"};

} // namespace

class TestTextContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textsReadable_data();
    void textsReadable();
};

void TestTextContrast::initTestCase()
{
    dataManager()->initInfo();
}

void TestTextContrast::cleanup()
{
    sim::removeAllKeyboards();
}

void TestTextContrast::textsReadable_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
    QTest::addColumn<QString>("screen"); // an own screen (OwnScreen.h), or empty
    for (int i = 0; i < 5; ++i)
        QTest::newRow(kThemeNames[i]) << i << 0 << QString();
    QTest::newRow("Dark-1280x720") << 0 << 0 << QStringLiteral("1280x720");
    // The lighting page's narrower colour and sensing columns in the light
    // theme as well.
    QTest::newRow("Light-1280x720") << 1 << 0 << QStringLiteral("1280x720");
    // Right to left, with texts of other lengths: toasts and texts meet in
    // other places.
    QTest::newRow("Dark-Arabic") << 0 << int(QtLinguist::Arabic) << QString();
    QTest::newRow("Dark-Arabic-1280x720") << 0 << int(QtLinguist::Arabic) << QStringLiteral("1280x720");
}

void TestTextContrast::textsReadable()
{
    QFETCH(int, theme);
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
    // The pictures and findings of a row go to a folder of its name.
    const QString themeName = QString::fromLatin1(QTest::currentDataTag());
    QDir out(QStringLiteral(TAVRIN_APP_DIR "/../text-contrast"));
    QDir(out.filePath(themeName)).removeRecursively();
    QVERIFY(out.mkpath(themeName));
    ContrastJudge judge(themeName, out.filePath(themeName));

    // The settings dialog shows its red warning that the update connection
    // is not protected as well.
    auto window = windowOnKeyboard("KBM065HERGB", [theme] {
        setUserValue(QStringLiteral("Theme/selectThemeIndex"), theme);
        setUserValue(QStringLiteral("UpdateServer/AllowPlainFtp"), true);
        dataManager()->setThemeIndex(theme);
    });
    QVERIFY(window);
    DMainWidget *w = window->widget.get();
    DDevicePage *page = w->findChild<DDevicePage *>();

    judge.judge(QStringLiteral("main window"), w);

    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    for (const FeaturePage &feature : featurePages()) {
        page->onCurIndexChangedMainPage(feature.index);
        QCoreApplication::processEvents();
        judge.judgeWithSubPages(QLatin1String(feature.name), stack->currentWidget());
        // What shows with the page outside it: the selection buttons over
        // the keyboard picture beside the trigger page.
        judge.judge(QLatin1String(feature.name), w);
    }

    // The lighting page in each effect of the keyboard and of the side
    // light, chosen with its buttons. The expanded effects (music, screen
    // colour, hardware sensing) are chosen in the list that the expander
    // opens, which any other effect closes again.
    page->onCurIndexChangedMainPage(device::kLightsPage);
    auto *lights = page->findChild<DLightsConfigPage *>();
    QVERIFY(lights);
    // The legends on the lit keys of the picture, in every effect that
    // lights them.
    hidDeviceJoinFrame *view = page->findChild<hidDeviceJoinFrame *>();
    QVERIFY(view && view->keyLayer());
    const auto anyKeyLit = [&] {
        for (keyboardButCustom *key : view->keyLayer()->getKeyButtonMap()) {
            const QColor c = key ? key->getKeyLightColor() : QColor();
            if (key && key->isLightColorShown() && c.alpha() > 0 && (c.red() || c.green() || c.blue()))
                return true;
        }
        return false;
    };
    QStringList unreadable;
    int legendsJudged = 0;
    const auto chooseAndJudge = [&](const char *name) {
        auto *button = lights->findChild<QAbstractButton *>(QLatin1String(name));
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        judge.judge(QStringLiteral("lighting/keyboard %1").arg(QLatin1String(name)), lights);
        // An effect that lights keys at all has lit some within a few
        // frames; one that lights them on a key press only lights none.
        if (QTest::qWaitFor(anyKeyLit, TavrinTest::scaledMs(1500))) {
            for (const QString &legend : unreadableLegends(view, QStringLiteral("KBM065HERGB"), &legendsJudged))
                unreadable << QStringLiteral("%1: %2").arg(QLatin1String(name), legend);
        }
        return true;
    };
    for (const lightEffects::KeyboardEffect &effect : lightEffects::keyboardEffects()) {
        if (!lightEffects::isExpandedEffect(effect.code))
            chooseAndJudge(effect.button);
    }
    QVERIFY(chooseAndJudge(lightEffects::expanderButton()));
    for (const lightEffects::KeyboardEffect &effect : lightEffects::keyboardEffects()) {
        if (lightEffects::isExpandedEffect(effect.code))
            QVERIFY2(chooseAndJudge(effect.button), effect.button);
    }
    if (auto *toSide = lights->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"));
        toSide && toSide->isVisible()) {
        QTest::mouseClick(toSide, Qt::LeftButton);
        for (const lightEffects::SideEffect &effect : lightEffects::sideEffects()) {
            auto *button = lights->findChild<QAbstractButton *>(QLatin1String(effect.button));
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            judge.judge(QStringLiteral("lighting/side %1").arg(QLatin1String(effect.button)), lights);
        }
        QTest::mouseClick(toSide, Qt::LeftButton);
    }
    QVERIFY2(legendsJudged > 50, qPrintable(QStringLiteral("only %1 legends judged").arg(legendsJudged)));
    QVERIFY2(unreadable.isEmpty(), qPrintable(QStringLiteral("%1 legends on lit keys cannot be read:\n%2")
                                                  .arg(unreadable.size())
                                                  .arg(unreadable.mid(0, 40).join(QLatin1Char('\n')))));
    page->onCurIndexChangedMainPage(device::kCustomKeysPage);
    QCoreApplication::processEvents();

    // The editors and dialogs, each over the window. `then` shows more of
    // a dialog (the buttons a user clicks on it), judged after each click.
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
        std::function<void()> closed; // what the dialog's own close tells the window
        QStringList clicks;
    } dialogs[] = {
        {"macro",
         [w] {
             w->onShowMacroPage();
             return w->findChild<DMacroPage *>();
         },
         [] {},
         {}},
        {"advanced keys",
         [w] {
             w->onShowSeniorKeysPage();
             return w->findChild<DSeniorKeysPage *>();
         },
         [w] { w->onSeniorKeysPageClose(); },
         {QStringLiteral("pushButton_NewCreate"), QStringLiteral("radioButton_MT"), QStringLiteral("radioButton_TGL"),
          QStringLiteral("radioButton_DKS")}},
        {"snap tap",
         [w] {
             w->onShowSnapTapPage();
             return w->findChild<DSnapTapPage *>();
         },
         [w] { w->onSnapTapPageClose(); },
         {QStringLiteral("pushButton_NewCreate")}},
        {"settings",
         [w] {
             w->on_pushButton_Setting_clicked();
             return w->findChild<DSettingsDia *>();
         },
         [] {},
         {}},
        {"firmware information",
         [w] {
             auto *dialog = new DFirwareInfoShow(w);
             dialog->show();
             return dialog;
         },
         [] {},
         {}},
        {"sensing colour",
         [w] {
             w->onLightHardwareSensingColorChang(1);
             return w->findChild<DParameterConfigDia *>();
         },
         [w] { w->onLightHardwareSensingColorChangClose(1); },
         {}},
        {"application update",
         [w] {
             auto *dialog = new DUpdateAppInfromDia(QStringLiteral("V_2.07.00"), w);
             dialog->show();
             return dialog;
         },
         [] {},
         {}},
        {"firmware update",
         [w, page] {
             auto *dialog = new DUpdateFirmwareDia(w);
             dialog->setUpgradeDeviceList(page->getHidStructInfoListMap().values(), page->keyboardSessions());
             dialog->show();
             return dialog;
         },
         [] {},
         {}},
    };
    for (const auto &dialog : dialogs) {
        QPointer<QWidget> shown = dialog.open();
        QVERIFY2(shown, dialog.name);
        QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), TavrinTest::scaledMs(10000));
        judge.forget();
        const QString name = QLatin1String(dialog.name);
        judge.judgeWithSubPages(name, shown);
        for (const QString &click : dialog.clicks) {
            auto *button = shown->findChild<QAbstractButton *>(click);
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            judge.judgeWithSubPages(name + QLatin1Char('/') + click, shown);
        }
        if (auto *firmware = qobject_cast<DUpdateFirmwareDia *>(shown.data())) {
            firmware->setUpgradeProgress(10, 4);
            judge.judge(name + QStringLiteral("/progress"), shown);
            firmware->setUpgradeFailed();
            judge.judge(name + QStringLiteral("/failed"), shown);
            firmware->setUpgradeSuccess();
            judge.judge(name + QStringLiteral("/done"), shown);
        }
        dialog.closed();
        delete shown;
        QCoreApplication::processEvents();
    }

    // The message boxes the program asks and tells with.
    const DDevicePageServices boxes = DDevicePageServices::systemDefaults();
    judgeMessageBox(judge, QStringLiteral("question"), [&] {
        boxes.askYesNo(page, QObject::tr("Tip"), QObject::tr("Are you sure you want to delete the current profile?"));
    });
    judgeMessageBox(judge, QStringLiteral("message"),
                    [&] { boxes.showMessage(page, QObject::tr("Tip"), QObject::tr("Import failed")); });

    // The findings.
    QStringList report;
    for (const Finding &finding : judge.findings())
        report << finding.line(themeName);
    QFile file(out.filePath(themeName + QStringLiteral(".txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write(report.join(QLatin1Char('\n')).toUtf8() + '\n');
    file.close();
    QFile all(out.filePath(themeName + QStringLiteral("-all.txt")));
    QVERIFY(all.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    all.write(judge.judgedLines().join(QLatin1Char('\n')).toUtf8() + '\n');
    all.close();
    for (const QString &line : qAsConst(report))
        qWarning().noquote() << line;
    QVERIFY2(judge.picturesWritten(), "a picture could not be written");
    QVERIFY2(judge.count() > 100, qPrintable(QStringLiteral("only %1 texts judged").arg(judge.count())));
    QVERIFY2(report.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 texts cannot be read in the %3 theme (listed "
                                       "above, and in %4; pictures in %5)")
                            .arg(report.size())
                            .arg(judge.count())
                            .arg(themeName, file.fileName(), out.filePath(themeName))));
}

TAVRIN_TEST_MAIN(TestTextContrast)
#include "tst_textcontrast.moc"
