// The lighting page's settings of two effects the computer computes: the
// screen area the desktop-colour effect follows (picked on a small picture
// of the screen, sent to the lighting engine every 50 ms) and the sensor,
// ranges and colours of the hardware-sensing effect.

#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "DDataManager.h"
#include "lightSettings/LightProfileStore.h"
#include "lightSettings/hardwareSensingLevels.h"
#include "lightSettings/lightEffectTable.h"
#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"
#include "session/KeyboardController.h"
#include "lightEngine/lightDealMain.h"

#include "lightEngine/lightEffectEngine.h"

#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedLayout>

using namespace lightEffects;

// ---- the screen area ----------------------------------------------------------------------------

void DLightsConfigPage::createScreenAreaPicker()
{
    // Until this has run m_picker is null, which the naming and the collecting tick both check
    // for.
    m_pickerHost = new QWidget(ui->frame_PluginArea);
    m_picker = new DPluginWidget(m_pickerHost);
    connect(m_picker, &DPluginWidget::sigTheEndMouseRelease, this, &DLightsConfigPage::onTheEndMouseRelease);
    auto *stack = new QStackedLayout(m_pickerHost);
    // StackAll keeps every widget of the stack visible instead of just the current one.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_picker);
    ui->horizontalLayout_25->addWidget(m_pickerHost);
    m_pickerHost->lower();
    m_picker->raise();
    nameScreenAreaPicker();
}

// The picker takes the focus: a screen reader names it with the label over
// it, without the colon.
void DLightsConfigPage::nameScreenAreaPicker()
{
    if (!m_picker)
        return;
    // Handles the ASCII colon and the full-width one (U+FF1A). "Area : " becomes "Area :", then
    // "Area ", and the last trim gives "Area".
    QString name = ui->label_9->text().trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    m_picker->setAccessibleName(name.trimmed());
}

// Returns a null pixmap when there is no screen or the grab failed; the picker's setScreenPixmap
// and updateScreenPixmap both refuse a null one.
QPixmap DLightsConfigPage::grabScreen() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    const QRect available = screen->availableGeometry();
    const QPixmap shot = screen->grabWindow(0, 0, 0, available.width(), available.height());
    if (shot.isNull())
        return shot;
    // The device pixel ratio is carried over to the converted picture, because the picker derives
    // logical sizes from it: 3840 pixels at ratio 2 count as 1920.
    QPixmap converted = QPixmap::fromImage(shot.toImage().convertToFormat(QImage::Format_RGB32));
    converted.setDevicePixelRatio(shot.devicePixelRatio());
    return converted;
}

// Puts a new screenshot into the picker with the profile's area, or a new
// centred area (stored) when the profile has none. False when the screen
// or the keyboard picture could not be measured.
static bool placeScreenArea(const DDataManager *data, DPluginWidget *picker, const QPixmap &shot,
                            LightProfileStore *store, int profile)
{
    // The screenshot has to be placed before an area can be set or read. When that fails, the
    // profile is not touched and the caller can try again.
    if (!picker->setScreenPixmap(shot, data->getLightValueB(), data->getLightValueA()))
        return false;
    desktopAreaColorCollectInfo stored{};
    const bool found = store && store->readScreenArea(profile, &stored);
    // A record of four zeros counts as no area, just like a failed read.
    if (found && (stored.x || stored.y || stored.width || stored.height)) {
        picker->setSelectArea(stored.x, stored.y, stored.width, stored.height);
        return true;
    }
    // Here the picker still has the area that setScreenPixmap left it with, and that one is
    // stored. A failed store is only logged: the area is in place, so the result is still true.
    const QRect area = picker->getSelectArea();
    if (!store
        || store->storeScreenArea(profile, {area.x(), area.y(), area.width(), area.height()})
               != LightProfileStore::Outcome::Stored)
        qDebug() << "The screen area of the desktop colour could not be stored";
    return true;
}

