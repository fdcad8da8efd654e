/*
 * Shows the profiles of the edited layer in a combo box and stores the chosen one as the key's
 * binding. Loading runs from the store to the list: fetch the current key, fill the list, then
 * select the entry that the stored binding names. Choosing runs the other way, from the entry's
 * item data to saveBinding, and a save that fails loads the page again. Both directions rely on
 * the profile number kept as item data, not on the position in the list.
 */
#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"

#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

DChangProfilePage::DChangProfilePage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DChangProfilePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(9);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_44"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    frameLayout->setSpacing(9);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("label_2"));
    m_title->setMinimumHeight(30);
    m_title->setAlignment(Qt::AlignCenter);
    frameLayout->addWidget(m_title);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_profiles = new QComboBox(frame);
    m_profiles->setObjectName(QStringLiteral("comboBox_Profile"));
    m_profiles->setMinimumSize(200, 26);
    row->addWidget(m_profiles);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    frameLayout->addLayout(row);
    layout->addWidget(frame);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Every choice counts, also of the entry shown: a key that is not bound
    // yet can be given the first profile at once.
    connect(m_profiles, QOverload<int>::of(&QComboBox::activated), this, &DChangProfilePage::onProfileChosen);
    // Comes last because it writes to the title and the combo box created above.
    retranslateText();
}

void DChangProfilePage::updateThemeStyle()
{
    // The title and the list in the theme's colours, as on the other pages:
    // a fixed light grey could not be read on a light theme.
    const themeColorInfo t = AppLook::colors();
    m_title->setStyleSheet(keyPageStyles::label(t, QStringLiteral("QLabel#label_2")));
    QFont bold = AppLook::font(AppLook::BoldFont);
    bold.setPointSize(11);
    m_title->setFont(bold);
    m_profiles->setStyleSheet(
        QStringLiteral("QComboBox#comboBox_Profile{ background-color: rgb(%1); border:1px solid rgb(%2); "
                       "border-radius:4px; color: rgb(%3); font: 75 10pt \"%5\"; padding-left:5px; }"
                       "QComboBox#comboBox_Profile:hover{ border:1px solid rgb(%4); }")
            .arg(t.DeviceRightBgColor, t.DeviceBorderColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont)
        + ThemeColor::comboListStyle(QStringLiteral("QComboBox#comboBox_Profile"), t.SettingsControlDefaultColor,
                                     t.TextDefaultColor, t.SettingsControlSelectedBgColor, t.TextCheckedColor));
}

void DChangProfilePage::retranslateText()
{
    setWindowTitle(QStringLiteral("Form"));
    m_title->setText(tr("Assign Profile"));
    // The combo box has no caption of its own, so assistive tools are given the title; it is read
    // back after translation to keep the two the same.
    m_profiles->setAccessibleName(m_title->text());
}

// Rebuilds the list from scratch on each call, so entries of a previously edited layer do not
// linger. Without a key the list stays empty.
void DChangProfilePage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    // Clearing and refilling change the current index; the blocker keeps the combo box from
    // announcing these steps as changes.
    const QSignalBlocker blocker(m_profiles);
    m_profiles->clear();
    QList<QPair<int, QString>> profiles;
    if (m_key.hasKey())
        store().profiles(m_key.profileFile, &profiles);
    for (const auto &profile : qAsConst(profiles))
        m_profiles->addItem(profile.second, profile.first);
    // The first entry is the fallback for a key without a profile binding, and -1 selects nothing
    // in an empty list.
    m_profiles->setCurrentIndex(profiles.isEmpty() ? -1 : 0);

    const storedKeyBinding binding = storedBinding();
    if (binding.found && binding.type == 7) {
        bool ok = false;
        const int index = binding.value.trimmed().toInt(&ok, 10);
        // Looks up the number, not the row: with profiles (3, "A") and (5, "B"), a stored "5"
        // gives entry 1. Text that is no number, or a profile no longer listed, gives -1 and
        // leaves the fallback selected.
        const int entry = ok ? m_profiles->findData(index) : -1;
        if (entry >= 0)
            m_profiles->setCurrentIndex(entry);
    }
}

void DChangProfilePage::onProfileChosen(int index)
{
    if (index < 0)
        return;
    keyBindingSave::Binding binding;
    binding.type = 7;
    // Stored as decimal text, the form loadCurrentKeyBinding parses.
    binding.value = QByteArray::number(m_profiles->itemData(index).toInt());
    // After a failed save the list would still show the new choice; loading again returns it to
    // what is stored.
    if (!saveBinding(binding))
        loadCurrentKeyBinding();
}
