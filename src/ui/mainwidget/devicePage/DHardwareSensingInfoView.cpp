#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"

#include "DDataManager.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The outline draws the panel's only frame; the groups and rows inside it
// are plain containers.
QFrame *panelFrame(QWidget *parent, const char *objectName, QFrame::Shape shape = QFrame::NoFrame)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameShape(shape);
    return frame;
}

QLabel *panelLabel(QWidget *parent, int number)
{
    auto *label = new QLabel(parent);
    label->setObjectName(number == 1 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(number));
    return label;
}

} // namespace

DHardwareSensingInfoView::DHardwareSensingInfoView(DDataManager *sensors, QWidget *parent)
    : QWidget(parent)
    , m_sensors(sensors)
{
    setObjectName(QStringLiteral("DHardwareSensingInfoView"));
    // It only shows values: clicks go to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    buildForm();
    applyTheme();
    updateLanguageTexts();
    connect(m_sensors, &DDataManager::sigGetPcHardwareSensingInfoOk, this,
            &DHardwareSensingInfoView::refreshValues);
}

DHardwareSensingInfoView::~DHardwareSensingInfoView()
{
    m_sensors->setSensorReadingWanted(this, false);
}

void DHardwareSensingInfoView::buildForm()
{
    resize(kWidth, 357);
    setMinimumSize(kWidth, 0);
    setMaximumSize(kWidth, QWIDGETSIZE_MAX);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    m_outline = panelFrame(this, "frame", QFrame::StyledPanel);
    // The outline ends under the last row: below it the panel is empty and
    // lets the window show through.
    outer->addWidget(m_outline, 0, Qt::AlignTop);
    // The rows scroll inside the outline when the panel is lower than they
    // need.
    auto *outlineLayout = new QVBoxLayout(m_outline);
    outlineLayout->setSpacing(0);
    outlineLayout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    m_scroll = new QScrollArea(m_outline);
    m_scroll->setObjectName(QStringLiteral("scrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    outlineLayout->addWidget(m_scroll);
    auto *rows = new QWidget(m_scroll);
    rows->setObjectName(QStringLiteral("rows"));
    rows->setAutoFillBackground(false);
    m_scroll->setWidget(rows);
    auto *groups = new QVBoxLayout(rows);
    groups->setObjectName(QStringLiteral("verticalLayout_2"));
    groups->setSpacing(6);
    groups->setContentsMargins(kMargin, 12 - kBorder, kMargin, 6 - kBorder);

    // Caption, value and unit of each row are label, label_2, label_3 for
    // the first row, label_4 to label_6 for the second, and so on; the
    // value rows are frame_4 to frame_9.
    QFrame *group = nullptr;
    QVBoxLayout *groupLayout = nullptr;
    for (int i = 0; i < kRows; ++i) {
        if (i % 3 == 0) {
            group = panelFrame(rows, i == 0 ? "frame_2" : "frame_3");
            groupLayout = new QVBoxLayout(group);
            groupLayout->setObjectName(QStringLiteral("verticalLayout_%1").arg(i == 0 ? 3 : 4));
            groupLayout->setSpacing(0);
            groupLayout->setContentsMargins(0, 0, 0, 0);
            groups->addWidget(group);
        }
        m_names[i] = panelLabel(group, 3 * i + 1);
        // A caption wider than the panel takes two lines.
        m_names[i]->setWordWrap(true);
        groupLayout->addWidget(m_names[i]);

        QFrame *row = panelFrame(group, QStringLiteral("frame_%1").arg(i + 4).toLatin1().constData());
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setObjectName(i == 0 ? QStringLiteral("horizontalLayout")
                                        : QStringLiteral("horizontalLayout_%1").arg(i + 1));
        rowLayout->setSpacing(6);
        // No side margins: the value and its unit share the 90 pixels inside
        // the outline. The CPU clock's row keeps room above the line under
        // it.
        rowLayout->setContentsMargins(0, 0, 0, i == 2 ? 6 : i == 5 ? 0 : 3);
        m_values[i] = panelLabel(row, 3 * i + 2);
        m_values[i]->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        m_units[i] = panelLabel(row, 3 * i + 3);
        rowLayout->addWidget(m_values[i], 1);
        rowLayout->addWidget(m_units[i]);
        groupLayout->addWidget(row);
        if (i == 2) {
            // The line between the CPU and the GPU group, under the CPU
            // clock's row.
            m_separator = panelFrame(group, "line");
            m_separator->setFixedHeight(2);
            groupLayout->addWidget(m_separator);
        }
    }

    static const char *const units[kRows] = {"\u2103", "%", "MHz", "\u2103", "%", "MHz"};
    for (int i = 0; i < kRows; ++i)
        m_units[i]->setText(QString::fromUtf8(units[i]));
}

void DHardwareSensingInfoView::applyTheme()
{
    // The theme is read once: the panel is made with the window, after the
    // theme has been chosen.
    const themeColorInfo theme = AppLook::colors();
    ThemeColor::polishBeforeStyling(this);
    m_borderColour = theme.SettingsBorderColor;
    m_backgroundColour = theme.SettingsBgColor;
    styleOutline();
    m_separator->setStyleSheet(
        QStringLiteral("QFrame#line{ background-color: rgb(%1); }").arg(theme.SettingsBorderColor));
    // The rows show the outline's background; a slim bar when they scroll.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea#scrollArea, QWidget#rows{ background: transparent; }"
                                           "QScrollBar:vertical{ background: transparent; width: 4px; margin: 0px; }"
                                           "QScrollBar::handle:vertical{ background: %1; min-height: 20px; "
                                           "border-radius: 2px; }"
                                           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height: 0px; }"
                                           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ "
                                           "background: transparent; }")
                                .arg(ThemeColor::css(theme.AllScrollBarColorDef)));
    QFont font = AppLook::font(AppLook::NormalFont);
    font.setPointSize(10);
    const QString text = QStringLiteral("QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor);
    for (QLabel *label : findChildren<QLabel *>()) {
        label->setStyleSheet(text);
        label->setFont(font);
    }
}

