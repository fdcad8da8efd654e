/*
 * Shows the chosen key above an OK button and leaves the meaning of OK to the subclass. The base
 * class builds the rows, shows the key or a placeholder, and forwards Cancel as a signal; one
 * subclass resets the key's binding, the other stores a fixed one. A subclass constructor has to
 * build the rows before it sets texts, because the labels and buttons are null until then. A load
 * takes the key first and shows it second, since the label is filled from the shared key context.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyOkPages.h"

#include "keyBindings/shownKeyName.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/appLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Shown in place of a key name while no key is chosen; it is only display text, and the test for a
// missing key is the negative key code.
const QString kNoKey = QStringLiteral("NULL");

} // namespace

// ---- what both pages show -------------------------------------------------------------------

DKeyOkPage::DKeyOkPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
}

// The stretching spacers above and below keep the rows together in the middle of the space that is
// left under whatever the page added before.
void DKeyOkPage::buildRows(QVBoxLayout *layout)
{
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QFrame *titleRow = keyPageStyles::frame(this, "frame_5");
    auto *titleLayout = new QVBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(titleRow);
    m_title->setObjectName(QStringLiteral("label_3"));
    m_title->setMinimumHeight(30);
    m_title->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_title);
    layout->addWidget(titleRow);

    QFrame *keyRow = keyPageStyles::frame(this, "frame_12");
    auto *keyLayout = new QHBoxLayout(keyRow);
    keyLayout->setContentsMargins(0, 0, 0, 0);
    m_keyLabel = new QLabel(kNoKey, keyRow);
    m_keyLabel->setObjectName(QStringLiteral("label_KeyChar"));
    m_keyLabel->setMinimumHeight(30);
    m_keyLabel->setMaximumSize(255, 30);
    m_keyLabel->setAlignment(Qt::AlignCenter);
    keyLayout->addWidget(m_keyLabel);
    layout->addWidget(keyRow);

    QFrame *buttonRow = keyPageStyles::okCancelRow(this, &m_ok, &m_cancel);
    layout->addWidget(buttonRow);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The virtual call is made at the time of the click, so it reaches the subclass's okClicked
    // although this connection is made in the base class.
    connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(m_cancel, &QPushButton::clicked, this, &DKeyOkPage::sigClickedCancel);
}

// Works from m_key alone, so it has to run again after each change of the key. With a key chosen
// the hint is empty, which also removes the one left from before.
void DKeyOkPage::showKey()
{
    m_keyLabel->setText(m_key.keyCode < 0 ? kNoKey : keyNames::shown(m_key.keyName));
    // With no key, what to do first: on pointing at the box, and for a
    // screen reader.
    const QString hint =
        m_key.keyCode < 0 ? QCoreApplication::translate("DCustomKeysPage", "Please select one Key first") : QString();
    m_keyLabel->setToolTip(hint);
    m_keyLabel->setAccessibleDescription(hint);
}

// The base call comes first because it sets the code to -1; showKey then finds no key and puts
// back the placeholder and the hint.
void DKeyOkPage::clearCurrentKey()
{
    DKeyFunctionPage::clearCurrentKey();
    showKey();
}

void DKeyOkPage::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    const QFont font = keyPageStyles::appFont(12);
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel")));
    m_title->setFont(font);
    m_keyLabel->setStyleSheet(keyPageStyles::keyLabel(theme, m_keyLabel->objectName()));
    m_keyLabel->setFont(font);
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setStyleSheet(keyPageStyles::pushButton(theme));
        button->setFont(font);
    }
}

// ---- the reset page -------------------------------------------------------------------------

DResetDefaultPage::DResetDefaultPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyOkPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DResetDefaultPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(3, 3, 3, 3);

    // The selector has to exist before retranslateText and a load, which use its buttons and frame
    // without a null check.
    addPressModeSelector(layout, "horizontalLayout");
    buildRows(layout);
    cancelButton()->setFixedSize(75, 30);
    okButton()->setFixedSize(180, 30);
    // The base class still styles and translates this button, so it is hidden here, not left out.
    cancelButton()->hide();

    retranslateText();
}

void DResetDefaultPage::retranslateText()
{
    m_title->setText(tr("Default"));
    okButton()->setText(tr("OK"));
    cancelButton()->setText(tr("Cancel"));
    translatePressModes();
    // The tooltip and the accessible description are translated texts too, so the key is shown
    // again to renew them in the new language.
    showKey();
}

void DResetDefaultPage::updateThemeStyle()
{
    DKeyOkPage::updateThemeStyle();
    stylePressModes();
}

void DResetDefaultPage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    showKey();
    // Returns the page to light press, so OK works on the open profile until heavy press is
    // chosen.
    usePressModeOfLoad();
}

// Resets in the profile and file that the press mode left in m_key. There is no binding type to
// report, so kNoKeyType is passed: a reset that cannot be stored arrives as (10, 2), one without a
// key as (10, 0).
void DResetDefaultPage::okClicked()
{
    report(keyBindingSave::reset(store(), m_key), kNoKeyType);
}

// ---- the disable page -----------------------------------------------------------------------

DKeyDisablePage::DKeyDisablePage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyOkPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DKeyDisablePage"));
    auto *layout = new QVBoxLayout(this);
    buildRows(layout);
    retranslateText();
}

void DKeyDisablePage::retranslateText()
{
    m_title->setText(tr("Disable"));
    okButton()->setText(tr("OK"));
    cancelButton()->setText(tr("Cancel"));
}

void DKeyDisablePage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    showKey();
}

void DKeyDisablePage::okClicked()
{
    keyBindingSave::Binding binding;
    binding.type = 5;
    binding.value = "-1";
    // The result is not needed, as the page shows only the key and not its binding; saveBinding
    // has already sent the signals.
    saveBinding(binding);
}
