#pragma once
// A word-wrapped label of a set width (a fixed or a most width) that gets
// the height of all its lines. A layout asks a wrapped label for its height
// at the width of the layout's column, and an aligned label narrower than
// the column breaks its lines more often than that height holds.

#include <QLabel>

class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
};