// Stops a running timer first, so calling it twice does not leave two chains of ticks. A failed
// placement does not stop the start, as onCollectDataUpdateRuning tries again.
void DLightsConfigPage::startScreenColour()
{
    stopScreenColour();
    if (!placeScreenArea(m_dataManager, m_picker, grabScreen(), lightStore(), m_profileNumber))
        qDebug() << "Screen colour: the screen or the keyboard picture has no size yet; the area is placed later";
    m_collectTicks = 0;
    scheduleCollect();
}

// May be called at any time, also when nothing is running.
void DLightsConfigPage::stopScreenColour()
{
    if (m_collectTimer) {
        m_clock->cancel(m_collectTimer);
        m_collectTimer = 0;
    }
}

// The clock's one-shot timer is armed again from its own callback.
void DLightsConfigPage::scheduleCollect()
{
    m_collectTimer = m_clock->schedule(kCollectIntervalMs, this, [this] {
        m_collectTimer = 0;
        // The next tick is armed before the work is done, so a stopScreenColour called during the
        // work cancels it. In the other order the stop would be undone.
        scheduleCollect();
        onCollectDataUpdateRuning();
    });
}

// Every tick sends the area, while every kCollectTicksPerGrab-th tick also deals with the picture,
// because a screenshot costs far more than sending four numbers.
void DLightsConfigPage::onCollectDataUpdateRuning()
{
    if (!m_picker)
        return;
    ++m_collectTicks;
    if (m_collectTicks % kCollectTicksPerGrab == 0) {
        // The picture is only for the eye: it is taken again while it can
        // be seen, or while the area has not been placed yet.
        if (!m_picker->hasSelection())
            placeScreenArea(m_dataManager, m_picker, grabScreen(), lightStore(), m_profileNumber);
        else if (m_picker->isVisible())
            m_picker->updateScreenPixmap(grabScreen());
    }
    // Nothing is sent until an area has been placed, so the engine is not given a meaningless
    // rectangle.
    if (!m_picker->hasSelection())
        return;
    // The engine gets screenArea(), whereas the profile stores getSelectArea(), the form that
    // setSelectArea takes back. The two must not be swapped.
    const QRect area = m_picker->screenArea();
    m_dataManager->sendDesktopDetectionAreaInfo(area.x(), area.y(), area.width(), area.height());
}

// Runs at the end of a mouse drag and also when an arrow key is let go, since the picker sends the
// same signal for both. If storing fails, the picker keeps the new area and the profile the old
// one.
void DLightsConfigPage::onTheEndMouseRelease()
{
    if (!m_picker->hasSelection())
        return;
    const QRect area = m_picker->getSelectArea();
    LightProfileStore *store = lightStore();
    if (!store
        || store->storeScreenArea(m_profileNumber, {area.x(), area.y(), area.width(), area.height()})
               != LightProfileStore::Outcome::Stored) {
        qDebug() << "The screen area of the desktop colour could not be stored";
        emit sigSomeMessageTip_LightsConfigPage(tr("The light setting could not be saved"));
    }
}

// ---- hardware sensing ---------------------------------------------------------------------------

// The values the computer gave, with which of them it gave.
static hardwareSensing::SensorValues currentSensorValues(const DDataManager *data)
{
    const pcSensorInfo sensors = data->getPcSensorInfo();
    const pcSensorFound found = data->getPcSensorFound();
    // The values are given by position, so their order has to match the fields of SensorValues.
    // The flags set below tell a real reading of 0 from no reading.
    hardwareSensing::SensorValues values{sensors.cpuTemperature, sensors.cpuUsage, sensors.gpuTemperature,
                                         sensors.gpuUsage};
    values.cpuTemperatureRead = found.cpuTemperature;
    values.cpuLoadRead = found.cpuUsage;
    values.gpuTemperatureRead = found.gpuTemperature;
    values.gpuLoadRead = found.gpuUsage;
    return values;
}

// The sensors the page offers: those the computer gives values of (every
// one until the first reading).
static QVector<int> offeredSensorTypes(const DDataManager *data)
{
    // Unknown and Missing differ on purpose: before the first reading all four sensors can be
    // chosen, while Missing gives an empty list, which makes fillSensorTypes disable the box.
    switch (data->getPcSensorState()) {
    case DDataManager::PcSensorState::Unknown:
        return {hardwareSensing::CpuTemperature, hardwareSensing::CpuLoad, hardwareSensing::GpuTemperature,
                hardwareSensing::GpuLoad};
    case DDataManager::PcSensorState::Missing:
        return {};
    case DDataManager::PcSensorState::Read:
        break;
    }
    return hardwareSensing::readableSensorTypes(currentSensorValues(data));
}

