// The macro editor's event list: choosing, deleting, inserting, changing and
// moving events. Each change is one store call whose result is checked;
// afterwards the list is shown again as the store holds it, so the rows and
// the store always agree.

#include "ui/mainwidget/macroPage/DMacroPage.h"

#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroPageForm.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using macroRules::eventRecord;

// Makes one row of the event list, from its mark, delay, type, code, name and direction, and puts
// it at the given place of the layout. The row is also appended to m_eventItems whatever the
// position, so that list follows the order shown only while rows are added from top to bottom.
void DMacroPage::insertEventItem(QString mark, int delay, QString type, int keyCode, QString codeName,
                                 QString operateExplain, int position)
{
    // The row belongs to the scroll area's content widget, which deletes it if the row is still
    // there when the page goes.
    auto *row = new DCatchKeyAndMouseItem(mark, m_form->scrollAreaWidgetContents_3);
    row->setItemInfo(delay, type, keyCode, codeName, operateExplain);
    // The slots for click and delete find their row with sender(), so each row is connected to the
    // page itself; a lambda or a relay in between would leave them without a row.
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    // The layout ends in an expanding spacer made by listArea. A position no greater than the
    // number of rows keeps the row above it; one beyond would put the row under the empty space.
    m_eventListLayout->insertWidget(position, row);
    // Shown at once (not when the event loop comes to it), so that the
    // focus can go to it.
    row->show();
    m_eventItems << row;
}

// Turns a refused limit into the text shown to the user. Kept yields an empty string, so a caller
// tests for Kept before it shows the result, as the insert does.
QString DMacroPage::limitText(macroRules::Limit limit) const
{
    // There is no default branch, so that a compiler can warn when a new limit is added without a
    // text.
    switch (limit) {
    case macroRules::Limit::TooManyEvents:
        return tr("The record of events has reached the limit (%1 events)").arg(macroRules::kMaxEvents);
    case macroRules::Limit::TooManyPresses:
        return tr("The record of events has reached the limit (%1 presses)").arg(macroRules::kMaxPresses);
    case macroRules::Limit::Kept:
        break;
    }
    return QString();
}

// ---- choosing --------------------------------------------------------------------------------

void DMacroPage::onKeyOrMouseEventClick(QString, QString, QString, QString, QString)
{
    // While the rows are made anew the focus can pass from row to row; taking that for a click
    // would replace the choice that the reload is about to restore.
    if (m_rebuildingEvents)
        return;
    // The five text parameters are ignored: the row itself is asked for its values. A direct call
    // has no sender and does nothing, and neither does a row that has left the list.
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (row && m_eventItems.contains(row))
        chooseEvent(row);
}

// Puts the choice back to none: the flag, the row pointer, the mark and the direction are reset
// together, because insert, change and move test only the flag and the pointer before they use the
// rest.
void DMacroPage::showNoChosenEvent()
{
    Form &f = *m_form;
    m_eventSelected = false;
    m_selectedEventItem = nullptr;
    m_selectedEventMark.clear();
    m_selectedEventDirection = 0;
    f.lineEdit_DelayNum->clear();
    f.lineEdit_PressKey->clear();
    // setChecked emits toggled but not clicked, so the page's clicked slots do not run, and the
    // property page has to be switched by hand below.
    f.radioButton_KeyboardEvent->setChecked(true);
    f.radioButton_1left->setChecked(true);
    f.stackedWidget_Property->setCurrentWidget(f.page_1);
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems))
        item->setItemSelectedStatus(false);
}

