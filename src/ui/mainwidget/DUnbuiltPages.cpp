/*
 * Keeps the unbuilt pages in one table, kPages, which the public functions reach through
 * entryOf(). A page without an entry counts as built. showPlaceholder() adds a widget that fetches
 * its message from the table at each repaint. The table is writable and has no lock, so it belongs
 * to one thread.
 */
#include "ui/mainwidget/DUnbuiltPages.h"

#include "DDataManager.h"
#include "ui/widgets/themeColor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace unbuiltPages {

namespace {

// text is the untranslated source text. QT_TRANSLATE_NOOP just marks it for the translation tools;
// notAvailableText() translates it, and its context name must match the one used here.
struct Entry
{
    Page page;
    bool built;
    const char *text;
};

// Every page of the program that is not built yet.
Entry kPages[] = {
    {Page::Lighting, false, QT_TRANSLATE_NOOP("DUnbuiltPages", "The lighting settings are not available in this build yet.")},
    {Page::SensingColours, false,
     QT_TRANSLATE_NOOP("DUnbuiltPages", "The hardware-sensing colours are not available in this build yet.")},
};

// The pointer leads into the table itself, which is how setBuiltForTesting() changes an entry.
// Null means the page is not on the list.
Entry *entryOf(Page page)
{
    for (Entry &entry : kPages) {
        if (entry.page == page)
            return &entry;
    }
    return nullptr;
}

// The text in the middle of an empty page area, in the language and the
// theme's text colour of the moment (both follow a change at the next
// repaint).
class Placeholder : public QWidget
{
public:
    Placeholder(Page page, QWidget *parent) : QWidget(parent), m_page(page)
    {
        setObjectName(QStringLiteral("unbuiltPagePlaceholder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(ThemeColor::opaque(DDataManager::instance()->getThemeColorInfo().TextDefaultColor,
                                          palette().color(QPalette::WindowText)));
        QFont f = font();
        f.setPointSize(11);
        painter.setFont(f);
        // Wraps long translations within 20 pixels at the sides and 10 above and below.
        painter.drawText(rect().adjusted(20, 10, -20, -10), Qt::AlignCenter | Qt::TextWordWrap,
                         notAvailableText(m_page));
    }

private:
    const Page m_page;
};

} // namespace

bool isBuilt(Page page)
{
    const Entry *entry = entryOf(page);
    // Taking a page's entry away is therefore enough to open it.
    return !entry || entry->built;
}

// Empty for a page without an entry.
QString notAvailableText(Page page)
{
    const Entry *entry = entryOf(page);
    return entry ? QCoreApplication::translate("DUnbuiltPages", entry->text) : QString();
}

void showPlaceholder(QWidget *area, Page page)
{
    if (!area || isBuilt(page))
        return;
    QLayout *layout = area->layout();
    if (!layout)
        layout = new QHBoxLayout(area);
    // The area owns the placeholder. Each call adds another one, so call this once per area.
    layout->addWidget(new Placeholder(page, area));
}

// The change lasts for the rest of the process, so a test has to set it back. A page without an
// entry stays built.
void setBuiltForTesting(Page page, bool built)
{
    if (Entry *entry = entryOf(page))
        entry->built = built;
}

} // namespace unbuiltPages
