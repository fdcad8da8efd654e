// The profiles of the open keyboard, one profile file per layer: the
// profile list and its menu (create, delete, export, import, rename),
// switching profiles and layers, a profile switch the keyboard reports, and
// the reset and restore of the current profile.
//
// Every change of the current profile is written into the open layer's file
// first; updateDataAndSendToNeedPage then reads it back from there and hands
// it on.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "deviceDiscovery/deviceRecords.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "deviceBase/profileFileNames.h"
#include "lightSettings/LightProfileStore.h"
#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DNoticeBanner.h"
#include "ui/widgets/themeColor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>

namespace {

using device::kMagneticDeviceType;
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

bool isMagnetic()
{
    return DDataManager::instance()->getHidDeviceType() == kMagneticDeviceType;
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

// What the store found wrong in a profile file it refused, in the user's
// language; empty when there is no more to say than that the file is not
// a valid profile file.
QString importFaultText(const DrovikProfileImportFault &fault)
{
    const QString element = fromStd(fault.element);
    const QString field = fromStd(fault.field);
    const QString key = fromStd(fault.keyName);
    const bool macro = fault.type == DROVIK_XML_MACRO_BINDING_TYPE;
    switch (fault.problem) {
    case DROVIK_IMPORT_PROBLEM_NO_PROFILE:
        return DDevicePage::tr("The file holds no profile.");
    case DROVIK_IMPORT_PROBLEM_SEVERAL_PROFILES:
        return DDevicePage::tr("The file holds more than one profile; an import takes a file with one.");
    case DROVIK_IMPORT_PROBLEM_MISSING_FIELD:
        return DDevicePage::tr("Line %1: the element %2 has no attribute %3.").arg(fault.line).arg(element, field);
    case DROVIK_IMPORT_PROBLEM_BAD_NUMBER:
        return DDevicePage::tr(
                   "Line %1: the attribute %2 of the element %3 is \"%4\", not a whole number from %5 to %6.")
            .arg(fault.line)
            .arg(field, element, fromStd(fault.text))
            .arg(fault.min)
            .arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_BAD_TEXT:
        return DDevicePage::tr("Line %1: the attribute %2 of the element %3 holds characters that are not allowed.")
            .arg(fault.line)
            .arg(field, element);
    case DROVIK_IMPORT_PROBLEM_LONG_TEXT:
        return DDevicePage::tr("Line %1: the attribute %2 of the element %3 is longer than %4 bytes.")
            .arg(fault.line)
            .arg(field, element)
            .arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_DUPLICATE:
        if (fault.element == "binding")
            return DDevicePage::tr("The key %1 is bound twice.").arg(key);
        if (fault.element == "macro")
            return DDevicePage::tr("The macro %1 is in the file twice.").arg(fault.number);
        if (fault.element == "seniorKey")
            return DDevicePage::tr("The advanced key %1 is in the file twice.").arg(fault.number);
        return DDevicePage::tr("Line %1: the element %2 is there a second time.").arg(fault.line).arg(element);
    case DROVIK_IMPORT_PROBLEM_RECORD_LIMIT:
        if (fault.element == "macro")
            return DDevicePage::tr("The file carries more than %1 macros.").arg(fault.max);
        return DDevicePage::tr("The file carries more than %1 advanced keys.").arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_BINDING_LIMIT:
        if (macro)
            return DDevicePage::tr("Keys that play macros: %1, but a profile can have at most %2.")
                .arg(fault.number)
                .arg(fault.max);
        return DDevicePage::tr("Keys bound to advanced keys: %1, but a profile can have at most %2.")
            .arg(fault.number)
            .arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_UNKNOWN_BINDING_TYPE:
        return DDevicePage::tr("The key %1 has a function this program does not know (type %2).")
            .arg(key)
            .arg(fault.type);
    case DROVIK_IMPORT_PROBLEM_BAD_REFERENCE:
        if (macro)
            return DDevicePage::tr("The key %1 plays the macro \"%2\", which is not a macro number.")
                .arg(key, fromStd(fault.text));
        return DDevicePage::tr("The key %1 is bound to the advanced key \"%2\", which is not an advanced-key number.")
            .arg(key, fromStd(fault.text));
    case DROVIK_IMPORT_PROBLEM_UNEXPECTED_ELEMENT:
        return DDevicePage::tr("Line %1: the element %2 does not belong there.").arg(fault.line).arg(element);
    case DROVIK_IMPORT_PROBLEM_MACRO_LIMIT:
        if (fault.field == "presses")
            return DDevicePage::tr("The macro %1 has more than %2 presses.").arg(fault.number).arg(fault.max);
        return DDevicePage::tr("The macro %1 has more than %2 events.").arg(fault.number).arg(fault.max);
    case DROVIK_IMPORT_PROBLEM_INVALID_RECORD:
        if (fault.line > 0)
            return DDevicePage::tr("Line %1: the element %2 is not valid.").arg(fault.line).arg(element);
        return QString();
    case DROVIK_IMPORT_PROBLEM_NONE:
    case DROVIK_IMPORT_PROBLEM_UNREADABLE:
    case DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT:
        break;
    }
    return QString();
}

} // namespace

// ---- the open layer's profiles ---------------------------------------------------------------

bool DDevicePage::profileNodes(std::list<profileNodeInfoStu> *nodes) const
{
    return KeyboardController::profileList(m_xmlProfilePath, nodes);
}

QString DDevicePage::newProfileName(int index) const
{
    return (currentLayer() == 1 ? QStringLiteral("ProfileFN%1") : QStringLiteral("Profile%1")).arg(index);
}

void DDevicePage::loadProfileList()
{
    std::list<profileNodeInfoStu> nodes;
    m_profileFileUnreadable = !profileNodes(&nodes) && QFileInfo::exists(m_xmlProfilePath);
    if (m_profileFileUnreadable) {
        // The store left the file as it is (a later save moves it aside
        // first): the user learns why the list is empty, and the notice
        // stays while the file cannot be read.
        showTip(tr("The profile file cannot be read; it is kept unchanged and the log says why."));
    }
    showProfileFileState();
    {
        const QSignalBlocker blocker(ui->comboBox_profileList);
        ui->comboBox_profileList->clear();
        for (const profileNodeInfoStu &node : nodes)
            ui->comboBox_profileList->addItem(nameOf(node), indexOf(node));
        // The current profile by its index: two profiles may share a name.
        ui->comboBox_profileList->setCurrentIndex(qMax(0, ui->comboBox_profileList->findData(currentProfile())));
    }

    // The keys the current profile binds carry a mark.
    DDataManager *data = DDataManager::instance();
    const QColor checked = ThemeColor::opaque(data->getThemeColorInfo().TextCheckedColor);
    const QMap<int, keyboardButCustom *> buttons = m_viewKeys->getKeyButtonMap();
    for (keyboardButCustom *button : buttons) {
        button->setCustomKeyFillColor(checked);
        button->setCustomKeyBorderColor(checked);
        button->setCustomKeyMark(false);
    }
    std::list<profileKeyInfoStu> bindings;
    if (KeyboardController *keyboard = controller())
        keyboard->profileBindings(currentProfile(), &bindings);
    for (const profileKeyInfoStu &binding : bindings) {
        if (keyboardButCustom *button = buttons.value(QByteArray::fromStdString(binding.keyCode).toInt()))
            button->setCustomKeyMark(true);
    }
}

void DDevicePage::updateDataAndSendToNeedPage()
{
    // The current profile may change: a rename row open for the last one
    // must not rename this one.
    endRename();
    DDataManager *data = DDataManager::instance();
    qDebug() << "updateDataAndSendToNeedPage: the pages go back to key customisation";
    data->clearSelectedKey();
    resetPageButtons();
    ui->toolButton_CustomKey->setCheckedStatus(true);
    onCurIndexChangedMainPage(device::kCustomKeysPage);
    if (m_keyboardView)
        m_keyboardView->clearMultiSelectMode();

    int index = KeyboardController::currentProfileOf(m_xmlProfilePath);
    if (index < 1) {
        // A file without a current profile: its first one.
        std::list<profileNodeInfoStu> nodes;
        profileNodes(&nodes);
        index = nodes.empty() ? 1 : indexOf(nodes.front());
    }
    selectProfile(index);
    qDebug() << "updateDataAndSendToNeedPage: profile" << currentProfile() << "of" << m_xmlProfilePath;
    if (currentKeyboardLink) {
        currentKeyboardLink->setCurrentProfileIndex(currentProfile());
        currentKeyboardLink->setProfileXmlPath(m_xmlProfilePath);
    }
    data->setCurrentProfileXmlPath(m_xmlProfilePath);

    KeyboardController *keyboard = controller();
    const KeyboardController::ProfileLightModes modes =
        keyboard ? keyboard->profileLightModes(currentProfile()) : KeyboardController::ProfileLightModes();
    qDebug() << "updateDataAndSendToNeedPage: light modes" << modes.keyboard << modes.side << "running"
             << modes.running << "synchronised" << modes.synchronize;

    // The key customisation, performance and lighting pages take the
    // profile here.
    m_customKeysPage->setCurrentProfileIndex(currentProfile());
    m_customKeysPage->setProfileXmlPath(m_xmlProfilePath);
    m_performancePage->setCurrentProfileIndex(currentProfile());
    m_performancePage->setKeyboard(controller());
    lightsPageTakeProfile();
    loadProfileList();
    qDebug() << "updateDataAndSendToNeedPage: profile list loaded";
    // Whether the keyboard holds the key settings shown now (an open looks
    // once it has ended).
    if (!m_open)
        checkKeySettingsOnKeyboard();

    // On the default layer of a magnetic keyboard, the keys the magnetic
    // profile binds are drawn as customised.
    if (data->isMagneticKeyboard() && currentLayer() == 0) {
        std::list<profileKeyInfoStu> bindings;
        if (keyboard)
            keyboard->magneticBindings(&bindings);
        const QMap<int, keyboardButCustom *> buttons = m_viewKeys->getKeyButtonMap();
        const QColor colour = data->getDefaultKeyColor();
        for (const profileKeyInfoStu &binding : bindings) {
            if (keyboardButCustom *button = buttons.value(QByteArray::fromStdString(binding.keyCode).toInt())) {
                button->setCustomKeyFillColor(colour);
                button->setCustomKeyBorderColor(colour);
                button->setCustomKeyMark(true);
            }
        }
        qDebug() << "updateDataAndSendToNeedPage: magnetic bindings marked";
    }
}

// ---- the profile menu --------------------------------------------------------------------------

void DDevicePage::on_pushButton_ProfileOperate_clicked()
{
    // One menu at a time: a new click replaces the last one.
    if (m_profileMenuPopup)
        m_profileMenuPopup->deleteLater();
    auto *menu = new DProfileMenuToolWidget(this);
    menu->setWindowOpacity(1);
    // Without readable profiles only a new or an imported profile can work.
    menu->setProfileActionsEnabled(!m_profileFileUnreadable);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);

