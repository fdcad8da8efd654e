#pragma once
// The tab button with an icon and a bold caption that switches between the
// feature pages, and its colour set, which the pages fill from the theme.

#include <QColor>
#include <QString>
#include <QToolButton>

class QGraphicsDropShadowEffect;
class QPropertyAnimation;
struct themeColorInfo;

struct customButtonColorInfo
{
    QColor selectBgColor = QColor(52, 52, 86);
    QColor hoverBgColor = QColor(37, 37, 60);
    QColor leaveBgColor = QColor(42, 42, 65);
    QColor textColor = QColor(205, 205, 205);
    QColor checkedTextColor = QColor(255, 143, 31);
    QColor effectColor = QColor(76, 76, 96);
    QColor effectBorderColor = QColor(66, 66, 89);
    QString fontFamily = QStringLiteral("Microsoft YaHei");

    // The button colours of a theme, opaque (a fourth number in an entry is
    // ignored), and its text font.
    static customButtonColorInfo ofTheme(const themeColorInfo &theme);
};

class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setIconAndText(const QString &iconPath, const QString &text);
    void setCheckedStatus(bool checked);
    void setColorInfo(customButtonColorInfo info);

    bool isCheckedStatus() const { return m_checked; }
    bool isHovered() const { return m_hovered; }
    QString iconPath() const { return m_iconPath; }
    QString caption() const { return m_caption; }
    // The picture a checked button shows: the icon path with the three
    // characters before its first "." replaced by "Sel".
    static QString checkedIconPath(const QString &iconPath);
    QGraphicsDropShadowEffect *shadowEffect() const { return m_effect; }
    QPropertyAnimation *hoverAnimation() const { return m_hoverAnimation; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_iconPath = QStringLiteral(":/images/device/defaultDef.png");
    QString m_caption;
    bool m_checked = false;
    bool m_hovered = false;
    customButtonColorInfo m_colors;
    QGraphicsDropShadowEffect *m_effect = nullptr;
    QPropertyAnimation *m_hoverAnimation = nullptr;
};
