// The lighting page: construction, the effect buttons and the controls
// each effect uses, loading and storing the light record of an effect, the
// light-mode reports, the switch between the key light and the side light,
// the keyboard's own changes, the texts, the swatches and the hover tip.

#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "DDataManager.h"
#include "lightSettings/LightProfileStore.h"
#include "lightSettings/lightEffectTable.h"
#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"
#include "ui/mainwidget/devicePage/lightConfig/SVColorArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/DToolTipExplain.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/sliderCustomWidget.h"
#include "ui/widgets/themeColor.h"

#include "lightEngine/lightEffectEngine.h"
#include "ui/widgets/appLook.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>

using namespace lightEffects;

namespace {

// A swatch is a label the page makes a button of: a screen reader finds a
// button, whose press chooses the colour as a click does.
const char *const kSwatchProperty = "lightsSwatch";

// Gives a marked label the role and press action of a button. It holds no state and chooses no
// colour: the press is replayed as mouse events, so the page's event filter stays the one place
// where a swatch is chosen.
class SwatchAccessible : public QAccessibleWidget
{
public:
    explicit SwatchAccessible(QWidget *swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        // The press comes first as the main action, while the widget's own actions, such as taking
        // the focus, remain available.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Actions other than the press belong to the base class, which knows how to carry them
        // out.
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        const QPointF centre = QRectF(widget()->rect()).center();
        // sendEvent delivers at once and passes through the page's eventFilter, which picks the
        // colour on this press. The release after it has no button held, so the label sees a
        // complete click.
        QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

// Qt asks the factory about objects of all kinds. Null for anything but a marked widget lets Qt go
// on to its other factories.
QAccessibleInterface *swatchAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(kSwatchProperty).toBool())
        return new SwatchAccessible(widget);
    return nullptr;
}

// Looks the name up when called, in the translation context of this page, so the texts have to be
// fetched again after a change of language.
QString effectName(const char *name)
{
    return QCoreApplication::translate("DLightsConfigPage", name);
}

// A code missing from the effect table gives an empty text, so callers can put the result straight
// into a label.
QString keyboardEffectName(int code)
{
    const KeyboardEffect *effect = keyboardEffectByCode(code);
    return effect ? effectName(effect->name) : QString();
}

QString sideEffectName(int code)
{
    const SideEffect *effect = sideEffectByCode(code);
    return effect ? effectName(effect->name) : QString();
}

} // namespace

// A clock or settings object passed in replaces the shared one. The order of the steps matters:
// the form comes first, then the wheel, sliders and groups, and nameControls last, because it uses
// the sliders, the wheel and the swatch colours made before it.
DLightsConfigPage::DLightsConfigPage(QWidget *parent, std::shared_ptr<tavrin::Clock> clock, DDataManager *settings)
    : QWidget(parent), ui(new Ui::DLightsConfigPage), m_clock(clock ? std::move(clock) : tavrin::Clock::system()),
      m_dataManager(settings ? settings : DDataManager::instance()), m_sensingRecord(std::make_unique<hardwareSensingInfoData>())
{
    // A function-local static is initialised once, so a second page does not install the factory
    // again.
    static const bool swatchesAccessible = [] {
        QAccessible::installFactory(swatchAccessible);
        return true;
    }();
    Q_UNUSED(swatchesAccessible)
    ui->setupUi(this);
    // Needs the labels made by setupUi, and fills m_swatchColors, which nameControls and
    // eventFilter read later.
    initColorSwatches();
    setConstructorTexts();

    for (QWidget *shown : {ui->pushButton_Left, ui->pushButton_Right, ui->pushButton_Up, ui->pushButton_Down,
                           ui->pushButton_Gather, ui->pushButton_Dispersion})
        shown->show();
    // This is only the starting state; showControls decides on each direction button again for the
    // effect that is loaded.
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);

    // The range edits take whole numbers 0 to 100, the colour edits 0 to 255.
    for (QLineEdit *range : {ui->lineEdit_NormalRangeStart, ui->lineEdit_NormalRangeEnd, ui->lineEdit_OrangeRangeStart,
                             ui->lineEdit_OrangeRangeEnd, ui->lineEdit_RedRangeStart, ui->lineEdit_RedRangeEnd})
        range->setValidator(new QIntValidator(0, 100, range));
    for (QLineEdit *channel : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        channel->setValidator(new QIntValidator(0, 255, channel));
    fillSensorTypes();
    // Under the expanded effects: why the keys of a computed effect stay
    // dark.
    m_effectNotice = new QLabel(ui->frame_A);
    m_effectNotice->setObjectName(QStringLiteral("label_EffectNotice"));
    m_effectNotice->setWordWrap(true);
    m_effectNotice->setFixedWidth(ui->toolButton_MusicalRhythm->minimumWidth());
    // Its height follows its text (updateEffectNotice), so the column's
    // layout need not ask it for a height for its width.
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_effectNotice->setSizePolicy(fixed);
    m_effectNotice->hide();
    styleEffectNotice(AppLook::colors());
    ui->verticalLayout_9->addWidget(m_effectNotice);

    m_colorWheel = new SVColorArea(ui->frame_Color);
    ui->horizontalLayout_22->addWidget(m_colorWheel);
    // The wheel's frame is never narrower than the wheel: in a right-to-left
    // layout the wheel would reach past the colour column's edge.
    ui->frame_Color->setMinimumSize(ui->frame_Color->minimumSize().expandedTo(m_colorWheel->size()));
    connect(m_colorWheel, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_colorWheel, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_colorWheel, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);

    buildSliders();
    buildEffectGroups();

    DDataManager *data = m_dataManager;
    connect(data, &DDataManager::sigGetPcHardwareSensingInfoOk, this, &DLightsConfigPage::onGetPcHardwareSensingInfoOk);
    connect(data, &DDataManager::sigHardwareSensingColorChanged, this,
            &DLightsConfigPage::onHardwareSensingColorChanged);

    // The swatches are one Tab stop: the arrows move among them, and Space
    // or Return chooses one as a click does.
    for (QLabel *swatch : findChildren<QLabel *>(QRegularExpression(QStringLiteral("^label_Color\\d\\d$")))) {
        // The factory recognises a swatch by this property, so it is set before anything gives the
        // label its accessible name.
        swatch->setProperty(kSwatchProperty, true);
        swatch->setFocusPolicy(Qt::TabFocus);
        swatch->installEventFilter(this);
    }
    keyboardOperation::makeSingleTabStop(ui->frame_10);
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
    createScreenAreaPicker();
    nameControls();
}

// Running work is stopped before the form goes, because the scheduled calls would otherwise act on
// widgets that are being destroyed.
DLightsConfigPage::~DLightsConfigPage()
{
    stopScreenColour();
    if (m_dragFrame)
        m_clock->cancel(m_dragFrame);
    if (m_customModeReport)
        m_clock->cancel(m_customModeReport);
    // The tip window is created without a parent, so nothing else deletes it with the page.
    if (m_tipWindow)
        delete m_tipWindow.data();
    delete ui;
}

