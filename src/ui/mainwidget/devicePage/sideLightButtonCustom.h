#pragma once
// One LED of the side light strip, shown over the keyboard picture. The key
// layer creates one per LED cell of the layout; the lighting engine paints
// live colours into it.

#include <QColor>
#include <QPoint>
#include <QToolButton>

class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    // Stores the position; the caller moves the widget.
    void setButtonPos(int x, int y);
    QPoint getButtonPos() const { return m_pos; }
    void setIndexAndValidStatus(int index, int validStatus);
    // The LED's name in the language in use.
    void updateName();
    int getIndex() const { return m_index; }
    int getValidStatus() const { return m_validStatus; }
    void setRoundedShape(bool rounded);
    void setLightColor(QColor color);
    QColor getLightColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_posX = 0;
    int m_posY = 0;
    QPoint m_pos;
    int m_index = 0;
    int m_validStatus = 0;
    bool m_rounded = false;
    QColor m_color = QColor(0, 0, 0, 128);
};
