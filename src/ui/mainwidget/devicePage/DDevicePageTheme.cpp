// The device page's colour theme and language.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "ui_DDevicePage.h"
#include "ui_DDevicePageKeyboard.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DeviceTileList.h"
#include "ui/mainwidget/devicePage/FeaturePageStack.h"
#include "deviceDiscovery/deviceRecords.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/KeyboardStateBanner.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DNoticeBanner.h"
#include "ui/widgets/themeColor.h"

#include <QLabel>

#include <QTimer>

namespace {

// Milliseconds between a theme update and the call of onScrollSheetSet.
constexpr int kScrollSheetDelayMs = 200;

// Turns a theme entry into a colour with the given alpha, from 0 (clear) to 255 (opaque).
QColor withAlpha(const QString &entry, int alpha)
{
    QColor colour = ThemeColor::opaque(entry);
    colour.setAlpha(alpha);
    return colour;
}

// The font comes in by value, so the caller's copy keeps its size and can be used again for
// another label.
QFont sized(QFont font, int pointSize)
{
    font.setPointSize(pointSize);
    return font;
}

// The whole id has to match, number and suffix together; an id that merely contains one of these
// does not count.
bool editionHidesLighting(const QString &appId)
{
    return appId == QLatin1String("35_EDN015") || appId == QLatin1String("40_EDN016");
}

bool editionHasBackgroundImage(const QString &appId)
{
    // Static, so the list is built on the first call and reused by later ones.
    static const QStringList editions = {
        QStringLiteral("107_EDN001"), QStringLiteral("108_EDN002"), QStringLiteral("109_EDN003"),
        QStringLiteral("110_EDN004"), QStringLiteral("111_EDN005"), QStringLiteral("115_EDN006"),
        QStringLiteral("116_EDN007"), QStringLiteral("121_EDN008"), QStringLiteral("122_EDN009"),
        QStringLiteral("125_EDN010"), QStringLiteral("131_EDN011"), QStringLiteral("132_EDN012"),
    };
    return editions.contains(appId);
}

} // namespace

// Puts all texts into the current language. The form's own retranslateUi has to run first, because
// it writes the form's default texts over whatever was set at run time; the calls after it put the
// page's own texts back.
void DDevicePage::retranslateText()
{
    ui->retranslateUi(this);
    applyCompanyLink(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));
    setNoKeyboardHintText();
    // The keyboard half may not be built yet; its labels can be reached only through m_half.
    if (m_half)
        retranslateKeyboardHalf();

    // The buttons are reset first and the current page's button is checked after that; in the
    // other order the reset could undo the check.
    resetPageButtons();
    m_featurePages->checkButtonOf(m_currentFeaturePage);
    m_tiles->retranslateText();
    if (m_keyboardView)
        m_keyboardView->updateLanguage();
    // The pages are told whether a device tile is selected at the moment.
    m_featurePages->retranslatePages(m_tiles->currentTile() != nullptr);
}

// Needs m_half to exist, which retranslateText tests before calling. Whatever shows the keyboard's
// state is either saved before the form's retranslateUi and written back, or worked out again
// after it.
void DDevicePage::retranslateKeyboardHalf()
{
    // The form's texts come back in their defaults; the connection mode and
    // the zoom factor are the keyboard's state, not texts to translate.
    const QString mode = m_half->label_Mode->text();
    const QString zoom = m_half->label_Multiple->text();
    // retranslateUi wants the widget the form was set up on, reached here as the parent of the
    // form's outer layout.
    m_half->retranslateUi(m_half->layout_HaveDevice->parentWidget());
    m_half->label_Mode->setText(mode);
    m_half->label_Multiple->setText(zoom);
    m_half->pushButton_Reset->setText(tr("Reset"));
    // The "..." beside the profile list opens the profile menu.
    m_half->pushButton_ProfileOperate->setAccessibleName(tr("Profile menu"));
    // The profile list and the banner show state as well, so they are asked to draw it again once
    // the form's defaults are in.
    m_profileBar->showProfileFileState();
    m_stateBanner->showState();

    m_half->widget_MoveTip->setMinimumWidth(750);
    const HallEffectRelay *relay = m_featurePages->builtHallEffect();
    // Without a built Hall effect page there is no relay to ask, and the tip falls back to the
    // calibration text for 0.
    m_half->widget_MoveTip->setText(relay ? relay->moveTipText() : HallEffectRelay::calibrationTipText(0));
    const ::KeyboardState *shown = shownState();

    // No shown state counts as -1, the same as a state whose mode is -1: the frame is hidden and
    // its label left alone.
    const int gamePad = shown ? shown->gamePadMode() : -1;
    if (gamePad == -1) {
        m_half->frame_10->hide();
    } else {
        // Mode 0 hides the frame but still fills the label; 1 and 2 show both. A mode outside the
        // range, such as 3, shows the frame with an empty label, so gamePadText is asked only for
        // 0 to 2.
        m_half->frame_10->setVisible(gamePad != 0);
        m_half->label_GamePadMode->setText(gamePad >= 0 && gamePad <= 2
                                               ? tr(qPrintable(deviceRecords::gamePadText(gamePad)))
                                               : QString());
    }
}

