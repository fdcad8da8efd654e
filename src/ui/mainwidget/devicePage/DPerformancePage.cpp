/*
 * Fills the performance page from the open keyboard's profile and live state, and turns clicks
 * into signals for the page's owner. The owner sets the keyboard and the profile index first and
 * then calls loadProfileFunctionInfo(), because the two setters do not refresh the page. Win-lock
 * choices are stored here and signalled as well; sleep times and the game-pad mode are only
 * signalled. Changes in KeyboardState come back through its signals and refresh the prohibit-sleep
 * and game-pad parts. The click slots are bound by name in the form's setupUi(), so a renamed slot
 * or widget loses its click.
 */
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DPerformancePageForm.h"

#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "ui/mainwidget/devicePage/FeaturePageStyles.h"
#include "ui/widgets/appLook.h"

#include <QCheckBox>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kDefaultLightSleepSeconds = 600;
// In minutes, while the light's time above is in seconds.
constexpr int kDefaultKeyboardSleepMinutes = 30;
constexpr int kDeviceTypeWithoutSleepTimes = 5;

// The lock fields are text: "0", an empty string or text that does not start with a number reads
// as off, "1" as on. The field must be null-terminated.
bool isOn(const char *field)
{
    return std::atoi(field) != 0;
}

// Gives 0 for empty text or text that is no whole number. Spaces around the number do not matter:
// " 45 " gives 45.
int wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? value : 0;
}

} // namespace

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent), ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    // setupUi() has already put in the form's own texts. These replace them, for example "GamePad
    // Mode:" by "GamePad:".
    setPageTexts();
    // Whole numbers in the C locale, whatever the desktop's language.
    auto *light = new QIntValidator(0, 60000, this);
    light->setLocale(QLocale::c());
    ui->lineEdit_LightSleep->setValidator(light);
    // In minutes. Submit turns 5 to 1000 into 300 to 60000 seconds, so the upper end equals that
    // of the light's time.
    auto *keyboard = new QIntValidator(5, 1000, this);
    keyboard->setLocale(QLocale::c());
    ui->lineEdit_KeyboardSleep->setValidator(keyboard);
    ui->pushButton_Restore->hide();
    setKeyboardPropertiesProgram(keyboardProperties::find());
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::setKeyboardPropertiesProgram(const keyboardProperties::Program &program)
{
    m_propertiesProgram = program;
    ui->pushButton_keyboardProperties->setVisible(!program.path.isEmpty());
}

void DPerformancePage::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
}

void DPerformancePage::setKeyboard(KeyboardController *keyboard)
{
    KeyboardState *state = keyboard ? keyboard->state() : nullptr;
    // Set before the early return, so that profile reads and stores use the new controller even
    // when the state object is the same.
    m_keyboard = keyboard;
    // Connecting to the same state again would run each slot twice for one change.
    if (state == m_state)
        return;
    // Ends only the old state's connections to this page. m_state is a QPointer, so it is null
    // here if the old state is already gone.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    // What the keyboard tells of its sleep and game-pad mode shows at once.
    if (state) {
        connect(state, &KeyboardState::sigProhibitSleepChanged, this, &DPerformancePage::showProhibitSleep);
        connect(state, &KeyboardState::sigGamePadModeChanged, this, &DPerformancePage::updateGamePadModeShow);
    }
}

void DPerformancePage::showProhibitSleep()
{
    // setChecked() does not emit clicked(), so the check box's own slot does not run and the
    // read-only flag has to be set here too.
    const bool prohibit = m_state && m_state->prohibitSleep() != 0;
    ui->checkBox_ProhibitSleep->setChecked(prohibit);
    if (m_state && KeyboardModels::has(m_state->model(), KeyboardModels::ProhibitSleepOption)) {
        ui->frame_ProhibitSleep->show();
        ui->lineEdit_KeyboardSleep->setReadOnly(prohibit);
    } else {
        // Without the option there is no box to untick, so the minutes stay editable whatever the
        // state says about sleep.
        ui->frame_ProhibitSleep->hide();
        ui->lineEdit_KeyboardSleep->setReadOnly(false);
    }
}

void DPerformancePage::setPageTexts()
{
    ui->label->setText(QObject::tr("If Win Lock is on:"));
    ui->checkBox_disableWindowsKey->setText(QObject::tr("Disable Windows key"));
    ui->checkBox_disableSHIFT_TAB->setText(QObject::tr("Disable SHIFT+TAB"));
    ui->checkBox_disableALT_TAB->setText(QObject::tr("Disable ALT+TAB"));
    ui->checkBox_disableALT_F4->setText(QObject::tr("Disable ALT+F4"));
    ui->label_2->setText(QObject::tr("Light into sleep:"));
    ui->label_3->setText(QObject::tr("Second"));
    ui->label_5->setText(QObject::tr("Keyboard into sleep:"));
    ui->label_4->setText(QObject::tr("Minute"));
    ui->checkBox_ProhibitSleep->setText(QObject::tr("Prohibit Sleep"));
    ui->pushButton_SubmitSleepTime->setText(QObject::tr("Submit"));
    ui->label_6->setText(QObject::tr("GamePad") + QStringLiteral(":"));
    ui->radioButton_GamePadDisable->setText(QObject::tr("GamePad Disable"));
    ui->radioButton_GamePadXbox360->setText(QObject::tr("GamePad Xbox360"));
    ui->radioButton_GamePadClassical->setText(QObject::tr("GamePad Classical"));
    ui->pushButton_keyboardProperties->setText(QObject::tr("Keyboard properties"));
    ui->pushButton_Restore->setText(QObject::tr("Reset current profile"));
}