    m_profileMenuPopup = new ArrowWidget(1, this);
    // A pop-up menu: it closes on a click elsewhere and leaves the keyboard
    // focus with the window, so what is typed after a choice (a new profile
    // name) reaches it.
    m_profileMenuPopup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_profileMenuPopup->setWidgetSize(167, 180);
    m_profileMenuPopup->setArrowPos(120);
    m_profileMenuPopup->setCenterWidget(menu);
    const QPushButton *button = ui->pushButton_ProfileOperate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    // On a screen whose edge is close to the button the menu stays whole;
    // its arrow still points at the button.
    m_profileMenuPopup->placeInsideScreen(anchor - QPoint(127, 200), anchor);
    m_profileMenuPopup->show();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_profileMenuPopup)
        m_profileMenuPopup->hide();
}

// ---- create and delete ---------------------------------------------------------------------------

void DDevicePage::onProfileCreate()
{
    endRename();
    if (m_profileFileUnreadable) {
        const QStringList aside = asideCopies(m_xmlProfilePath);
        if (!startNewProfileFile()) {
            showTip(tr("Create profile failed"));
            loadProfileList();
            return;
        }
        noteKeptAside(aside);
        updateDataAndSendToNeedPage();
        resendStoredTriggerData();
        showTip(tr("Create profile successful"));
        return;
    }
    std::list<profileNodeInfoStu> nodes;
    if (!profileNodes(&nodes)) {
        showTip(tr("Create profile failed"));
        return;
    }
    if (int(nodes.size()) >= kMaxProfiles) {
        showTip(tr("The number of profile has reached the maximum"));
        return;
    }
    // Indexes are not reused while a later one exists: the new profile comes
    // after the last.
    const int index = (nodes.empty() ? 1 : indexOf(nodes.back())) + 1;
    switch (controller() ? controller()->createProfile(index, newProfileName(index))
                         : KeyboardController::ProfileChange::Failed) {
    case KeyboardController::ProfileChange::Done:
        break;
    case KeyboardController::ProfileChange::Exists:
        showTip(tr("Create failed, the index node is already existence, please checked"));
        return;
    default:
        showTip(tr("Create profile failed"));
        return;
    }
    addDefaultLightInfo(controller(), index);
    if (currentLayer() == 0)
        addDefaultCustomLights(controller(), index);
    if (isMagnetic() && currentLayer() == 0)
        addDefaultTriggerData(index);
    loadProfileList();
    // The new profile is the one the page shows and changes now.
    selectListedProfile(index);
    showTip(tr("Create profile successful"));
}

