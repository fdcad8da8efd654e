#pragma once
// A layout that places its items left to right in their preferred sizes and
// starts a new row when the next item would pass the right edge. Its height
// follows from its width.

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout
{
public:
    // margin -1 keeps the style's margins; a spacing of -1 lets the parent
    // (or, failing that, each item's style) decide.
    explicit FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    int effectiveHSpacing() const;
    int effectiveVSpacing() const;

private:
    int arrangeItems(const QRect &rect, bool measureOnly) const;
    int parentSpacing(QStyle::PixelMetric metric) const;
    int singleMargin() const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
};
