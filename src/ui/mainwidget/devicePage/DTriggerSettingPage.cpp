// The trigger page: construction, the reset that takes over a keyboard's
// ranges, the function switch, texts, help pop-ups, and the calibration,
// report-rate, anti-shake and dead-zone functions.

#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageAction.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"

#include "session/KeyboardState.h"
#include "ui/mainwidget/DThemeColor.h"
#include "ui/mainwidget/devicePage/DAxialTypeListShowPage.h"
#include "ui/mainwidget/devicePage/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "deviceBase/TriggerUnits.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/DToolTipExplain.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/sliderCustomWidget.h"
#include "ui/widgets/appLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// These five values are the button ids in m_functionButtonGroup and also the values of
// m_currFunctionIndex and of the signal that reports it. They have to stay consecutive, since
// retranslateText checks the range from the first to the last.
constexpr int kFunctionTravel = 0;
constexpr int kFunctionAxial = 1;
constexpr int kFunctionCalibration = 2;
constexpr int kFunctionRate = 3;
constexpr int kFunctionDeadZone = 4;
// Dead zones are counted in slider positions. The constructor gives the sliders 0 to 20, and the
// first resetDeviceTriggerData narrows that to 0 to 10.
constexpr int kDeadZoneMaximum = 10;
constexpr int kDeadZoneDefault = 5;
// A position, not a length: what 5 means in millimetres depends on the precision of the keyboard.
constexpr int kRapidTriggerDefault = 5;
const char *const kEditionWithShortCaptions = "57_EDN018";

} // namespace

// ---- construction ----------------------------------------------------------------------

