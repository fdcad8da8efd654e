// The profile bar: the open layer's profile list and its menu, the rename
// row, the reset button and the banner of an unreadable profile file. Every
// change of the profiles is the keyboard's controller's; the bar asks, tells
// the user the outcome and has the page show the profile.

#include "ui/mainwidget/devicePage/DeviceProfileBar.h"

#include "deviceBase/deviceConstants.h"
#include "deviceBase/profileFileNames.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DNoticeBanner.h"
#include "ui/widgets/appLook.h"
#include "ui/widgets/themeColor.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

using device::kMaxProfiles;
// Launch bindings an import lists by name before it says how many more.
constexpr int kLaunchBindingsListed = 15;

int indexOf(const profileNodeInfoStu &node)
{
    return QByteArray::fromStdString(node.index).toInt();
}

QString nameOf(const profileNodeInfoStu &node)
{
    return QString::fromStdString(node.name);
}

// The copies the store kept of an unreadable file ("<name>.corrupt-<date>").
QStringList asideCopies(const QString &file)
{
    const QFileInfo info(file);
    return info.dir().entryList({info.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files, QDir::Name);
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

DeviceProfileBar::DeviceProfileBar(const Widgets &widgets, Page page, QObject *parent)
    : QObject(parent), m_widgets(widgets), m_page(std::move(page))
{
    connect(m_widgets.operate, &QPushButton::clicked, this, [this] { on_pushButton_ProfileOperate_clicked(); });
    connect(m_widgets.save, &QPushButton::clicked, this, [this] { on_pushButton_Save_clicked(); });
    connect(m_widgets.cancel, &QPushButton::clicked, this, [this] { on_pushButton_Cancel_clicked(); });
    connect(m_widgets.reset, &QPushButton::clicked, this, [this] { on_pushButton_Reset_clicked(); });
    connect(m_widgets.list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { on_comboBox_profileList_currentIndexChanged(m_widgets.list->currentText()); });
    // A new profile name is kept with Return and dropped with Escape, as the
    // two buttons beside the field do.
    connect(m_widgets.name, &QLineEdit::returnPressed, this, [this] { on_pushButton_Save_clicked(); });
    auto *cancelRename =
        new QShortcut(QKeySequence(Qt::Key_Escape), m_widgets.name, nullptr, nullptr, Qt::WidgetShortcut);
    connect(cancelRename, &QShortcut::activated, this, [this] { on_pushButton_Cancel_clicked(); });
    connect(m_widgets.banner, &DNoticeBanner::closed, this, [this] { m_profileFileNoted = false; });
}

DeviceProfileBar::~DeviceProfileBar() = default;

void DeviceProfileBar::setKeyboard(KeyboardState *state, KeyboardController *keyboard)
{
    m_state = state;
    m_keyboard = keyboard;
}

KeyboardController *DeviceProfileBar::controller() const
{
    return m_keyboard && m_keyboard->hasTransport() ? m_keyboard.data() : nullptr;
}

int DeviceProfileBar::currentProfile() const
{
    return m_state ? m_state->currentProfile() : 1;
}

KeyboardController::NewProfile DeviceProfileBar::newProfile() const
{
    return m_page.newProfile ? m_page.newProfile() : KeyboardController::NewProfile();
}

bool DeviceProfileBar::profileNodes(std::list<profileNodeInfoStu> *nodes) const
{
    return KeyboardController::profileList(m_page.profileFile(), nodes);
}

// ---- the open layer's profiles ---------------------------------------------------------------

void DeviceProfileBar::loadList()
{
    const QString file = m_page.profileFile();
    std::list<profileNodeInfoStu> nodes;
    m_profileFileUnreadable = !profileNodes(&nodes) && QFileInfo::exists(file);
    if (m_profileFileUnreadable) {
        // The store left the file as it is (a later save moves it aside
        // first): the user learns why the list is empty, and the notice
        // stays while the file cannot be read.
        m_page.tip(tr("The profile file cannot be read; it is kept unchanged and the log says why."));
    }
    showProfileFileState();
    const QSignalBlocker blocker(m_widgets.list);
    m_widgets.list->clear();
    for (const profileNodeInfoStu &node : nodes)
        m_widgets.list->addItem(nameOf(node), indexOf(node));
    // The current profile by its index: two profiles may share a name.
    m_widgets.list->setCurrentIndex(qMax(0, m_widgets.list->findData(currentProfile())));
}

void DeviceProfileBar::layerChanged()
{
    m_profileFileNoted = false; // it was about the other layer's file
}

void DeviceProfileBar::forgetProfileFile()
{
    m_profileFileUnreadable = false;
    m_profileFileNoted = false;
}

// ---- the profile menu --------------------------------------------------------------------------

void DeviceProfileBar::on_pushButton_ProfileOperate_clicked()
{
    // One menu at a time: a new click replaces the last one.
    if (m_profileMenuPopup)
        m_profileMenuPopup->deleteLater();
    QWidget *page = m_widgets.page;
    auto *menu = new DProfileMenuToolWidget(page);
    menu->setWindowOpacity(1);
    // Without readable profiles only a new or an imported profile can work.
    menu->setProfileActionsEnabled(!m_profileFileUnreadable);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, [this] { onCloseMenuWidow(); });
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, [this] { onProfileCreate(); });
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, [this] { onProfileDelete(); });
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, [this] { onProfileExport(); });
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, [this] { onProfileImport(); });
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, [this] { onProfileModifyName(); });

    m_profileMenuPopup = new ArrowWidget(1, page);
    // A pop-up menu: it closes on a click elsewhere and leaves the keyboard
    // focus with the window, so what is typed after a choice (a new profile
    // name) reaches it.
    m_profileMenuPopup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_profileMenuPopup->setWidgetSize(167, 180);
    m_profileMenuPopup->setArrowPos(120);
    m_profileMenuPopup->setCenterWidget(menu);
    const QPushButton *button = m_widgets.operate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    // On a screen whose edge is close to the button the menu stays whole;
    // its arrow still points at the button.
    m_profileMenuPopup->placeInsideScreen(anchor - QPoint(127, 200), anchor);
    m_profileMenuPopup->show();
}