// Each entry carries its sensor type as data, because its position depends on which sensors are
// offered: with only the GPU ones, GpuTemperature is at index 0.
void DLightsConfigPage::fillSensorTypes()
{
    QComboBox *types = ui->comboBox_HardwareSensingType;
    // Clearing and filling the box changes its current index. Without the blocker that would run
    // the index slot, which overwrites the chosen sensor and stores it.
    const QSignalBlocker blocker(types);
    types->clear();
    for (int type : offeredSensorTypes(m_dataManager))
        types->addItem(tr(hardwareSensing::sensorTypeName(type)), type);
    types->setCurrentIndex(types->findData(shownSensingType()));
    types->setEnabled(types->count() > 0);
}

// Gives the sensor in use now, which may stand in for the chosen one; m_sensingRecord itself is
// not changed. The record must exist, as it is read without a check.
int DLightsConfigPage::shownSensingType() const
{
    return hardwareSensing::shownSensorType(m_sensingRecord->sensingType, offeredSensorTypes(m_dataManager));
}

// Called for each new reading while the effect is on. The box is filled again only if the offered
// sensors or the shown one changed, so a list the user has open is not rebuilt every time.
void DLightsConfigPage::followOfferedSensors()
{
    QVector<int> listed;
    for (int i = 0; i < ui->comboBox_HardwareSensingType->count(); ++i)
        listed.append(ui->comboBox_HardwareSensingType->itemData(i).toInt());
    const int shown = shownSensingType();
    // A sweep without the chosen sensor shows the first one the computer
    // gives; the profile keeps the choice, which is back with its sensor.
    if (listed != offeredSensorTypes(m_dataManager)
        || ui->comboBox_HardwareSensingType->currentData().toInt() != shown) {
        if (shown != m_sensingRecord->sensingType)
            qDebug() << "Hardware sensing: no value of sensor" << m_sensingRecord->sensingType << "now; showing"
                     << shown;
        fillSensorTypes();
    }
    // Done even when the list is unchanged, because the notice also depends on the sensor state
    // and on the values read.
    updateEffectNotice();
}

void DLightsConfigPage::on_comboBox_HardwareSensingType_activated(int index)
{
    // Choosing the sensor shown in place of a missing one makes it the
    // choice (the list's index does not change, so nothing else stores it).
    if (m_sensingRecord && index >= 0
        && ui->comboBox_HardwareSensingType->itemData(index).toInt() != m_sensingRecord->sensingType)
        on_comboBox_HardwareSensingType_currentIndexChanged(index);
}

// A negative index means the box has no current entry, so there is no sensor to store.
void DLightsConfigPage::on_comboBox_HardwareSensingType_currentIndexChanged(int index)
{
    if (!m_sensingRecord || index < 0)
        return;
    m_sensingRecord->sensingType = ui->comboBox_HardwareSensingType->itemData(index).toInt();
    saveHardwareSensingConfig();
}

void DLightsConfigPage::setMusicCaptureState(int state)
{
    m_musicCaptureState = state;
    updateEffectNotice();
}

