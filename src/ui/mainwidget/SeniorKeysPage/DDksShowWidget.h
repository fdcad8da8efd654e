#pragma once
// The painted grid of a dynamic-keystroke advanced key in the advanced-key
// editor: which of its four keys acts at which of the four stroke points,
// and which actions are held from one point to a later one. It edits the
// grid of its own copy of the record and says when it changed; the editor
// reads the record back and stores it.
//
// From the keyboard the grid is one Tab stop: its sixteen points are small
// buttons over the painting (the focus ring marks the current one), the
// arrows move among them, Space or Return does what a click on the point
// does, and Shift+Right / Shift+Left on an action draw its hold bar on to
// the next point or back, as dragging the action's right edge does.
//
// In a right-to-left language the grid is drawn mirrored (the first point
// on the right, the bars growing to the left) under its mirrored headings;
// the mouse and Shift+Left / Shift+Right follow it.

#include "drovikSdkXmlRecords.h"
#include "advancedKeys/dksGridModel.h"

#include <QColor>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class QAbstractButton;

class DDksShowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DDksShowWidget(QWidget *parent = nullptr);
    ~DDksShowWidget() override;

    void setDrawSize(int width, int height);
    void setSeniorKeyInfo(seniorKeyInfoStu info);
    seniorKeyInfoStu seniorKeyInfo() const { return m_info; }
    const DksGridModel &model() const { return m_model; }

signals:
    void sigDksPageMouseMovePointXY(int x, int y);
    void sigTheSeniorKeyInfoStuNeedUpdate_DKS();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void writeGrid();
    void placePoints();
    // A point's x on the screen from its x in the model, and back.
    int mirrored(int x) const;
    // Space or Return on a point.
    void clickPoint(int row, int column);
    // Shift+Right (+1) or Shift+Left (-1) on a point: the hold bar one
    // point longer or shorter.
    void holdStep(int row, int column, int step);

    QColor m_barColor;
    bool m_loaded = false;
    seniorKeyInfoStu m_info;
    DksGridModel m_model;
    QPixmap m_emptyNode;
    QPixmap m_setNode;
    QVector<QAbstractButton *> m_points;
    // A hold bar the keyboard is drawing: its row and first point, the
    // row's codes before it, how many points it covers, and the codes it
    // wrote (it goes on only while the row still holds them).
    int m_holdRow = -1;
    int m_holdColumn = -1;
    int m_holdPoints = 0;
    QVector<int> m_holdStart;
    QVector<int> m_holdWritten;
};
