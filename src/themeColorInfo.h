#pragma once
// The colour set of a theme, which the data manager reads from the theme
// files (DDataManagerTheme.cpp) and the pages take through AppLook.

#include <QString>

// One colour theme: 51 colours as "r,g,b" or "r,g,b,a" texts and the text
// font family. Pages paste the entries into their style sheets.
struct themeColorInfo
{
    QString TextDefaultColor;
    QString TextHoverColor;
    QString TextCheckedColor;
    QString AllBgColor;
    QString AllThemeColor;
    QString AllScrollBgColor;
    QString AllScrollBarColorDef;
    QString AllScrollBarColorHover;
    QString MainWidgetBgColor;
    QString MainWidgetBorderColor;
    QString MainWidgetTitleColorStart;
    QString MainWidgetTitleColorStop;
    QString DeviceBorderColor;
    QString DeviceLeftBgColor;
    QString DeviceRightBgColor;
    QString DeviceListAreaDefaultBgColor;
    QString DeviceSoftkeyboardButColor;
    QString DeviceSoftkeyboardButDefaultTextColor;
    QString DeviceSliderHorizontalVerticalColor;
    QString DeviceSliderEllipseColor;
    QString MacroBorderColor;
    QString MacroLeftBgColor;
    QString MacroCenterBgColor;
    QString MacroRightBgColor;
    QString MacroListItemTextColor;
    QString MacroListItemSelectedColor;
    QString MacroListItemHoverColor;
    QString SettingsTitleColorStart;
    QString SettingsTitleColorStop;
    QString SettingsBgColor;
    QString SettingsBorderColor;
    QString SettingsControlBorderColor;
    QString SettingsControlDefaultColor;
    QString SettingsControlHoverBgColor;
    QString SettingsControlSelectedBgColor;
    QString UpgradeBgColor;
    QString UpgradeBorderColor;
    QString UpgradeItemBorderColor;
    QString UpgradeProgressBarTopColor;
    QString UpgradeProgressBarBottomColor;
    QString MagneticAxisTravelValueColor;
    QString QuickTriggerPressColor;
    QString QuickTriggerReleaseColor;
    QString QuickTriggerPressAndReleaseColor;
    QString QuickTriggerPressAndReleaseBgColor;
    QString CustomButtonEffectColor;
    QString CustomButtonEffectBorderColor;
    QString CustomButtonSelectBgColor;
    QString CustomButtonHoverBgColor;
    QString CustomButtonLeaveBgColor;
    QString DeviceRightBottomBgColor;
    QString TextFont;

    static constexpr int entryCount = 52;
    // The key of entry i (0-based) in the ThemeColor section of a theme file.
    static const char *keyName(int i);
    // Entry i (0-based); i must lie in 0..51.
    QString &entry(int i);
    const QString &entry(int i) const;

    bool operator==(const themeColorInfo &other) const;
    bool operator!=(const themeColorInfo &other) const { return !(*this == other); }
};
