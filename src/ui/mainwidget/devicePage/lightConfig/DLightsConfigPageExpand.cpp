// The lighting page's settings of two effects the computer computes: the
// screen area the desktop-colour effect follows (picked on a small picture
// of the screen, sent to the lighting engine every 50 ms) and the sensor,
// ranges and colours of the hardware-sensing effect.

#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"
#include "lightSettings/hardwareSensingLevels.h"
#include "lightSettings/lightEffectTable.h"
#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"

#include "drovikSdkLight.h"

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
    m_pickerHost = new QWidget(ui->frame_PluginArea);
    m_picker = new DPluginWidget(m_pickerHost);
    connect(m_picker, &DPluginWidget::sigTheEndMouseRelease, this, &DLightsConfigPage::onTheEndMouseRelease);
    auto *stack = new QStackedLayout(m_pickerHost);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_picker);
    ui->horizontalLayout_25->addWidget(m_pickerHost);
    m_pickerHost->lower();
    m_picker->raise();
}

QPixmap DLightsConfigPage::grabScreen() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    const QRect available = screen->availableGeometry();
    const QPixmap shot = screen->grabWindow(0, 0, 0, available.width(), available.height());
    if (shot.isNull())
        return shot;
    QPixmap converted = QPixmap::fromImage(shot.toImage().convertToFormat(QImage::Format_RGB32));
    converted.setDevicePixelRatio(shot.devicePixelRatio());
    return converted;
}

// Puts a new screenshot into the picker with the profile's area, or a new
// centred area (stored) when the profile has none. False when the screen
// or the keyboard picture could not be measured.
static bool placeScreenArea(DPluginWidget *picker, const QPixmap &shot, const QByteArray &file,
                            const QByteArray &profile)
{
    DDataManager *data = DDataManager::instance();
    if (!picker->setScreenPixmap(shot, data->getLightValueB(), data->getLightValueA()))
        return false;
    desktopAreaColorCollectInfo stored{};
    const bool found =
        CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(file.constData(), profile.constData(), &stored);
    if (found && (stored.x || stored.y || stored.width || stored.height)) {
        picker->setSelectArea(stored.x, stored.y, stored.width, stored.height);
        return true;
    }
    const QRect area = picker->getSelectArea();
    if (!CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(file.constData(), profile.constData(), area.x(),
                                                                          area.y(), area.width(), area.height()))
        qDebug() << "The screen area of the desktop colour could not be stored";
    return true;
}

void DLightsConfigPage::startScreenColour()
{
    stopScreenColour();
    if (!placeScreenArea(m_picker, grabScreen(), profileFile(), profileText()))
        qDebug() << "Screen colour: the screen or the keyboard picture has no size yet; the area is placed later";
    m_collectTicks = 0;
    scheduleCollect();
}

void DLightsConfigPage::stopScreenColour()
{
    if (m_collectTimer) {
        m_clock->cancel(m_collectTimer);
        m_collectTimer = 0;
    }
}

void DLightsConfigPage::scheduleCollect()
{
    m_collectTimer = m_clock->schedule(kCollectIntervalMs, this, [this] {
        m_collectTimer = 0;
        scheduleCollect();
        onCollectDataUpdateRuning();
    });
}

void DLightsConfigPage::onCollectDataUpdateRuning()
{
    if (!m_picker)
        return;
    ++m_collectTicks;
    if (m_collectTicks % kCollectTicksPerGrab == 0) {
        // The picture is only for the eye: it is taken again while it can
        // be seen, or while the area has not been placed yet.
        if (!m_picker->hasSelection())
            placeScreenArea(m_picker, grabScreen(), profileFile(), profileText());
        else if (m_picker->isVisible())
            m_picker->updateScreenPixmap(grabScreen());
    }
    if (!m_picker->hasSelection())
        return;
    const QRect area = m_picker->screenArea();
    DDataManager::instance()->sendDesktopDetectionAreaInfo(area.x(), area.y(), area.width(), area.height());
}

void DLightsConfigPage::onTheEndMouseRelease()
{
    if (!m_picker->hasSelection())
        return;
    const QRect area = m_picker->getSelectArea();
    if (!CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(profileFile().constData(),
                                                                          profileText().constData(), area.x(), area.y(),
                                                                          area.width(), area.height())) {
        qDebug() << "The screen area of the desktop colour could not be stored";
        emit sigSomeMessageTip_LightsConfigPage(tr("The light setting could not be saved"));
    }
}

// ---- hardware sensing ---------------------------------------------------------------------------

void DLightsConfigPage::fillSensorTypes()
{
    QComboBox *types = ui->comboBox_HardwareSensingType;
    const QSignalBlocker blocker(types);
    types->clear();
    types->addItems({tr("CPU Temperature"), tr("CPU Load"), tr("GPU Temperature"), tr("GPU Load")});
    const int index = m_sensingRecord->sensingType - 1;
    types->setCurrentIndex(index >= 0 && index < types->count() ? index : 0);
}

void DLightsConfigPage::on_comboBox_HardwareSensingType_currentIndexChanged(int index)
{
    if (!m_sensingRecord || index < 0)
        return;
    m_sensingRecord->sensingType = index + 1;
    saveHardwareSensingConfig();
}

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

void DLightsConfigPage::showSensingRanges()
{
    QLineEdit *edits[hardwareSensing::kRangeFields] = {ui->lineEdit_NormalRangeStart, ui->lineEdit_NormalRangeEnd,
                                                       ui->lineEdit_OrangeRangeStart, ui->lineEdit_OrangeRangeEnd,
                                                       ui->lineEdit_RedRangeStart,    ui->lineEdit_RedRangeEnd};
    for (int field = 0; field < hardwareSensing::kRangeFields; ++field)
        edits[field]->setText(
            QString::number(hardwareSensing::rangeValue(*m_sensingRecord, hardwareSensing::RangeField(field))));
}