// Copies the row into the property panel and remembers it as the chosen event. The event is
// remembered by mark and direction, since the press and the release of a pair carry the same mark
// and the row widget may be replaced by a reload.
void DMacroPage::chooseEvent(DCatchKeyAndMouseItem *row)
{
    Form &f = *m_form;
    f.lineEdit_PressKey->clear();
    m_selectedEventItem = row;
    const QString direction = row->getOperateExplain();
    // 0 stands for a press and 1 for a release. Any text without "down" counts as a release.
    m_selectedEventDirection = direction.contains(QLatin1String("down")) ? 0 : 1;
    m_selectedEventMark = row->getMarkNum();
    f.lineEdit_DelayNum->setText(row->getDelayTime());
    const QString type = row->getEventType();
    if (type == QLatin1String("key")) {
        f.stackedWidget_Property->setCurrentWidget(f.page_1);
        f.radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        f.stackedWidget_Property->setCurrentWidget(f.page_2);
        f.radioButton_MouseEvent->setChecked(true);
    }
    if (!type.contains(QLatin1String("mouse"))) {
        // The length limit is set before the text, because setText cuts to the limit in force:
        // after a one-letter key, a five-letter name would otherwise show its first letter only.
        // An empty name still gives a limit of 1.
        f.lineEdit_PressKey->setMaxLength(qMax(1, row->getCodeName().size()));
        f.lineEdit_PressKey->setText(row->getCodeName());
    } else {
        // A mouse event stores different codes for press and release, and both lead to the same
        // button choice. A code outside these six leaves the choice as it was.
        const int code = row->getKeyCode().toInt();
        if (code == macroRules::LeftDown || code == macroRules::LeftUp)
            f.radioButton_1left->setChecked(true);
        else if (code == macroRules::MiddleDown || code == macroRules::MiddleUp)
            f.radioButton_2center->setChecked(true);
        else if (code == macroRules::RightDown || code == macroRules::RightUp)
            f.radioButton_3right->setChecked(true);
    }
    m_eventSelected = true;
    // Marks the partner row, the one with the same mark and the other direction, and clears the
    // mark of the others. For a chosen press of mark 3 only the release of mark 3 is marked; the
    // press itself gets the checked look below.
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems))
        item->setItemSelectedStatus(item->getMarkNum() == m_selectedEventMark && item->getOperateExplain() != direction);
    row->setItemCheckedStatus(true);
}

// Lights up the partner of the row under the pointer, so that a press and its release can be found
// among the rows between them. The search stops at the first match, as a pair has one partner.
void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems)) {
        if (item->getMarkNum() == selectMark && item->getOperateExplain() != selectOperateExplain) {
            item->setItemSelectedStatus(true);
            return;
        }
    }
}

// Undoes onMouseEnter for the same pair, with the same search, so that the row lit before is the
// one put out.
void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *item : qAsConst(m_eventItems)) {
        if (item->getMarkNum() == selectMark && item->getOperateExplain() != selectOperateExplain) {
            item->setItemSelectedStatus(false);
            return;
        }
    }
}

// ---- deleting --------------------------------------------------------------------------------

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    // The row comes from sender(), so this works only as the slot of a row's signal. During a
    // recording nothing is deleted.
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row || m_isRecording)
        return;
    // The store removes the press and the release of the mark together.
    const bool deleted = m_library.deleteEvent(m_currentMacroIndex, row->getMarkNum()) == MacroLibrary::Outcome::Done;
    // The list is reloaded whether or not the store agreed, so that it shows the stored state in
    // both cases. The row's mark was read before this, as the reload makes the rows anew.
    reloadEvents();
    if (!deleted) {
        showNotice(tr("The event could not be deleted"));
        return;
    }
    // The list stays on the event page even when the last event went.
    m_form->stackedWidget_2->setCurrentWidget(m_form->page_catchList);
    emitMacroListHaveChanged();
}