void DeviceProfileBar::onCloseMenuWidow()
{
    if (m_profileMenuPopup)
        m_profileMenuPopup->hide();
}

// ---- create and delete ---------------------------------------------------------------------------

void DeviceProfileBar::onProfileCreate()
{
    endRename();
    KeyboardController *keyboard = controller();
    if (m_profileFileUnreadable) {
        const QStringList aside = asideCopies(m_page.profileFile());
        if (!keyboard || !keyboard->startNewProfileFile(newProfile())) {
            m_page.tip(tr("Create profile failed"));
            loadList();
            return;
        }
        noteKeptAside(aside);
        m_page.showProfile();
        m_page.resendTriggerValues();
        m_page.tip(tr("Create profile successful"));
        return;
    }
    const KeyboardController::ProfileAdded added =
        keyboard ? keyboard->addProfile(newProfile()) : KeyboardController::ProfileAdded();
    switch (added.result) {
    case KeyboardController::ProfileAdded::Done:
        break;
    case KeyboardController::ProfileAdded::Full:
        m_page.tip(tr("The number of profile has reached the maximum"));
        return;
    case KeyboardController::ProfileAdded::Exists:
        m_page.tip(tr("Create failed, the index node is already existence, please checked"));
        return;
    default:
        m_page.tip(tr("Create profile failed"));
        return;
    }
    loadList();
    // The new profile is the one the page shows and changes now.
    selectListedProfile(added.profile);
    m_page.tip(tr("Create profile successful"));
}