QList<int> DDevicePage::profilesAddedSince(const std::list<profileNodeInfoStu> &before) const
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

void DDevicePage::selectListedProfile(int profileIndex)
{
    // As if picked in the list: the pages, the lights and the keyboard's
    // trigger values follow it.
    const int entry = ui->comboBox_profileList->findData(profileIndex);
    if (entry >= 0 && entry != ui->comboBox_profileList->currentIndex())
        ui->comboBox_profileList->setCurrentIndex(entry);
}

void DDevicePage::addDefaultTriggerData(int profileIndex)
{
    KeyboardController *keyboard = controller();
    if (!keyboard)
        return;
    // The defaults a new trigger store gets at the open.
    QList<KeyboardController::Key> keys;
    for (keyboardButCustom *button : m_viewKeys->getKeyInfoList()) {
        if (button && button->getKeyCode() != 0)
            keys.append({button->getKeyCode(), button->getGridRow(), button->getGridColumn()});
    }
    keyboard->writeDefaultTriggerValues(profileIndex, keys, DDataManager::instance()->getTriggerRangeA() / 2);
}

void DDevicePage::onProfileDelete()
{
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    std::list<profileNodeInfoStu> nodes;
    if (!profileNodes(&nodes)) {
        showTip(tr("Delete profile failed"));
        return;
    }
    if (nodes.size() < 2) {
        showTip(tr("Need keep at least one profile"));
        return;
    }
    const QPointer<KeyboardController> asked = controller();
    const int profile = currentProfile();
    const QString file = m_xmlProfilePath;
    profileNodeInfoStu node;
    if (!asked || !asked->profileInfo(profile, &node)) {
        showTip(tr("Delete profile failed"));
        return;
    }
    // Only Yes deletes: No, Escape or closing the question keep the
    // profile with its bindings.
    if (!m_services.askYesNo(this, tr("Tip"),
                             tr("Delete profile \"%1\" with its key bindings and settings?").arg(nameOf(node))))
        return;
    // While the question was open the keyboard may have gone, or switched
    // to another profile: only the profile asked about is deleted.
    KeyboardController *keyboard = controller();
    if (!keyboard || keyboard != asked || profile != currentProfile() || file != m_xmlProfilePath) {
        showTip(tr("Delete profile failed"));
        return;
    }
    // The trigger values go with the profile, once the profile is gone.
    if (keyboard->deleteProfile(profile, isMagnetic() && currentLayer() == 0)
        != KeyboardController::ProfileChange::Done) {
        showTip(tr("Delete profile failed"));
        return;
    }
    nodes.clear();
    profileNodes(&nodes);
    if (!nodes.empty()) {
        selectProfile(indexOf(nodes.front()));
        keyboard->setCurrentProfile(currentProfile());
        updateDataAndSendToNeedPage();
    }
    resendStoredTriggerData();
    showTip(tr("Delete profile successful"));
}

