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

    void setColours(const QColor &track, const QColor &arc);
    // The arc's angle now, in degrees clockwise from the top.
    qreal angle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AnimationTimer *m_tick;
    QElapsedTimer m_since;
    QColor m_track{0x34, 0x34, 0x56};
    QColor m_arc{0xff, 0x8f, 0x1f};
};
