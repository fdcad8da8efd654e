#pragma once
// The tick of a widget's animation that runs only while the widget can be
// seen. Its owner says when the animation is wanted (start, stop); the timer
// is held while the widget is hidden, by itself, with its page, or with its
// window (closed to the tray or minimised), and goes on when it is shown
// again. A hidden animation costs no wake-ups.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class AnimationTimer : public QObject
{
    Q_OBJECT

public:
    AnimationTimer(QWidget *shownWith, int intervalMs, QObject *parent = nullptr);

    void setInterval(int intervalMs);
    int interval() const { return m_timer->interval(); }

    // The animation is wanted from start() until stop().
    void start();
    void stop();
    bool isWanted() const { return m_wanted; }
    // True while it ticks: wanted, and the widget shown.
    bool isActive() const { return m_timer->isActive(); }

signals:
    void timeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    QPointer<QWidget> m_widget;
    QTimer *m_timer;
    bool m_wanted = false;
    bool m_shown = false;
};