// ---- export and import -----------------------------------------------------------------------------

void DDevicePage::onProfileExport()
{
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    const QString folder = m_services.chooseFolder(this, tr("Save directory"), m_desktopPath);
    if (folder.isEmpty()) {
        showTip(tr("Please select save directory first"));
        return;
    }
    KeyboardController *keyboard = controller();
    profileNodeInfoStu node;
    if (!keyboard || !keyboard->profileInfo(currentProfile(), &node)) {
        showTip(tr("This index node non-existent"));
        return;
    }
    // The profile's name becomes one file name inside the chosen folder.
    const QString fileName = profileFiles::exportFileName(nameOf(node), currentProfile());
    const QString target = folder + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(target)
        && !m_services.askYesNo(this, tr("Tip"),
                                tr("The file \"%1\" already exists. Do you want to replace it?").arg(fileName)))
        return;
    // The advanced keys and the library's macros the profile's keys use go
    // into the file with it.
    if (!keyboard->exportProfile(currentProfile(), target)) {
        showTip(tr("Export profile failed"));
        return;
    }
    // A profile is one layer's: the other layer's keys are in a profile of
    // their own, which the file does not hold.
    if (currentLayer() != 1 && keyboard->fnLayerBindsKeys())
        m_services.showMessage(this, tr("Tip"),
                               tr("Export profile successful") + QStringLiteral("\n\n")
                                   + tr("The FN layer's keys are not in this file: the FN layer keeps them in "
                                        "profiles of its own. To take them along, open the FN layer and export "
                                        "its profile as well."));
    else
        showTip(tr("Export profile successful"));
}