void DLightsConfigPage::showSensingColours()
{
    setSensingButtonSheet(ui->pushButton_LowColor, hardwareSensing::rangeColour(*m_sensingRecord, 1));
    setSensingButtonSheet(ui->pushButton_MiddleColor, hardwareSensing::rangeColour(*m_sensingRecord, 2));
    setSensingButtonSheet(ui->pushButton_HighColor, hardwareSensing::rangeColour(*m_sensingRecord, 3));
}

void DLightsConfigPage::loadHardwareSensingConfig()
{
    hardwareSensingInfoData stored{};
    if (!CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(profileFile().constData(),
                                                                         profileText().constData(), &stored)) {
        qDebug() << "Profile" << m_profileNumber << "has no hardware-sensing settings; the page keeps its own";
        return;
    }
    *m_sensingRecord = stored;
    m_sensingLoaded = true;
    {
        const QSignalBlocker blocker(ui->comboBox_HardwareSensingType);
        const int index = stored.sensingType - 1;
        if (index >= 0 && index < ui->comboBox_HardwareSensingType->count())
            ui->comboBox_HardwareSensingType->setCurrentIndex(index);
    }
    showSensingRanges();
    showSensingColours();
}

void DLightsConfigPage::saveHardwareSensingConfig()
{
    if (!m_sensingRecord)
        return;
    if (!CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(profileFile().constData(),
                                                                      profileText().constData(), *m_sensingRecord)) {
        qDebug() << "The hardware-sensing settings could not be stored in profile" << m_profileNumber;
        emit sigSomeMessageTip_LightsConfigPage(tr("The light setting could not be saved"));
        loadHardwareSensingConfig();
    }
}

void DLightsConfigPage::rangeEdited(int field, QLineEdit *edit, const QString &text)
{
    Q_UNUSED(edit)
    if (text.isEmpty())
        return; // the user is about to type the number
    const auto which = hardwareSensing::RangeField(field);
    const int value = text.toInt();
    if (!hardwareSensing::acceptsRangeValue(*m_sensingRecord, which, value)) {
        emit sigSomeMessageTip_LightsConfigPage(tr("Invalid value"));
        return;
    }
    hardwareSensing::setRangeValue(m_sensingRecord.get(), which, value);
    if (!CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(profileFile().constData(),
                                                                      profileText().constData(), *m_sensingRecord)) {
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

void DLightsConfigPage::onGetPcHardwareSensingInfoOk()
{
    if (!m_hidInterface || m_keyboardModeCode != kHardwareSensing)
        return;
    // Only the ranges of the open profile colour the keys.
    if (!m_sensingLoaded)
        loadHardwareSensingConfig();
    if (!m_sensingLoaded)
        return;
    const pcSensorInfo sensors = DDataManager::instance()->getPcSensorInfo();
    const hardwareSensing::SensorValues values{sensors.cpuTemperature, sensors.cpuUsage, sensors.gpuTemperature,
                                               sensors.gpuUsage};
    const hardwareSensing::Level level =
        hardwareSensing::levelFor(*m_sensingRecord, hardwareSensing::sensorValue(m_sensingRecord->sensingType, values));
    if (level.level == 0)
        return; // in no range: the keys keep their colour
    // The keyboard's record of the effect, also while the side light is
    // shown.
    const bool shown = m_colorInfo.lightKind == kKeyboardLight && m_colorInfo.modeCode == kHardwareSensing;
    colorInfoData keyboard = m_colorInfo;
    if (!shown
        && !CDrovikXML_SelectProfileColorDataInfo(profileFile().constData(), profileText().constData(), kKeyboardLight,
                                                  kHardwareSensing, &keyboard))
        return;
    keyboard.color1R = level.colour.red();
    keyboard.color1G = level.colour.green();
    keyboard.color1B = level.colour.blue();
    if (shown)
        m_colorInfo = keyboard;
    emit sigLightConfigHaveChanged(0, keyboard);
    CDrovikHid_HardwareSensingStatus(level.level);
}

void DLightsConfigPage::onHardwareSensingColorChanged(int typeIndex)
{
    if (typeIndex != 0) {
        loadHardwareSensingConfig();
        return;
    }
    colorInfoData stored{};
    if (!CDrovikXML_SelectProfileColorDataInfo(profileFile().constData(), profileText().constData(), kKeyboardLight,
                                               kHardwareSensing, &stored))
        return;
    setSensingButtonSheet(ui->pushButton_BackgroundColor, QColor(stored.color2R, stored.color2G, stored.color2B));
    m_sensingBackground[0] = stored.color2R;
    m_sensingBackground[1] = stored.color2G;
    m_sensingBackground[2] = stored.color2B;
    colorInfoData keyboard = stored;
    if (m_colorInfo.lightKind == kKeyboardLight && m_colorInfo.modeCode == kHardwareSensing) {
        m_colorInfo.color2R = stored.color2R;
        m_colorInfo.color2G = stored.color2G;
        m_colorInfo.color2B = stored.color2B;
        m_pendingBottomColor[0] = stored.color2R;
        m_pendingBottomColor[1] = stored.color2G;
        m_pendingBottomColor[2] = stored.color2B;
        keyboard = m_colorInfo;
    }
    emit sigLightConfigHaveChanged(0, keyboard);
}
