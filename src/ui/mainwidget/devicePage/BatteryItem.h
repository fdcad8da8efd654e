#pragma once
// The battery icon of the device page's status bar: an outlined body with a
// terminal, a level bar coloured by the level, and the level in percent.

#include <QColor>
#include <QLabel>

class BatteryItem : public QLabel
{
    Q_OBJECT

public:
    explicit BatteryItem(QWidget *parent = nullptr);

    // Colour, level and bar width for a level in percent, then a repaint.
    void setLevel(int level);
    // Whether the level is drawn as text; takes effect at the next repaint.
    void setShowPercent(bool show);

    int level() const { return m_level; }
    int fillWidth() const { return m_fillWidth; }
    QColor fillColor() const { return m_fillColor; }
    bool showsPercent() const { return m_showPercent; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fillColor = QColor(100, 100, 100, 255);
    int m_level = 0;
    int m_fillWidth = 0;
    bool m_showPercent = true;
};