void DDevicePage::onProfileImport()
{
    endRename();
    const QString source =
        m_services.chooseOpenFile(this, tr("Open profile file"), m_desktopPath, tr("Profile files(*.xml)"));
    if (source.isEmpty()) {
        m_toast->showNoticeAtPoint(tr("Please select import file first"), rect().center());
        return;
    }
    std::list<profileNodeInfoStu> before;
    profileNodes(&before);
    const bool replacesUnreadable = m_profileFileUnreadable;
    const QStringList asideBefore = asideCopies(m_xmlProfilePath);
    if (int(before.size()) >= kMaxProfiles) {
        showTip(tr("The number of profile has reached the maximum"));
        return;
    }
    KeyboardController *keyboard = controller();
    if (!keyboard) {
        showTip(tr("Import profile failed"));
        return;
    }
    // The file's profile is its last one; the store reads the file once,
    // checks all of it and gives it the next free index here. The advanced
    // keys and macros the file carries for its keys come into this
    // computer's stores; keys whose records it lacks are left unbound. Keys
    // that start programs are the user's call, asked before anything is
    // stored: a No leaves every file as it was.
    const auto acceptLaunches = [this](const std::list<profileKeyInfoStu> &launches) {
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
        return m_services.askYesNo(this, tr("Tip"), question);
    };
    const KeyboardController::ProfileImport imported = keyboard->importProfile(source, acceptLaunches);
    switch (imported.result) {
    case KeyboardController::ProfileImport::Imported:
        break;
    case KeyboardController::ProfileImport::Declined:
        qDebug() << "The import was declined";
        return;
    case KeyboardController::ProfileImport::OtherModel:
        showTip(tr("This profile file belongs to another keyboard model"));
        return;
    case KeyboardController::ProfileImport::BadFile: {
        // What is wrong in the file, when the store could say.
        const QString fault = importFaultText(imported.fault);
        if (fault.isEmpty())
            showTip(tr("This file is not a valid profile file"));
        else
            m_services.showMessage(this, tr("Tip"),
                                   tr("This file is not a valid profile file") + QStringLiteral("\n\n") + fault);
        return;
    }
    case KeyboardController::ProfileImport::ProfileFileFull:
        showTip(tr("The number of profile has reached the maximum"));
        return;
    default:
        showTip(tr("Import profile failed"));
        return;
    }
    if (replacesUnreadable) {
        // The imported profile is the new file's only one: it becomes the
        // current one.
        noteKeptAside(asideBefore);
        updateDataAndSendToNeedPage();
    } else {
        loadProfileList();
        // The imported profile is the one the page shows and changes now.
        for (int added : profilesAddedSince(before))
            selectListedProfile(added);
    }
    const QString name = imported.name;
    if (!imported.unboundKeys.isEmpty()) {
        const QStringList &keys = imported.unboundKeys;
        m_services.showMessage(
            this, tr("Tip"),
            tr("Profile \"%1\" was imported. These keys were bound to advanced keys or macros that the file does "
               "not hold, or that this computer has no room for, so they were left unbound: %2")
                .arg(name, keys.join(QStringLiteral(", "))));
    } else if (imported.renamed) {
        showTip(tr("Profile imported as \"%1\"").arg(name));
    } else {
        showTip(tr("Import profile successful"));
    }
}

