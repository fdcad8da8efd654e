/*
 * Keeps one label and one close button in a frame that starts hidden and appears with showNotice.
 * Each showNotice replaces the text and decides anew whether the button is there. A click on the
 * button hides the banner and emits closed(); an owner that calls hide() itself gets no signal.
 */
#include "ui/widgets/DNoticeBanner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

DNoticeBanner::DNoticeBanner(QWidget *parent)
    : QFrame(parent)
{
    // The style sheet in setColours finds the frame, label and button by these object names, so
    // both places must change together.
    setObjectName(QStringLiteral("noticeBanner"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("noticeBannerText"));
    m_label->setWordWrap(true);
    // Names from files are shown as they are, never as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("noticeBannerClose"));
    m_close->setText(QStringLiteral("\u2715"));
    m_close->setAutoRaise(true);
    m_close->setToolTip(tr("Close"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 6, 4);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_close, 0, Qt::AlignTop);
    connect(m_close, &QToolButton::clicked, this, [this] {
        // Hidden before the signal goes out, so a slot that calls showNotice again leaves the
        // banner visible.
        hide();
        emit closed();
    });
    setColours(QStringLiteral("255,143,31"), QStringLiteral("255,143,31"));
    hide();
}

void DNoticeBanner::showNotice(const QString &text, bool closable)
{
    m_label->setText(text);
    m_close->setVisible(closable);
    show();
}

QString DNoticeBanner::text() const
{
    return m_label->text();
}

bool DNoticeBanner::isClosable() const
{
    // isHidden reads the button's own flag; isVisible would also be false whenever the page around
    // it isn't on screen.
    return !m_close->isHidden();
}

void DNoticeBanner::setColours(const QString &text, const QString &border)
{
    // The border rule names the frame because QLabel is a QFrame too, and a bare QFrame rule would
    // draw a border around the text as well.
    setStyleSheet(QStringLiteral("QFrame#noticeBanner{ border:1px solid rgb(%2); border-radius:4px; }"
                                 "QLabel#noticeBannerText{ color: rgb(%1); }"
                                 "QToolButton#noticeBannerClose{ color: rgb(%1); border:none; }")
                      .arg(text, border));
}