// Works out the text from the current state alone, so it can be called after any change. An empty
// text hides the notice.
void DLightsConfigPage::updateEffectNotice()
{
    QString notice;
    if (m_isKeyboardShown && m_keyboardModeCode == kHardwareSensing) {
        // Before the first reading it is not known which sensors exist, so the notice that there
        // are none is held back.
        const bool known = m_dataManager->getPcSensorState() != DDataManager::PcSensorState::Unknown;
        const int shown = shownSensingType();
        // The second case needs a name for the chosen sensor: a stored type with an empty name
        // gives no notice rather than a sentence with a gap.
        if (known && !hardwareSensing::hasSensorValue(shown, currentSensorValues(m_dataManager)))
            notice = tr("This computer reports none of these sensors, so the keys stay dark.");
        else if (shown != m_sensingRecord->sensingType
                 && *hardwareSensing::sensorTypeName(m_sensingRecord->sensingType))
            notice = tr("%1 is not reported now: the keys follow %2 until it is back.")
                         .arg(tr(hardwareSensing::sensorTypeName(m_sensingRecord->sensingType)),
                              tr(hardwareSensing::sensorTypeName(shown)));
    } else if (m_isKeyboardShown && m_keyboardModeCode == kMusicRhythm) {
        if (m_musicCaptureState == lightDealMain::MusicCaptureNoSoundServer)
            notice = tr("No sound server is running: the music cannot be captured, so the keys stay dark.");
        else if (m_musicCaptureState == lightDealMain::MusicCaptureFailed)
            notice = tr("The sound the computer plays cannot be recorded, so the keys stay dark.");
    }
    // The height is measured by wrapping the text at the label's present width, so it is right for
    // that width only.
    m_effectNotice->setText(notice);
    // The lines the text wraps to keep their room in the column.
    m_effectNotice->setFixedHeight(
        m_effectNotice->fontMetrics()
            .boundingRect(QRect(0, 0, m_effectNotice->width(), 1000), Qt::TextWordWrap, notice)
            .height());
    m_effectNotice->setVisible(!notice.isEmpty());
}

// Works on a copy and leaves the record alone. Level 0 has two meanings: with no reading the first
// colour becomes black, and with a value in no range it stays as it was. The caller tells them
// apart by comparing the colours.
colorInfoData DLightsConfigPage::withSensedColour(const colorInfoData &record, int *level) const
{
    colorInfoData sensed = record;
    *level = 0;
    const hardwareSensing::SensorValues values = currentSensorValues(m_dataManager);
    const int type = shownSensingType();
    if (m_dataManager->getPcSensorState() != DDataManager::PcSensorState::Read
        || !hardwareSensing::hasSensorValue(type, values)) {
        // Nothing was read: the keys stay dark rather than show a low
        // value.
        sensed.color1R = sensed.color1G = sensed.color1B = 0;
        return sensed;
    }
    // The range is looked up with the value of the shown sensor, which need not be the one the
    // record names.
    const hardwareSensing::Level found =
        hardwareSensing::levelFor(*m_sensingRecord, hardwareSensing::sensorValue(type, values));
    if (found.level == 0)
        return sensed; // in no range: the keys keep their colour
    sensed.color1R = found.colour.red();
    sensed.color1G = found.colour.green();
    sensed.color1B = found.colour.blue();
    *level = found.level;
    return sensed;
}

// The two border colours are put in as text, so each must already have the form "r, g, b". They
// are filled in by one arg call after the three numbers have taken %1 to %3.
void DLightsConfigPage::setSensingButtonSheet(QWidget *button, const QColor &colour)
{
    button->setStyleSheet(QStringLiteral("QPushButton{background-color: rgb(%1, %2, %3); border: 2px solid rgb(%4); "
                                         "border-radius:7px;}"
                                         "QPushButton:hover{border: 2px solid rgb(%5);}")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue())
                              .arg(m_swatchBorderColor, m_swatchCheckedBorderColor));
}

// The order of the fields has to match RangeField, because the loop turns the position into the
// enum value. Setting the text from code does not send textEdited, so showing the ranges does not
// store them again.
void DLightsConfigPage::showSensingRanges()
{
    QLineEdit *edits[hardwareSensing::kRangeFields] = {ui->lineEdit_NormalRangeStart, ui->lineEdit_NormalRangeEnd,
                                                       ui->lineEdit_OrangeRangeStart, ui->lineEdit_OrangeRangeEnd,
                                                       ui->lineEdit_RedRangeStart,    ui->lineEdit_RedRangeEnd};
    for (int field = 0; field < hardwareSensing::kRangeFields; ++field)
        edits[field]->setText(
            QString::number(hardwareSensing::rangeValue(*m_sensingRecord, hardwareSensing::RangeField(field))));
}