DTriggerSettingPage::DTriggerSettingPage(QWidget *parent)
    : QWidget(parent), ui(new Ui::DTriggerSettingPage)
{
    ui->setupUi(this);
    setPageTexts();

    // Built and kept up to date, but not shown in this system.
    for (QWidget *hidden : {static_cast<QWidget *>(ui->toolButton_Explain), static_cast<QWidget *>(ui->toolButton_Explain_2),
                            static_cast<QWidget *>(ui->toolButton_Explain_3), static_cast<QWidget *>(ui->frame_Top),
                            static_cast<QWidget *>(ui->toolButton_QuickTriggerExplain),
                            static_cast<QWidget *>(ui->pushButton_ResetSensitivity), static_cast<QWidget *>(ui->frame_CCC),
                            static_cast<QWidget *>(ui->frame_5), static_cast<QWidget *>(ui->checkBox_IntensityTracking),
                            static_cast<QWidget *>(ui->pushButton_TriggerApply), static_cast<QWidget *>(ui->frame_BBB)})
        hidden->hide();

    m_travelDisplay = new DSensitivityShowWidget(ui->widget_SensitivityShow);
    ui->verticalLayout_4->addWidget(m_travelDisplay);

    m_antiShakeSlider = new sliderCustomWidget(ui->frame_SliderNum);
    ui->horizontalLayout_6->addWidget(m_antiShakeSlider);
    connect(m_antiShakeSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_Speed);
    m_rateSlider = new sliderCustomWidget(ui->frame_SliderRateNum);
    ui->horizontalLayout_9->addWidget(m_rateSlider);
    connect(m_rateSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn);
    for (sliderCustomWidget *stepped : {m_antiShakeSlider, m_rateSlider}) {
        stepped->setSliderSize(220, 35);
        stepped->setMargin(6);
        // A Tab stop that steps with the arrow keys, as the lighting
        // page's sliders are.
        stepped->setFocusPolicy(Qt::StrongFocus);
    }
    m_antiShakeSlider->setPositionNum(7);
    m_antiShakeSlider->setCurrentPosition(0);
    m_rateSlider->setPositionNum(3);
    m_rateSlider->setCurrentPosition(0);

    // One row per travel slider, so that the loop below can wire them alike. The trigger travel
    // has no text label, hence its null pointer.
    const struct
    {
        MySlider *slider;
        void (DTriggerSettingPage::*value)(int);
        void (DTriggerSettingPage::*released)();
        void (DTriggerSettingPage::*pressed)();
        QLabel *label;
    } travelSliders[] = {
        {ui->horizontalSlider_PressReleaseJourney, &DTriggerSettingPage::onSliderPressReleaseJourneyValue,
         &DTriggerSettingPage::onSliderPressReleaseJourneyReleased, &DTriggerSettingPage::onSliderPressReleaseJourneyPressed,
         ui->label_Journey3},
        {ui->horizontalSlider_PressJourney, &DTriggerSettingPage::onSliderPressJourneyValue,
         &DTriggerSettingPage::onSliderPressJourneyReleased, &DTriggerSettingPage::onSliderPressJourneyPressed,
         ui->label_PressJourneySecond4},
        {ui->horizontalSlider_ReleaseJourney, &DTriggerSettingPage::onSliderReleaseJourneyValue,
         &DTriggerSettingPage::onSliderReleaseJourneyReleased, &DTriggerSettingPage::onSliderReleaseJourneyPressed,
         ui->label_ReleaseJourneySecond5},
        {ui->horizontalSlider_TriggerTravel, &DTriggerSettingPage::onSliderTriggerTravelValue,
         &DTriggerSettingPage::onSliderTriggerTravelReleased, &DTriggerSettingPage::onSliderTriggerTravelPressed, nullptr},
    };
    for (const auto &entry : travelSliders) {
        entry.slider->setRange(1, 20);
        // Set before the connections are made, so that the handlers do not run while the value
        // boxes are still missing. The range is provisional until resetDeviceTriggerData takes the
        // one of the keyboard.
        entry.slider->setValue(5);
        connect(entry.slider, &QSlider::valueChanged, this, entry.value);
        connect(entry.slider, &QSlider::sliderReleased, this, entry.released);
        connect(entry.slider, &QSlider::sliderPressed, this, entry.pressed);
        if (entry.label)
            entry.label->setText(QStringLiteral("0.5mm"));
    }

    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    for (QWidget *watched : {static_cast<QWidget *>(ui->toolButton_Explain), static_cast<QWidget *>(ui->toolButton_QuickTriggerExplain),
                             static_cast<QWidget *>(ui->toolButton_MagneticKeyExplain), static_cast<QWidget *>(ui->toolButton_Explain_2),
                             static_cast<QWidget *>(ui->toolButton_Explain_3), static_cast<QWidget *>(ui->toolButton_LeftIco),
                             static_cast<QWidget *>(ui->toolButton_RightIco)})
        watched->installEventFilter(this);
    for (QWidget *hidden : {static_cast<QWidget *>(ui->toolButton_LeftIco), static_cast<QWidget *>(ui->toolButton_RightIco),
                            static_cast<QWidget *>(ui->label_Journey3), static_cast<QWidget *>(ui->label_PressJourneySecond4),
                            static_cast<QWidget *>(ui->label_ReleaseJourneySecond5)})
        hidden->hide();

    m_functionButtonGroup = new QButtonGroup(this);
    m_functionButtonGroup->addButton(ui->toolButton_Travel, kFunctionTravel);
    m_functionButtonGroup->addButton(ui->toolButton_Axial, kFunctionAxial);
    m_functionButtonGroup->addButton(ui->toolButton_Calibration, kFunctionCalibration);
    m_functionButtonGroup->addButton(ui->toolButton_Rate, kFunctionRate);
    m_functionButtonGroup->addButton(ui->toolButton_DeadZone, kFunctionDeadZone);
    // idClicked comes from clicks, not from setChecked, so markFunctionButton can check a button
    // without starting a function switch.
    connect(m_functionButtonGroup, &QButtonGroup::idClicked, this, &DTriggerSettingPage::onCurIndexChanged_Function);

    resetFunctionButtons();
    markFunctionButton(kFunctionTravel);
    m_currFunctionIndex = kFunctionTravel;
    ui->stackedWidget_ALL->setCurrentWidget(ui->page_TravelKeys);

    const struct
    {
        DTriggerSettingCustomControl **box;
        QWidget *host;
        QHBoxLayout *layout;
        void (DTriggerSettingPage::*report)(int);
    } boxes[] = {
        {&m_pressReleaseBox, ui->widget_PressReleaseJourney, ui->horizontalLayout_28, &DTriggerSettingPage::onPosNumBack_PressRelease},
        {&m_pressBox, ui->widget_PressJourney, ui->horizontalLayout_29, &DTriggerSettingPage::onPosNumBack_Press},
        {&m_releaseBox, ui->widget_ReleaseJourney, ui->horizontalLayout_30, &DTriggerSettingPage::onPosNumBack_Release},
        {&m_travelBox, ui->widget_TriggerTravel, ui->horizontalLayout_33, &DTriggerSettingPage::onPosNumBack_TriggerTravel},
    };
    for (const auto &entry : boxes) {
        *entry.box = new DTriggerSettingCustomControl(entry.host);
        entry.layout->addWidget(*entry.box);
        connect(*entry.box, &DTriggerSettingCustomControl::sigPosNumBack, this, entry.report);
    }

    m_testTimer = new QTimer(this);
    connect(m_testTimer, &QTimer::timeout, this, &DTriggerSettingPage::onTestRuning);

    ui->widget_TriggerKeyBg->hide();
    // 930 pixels wide where the window leaves room; narrower windows keep
    // the value boxes in sight.
    ui->frame_AAA->setMinimumWidth(0);
    ui->frame_AAA->setMaximumWidth(930);
    if (auto *row = qobject_cast<QBoxLayout *>(ui->frame_004A->layout())) {
        // The frame takes the spare width up to its maximum of 930, and the spacer at the end of
        // the row takes what is left beyond that.
        row->setStretchFactor(ui->frame_AAA, 1);
        if (QSpacerItem *spacer = row->itemAt(row->count() - 1)->spacerItem())
            spacer->changeSize(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    }
    for (QHBoxLayout *sliderRow : {ui->horizontalLayout_31, ui->horizontalLayout_15, ui->horizontalLayout_18,
                                   ui->horizontalLayout_21})
        sliderRow->setContentsMargins(50, 0, 70, 0);

    const struct
    {
        MySlider *slider;
        void (DTriggerSettingPage::*value)(int);
        void (DTriggerSettingPage::*released)();
        void (DTriggerSettingPage::*pressed)();
    } deadZoneSliders[] = {
        {ui->horizontalSlider_DeadZone_Top, &DTriggerSettingPage::onSliderTriggerValue_TopDeadZone,
         &DTriggerSettingPage::onSliderTriggerReleased_TopDeadZone, &DTriggerSettingPage::onSliderTriggerPressed_TopDeadZone},
        {ui->horizontalSlider_DeadZone_Bottom, &DTriggerSettingPage::onSliderTriggerValue_BottomDeadZone,
         &DTriggerSettingPage::onSliderTriggerReleased_BottomDeadZone,
         &DTriggerSettingPage::onSliderTriggerPressed_BottomDeadZone},
    };
    for (const auto &entry : deadZoneSliders) {
        // Zero is a valid dead zone, whereas the travel sliders above begin at 1.
        entry.slider->setRange(0, 20);
        entry.slider->setValue(kDeadZoneDefault);
        // Connected before the boxes below are made, which is why the two value handlers test
        // their box for null.
        connect(entry.slider, &QSlider::valueChanged, this, entry.value);
        connect(entry.slider, &QSlider::sliderReleased, this, entry.released);
        connect(entry.slider, &QSlider::sliderPressed, this, entry.pressed);
    }
    m_topDeadZoneBox = new DTriggerSettingCustomControl(ui->widget_DeadZone_Top);
    ui->horizontalLayout_58->addWidget(m_topDeadZoneBox);
    connect(m_topDeadZoneBox, &DTriggerSettingCustomControl::sigPosNumBack, this,
            &DTriggerSettingPage::onPosNumBack_TopDeadZone);
    m_bottomDeadZoneBox = new DTriggerSettingCustomControl(ui->widget_DeadZone_Bottom);
    ui->horizontalLayout_54->addWidget(m_bottomDeadZoneBox);
    connect(m_bottomDeadZoneBox, &DTriggerSettingCustomControl::sigPosNumBack, this,
            &DTriggerSettingPage::onPosNumBack_BottomDeadZone);
    // Comes last because it reads the texts set at the top and names boxes that have been created
    // only since.
    nameControls();
}

DTriggerSettingPage::~DTriggerSettingPage()
{
    // The pop-up is a top-level window of its own.
    delete m_explainTip;
    delete ui;
}

void DTriggerSettingPage::setViewKeys(keyboardViewKeys *keys)
{
    // The destructor does not delete the view. Null is accepted and means that there are no keys
    // to update when the function changes.
    m_viewKeys = keys;
}

DAxialTypeListShowPage *DTriggerSettingPage::axialTypeList() const
{
    // The list is replaced each time rebuildAxialTypeList runs and the old one is scheduled for
    // deletion, so fetch it again instead of keeping the pointer.
    return m_axialTypeListPage;
}

ArrowWidget *DTriggerSettingPage::explainTip() const
{
    return m_explainTip;
}

QList<int> DTriggerSettingPage::triggerValues() const
{
    // Three trigger travels, then three rapid-trigger travels. Each group holds the joint value
    // first, then L and R, the pair used when pressing and releasing are set separately.
    return {m_strengthNum, m_strengthNum_L, m_strengthNum_R, m_strengthNum_QuickTrigger, m_strengthNum_QuickTrigger_L,
            m_strengthNum_QuickTrigger_R};
}

// ---- one user action, one set of reports -------------------------------------------------

void DTriggerSettingPage::requestApply()
{
    // With reports off the request is dropped, not kept for later. That is how values set by the
    // program stay on the page without being sent.
    if (!m_isOperateEnabled)
        return;
    m_applyPending = true;
    // Inside an open action only the flag is set, so several requests end in a single report.
    if (m_actionDepth == 0)
        sendPending();
}

void DTriggerSettingPage::requestDeadZones()
{
    // Unlike requestApply this does not look at m_isOperateEnabled, so code that only shows dead
    // zones must not call it.
    m_deadZonesPending = true;
    if (m_actionDepth == 0)
        sendPending();
}

void DTriggerSettingPage::sendPending()
{
    if (m_applyPending) {
        // Cleared before the signal goes out, so that a request made by a receiver sets it anew
        // instead of being wiped afterwards.
        m_applyPending = false;
        const bool rapid = ui->checkBox_QuickTrigger->isChecked();
        const bool separate = ui->checkBox_SecondarySensitivity->isChecked();
        // The mode code is made from both check boxes, but the values sent depend only on the
        // second one. With a joint travel of 20 and a joint rapid travel of 5 the signal carries
        // 20, 20, 5, 5; with separate values it carries the two L and R pairs.
        const int mode = triggerUnits::modeCode(rapid, separate);
        if (separate)
            emit sigMagnetsKeysApplyConfig(mode, m_strengthNum_L, m_strengthNum_R, m_strengthNum_QuickTrigger_L,
                                           m_strengthNum_QuickTrigger_R);
        else
            emit sigMagnetsKeysApplyConfig(mode, m_strengthNum, m_strengthNum, m_strengthNum_QuickTrigger,
                                           m_strengthNum_QuickTrigger);
    }
    if (m_deadZonesPending) {
        m_deadZonesPending = false;
        // Both ends are sent together even if one slider moved, and they are read now, so the
        // report carries the latest values.
        emit sigDeadZoneNumHaveChanged_TopOrBottom(ui->horizontalSlider_DeadZone_Top->value(),
                                                   ui->horizontalSlider_DeadZone_Bottom->value());
    }
}

// ---- the reset ---------------------------------------------------------------------------

void DTriggerSettingPage::resetDeviceTriggerData()
{
    // The setValue calls below run the slider handlers, so reports stay off until the last line;
    // otherwise merely showing a keyboard could send defaults as if the user had chosen them.
    // There is no early return, so the flag comes back on.
    m_isOperateEnabled = false;
    const KeyboardState::TravelRange told = travelRange();
    triggerUnits::TravelRange range;
    range.maxPosition = told.total;
    range.factor = told.precision;
    range.minPosition = told.minimum;
    range.decimals = told.decimals();
    m_displayStep = range.displayStep();
    const int a = range.maxPosition;
    const int lowest = range.lowestTravel();

    // A rapid-trigger travel covers at most half of the whole travel. With a total of 40 these
    // sliders end at 20, while the trigger travel runs from the lowest value to 40 and starts at
    // 20.
    for (MySlider *rapid : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                            ui->horizontalSlider_ReleaseJourney})
        rapid->setMaximum(a / 2);
    // The limits go before the value: a slider clamps its value to the limits in force, so a/2 set
    // first could be cut to those of the previous keyboard.
    ui->horizontalSlider_TriggerTravel->setMinimum(lowest);
    ui->horizontalSlider_TriggerTravel->setMaximum(a);
    ui->horizontalSlider_TriggerTravel->setValue(a / 2);

    m_travelDisplay->setAreaSize(ui->widget_SensitivityShow->width(), ui->widget_SensitivityShow->height());
    m_travelDisplay->setScaleInfo(range.barCount(), range.factor, range.displayDecimals(), m_displayStep);
    m_travelDisplay->setBarWidth(38);
    // The display counts bars of m_displayStep positions, so positions are divided before they are
    // passed on. A lowest travel of 4 with a step of 2 gives bar 2.
    m_travelDisplay->setMinIndex(lowest / m_displayStep);

    for (MySlider *deadZone : {ui->horizontalSlider_DeadZone_Top, ui->horizontalSlider_DeadZone_Bottom}) {
        deadZone->setMaximum(kDeadZoneMaximum);
        deadZone->setValue(kDeadZoneDefault);
    }

    // All six boxes share factor, decimals and divisor and differ in their limits: 1 to a/2 for
    // rapid trigger, lowest to a for the trigger travel, 0 to 10 for the dead zones.
    const int factor = range.boxFactor();
    const int decimals = range.boxDecimals();
    const int divisor = triggerUnits::TravelRange::kBoxDivisor;
    for (DTriggerSettingCustomControl *rapid : {m_pressReleaseBox, m_pressBox, m_releaseBox})
        rapid->setPosNumRange(a / 2, factor, decimals, divisor, 1);
    m_travelBox->setPosNumRange(a, factor, decimals, divisor, lowest);
    m_travelBox->setPosNum(a / 2);
    for (DTriggerSettingCustomControl *deadZone : {m_topDeadZoneBox, m_bottomDeadZoneBox}) {
        deadZone->setZeroAllowed(true);
        deadZone->setPosNumRange(kDeadZoneMaximum, factor, decimals, divisor, 0);
    }

    showBoardValues();

    // setChecked does not emit clicked, so slots tied to a user's click stay quiet. The widgets
    // that depend on the boxes are therefore set by hand further down.
    ui->checkBox_IntensityTracking->setChecked(false);
    ui->checkBox_SecondarySensitivity->setChecked(false);
    // Divided twice, each time rounding down: 45 positions with a step of 2 are 22 bars, with bar
    // 11 in the middle.
    m_travelDisplay->setCenterIndex((a / m_displayStep) / 2);
    m_travelDisplay->setDynamicShowEnabled(false);

    // L starts one position below R: for a total of 40 the three values are 20, 19 and 20.
    m_strengthNum = a / 2;
    m_strengthNum_L = a / 2 - 1;
    m_strengthNum_R = a / 2;

    showRapidTriggerWidgets(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);

    const QString defaultText = triggerUnits::millimetreText(kRapidTriggerDefault, range.factor, range.displayDecimals());
    for (QLabel *label : {ui->label_Journey3, ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5})
        label->setText(defaultText);
    for (MySlider *rapid : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                            ui->horizontalSlider_ReleaseJourney})
        rapid->setValue(kRapidTriggerDefault);
    // The boxes show the default even where the slider already stood on it.
    for (DTriggerSettingCustomControl *rapid : {m_pressReleaseBox, m_pressBox, m_releaseBox})
        rapid->setPosNum(kRapidTriggerDefault);
    // Written directly because setValue emits nothing when a slider already stands on 5, so its
    // handler cannot be relied on to store the value.
    m_strengthNum_QuickTrigger = kRapidTriggerDefault;
    m_strengthNum_QuickTrigger_L = kRapidTriggerDefault;
    m_strengthNum_QuickTrigger_R = kRapidTriggerDefault;

    applyPaintedColours();

    ui->checkBox_QuickTrigger->setChecked(false);
    // Only the page's flag and captions go back; nothing is sent, so ending a calibration on the
    // keyboard is up to the caller.
    m_isCalibrationRunning = false;
    updateCalibrationButtonTexts();

    // Only an explicit 0 selects the old page. capability() gives -1 without a keyboard, which
    // shows the new page here but hides the three buttons below, as they require exactly 1.
    ui->stackedWidget_Calibration->setCurrentWidget(capability(KeyboardState::AnyKeysCalibration) == 0
                                                        ? ui->page_ModeOld
                                                        : ui->page_ModeNew);
    ui->toolButton_Axial->setVisible(capability(KeyboardState::SwitchTypes) == 1);
    ui->toolButton_Rate->setVisible(capability(KeyboardState::RateOfReturn) == 1);
    ui->toolButton_DeadZone->setVisible(capability(KeyboardState::DeadZones) == 1);

    m_currFunctionIndex = -1;
    resetFunctionButtons();
    markFunctionButton(kFunctionTravel);
    m_currFunctionIndex = kFunctionTravel;
    // A reset ends on the travel function whatever was open before, and receivers are told so.
    emit sigTriggerSettingPage_CurrFunction(kFunctionTravel);
    ui->stackedWidget_ALL->setCurrentWidget(ui->page_TravelKeys);

    m_isOperateEnabled = true;
}