// Builds both sliders from one table, so they differ only in their frame, layout, slot and
// starting position. The member pointers are written through the table's pointer to pointer.
void DLightsConfigPage::buildSliders()
{
    const themeColorInfo theme = AppLook::colors();
    struct
    {
        QFrame *frame;
        QLayout *layout;
        sliderCustomWidget **slider;
        void (DLightsConfigPage::*slot)(int);
        int start;
    } const sliders[] = {
        {ui->frame_SliderBrightness, ui->horizontalLayout_19, &m_brightnessSlider,
         &DLightsConfigPage::onBackCurrentPositionNum_Brightness, 2},
        {ui->frame_SliderSpeed, ui->horizontalLayout_18, &m_speedSlider, &DLightsConfigPage::onBackCurrentPositionNum_Speed,
         3},
    };
    for (const auto &entry : sliders) {
        auto *slider = new sliderCustomWidget(entry.frame);
        entry.layout->addWidget(slider);
        connect(slider, &sliderCustomWidget::sigBackCurrentPositionNum, this, entry.slot);
        slider->setSliderSize(140, 40);
        slider->setMargin(6);
        // Five positions are a starting value. reloadProfileLightMode and switchLightKind set the
        // level counts of the connected light before they show a record.
        slider->setPositionNum(5);
        slider->setCurrentPosition(entry.start);
        // A Tab stop that steps with the arrow keys.
        slider->setFocusPolicy(Qt::StrongFocus);
        // The page sees the press and the release of a drag, and of a key.
        slider->installEventFilter(this);
        *entry.slider = slider;
    }
    // Has to follow the loop, since it dereferences both slider members.
    setSliderColours(theme);
}

void DLightsConfigPage::setSliderColours(const themeColorInfo &theme)
{
    for (sliderCustomWidget *slider : {m_brightnessSlider, m_speedSlider}) {
        slider->setHandleColor(ThemeColor::opaque(theme.DeviceSliderEllipseColor));
        slider->setLineColor(ThemeColor::opaque(theme.DeviceSliderHorizontalVerticalColor));
        slider->setScaleColor(ThemeColor::opaque(theme.DeviceSliderHorizontalVerticalColor));
    }
}

// Ties the buttons to ids: the effect ids come from the tables and reach
// onCurIndexChanged_KB_LightMode and onCurIndexChanged_Side_LightMode, which turn them back into
// codes. A table entry whose button is not in the form is skipped.
void DLightsConfigPage::buildEffectGroups()
{
    m_keyboardGroup = new QButtonGroup(this);
    for (const KeyboardEffect &effect : keyboardEffects()) {
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(effect.button)))
            m_keyboardGroup->addButton(button, effect.groupId);
    }
    m_keyboardGroup->addButton(ui->toolButton_CustomLed, kExpanderId);
    // idClicked reports clicks, not setChecked, so this first mark loads no record and sends
    // nothing to the keyboard.
    ui->toolButton_Static->setChecked(true);
    connect(m_keyboardGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_KB_LightMode);

    m_sideGroup = new QButtonGroup(this);
    for (const SideEffect &effect : sideEffects()) {
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(effect.button)))
            m_sideGroup->addButton(button, effect.groupId);
    }
    ui->toolButton_SideStatic->setChecked(true);
    connect(m_sideGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    setModeButtonPictures(kKeyboardLight);
    setModeButtonPictures(kSideLight);

    m_colourGroup = new QButtonGroup(this);
    // The ids are what onCurIndexChanged_LightTopOrBottomColor tests: 0 loads the first colour of
    // the record, 1 the second.
    m_colourGroup->addButton(ui->pushButton_TopColor, 0);
    m_colourGroup->addButton(ui->pushButton_BottomColor, 1);
    connect(m_colourGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);
    ui->pushButton_TopColor->setChecked(true);

    m_directionGroup = new QButtonGroup(this);
    // The place in this array is the direction number: it is the button's id, the value stored in
    // the record and the bit tested in showControls. Both arrays must therefore keep the same
    // order, with Right as 0 and Left as 1.
    const QPushButton *directions[] = {ui->pushButton_Right, ui->pushButton_Left, ui->pushButton_Up,
                                       ui->pushButton_Down, ui->pushButton_Dispersion, ui->pushButton_Gather,
                                       ui->pushButton_CW, ui->pushButton_UnCW};
    for (int id = 0; id < 8; ++id)
        m_directionGroup->addButton(const_cast<QPushButton *>(directions[id]), id);
    connect(m_directionGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_LedDirection);
    ui->pushButton_Left->setChecked(true);
}

// Runs in the constructor and again after retranslateUi, which puts the form's own texts back and
// would otherwise win over these.
void DLightsConfigPage::setConstructorTexts()
{
    ui->label_LightMode->setText(tr("Static"));
    ui->label->setText(tr("Type:"));
    ui->label_24->setText(tr("Brightness:"));
    ui->label_25->setText(tr("Speed:"));
    ui->label_26->setText(tr("Direction:"));
    ui->label_2->setText(tr("Full color"));
    ui->label_3->setText(tr("Top color"));
    ui->label_4->setText(tr("Bottom color"));
    ui->label_23->setText(tr("Custom light"));
    ui->label_9->setText(tr("Select the desktop color collection area:"));
    nameScreenAreaPicker();
    ui->label_5->setText(tr("Sensing Type:"));
    ui->label_6->setText(tr("Bottom color") + QLatin1Char(':'));
    ui->label_7->setText(tr("Level:"));
    ui->label_10->setText(tr("Low"));
    ui->label_11->setText(tr("Middle"));
    ui->label_12->setText(tr("High"));
    ui->label_8->setText(tr("Range:"));
}