// Ranges are numbered from 1, low to high; level 0 is kept for a value in no range.
void DLightsConfigPage::showSensingColours()
{
    setSensingButtonSheet(ui->pushButton_LowColor, hardwareSensing::rangeColour(*m_sensingRecord, 1));
    setSensingButtonSheet(ui->pushButton_MiddleColor, hardwareSensing::rangeColour(*m_sensingRecord, 2));
    setSensingButtonSheet(ui->pushButton_HighColor, hardwareSensing::rangeColour(*m_sensingRecord, 3));
}

// Also serves as the way back after a failed store, as it replaces the record with the profile's.
// If reading fails, the record, the widgets and m_sensingLoaded all stay as they were.
void DLightsConfigPage::loadHardwareSensingConfig()
{
    hardwareSensingInfoData stored{};
    const LightProfileStore *store = lightStore();
    if (!store || !store->readHardwareSensing(m_profileNumber, &stored)) {
        qDebug() << "Profile" << m_profileNumber << "has no hardware-sensing settings; the page keeps its own";
        return;
    }
    *m_sensingRecord = stored;
    m_sensingLoaded = true;
    // The record has to be replaced before this, because the box and the fields are filled from
    // it.
    fillSensorTypes();
    showSensingRanges();
    showSensingColours();
    followOfferedSensors();
}

// Reports nothing itself: the callers show the message and reload. A missing store counts as a
// failure.
bool DLightsConfigPage::storeSensingRecord()
{
    LightProfileStore *store = lightStore();
    return store && store->storeHardwareSensing(m_profileNumber, *m_sensingRecord) == LightProfileStore::Outcome::Stored;
}

// The record has already been changed when this is called, so a failed store is followed by a
// reload that puts the profile's values back into the record and the page.
void DLightsConfigPage::saveHardwareSensingConfig()
{
    if (!m_sensingRecord)
        return;
    if (!storeSensingRecord()) {
        qDebug() << "The hardware-sensing settings could not be stored in profile" << m_profileNumber;
        emit sigSomeMessageTip_LightsConfigPage(tr("The light setting could not be saved"));
        loadHardwareSensingConfig();
    }
}

// Runs for every edit, not at the end of the input: typing 45 checks 4 first and then 45, and
// stores each one that is accepted. A refused number leaves the record alone and the text as
// typed, so the user can go on typing.
void DLightsConfigPage::rangeEdited(int field, QLineEdit *edit, const QString &text)
{
    Q_UNUSED(edit)
    if (text.isEmpty())
        return; // the user is about to type the number
    const auto which = hardwareSensing::RangeField(field);
    // Text that is not a number gives 0, which then goes through the same range check.
    const int value = text.toInt();
    if (!hardwareSensing::acceptsRangeValue(*m_sensingRecord, which, value)) {
        emit sigSomeMessageTip_LightsConfigPage(tr("Invalid value"));
        return;
    }
    // The record is changed before it is stored, because the store is given the whole record. The
    // reload below undoes this if storing fails.
    hardwareSensing::setRangeValue(m_sensingRecord.get(), which, value);
    if (!storeSensingRecord()) {
        qDebug() << "The hardware-sensing settings could not be stored in profile" << m_profileNumber;
        emit sigSomeMessageTip_LightsConfigPage(tr("The light setting could not be saved"));
        loadHardwareSensingConfig();
        return;
    }
    emit sigSomeMessageTip_LightsConfigPage(tr("Operate successful"));
}

void DLightsConfigPage::on_lineEdit_NormalRangeStart_textEdited(const QString &text)
{
    rangeEdited(hardwareSensing::NormalStart, ui->lineEdit_NormalRangeStart, text);
}

void DLightsConfigPage::on_lineEdit_NormalRangeEnd_textEdited(const QString &text)
{
    rangeEdited(hardwareSensing::NormalEnd, ui->lineEdit_NormalRangeEnd, text);
}

void DLightsConfigPage::on_lineEdit_OrangeRangeStart_textEdited(const QString &text)
{
    rangeEdited(hardwareSensing::OrangeStart, ui->lineEdit_OrangeRangeStart, text);
}

