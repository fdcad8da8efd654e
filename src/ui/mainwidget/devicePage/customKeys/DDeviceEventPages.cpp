/*
 * Offers device events as radio buttons and stores the clicked one as the key's binding. The base
 * class does the work from a table of entries, while the three pages supply the table, the title
 * and the layout around them. Each page's constructor has to call addEntries once, which creates
 * the title and the buttons that the other methods use. An entry and its button share one index,
 * and that index carries a click to saveEntry and a stored binding back to the button to check.
 */
#include "ui/mainwidget/devicePage/customKeys/DDeviceEventPages.h"

#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/appLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace deviceFunctions;

// Creates no widgets: the title and buttons come from addEntries, which the derived constructor
// calls when its layouts are ready. Until then retranslateText and updateThemeStyle have no title
// to work on.
DDeviceEventPage::DDeviceEventPage(const char *titleText, const QVector<EventEntry> &entries,
                                   std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent), m_titleText(titleText), m_entries(entries)
{
}

// Title and grid take separate layouts so that a page can keep the title outside the part that
// scrolls. A page that needs no such split passes the same layout twice.
void DDeviceEventPage::addEntries(QVBoxLayout *titleLayout, const char *titleName, QWidget *gridParent,
                                  QVBoxLayout *gridLayout, const char *gridName)
{
    m_title = new QLabel(this);
    m_title->setObjectName(QLatin1String(titleName));
    titleLayout->addWidget(m_title);
    auto *grid = new QGridLayout;
    grid->setObjectName(QLatin1String(gridName));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    gridLayout->addLayout(grid);
    // One parent: checking one event unchecks the others.
    for (int i = 0; i < m_entries.size(); ++i) {
        const EventEntry &entry = m_entries.at(i);
        auto *button = new QRadioButton(gridParent);
        button->setObjectName(QLatin1String(entry.objectName));
        grid->addWidget(button, entry.row, entry.column);
        // Conditional entries start hidden too, until setEntryOffered shows them. Hidden entries
        // still get a button, which keeps m_buttons in step with m_entries.
        button->setVisible(entry.shown == Shown::Always);
        // A click stores, also on the event already checked.
        connect(button, &QRadioButton::clicked, this, [this, i] { saveEntry(i); });
        m_buttons.append(button);
    }
    retranslateText();
}

// Title and entry texts are kept untranslated and looked up again here, so a call after a language
// change is enough. The "QObject" context has to match the one the page titles are marked with, or
// the lookup finds no translation.
void DDeviceEventPage::retranslateText()
{
    m_title->setText(QCoreApplication::translate("QObject", m_titleText));
    for (int i = 0; i < m_entries.size(); ++i)
        m_buttons.at(i)->setText(QCoreApplication::translate("QObject", m_entries.at(i).text));
}

void DDeviceEventPage::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    setStyleSheet(keyPageStyles::radioButtons(theme));
    // The selector is built from the object name because the pages name their titles differently,
    // for instance "QLabel#label_4" and "QLabel#label_12".
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel#") + m_title->objectName()));
    m_title->setFont(keyPageStyles::appFont(12));
}

// Entries marked Never stay hidden whatever the caller asks for.
void DDeviceEventPage::setEntryOffered(int index, bool offered)
{
    if (m_entries.at(index).shown != Shown::Never)
        m_buttons.at(index)->setVisible(offered);
}

// Gives -1 when no button is checked, as after loading a key whose binding matches no entry.
int DDeviceEventPage::checkedEntry() const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

void DDeviceEventPage::loadCurrentKeyBinding()
{
    // Runs before the selection is made, so the choice on offer follows the keyboard connected at
    // each load.
    showEntriesOfKeyboard();
    takeCurrentKey();
    // Checking from the program emits no click: a load stores nothing.
    uncheckAll(m_buttons);
    const int index = entryOfBinding(m_entries, storedBinding());
    if (index >= 0)
        m_buttons.at(index)->setChecked(true);
}

// Takes type, sub code and value from the table entry, so the button itself holds nothing but its
// index.
void DDeviceEventPage::saveEntry(int index)
{
    const EventEntry &entry = m_entries.at(index);
    keyBindingSave::Binding binding;
    binding.type = entry.type;
    binding.subCode = entry.subCode;
    binding.value = storedValue(entry);
    if (!saveBinding(binding))
        loadCurrentKeyBinding(); // the key keeps what it had: show it
}

