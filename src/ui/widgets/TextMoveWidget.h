#pragma once
// A one-line label whose text moves sideways continuously, so that a text
// longer than the space shows in full over time. It ticks only while it is
// shown and has something to move: a hidden label (in a window closed to the
// tray, on a page not shown) costs nothing.

#include <QColor>
#include <QWidget>

class AnimationTimer;
class QLabel;

class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    enum MoveStyle {
        MoveStyleBounce = 0,
        MoveStyleLeftToRight = 1,
        MoveStyleRightToLeft = 2,
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    QString text() const { return m_text; }
    int textX() const { return m_x; }
    QLabel *label() const { return m_label; }
    int interval() const { return m_interval; }

public slots:
    void updatePos();
    void setText(const QString &text);
    void setTextFont(const QString &textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int textWidth();
    void updateTimer();

    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground = QColor(200, 80, 0, 255);
    QColor m_background = QColor(30, 30, 30, 0);
    MoveStyle m_moveStyle = MoveStyleBounce;
    bool m_mouseInside = false;
    bool m_movingRight = true;
    int m_x = 0;
    int m_y = 0;
    int m_textWidth = -1; // measured once per text and font, not on every tick
    QLabel *m_label = nullptr;
    AnimationTimer *m_timer = nullptr;
};