// ---- inserting -------------------------------------------------------------------------------

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    // Adds a press and its release next to the chosen event. The new list is put together in a
    // local copy and written in one call, so every early return above that call leaves the macro
    // as it was.
    Form &f = *m_form;
    if (!m_eventSelected || !m_selectedEventItem) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const bool key = f.radioButton_Key->isChecked();
    // A key needs both its name and its code, which come from a captured key press; text alone
    // gives no code to play. A code below 0 means that none was captured.
    if (key && (m_capturedKeyName.isEmpty() || m_capturedKeyCode < 0)) {
        showNotice(tr("Please enter a key"));
        return;
    }
    macroEventList events;
    if (!readEvents(&events)) {
        showNotice(tr("The macro cannot be read"));
        return;
    }
    // The limits are tested against the size the macro would have, with two more events and one
    // more press. A macro of three full pairs is thus tested as 8 events and 4 presses.
    const macroRules::Limit limit =
        macroRules::checkLimits(int(events.size()) + 2, macroRules::pressCount(events) + 1);
    if (limit != macroRules::Limit::Kept) {
        showNotice(limitText(limit));
        return;
    }

    // The new pair goes before or after the chosen event, as the store
    // holds it.
    const int chosenMark = m_selectedEventMark.toInt();
    const QString chosenDirection = m_selectedEventDirection == 0 ? QStringLiteral("down") : QStringLiteral("up");
    // Searches the list just read from the store, not the rows, so that the place is right even if
    // the store has changed since the rows were made. Mark and direction are both needed, as the
    // mark alone fits two events.
    auto at = events.begin();
    for (; at != events.end(); ++at) {
        if (macroRules::markOf(*at) == chosenMark && MACRO_FIELD(*at, operateExplain) == chosenDirection)
            break;
    }
    // The chosen event is no longer stored: the rows are out of date, so they are reloaded and the
    // user has to choose again.
    if (at == events.end()) {
        reloadEvents();
        showNotice(tr("Please select a specific location first"));
        return;
    }
    // insert places an element before its iterator, so one step forward means after the chosen
    // event. After the last event this gives end(), which is a valid place to insert.
    if (f.radioButton_InsertAfter->isChecked())
        ++at;
    // Press and release share this one new mark; it is what ties the pair together for deleting,
    // changing and moving.
    const int mark = macroRules::nextEventMark(events);
    QString type, name;
    int pressCode = 0, releaseCode = 0;
    if (key) {
        type = QStringLiteral("key");
        name = m_capturedKeyName;
        pressCode = releaseCode = m_capturedKeyCode;
    } else {
        type = QStringLiteral("mouse");
        name = f.radioButton_MouseCenter->isChecked() ? QStringLiteral("Center Click")
             : f.radioButton_MouseRight->isChecked()  ? QStringLiteral("Right Click")
                                                      : QStringLiteral("Left Click");
        // Unlike a key, a mouse button has separate codes for press and release, so both are
        // looked up from the same name.
        pressCode = macroRules::mouseMessage(name, true);
        releaseCode = macroRules::mouseMessage(name, false);
    }
    // insert returns the place of the new press, and that iterator must be used from here on,
    // since the old one may no longer be valid. The release goes right behind it: with events A, B
    // and "after A", the result is A, press, release, B.
    at = events.insert(at, eventRecord(mark, 0, type, pressCode, name, QStringLiteral("down")));
    events.insert(std::next(at), eventRecord(mark, 0, type, releaseCode, name, QStringLiteral("up")));

    if (m_library.saveEvents(m_currentMacroIndex, events) != MacroLibrary::Outcome::Done) {
        // Nothing was stored, so the event chosen before the attempt is chosen again.
        reloadEvents(chosenMark, chosenDirection);
        showNotice(tr("Insert failed; the macro is unchanged"));
        return;
    }
    m_recorder.clear();
    // The new press is the chosen event afterwards, in the rows and for the
    // next move or insert alike.
    reloadEvents(mark, QStringLiteral("down"));
    showNotice(tr("Insert successful"));
    emitMacroListHaveChanged();
}

// ---- changing --------------------------------------------------------------------------------

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    // Changes the chosen event and its partner. Type, code and name are worked out first, then
    // both records are replaced in a fresh copy of the stored events and written together. A new
    // delay applies to the chosen event alone.
    Form &f = *m_form;
    if (!m_eventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    // m_selectedEventItem is a QPointer and turns null when the row is destroyed, so the flag
    // tested above is not enough.
    DCatchKeyAndMouseItem *row = m_selectedEventItem;
    if (!row)
        return;
    const QString text = f.lineEdit_PressKey->text();
    const bool key = f.radioButton_KeyboardEvent->isChecked();
    if (text.isEmpty() && key) {
        showNotice(tr("Please enter a key"));
        return;
    }
    // Tested before the conversion, because toInt gives 0 for text that is no number and would
    // store that as a real delay.
    if (!f.lineEdit_DelayNum->hasAcceptableInput()) {
        showNotice(tr("The delay must be a number from 0 to %1 ms").arg(macroRules::kMaxDelay));
        return;
    }
    const int delay = f.lineEdit_DelayNum->text().toInt();

    QString type, name;
    int code = 0, partnerCode = 0;
    if (key) {
        type = QStringLiteral("key");
        // Other text than the row's name, or a mouse event that becomes a key, needs a captured
        // key whose name matches the field. If only the delay changes, the row's own code and name
        // are kept and no capture is needed.
        if (text != row->getCodeName() || row->getEventType() != QLatin1String("key")) {
            if (m_capturedKeyCode < 0 || text != m_capturedKeyName) {
                showNotice(tr("Please enter a key"));
                return;
            }
            code = m_capturedKeyCode;
            name = text;
        } else {
            code = row->getKeyCode().toInt();
            m_capturedKeyCode = code;
            name = row->getCodeName();
        }
        // A key has the same code for press and release; the direction tells them apart.
        partnerCode = code;
    } else {
        type = QStringLiteral("mouse");
        name = f.radioButton_2center->isChecked() ? QStringLiteral("Center Click")
             : f.radioButton_3right->isChecked()  ? QStringLiteral("Right Click")
                                                  : QStringLiteral("Left Click");
        // The partner always gets the opposite message. With a chosen release and the right
        // button, code is the release message of "Right Click" and partnerCode its press message.
        code = macroRules::mouseMessage(name, m_selectedEventDirection == 0);
        partnerCode = macroRules::mouseMessage(name, m_selectedEventDirection != 0);
    }

    // Both events of the pair change in one write.
    macroEventList events;
    if (!readEvents(&events)) {
        showNotice(tr("The macro cannot be read"));
        return;
    }
    const int mark = m_selectedEventMark.toInt();
    const QString direction = row->getOperateExplain();
    bool found = false;
    // The direction of each record is kept, so the pair stays one press and one release. For
    // example, if the press of a pair has delay 50 and the release 80, setting the press to 120
    // leaves the release at 80.
    for (macroEventInfoStu &event : events) {
        if (macroRules::markOf(event) != mark)
            continue;
        const QString eventDirection = MACRO_FIELD(event, operateExplain);
        if (eventDirection == direction) {
            event = eventRecord(mark, delay, type, code, name, eventDirection);
            found = true;
        } else {
            event = eventRecord(mark, macroRules::delayOf(event), type, partnerCode, name, eventDirection);
        }
    }
    // When the chosen event is not in the store, the left side already decides and nothing is
    // written, even if the partner was changed in the local copy.
    if (!found || m_library.saveEvents(m_currentMacroIndex, events) != MacroLibrary::Outcome::Done) {
        reloadEvents(mark, direction);
        showNotice(tr("Modify failed; the macro is unchanged"));
        return;
    }
    reloadEvents(mark, direction);
    showNotice(tr("Modify successful"));
    emitMacroListHaveChanged();
}