// The order matters. retranslateUi() writes the form's texts over the page's and puts 666 and 333
// into the sleep fields, so the page's texts and the profile's values must follow. Sleep times
// typed but not submitted give way to those of the profile.
void DPerformancePage::retranslateText()
{
    ui->retranslateUi(this);
    setPageTexts();
    loadProfileFunctionInfo();
}

void DPerformancePage::loadProfileFunctionInfo()
{
    profileFunctionInfo locks;
    // isOn() reads these fields as text, so each needs a terminated string even if the read below
    // fills none of them.
    for (char *field : {locks.altTab, locks.altF4, locks.shiftTab, locks.windowsKey})
        std::strcpy(field, "0");
    // A profile without the record (or one that cannot be read) leaves the
    // defaults filled in above: nothing locked.
    if (m_keyboard)
        m_keyboard->readKeyLocks(m_profileIndex, &locks);
    // Setting a check from code emits no clicked(), so filling the page neither stores nor sends
    // anything.
    ui->checkBox_disableALT_TAB->setChecked(isOn(locks.altTab));
    ui->checkBox_disableALT_F4->setChecked(isOn(locks.altF4));
    ui->checkBox_disableSHIFT_TAB->setChecked(isOn(locks.shiftTab));
    ui->checkBox_disableWindowsKey->setChecked(isOn(locks.windowsKey));

    // times[0] is in seconds and times[1] in minutes, as the two fields show them.
    int times[2] = {kDefaultLightSleepSeconds, kDefaultKeyboardSleepMinutes};
    // Likewise the default sleep times stay when the profile has none.
    if (m_keyboard)
        m_keyboard->readSleepTimes(m_profileIndex, times);
    ui->lineEdit_LightSleep->setText(QString::number(times[0]));
    ui->lineEdit_KeyboardSleep->setText(QString::number(times[1]));

    showProhibitSleep();
    // The sleep column stays visible while there is no keyboard: it hides only for a state that is
    // magnetic or of device type 5.
    ui->frame_Center->setVisible(
        !(m_state && (m_state->isMagnetic() || m_state->deviceType() == kDeviceTypeWithoutSleepTimes)));
    updateGamePadModeShow();
}