// ---- rename ----------------------------------------------------------------------------------

void DDevicePage::onProfileModifyName()
{
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    profileNodeInfoStu node;
    if (!controller() || !controller()->profileInfo(currentProfile(), &node))
        return;
    m_renameProfileIndex = currentProfile();
    ui->lineEdit_profileName->setText(nameOf(node));
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
    // Typing replaces the old name at once.
    ui->lineEdit_profileName->setFocus(Qt::OtherFocusReason);
    ui->lineEdit_profileName->selectAll();
}

void DDevicePage::on_pushButton_Save_clicked()
{
    if (m_renameProfileIndex < 0) {
        endRename();
        return;
    }
    // Blanks around a name are not part of it; a name of blanks is none.
    const QString name = ui->lineEdit_profileName->text().trimmed();
    if (name.isEmpty()) {
        showTip(tr("Profile name can't empty"));
        return;
    }
    switch (controller() ? controller()->renameProfile(m_renameProfileIndex, name)
                         : KeyboardController::ProfileChange::Missing) {
    case KeyboardController::ProfileChange::Done:
        break;
    case KeyboardController::ProfileChange::Missing:
        // The profile went while the row was open: nothing else is renamed.
        endRename();
        showTip(tr("Modify profile info failed"));
        return;
    default:
        // The edit row stays, so the name can be corrected.
        showTip(tr("Modify profile info failed"));
        return;
    }
    endRename();
    loadProfileList();
    showTip(tr("Modify profile info successful"));
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    endRename();
}

