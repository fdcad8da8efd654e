// Recording a macro through the input hooks, and capturing the key of the
// two key fields.
//
// While a recording runs the hook holds the keyboard (on X11 an active
// grab), so the keys recorded reach no window, this one included; the page
// drops any key event that reaches it all the same, so Escape cannot close
// it and Space cannot press a button. Escape typed during a recording ends
// it as the record button does (and is not recorded): the only way out of
// a recording for the keyboard alone. Delays come from the time stamps of
// the input events, not from when they are handled.

#include "ui/mainwidget/macroPage/DMacroPage.h"

#include "DDataManager.h"
#include "deviceInterface/hookKeyTable.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroPageForm.h"
#include "ui/mainwidget/macroPage/macroPageWidgets.h"
#include "ui/widgets/appLook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The virtual key of Escape, which ends a recording.
constexpr int kEscapeVirtualKey = 0x1B;

// Keeps key events from every widget of the program while a recording
// runs.
class RecordingKeyBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    }
};

} // namespace

void DMacroPage::setRecordLook(bool recording)
{
    const themeColorInfo theme = AppLook::colors();
    QFont font = AppLook::font(AppLook::BoldFont);
    font.setPointSize(13);
    Form &f = *m_form;
    f.label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}")
                               .arg(recording ? theme.TextCheckedColor : theme.TextDefaultColor));
    f.label->setFont(font);
    f.frame_Record->setStyleSheet(QStringLiteral("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);\t}"
                                                 "\t\t\t\t\tQFrame#frame_Record:hover{ border: 2px solid rgb(%2); }\t\t\t\t")
                                      .arg(recording ? theme.TextCheckedColor : theme.MacroBorderColor,
                                           theme.TextCheckedColor));
    f.frame_RecordIco->setStyleSheet(recording ? QStringLiteral("border-image:url(:/images/macro/recordSel.png);")
                                               : QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
    f.label->setText(recording ? tr("Stop record") : tr("Start record"));
    f.frame_Record->setAccessibleName(f.label->text());
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    Form &f = *m_form;
    if (watched == f.frame_Record) {
        if (type == QEvent::Enter)
            m_ignoreMouseEvents = true;
        else if (type == QEvent::Leave)
            m_ignoreMouseEvents = false;
        else if (type == QEvent::MouseButtonRelease)
            toggleRecording();
        else if (type == QEvent::KeyPress) {
            // Space, Return and Enter press it, once however long held.
            auto *key = static_cast<QKeyEvent *>(event);
            if (macroPageWidgets::pressesRow(key->key(), key->modifiers(), false)) {
                if (!key->isAutoRepeat())
                    toggleRecording();
                return true;
            }
        }
    } else if (watched == f.lineEdit_EnterKey || watched == f.lineEdit_PressKey) {
        if (type == QEvent::KeyPress)
            return captureKeyEvent(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

bool DMacroPage::captureKeyEvent(QLineEdit *field, QKeyEvent *event)
{
    // The key fields take the key that is pressed, not text: the key's
    // place on the keyboard (its X key code) gives the keyboard's key code.
    if (event->isAutoRepeat())
        return true;
    hookKeyTable::WinKey key;
    if (!hookKeyTable::winKeyFromXKeycode(int(event->nativeScanCode()), &key))
        return true;
    const int flags = key.extended ? hookKeyTable::KeyFlagExtended : 0;
    const int virtualKey = macroRules::recordedVirtualKey(key.vkCode, key.scanCode, flags);
    const int keyCode = m_virtualKeyIndexMap.value(virtualKey, -1);
    if (keyCode < 0)
        return true;
    m_capturedKeyCode = keyCode;
    m_capturedKeyName = m_keyCodeNameMap.value(keyCode);
    field->setMaxLength(qMax(1, m_capturedKeyName.size()));
    field->setText(m_capturedKeyName);
    return true;
}

void DMacroPage::toggleRecording()
{
    if (m_isRecording)
        stopRecording();
    else
        startRecording();
}

void DMacroPage::startRecording()
{
    if (!m_currentMacroItem || m_currentMacroIndex.isEmpty())
        return;
    if (!m_dataManager->sendHookRuningStrtusCtrl_MacroRecord(true)) {
        showNotice(tr("Recording cannot start: the keyboard and mouse cannot be watched"));
        return;
    }
    Form &f = *m_form;
    f.stackedWidget_2->setCurrentWidget(f.page_catchList);
    macroEventList stored;
    readEvents(&stored);
    const int mode = m_delayModeGroup->checkedId();
    m_recorder.start(macroRules::nextEventMark(stored), int(stored.size()), macroRules::pressCount(stored),
                     macroRules::Recorder::DelayMode(mode < 0 ? 0 : mode), f.lineEdit_DefaultDelayNum->text().toInt());
    m_isRecording = true;
    m_stopRequested = false;
    if (!m_keyBlocker)
        m_keyBlocker = new RecordingKeyBlocker(this);
    qApp->installEventFilter(m_keyBlocker);
    // The record button keeps the focus (Escape or a click stops it);
    // another control goes back to it when the recording ends.
    m_focusBeforeRecording = focusWidget();
    if (QWidget *focus = focusWidget(); focus && focus != f.frame_Record)
        focus->clearFocus();
    setRecordLook(true);
    f.label_SmallTip->setText(tr("Escape or a click on the record button ends the recording and keeps its events."));
    showNotice(tr("Start record macro"));
    showTotal();
    for (QWidget *w : {static_cast<QWidget *>(f.frame_Right), static_cast<QWidget *>(f.frame_Center),
                       static_cast<QWidget *>(f.frame_29), static_cast<QWidget *>(f.frame_34)})
        w->setEnabled(false);
}

void DMacroPage::stopRecording()
{
    if (!m_dataManager->sendHookRuningStrtusCtrl_MacroRecord(false))
        return;
    m_isRecording = false;
    m_stopRequested = false;
    qApp->removeEventFilter(m_keyBlocker);
    setRecordLook(false);
    Form &f = *m_form;
    f.label_SmallTip->setText(m_tipText);
    for (QWidget *w : {static_cast<QWidget *>(f.frame_Right), static_cast<QWidget *>(f.frame_Center),
                       static_cast<QWidget *>(f.frame_29), static_cast<QWidget *>(f.frame_34)})
        w->setEnabled(true);
    saveRecordedEvents();
    QWidget *before = m_focusBeforeRecording;
    m_focusBeforeRecording = nullptr;
    if (before && before->isVisible() && before->isEnabled() && isVisible())
        before->setFocus(Qt::OtherFocusReason);
}

void DMacroPage::stopRecordingFromKeyboard()
{
    if (m_stopRequested)
        return;
    m_stopRequested = true;
    // Not inside the hook's delivery of the key, which the stop removes.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_stopRequested)
                return; // stopped or started anew meanwhile
            m_stopRequested = false;
            if (m_isRecording)
                stopRecording();
        },
        Qt::QueuedConnection);
}

void DMacroPage::saveRecordedEvents()
{
    const macroEventList recorded = m_recorder.events();
    m_recorder.clear();
    const bool saved = m_library.appendEvents(m_currentMacroIndex, recorded) == MacroLibrary::Outcome::Done;
    reloadEvents();
    if (!saved) {
        showNotice(tr("The recording could not be saved"));
        return;
    }
    showNotice(tr("Stop record macro"));
    emitMacroListHaveChanged();
}

void DMacroPage::handleRecorderOutcome(macroRules::Recorder::Outcome outcome)
{
    switch (outcome) {
    case macroRules::Recorder::Outcome::Added:
        appendRecordedRow(m_recorder.events().back());
        break;
    case macroRules::Recorder::Outcome::LimitReached:
        showNotice(tr("The record of events has reached the limit"));
        break;
    case macroRules::Recorder::Outcome::Ignored:
        break;
    }
}

void DMacroPage::appendRecordedRow(const macroEventInfoStu &event)
{
    const int delay = macroRules::delayOf(event);
    m_totalDelay += delay;
    if (macroRules::isPress(event))
        ++m_downEventCount;
    showTotal();
    insertEventItem(MACRO_FIELD(event, mark), delay, MACRO_FIELD(event, type), MACRO_FIELD(event, keyCode).toInt(),
                    MACRO_FIELD(event, codeName), MACRO_FIELD(event, operateExplain), m_eventListLayout->count() - 1);
    QScrollBar *bar = m_form->scrollArea_3->verticalScrollBar();
    bar->setValue(bar->maximum() + 40);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    if (!m_isRecording || m_stopRequested)
        return;
    const int virtualKey = macroRules::recordedVirtualKey(keyCode, scCode, hookFlag);
    const int code = m_virtualKeyIndexMap.value(virtualKey, -1);
    const bool press = flag == 1 && (hookFlag & hookKeyTable::KeyFlagUp) == 0;
    if (keyCode == kEscapeVirtualKey) {
        // Its release, when it comes, has no recorded press and is dropped.
        if (press)
            stopRecordingFromKeyboard();
        return;
    }
    handleRecorderOutcome(m_recorder.keyEvent(code, m_keyCodeNameMap.value(code), press,
                                              m_dataManager->macroKeyEventTime()));
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode != 0 || !m_isRecording || m_stopRequested || m_ignoreMouseEvents)
        return;
    const auto *record = reinterpret_cast<const mouseHookInfoStu *>(quintptr(lParam));
    handleRecorderOutcome(m_recorder.mouseEvent(int(wParam), record ? record->time : 0u));
}
