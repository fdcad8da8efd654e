/*
 * Builds a fixed panel of five labels and fills it from one magneticCustomEventTipInfo. The
 * constructor stacks a title above two sections, each holding a heading and a content line, and
 * keeps the labels in m_labels from top to bottom. setTipInfo() then replaces the texts, shortens
 * long content lines and hides a section whose press is not to be shown.
 */
#include "ui/mainwidget/devicePage/customKeys/DMagneticCustomEventTipView.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame *makeFrame(QWidget *parent, const char *name, QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}

// Gives the frame its layout and one centred label, which the frame then owns. A widget takes only
// one layout, so this is called once for each frame.
QLabel *addLabel(QFrame *frame, const char *layoutName, int spacing, const char *labelName, int minimumHeight)
{
    auto *layout = new QHBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(frame);
    label->setObjectName(QLatin1String(labelName));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(minimumHeight);
    layout->addWidget(label);
    return label;
}

// The section comes back with an empty vertical layout. The caller adds the rows through
// section->layout(), and their order on the panel is the order of those addWidget() calls.
QFrame *makeSection(QWidget *parent, const char *name, const char *layoutName)
{
    QFrame *section = makeFrame(parent, name, QFrame::NoFrame, QFrame::Plain);
    section->setLineWidth(0);
    auto *layout = new QVBoxLayout(section);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return section;
}

// Widths are in pixels: a text 200 wide comes back unchanged, one 500 wide loses its end and gets
// an ellipsis so that it fits in 350. That stays below the panel's initial width of 380.
QString elidedContent(const QString &text)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Microsoft YaHei"), 12));
    const int width = DMagneticCustomEventTipView::kContentWidth;
    if (metrics.horizontalAdvance(text) < width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

} // namespace

DMagneticCustomEventTipView::DMagneticCustomEventTipView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DMagneticCustomEventTipView"));
    resize(380, 136);
    // The rule with the object name label_1 outranks the general QLabel rule, so the title gets
    // 14pt and the other four labels 12pt. Renaming that label would lose the larger title.
    setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(230, 230, 230); font: 75 12pt \"Microsoft YaHei\"; }"
        "QLabel#label_1 { font: 75 14pt \"Microsoft YaHei\"; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 6);

    m_frameTop = makeFrame(this, "frame_Top", QFrame::NoFrame, QFrame::Raised);
    m_labels[0] = addLabel(m_frameTop, "horizontalLayout", 6, "label_1", 24);
    layout->addWidget(m_frameTop);

    m_frameCenter = makeSection(this, "frame_Center", "verticalLayout_3");
    QFrame *frame2 = makeFrame(m_frameCenter, "frame_2", QFrame::StyledPanel, QFrame::Raised);
    m_labels[1] = addLabel(frame2, "horizontalLayout_2", 6, "label_2", 24);
    QFrame *frame3 = makeFrame(m_frameCenter, "frame_3", QFrame::StyledPanel, QFrame::Raised);
    m_labels[2] = addLabel(frame3, "horizontalLayout_3", 0, "label_3", 24);
    m_frameCenter->layout()->addWidget(frame2);
    m_frameCenter->layout()->addWidget(frame3);
    layout->addWidget(m_frameCenter);

    m_frameBottom = makeSection(this, "frame_Bottom", "verticalLayout_2");
    QFrame *frame4 = makeFrame(m_frameBottom, "frame_4", QFrame::StyledPanel, QFrame::Raised);
    m_labels[3] = addLabel(frame4, "horizontalLayout_5", 6, "label_4", 24);
    QFrame *frame5 = makeFrame(m_frameBottom, "frame_5", QFrame::StyledPanel, QFrame::Raised);
    m_labels[4] = addLabel(frame5, "horizontalLayout_4", 6, "label_5", 26);
    m_frameBottom->layout()->addWidget(frame4);
    m_frameBottom->layout()->addWidget(frame5);
    layout->addWidget(m_frameBottom);

    retranslateUi();
}

// Sets sample texts that stand until setTipInfo() is called. Running it again later would
// overwrite the texts of the current key.
void DMagneticCustomEventTipView::retranslateUi()
{
    setWindowTitle(QStringLiteral("DMagneticCustomEventTipView"));
    m_labels[0]->setText(tr("Enter"));
    m_labels[1]->setText(tr("(Light Press)Remap key"));
    m_labels[2]->setText(tr("S"));
    m_labels[3]->setText(tr("(Heavy Press)key combination"));
    m_labels[4]->setText(tr("L_SHIFT+R_SHIFT+Space"));
}

// Both sections are filled even when one is hidden, so no text of an earlier key remains in them.
// Only the two content lines are shortened; title and headings go in as given.
void DMagneticCustomEventTipView::setTipInfo(magneticCustomEventTipInfo info)
{
    m_labels[0]->setText(info.title);
    m_labels[1]->setText(info.lightPressHeading);
    m_labels[2]->setText(elidedContent(info.lightPressContent));
    m_labels[3]->setText(info.heavyPressHeading);
    m_labels[4]->setText(elidedContent(info.heavyPressContent));
    // Set on every call, so a section hidden for one key returns for the next. A hidden section
    // takes no room in the layout.
    m_frameCenter->setVisible(!info.hideLightPress);
    m_frameBottom->setVisible(!info.hideHeavyPress);
}