void DLightsConfigPage::nameControls()
{
    // The switch between the keyboard's light and the side light, by the
    // words of its tip; the two effects shown as pictures, by their names.
    ui->toolButton_LightSelectTypeChanged->setAccessibleName(tr("Keyboard/Ambient"));
    // These two show a picture and no text, so the name also goes into the tool tip for users who
    // can see it.
    for (QToolButton *effect : {ui->toolButton_Snack, ui->toolButton_MouseDPI}) {
        const QString name = keyboardEffectName(effect == ui->toolButton_Snack ? kSnake : kDpi);
        effect->setAccessibleName(name);
        effect->setToolTip(name);
    }
    const struct
    {
        QWidget *control;
        QString name;
    } named[] = {
        {m_brightnessSlider, tr("Brightness")},
        {m_speedSlider, tr("Speed")},
        {ui->pushButton_Left, tr("Left")},
        {ui->pushButton_Right, tr("Right")},
        {ui->pushButton_Up, tr("Up")},
        {ui->pushButton_Down, tr("Down")},
        {ui->pushButton_Gather, tr("Gather")},
        {ui->pushButton_Dispersion, tr("Dispersion")},
        {ui->pushButton_CW, tr("Clockwise")},
        {ui->pushButton_UnCW, tr("Anticlockwise")},
        // The colour controls by the words under or beside them.
        {ui->checkBox_FullColorMode, tr("Full color")},
        {ui->pushButton, tr("Full color")},
        {ui->pushButton_TopColor, tr("Top color")},
        {ui->pushButton_BottomColor, tr("Bottom color")},
        {ui->lineEdit_R, QObject::tr("Red")},
        {ui->lineEdit_G, QObject::tr("Green")},
        {ui->lineEdit_B, QObject::tr("Blue")},
        {ui->pushButton_BackgroundColor, tr("Bottom color")},
        {ui->pushButton_LowColor, tr("Low")},
        {ui->pushButton_MiddleColor, tr("Middle")},
        {ui->pushButton_HighColor, tr("High")},
        //: A field of a sensing level's range; %1 the level (Low, Middle, High).
        {ui->lineEdit_NormalRangeStart, tr("%1 from").arg(tr("Low"))},
        //: A field of a sensing level's range; %1 the level (Low, Middle, High).
        {ui->lineEdit_NormalRangeEnd, tr("%1 to").arg(tr("Low"))},
        {ui->lineEdit_OrangeRangeStart, tr("%1 from").arg(tr("Middle"))},
        {ui->lineEdit_OrangeRangeEnd, tr("%1 to").arg(tr("Middle"))},
        {ui->lineEdit_RedRangeStart, tr("%1 from").arg(tr("High"))},
        {ui->lineEdit_RedRangeEnd, tr("%1 to").arg(tr("High"))},
        // The sensor list by the caption beside it (it may offer no sensor).
        {ui->comboBox_HardwareSensingType,
         ui->label_5->text().remove(QLatin1Char(':')).remove(QChar(0xFF1A)).trimmed()},
    };
    // A null control is passed over, so an entry does no harm while its widget is absent.
    for (const auto &entry : named) {
        if (entry.control)
            entry.control->setAccessibleName(entry.name);
    }
    m_colorWheel->setAccessibleName(tr("Color wheel"));
    // The swatches by their place in the rows, with their colour.
    for (int n = 0; n < m_swatchColors.size(); ++n) {
        // The number is padded to two digits to match the form's names: n = 0 looks for
        // label_Color01 and n = 19 for label_Color20.
        auto *swatch = findChild<QLabel *>(QStringLiteral("label_Color%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        if (!swatch)
            continue;
        //: A swatch of the lighting page; %1 its number (1 to 20).
        swatch->setAccessibleName(tr("Color %1").arg(n + 1));
        swatch->setAccessibleDescription(SVColorArea::describeColour(ThemeColor::opaque(m_swatchColors.at(n))));
    }
}

// ---- the profile's store ----------------------------------------------------------------------

LightProfileStore *DLightsConfigPage::lightStore() const
{
    // Asked anew on each use rather than kept, so the page follows a change of controller and
    // works without one. Callers must be ready for null.
    return m_controller ? m_controller->lightStore() : nullptr;
}

// A store can exist without a file behind it. Loading and storing of light records go ahead only
// when this is true; otherwise the page works on a record in memory.
bool DLightsConfigPage::hasProfileFile() const
{
    const LightProfileStore *store = lightStore();
    return store && store->hasFile();
}

// ---- what the device page tells the page ---------------------------------------------------------

void DLightsConfigPage::setProfileNumber(int profile)
{
    // Only notes the number and marks the sensing settings as stale. The page keeps showing the
    // old record until reloadProfileLightMode or a choice of effect loads from the new profile.
    m_profileNumber = profile;
    m_sensingLoaded = false;
}

void DLightsConfigPage::setController(KeyboardController *controller)
{
    // The controller names the keyboard's profile file of the moment.
    m_controller = controller;
    // Another keyboard means another profile file, so sensing settings read earlier no longer
    // count.
    m_sensingLoaded = false;
}

void DLightsConfigPage::setSupportedLightModes(const lightModeSupportInfo &keyboard, const lightModeSupportInfo &side)
{
    // Kept beyond this call: the level counts later set the slider ranges and the brightness of
    // new records, and an empty side list blocks the switch to the side light.
    m_keyboardModeSupport = keyboard;
    m_sideModeSupport = side;

    // The keyboard's own effects show when it lists them; Custom and the
    // screen and sensor effects keep their place whatever the list holds.
    for (const KeyboardEffect &effect : keyboardEffects()) {
        if (effect.code == kCustom || effect.code >= kMusicRhythm)
            continue;
        // The DPI button stays hidden even when the keyboard lists that effect; the others follow
        // the list.
        if (auto *button = findChild<QWidget *>(QLatin1String(effect.button)))
            button->setVisible(effect.code != kDpi && keyboard.modeCodes.contains(effect.code));
    }
    ui->toolButton_MusicalRhythm->show();
    ui->toolButton_CustomLed->show();

    for (const SideEffect &effect : sideEffects()) {
        if (auto *button = findChild<QWidget *>(QLatin1String(effect.button)))
            button->setVisible(side.modeCodes.contains(effect.code));
    }
    ui->frame_B->setVisible(!side.modeCodes.isEmpty());

    // Comes last because the show() of the same button further up would undo it.
    if (AppLook::edition() == QLatin1String("8_EDN020"))
        ui->toolButton_MusicalRhythm->hide();
}

// ---- effect buttons ---------------------------------------------------------------------------

void DLightsConfigPage::setModeButtonPictures(int kind)
{
    // Refreshes picture and name and clears the mark of each button of one kind. A caller that
    // wants the current effect marked has to do so afterwards, as selectModeButton does.
    if (kind == kKeyboardLight) {
        for (const KeyboardEffect &effect : keyboardEffects()) {
            if (auto *button = findChild<CustomButton *>(QLatin1String(effect.button))) {
                button->setIconAndText(QLatin1String(effect.picture), effectName(effect.name));
                button->setCheckedStatus(false);
            }
        }
        ui->toolButton_CustomLed->setIconAndText(QLatin1String(expanderPicture()), effectName(expanderName()));
        ui->toolButton_CustomLed->setCheckedStatus(false);
        return;
    }
    for (const SideEffect &effect : sideEffects()) {
        if (auto *button = findChild<CustomButton *>(QLatin1String(effect.button))) {
            button->setIconAndText(QLatin1String(effect.picture), effectName(effect.name));
            button->setCheckedStatus(false);
        }
    }
}

void DLightsConfigPage::markKeyboardButton(int code)
{
    const KeyboardEffect *effect = keyboardEffectByCode(code);
    if (!effect)
        return;
    auto *button = findChild<QAbstractButton *>(QLatin1String(effect->button));
    // DPI is left out of the checked state of the group, though its button still gets the marked
    // look below.
    if (button && code != kDpi)
        button->setChecked(true);
    if (auto *custom = qobject_cast<CustomButton *>(button))
        custom->setCheckedStatus(true);
    // An expanded effect sits behind the expander, so the expander is marked as well and shows
    // where the active effect is found.
    if (isExpandedEffect(code))
        ui->toolButton_CustomLed->setCheckedStatus(true);
}

void DLightsConfigPage::selectModeButton(int kind)
{
    // Clears the old marks first, so exactly the effect in m_keyboardModeCode or m_sideModeCode is
    // marked afterwards.
    setModeButtonPictures(kind);
    if (kind == kKeyboardLight) {
        // The expander stays marked beside the expanded effect's button.
        const bool exclusive = m_keyboardGroup->exclusive();
        // An exclusive group refuses to uncheck its checked button, so exclusivity is off while
        // all are cleared, then put back as it was.
        m_keyboardGroup->setExclusive(false);
        for (QAbstractButton *button : m_keyboardGroup->buttons())
            button->setChecked(false);
        m_keyboardGroup->setExclusive(exclusive);
        markKeyboardButton(m_keyboardModeCode);
        ui->label_LightMode->setText(keyboardEffectName(m_keyboardModeCode));
        return;
    }
    // The side group stays exclusive here, so checking the new button unchecks the old one without
    // a loop.
    if (const SideEffect *effect = sideEffectByCode(m_sideModeCode)) {
        if (auto *button = findChild<CustomButton *>(QLatin1String(effect->button))) {
            button->setChecked(true);
            button->setCheckedStatus(true);
        }
    }
    ui->label_LightMode->setText(sideEffectName(m_sideModeCode));
}

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    // Must come before the code and the record change: a held slider still has values to store,
    // and they belong to the effect being left.
    endSliderDrag();
    ui->frame_D->hide();
    m_keyboardModeCode = keyboardCodeForGroupId(indexSel, m_keyboardModeCode);
    // Hidden only when the new effect is none of the expanded ones: hiding
    // it under the focused effect button (chosen from the keyboard) would
    // send the focus away into the settings below.
    ui->frame_LightsExpand->setVisible(isExpandedEffect(m_keyboardModeCode));
    // Ends the following of the screen for whichever effect was active; it starts again below only
    // when the desktop colour is chosen.
    stopScreenColour();
    setModeButtonPictures(kKeyboardLight);
    ui->stackedWidget_LightSetingAbout->setCurrentWidget(ui->page_ColorSetting);

    if (m_keyboardModeCode == kCustom) {
        ui->frame_D->show();
        // A choice by the user begins at the first slot. applyDeviceCustomLightChange clears the
        // flag for its call, so that the slot the keyboard reported survives.
        if (m_selectFirstSlotOnCustom)
            m_usingCustomIndex = 0;
        loadCustomLightList();
    }
    qDebug() << "Operate changed Start [LightsConfig->NextItem]:" << m_keyboardModeCode;

    // Reads the record for the code set above into m_colorInfo. The controls shown, the signals
    // and the report below all build on it, so nothing that uses the record may move ahead of this
    // line.
    loadLightConfig(kKeyboardLight);
    showKeyboardModeParameters(m_keyboardModeCode);
    if (m_keyboardModeCode == kDesktopColor) {
        ui->stackedWidget_LightSetingAbout->setCurrentWidget(ui->page_DesktopColor);
        startScreenColour();
    } else if (m_keyboardModeCode == kHardwareSensing) {
        ui->stackedWidget_LightSetingAbout->setCurrentWidget(ui->page_HardwareSensingColor);
        loadHardwareSensingConfig();
    }
    updateEffectNotice();
    // The keys show what the chosen sensor reads now, dark when it reads
    // nothing; the profile and the keyboard's own record keep the stored
    // colour.
    int sensedLevel = 0;
    // The sensed colour goes into a separate copy. m_colorInfo keeps the stored colour, and it is
    // m_colorInfo that is sent to the keyboard at the end.
    const colorInfoData shownOnKeys =
        m_keyboardModeCode == kHardwareSensing ? withSensedColour(m_colorInfo, &sensedLevel) : m_colorInfo;

    // The chosen scheme is announced before the effect, so a receiver of the effect signal already
    // knows which custom light is meant.
    if (m_keyboardModeCode == kCustom && m_currentCustomLightItem)
        emit sigCustomLightItemHaveChanged(m_currentCustomLightItem->getUsingFlagIndex(),
                                           m_currentCustomLightItem->getCustomLightIndex(),
                                           m_currentCustomLightItem->getCustomLightName());
    // Starts the picture on the keys; the sensed level is set after it because it applies to the
    // effect that has just been selected.
    emit sigSelectCurrentLightTypeIndex_KB(m_keyboardModeCode, shownOnKeys);
    if (sensedLevel > 0)
        lightEffectEngine::showSensedLevel(sensedLevel);
    // The record names its own light. The check keeps a side-light record from going out as the
    // answer to a choice of keyboard effect.
    if (m_colorInfo.lightKind == kKeyboardLight)
        sendLightModeReport(m_colorInfo);
    qDebug() << "Operate changed Over [LightsConfig]";
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    // As with the keyboard effects, an open drag is finished while m_colorInfo still holds the
    // record it changed.
    endSliderDrag();
    m_sideModeCode = sideCodeForGroupId(indexSel);
    loadLightConfig(kSideLight);
    showSideModeParameters(m_sideModeCode);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideModeCode, m_colorInfo);
    if (m_colorInfo.lightKind == kSideLight)
        sendLightModeReport(m_colorInfo);
}

