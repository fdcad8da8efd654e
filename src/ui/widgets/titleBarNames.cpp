/*
 * Copies the label's text to the window title and gives the close button a translated accessible
 * name, skipping what is null.
 */
#include "ui/widgets/titleBarNames.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace titleBarNames {

namespace {

struct Texts
{
    // Supplies tr() in the TitleBar context to a free function.
    Q_DECLARE_TR_FUNCTIONS(TitleBar)
};

} // namespace

void apply(QWidget *window, const QLabel *title, QAbstractButton *close)
{
    if (window && title)
        window->setWindowTitle(title->text());
    if (close)
        close->setAccessibleName(Texts::tr("Close"));
}

} // namespace titleBarNames