void DLightsConfigPage::on_lineEdit_OrangeRangeEnd_textEdited(const QString &text)
{
    rangeEdited(hardwareSensing::OrangeEnd, ui->lineEdit_OrangeRangeEnd, text);
}

void DLightsConfigPage::on_lineEdit_RedRangeStart_textEdited(const QString &text)
{
    rangeEdited(hardwareSensing::RedStart, ui->lineEdit_RedRangeStart, text);
}

void DLightsConfigPage::on_lineEdit_RedRangeEnd_textEdited(const QString &text)
{
    rangeEdited(hardwareSensing::RedEnd, ui->lineEdit_RedRangeEnd, text);
}

// Turns a new sensor reading into a key colour: make sure the ranges are loaded, follow the
// offered sensors, take the keyboard's record, colour it and send it.
void DLightsConfigPage::onGetPcHardwareSensingInfoOk()
{
    if (!m_controller || m_keyboardModeCode != kHardwareSensing)
        return;
    // Only the ranges of the open profile colour the keys.
    if (!m_sensingLoaded)
        loadHardwareSensingConfig();
    // Loading may just have failed; without the profile's ranges the reading is dropped and the
    // next one tries again.
    if (!m_sensingLoaded)
        return;
    followOfferedSensors();
    // The keyboard's record of the effect, also while the side light is
    // shown.
    const bool shown = m_colorInfo.lightKind == kKeyboardLight && m_colorInfo.modeCode == kHardwareSensing;
    // When the page shows something else, m_colorInfo belongs to that other light, so the effect's
    // record is read from the profile instead.
    colorInfoData keyboard = m_colorInfo;
    if (!shown
        && !(lightStore() && lightStore()->readLightRecord(m_profileNumber, kKeyboardLight, kHardwareSensing, &keyboard)))
        return;
    int level = 0;
    const colorInfoData sensed = withSensedColour(keyboard, &level);
    // With the effect shown, the first reading without a value turns the keys black and is sent;
    // the next one finds m_colorInfo black already and stops here. A level above 0 is sent even if
    // the colour is the same.
    if (level == 0 && sensed.color1R == keyboard.color1R && sensed.color1G == keyboard.color1G
        && sensed.color1B == keyboard.color1B)
        return; // nothing new for the keys
    // Done only while the effect is shown, as it would otherwise overwrite the settings of the
    // light being edited.
    if (shown)
        m_colorInfo = sensed;
    emit sigLightConfigHaveChanged(0, sensed);
    if (level > 0)
        lightEffectEngine::showSensedLevel(level);
}

// Type 0 is the background colour, which is kept in the light record; other types are range
// colours, kept in the hardware-sensing record, so that one is loaded again.
void DLightsConfigPage::onHardwareSensingColorChanged(int typeIndex)
{
    if (typeIndex != 0) {
        loadHardwareSensingConfig();
        return;
    }
    colorInfoData stored{};
    const LightProfileStore *store = lightStore();
    if (!store || !store->readLightRecord(m_profileNumber, kKeyboardLight, kHardwareSensing, &stored))
        return;
    setSensingButtonSheet(ui->pushButton_BackgroundColor, QColor(stored.color2R, stored.color2G, stored.color2B));
    m_sensingBackground[0] = stored.color2R;
    m_sensingBackground[1] = stored.color2G;
    m_sensingBackground[2] = stored.color2B;
    colorInfoData keyboard = stored;
    // While the effect is shown, only the second colour is taken over. Copying the whole stored
    // record would replace the first colour, which holds the sensed one, until the next reading.
    if (m_colorInfo.lightKind == kKeyboardLight && m_colorInfo.modeCode == kHardwareSensing) {
        m_colorInfo.color2R = stored.color2R;
        m_colorInfo.color2G = stored.color2G;
        m_colorInfo.color2B = stored.color2B;
        // The pending colour follows as well, so it does not still hold the previous background.
        m_pendingBottomColor[0] = stored.color2R;
        m_pendingBottomColor[1] = stored.color2G;
        m_pendingBottomColor[2] = stored.color2B;
        keyboard = m_colorInfo;
    }
    emit sigLightConfigHaveChanged(0, keyboard);
}