// ---- the three pages ------------------------------------------------------------------------

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DDeviceEventPage(QT_TRANSLATE_NOOP("QObject", "Keyboard Light"), keyboardLightEntries(), std::move(store),
                       parent)
{
    setObjectName(QStringLiteral("DKeyboardLightCustomEventPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(9);
    outer->setContentsMargins(4, 4, 3, 3);

    // The title above a scroll area that holds the grid.
    auto *titleLayout = new QVBoxLayout;
    titleLayout->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(titleLayout);
    m_scrollHolder = new QWidget(this);
    m_scrollHolder->setObjectName(QStringLiteral("widget_4"));
    m_scrollHolder->setMinimumHeight(235);
    auto *holderLayout = new QVBoxLayout(m_scrollHolder);
    holderLayout->setObjectName(QStringLiteral("verticalLayout_10"));
    holderLayout->setSpacing(0);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(m_scrollHolder);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Created without a parent; setWidget below hands it over to the scroll area, which then owns
    // it.
    m_scrollContents = new QWidget;
    m_scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(m_scrollContents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_11"));
    contentsLayout->setSpacing(14);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    // The buttons get the scrolled widget as parent and move with it, while the title goes into
    // the layout above the scroll area and stays in view.
    addEntries(titleLayout, "label_4", m_scrollContents, contentsLayout, "gridLayout_2");
    // Takes up spare height, so a short grid stays at the top instead of spreading its rows.
    contentsLayout->addStretch();
    // Called once the contents have their layout; a layout added after setWidget could leave the
    // contents invisible.
    scroll->setWidget(m_scrollContents);
    holderLayout->addWidget(scroll);
    outer->addWidget(m_scrollHolder);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void DKeyboardLightCustomEventPage::updateThemeStyle()
{
    // The base styles the page and its title; the two sheets below add what this page alone has.
    // Naming the contents widget in the selector keeps the background from being applied to the
    // radio buttons inside it.
    DDeviceEventPage::updateThemeStyle();
    const themeColorInfo theme = AppLook::colors();
    m_scrollContents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }")
                                        .arg(theme.DeviceRightBgColor));
    m_scrollHolder->setStyleSheet(keyPageStyles::scrollBars(theme));
}

DSideLightCustomEventPage::DSideLightCustomEventPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DDeviceEventPage(QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"), sideLightEntries(), std::move(store), parent)
{
    setObjectName(QStringLiteral("DSideLightCustomEventPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(10);
    outer->setContentsMargins(4, 4, 3, 3);
    addEntries(outer, "label_12", this, outer, "gridLayout");
    // Has to follow addEntries, which creates the title label.
    titleLabel()->setMaximumHeight(20);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

DKeyConfigFunctionPage::DKeyConfigFunctionPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DDeviceEventPage(QT_TRANSLATE_NOOP("QObject", "Key Config"), keyConfigEntries(), std::move(store), parent)
{
    setObjectName(QStringLiteral("DKeyConfigFunctionPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(9);
    outer->setContentsMargins(3, 3, 3, 3);
    QFrame *frame = keyPageStyles::frame(this, "frame", 50);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(10);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    // The frame is the buttons' parent, and its one layout takes both the title and the grid below
    // it.
    addEntries(frameLayout, "label", frame, frameLayout, "gridLayout");
    titleLabel()->setMaximumHeight(20);
    outer->addWidget(frame);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Overrides the step that starts each load. With no keyboard state the type counts as 1, so the
// conditional entries are shown.
void DKeyConfigFunctionPage::showEntriesOfKeyboard()
{
    // Magnetic keyboards (4) and type 5 have no battery and no wireless
    // connections.
    const int deviceType = keyboardState() ? keyboardState()->deviceType() : 1;
    // Type 1 gives true and shows the conditional entries, type 4 gives false and hides them.
    // Setting both outcomes brings the entries back when another keyboard follows.
    const bool offered = deviceType != 4 && deviceType != 5;
    for (int i = 0; i < entries().size(); ++i) {
        if (entries().at(i).shown == Shown::NotOnDeviceTypes4And5)
            setEntryOffered(i, offered);
    }
}