void DTriggerSettingPage::applyPaintedColours()
{
    // Colours are read afresh on each call, so calling this after a theme change updates the
    // widgets that take their colours through setters.
    const themeColorInfo t = AppLook::colors();
    m_travelDisplay->setShowColors(themeRgb(t.AllScrollBgColor), themeRgb(t.AllThemeColor),
                                   themeRgb(t.DeviceRightBgColor), themeRgb(t.AllThemeColor),
                                   themeRgb(t.DeviceRightBgColor));
    const QColor handle = themeRgb(t.DeviceSliderEllipseColor);
    const QColor line = themeRgb(t.DeviceSliderHorizontalVerticalColor);
    m_antiShakeSlider->setHandleColor(handle);
    m_rateSlider->setHandleColor(handle);
    m_antiShakeSlider->setLineColor(line);
    m_antiShakeSlider->setScaleColor(line);
    m_rateSlider->setLineColor(line);
    m_rateSlider->setScaleColor(line);
}

void DTriggerSettingPage::showRapidTriggerWidgets(bool shown)
{
    // Visibility only: the state of the check box is kept, and sendPending still reads it while it
    // is hidden.
    ui->checkBox_SecondarySensitivity->setVisible(shown);
    ui->frame_SecondExplain->setVisible(shown);
    ui->stackedWidget->setVisible(shown);
}

