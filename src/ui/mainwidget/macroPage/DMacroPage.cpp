// The macro editor page: construction, the macro library (load, select,
// add, delete, clear, rename) and closing.

#include "ui/mainwidget/macroPage/DMacroPage.h"

#include "DDataManager.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPageForm.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/bindingTipText.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/titleBarNames.h"
#include "util/userFolders.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

// Runs the macro editor dialog: it builds the page, lists the macros of the store, shows the
// events of the selected one, and ends a recording when the page goes away. The store is the
// source of truth: selecting, adding and clearing go back to it through refreshMacroList or
// reloadEvents, which throw the old rows away and make new ones. The selection lives in
// m_currentMacroItem, m_currentMacroIndex and m_currentMacroName, which change together as the
// selection moves. setMacroXmlPath has to run before the delayed first load in the constructor
// fires. Every close passes through endSession, with m_closing keeping it to one run.
DMacroPageServices DMacroPageServices::systemDefaults()
{
    DMacroPageServices services;
    // A cancelled folder or file dialog gives back an empty string, so callers test for that and
    // not for an error.
    services.chooseFolder = [](QWidget *parent, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, title, start,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    services.chooseOpenFile = [](QWidget *parent, const QString &title, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, title, start, filter);
    };
    services.askYesNo = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        // The texts carry names of macros and files, which are never read
        // as rich text.
        box.setTextFormat(Qt::PlainText);
        // A slip of Return or Escape keeps everything as it is.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        // Only an explicit Yes counts; closing the box by any other way is a No.
        return box.exec() == QMessageBox::Yes;
    };
    return services;
}

// The order matters: buildForm makes the widgets that all later steps reach through m_form, and
// the notice has to exist before showNotice can be used. The settings pointer is used without a
// test and must not be null.
DMacroPage::DMacroPage(DDataManager *settings, const QString &keyboardModel, QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
    , m_services(DMacroPageServices::systemDefaults())
{
    m_dataManager = settings;
    buildForm();
    setTexts();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // close() also destroys the page, so it has to be made with new, and nobody may keep a plain
    // pointer to it past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(1050, 750);
    m_form->radioButton_Delay->hide();
    m_fileDialogDir = fileDialogStartFolder();
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(24);
    clearMacroListItems();
    clearEventListItems();
    // The button group comes first, so that the default delay mode checked further down is set
    // inside an exclusive group.
    initDelayModeGroup();
    setRecordLook(false);
    // One validator serves the three delay fields and belongs to the page. It accepts whole
    // numbers from 0 to macroRules::kMaxDelay.
    m_delayValidator = new QIntValidator(0, macroRules::kMaxDelay, this);
    m_form->lineEdit_EnterDelayNum->setValidator(m_delayValidator);
    m_form->lineEdit_DelayNum->setValidator(m_delayValidator);
    m_form->lineEdit_DefaultDelayNum->setValidator(m_delayValidator);
    m_form->radioButton_RecordDelay->setChecked(true);
    m_form->stackedWidget->setCurrentWidget(m_form->page_Key);
    m_form->frame_Record->installEventFilter(this);
    m_form->lineEdit_EnterKey->installEventFilter(this);
    m_form->lineEdit_PressKey->installEventFilter(this);
    // The event list is one Tab stop, the arrows move among its rows.
    keyboardOperation::makeSingleTabStop(m_form->scrollAreaWidgetContents_3);

    DDataManager *data = m_dataManager;
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream);
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    m_keyCodeNameMap = data->getKeyCodeNameMap();
    m_virtualKeyIndexMap = data->getVirtualKeyIndexMap(keyboardModel);
    updateThemeStyle();
    // Connects the slots named on_<object>_<signal> to the child widgets of that object name, so
    // the widgets must already exist and renaming a slot or an object silently breaks the link.
    // Running it this late also means that the default choices made above do not trigger those
    // slots.
    QMetaObject::connectSlotsByName(this);
    // The main window hands over the store's path right after construction.
    QTimer::singleShot(200, this, &DMacroPage::onLoadMacroList);
}

// m_isRecording is still set here only when the page is destroyed without having been closed, for
// example together with its parent; endSession resets it otherwise. The hook would keep running
// without this call.
DMacroPage::~DMacroPage()
{
    if (m_isRecording)
        m_dataManager->sendHookRuningStrtusCtrl_MacroRecord(false);
    // The form is made without a parent, so Qt does not delete it with the page.
    delete m_form;
}