void DPerformancePage::updateGamePadModeShow()
{
    // -1 means there is no mode to show, which is also the answer while no keyboard is set.
    const int mode = m_state ? m_state->gamePadMode() : -1;
    if (mode == -1) {
        ui->frame_GamePad->hide();
        return;
    }
    ui->frame_GamePad->show();
    QRadioButton *chosen = nullptr;
    if (mode == 0)
        chosen = ui->radioButton_GamePadDisable;
    else if (mode == 1)
        chosen = ui->radioButton_GamePadXbox360;
    else if (mode == 2)
        chosen = ui->radioButton_GamePadClassical;
    // A mode other than 0, 1 or 2 leaves the frame visible and the checks as they were.
    if (!chosen)
        return;
    // The three buttons share a parent, so checking one unchecks the others. No clicked() is
    // emitted, so the mode is not sent back to the keyboard.
    chosen->setChecked(true);
    // A mode declined at the restart question is checked no more; the
    // keyboard's focus goes back with the check to the mode that holds.
    // Afterwards: an arrow that chose the declined mode moves the focus to
    // it once the question is answered.
    QMetaObject::invokeMethod(
        this,
        [this, chosen] {
            // By the time this runs the mode may have changed again, hence the test that the
            // button is still checked. Focus moves only from another radio button of this frame;
            // focus in a text field stays there. The call is bound to the page and dropped if the
            // page is destroyed first, so the captured button still exists here.
            QWidget *focus = window()->focusWidget();
            if (chosen->isChecked() && focus && focus != chosen && qobject_cast<QRadioButton *>(focus)
                && ui->frame_GamePad->isAncestorOf(focus))
                chosen->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

// ---- Win-lock ------------------------------------------------------------------------------

void DPerformancePage::storeAndSendWinLock()
{
    // storeKeyLocks() and the signal take the same four ints in different orders, and the compiler
    // cannot notice a swap. With only ALT+F4 ticked, the store gets 0, 1, 0, 0 and the signal 0,
    // 0, 0, 1.
    const int altTab = ui->checkBox_disableALT_TAB->isChecked() ? 1 : 0;
    const int altF4 = ui->checkBox_disableALT_F4->isChecked() ? 1 : 0;
    const int shiftTab = ui->checkBox_disableSHIFT_TAB->isChecked() ? 1 : 0;
    const int windowsKey = ui->checkBox_disableWindowsKey->isChecked() ? 1 : 0;
    // The keys are locked either way; a profile that cannot keep the choice
    // is logged.
    if (m_keyboard)
        m_keyboard->storeKeyLocks(m_profileIndex, altTab, altF4, shiftTab, windowsKey);
    emit sigLockWinKeyAbout(windowsKey, shiftTab, altTab, altF4);
}

// Like the three slots after it, this passes on the whole set and not just the box clicked, since
// the profile and the signal take the four together.
void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    storeAndSendWinLock();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    storeAndSendWinLock();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    storeAndSendWinLock();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    storeAndSendWinLock();
}

// ---- the rest ------------------------------------------------------------------------------

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    keyboardProperties::start(m_propertiesProgram);
}

// Only locks or frees the minutes field. The choice itself goes out with Submit.
void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    ui->lineEdit_KeyboardSleep->setReadOnly(ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    const int light = wholeNumber(ui->lineEdit_LightSleep->text());
    // The field holds minutes and the signal carries seconds: 30 becomes 1800. The light's time is
    // in seconds already.
    const int keyboard = wholeNumber(ui->lineEdit_KeyboardSleep->text()) * 60;
    const int prohibit = ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0;
    emit sigLightAndKeyboardSleepTime(light, keyboard, prohibit);
}

// The numbers 0, 1 and 2 sent by these three slots are the ones updateGamePadModeShow() maps back
// to the buttons, so both places must change together.
void DPerformancePage::on_radioButton_GamePadDisable_clicked()
{
    emit sigSetCurrentGamePadModeIndex(0);
}

void DPerformancePage::on_radioButton_GamePadXbox360_clicked()
{
    emit sigSetCurrentGamePadModeIndex(1);
}

void DPerformancePage::on_radioButton_GamePadClassical_clicked()
{
    emit sigSetCurrentGamePadModeIndex(2);
}

void DPerformancePage::updateThemeStyle()
{
    QFont font = AppLook::font(AppLook::NormalFont);
    const themeColorInfo t = AppLook::colors();
    // A new sheet replaces the widget's former one, here the form's rules for the labels, fields
    // and buttons inside it. That is why those get sheets of their own below.
    ui->frame_Bg03->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg03{ background-color: rgb(%1); border-radius:0px; }").arg(t.DeviceRightBottomBgColor));
    ui->frame_Right->setStyleSheet(
        QStringLiteral("QFrame#frame_Right{ background-color: rgb(%1); border-radius:0px; }").arg(t.DeviceRightBottomBgColor));
    // The selectors name the three frames, so one string fits them all and the border does not
    // spread to the frames nested inside.
    const QString frames = QStringLiteral("QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{ background-color: "
                                          "rgb(%2); border: 3px solid rgb(%1); border-radius:8px; }")
                               .arg(t.DeviceBorderColor, t.DeviceRightBgColor);
    ui->frame_Left->setStyleSheet(frames);
    ui->frame_Center->setStyleSheet(frames);

    ui->frame_4->setStyleSheet(featurePageStyles::checkBoxSheet(t));

    const QString labelSheet = featurePageStyles::labelSheet(t);
    // One font object is resized before each group. setFont() takes a copy, so labels already done
    // keep their size.
    font.setPointSize(11);
    for (QLabel *label : {ui->label, ui->label_2, ui->label_5, ui->label_6}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font);
    }
    font.setPointSize(10);
    for (QLabel *label : {ui->label_3, ui->label_4}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font);
    }

    const QString edits = QStringLiteral("QLineEdit{ color: rgb(%2); font: 75 8pt \"%4\"; background-color: rgb(%1); "
                                         "border: 1px solid rgb(%5); border-radius: 4px; }"
                                         "QLineEdit:hover{ border: 1px solid rgb(%3); }"
                                         "QLineEdit:pressed{ border: 1px solid rgb(%3); }")
                              .arg(t.DeviceRightBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont,
                                   t.DeviceBorderColor);
    ui->lineEdit_LightSleep->setStyleSheet(edits);
    ui->lineEdit_KeyboardSleep->setStyleSheet(edits);

    const QString buttons = featurePageStyles::pushButtonSheet(t);
    font.setPointSize(11);
    for (QPushButton *button : {ui->pushButton_SubmitSleepTime, ui->pushButton_Restore, ui->pushButton_keyboardProperties}) {
        button->setStyleSheet(buttons);
        button->setFont(font);
    }

    // The border and the radio button rules go in together, because a second setStyleSheet() call
    // would drop the first.
    ui->frame_GamePad->setStyleSheet(frames + featurePageStyles::radioButtonSheet(t));
}