void DTriggerSettingPage::showRateIndex(int index)
{
    // The order has to match triggerUnits::rateOfIndex, because the click handlers of these
    // buttons pass the same positions 0 to 3.
    QRadioButton *const radios[] = {ui->radioButton_1K, ui->radioButton_2K, ui->radioButton_4K, ui->radioButton_8K};
    // An index outside 0 to 3, such as a negative one, leaves the selection as it is. setChecked
    // emits no clicked signal, so showing a rate does not send it.
    if (index >= 0 && index < 4)
        radios[index]->setChecked(true);
}

QString DTriggerSettingPage::millimetres(int position) const
{
    const KeyboardState::TravelRange range = travelRange();
    return triggerUnits::millimetreText(position, range.precision, range.decimals());
}

void DTriggerSettingPage::clearLiveTravelDisplay()
{
    m_travelDisplay->setDynamicDepth(0);
}

// ---- the function switch -----------------------------------------------------------------

void DTriggerSettingPage::resetFunctionButtons()
{
    // Built on each call, so tr() gives the captions in the current language; retranslateText
    // relies on that.
    const struct
    {
        CustomButton *button;
        const char *icon;
        QString text;
    } buttons[] = {
        {ui->toolButton_Travel, ":/images/trigger/TravelDef.png", tr("Travel")},
        {ui->toolButton_Axial, ":/images/trigger/AxialDef.png", tr("Axial")},
        {ui->toolButton_Calibration, ":/images/trigger/CalibrationDef.png", tr("Calibration")},
        {ui->toolButton_Rate, ":/images/trigger/RateDef.png", tr("Rate")},
        {ui->toolButton_DeadZone, ":/images/trigger/DeadZoneDef.png", tr("DeadZone")},
    };
    for (const auto &entry : buttons) {
        entry.button->setIconAndText(QString::fromLatin1(entry.icon), entry.text);
        // Clears the shown mark only. The button's own checked state moves with the exclusive
        // group when markFunctionButton checks another one.
        entry.button->setCheckedStatus(false);
    }
}