QList<int> DeviceProfileBar::profilesAddedSince(const std::list<profileNodeInfoStu> &before) const
{
    QSet<int> old;
    for (const profileNodeInfoStu &node : before)
        old.insert(indexOf(node));
    std::list<profileNodeInfoStu> now;
    profileNodes(&now);
    QList<int> added;
    for (const profileNodeInfoStu &node : now) {
        if (!old.contains(indexOf(node)))
            added << indexOf(node);
    }
    return added;
}

void DeviceProfileBar::selectListedProfile(int profileIndex)
{
    // As if picked in the list: the pages, the lights and the keyboard's
    // trigger values follow it.
    const int entry = m_widgets.list->findData(profileIndex);
    if (entry >= 0 && entry != m_widgets.list->currentIndex())
        m_widgets.list->setCurrentIndex(entry);
}

void DeviceProfileBar::onProfileDelete()
{
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    std::list<profileNodeInfoStu> nodes;
    if (!profileNodes(&nodes)) {
        m_page.tip(tr("Delete profile failed"));
        return;
    }
    if (nodes.size() < 2) {
        m_page.tip(tr("Need keep at least one profile"));
        return;
    }
    const QPointer<KeyboardController> asked = controller();
    const int profile = currentProfile();
    const QString file = m_page.profileFile();
    profileNodeInfoStu node;
    if (!asked || !asked->profileInfo(profile, &node)) {
        m_page.tip(tr("Delete profile failed"));
        return;
    }
    // Only Yes deletes: No, Escape or closing the question keep the
    // profile with its bindings.
    if (!m_page.services.askYesNo(m_widgets.page, tr("Tip"),
                                  tr("Delete profile \"%1\" with its key bindings and settings?").arg(nameOf(node))))
        return;
    // While the question was open the keyboard may have gone, or switched
    // to another profile: only the profile asked about is deleted.
    KeyboardController *keyboard = controller();
    if (!keyboard || keyboard != asked || profile != currentProfile() || file != m_page.profileFile()) {
        m_page.tip(tr("Delete profile failed"));
        return;
    }
    const bool magnetic = newProfile().magnetic;
    if (keyboard->deleteCurrentProfile(magnetic) != KeyboardController::ProfileChange::Done) {
        m_page.tip(tr("Delete profile failed"));
        return;
    }
    // The first profile left is the current one now.
    if (keyboard->hasProfile(currentProfile()))
        m_page.showProfile();
    m_page.resendTriggerValues();
    m_page.tip(tr("Delete profile successful"));
}

// ---- export and import -----------------------------------------------------------------------------

void DeviceProfileBar::onProfileExport()
{
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    QWidget *page = m_widgets.page;
    const QString folder = m_page.services.chooseFolder(page, tr("Save directory"), m_page.desktopPath);
    if (folder.isEmpty()) {
        m_page.tip(tr("Please select save directory first"));
        return;
    }
    KeyboardController *keyboard = controller();
    profileNodeInfoStu node;
    if (!keyboard || !keyboard->profileInfo(currentProfile(), &node)) {
        m_page.tip(tr("This index node non-existent"));
        return;
    }
    // The profile's name becomes one file name inside the chosen folder.
    const QString fileName = profileFiles::exportFileName(nameOf(node), currentProfile());
    const QString target = folder + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(target)
        && !m_page.services.askYesNo(page, tr("Tip"),
                                     tr("The file \"%1\" already exists. Do you want to replace it?").arg(fileName)))
        return;
    // The advanced keys and the library's macros the profile's keys use go
    // into the file with it.
    if (!keyboard->exportProfile(currentProfile(), target)) {
        m_page.tip(tr("Export profile failed"));
        return;
    }
    // A profile is one layer's: the other layer's keys are in a profile of
    // their own, which the file does not hold.
    const bool fnLayer = m_state && m_state->currentLayer() == 1;
    if (!fnLayer && keyboard->fnLayerBindsKeys())
        m_page.services.showMessage(page, tr("Tip"),
                                    tr("Export profile successful") + QStringLiteral("\n\n")
                                        + tr("The FN layer's keys are not in this file: the FN layer keeps them in "
                                             "profiles of its own. To take them along, open the FN layer and export "
                                             "its profile as well."));
    else
        m_page.tip(tr("Export profile successful"));
}

