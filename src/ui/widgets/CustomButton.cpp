/*
 * Paints a flat button with its own background, icon, border and caption instead of the style's
 * look. The owner pushes in the icon, caption, colours and checked state, and paintEvent reads
 * them back from the members. The button doesn't check itself on a click: the owner calls
 * setCheckedStatus. Hovering changes the background and animates the blur of the drop shadow, as
 * long as the button isn't checked.
 */
#include "ui/widgets/CustomButton.h"

#include "DDataManager.h"
#include "ui/widgets/themeColor.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>

customButtonColorInfo customButtonColorInfo::ofTheme(const themeColorInfo &theme)
{
    // All the fields are overwritten below, so the defaults in the struct serve buttons that never
    // get a setColorInfo.
    customButtonColorInfo colours;
    colours.selectBgColor = ThemeColor::opaque(theme.CustomButtonSelectBgColor);
    colours.hoverBgColor = ThemeColor::opaque(theme.CustomButtonHoverBgColor);
    colours.leaveBgColor = ThemeColor::opaque(theme.CustomButtonLeaveBgColor);
    colours.textColor = ThemeColor::opaque(theme.TextDefaultColor);
    colours.checkedTextColor = ThemeColor::opaque(theme.TextCheckedColor);
    colours.effectColor = ThemeColor::opaque(theme.CustomButtonEffectColor);
    colours.effectBorderColor = ThemeColor::opaque(theme.CustomButtonEffectBorderColor);
    colours.fontFamily = theme.TextFont;
    return colours;
}

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    // Reached by Tab (the feature pages, the key functions), pressed with
    // Space or Return; a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // setGraphicsEffect hands the effect to the widget. Installing another effect would delete
    // this one while m_effect still points at it.
    m_effect = new QGraphicsDropShadowEffect(this);
    m_effect->setBlurRadius(6);
    m_effect->setOffset(2, 2);
    m_effect->setColor(m_colors.effectColor);
    setGraphicsEffect(m_effect);

    m_hoverAnimation = new QPropertyAnimation(m_effect, "blurRadius", this);
    m_hoverAnimation->setStartValue(0.0);
    m_hoverAnimation->setEndValue(10.0);
    m_hoverAnimation->setDuration(1000);
}

void CustomButton::setIconAndText(const QString &iconPath, const QString &text)
{
    m_iconPath = iconPath;
    m_caption = text;
    // The button paints its caption itself: a screen reader reads the same.
    setAccessibleName(text);
    update();
}

void CustomButton::setCheckedStatus(bool checked)
{
    // Hover is cleared because enter and leave events are ignored while checked, so a stale flag
    // would come back on unchecking. A button unchecked under the pointer keeps the leave colour
    // until the pointer enters again.
    m_checked = checked;
    m_hovered = false;
    update();
}

void CustomButton::setColorInfo(customButtonColorInfo info)
{
    m_colors = info;
    if (m_effect)
        m_effect->setColor(m_colors.effectColor);
}

QString CustomButton::checkedIconPath(const QString &iconPath)
{
    QString path = iconPath;
    const int dot = path.indexOf(QLatin1Char('.'));
    // ":/images/device/defaultDef.png" becomes ":/images/device/defaultSel.png". A path without a
    // dot (index -1), or with fewer than three characters before it, comes back unchanged.
    if (dot >= 3)
        path.replace(dot - 3, 3, QStringLiteral("Sel"));
    return path;
}

void CustomButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect area = contentsRect();
    if (m_checked) {
        painter.fillRect(area, m_colors.selectBgColor);
        painter.drawPixmap(QRect(10, 8, 16, 16), QPixmap(checkedIconPath(m_iconPath)));
    } else {
        painter.fillRect(area, m_hovered ? m_colors.hoverBgColor : m_colors.leaveBgColor);
        painter.drawPixmap(QRect(10, 8, 15, 15), QPixmap(m_iconPath));
    }
    painter.setPen(QPen(m_colors.effectBorderColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, width(), height()));

    QFont font(m_colors.fontFamily);
    font.setPointSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_checked ? m_colors.checkedTextColor : m_colors.textColor);
    painter.drawText(QRect(30, 8, 170, 50), Qt::AlignLeft | Qt::AlignTop, m_caption);
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_checked) {
        // A quick re-entry lets a running animation go on instead of jumping back to blur 0.
        // Leaving doesn't stop it, so the blur runs on to 10 and stays there.
        if (m_hoverAnimation->state() != QAbstractAnimation::Running)
            m_hoverAnimation->start();
        m_hovered = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_checked) {
        m_hovered = false;
        update();
    }
    QToolButton::leaveEvent(event);
}
