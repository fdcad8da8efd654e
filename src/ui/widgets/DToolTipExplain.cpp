/*
 * Wraps a single label that fills the whole widget, starts with a sample text and has its text and
 * colour changed separately.
 */
#include "ui/widgets/DToolTipExplain.h"

#include <QLabel>
#include <QVBoxLayout>

DToolTipExplain::DToolTipExplain(QWidget *parent)
    : QWidget(parent)
{
    m_label = new QLabel(QStringLiteral("ABC66666666666"), this);
    m_label->setMinimumHeight(40);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral(
        "border: 0px solid rgb(46, 47, 80); color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void DToolTipExplain::setTipText(const QString &text)
{
    m_label->setText(text);
}

void DToolTipExplain::setTextColor(int r, int g, int b)
{
    const QString rgb = QStringLiteral("%1, %2, %3").arg(r).arg(g).arg(b);
    // setStyleSheet replaces the previous sheet as a whole, so border and font are written out
    // again; without them a colour change would lose both.
    m_label->setStyleSheet(
        QStringLiteral("border: 0px solid rgb(46, 47, 80); color: rgb(%1); font: 75 12pt \"Microsoft YaHei\";")
            .arg(rgb));
}