void DDevicePage::endRename()
{
    // The keyboard goes back to the profile menu's button, not to whatever
    // follows the hidden field.
    if (ui->lineEdit_profileName->hasFocus())
        ui->pushButton_ProfileOperate->setFocus(Qt::OtherFocusReason);
    m_renameProfileIndex = -1;
    ui->lineEdit_profileName->clear();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

// ---- a profile file that cannot be read ---------------------------------------------------------

bool DDevicePage::refuseUnreadableProfileFile()
{
    if (!m_profileFileUnreadable)
        return false;
    showTip(tr("The profile file cannot be read: create or import a profile to start a new one."));
    return true;
}

void DDevicePage::showProfileFileState()
{
    // Switching, resetting, deleting, exporting and renaming need a
    // profile the file holds.
    ui->comboBox_profileList->setEnabled(!m_profileFileUnreadable);
    ui->pushButton_Reset->setEnabled(!m_profileFileUnreadable);
    if (!m_profileFileBanner)
        return;
    const QString fileName = QFileInfo(m_xmlProfilePath).fileName();
    if (m_profileFileUnreadable) {
        m_profileFileBanner->showNotice(
            tr("The profile file \"%1\" cannot be read, so its profiles are not shown. It is kept unchanged, and "
               "the log says why. Creating or importing a profile starts a new file and keeps this one as "
               "\"%1.corrupt-<date>\".")
                .arg(fileName),
            false);
    } else if (m_profileFileNoted) {
        m_profileFileBanner->showNotice(
            m_profileFileKeptAs.isEmpty()
                ? tr("A new profile file was started; the unreadable one was kept aside in the same folder.")
                : tr("A new profile file was started; the unreadable one was kept as \"%1\" in the same folder.")
                      .arg(m_profileFileKeptAs),
            true);
    } else {
        m_profileFileBanner->hide();
    }
}

bool DDevicePage::startNewProfileFile()
{
    // The store keeps the unreadable file aside at the first write; the new
    // one starts as the first open makes a missing one.
    KeyboardController *keyboard = controller();
    if (!keyboard || !keyboard->startProfileFile(newProfileName(1)))
        return false;
    selectProfile(1);
    addDefaultLightInfo(keyboard, 1);
    if (currentLayer() == 0)
        addDefaultCustomLights(keyboard, 1);
    return true;
}

void DDevicePage::noteKeptAside(const QStringList &asideBefore)
{
    QStringList kept = asideCopies(m_xmlProfilePath);
    for (const QString &old : asideBefore)
        kept.removeAll(old);
    const QString name = kept.isEmpty() ? QString() : kept.last();
    qDebug().noquote() << "The unreadable profile file" << m_xmlProfilePath << "was replaced; kept as"
                       << (name.isEmpty() ? QStringLiteral("(not found)") : name);
    m_profileFileNoted = true;
    m_profileFileKeptAs = name;
}

// ---- switching profiles and layers -------------------------------------------------------------------

void DDevicePage::on_comboBox_profileList_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text)
    const QVariant data = ui->comboBox_profileList->currentData();
    if (!data.isValid())
        return;
    const int featurePage = m_currentFeaturePage;
    const int index = data.toInt();
    qDebug() << "Start profileList_currentIndexChanged index:" << index;
    selectProfile(index);
    if (!controller() || !controller()->setCurrentProfile(index))
        showTip(tr("The profile is in use, but the profile file could not keep the choice"));
    updateDataAndSendToNeedPage();

    if (currentLayer() == 0) {
        DDataManager *dataManager = DDataManager::instance();
        takeViewKeys();
        // The lighting page shows the profile's keyboard light once it exists.
        for (keyboardButCustom *button : m_viewKeys->getKeyInfoList()) {
            button->setLightShowEnabled(false);
            button->setLightColorShowStatus(true);
        }
        if (dataManager->isHaveSideLight()) {
            colorInfoData side{};
            if (controller()
                && controller()->lightStore()->readLightRecord(
                    currentProfile(), 1, controller()->profileLightModes(currentProfile()).side, &side)) {
                controller()->chooseSideLightEffect(side);
                m_lightsPage->sendSideLightConfig(side);
            }
        }
        // The new profile's key light goes to the keyboard (the lighting
        // tab reloads it when it is shown again below).
        if (featurePage != 1)
            m_lightsPage->reloadProfileLightMode();
    }
    resendStoredTriggerData();
    if (featurePage > 0)
        onCurIndexChangedMainPage(featurePage);
    qDebug() << "Over profileList_currentIndexChanged";
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int layer)
{
    if (layer == currentLayer())
        return;
    selectLayer(layer);
    m_profileFileNoted = false; // it was about the other layer's file
    qDebug() << "Layer switched to" << (layer == 0 ? "Default" : "FN");
    m_xmlProfilePath = deviceDataDir() + (layer == 0 ? QStringLiteral("/appProfile_Default.xml")
                                                      : QStringLiteral("/appProfile_FN.xml"));
    updateDataAndSendToNeedPage();
    if (currentKeyboardLink) {
        // The keys of the keyboard's key list are usable on the default
        // layer only.
        for (const QPair<int, int> &place : currentKeyboardLink->getCustomLightInfoList()) {
            if (place.first < 0 || place.first >= 6 || place.second < 0 || place.second >= 22)
                continue;
            if (keyboardButCustom *button = keyAt(place.first, place.second))
                button->setKeyUsableStatus(layer == 0);
        }
    }
    if (DDataManager::instance()->isMagneticKeyboard())
        m_customKeysPage->setPressModeSelectVisible(layer);
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!currentKeyboardLink)
        return;
    KeyboardController *keyboard = controller();
    if (!keyboard || !keyboard->hasProfile(changeProfileIndex)) {
        qDebug() << "The keyboard switched to profile" << changeProfileIndex << "which the profile file does not hold";
        return;
    }
    selectProfile(changeProfileIndex);
    keyboard->setCurrentProfile(changeProfileIndex);
    updateDataAndSendToNeedPage();
}

