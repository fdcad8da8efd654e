/*
 * Measures the height at the capped width: offered 500 with maximumWidth 300, at 300.
 */
#include "ui/widgets/WrappedLabel.h"

WrappedLabel::WrappedLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const
{
    return QLabel::heightForWidth(qMin(width, maximumWidth()));
}