// Reads fonts and colours afresh from the data manager and hands them to each part of the page, so
// it can be run again after every theme change. The style sheets name their object (QFrame#frame)
// to keep a rule from spreading to child widgets.
void DDevicePage::updateThemeStyle()
{
    DDataManager *data = DDataManager::instance();
    const QFont bold = data->getAppFont(0);
    const QFont normal = data->getAppFont(1);
    const themeColorInfo t = data->getThemeColorInfo();

    applyCompanyLink(t.TextCheckedColor);
    // An alpha of 200 lets a little of the page show through the toast, while its text is fully
    // opaque.
    m_toast->setBackgroundColor(withAlpha(t.AllBgColor, 200));
    m_toast->setTextColor(withAlpha(t.TextCheckedColor, 255));
    QFont toastFont(t.TextFont);
    // Sized in pixels, unlike the labels below, which use point sizes.
    toastFont.setPixelSize(24);
    m_toast->setTextFont(toastFont);
    if (m_dragArea) {
        // The drag area takes three separate numbers, so the theme entry is split into red, green
        // and blue first.
        int rgb[3] = {0, 0, 0};
        ThemeColor::components(t.TextCheckedColor, rgb);
        m_dragArea->setRectColor(rgb[0], rgb[1], rgb[2]);
    }
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(t.DeviceLeftBgColor));
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}").arg(t.TextDefaultColor));
    // The placeholders are numbered, not positional: %1 is the border colour, used twice, and %2
    // the background, although %2 comes first in the text.
    ui->frame_Url->setStyleSheet(QStringLiteral("QFrame#frame_Url{ background-color: rgb(%2); border:none; "
                                                "border-top:3px solid rgb(%1); border-right:3px solid rgb(%1);}")
                                     .arg(t.DeviceBorderColor, t.DeviceRightBottomBgColor));
    ui->frame_11->setStyleSheet(QStringLiteral("QFrame#frame_11{ background-color: rgb(%2); border:none; "
                                               "border-top:3px solid rgb(%1); border-right:3px solid rgb(%1);}")
                                    .arg(t.DeviceBorderColor, t.DeviceRightBgColor));
    ui->label_Url->setStyleSheet(QStringLiteral("QLabel#label_Url{color: rgb(%1);}").arg(t.TextCheckedColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{\tbackground-color: rgb(%1); }").arg(t.DeviceLeftBgColor));
    // Kept in a member because it is not applied here. %1 is a bare colour list and needs the
    // rgb() around it, while %2 and %3 come from ThemeColor::css and are put in as they are.
    m_scrollStyle =
        QStringLiteral("QScrollBar:vertical{ background:transparent; width:4px; margin:3px 0px 3px 0px; }"
                       "QScrollBar::handle:vertical{ background:%2; min-height:20px; border-radius:2px; }"
                       "QScrollBar::handle:vertical:hover{ background:%3; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height:0px; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background:rgb(%1); "
                       "border-radius:3px; }")
            .arg(t.AllScrollBgColor, ThemeColor::css(t.AllScrollBarColorDef), ThemeColor::css(t.AllScrollBarColorHover));
    m_tiles->updateThemeStyle();
    ui->frame_Right->setStyleSheet(QStringLiteral("QFrame#frame_Right{ background-color: rgb(%1); }").arg(t.DeviceRightBgColor));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{ color: rgb(%1);}").arg(t.TextCheckedColor));
    m_noKeyboardHint->setStyleSheet(
        QStringLiteral("QLabel#label_NoKeyboardHint{ color: rgb(%1);}").arg(t.TextDefaultColor));
    // Skipped until the keyboard half exists.
    if (m_half)
        styleKeyboardHalf();
    ui->label_Tip->setFont(sized(bold, 20));
    ui->label->setFont(sized(normal, 12));

    // With this as the context object, Qt drops the pending call if the page is destroyed within
    // the delay.
    QTimer::singleShot(kScrollSheetDelayMs, this, &DDevicePage::onScrollSheetSet);

    if (m_keyboardView)
        m_keyboardView->updateThemeColor();
    // Every key button gets the trigger colours in a fixed order: travel value, press, release,
    // press and release, then the background of the last.
    for (keyboardButCustom *button : m_viewKeys->getKeyInfoList()) {
        button->setTriggerShowColor(withAlpha(t.MagneticAxisTravelValueColor, 255),
                                    withAlpha(t.QuickTriggerPressColor, 255), withAlpha(t.QuickTriggerReleaseColor, 255),
                                    withAlpha(t.QuickTriggerPressAndReleaseColor, 255),
                                    withAlpha(t.QuickTriggerPressAndReleaseBgColor, 255), t.TextFont);
        button->setThemeColor(QColor(220, 40, 45, 255), withAlpha(t.TextCheckedColor, 255));
        button->setLightShowEnabled(true);
    }

    m_featurePages->updateThemeStyle();

    // Decided by the same rule on each theme update, from the edition and the open keyboard's
    // model.
    ui->toolButton_LightConfig->setVisible(lightButtonShown(data->getAppId()));
}

// Needs m_half, as tested by updateThemeStyle. Besides the colours it sets the move tip back to
// the calibration text for 0 and hides it, so a theme update takes down a tip that is on screen.
void DDevicePage::styleKeyboardHalf()
{
    DDataManager *data = DDataManager::instance();
    const QFont normal = data->getAppFont(1);
    const themeColorInfo t = data->getThemeColorInfo();
    m_half->widget_MoveTip->setTextFont(QStringLiteral("Microsoft Yahei"), 12);
    // Alpha 1 of 255: the background is all but invisible.
    m_half->widget_MoveTip->setBackground(QColor(0, 0, 0, 1));
    m_half->widget_MoveTip->setForeground(withAlpha(t.TextCheckedColor, 255));
    m_half->widget_MoveTip->setText(HallEffectRelay::calibrationTipText(0));
    m_half->widget_MoveTip->hide();
    m_profileBar->updateThemeStyle();
    m_stateBanner->banner()->setColours(t.TextCheckedColor, t.TextCheckedColor);
    m_half->label_Mode->setStyleSheet(QStringLiteral("QLabel#label_Mode{ color: rgb(%1);}").arg(t.TextCheckedColor));
    m_half->label_GamePadMode->setStyleSheet(
        QStringLiteral("QLabel#label_GamePadMode{ color: rgb(%1);}").arg(t.TextCheckedColor));
    m_half->widget_RightBottom->setStyleSheet(QStringLiteral("QWidget#widget_RightBottom{ background-color: rgb(%2); "
                                                             "border:none; border-top:3px solid rgb(%1);}")
                                                  .arg(t.DeviceBorderColor, t.DeviceRightBottomBgColor));
    m_half->label_Mode->setFont(sized(normal, 13));
    m_half->label_GamePadMode->setFont(sized(normal, 13));
    // Other editions get no style sheet here, so frame_32 keeps the look it has.
    if (editionHasBackgroundImage(data->getAppId()))
        m_half->frame_32->setStyleSheet(QStringLiteral("QFrame#frame_32{border-image: url(:/images/BgImage.png);}"));
}

bool DDevicePage::lightButtonShown(const QString &appId) const
{
    // The edition and the open keyboard's model (any, while none is open)
    // both decide.
    KeyboardSession *open = m_sessions ? m_sessions->current() : nullptr;
    // The edition can only take the button away: 35_EDN015 hides it whatever keyboard is open. For
    // other editions a missing session counts as a yes, and an open model needs the LightPage
    // feature.
    return !editionHidesLighting(appId)
           && (!open || KeyboardModels::has(open->model(), KeyboardModels::LightPage));
}
