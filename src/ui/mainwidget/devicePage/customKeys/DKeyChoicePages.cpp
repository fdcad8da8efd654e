/*
 * Turns a table of entries into a page of radio buttons and moves one number between the checked
 * button and the key's stored binding. The base class does the layout, translation, load and save;
 * the subclasses at the end only supply a binding type, a title, object names and a table. A load
 * goes from the stored value to a button, a click from the checked button to the store. Both ways
 * rely on the button list and the entry list having the same order and length.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyChoicePages.h"

#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/appLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// Makes one button per entry, so index i means the same choice in m_entries and m_buttons. The
// title pointer is kept and read again at each retranslation, so it must outlive the page, as a
// string literal does.
DKeyChoicePage::DKeyChoicePage(int bindingType, const char *titleText, const FormNames &names,
                               const QVector<keyFunctions::ChoiceEntry> &entries,
                               std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent), m_type(bindingType), m_titleText(titleText), m_entries(entries)
{
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QLatin1String(names.outerLayout));
    outer->setSpacing(9);
    outer->setContentsMargins(3, 3, 3, 3);
    auto *frame = new QFrame(this);
    frame->setObjectName(QLatin1String(names.frame));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QLatin1String(names.frameLayout));
    frameLayout->setSpacing(9);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(frame);
    m_title->setObjectName(QLatin1String(names.title));
    frameLayout->addWidget(m_title);
    auto *grid = new QGridLayout;
    grid->setObjectName(QLatin1String(names.grid));
    grid->setVerticalSpacing(8);
    frameLayout->addLayout(grid);
    // One parent and no group: checking one entry unchecks the others.
    for (const keyFunctions::ChoiceEntry &entry : m_entries) {
        auto *button = new QRadioButton(frame);
        button->setObjectName(QLatin1String(entry.objectName));
        grid->addWidget(button, entry.row, entry.column);
        // A hidden entry still gets a button, or the indexes of the entries after it would shift.
        // Its clicks are not connected, but a stored value can still check it.
        button->setVisible(entry.shown);
        if (entry.shown)
            connect(button, &QRadioButton::clicked, this, &DKeyChoicePage::saveCheckedEntry);
        m_buttons.append(button);
    }
    outer->addWidget(frame);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateText();
}

// The translation context is the class name of the object as built so far. During the base
// constructor that is DKeyChoicePage, so each subclass constructor calls this again to have its
// texts looked up under its own name, such as DMouseKeyPage.
void DKeyChoicePage::retranslateText()
{
    const char *context = metaObject()->className();
    m_title->setText(QCoreApplication::translate(context, m_titleText));
    for (int i = 0; i < m_entries.size(); ++i)
        m_buttons.at(i)->setText(QCoreApplication::translate(context, m_entries.at(i).text));
}

void DKeyChoicePage::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    setStyleSheet(keyPageStyles::radioButtons(theme));
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel#") + m_title->objectName()));
    m_title->setFont(keyPageStyles::appFont(12));
}

// Searches by the entry's value, not its position. The first match wins, and nullptr means the
// table has no such value.
QRadioButton *DKeyChoicePage::entryButton(int value) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).value == value)
            return m_buttons.at(i);
    }
    return nullptr;
}

int DKeyChoicePage::checkedValue() const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            return m_entries.at(i).value;
    }
    return -1;
}

void DKeyChoicePage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    // Checking from the program emits no click: a load stores nothing.
    uncheckAll(m_buttons);
    const storedKeyBinding binding = storedBinding();
    // The type is compared before the value, so a binding of type 4 checks nothing on the
    // multimedia page even if its number is in that table.
    if (!binding.found || binding.type != m_type)
        return;
    bool ok = false;
    // Read as a decimal number: " 12 " gives 12 and checks the entry with value 12, while "abc" or
    // an empty value leaves ok false and every button unchecked.
    const int value = binding.value.trimmed().toInt(&ok, 10);
    if (QRadioButton *button = ok ? entryButton(value) : nullptr)
        button->setChecked(true);
}

void DKeyChoicePage::saveCheckedEntry()
{
    // The clicked button is already checked when its signal arrives, so this reads the new choice.
    // A negative value is not stored, because -1 stands for no checked button.
    const int value = checkedValue();
    if (value < 0)
        return;
    keyBindingSave::Binding binding;
    binding.type = m_type;
    binding.value = QByteArray::number(value);
    if (!saveBinding(binding))
        loadCurrentKeyBinding(); // the key keeps what it had: show it
}

// ---- the three pages ------------------------------------------------------------------------

DMultimediaPage::DMultimediaPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyChoicePage(3, QT_TRANSLATE_NOOP("DMultimediaPage", "Multimedia"),
                     {"verticalLayout_2", "frame_8", "verticalLayout_9", "label_6", "gridLayout"},
                     keyFunctions::multimediaEntries(), std::move(store), parent)
{
    setObjectName(QStringLiteral("DMultimediaPage"));
    setWindowTitle(QStringLiteral("Form"));
    retranslateText();
}

DMouseKeyPage::DMouseKeyPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyChoicePage(4, QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Key"),
                     {"verticalLayout_2", "frame_9", "verticalLayout_11", "label_7", "gridLayout_2"},
                     keyFunctions::mouseEntries(), std::move(store), parent)
{
    setObjectName(QStringLiteral("DMouseKeyPage"));
    retranslateText();
}

DHotKeyPage::DHotKeyPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyChoicePage(9, QT_TRANSLATE_NOOP("DHotKeyPage", "Shortcuts"),
                     {"verticalLayout_3", "frame_288", "verticalLayout_2", "label", "gridLayout"},
                     keyFunctions::shortcutEntries(), std::move(store), parent)
{
    setObjectName(QStringLiteral("DHotKeyPage"));
    retranslateText();
}