void DeviceProfileBar::onProfileImport()
{
    endRename();
    QWidget *page = m_widgets.page;
    const QString source =
        m_page.services.chooseOpenFile(page, tr("Open profile file"), m_page.desktopPath, tr("Profile files(*.xml)"));
    if (source.isEmpty()) {
        m_page.centredTip(tr("Please select import file first"));
        return;
    }
    std::list<profileNodeInfoStu> before;
    profileNodes(&before);
    const bool replacesUnreadable = m_profileFileUnreadable;
    const QStringList asideBefore = asideCopies(m_page.profileFile());
    if (int(before.size()) >= kMaxProfiles) {
        m_page.tip(tr("The number of profile has reached the maximum"));
        return;
    }
    KeyboardController *keyboard = controller();
    if (!keyboard) {
        m_page.tip(tr("Import profile failed"));
        return;
    }
    // The file's profile is its last one; the store reads the file once,
    // checks all of it and gives it the next free index here. The advanced
    // keys and macros the file carries for its keys come into this
    // computer's stores; keys whose records it lacks are left unbound. Keys
    // that start programs are the user's call, asked before anything is
    // stored: a No leaves every file as it was.
    const auto acceptLaunches = [this, page](const std::list<profileKeyInfoStu> &launches) {
        QStringList lines;
        for (const profileKeyInfoStu &binding : launches) {
            if (lines.size() == kLaunchBindingsListed) {
                lines << tr("... and %1 more").arg(int(launches.size()) - kLaunchBindingsListed);
                break;
            }
            lines << QStringLiteral("%1: %2").arg(QString::fromStdString(binding.keyName),
                                                  QString::fromStdString(binding.value));
        }
        const QString question =
            tr("This profile starts these programs when their keys are pressed:") + QStringLiteral("\n\n")
            + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + tr("Import this profile?");
        return m_page.services.askYesNo(page, tr("Tip"), question);
    };
    const KeyboardController::ProfileImport imported = keyboard->importProfile(source, acceptLaunches);
    switch (imported.result) {
    case KeyboardController::ProfileImport::Imported:
        break;
    case KeyboardController::ProfileImport::Declined:
        qDebug() << "The import was declined";
        return;
    case KeyboardController::ProfileImport::OtherModel:
        m_page.tip(tr("This profile file belongs to another keyboard model"));
        return;
    case KeyboardController::ProfileImport::BadFile: {
        // What is wrong in the file, when the store could say.
        const QString fault = importFaultText(imported.fault);
        if (fault.isEmpty())
            m_page.tip(tr("This file is not a valid profile file"));
        else
            m_page.services.showMessage(page, tr("Tip"),
                                        tr("This file is not a valid profile file") + QStringLiteral("\n\n") + fault);
        return;
    }
    case KeyboardController::ProfileImport::ProfileFileFull:
        m_page.tip(tr("The number of profile has reached the maximum"));
        return;
    default:
        m_page.tip(tr("Import profile failed"));
        return;
    }
    if (replacesUnreadable) {
        // The imported profile is the new file's only one: it becomes the
        // current one.
        noteKeptAside(asideBefore);
        m_page.showProfile();
    } else {
        loadList();
        // The imported profile is the one the page shows and changes now.
        for (int added : profilesAddedSince(before))
            selectListedProfile(added);
    }
    const QString name = imported.name;
    if (!imported.unboundKeys.isEmpty()) {
        const QStringList &keys = imported.unboundKeys;
        m_page.services.showMessage(
            page, tr("Tip"),
            tr("Profile \"%1\" was imported. These keys were bound to advanced keys or macros that the file does "
               "not hold, or that this computer has no room for, so they were left unbound: %2")
                .arg(name, keys.join(QStringLiteral(", "))));
    } else if (imported.renamed) {
        m_page.tip(tr("Profile imported as \"%1\"").arg(name));
    } else {
        m_page.tip(tr("Import profile successful"));
    }
}