// ---- the record of an effect ---------------------------------------------------------------

void DLightsConfigPage::loadLightConfig(int kind)
{
    // The code must already be set by the caller; this method takes it from the member that
    // belongs to the kind.
    const int code = kind == kKeyboardLight ? m_keyboardModeCode : m_sideModeCode;
    // Without a profile file the pointer stays null, so the page falls through to a new record and
    // skips each write.
    LightProfileStore *store = hasProfileFile() ? lightStore() : nullptr;
    colorInfoData stored{};
    if (store && store->readLightRecord(m_profileNumber, kind, code, &stored)) {
        // The profile keeps what the keyboard is sent (Static without full
        // colour), so that both say what the picture shows.
        m_colorInfo = effectiveRecord(stored);
        // Written back only when the full colour flag was adjusted, so merely opening an effect
        // does not rewrite an unchanged record.
        if (m_colorInfo.fullColor != stored.fullColor)
            storeRecord();
    } else {
        // The first use of an effect in a profile: a default record is made to fit the keyboard's
        // brightness levels and added, so later changes find something to store into. If adding
        // fails, the page still shows and uses the record.
        m_colorInfo = newLightRecord(kind, code, m_keyboardModeSupport.brightnessLevelCount);
        if (store && store->addLightRecord(m_profileNumber, m_colorInfo) != LightProfileStore::Outcome::Stored) {
            qDebug() << "The light settings of effect" << code << "could not be added to profile" << m_profileNumber;
            emit sigSomeMessageTip_LightsConfigPage(tr("The light setting could not be saved"));
        }
    }
    showRecord();
    // The mark in the profile is what effectInUse reads back on the next load. A failure is only
    // logged, because the effect itself is already loaded and shown.
    if (store && store->markEffectInUse(m_profileNumber, kind, code) != LightProfileStore::Outcome::Stored)
        qDebug() << "The effect in use could not be marked in profile" << m_profileNumber;
    selectModeButton(kind);
}