// A null path gives a library with an empty path. The list is not reloaded here; rows get the path
// when refreshMacroList makes them, so rows already shown keep the one they were given.
void DMacroPage::setMacroXmlPath(const char *path)
{
    m_library = MacroLibrary(path ? QByteArray(path) : QByteArray());
}

// Lets a caller replace only some of the dialogs, for instance with canned answers in a test. Each
// service left empty falls back to the system one, since calling an empty std::function would
// throw.
void DMacroPage::setServices(DMacroPageServices services)
{
    const DMacroPageServices defaults = DMacroPageServices::systemDefaults();
    m_services = std::move(services);
    if (!m_services.chooseFolder)
        m_services.chooseFolder = defaults.chooseFolder;
    if (!m_services.chooseOpenFile)
        m_services.chooseOpenFile = defaults.chooseOpenFile;
    if (!m_services.askYesNo)
        m_services.askYesNo = defaults.askYesNo;
}

// Puts all translated texts in place. The accessible names at the end are read back from tooltips,
// labels and placeholders, so they must be set after those.
void DMacroPage::setTexts()
{
    Form &f = *m_form;
    f.pushButton_Import->setToolTip(tr("Import"));
    f.pushButton_Add->setToolTip(tr("Create"));
    f.pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    f.pushButton_MoveUp->setToolTip(tr("Up"));
    f.pushButton_MoveDown->setToolTip(tr("Down"));
    f.label_Title->setText(tr("Macro Record"));
    f.label_MacroGroup->setText(tr("Macro Group"));
    f.label_10->setText(tr("Delay Setting"));
    f.radioButton_RecordDelay->setText(tr("Recording delay"));
    f.radioButton_NoDelay->setText(tr("No delay"));
    f.radioButton_DefaultDelay->setText(tr("Default delay"));
    f.label->setText(tr("Start record"));
    f.label_12->setText(tr("Event List"));
    f.label_14->setText(tr("Record is empty"));
    f.label_InsertMacro->setText(tr("Insert Event"));
    f.label_5->setText(tr("Position"));
    f.radioButton_InsertAfter->setText(tr("Insert event after"));
    f.radioButton_InsertBefore->setText(tr("Insert event before"));
    f.label_6->setText(tr("Event"));
    f.radioButton_Key->setText(tr("Keyboard Event"));
    f.radioButton_Mouse->setText(tr("Mouse Event"));
    f.label_7->setText(tr("Operate"));
    f.lineEdit_EnterKey->setPlaceholderText(tr("Please enter a key"));
    f.lineEdit_EnterDelayNum->setPlaceholderText(tr("Please enter delay number"));
    f.pushButton_InsertMacro->setText(tr("Insert"));
    f.label_Property->setText(tr("Property"));
    f.label_2->setText(tr("Delay"));
    f.label_4->setText(tr("Event"));
    f.label_13->setText(tr("Mouse"));
    f.radioButton_KeyboardEvent->setText(tr("Keyboard Event"));
    f.radioButton_MouseEvent->setText(tr("Mouse Event"));
    f.label_3->setText(tr("Press Key"));
    f.lineEdit_PressKey->setPlaceholderText(tr("Please enter a key"));
    f.pushButton_ModifyMacro->setText(tr("Modify"));
    for (QRadioButton *b : {f.radioButton_MouseLeft, f.radioButton_1left})
        b->setText(tr("Left Click"));
    for (QRadioButton *b : {f.radioButton_MouseCenter, f.radioButton_2center})
        b->setText(tr("Center Click"));
    for (QRadioButton *b : {f.radioButton_MouseRight, f.radioButton_3right})
        b->setText(tr("Right Click"));
    m_tipText = bindingTipText(tr("Tip"), tr("After the macro group recording is completed, please move to"),
                               tr("Key Custom"), tr("Macro"), tr("complete binding operation."));
    f.label_SmallTip->setText(m_tipText);

    // What a screen reader calls the picture buttons (their tips) and the
    // fields (the words beside them, or their hints).
    titleBarNames::apply(this, f.label_Title, f.pushButton_Close);
    // These buttons show only a picture, so the tooltip is the one text that can name them.
    for (QPushButton *b : {f.pushButton_Import, f.pushButton_Add, f.pushButton_ClearMacroLst, f.pushButton_MoveUp,
                           f.pushButton_MoveDown})
        b->setAccessibleName(b->toolTip());
    f.lineEdit_DefaultDelayNum->setAccessibleName(f.radioButton_DefaultDelay->text());
    f.lineEdit_DelayNum->setAccessibleName(f.label_2->text());
    for (QLineEdit *edit : {f.lineEdit_EnterKey, f.lineEdit_EnterDelayNum, f.lineEdit_PressKey})
        edit->setAccessibleName(edit->placeholderText());
}