// ---- rename ----------------------------------------------------------------------------------

void DeviceProfileBar::onProfileModifyName()
{
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    profileNodeInfoStu node;
    if (!controller() || !controller()->profileInfo(currentProfile(), &node))
        return;
    m_renameProfileIndex = currentProfile();
    m_widgets.name->setText(nameOf(node));
    m_widgets.rows->setCurrentWidget(m_widgets.renameRow);
    // Typing replaces the old name at once.
    m_widgets.name->setFocus(Qt::OtherFocusReason);
    m_widgets.name->selectAll();
}

void DeviceProfileBar::on_pushButton_Save_clicked()
{
    if (m_renameProfileIndex < 0) {
        endRename();
        return;
    }
    // Blanks around a name are not part of it; a name of blanks is none.
    const QString name = m_widgets.name->text().trimmed();
    if (name.isEmpty()) {
        m_page.tip(tr("Profile name can't empty"));
        return;
    }
    switch (controller() ? controller()->renameProfile(m_renameProfileIndex, name)
                         : KeyboardController::ProfileChange::Missing) {
    case KeyboardController::ProfileChange::Done:
        break;
    case KeyboardController::ProfileChange::Missing:
        // The profile went while the row was open: nothing else is renamed.
        endRename();
        m_page.tip(tr("Modify profile info failed"));
        return;
    default:
        // The edit row stays, so the name can be corrected.
        m_page.tip(tr("Modify profile info failed"));
        return;
    }
    endRename();
    loadList();
    m_page.tip(tr("Modify profile info successful"));
}

void DeviceProfileBar::on_pushButton_Cancel_clicked()
{
    endRename();
}

void DeviceProfileBar::endRename()
{
    // The keyboard goes back to the profile menu's button, not to whatever
    // follows the hidden field.
    if (m_widgets.name->hasFocus())
        m_widgets.operate->setFocus(Qt::OtherFocusReason);
    m_renameProfileIndex = -1;
    m_widgets.name->clear();
    m_widgets.rows->setCurrentWidget(m_widgets.listRow);
}

// ---- a profile file that cannot be read ---------------------------------------------------------

bool DeviceProfileBar::refuseUnreadableProfileFile()
{
    if (!m_profileFileUnreadable)
        return false;
    m_page.tip(tr("The profile file cannot be read: create or import a profile to start a new one."));
    return true;
}

void DeviceProfileBar::showProfileFileState()
{
    // Switching, resetting, deleting, exporting and renaming need a
    // profile the file holds.
    m_widgets.list->setEnabled(!m_profileFileUnreadable);
    m_widgets.reset->setEnabled(!m_profileFileUnreadable);
    DNoticeBanner *banner = m_widgets.banner;
    const QString fileName = QFileInfo(m_page.profileFile()).fileName();
    if (m_profileFileUnreadable) {
        banner->showNotice(
            tr("The profile file \"%1\" cannot be read, so its profiles are not shown. It is kept unchanged, and "
               "the log says why. Creating or importing a profile starts a new file and keeps this one as "
               "\"%1.corrupt-<date>\".")
                .arg(fileName),
            false);
    } else if (m_profileFileNoted) {
        banner->showNotice(
            m_profileFileKeptAs.isEmpty()
                ? tr("A new profile file was started; the unreadable one was kept aside in the same folder.")
                : tr("A new profile file was started; the unreadable one was kept as \"%1\" in the same folder.")
                      .arg(m_profileFileKeptAs),
            true);
    } else {
        banner->hide();
    }
}