void DDevicePage::resendStoredTriggerData()
{
    AxisTriggerDataUpdate();
}

// ---- restore and reset -----------------------------------------------------------------------------

KeyboardController::ProfileRestore DDevicePage::profileRestore() const
{
    KeyboardController::ProfileRestore restore;
    restore.profile = currentProfile();
    // The name of a profile the file does not hold.
    restore.newName = newProfileName(currentProfile());
    restore.lightSynchronize = DDataManager::instance()->isLightSynchronize();
    restore.keyCount = m_deviceInfo.keyCount;
    restore.model = deviceRecords::modelOf(m_deviceInfo);
    return restore;
}

void DDevicePage::profileRestored()
{
    // The keyboard's key settings go back to the factory's with its reset.
    if (KeyboardSession *session = currentSession())
        session->forgetLastDownload();
    updateDataAndSendToNeedPage();
}

bool DDevicePage::showRestoreOutcome(KeyboardController::ResetOutcome outcome)
{
    using Outcome = KeyboardController::ResetOutcome;
    switch (outcome) {
    case Outcome::Done:
        showTip(tr("Operate successful"));
        return true;
    case Outcome::TriggerValuesNotStored:
        showTip(tr("Reset failed: the keyboard's trigger values could not be stored in the profile"));
        return true;
    case Outcome::ProfileNotRemade:
        // The page shows what the file holds now.
        updateDataAndSendToNeedPage();
        showTip(tr("Restore profile failed"));
        return true;
    case Outcome::RestoreFailed:
    case Outcome::NotSent:
        showTip(tr("Restore profile failed"));
        return true;
    case Outcome::KeyboardGone:
    case Outcome::Busy:
        break;
    }
    return false;
}

void DDevicePage::onResetoreCurrentProfile()
{
    KeyboardController *keyboard = controller();
    if (!currentKeyboardLink || m_xmlProfilePath.isEmpty() || !keyboard)
        return;
    showRestoreOutcome(keyboard->restoreProfile(profileRestore(), [this] { profileRestored(); }));
}

DDevicePage::ProfileReset::~ProfileReset()
{
    // A reset the page no longer waits for ends on its keyboard too.
    if (keyboard)
        keyboard->cancelProfileReset();
}

void DDevicePage::on_pushButton_Reset_clicked()
{
    KeyboardController *keyboard = controller();
    if (!currentKeyboardLink || !keyboard || m_profileReset || deviceOpening)
        return;
    endRename();
    if (refuseUnreadableProfileFile())
        return;
    // Only Yes resets: No, Escape or closing the question leave all as it is.
    if (!m_services.askYesNo(this, tr("Tip"), tr("Whether to reset the current profile?")))
        return;
    stopLightEngine();
    KeyboardController::ProfileReset reset;
    reset.restore = profileRestore();
    reset.magnetic = isMagnetic();
    reset.deadZones = reset.magnetic && DDataManager::instance()->getDeviceCapability4() == 1;
    reset.defaultsSent = [this] { triggerPageResetData(); };
    reset.keysRead = [this](const KeyTriggerValues &values) { drawKeyTriggerValues(values); };
    reset.deadZonesCleared = [this] {
        for (keyboardButCustom *button : m_viewKeys->getKeyInfoList())
            button->setDeadZoneNum(0, 0);
    };
    reset.profileRestored = [this] { profileRestored(); };
    m_profileReset = std::make_unique<ProfileReset>();
    m_profileReset->keyboard = keyboard;
    keyboard->resetProfile(std::move(reset), [this, keyboard](KeyboardController::ResetOutcome outcome) {
        // The run is over on the keyboard: nothing is left to cancel.
        if (m_profileReset && m_profileReset->keyboard == keyboard)
            m_profileReset->keyboard.clear();
        m_profileReset.reset();
        // A keyboard that left takes its page with it; the rest restarts the
        // lights the reset stopped.
        if (showRestoreOutcome(outcome))
            startLightEngine();
    });
}