void DLightsConfigPage::showRecord()
{
    const colorInfoData &r = m_colorInfo;
    // Both pending colours are filled, not just the one on show. saveLightConfig(0) copies the
    // pair into the record, so a stale bottom colour would be carried from one effect into the
    // next when the top colour is changed.
    m_pendingTopColor[0] = r.color1R;
    m_pendingTopColor[1] = r.color1G;
    m_pendingTopColor[2] = r.color1B;
    m_pendingBottomColor[0] = r.color2R;
    m_pendingBottomColor[1] = r.color2G;
    m_pendingBottomColor[2] = r.color2B;
    ui->checkBox_FullColorMode->setChecked(r.fullColor == 1);

    m_colorWheel->resetRingPosition();
    // The current colour is the top one, and the top button is checked further down to match; the
    // two have to stay in step.
    m_currentRed = r.color1R;
    m_currentGreen = r.color1G;
    m_currentBlue = r.color1B;
    ui->lineEdit_R->setText(QString::number(r.color1R));
    ui->lineEdit_G->setText(QString::number(r.color1G));
    ui->lineEdit_B->setText(QString::number(r.color1B));
    m_lastChannelValue[0] = r.color1R;
    m_lastChannelValue[1] = r.color1G;
    m_lastChannelValue[2] = r.color1B;
    setPreviewSheet(r.color1R, r.color1G, r.color1B);
    m_colorWheel->markColour(QColor(r.color1R, r.color1G, r.color1B));
    setColourButtonSheet(ui->pushButton_TopColor, r.color1R, r.color1G, r.color1B);
    setColourButtonSheet(ui->pushButton_BottomColor, r.color2R, r.color2G, r.color2B);
    ui->pushButton_TopColor->setChecked(true);

    const bool exclusive = m_directionGroup->exclusive();
    // Clears all directions first, so that a direction number without a button leaves none checked
    // rather than the one of the previous effect.
    m_directionGroup->setExclusive(false);
    for (QAbstractButton *button : m_directionGroup->buttons())
        button->setChecked(false);
    m_directionGroup->setExclusive(exclusive);
    if (QAbstractButton *direction = m_directionGroup->button(r.direction))
        direction->setChecked(true);

    // The record counts levels from 1 and the slider from 0: speed 3 is shown at position 2. The
    // slider slots add the 1 back.
    m_speedSlider->setCurrentPosition(r.speed - 1);
    m_brightnessSlider->setCurrentPosition(r.brightness - 1);
    // For sensing, the second colour of the record is the background of the keys. The kind is
    // tested too, because m_keyboardModeCode keeps its value while a side-light record is shown.
    if (m_keyboardModeCode == kHardwareSensing && r.lightKind == kKeyboardLight) {
        m_sensingBackground[0] = r.color2R;
        m_sensingBackground[1] = r.color2G;
        m_sensingBackground[2] = r.color2B;
        setSensingButtonSheet(ui->pushButton_BackgroundColor, QColor(r.color2R, r.color2G, r.color2B));
    }
}

bool DLightsConfigPage::storeRecord()
{
    // True here means that there is nothing to report, so a page without a profile goes on working
    // with its own record.
    if (!hasProfileFile())
        return true; // no keyboard's profile to keep it in
    LightProfileStore *store = lightStore();
    // Copied now because the record may be replaced further down, and the read back must ask for
    // the same effect.
    const int kind = m_colorInfo.lightKind;
    const int code = m_colorInfo.modeCode;
    // A record deleted behind the page is not added again here.
    if (store->storeLightRecord(m_profileNumber, m_colorInfo) == LightProfileStore::Outcome::Stored)
        return true;
    qDebug() << "The light settings of effect" << code << "could not be stored in profile" << m_profileNumber;
    emit sigSomeMessageTip_LightsConfigPage(tr("The light setting could not be saved"));
    // What the profile holds is shown, used and sent again.
    colorInfoData stored{};
    // On failure m_colorInfo goes back to what the profile holds. Callers must therefore use the
    // member after this call, not a copy taken before it.
    if (store->readLightRecord(m_profileNumber, kind, code, &stored)) {
        m_colorInfo = stored;
        showRecord();
    }
    return false;
}

void DLightsConfigPage::announceAndSend(int lightConfigChangedFrom)
{
    // The number tells the receivers what changed: 0 colours, 1 full colour, 2 brightness, 3
    // speed, 4 direction. The changes made by the keyboard itself use -1 and -2 and emit the
    // signal without this method.
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, m_colorInfo);
    sendLightModeReport(m_colorInfo);
}

void DLightsConfigPage::saveLightConfig(int lightConfigChangedFrom)
{
    // While the wheel is held down the colour is still moving, so nothing is written or sent for
    // the steps in between.
    if (m_isColorAreaPressed)
        return;
    // Only a colour change takes over the pending colours. For the other reasons the caller has
    // already put its one new value into m_colorInfo.
    if (lightConfigChangedFrom == 0) {
        m_colorInfo.color1R = m_pendingTopColor[0];
        m_colorInfo.color1G = m_pendingTopColor[1];
        m_colorInfo.color1B = m_pendingTopColor[2];
        m_colorInfo.color2R = m_pendingBottomColor[0];
        m_colorInfo.color2G = m_pendingBottomColor[1];
        m_colorInfo.color2B = m_pendingBottomColor[2];
    }
    // Storing comes first because a failure puts the stored values back into m_colorInfo. What is
    // announced and sent next is then what the profile really holds.
    const bool stored = storeRecord();
    announceAndSend(lightConfigChangedFrom);
    // The extra signal for the custom light goes out only for a colour that was kept, so the keys
    // do not take one that the profile refused.
    if (stored && m_colorInfo.modeCode == kCustom && m_colorInfo.lightKind == kKeyboardLight
        && lightConfigChangedFrom == 0)
        emit sigLightConfigHaveChanged_Custom(0, m_colorInfo);
}

// ---- slider drags ---------------------------------------------------------------------------

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    if (m_colorInfo.brightness == currPositionIndex + 1 && m_sliderHeld)
        return; // the slider reports the same step again while it moves
    // Position 0 is level 1, so position 2 is kept as brightness 3. When the slider is not held,
    // an unchanged value is still passed on and saved.
    m_colorInfo.brightness = currPositionIndex + 1;
    sliderMoved(2);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    if (m_colorInfo.speed == currPositionIndex + 1 && m_sliderHeld)
        return;
    // The mirror of the brightness slot, with reason 3 so that receivers can tell the two apart.
    m_colorInfo.speed = currPositionIndex + 1;
    sliderMoved(3);
}

