#include "ui/widgets/PageStack.h"

#include <QLayout>

namespace {

// Runs `step` with the page's own layout switched off while its window is
// hidden, so that showing the page does not lay it out. Nothing is taken
// from or added to the page meanwhile (the layout would not notice), and the
// layout, never laid out, is laid out when the window is first shown.
template <typename Step> void withoutEarlyLayout(const QStackedWidget *stack, QWidget *page, Step step)
{
    QLayout *layout = page ? page->layout() : nullptr;
    if (!layout || !layout->isEnabled() || stack->window()->isVisible()) {
        step();
        return;
    }
    layout->setEnabled(false);
    step();
    layout->setEnabled(true);
}

} // namespace

int PageStack::addWidget(QWidget *page)
{
    // Only the first page added is shown.
    int index = -1;
    withoutEarlyLayout(this, count() == 0 ? page : nullptr, [&] { index = QStackedWidget::addWidget(page); });
    return index;
}

void PageStack::setCurrentIndex(int index)
{
    withoutEarlyLayout(this, widget(index), [&] { QStackedWidget::setCurrentIndex(index); });
}