void DTriggerSettingPage::markFunctionButton(int index)
{
    // Gives null for an id that is not in the group, such as -1, and the call then does nothing.
    auto *button = qobject_cast<CustomButton *>(m_functionButtonGroup ? m_functionButtonGroup->button(index) : nullptr);
    if (!button)
        return;
    button->setCheckedStatus(true);
    button->setChecked(true);
}

void DTriggerSettingPage::rebuildAxialTypeList()
{
    m_axialTypeListLayout = ui->verticalLayout_27;
    // Everything but the last item goes, and the new list is later inserted in front of that item.
    // Starting from two items, one is taken and the loop ends at one.
    while (m_axialTypeListLayout->count() > 1) {
        QLayoutItem *item = m_axialTypeListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // takeAt gives up ownership of the layout item, and deleting the item does not delete its
        // widget, so both are dealt with separately.
        delete item;
    }
    // (the list was in the layout: it is already scheduled for deletion)
    m_axialTypeListPage = new DAxialTypeListShowPage(ui->scrollAreaWidgetContents_2);
    m_axialTypeListLayout->insertWidget(m_axialTypeListLayout->count() - 1, m_axialTypeListPage);
    m_axialTypeListPage->loadAxialTypeList(m_state ? m_state->switchTypes() : QList<int>());
}

void DTriggerSettingPage::onCurIndexChanged_Function(int selIndex)
{
    resetFunctionButtons();
    switch (selIndex) {
    case kFunctionTravel:
        markFunctionButton(kFunctionTravel);
        m_currFunctionIndex = kFunctionTravel;
        ui->stackedWidget_ALL->setCurrentWidget(ui->page_TravelKeys);
        // The reset goes back to defaults each time the travel page is opened, and it reports the
        // function itself, so receivers hear of the travel function twice for this click.
        resetDeviceTriggerData();
        break;
    case kFunctionAxial:
        markFunctionButton(kFunctionAxial);
        m_currFunctionIndex = kFunctionAxial;
        ui->stackedWidget_ALL->setCurrentWidget(ui->page_Axial);
        // Made anew on each visit, so the list follows the switch types of the keyboard open now.
        rebuildAxialTypeList();
        break;
    case kFunctionCalibration:
        markFunctionButton(kFunctionCalibration);
        m_currFunctionIndex = kFunctionCalibration;
        ui->stackedWidget_ALL->setCurrentWidget(ui->page_CalibrationKeys);
        break;
    case kFunctionRate:
        markFunctionButton(kFunctionRate);
        m_currFunctionIndex = kFunctionRate;
        ui->stackedWidget_ALL->setCurrentWidget(ui->page_RateReturn);
        break;
    case kFunctionDeadZone:
        // The page opens with the default on both ends. Sliders and boxes are both set, because a
        // slider already at 5 emits nothing and would leave its box as it was.
        m_isOperateEnabled = false;
        ui->horizontalSlider_DeadZone_Top->setValue(kDeadZoneDefault);
        ui->horizontalSlider_DeadZone_Bottom->setValue(kDeadZoneDefault);
        m_topDeadZoneBox->setPosNum(kDeadZoneDefault);
        m_bottomDeadZoneBox->setPosNum(kDeadZoneDefault);
        m_isOperateEnabled = true;
        markFunctionButton(kFunctionDeadZone);
        m_currFunctionIndex = kFunctionDeadZone;
        ui->stackedWidget_ALL->setCurrentWidget(ui->page_DeadZone);
        break;
    // An id outside the five changes no page; the signals below still go out, with the function
    // that was current before.
    default:
        break;
    }
    emit sigTriggerSettingPage_CurrFunction(m_currFunctionIndex);
    emit sigDragArea_TriggerSettingPage(0, 0, 0, 0);
    const QList<keyboardButCustom *> keys = m_viewKeys ? m_viewKeys->getKeyInfoList() : QList<keyboardButCustom *>();
    for (keyboardButCustom *key : keys) {
        if (!key)
            continue;
        // Each call sets both marks, so leaving the axial or dead-zone function also removes its
        // mark from the keys.
        key->setAxialTypeShowStatus(selIndex == kFunctionAxial);
        key->setDeadZoneShowStatus(selIndex == kFunctionDeadZone);
    }
    qDebug() << "Operate changed [TriggerSetting->NextItem]:" << selIndex;
}

// ---- texts -------------------------------------------------------------------------------

QString DTriggerSettingPage::pressText() const
{
    // The caption comes out as Trigger alone in this edition and as Press(Trigger) in the others,
    // before translation.
    if (AppLook::edition() == QLatin1String(kEditionWithShortCaptions))
        return tr("Trigger");
    //: The caption of a travel: %1 "Press", %2 "Trigger".
    return tr("%1(%2)").arg(tr("Press"), tr("Trigger"));
}