void DLightsConfigPage::sliderMoved(int lightConfigChangedFrom)
{
    if (m_isColorAreaPressed)
        return; // taken with the colour when the wheel is let go
    // A step outside a drag has no release that would store it later, so it is stored and sent
    // straight away.
    if (!m_sliderHeld) {
        saveLightConfig(lightConfigChangedFrom);
        return;
    }
    // During a drag the new value sits only in m_colorInfo. These flags tell the timer that there
    // is something to send and endSliderDrag that there is something to store.
    m_dragReason = lightConfigChangedFrom;
    m_dragChanged = true;
    m_dragSendPending = true;
    // The first step goes out at once and starts the timer; steps made while it runs wait for it.
    // Three quick steps within one kFrameMs give two reports: the first step, then the last, as
    // the middle one is overwritten.
    if (!m_dragFrame)
        sendDragFrame();
}

void DLightsConfigPage::sendDragFrame()
{
    // The timer has fired or was never started, so its handle is cleared before anything else.
    // sliderMoved reads 0 as free to send.
    m_dragFrame = 0;
    // A frame without a new step ends the chain: no timer is left running while the slider is held
    // still, and the next step starts a new one.
    if (!m_dragSendPending)
        return;
    m_dragSendPending = false;
    announceAndSend(m_dragReason);
    // Scheduled after the send, so two reports of a drag are at least one frame apart.
    m_dragFrame = m_clock->schedule(kFrameMs, this, [this] { sendDragFrame(); });
}

// Called on release and on loss of focus, and also before the page loads another record. With no
// drag open it returns at once, so callers need not test first.
void DLightsConfigPage::endSliderDrag()
{
    if (!m_sliderHeld)
        return;
    m_sliderHeld = false;
    // A frame still waiting would send again after the drag is over, so it is cancelled; the
    // pending flag read below covers the step it would have carried.
    if (m_dragFrame) {
        m_clock->cancel(m_dragFrame);
        m_dragFrame = 0;
    }
    // The flags are copied and cleared before the store is called, so the next drag begins clean.
    // Afterwards a report goes out if the last step was unsent, or if storing failed, because the
    // values put back then differ from those already sent.
    const bool changed = m_dragChanged;
    const bool unsent = m_dragSendPending;
    m_dragChanged = false;
    m_dragSendPending = false;
    if (!changed)
        return;
    // The drag ends where it was let go: stored once, and sent if its last
    // step has not gone out yet.
    if (!storeRecord() || unsent)
        announceAndSend(m_dragReason);
}

// ---- direction and full colour ---------------------------------------------------------------

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    // Also makes the buttons agree with the index when the slot is called from code, where no
    // click has checked one.
    const bool exclusive = m_directionGroup->exclusive();
    m_directionGroup->setExclusive(false);
    for (QAbstractButton *button : m_directionGroup->buttons())
        button->setChecked(false);
    m_directionGroup->setExclusive(exclusive);
    if (QAbstractButton *button = m_directionGroup->button(selIndex))
        button->setChecked(true);
    // The button id is the direction number of the record, so it is stored without a conversion.
    m_colorInfo.direction = selIndex;
    saveLightConfig(4);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    // The record holds the flag as a number, which showRecord compares with 1.
    m_colorInfo.fullColor = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    saveLightConfig(1);
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    // Choosing which colour to edit only loads it into the edits, the preview and the wheel. The
    // record is unchanged, so nothing is stored or sent.
    if (selIndex == 0) {
        m_currentRed = m_colorInfo.color1R;
        m_currentGreen = m_colorInfo.color1G;
        m_currentBlue = m_colorInfo.color1B;
    } else {
        m_currentRed = m_colorInfo.color2R;
        m_currentGreen = m_colorInfo.color2G;
        m_currentBlue = m_colorInfo.color2B;
    }
    ui->lineEdit_R->setText(QString::number(m_currentRed));
    ui->lineEdit_G->setText(QString::number(m_currentGreen));
    ui->lineEdit_B->setText(QString::number(m_currentBlue));
    // Moved along with the edits, so that the value remembered for each channel belongs to the
    // colour now being edited and not to the other one.
    m_lastChannelValue[0] = m_currentRed;
    m_lastChannelValue[1] = m_currentGreen;
    m_lastChannelValue[2] = m_currentBlue;
    setPreviewSheet(m_currentRed, m_currentGreen, m_currentBlue);
    m_colorWheel->resetRingPosition();
    m_colorWheel->markColour(QColor(m_currentRed, m_currentGreen, m_currentBlue));
}

// ---- light-mode reports ---------------------------------------------------------------------------

void DLightsConfigPage::sendLightModeReport(const colorInfoData &record)
{
    // Each report of this page passes through here, so without a controller the page can still be
    // used and simply sends nothing.
    if (m_controller)
        m_controller->sendLightMode(record);
}

// Takes the record by value, so that setting the kind does not alter the caller's copy.
void DLightsConfigPage::sendSideLightConfig(colorInfoData record)
{
    record.lightKind = kSideLight;
    sendLightModeReport(record);
}

// ---- controls per effect ------------------------------------------------------------------

void DLightsConfigPage::showControls(bool brightness, bool speed, bool colours, unsigned directions)
{
    ui->frame_Brightness->setVisible(brightness);
    ui->frame_Speed->setVisible(speed);
    // The whole row goes when the effect has no direction, instead of leaving a caption beside no
    // buttons.
    ui->frame_DirectionMain->setVisible(directions != 0);
    const QPushButton *buttons[] = {ui->pushButton_Right, ui->pushButton_Left, ui->pushButton_Up,
                                    ui->pushButton_Down, ui->pushButton_Dispersion, ui->pushButton_Gather,
                                    ui->pushButton_CW, ui->pushButton_UnCW};
    // Bit number and button id are the same: a mask of 3 has bits 0 and 1 set and shows Right and
    // Left only.
    for (int id = 0; id < 8; ++id)
        const_cast<QPushButton *>(buttons[id])->setVisible(directions & (1u << id));
    ui->frame_23->setVisible(colours);
    ui->frame_25->setVisible(colours);
}

void DLightsConfigPage::showKeyboardModeParameters(int code)
{
    const EffectControls c = keyboardEffectControls(code);
    showControls(c.brightness, c.speed, c.colours, c.directions);
}

void DLightsConfigPage::showSideModeParameters(int code)
{
    const EffectControls c = sideEffectControls(code);
    showControls(c.brightness, c.speed, c.colours, c.directions);
}

// ---- the profile's effect, and the keyboard's own changes -------------------------------------------

void DLightsConfigPage::setViewKeys(keyboardViewKeys *keys)
{
    m_viewKeys = keys;
}

