#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"

#include <QEvent>
#include <QMouseEvent>

SoftKeyboardButCustom::SoftKeyboardButCustom(int mode, QWidget *parent)
    : QToolButton(parent)
    , m_mode(mode)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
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
    switch (code) {
    case 145: return tr("Chinese");
    case 144: return tr("Korean/English");
    case 137: return tr("K14");
    case 100: return tr("K45");
    case 135: return tr("K56");
    case 139: return tr("K131");
    case 138: return tr("K132");
    case 136: return tr("K133");
    case 226:
    case 230: return QStringLiteral("Alt");
    case 36: return QStringLiteral("7&&");
    default: return name;
    }
}

void SoftKeyboardButCustom::setKeyInfo(int code, const QString &name)
{
    m_keyCode = code;
    m_keyName = name;
    setText(shownText(code, name));
}

void SoftKeyboardButCustom::setKeyStatus(int status)
{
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
    if (m_mode == MultiSelectMode)
        emit sigCustomButMouseLeave();
    else if (m_hoverReset)
        setStyleSheet(plainLook());
    QToolButton::leaveEvent(event);
}