void DMacroPage::on_radioButton_Key_clicked()
{
    m_form->stackedWidget->setCurrentWidget(m_form->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    m_form->stackedWidget->setCurrentWidget(m_form->page_Mouse);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // The old text goes, so that a change without a new key is stopped by the test for an empty
    // field.
    m_form->lineEdit_PressKey->clear();
    m_form->stackedWidget_Property->setCurrentWidget(m_form->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // The mouse page opens with a definite button, whichever was chosen there last.
    m_form->radioButton_1left->setChecked(true);
    m_form->stackedWidget_Property->setCurrentWidget(m_form->page_2);
}

// ---- moving ----------------------------------------------------------------------------------

namespace {

// Moves the chosen event one place (up: earlier) in the store; false when
// it is at the end or would pass its own partner.
bool movable(const macroEventList &events, int mark, const QString &direction, bool up)
{
    // Only tests whether the move is possible and changes nothing; moveChosenEvent does the move.
    // The list of pointers gives access by index and is valid only as long as the caller's events.
    QList<const macroEventInfoStu *> list;
    for (const macroEventInfoStu &event : events)
        list << &event;
    int at = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (macroRules::markOf(*list.at(i)) == mark && MACRO_FIELD(*list.at(i), operateExplain) == direction)
            at = i;
    }
    // The neighbour that would change places with the event. For an event at index 0 moving up it
    // is -1, and for the last one moving down it equals the size; both are refused, as is an event
    // that was not found.
    const int other = up ? at - 1 : at + 1;
    if (at < 0 || other < 0 || other >= list.size())
        return false;
    // A release never moves above its own press, nor a press below its
    // release.
    return macroRules::markOf(*list.at(other)) != mark;
}

} // namespace

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveChosenEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveChosenEvent(false);
}

// Shared by both move buttons. It reads the stored events, asks movable, and only then calls the
// store; the event stays chosen afterwards, so repeated clicks carry it on step by step.
void DMacroPage::moveChosenEvent(bool up)
{
    if (!m_eventSelected || !m_selectedEventItem) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const int mark = m_selectedEventMark.toInt();
    // Copied before the reload, which needs it to find the event again when the row it came from
    // may be gone.
    const QString direction = m_selectedEventItem->getOperateExplain();
    macroEventList events;
    // A move past the end or past the partner is no error, so the method returns without a notice.
    if (!readEvents(&events) || !movable(events, mark, direction, up))
        return;
    const bool moved = m_library.moveEvent(m_currentMacroIndex, m_selectedEventMark, m_selectedEventDirection, up)
        == MacroLibrary::Outcome::Done;
    reloadEvents(mark, direction);
    if (moved)
        emitMacroListHaveChanged();
}