QString DTriggerSettingPage::releaseText() const
{
    if (AppLook::edition() == QLatin1String(kEditionWithShortCaptions))
        return tr("Reset");
    //: The caption of a travel: %1 "Release", %2 "Reset".
    return tr("%1(%2)").arg(tr("Release"), tr("Reset"));
}

void DTriggerSettingPage::setPageTexts()
{
    // These texts replace those of the form, so this has to run after setupUi and after each
    // retranslateUi. QObject::tr looks them up in the QObject context, not in the one of this
    // class, and a translation file has to list them there.
    ui->pushButton_TriggerApply->setText(QObject::tr("Apply"));
    ui->checkBox_IntensityTracking->setText(QObject::tr("Journey tracking"));
    ui->checkBox_SecondarySensitivity->setText(QObject::tr("Sensitivity of pressing and releasing"));
    ui->checkBox_QuickTrigger->setText(QObject::tr("Quick trigger"));
    ui->pushButton_ResetSensitivity->setText(QObject::tr("Reset sensitivity"));
    ui->label->setText(QObject::tr("Key anti shake"));
    ui->label_2->setText(QObject::tr("Rate return"));
    ui->checkBox_CalibrationMode->setText(QObject::tr("Key calibration mode"));
    ui->pushButton_KeyCalibration->setText(QObject::tr("Start calibration"));
    // Depends on m_isCalibrationRunning, so a change of language keeps Stop calibration on the
    // buttons while one is running.
    updateCalibrationButtonTexts();
    // Gives Press(Trigger)/Release(Reset), or Trigger/Reset with the short captions.
    ui->label_3->setText(pressText() + QStringLiteral("/") + releaseText());
    ui->label_4->setText(pressText());
    ui->label_5->setText(releaseText());
    ui->label_QuickExplain->setText(QObject::tr(
        "Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button."));
    ui->label_SecondExplain->setText(QObject::tr(
        "You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting)."));
    ui->label_6->setText(QObject::tr("All keys calibration"));
    ui->label_7->setText(QObject::tr("Keys calibration"));
    ui->label_8->setText(QObject::tr("Key Trigger Travel"));
    ui->label_9->setText(QObject::tr(
        "Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys."));
    ui->label_AxialTypeExplain->setText(
        QObject::tr("When the switch on the keyboard is replaced with the switch shown below, please select the "
                    "corresponding key in the above keyboard area, and then click the button below to switch.")
        + QStringLiteral("\n")
        + QObject::tr("The switch will be displayed in the corresponding color after replacement, and a key "
                      "calibration is required to avoid the impact of the difference of the different coaxial bodies."));
    ui->label_OneKeyCalibration->setText(QStringList{QObject::tr("1.Into key calibration mode first;"),
                                                     QObject::tr("2.Select one key;"),
                                                     QObject::tr("3.Clicked \"Start calibration\";"),
                                                     QObject::tr("4.Press the selected key;"),
                                                     QObject::tr("5.Return key calibration results;")}
                                             .join(QLatin1Char('\n')));
    const QString steps = QStringList{QObject::tr("1.Click the \"Start calibration\" button;"),
                                      QObject::tr("2.Press the keys that needs to be calibrated (Touch the bottom);"),
                                      QObject::tr("3.Wait for the corresponding key to become selecked, and the key "
                                                  "calibration is complete;"),
                                      QObject::tr("4.Click the \"Stop calibration\" button.")}
                              .join(QLatin1Char('\n'));
    ui->label_AllKeysCalibration->setText(steps);
    ui->label_AnyKeysCalibration->setText(steps);
    ui->label_10->setText(QObject::tr("Function:"));
    ui->label_13->setText(QObject::tr("DeadZone"));
    ui->label_12->setText(QObject::tr("Top dead zone"));
    ui->label_11->setText(QObject::tr("Bottom dead zone"));
}

void DTriggerSettingPage::nameControls()
{
    // Each slider and value box by the title above it.
    const struct
    {
        QSlider *slider;
        DTriggerSettingCustomControl *box;
        QLabel *title;
    } values[] = {
        {ui->horizontalSlider_TriggerTravel, m_travelBox, ui->label_8},
        {ui->horizontalSlider_PressReleaseJourney, m_pressReleaseBox, ui->label_3},
        {ui->horizontalSlider_PressJourney, m_pressBox, ui->label_4},
        {ui->horizontalSlider_ReleaseJourney, m_releaseBox, ui->label_5},
        {ui->horizontalSlider_DeadZone_Top, m_topDeadZoneBox, ui->label_12},
        {ui->horizontalSlider_DeadZone_Bottom, m_bottomDeadZoneBox, ui->label_11},
    };
    for (const auto &value : values) {
        // The names are copies of the titles, so they have to be set again whenever the titles
        // change; retranslateText does so after setPageTexts.
        value.slider->setAccessibleName(value.title->text());
        value.box->setValueName(value.title->text());
    }
    m_antiShakeSlider->setAccessibleName(ui->label->text());
    m_rateSlider->setAccessibleName(ui->label_2->text());
    // The question marks show an explanation while the pointer rests on
    // them; the arrows name the travel they stand for.
    for (QToolButton *explain : {ui->toolButton_Explain, ui->toolButton_QuickTriggerExplain,
                                 ui->toolButton_MagneticKeyExplain, ui->toolButton_Explain_2, ui->toolButton_Explain_3})
        explain->setAccessibleName(QObject::tr("Explanation"));
    ui->toolButton_LeftIco->setAccessibleName(QObject::tr("Press"));
    ui->toolButton_RightIco->setAccessibleName(QObject::tr("Release"));
}

void DTriggerSettingPage::setKeyboard(KeyboardState *state)
{
    if (state == m_state)
        return;
    // The null signal and slot stand for all of them: every connection from the old keyboard to
    // this page goes, so its late answers no longer show here.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    // The open keyboard's answers and values, as its session keeps them,
    // and the travel of the key pressed as it happens.
    if (state) {
        connect(state, &KeyboardState::sigKeyTriggerTold, this,
                &DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo);
        connect(state, &KeyboardState::sigAntiShakeChanged, this, &DTriggerSettingPage::showBoardValues);
        connect(state, &KeyboardState::sigRateOfReturnChanged, this, &DTriggerSettingPage::showBoardValues);
        connect(state, &KeyboardState::sigLiveTravel, this, &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);
    }
    // Runs for null too, and then shows 0 and 0K. The travel limits are not touched here; they
    // follow with the next resetDeviceTriggerData.
    showBoardValues();
}