void DeviceProfileBar::noteKeptAside(const QStringList &asideBefore)
{
    const QString file = m_page.profileFile();
    QStringList kept = asideCopies(file);
    for (const QString &old : asideBefore)
        kept.removeAll(old);
    const QString name = kept.isEmpty() ? QString() : kept.last();
    qDebug().noquote() << "The unreadable profile file" << file << "was replaced; kept as"
                       << (name.isEmpty() ? QStringLiteral("(not found)") : name);
    m_profileFileNoted = true;
    m_profileFileKeptAs = name;
}

// ---- switching profiles ----------------------------------------------------------------------------

void DeviceProfileBar::on_comboBox_profileList_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text)
    const QVariant data = m_widgets.list->currentData();
    if (!data.isValid())
        return;
    const int index = data.toInt();
    qDebug() << "Start profileList_currentIndexChanged index:" << index;
    KeyboardController *keyboard = controller();
    if (m_keyboard)
        m_keyboard->selectProfile(index);
    if (!keyboard || !keyboard->makeProfileCurrent(index))
        m_page.tip(tr("The profile is in use, but the profile file could not keep the choice"));
    m_page.showPickedProfile();
    qDebug() << "Over profileList_currentIndexChanged";
}

void DeviceProfileBar::onCustomEventChangProfile(int changeProfileIndex)
{
    KeyboardController *keyboard = controller();
    if (!keyboard || !keyboard->followKeyboardProfile(changeProfileIndex))
        return;
    m_page.showProfile();
}

// ---- restore and reset -----------------------------------------------------------------------------

bool DeviceProfileBar::showRestoreOutcome(KeyboardController::ResetOutcome outcome)
{
    using Outcome = KeyboardController::ResetOutcome;
    switch (outcome) {
    case Outcome::Done:
        m_page.tip(tr("Operate successful"));
        return true;
    case Outcome::TriggerValuesNotStored:
        m_page.tip(tr("Reset failed: the keyboard's trigger values could not be stored in the profile"));
        return true;
    case Outcome::ProfileNotRemade:
        // The page shows what the file holds now.
        m_page.showProfile();
        m_page.tip(tr("Restore profile failed"));
        return true;
    case Outcome::RestoreFailed:
    case Outcome::NotSent:
        m_page.tip(tr("Restore profile failed"));
        return true;
    case Outcome::KeyboardGone:
    case Outcome::Busy:
        break;
    }
    return false;
}

void DeviceProfileBar::onResetoreCurrentProfile()
{
    KeyboardController *keyboard = controller();
    if (!keyboard || m_page.profileFile().isEmpty())
        return;
    showRestoreOutcome(
        keyboard->restoreProfile(keyboard->currentProfileRestore(newProfile()), [this] { m_page.showProfile(); }));
}

DeviceProfileBar::ProfileReset::~ProfileReset()
{
    // A reset the bar no longer waits for ends on its keyboard too.
    if (keyboard)
        keyboard->cancelProfileReset();
}

void DeviceProfileBar::cancelReset()
{
    m_reset.reset();
}

void DeviceProfileBar::on_pushButton_Reset_clicked()
{
    KeyboardController *keyboard = controller();
    if (!keyboard || m_reset || (m_page.opening && m_page.opening()))
        return;
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    // Only Yes resets: No, Escape or closing the question leave all as it is.
    if (!m_page.services.askYesNo(m_widgets.page, tr("Tip"), tr("Whether to reset the current profile?")))
        return;
    m_page.lightsStop();
    const KeyboardController::NewProfile defaults = newProfile();
    KeyboardController::ProfileReset reset;
    reset.restore = keyboard->currentProfileRestore(defaults);
    reset.magnetic = defaults.magnetic;
    reset.deadZones = reset.magnetic && m_state && m_state->has(KeyboardState::DeadZones);
    reset.defaultsSent = m_page.resetDefaultsSent;
    reset.keysRead = m_page.resetKeysRead;
    reset.deadZonesCleared = m_page.resetDeadZonesCleared;
    reset.profileRestored = [this] { m_page.showProfile(); };
    m_reset = std::make_unique<ProfileReset>();
    m_reset->keyboard = keyboard;
    keyboard->resetProfile(std::move(reset), [this, keyboard](KeyboardController::ResetOutcome outcome) {
        // The run is over on the keyboard: nothing is left to cancel.
        if (m_reset && m_reset->keyboard == keyboard)
            m_reset->keyboard.clear();
        m_reset.reset();
        // A keyboard that left takes its page with it; the rest restarts the
        // lights the reset stopped.
        if (showRestoreOutcome(outcome))
            m_page.lightsStart();
    });
}