void DHardwareSensingInfoView::styleOutline()
{
    // The rounded corners face into the window: the panel lies at its right
    // edge, or at its left one when the window is mirrored. It is filled
    // with the theme's dialog background, which its text colour is made
    // for: what lies under it (the keyboard picture's dark stage) is the
    // same in every theme.
    const QString side = isRightToLeft() ? QStringLiteral("right") : QStringLiteral("left");
    m_outline->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%4); border: %3px solid rgb(%1); "
                                            "border-top-%2-radius:20px; border-bottom-%2-radius:20px; }")
                                 .arg(m_borderColour, side)
                                 .arg(kBorder)
                                 .arg(m_backgroundColour));
}

void DHardwareSensingInfoView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_outline)
        styleOutline();
}

void DHardwareSensingInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followHeight();
}

void DHardwareSensingInfoView::followHeight()
{
    // Clicks go through the panel to what lies under it, unless its rows
    // scroll: then it is as high as its outline and takes the wheel.
    const int needed = m_outline->sizeHint().height();
    setAttribute(Qt::WA_TransparentForMouseEvents, needed <= height());
}

void DHardwareSensingInfoView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_sensors->setSensorReadingWanted(this, true);
}

void DHardwareSensingInfoView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_sensors->setSensorReadingWanted(this, false);
}

void DHardwareSensingInfoView::updateLanguageTexts()
{
    static const char *const names[kRows] = {
        QT_TRANSLATE_NOOP("QObject", "CPU Temperature"), QT_TRANSLATE_NOOP("QObject", "CPU Load"),
        QT_TRANSLATE_NOOP("QObject", "CPU Clock"),       QT_TRANSLATE_NOOP("QObject", "GPU Temperature"),
        QT_TRANSLATE_NOOP("QObject", "GPU Load"),        QT_TRANSLATE_NOOP("QObject", "GPU Clock")};
    // The panel is as wide as it is: a caption's height (one line or two)
    // is known as soon as its text is, and does not wait for the layouts to
    // pass word-wrapped heights up through the frames.
    const int captionWidth = kWidth - 2 * kBorder - 2 * kMargin;
    for (int i = 0; i < kRows; ++i) {
        m_names[i]->setText(QObject::tr(names[i]) + QLatin1Char(':'));
        // Measured without the height the last language's caption needed.
        m_names[i]->setMinimumHeight(0);
        m_names[i]->setMinimumHeight(m_names[i]->heightForWidth(captionWidth));
    }
    refreshValues();
    followHeight();
}

void DHardwareSensingInfoView::refreshValues()
{
    const pcSensorInfo info = m_sensors->getPcSensorInfo();
    const pcSensorFound found = m_sensors->getPcSensorFound();
    const int values[kRows] = {info.cpuTemperature, info.cpuUsage, info.cpuClock,
                               info.gpuTemperature, info.gpuUsage, info.gpuClock};
    const bool known[kRows] = {found.cpuTemperature, found.cpuUsage,
                               found.cpuClock, found.gpuTemperature, found.gpuUsage, found.gpuClock};
    // A value this computer does not report is no zero, and has no unit; a
    // value that did not change is not drawn again.
    for (int i = 0; i < kRows; ++i) {
        const QString text = known[i] ? QString::number(values[i]) : tr("unavailable");
        if (m_values[i]->text() != text)
            m_values[i]->setText(text);
        m_units[i]->setVisible(known[i]);
    }
}