KeyboardState::TravelRange DTriggerSettingPage::travelRange() const
{
    // The default range stands in for a missing keyboard, so callers need no null check.
    return m_state ? m_state->travelRange() : KeyboardState::TravelRange();
}

int DTriggerSettingPage::capability(int which) const
{
    return m_state ? m_state->capabilityValue(KeyboardState::Capability(which)) : -1;
}

void DTriggerSettingPage::showBoardValues()
{
    const int antiShake = m_state ? m_state->antiShake() : 0;
    m_antiShakeSlider->setCurrentPosition(antiShake);
    const int rate = m_state ? m_state->rateOfReturn() : 0;
    // The index can be negative. The radio buttons then keep their selection and the slider goes
    // to position 0, while the label shows the rate itself.
    const int rateIndex = triggerUnits::indexOfRate(rate);
    showRateIndex(rateIndex);
    m_rateSlider->setCurrentPosition(qMax(rateIndex, 0));
    ui->label_AntiShake->setText(QString::number(antiShake));
    ui->label_Rate->setText(QString::number(rate) + QStringLiteral("K"));
}

void DTriggerSettingPage::retranslateText()
{
    // Has to be first: the calls after it put the page's own texts, names and values over what the
    // form writes.
    ui->retranslateUi(this);
    setPageTexts();
    nameControls();
    // Rewriting the captions also clears the marks, so the current function is marked again. A
    // value of -1 marks none.
    resetFunctionButtons();
    if (m_currFunctionIndex >= kFunctionTravel && m_currFunctionIndex <= kFunctionDeadZone)
        markFunctionButton(m_currFunctionIndex);
    ui->label_AntiShake->setText(QString::number(m_state ? m_state->antiShake() : 0));
    ui->label_Rate->setText(QString::number(m_state ? m_state->rateOfReturn() : 0) + QStringLiteral("K"));
    ui->label_Journey3->setText(millimetres(m_strengthNum_QuickTrigger));
    ui->label_PressJourneySecond4->setText(millimetres(m_strengthNum_QuickTrigger_L));
    ui->label_ReleaseJourneySecond5->setText(millimetres(m_strengthNum_QuickTrigger_R));
    // Going through the switch again rebuilds the list in the new language. This is not done for
    // the travel function, where it would reset the values on the page.
    if (m_currFunctionIndex == kFunctionAxial)
        onCurIndexChanged_Function(kFunctionAxial);
}

// ---- help pop-ups ------------------------------------------------------------------------