// ---- what the store found wrong in an import -------------------------------------------------------

// What the store found wrong in a profile file it refused, in the user's
// language; empty when there is no more to say than that the file is not
// a valid profile file.
QString DeviceProfileBar::importFaultText(const DrovikProfileImportFault &fault)
{
    const QString element = fromStd(fault.element);
    const QString field = fromStd(fault.field);
    const QString key = fromStd(fault.keyName);
    const bool macro = fault.type == DROVIK_XML_MACRO_BINDING_TYPE;
    switch (fault.problem) {
    case DROVIK_IMPORT_PROBLEM_NO_PROFILE:
        return tr("The file holds no profile.");
    case DROVIK_IMPORT_PROBLEM_SEVERAL_PROFILES:
        return tr("The file holds more than one profile; an import takes a file with one.");
    case DROVIK_IMPORT_PROBLEM_MISSING_FIELD:
        return tr("Line %1: the element %2 has no attribute %3.").arg(fault.line).arg(element, field);
    case DROVIK_IMPORT_PROBLEM_BAD_NUMBER:
        return tr(
                   "Line %1: the attribute %2 of the element %3 is \"%4\", not a whole number from %5 to %6.")
            .arg(fault.line)
            .arg(field, element, fromStd(fault.text))
            .arg(fault.min)
            .arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_BAD_TEXT:
        return tr("Line %1: the attribute %2 of the element %3 holds characters that are not allowed.")
            .arg(fault.line)
            .arg(field, element);
    case DROVIK_IMPORT_PROBLEM_LONG_TEXT:
        return tr("Line %1: the attribute %2 of the element %3 is longer than %4 bytes.")
            .arg(fault.line)
            .arg(field, element)
            .arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_DUPLICATE:
        if (fault.element == "binding")
            return tr("The key %1 is bound twice.").arg(key);
        if (fault.element == "macro")
            return tr("The macro %1 is in the file twice.").arg(fault.number);
        if (fault.element == "seniorKey")
            return tr("The advanced key %1 is in the file twice.").arg(fault.number);
        return tr("Line %1: the element %2 is there a second time.").arg(fault.line).arg(element);
    case DROVIK_IMPORT_PROBLEM_RECORD_LIMIT:
        if (fault.element == "macro")
            return tr("The file carries more than %1 macros.").arg(fault.max);
        return tr("The file carries more than %1 advanced keys.").arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_BINDING_LIMIT:
        if (macro)
            return tr("Keys that play macros: %1, but a profile can have at most %2.")
                .arg(fault.number)
                .arg(fault.max);
        return tr("Keys bound to advanced keys: %1, but a profile can have at most %2.")
            .arg(fault.number)
            .arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_UNKNOWN_BINDING_TYPE:
        return tr("The key %1 has a function this program does not know (type %2).")
            .arg(key)
            .arg(fault.type);
    case DROVIK_IMPORT_PROBLEM_BAD_REFERENCE:
        if (macro)
            return tr("The key %1 plays the macro \"%2\", which is not a macro number.")
                .arg(key, fromStd(fault.text));
        return tr("The key %1 is bound to the advanced key \"%2\", which is not an advanced-key number.")
            .arg(key, fromStd(fault.text));
    case DROVIK_IMPORT_PROBLEM_UNEXPECTED_ELEMENT:
        return tr("Line %1: the element %2 does not belong there.").arg(fault.line).arg(element);
    case DROVIK_IMPORT_PROBLEM_MACRO_LIMIT:
        if (fault.field == "presses")
            return tr("The macro %1 has more than %2 presses.").arg(fault.number).arg(fault.max);
        return tr("The macro %1 has more than %2 events.").arg(fault.number).arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_INVALID_RECORD:
        if (fault.line > 0)
            return tr("Line %1: the element %2 is not valid.").arg(fault.line).arg(element);
        return QString();
    case DROVIK_IMPORT_PROBLEM_NONE:
    case DROVIK_IMPORT_PROBLEM_UNREADABLE:
    case DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT:
        break;
    }
    return QString();
}

