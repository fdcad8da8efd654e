/*
 * Builds a key cap's look from a text style and a background style and sets them as the button's
 * style sheet. The mode decides which flag counts, selected or marked; status changes and new
 * theme colours redraw from it. Hovering a normal cap swaps only the sheet and leaves the flag
 * alone, while a multi-select cap just signals the hover. The size has to be set before the key,
 * because the text is fitted to the current width.
 */
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"

#include <QEvent>
#include <QMouseEvent>

SoftKeyboardButCustom::SoftKeyboardButCustom(int mode, QWidget *parent)
    : QToolButton(parent)
    , m_mode(mode)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The cap watches its own events, so only multi-select caps report right clicks.
    if (m_mode == MultiSelectMode)
        installEventFilter(this);
    applyLook();
}

QString SoftKeyboardButCustom::plainLook() const
{
    return m_mode == MultiSelectMode ? m_plainTextMulti + m_backgroundMulti : m_plainTextNormal + m_backgroundNormal;
}

QString SoftKeyboardButCustom::selectedLook() const
{
    return m_selectedText + m_backgroundNormal;
}

QString SoftKeyboardButCustom::markedLook() const
{
    return m_markedText + m_backgroundMulti;
}

void SoftKeyboardButCustom::applyLook()
{
    if (m_mode == MultiSelectMode)
        setStyleSheet(m_marked ? markedLook() : plainLook());
    else
        setStyleSheet(m_selected ? selectedLook() : plainLook());
}

void SoftKeyboardButCustom::setKeySize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

QString SoftKeyboardButCustom::shownText(int code, const QString &name)
{
    // Qt takes a single & in button text as a shortcut mark, so code 36 carries && and the cap
    // reads 7&.
    switch (code) {
    case 145: return tr("Chinese");
    case 144: return tr("Korean/English");
    case 226:
    case 230: return QStringLiteral("Alt");
    case 36: return QStringLiteral("7&&");
    default: return name;
    }
}

QString SoftKeyboardButCustom::fittedText(const QString &text, const QFontMetrics &metrics, int width)
{
    // Text with an & stays on one line: a doubled && would be measured wider than it is drawn.
    if (text.contains(QLatin1Char('&')) || metrics.horizontalAdvance(text) <= width)
        return text;
    // Two lines, broken at a blank or after a "." or "/", the widest line
    // as narrow as it can be.
    QString best = text;
    int bestWidth = metrics.horizontalAdvance(text);
    for (int i = 1; i < text.size(); ++i) {
        // The break falls after character i - 1: "Page Up" at i = 5 gives "Page" and "Up" without
        // the blank, "A/B" at i = 2 gives "A/" and "B".
        const QChar c = text.at(i - 1);
        QString first, second;
        if (c == QLatin1Char(' ')) {
            first = text.left(i - 1);
            second = text.mid(i);
        } else if (c == QLatin1Char('.') || c == QLatin1Char('/')) {
            first = text.left(i);
            second = text.mid(i);
        } else {
            continue;
        }
        const int widest = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // A leading blank would leave the first line empty, so it is passed over. Without a
        // narrower break the text stays whole, even if it is too wide.
        if (!first.isEmpty() && !second.isEmpty() && widest < bestWidth) {
            best = first + QLatin1Char('\n') + second;
            bestWidth = widest;
        }
    }
    return best;
}

void SoftKeyboardButCustom::setKeyInfo(int code, const QString &name)
{
    m_keyCode = code;
    m_keyName = name;
    const QString shown = shownText(code, name);
    // A name too wide for the cap goes on two lines; the cap's border takes
    // a pixel on each side.
    ensurePolished();
    // The font comes from the style sheet, so the cap is polished before it is measured. A later
    // setKeySize does not fit the text again.
    setText(fittedText(shown, fontMetrics(), width() - 2));
    // A screen reader reads the whole name on one line.
    setAccessibleName(QString(shown).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void SoftKeyboardButCustom::setKeyStatus(int status)
{
    // Status 1 sets the flag, every other value clears it.
    if (m_mode == MultiSelectMode) {
        m_marked = status == 1;
        setStyleSheet(m_marked ? markedLook() : plainLook());
    } else {
        m_selected = status == 1;
        setStyleSheet(m_selected ? selectedLook() : plainLook());
    }
}

void SoftKeyboardButCustom::setHoverResetEnabled(bool enabled)
{
    m_hoverReset = enabled;
}

void SoftKeyboardButCustom::setThemeColors(const QString &text, const QString &selected, const QString &background)
{
    // The colours are put inside rgb(), so each is a text of three numbers such as 255,49,53.
    m_selectedText = QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid "
                                    "rgb(%1); border-radius:3px;")
                         .arg(selected);
    m_markedText =
        QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border: 1px solid rgb(%1); border-radius:3px;")
            .arg(selected);
    const QString plain = QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid "
                                         "#7F8386; border-radius:3px;")
                              .arg(text);
    m_plainTextNormal = plain;
    m_plainTextMulti = plain;
    const QString back = QStringLiteral("background-color:rgb(%1);").arg(background);
    m_backgroundNormal = back;
    m_backgroundMulti = back;
    applyLook();
    m_textColor = text;
    m_selectedColor = selected;
    m_backgroundColor = background;
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            emit sigButtonMouseRightKeyClicked(m_keyCode, m_keyName);
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_mode == MultiSelectMode)
        emit sigCustomButMouseEnter();
    else
        setStyleSheet(selectedLook());
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // With the hover reset off, a normal cap keeps the selected look after the pointer has left.
    if (m_mode == MultiSelectMode)
        emit sigCustomButMouseLeave();
    else if (m_hoverReset)
        setStyleSheet(plainLook());
    QToolButton::leaveEvent(event);
}
