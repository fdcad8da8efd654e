/*
 * Shows three stacked labels whose texts and colours are set together by setTipInfo. The colour
 * setters merely store numbers, which the next setTipInfo turns into style sheets, so they have to
 * be called before it. Values too wide for their label are cut with an ellipsis, and isElided
 * tells the owner that this happened.
 */
#include "ui/widgets/DCustomEventTipExplain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kTipFont = QStringLiteral("Microsoft YaHei");

QString labelStyle(const int rgb[3])
{
    // The two-argument arg fills both places in one pass: %1 is the font, %2 the colour. {255,
    // 143, 31} gives "color: rgb(255,143,31)".
    return QStringLiteral("color: rgb(%2); font: 75 12pt \"%1\";")
        .arg(kTipFont, QStringLiteral("%1,%2,%3").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]));
}

QLabel *makeLabel(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(230, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

} // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget *parent)
    : QWidget(parent)
{
    m_title = makeLabel(QStringLiteral("A"),
                        QStringLiteral("color: rgb(245, 245, 245); font: 75 14pt \"Microsoft YaHei\";"), this);
    m_type = makeLabel(tr("Default"),
                       QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"), this);
    m_value = makeLabel(QStringLiteral("ABC666666CFK"),
                        QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_title);
    layout->addWidget(m_type);
    layout->addWidget(m_value);
}

void DCustomEventTipExplain::setNormalColor(int r, int g, int b)
{
    m_normal[0] = r;
    m_normal[1] = g;
    m_normal[2] = b;
}

void DCustomEventTipExplain::setHighlightColor(int r, int g, int b)
{
    m_highlight[0] = r;
    m_highlight[1] = g;
    m_highlight[2] = b;
}

void DCustomEventTipExplain::setTipInfo(const QString &title, const QString &type, const QString &value,
                                        bool normal)
{
    // The Fn key is highlighted whatever `normal` says; another key is highlighted when `normal`
    // is false. The type line keeps the normal colour in both cases.
    const bool highlight = title == QLatin1String("fn") || title == QLatin1String("Fn")
                           || title == QLatin1String("FN") || !normal;
    const QString style = labelStyle(highlight ? m_highlight : m_normal);
    m_title->setStyleSheet(style);
    m_value->setStyleSheet(style);
    m_type->setStyleSheet(labelStyle(m_normal));

    m_title->setText(title);
    m_type->setText(type);
    m_elided = false;

    QString shown = value;
    // A value 214 pixels wide is shown whole, one of 215 is shortened to fit 214. The full value
    // isn't kept here, so an owner that wants to show it elsewhere must hold on to it.
    if (textWidth(value) >= kValueWidth) {
        QFont font(kTipFont);
        font.setPointSize(12);
        // A text of exactly the width would come back whole: it too is
        // shortened.
        shown = QFontMetrics(font).elidedText(value, Qt::ElideRight, kValueWidth - 1);
        m_elided = true;
    }
    m_value->setText(shown);
}

int DCustomEventTipExplain::textWidth(const QString &text) const
{
    // Family and size must stay the same as in labelStyle, or the width measured here no longer
    // fits the text on the label.
    QFont font(kTipFont);
    font.setPointSize(12);
    return QFontMetrics(font).horizontalAdvance(text);
}