void DeviceProfileBar::updateThemeStyle()
{
    const themeColorInfo t = AppLook::colors();
    m_widgets.list->setStyleSheet(
        QStringLiteral("QComboBox#comboBox_profileList{ background-color: rgb(%1); padding-left:5px; "
                       "border:1px solid rgb(%2); font: 75 10pt \"%5\"; color: rgb(%3); border-radius:4px; }"
                       "QComboBox#comboBox_profileList:hover{ border:1px solid rgb(%4); }"
                       "QComboBox#comboBox_profileList QAbstractItemView::item{ height:40px; padding-left:10px; }"
                       "QComboBox#comboBox_profileList QAbstractItemView{ outline:0px; }"
                       "QComboBox#comboBox_profileList::down-arrow{ image:url(:/images/publicIco/comboxDef.png); "
                       "width:10px; height:10px; }"
                       "QComboBox#comboBox_profileList::down-arrow:hover{ image:url(:/images/publicIco/comboxDef.png); }"
                       "QComboBox#comboBox_profileList::down-arrow:on{ image:url(:/images/publicIco/comboxSel.png); "
                       "selection-background-color: rgb(255, 35, 76); }"
                       "QComboBox#comboBox_profileList::drop-down{ width:20px; padding-right:3px; "
                       "background:transparent; subcontrol-position: top right; }")
            .arg(t.DeviceRightBgColor, t.DeviceBorderColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont)
        + ThemeColor::comboListStyle(QStringLiteral("QComboBox#comboBox_profileList"), t.SettingsControlDefaultColor,
                                     t.TextDefaultColor, t.SettingsControlSelectedBgColor, t.TextCheckedColor));
    m_widgets.name->setStyleSheet(
        QStringLiteral("QLineEdit#lineEdit_profileName{ color: rgb(%2); font: 75 10pt \"%4\"; background-color: "
                       "rgb(%1); border:1px solid rgb(%5); border-radius:4px; }"
                       "QLineEdit#lineEdit_profileName:hover{ border:1px solid rgb(%3); }"
                       "QLineEdit#lineEdit_profileName:pressed{ border:1px solid rgb(%3); }")
            .arg(t.DeviceRightBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont, t.DeviceBorderColor));
    m_widgets.banner->setColours(t.TextCheckedColor, t.TextCheckedColor);
    m_widgets.reset->setStyleSheet(
        QStringLiteral("QPushButton#pushButton_Reset{ border-radius:8px; border:2px solid rgb(%1); "
                       "background-color: rgb(%2); color: rgb(%3); }"
                       "QPushButton#pushButton_Reset:hover{ background-color: rgb(%4); border:2px solid rgb(%6); }"
                       "QPushButton#pushButton_Reset:pressed{ color: rgb(%6); background-color: rgb(%5); "
                       "border:2px solid rgb(%6); }"
                       "QPushButton#pushButton_Reset:disabled{ color: rgba(%3, 90); border:2px solid rgba(%3, 40); }")
            .arg(t.DeviceBorderColor, t.DeviceRightBgColor, t.TextDefaultColor, t.DeviceRightBgColor,
                 t.DeviceRightBgColor, t.TextCheckedColor));
    QFont font = AppLook::font(AppLook::NormalFont);
    font.setPointSize(11);
    m_widgets.reset->setFont(font);
}