bool DTriggerSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter and Leave are used, and the event is passed on either way, so the buttons keep
    // their normal behaviour.
    if (event->type() == QEvent::Enter) {
        if (watched == ui->toolButton_Explain)
            onExplainShow();
        else if (watched == ui->toolButton_QuickTriggerExplain)
            theExplainQuickTriggerShow();
        else if (watched == ui->toolButton_MagneticKeyExplain)
            theExplainMagneticKeyShow();
        else if (watched == ui->toolButton_Explain_2)
            onExplainShow_2();
        else if (watched == ui->toolButton_Explain_3)
            onExplainShow_3();
        else if (watched == ui->toolButton_LeftIco || watched == ui->toolButton_RightIco) {
            auto *tip = new DToolTipExplain;
            showExplainTip(static_cast<QWidget *>(watched), tip, 230, 70, 30, 38, 74);
            tip->setTipText(watched == ui->toolButton_LeftIco ? QObject::tr("Press") : QObject::tr("Release"));
        }
    } else if (event->type() == QEvent::Leave) {
        // Hidden, not deleted: the next showExplainTip or the destructor removes it.
        if (m_explainTip)
            m_explainTip->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DTriggerSettingPage::showExplainTip(QWidget *button, QWidget *content, int width, int height, int arrowX, int dx,
                                         int dy)
{
    // Only one pop-up at a time: the one shown before goes.
    if (m_explainTip) {
        m_explainTip->hide();
        m_explainTip->deleteLater();
    }
    auto *tip = new ArrowWidget(1);
    m_explainTip = tip;
    tip->setWidgetSize(width, height);
    tip->setArrowPos(arrowX);
    tip->setCenterWidget(content);
    // The tip ends up above the button. dx is counted left from the middle of the button and dy up
    // from its top edge, since the height added to the anchor is taken off again. For a button of
    // 20 by 20 at (500, 300), dx 38 and dy 74 put the tip at (472, 226); with a height of 70 it
    // ends at 296, 4 above the button.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    tip->move(anchor - QPoint(dx, button->height() + dy));
    tip->show();
}

void DTriggerSettingPage::onExplainShow()
{
    auto *content = new DKeyCalibrationExplainDia(0, this);
    content->setWindowOpacity(1.0);
    // The numbers belong together: in these five methods dy is the height plus 2 and dx the arrow
    // position plus 8. Here 205 follows from 203 and 248 from 240, so a new height needs a new dy
    // as well.
    showExplainTip(ui->toolButton_Explain, content, 360, 203, 240, 248, 205);
}

void DTriggerSettingPage::theExplainQuickTriggerShow()
{
    auto *content = new DKeyCalibrationExplainDia(1, this);
    content->setWindowOpacity(1.0);
    showExplainTip(ui->toolButton_QuickTriggerExplain, content, 310, 173, 30, 38, 175);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    auto *content = new DKeyCalibrationExplainDia(2, this);
    content->setWindowOpacity(1.0);
    showExplainTip(ui->toolButton_MagneticKeyExplain, content, 310, 130, 30, 38, 132);
}

void DTriggerSettingPage::onExplainShow_2()
{
    auto *content = new DKeyCalibrationExplainDia(3, this);
    content->setWindowOpacity(1.0);
    showExplainTip(ui->toolButton_Explain_2, content, 360, 173, 240, 248, 175);
}

void DTriggerSettingPage::onExplainShow_3()
{
    auto *content = new DKeyCalibrationExplainDia(4, this);
    content->setWindowOpacity(1.0);
    showExplainTip(ui->toolButton_Explain_3, content, 360, 223, 240, 248, 225);
}

void DTriggerSettingPage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void DTriggerSettingPage::onTestRuning()
{
    m_travelDisplay->setDynamicDepth(std::rand() % 10);
}

// ---- calibration -------------------------------------------------------------------------

void DTriggerSettingPage::updateCalibrationButtonTexts()
{
    // The two buttons say what their next click does.
    const QString text = m_isCalibrationRunning ? QObject::tr("Stop calibration") : QObject::tr("Start calibration");
    ui->pushButton_KeyCalibration_AllKeys->setText(text);
    ui->pushButton_KeyCalibration_AnyKeys->setText(text);
}

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    // The box has already changed when clicked arrives, so this is the new state.
    emit sigCalibrationMode(ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    emit sigKeyCalibrationStartRuning();
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AllKeys_clicked()
{
    // One flag serves both buttons. It is turned first, so the captions and the 1 or 0 sent below
    // describe the new state.
    m_isCalibrationRunning = !m_isCalibrationRunning;
    updateCalibrationButtonTexts();
    emit sigAllKeysCalibrationMode(0, m_isCalibrationRunning ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AnyKeys_clicked()
{
    m_isCalibrationRunning = !m_isCalibrationRunning;
    updateCalibrationButtonTexts();
    // The first argument tells the two buttons apart: 0 for all keys, 1 for any keys.
    emit sigAllKeysCalibrationMode(1, m_isCalibrationRunning ? 1 : 0);
}

void DTriggerSettingPage::exitCalibrationMode()
{
    if (m_state)
        m_state->setCalibrating(false);
    // A change made by the program emits no clicked signal, so sigCalibrationMode is not sent from
    // here.
    ui->checkBox_CalibrationMode->setChecked(false);
}

void DTriggerSettingPage::resetCalibrationButtons()
{
    m_isCalibrationRunning = false;
    updateCalibrationButtonTexts();
}

// ---- report rate and anti-shake ----------------------------------------------------------

void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    // The slider and the four radio buttons come here with a position, and what is sent is the
    // rate itself. The other control is not moved; both follow when the keyboard's state reports
    // the new rate to showBoardValues.
    const int rate = triggerUnits::rateOfIndex(rateOfReturnNum);
    ui->label_Rate->setText(QString::number(rate) + QStringLiteral("K"));
    emit sigKeyRateOfReturnCurrentNum(rate);
}

void DTriggerSettingPage::on_radioButton_1K_clicked()
{
    onBackCurrentPositionNum_RateOfReturn(0);
}

void DTriggerSettingPage::on_radioButton_2K_clicked()
{
    onBackCurrentPositionNum_RateOfReturn(1);
}

void DTriggerSettingPage::on_radioButton_4K_clicked()
{
    onBackCurrentPositionNum_RateOfReturn(2);
}

void DTriggerSettingPage::on_radioButton_8K_clicked()
{
    onBackCurrentPositionNum_RateOfReturn(3);
}

void DTriggerSettingPage::onBackCurrentPositionNum_Speed(int KeyAntiShakeNum)
{
    // Here the position is the value, with no table in between as there is for the rate.
    ui->label_AntiShake->setText(QString::number(KeyAntiShakeNum));
    emit sigKeyAntiShakeCurrentNum(KeyAntiShakeNum);
}

// ---- dead zones --------------------------------------------------------------------------

void DTriggerSettingPage::onSliderTriggerValue_TopDeadZone(int Value)
{
    // Keeps the box in step during a drag. The request for a report is left to the released
    // handler.
    if (m_topDeadZoneBox)
        m_topDeadZoneBox->setPosNum(Value);
}

void DTriggerSettingPage::onSliderTriggerValue_BottomDeadZone(int Value)
{
    if (m_bottomDeadZoneBox)
        m_bottomDeadZoneBox->setPosNum(Value);
}

void DTriggerSettingPage::onSliderTriggerPressed_TopDeadZone()
{
    // Off for the length of the drag; the released handler switches it on again.
    m_isOperateEnabled = false;
}

void DTriggerSettingPage::onSliderTriggerPressed_BottomDeadZone()
{
    m_isOperateEnabled = false;
}

void DTriggerSettingPage::onSliderTriggerReleased_TopDeadZone()
{
    // The action lasts to the end of the method, so the request is made inside it.
    Action action(this);
    m_isOperateEnabled = true;
    requestDeadZones();
}

void DTriggerSettingPage::onSliderTriggerReleased_BottomDeadZone()
{
    Action action(this);
    m_isOperateEnabled = true;
    requestDeadZones();
}

void DTriggerSettingPage::onPosNumBack_TopDeadZone(int Value)
{
    // The released handler goes along, so a value entered in the box can be reported in the same
    // way as a drag.
    takeBoxValue(ui->horizontalSlider_DeadZone_Top, Value, &DTriggerSettingPage::onSliderTriggerReleased_TopDeadZone);
}

void DTriggerSettingPage::onPosNumBack_BottomDeadZone(int Value)
{
    takeBoxValue(ui->horizontalSlider_DeadZone_Bottom, Value, &DTriggerSettingPage::onSliderTriggerReleased_BottomDeadZone);
}

void DTriggerSettingPage::setDeadZoneValues(int top, int bottom)
{
    // For showing values, not for sending them: the released handlers make the request for a
    // report, and this method does not call them.
    m_isOperateEnabled = false;
    ui->horizontalSlider_DeadZone_Top->setValue(top);
    ui->horizontalSlider_DeadZone_Bottom->setValue(bottom);
    m_topDeadZoneBox->setPosNum(top);
    m_bottomDeadZoneBox->setPosNum(bottom);
    // Set to true whatever it was before, so this must not be called from within another stretch
    // that needs reports off.
    m_isOperateEnabled = true;
}
