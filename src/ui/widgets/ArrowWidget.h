#pragma once
// A frameless bubble with a triangular arrow that points at the control it
// explains, carrying one content widget in its middle.

#include <QColor>
#include <QDialog>

class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    // arrowType 0: arrow on the top edge, pointing up; 1: on the bottom edge,
    // pointing down; any other value: no arrow.
    explicit ArrowWidget(int arrowType, QWidget *parent = nullptr);

    void setWidgetSize(int w, int h);
    void setArrowPos(int x);
    void setCenterWidget(QWidget *content);
    void setBgColor(int r, int g, int b);
    void setPopupOpen(bool open);
    // Moves the bubble to topLeft (global), or, where that would put part of
    // it outside the free area of the screen it is on (under a panel, past
    // the edge), as near as it stays whole; the arrow moves along it so that
    // it still points at anchor (global).
    void placeInsideScreen(const QPoint &topLeft, const QPoint &anchor);
    bool isPopupOpen() const { return m_popupOpen; }

    int arrowPos() const { return m_arrowPos; }
    int arrowType() const { return m_arrowType; }
    QColor bgColor() const { return m_bgColor; }
    // The panel and the arrow as painted, in widget coordinates.
    QRect panelRect() const;
    QPolygon arrowPolygon() const;

    // Escape: the bubble closes as when it loses the focus.
    void reject() override;

signals:
    void sigArrowWidgetHide();
    void sigArrowWidgetMouseEnter();
    void sigArrowWidgetMouseLeave();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Hides the bubble, and tells its owner once.
    void hideAway();

    bool m_hiding = false;
    int m_arrowPos = 50;
    int m_arrowType;
    QColor m_bgColor = QColor(42, 42, 70);
    bool m_popupOpen = false;
};
