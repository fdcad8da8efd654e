#pragma once
// A busy ring: a track circle and an arc of a quarter turn that goes round
// once a second, drawn for any size with antialiasing. It turns only while it
// can be seen (AnimationTimer).

#include <QColor>
#include <QElapsedTimer>
#include <QWidget>

class AnimationTimer;

class BusySpinner : public QWidget
{
    Q_OBJECT

public:
    explicit BusySpinner(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The arc's angle now, in degrees clockwise from the top.
    qreal angle() const;

    AnimationTimer *m_tick;
    QElapsedTimer m_since;
    const QColor m_track{0x34, 0x34, 0x56};
    const QColor m_arc{0xff, 0x8f, 0x1f};
};