void DMacroPage::initDelayModeGroup()
{
    // The ids are the recorder's own delay modes, so the id of the checked button can be used as
    // the mode without a translation table.
    m_delayModeGroup = new QButtonGroup(this);
    m_delayModeGroup->setExclusive(true);
    m_delayModeGroup->addButton(m_form->radioButton_RecordDelay, macroRules::Recorder::RecordedDelay);
    m_delayModeGroup->addButton(m_form->radioButton_NoDelay, macroRules::Recorder::NoDelay);
    m_delayModeGroup->addButton(m_form->radioButton_DefaultDelay, macroRules::Recorder::DefaultDelay);
    m_form->radioButton_InsertAfter->setChecked(true);
    m_form->radioButton_Key->setChecked(true);
    m_form->radioButton_MouseLeft->setChecked(true);
    m_form->radioButton_KeyboardEvent->setChecked(true);
}

// The notice is centred on the page's own rectangle, whichever control caused it.
void DMacroPage::showNotice(const QString &text)
{
    m_notice->showNoticeAtPoint(text, rect().center());
}

QString DMacroPage::lastNotice() const
{
    return m_notice->text();
}

// Caps the three columns at a percentage of the content width. The product is formed before the
// division, because a share below 100 divided first would come to 0: a width of 1050 with a share
// of 25 gives 26250 / 100 = 262.
void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w = contentsRect().width();
    m_form->frame_Left->setMaximumWidth(w * kLeftShare / 100);
    m_form->frame_Center->setMaximumWidth(w * kCentreShare / 100);
    m_form->frame_Right->setMaximumWidth(w * kRightShare / 100);
}

// ---- closing -------------------------------------------------------------------------------

void DMacroPage::endSession()
{
    // Set before anything else, so that the close event that follows, or a second close request,
    // does not end the session again.
    m_closing = true;
    if (m_isRecording) {
        // The recording ends unsaved.
        m_isRecording = false;
        qApp->removeEventFilter(m_keyBlocker);
    }
    // Sent even when nothing is being recorded, so the hook is off after every close whatever
    // state the page was in.
    m_dataManager->sendHookRuningStrtusCtrl_MacroRecord(false);
    emit sigMacroPageClose();
}

// Ends the session first and closes second, because closeEvent skips endSession once m_closing is
// set and the page is deleted after the close.
void DMacroPage::closePage()
{
    if (m_closing)
        return;
    endSession();
    close();
}

void DMacroPage::on_pushButton_Close_clicked()
{
    closePage();
}

// QDialog calls this for Escape. It goes through closePage instead of the base class, so that the
// hook is stopped and sigMacroPageClose is sent.
void DMacroPage::reject()
{
    // Escape while recording is a recorded key, never a close.
    if (m_isRecording)
        return;
    closePage();
}

void DMacroPage::closeEvent(QCloseEvent *event)
{
    qDebug() << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    // A close that does not come through the Close button or Escape ends
    // the hook and lifts the main window's overlay all the same.
    if (!m_closing)
        endSession();
    // The QDialog version is passed over on purpose: it would call reject(), which does nothing
    // once m_closing is set, and then ignore the event because the page is still visible, leaving
    // it open.
    QWidget::closeEvent(event);
}

// ---- the macro list ------------------------------------------------------------------------

void DMacroPage::clearMacroListItems()
{
    // Hiding a row that has the focus would hand it on in the order the
    // widgets were made, to any control of the editor.
    QWidget *focus = focusWidget();
    if (focus && m_form->scrollAreaWidgetContents_2->isAncestorOf(focus))
        m_form->frame_29->setFocus(Qt::OtherFocusReason);
    // The last layout item is the fixed tail that rows are inserted before, so it stays: with
    // three rows and the tail, the loop runs three times.
    while (m_macroListLayout->count() > 1) {
        QLayoutItem *item = m_macroListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            // Deletion waits for the event loop because a row may be the sender of the signal
            // being handled. Until then it is hidden, as it would otherwise stay visible outside
            // the layout.
            w->deleteLater();
        }
        // takeAt hands over the layout item, and deleting it does not delete the widget inside.
        delete item;
    }
}