QList<keyboardButCustom *> DLightsConfigPage::viewKeyList() const
{
    // Without a view the list is empty, so loops over the keys do nothing and need no check of
    // their own.
    return m_viewKeys ? m_viewKeys->getKeyInfoList() : QList<keyboardButCustom *>();
}

void DLightsConfigPage::reloadProfileLightMode()
{
    // The values of an open drag belong to the record now in m_colorInfo, so they are settled
    // before another one is loaded.
    endSliderDrag();
    for (keyboardButCustom *button : viewKeyList()) {
        if (button)
            button->setLightShowEnabled(true);
    }
    m_isKeyboardShown = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    // The level counts come before the record is loaded, because showRecord places the handles and
    // a position needs its scale first.
    m_speedSlider->setPositionNum(m_keyboardModeSupport.speedLevelCount);
    m_brightnessSlider->setPositionNum(m_keyboardModeSupport.brightnessLevelCount);
    ui->frame_D->hide();
    const bool exclusive = m_keyboardGroup->exclusive();
    // All effect buttons are released here, so an effect that the page does not show leaves none
    // of them checked.
    m_keyboardGroup->setExclusive(false);
    for (QAbstractButton *button : m_keyboardGroup->buttons())
        button->setChecked(false);
    m_keyboardGroup->setExclusive(exclusive);

    m_keyboardModeCode = effectInUse(kKeyboardLight);
    const KeyboardEffect *effect = keyboardEffectByCode(m_keyboardModeCode);
    // Leaves before anything is loaded or sent: m_colorInfo, the controls and the keyboard stay as
    // they were.
    if (!effect || m_keyboardModeCode == kDpi) {
        qDebug() << "The profile's keyboard effect" << m_keyboardModeCode << "is not one the page shows";
        return;
    }
    // Takes the same path as a click, so the record is loaded, the keys are redrawn and the report
    // is sent. No click has checked the button, which is why that follows separately.
    onCurIndexChanged_KB_LightMode(effect->groupId);
    if (QAbstractButton *button = m_keyboardGroup->button(effect->groupId))
        button->setChecked(true);
}

int DLightsConfigPage::effectInUse(int kind) const
{
    const LightProfileStore *store = lightStore();
    // Gives -1 without a store. The callers look the code up in the effect tables and fall back to
    // Static or stop when it is not found.
    return store ? store->effectInUse(m_profileNumber, kind) : -1;
}

// Changes which light the page shows and edits. Apart from the end of an open drag it sends no
// light-mode report, because the effect in use on the keyboard stays the same.
void DLightsConfigPage::switchLightKind(bool toKeyboard)
{
    endSliderDrag();
    if (!toKeyboard) {
        ui->frame_D->hide();
        // Side light and keyboard light can have different numbers of levels, so the scales are
        // changed before loadLightConfig places the handles.
        m_speedSlider->setPositionNum(m_sideModeSupport.speedLevelCount);
        m_brightnessSlider->setPositionNum(m_sideModeSupport.brightnessLevelCount);
        m_isKeyboardShown = false;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLightMode);
        m_sideModeCode = effectInUse(kSideLight);
        if (!sideEffectByCode(m_sideModeCode))
            m_sideModeCode = kStatic; // a profile without side light settings
        loadLightConfig(kSideLight);
        showSideModeParameters(m_sideModeCode);
        ui->stackedWidget_LightSetingAbout->setCurrentWidget(ui->page_ColorSetting);
        // A running screen-colour effect keeps following its area.
        ui->frame_LightsExpand->hide();
        updateEffectNotice();
        return;
    }
    m_speedSlider->setPositionNum(m_keyboardModeSupport.speedLevelCount);
    m_brightnessSlider->setPositionNum(m_keyboardModeSupport.brightnessLevelCount);
    m_isKeyboardShown = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    m_keyboardModeCode = effectInUse(kKeyboardLight);
    // An effect the table does not know is replaced by Static before loading, since
    // loadLightConfig would otherwise create a record for that code.
    if (!keyboardEffectByCode(m_keyboardModeCode))
        m_keyboardModeCode = kStatic;
    loadLightConfig(kKeyboardLight);
    showKeyboardModeParameters(m_keyboardModeCode);
    ui->frame_D->setVisible(m_keyboardModeCode == kCustom);
    // Hidden first and shown again only for the three expanded effects below, so that it does not
    // stay open from an earlier choice.
    ui->frame_LightsExpand->hide();
    if (m_keyboardModeCode == kMusicRhythm) {
        ui->stackedWidget_LightSetingAbout->setCurrentWidget(ui->page_ColorSetting);
        ui->frame_LightsExpand->show();
    } else if (m_keyboardModeCode == kDesktopColor) {
        ui->stackedWidget_LightSetingAbout->setCurrentWidget(ui->page_DesktopColor);
        ui->frame_LightsExpand->show();
    } else if (m_keyboardModeCode == kHardwareSensing) {
        ui->stackedWidget_LightSetingAbout->setCurrentWidget(ui->page_HardwareSensingColor);
        ui->frame_LightsExpand->show();
        // The ranges shown and used are the profile's.
        loadHardwareSensingConfig();
    }
    updateEffectNotice();
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    // Only the way to the side light is blocked. The way back to the keyboard's light stays open
    // even if the list of side effects has become empty.
    if (m_isKeyboardShown && m_sideModeSupport.modeCodes.isEmpty()) {
        emit sigSomeMessageTip_LightsConfigPage(tr("The device has no atmosphere lamp"));
        return;
    }
    switchLightKind(!m_isKeyboardShown);
}

void DLightsConfigPage::applyDeviceLightConfigChange(int hidType, int ledType)
{
    Q_UNUSED(ledType)
    m_isKeyboardShown = hidType != 0;
    ui->frame_D->hide();
    // The switch shows the light the keyboard changed, read from the
    // profile (the device link has stored the keyboard's values there).
    switchLightKind(hidType == 0);
    // Only the signal is emitted and no report is sent, because the values came from the keyboard
    // and are there already. The -1 lets receivers tell this from a change made on the page.
    emit sigLightConfigHaveChanged(-1, m_colorInfo);
}

void DLightsConfigPage::applyDeviceCustomLightChange(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    m_usingCustomIndex = usingCustomIndex;
    ui->frame_D->show();
    // Down for the one call below, which would otherwise reset m_usingCustomIndex to 0 and show
    // the first slot instead of the reported one. It has to be raised again directly after the
    // call.
    m_selectFirstSlotOnCustom = false;
    onCurIndexChanged_KB_LightMode(kCustomId);
    m_selectFirstSlotOnCustom = true;
    emit sigLightConfigHaveChanged(-2, m_colorInfo);
}

// ---- texts ----------------------------------------------------------------------------------

