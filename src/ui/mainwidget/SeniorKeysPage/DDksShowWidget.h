#pragma once
// The painted grid of a dynamic-keystroke advanced key in the advanced-key
// editor: which of its four keys acts at which of the four stroke points,
// and which actions are held from one point to a later one. It edits the
// grid of its own copy of the record and says when it changed; the editor
// reads the record back and stores it.

#include "drovikSdkXmlRecords.h"
#include "advancedKeys/dksGridModel.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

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

private:
    void writeGrid();

    QColor m_barColor;
    bool m_loaded = false;
    seniorKeyInfoStu m_info;
    DksGridModel m_model;
    QPixmap m_emptyNode;
    QPixmap m_setNode;
};
