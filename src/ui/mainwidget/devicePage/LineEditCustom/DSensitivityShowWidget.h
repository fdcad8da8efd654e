#pragma once
// The travel display of the trigger page: a column of thin bars, one per
// travel step from the top (key at rest) down, lit from the top as deep as
// the key is pressed, with a marker and a millimetre label at the trigger
// travel. Dragging the marker moves only the picture; the page places it.
//
// Indices and depths come from the keyboard: an index outside the scale
// goes to its nearest end and a depth beyond the last bar lights every bar;
// both are logged.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

class DSensitivityShowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DSensitivityShowWidget(QWidget *parent = nullptr);

    void setAreaSize(int width, int height);
    void setScaleInfo(int barCount, int factor, int decimals, int multiplier);
    void setShowColors(QColor scale, QColor depth, QColor spare, QColor marker, QColor background);
    void setBarWidth(int width);
    void setCenterIndex(int index);
    void setDynamicDepth(int depth);
    void setDynamicShowEnabled(bool shown);
    void setMinIndex(int index);

    // What is drawn, for the page and the tests.
    int barCount() const { return m_barCount; }
    QList<int> ticks() const { return m_ticks; }
    int depth() const { return m_depth; }
    int markerY() const { return m_markerY; }
    // The index the marker stands on and the y of its bar (the lowest index
    // applied); -1 and 0 without a scale.
    int snappedIndex(int y, int *snappedY = nullptr) const;
    int shownMarkerIndex() const;
    QString markerText() const;
    // The colour of lit bar i (components never below 0).
    QColor depthColor(int i) const;
    int gradientStep(int component) const { return m_gradientStep[component]; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_areaWidth = 0;
    int m_scaleHeight = 0;
    int m_barCount = 10;
    int m_factor = 0;
    int m_decimals = 1;
    int m_multiplier = 1;
    int m_minIndex = 0;
    int m_minY = 0;
    int m_barHeight = 0;
    int m_gap = 2;
    QColor m_scaleColor = QColor(92, 92, 126);
    QColor m_depthColor = QColor(255, 143, 31);
    QColor m_spareColor = QColor(70, 70, 70);
    QColor m_markerColor = QColor(255, 143, 31);
    QColor m_backgroundColor = QColor(26, 27, 49);
    int m_barWidth = 100;
    int m_depth = 0;
    bool m_depthShown = true;
    bool m_dragging = false;
    int m_markerY = 0;
    QPixmap m_markerImage;
    QList<int> m_ticks;
    int m_gradientStart[3] = {255, 143, 31};
    int m_gradientStep[3] = {0, 0, 0};
    int m_markerIndex = 0;
    bool m_depthOutOfRange = false;
};