void DLightsConfigPage::updateLanguageTexts()
{
    // Resets each text to that of the form, so it runs first and the page's own captions, names
    // and values are laid over it.
    ui->retranslateUi(this);
    setConstructorTexts();
    nameControls();
    fillSensorTypes();
    updateEffectNotice();
    // The form's texts put its own numbers into the edits: the page's
    // values are shown again.
    ui->lineEdit_R->setText(QString::number(m_currentRed));
    ui->lineEdit_G->setText(QString::number(m_currentGreen));
    ui->lineEdit_B->setText(QString::number(m_currentBlue));
    showSensingRanges();
    if (m_isKeyboardShown) {
        // The buttons carry translated names and are filled again, which also clears their marks;
        // hence the marking that follows.
        setModeButtonPictures(kKeyboardLight);
        // Without a known effect the texts fall back to Wave, for display only: m_keyboardModeCode
        // is left alone.
        const int code = keyboardEffectByCode(m_keyboardModeCode) ? m_keyboardModeCode : kWave;
        markKeyboardButton(code);
        ui->label_LightMode->setText(keyboardEffectName(code));
    } else {
        setModeButtonPictures(kSideLight);
        const int code = sideEffectByCode(m_sideModeCode) ? m_sideModeCode : kWave;
        if (auto *button = findChild<CustomButton *>(QLatin1String(sideEffectByCode(code)->button)))
            button->setCheckedStatus(true);
        ui->label_LightMode->setText(sideEffectName(code));
    }
}

// ---- swatches and the tip ---------------------------------------------------------------------

void DLightsConfigPage::initColorSwatches()
{
    // The order is that of the labels: entry 0 belongs to label_Color01 and entry 19 to
    // label_Color20. eventFilter finds the colour of a swatch by this number, so the list and the
    // labels must stay in step.
    m_swatchColors = QStringList{"255,0,0",     "255,85,0",    "255,170,0",   "255,255,0",  "170,255,170",
                                 "85,255,85",   "0,255,0",     "0,255,85",    "0,255,170",  "0,255,255",
                                 "0,170,255",   "0,85,255",    "0,0,255",     "85,0,255",   "170,0,255",
                                 "255,0,255",   "255,85,255",  "255,170,255", "0,0,0",      "255,255,255"};
    const QString sheet = QStringLiteral("\t\t\tQLabel\t\t\t{\t\t\t\tbackground-color: rgb(%1, %2, %3);\t\t\t\t"
                                         "border-radius:7px;\t\t\t}\t\t\tQLabel:hover\t\t\t{\t\t\t\tborder: 2px solid "
                                         "rgb(%4);\t\t\t\tborder-radius:7px;\t\t\t}\t\t");
    for (int n = 0; n < m_swatchColors.size(); ++n) {
        auto *swatch = findChild<QLabel *>(QStringLiteral("label_Color%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        // "255,85,0" becomes three parts that fill %1 to %3. Each entry needs all three, as they
        // are read without a check.
        const QStringList rgb = m_swatchColors.at(n).split(QLatin1Char(','));
        if (swatch)
            swatch->setStyleSheet(sheet.arg(rgb.at(0), rgb.at(1), rgb.at(2), m_swatchCheckedBorderColor));
    }
}

void DLightsConfigPage::selectSwatchColor(const QString &colour)
{
    // Clears the wheel's ring position first, so that no place from an earlier pick remains beside
    // the new colour.
    m_colorWheel->resetRingPosition();
    onColorItemSelcSignal(ThemeColor::opaque(colour));
}

// The filter sees an event before the widget does. This is how a press can open a drag before the
// slider reports its first step. Apart from the keys that choose a swatch, events are passed on
// and the widgets keep their normal behaviour.
bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->toolButton_LightSelectTypeChanged) {
        if (event->type() == QEvent::Enter)
            showModeTip();
        else if (event->type() == QEvent::Leave && m_tipWindow)
            m_tipWindow->hide();
    } else if (watched == m_brightnessSlider || watched == m_speedSlider) {
        // A key that steps the slider is a drag from its press to its
        // release: sent at most once a frame while held, stored when let go.
        const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        const auto *key = keyEvent ? static_cast<const QKeyEvent *>(event) : nullptr;
        // Only keys that move the slider open a drag; Tab, for one, must not leave the slider
        // marked as held.
        const bool stepKey = key && sliderCustomWidget::isStepKey(key);
        // The flag makes sliderMoved collect steps instead of storing each one. Loss of focus also
        // ends the drag, since the release may then go to another widget, while the releases that
        // auto-repeat produces for a held key are ignored.
        if (event->type() == QEvent::MouseButtonPress || (stepKey && event->type() == QEvent::KeyPress))
            m_sliderHeld = true;
        else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusOut
                 || (stepKey && event->type() == QEvent::KeyRelease && !key->isAutoRepeat()))
            endSliderDrag();
    } else if (watched->objectName().startsWith(QLatin1String("label_Color"))) {
        // "label_Color" has 11 characters, so label_Color07 gives 7. A name without a number gives
        // 0 and is turned away by the range check below.
        const int n = watched->objectName().midRef(11).toInt();
        if (n < 1 || n > m_swatchColors.size())
            return QWidget::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonPress) {
            // The list counts from 0 and the labels from 1. The press itself is not consumed and
            // still reaches the label.
            selectSwatchColor(m_swatchColors.at(n - 1));
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<const QKeyEvent *>(event);
            const bool choose = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
                || key->key() == Qt::Key_Enter;
            // The keypad flag is masked out so that the keypad's Enter counts as a plain key. With
            // Ctrl, Alt or Shift the key is passed on.
            if (choose && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                // A held key chooses once.
                if (!key->isAutoRepeat())
                    selectSwatchColor(m_swatchColors.at(n - 1));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DLightsConfigPage::showModeTip()
{
    // One tip window, made on the first hover.
    if (!m_tipWindow) {
        // Made without a parent, as a window of its own; the page's destructor deletes it.
        auto *text = new DToolTipExplain;
        m_tipWindow = new ArrowWidget(1, nullptr);
        m_tipWindow->setWidgetSize(260, 70);
        m_tipWindow->setArrowPos(30);
        m_tipWindow->setCenterWidget(text);
    }
    // Colour and text are set on each hover, so the one window that is kept follows a change of
    // theme or language.
    if (auto *text = m_tipWindow->findChild<DToolTipExplain *>()) {
        text->setTextColor(m_textDefaultRgb[0], m_textDefaultRgb[1], m_textDefaultRgb[2]);
        text->setTipText(tr("Keyboard/Ambient"));
    }
    QToolButton *button = ui->toolButton_LightSelectTypeChanged;
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // The top lies 74 px above the button: with a height of 70 the tip ends 4 px over it. For a
    // button 30 px high whose bottom is at y 200, the tip starts at 96 and ends at 166, above the
    // button's top at 170.
    m_tipWindow->move(bottomCentre - QPoint(37, button->height() + 74));
    m_tipWindow->show();
}

void DLightsConfigPage::onScrollSheetSet()
{
    // Applies the sheet held in m_scrollBarStyle, so that member has to be set before this is
    // called.
    ui->widget_4->setStyleSheet(m_scrollBarStyle);
}