// Works like clearMacroListItems, but leaves m_eventItems alone; callers that have filled it must
// clear it too, or it would hold pointers to rows about to be deleted.
void DMacroPage::clearEventListItems()
{
    QWidget *focus = focusWidget();
    if (focus && m_form->scrollAreaWidgetContents_3->isAncestorOf(focus))
        m_form->frame_Center->setFocus(Qt::OtherFocusReason);
    while (m_eventListLayout->count() > 1) {
        QLayoutItem *item = m_eventListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

// Gives the rows in the order shown, leaving out the tail. Rows waiting for deletion are not
// included, since they have already left the layout.
QList<DCatchKeyAndMouseItem *> DMacroPage::eventRows() const
{
    QList<DCatchKeyAndMouseItem *> rows;
    for (int i = 0; i < m_eventListLayout->count() - 1; ++i) {
        if (auto *row = qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

void DMacroPage::onLoadMacroList()
{
    refreshMacroList();
    // Set only after the first load has finished, even when the library was empty or unreadable.
    m_listLoaded = true;
}

// Rebuilds the whole list from the store and selects the macro with the given index, or the first
// one when none matches.
void DMacroPage::refreshMacroList(const QString &selectIndex)
{
    clearMacroListItems();
    m_macroItems.clear();
    // The old row is about to be deleted. Clearing the pointer also makes selectMacro treat the
    // selected row as a new one, so that it is highlighted and the recorder is emptied.
    m_currentMacroItem = nullptr;
    macroNodeList macros;
    if (!m_library.macros(&macros))
        qDebug() << "The macro library cannot be read";
    // An unreadable library ends up here as well and looks like an empty one. No macro will be
    // selected below, so everything that belonged to the previous selection is reset here.
    if (macros.empty()) {
        m_form->stackedWidget_2->setCurrentWidget(m_form->page_isEmpty);
        m_currentMacroIndex.clear();
        m_currentMacroName.clear();
        m_eventItems.clear();
        clearEventListItems();
        showNoChosenEvent();
        m_totalDelay = 0;
        m_downEventCount = 0;
        showTotal();
    }
    DMacroListItem *selected = nullptr;
    for (const auto &macro : macros) {
        const QString index = QString::fromUtf8(macro.first.c_str());
        const QString name = QString::fromUtf8(macro.second.c_str());
        auto *row = new DMacroListItem(m_form->scrollAreaWidgetContents_2);
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsExist, this, &DMacroPage::onModifyMacroItemNameIsExist);
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
        connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
        row->setMacroXmlPath(m_library.path().constData());
        row->setMacroItemInfo(index, name);
        m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, row);
        row->show(); // at once, so that the focus can go to it
        // The first row is the fallback and a match replaces it: with indexes 1, 2, 3 and "3"
        // asked for, the choice goes from row 1 to row 3.
        if (m_macroItems.isEmpty() || index == selectIndex)
            selected = row;
        m_macroItems << row;
    }
    // Done after the loop, because selectMacro sets the highlight on every row in m_macroItems.
    if (selected)
        selectMacro(selected, selected->macroIndex(), selected->macroName());
}

// Serves both a press on a row and the direct call in onDeleteMacro. While recording, the
// selection is frozen, so the events being recorded keep their macro.
void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (m_isRecording)
        return;
    DMacroListItem *row = nullptr;
    // In the call from onDeleteMacro, sender() is still the deleted row, so the flag makes the
    // first remaining row the target. It is reset at once, and the next real press goes by its
    // sender again.
    if (m_selectFirstOnNextClick && !m_macroItems.isEmpty()) {
        row = m_macroItems.first();
        m_selectFirstOnNextClick = false;
        strMacroIndex = row->macroIndex();
        strMacroName = row->macroName();
    } else {
        row = qobject_cast<DMacroListItem *>(sender());
    }
    selectMacro(row, strMacroIndex, strMacroName);
}

void DMacroPage::selectMacro(DMacroListItem *row, const QString &strMacroIndex, const QString &strMacroName)
{
    // A press on the row already selected keeps the recorder's contents and the highlight, but the
    // events are still read again below.
    if (row && row != m_currentMacroItem) {
        for (DMacroListItem *item : qAsConst(m_macroItems))
            item->setItemSelectedStatus(item == row);
        m_currentMacroItem = row;
        m_recorder.clear();
    }
    m_currentMacroIndex = strMacroIndex;
    m_currentMacroName = strMacroName;
    reloadEvents();
    m_form->scrollArea_3->verticalScrollBar()->setValue(0);
}

// Reads the selected macro's events from the store on each call, without a cache.
bool DMacroPage::readEvents(macroEventList *events)
{
    return m_library.events(m_currentMacroIndex, events);
}

// Rebuilds the event rows from the store and counts the delays and "down" events anew. The event
// matching both chooseMark and chooseDirection is chosen again afterwards; both are compared
// because a mark alone may not tell a press from its release.
void DMacroPage::reloadEvents(int chooseMark, const QString &chooseDirection)
{
    // The row that has the focus goes with the others; afterwards the
    // focus is on the row in its place (the chosen one when it stays).
    const QList<DCatchKeyAndMouseItem *> before = eventRows();
    const QWidget *focus = focusWidget();
    // Found before the rows are cleared, as clearEventListItems moves the focus away from them.
    int focusedAt = -1;
    for (int i = 0; focus && i < before.size(); ++i) {
        if (before.at(i) == focus || before.at(i)->isAncestorOf(focus))
            focusedAt = i;
    }
    m_rebuildingEvents = true;
    showNoChosenEvent();
    m_downEventCount = 0;
    m_totalDelay = 0;
    clearEventListItems();
    m_eventItems.clear();
    macroEventList events;
    const bool read = readEvents(&events);
    DCatchKeyAndMouseItem *chosen = nullptr;
    if (read && !events.empty()) {
        m_form->stackedWidget_2->setCurrentWidget(m_form->page_catchList);
        int position = 0;
        for (const macroEventInfoStu &event : events) {
            const QString direction = MACRO_FIELD(event, operateExplain);
            if (direction == QLatin1String("down"))
                ++m_downEventCount;
            const int delay = macroRules::delayOf(event);
            insertEventItem(MACRO_FIELD(event, mark), delay, MACRO_FIELD(event, type),
                            MACRO_FIELD(event, keyCode).toInt(), MACRO_FIELD(event, codeName), direction, position++);
            // Added up per event: delays of 10, 50 and 20 show as "80 MS".
            m_totalDelay += delay;
            // insertEventItem must have put its new row at the end of m_eventItems, as the last
            // entry is taken for this event. If several events match, the last one wins.
            if (macroRules::markOf(event) == chooseMark && direction == chooseDirection)
                chosen = m_eventItems.last();
        }
    } else {
        // A failed read and a macro without events both show the empty page.
        m_form->stackedWidget_2->setCurrentWidget(m_form->page_isEmpty);
    }
    m_rebuildingEvents = false;
    showTotal();
    if (chosen)
        chooseEvent(chosen);
    if (focusedAt < 0)
        return;
    const QList<DCatchKeyAndMouseItem *> after = eventRows();
    if (after.isEmpty()) {
        // Nothing left to choose: recording is what follows.
        m_form->frame_Record->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Without a chosen row the old position is kept, limited to the last row: with the focus on
    // row 4 and four rows left, qMin(4, 3) gives row 3.
    DCatchKeyAndMouseItem *next = chosen ? chosen : after.at(qMin(focusedAt, after.size() - 1));
    next->setFocus(Qt::OtherFocusReason);
    m_form->scrollArea_3->ensureWidgetVisible(next);
}

void DMacroPage::showTotal()
{
    m_form->label_TotalTime->setText(QString::number(m_totalDelay) + QStringLiteral(" MS"));
}

// Sends the current selection, so it has to be called after that is up to date. Once the last
// macro is deleted, both strings are empty.
void DMacroPage::emitMacroListHaveChanged()
{
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::on_pushButton_Add_clicked()
{
    const MacroLibrary::Added added = m_library.addMacro();
    // The index is used only when the macro was really added; on failure macroAdded has already
    // shown the reason.
    if (!macroAdded(added.outcome, tr("Failed to add the macro")))
        return;
    // The new macro is the selected one: a recording that follows goes
    // into it.
    refreshMacroList(added.index);
    showNotice(tr("Add macro successful"));
}

// Turns the outcome of an addition into a notice and returns whether to go on. Success shows
// nothing, so the caller can word its own message; failedText covers the outcomes without a text
// of their own.
bool DMacroPage::macroAdded(MacroLibrary::Outcome outcome, const QString &failedText)
{
    switch (outcome) {
    case MacroLibrary::Outcome::Done:
        return true;
    case MacroLibrary::Outcome::Unreadable:
        showNotice(tr("The macro library cannot be read"));
        return false;
    case MacroLibrary::Outcome::Full:
        showNotice(tr("The number of macro has reached the maximum"));
        return false;
    default:
        showNotice(failedText);
        return false;
    }
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    if (m_isRecording)
        return;
    // Works only as a slot of a row's signal: called directly, it would have no row to remove and
    // do nothing.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    // The store comes first, so a failed deletion leaves the list as it was.
    if (m_library.deleteMacro(strMacroIndex) != MacroLibrary::Outcome::Done) {
        showNotice(tr("Failed to delete the macro"));
        return;
    }
    // The focus (on the row or its menu button) goes to the next row, or
    // the one before, or the Create button.
    const QWidget *focus = focusWidget();
    if (focus && (focus == row || row->isAncestorOf(focus))) {
        const int at = m_macroItems.indexOf(row);
        // QList::value returns its default outside the range, even for a negative position. Of
        // three rows, deleting the last (at = 2) finds nothing at 3 and takes row 1; deleting a
        // single row gives null, and the Create button gets the focus.
        QWidget *next = m_macroItems.value(at + 1, m_macroItems.value(at - 1));
        if (!next)
            next = m_form->pushButton_Add;
        next->setFocus(Qt::OtherFocusReason);
    }
    m_macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    // Must happen before the first row is looked up below, or the deleted row could be selected.
    m_macroItems.removeAll(row);
    showNotice(tr("Delete macro successful"));
    emit sigMacroDeleted(strMacroIndex);
    // Deleting a macro that is not selected leaves the selection and the events shown untouched.
    if (strMacroIndex != m_currentMacroIndex)
        return;
    m_currentMacroItem = nullptr;
    if (!m_macroItems.isEmpty()) {
        m_selectFirstOnNextClick = true;
        onMacroItemMouseClicked(m_macroItems.first()->macroIndex(), m_macroItems.first()->macroName());
        return;
    }
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    clearEventListItems();
    m_eventItems.clear();
    m_recorder.clear();
    showNoChosenEvent();
    m_totalDelay = 0;
    showTotal();
    m_form->stackedWidget_2->setCurrentWidget(m_form->page_isEmpty);
    emitMacroListHaveChanged();
    m_downEventCount = 0;
}

// Empties the selected macro in the store but keeps the macro. The recorder is cleared only after
// the write has succeeded.
void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_isRecording)
        return;
    if (m_currentMacroName.isEmpty() && m_currentMacroIndex.isEmpty()) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    // Clear takes every event of the macro, whichever one is chosen (Delete
    // takes the chosen one): it asks first, unless there is nothing to lose.
    macroEventList events;
    // True only for a macro that was read and has no events. If reading fails, the user is asked,
    // because there may be events to lose.
    const bool empty = readEvents(&events) && events.empty();
    if (!empty
        && !m_services.askYesNo(this, tr("Tip"),
                                tr("Remove all the events of the macro \"%1\"? The macro itself stays.")
                                    .arg(m_currentMacroName)))
        return;
    // One write: the macro keeps its index and name, whatever happens.
    if (m_library.saveEvents(m_currentMacroIndex, {}) != MacroLibrary::Outcome::Done) {
        showNotice(tr("Failed to clear the macro; its events are kept"));
        // Shows again what the store really holds after the failed write.
        reloadEvents();
        return;
    }
    m_recorder.clear();
    reloadEvents();
    showNotice(tr("Clear record macro successful"));
    emitMacroListHaveChanged();
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameIsExist()
{
    showNotice(tr("The macro name is already exist"));
}

// The row has already saved the name and holds the new one. Renaming another row must not touch
// m_currentMacroName, which the clear question and sigMacroListHaveChanged use.
void DMacroPage::onModifyMacroItemNameSuccess()
{
    // The selected macro keeps the name the user saved.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (row && row == m_currentMacroItem)
        m_currentMacroName = row->macroName();
    showNotice(tr("Modify macro name successful"));
}
