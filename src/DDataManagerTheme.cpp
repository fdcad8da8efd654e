// Theme colour sets: the five theme files, the loader and its alpha rule,
// and the fonts built from the theme's font family.

#include "DDataManager.h"

#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QSettings>

namespace {

// Entry i here names the ini key for member i of kThemeEntries, so both tables must keep the same
// order. "TextFont" has to stay last, because setThemeIndex() treats everything before it as a
// colour.
const char *const kThemeKeys[themeColorInfo::entryCount] = {
    "TextDefaultColor", "TextHoverColor", "TextCheckedColor", "AllBgColor", "AllThemeColor",
    "AllScrollBgColor", "AllScrollBarColorDef", "AllScrollBarColorHover", "MainWidgetBgColor",
    "MainWidgetBorderColor", "MainWidgetTitleColorStart", "MainWidgetTitleColorStop", "DeviceBorderColor",
    "DeviceLeftBgColor", "DeviceRightBgColor", "DeviceListAreaDefaultBgColor", "DeviceSoftkeyboardButColor",
    "DeviceSoftkeyboardButDefaultTextColor", "DeviceSliderHorizontalVerticalColor", "DeviceSliderEllipseColor",
    "MacroBorderColor", "MacroLeftBgColor", "MacroCenterBgColor", "MacroRightBgColor", "MacroListItemTextColor",
    "MacroListItemSelectedColor", "MacroListItemHoverColor", "SettingsTitleColorStart", "SettingsTitleColorStop",
    "SettingsBgColor", "SettingsBorderColor", "SettingsControlBorderColor", "SettingsControlDefaultColor",
    "SettingsControlHoverBgColor", "SettingsControlSelectedBgColor", "UpgradeBgColor", "UpgradeBorderColor",
    "UpgradeItemBorderColor", "UpgradeProgressBarTopColor", "UpgradeProgressBarBottomColor",
    "MagneticAxisTravelValueColor", "QuickTriggerPressColor", "QuickTriggerReleaseColor",
    "QuickTriggerPressAndReleaseColor", "QuickTriggerPressAndReleaseBgColor", "CustomButtonEffectColor",
    "CustomButtonEffectBorderColor", "CustomButtonSelectBgColor", "CustomButtonHoverBgColor",
    "CustomButtonLeaveBgColor", "DeviceRightBottomBgColor", "TextFont"};

using Entry = QString themeColorInfo::*;
// Pointers to the members, which let the loader and the comparison walk the set by index. Every
// member is a QString, so a swapped pair still compiles and silently puts a colour in the wrong
// field.
const Entry kThemeEntries[themeColorInfo::entryCount] = {
    &themeColorInfo::TextDefaultColor, &themeColorInfo::TextHoverColor, &themeColorInfo::TextCheckedColor,
    &themeColorInfo::AllBgColor, &themeColorInfo::AllThemeColor, &themeColorInfo::AllScrollBgColor,
    &themeColorInfo::AllScrollBarColorDef, &themeColorInfo::AllScrollBarColorHover,
    &themeColorInfo::MainWidgetBgColor, &themeColorInfo::MainWidgetBorderColor,
    &themeColorInfo::MainWidgetTitleColorStart, &themeColorInfo::MainWidgetTitleColorStop,
    &themeColorInfo::DeviceBorderColor, &themeColorInfo::DeviceLeftBgColor, &themeColorInfo::DeviceRightBgColor,
    &themeColorInfo::DeviceListAreaDefaultBgColor, &themeColorInfo::DeviceSoftkeyboardButColor,
    &themeColorInfo::DeviceSoftkeyboardButDefaultTextColor, &themeColorInfo::DeviceSliderHorizontalVerticalColor,
    &themeColorInfo::DeviceSliderEllipseColor, &themeColorInfo::MacroBorderColor, &themeColorInfo::MacroLeftBgColor,
    &themeColorInfo::MacroCenterBgColor, &themeColorInfo::MacroRightBgColor, &themeColorInfo::MacroListItemTextColor,
    &themeColorInfo::MacroListItemSelectedColor, &themeColorInfo::MacroListItemHoverColor,
    &themeColorInfo::SettingsTitleColorStart, &themeColorInfo::SettingsTitleColorStop,
    &themeColorInfo::SettingsBgColor, &themeColorInfo::SettingsBorderColor,
    &themeColorInfo::SettingsControlBorderColor, &themeColorInfo::SettingsControlDefaultColor,
    &themeColorInfo::SettingsControlHoverBgColor, &themeColorInfo::SettingsControlSelectedBgColor,
    &themeColorInfo::UpgradeBgColor, &themeColorInfo::UpgradeBorderColor, &themeColorInfo::UpgradeItemBorderColor,
    &themeColorInfo::UpgradeProgressBarTopColor, &themeColorInfo::UpgradeProgressBarBottomColor,
    &themeColorInfo::MagneticAxisTravelValueColor, &themeColorInfo::QuickTriggerPressColor,
    &themeColorInfo::QuickTriggerReleaseColor, &themeColorInfo::QuickTriggerPressAndReleaseColor,
    &themeColorInfo::QuickTriggerPressAndReleaseBgColor, &themeColorInfo::CustomButtonEffectColor,
    &themeColorInfo::CustomButtonEffectBorderColor, &themeColorInfo::CustomButtonSelectBgColor,
    &themeColorInfo::CustomButtonHoverBgColor, &themeColorInfo::CustomButtonLeaveBgColor,
    &themeColorInfo::DeviceRightBottomBgColor, &themeColorInfo::TextFont};

// The position is the theme index. These are Qt resource paths; themeFilePath() can replace the
// last one with a file on disk.
const char *const kThemeFiles[5] = {
    ":/images/StyleQss/BlackThemeConfig.ini", ":/images/StyleQss/LightThemeConfig.ini",
    ":/images/StyleQss/BlueThemeConfig.ini", ":/images/StyleQss/PinkThemeConfig.ini",
    ":/images/StyleQss/OtherThemeConfig.ini"};

// The theme font is not shipped with this system; these installed fonts
// cover Latin and CJK text alike.
const char *const kThemeFontFamily = "Microsoft YaHei";
// Registered in this order, which is also the order of preference in Qt's substitution list.
const char *const kInstalledFallbacks[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback"};

} // namespace

// Out-of-range indexes give an empty string, not a null pointer, so the result can go straight
// into a QLatin1String.
const char *themeColorInfo::keyName(int i)
{
    return (i >= 0 && i < entryCount) ? kThemeKeys[i] : "";
}

// The caller must keep i within 0 to entryCount - 1: the assertion vanishes in builds with
// QT_NO_DEBUG. The reference is writable, and setThemeIndex() fills the set through it.
QString &themeColorInfo::entry(int i)
{
    Q_ASSERT(i >= 0 && i < entryCount);
    return this->*kThemeEntries[i];
}

// Read-only twin of the accessor above, used by the comparison.
const QString &themeColorInfo::entry(int i) const
{
    Q_ASSERT(i >= 0 && i < entryCount);
    return this->*kThemeEntries[i];
}

// Compares the stored texts, font family included, not the colours they stand for: "1,2,3" and "1,
// 2, 3" count as different.
bool themeColorInfo::operator==(const themeColorInfo &other) const
{
    for (int i = 0; i < entryCount; ++i)
        if (entry(i) != other.entry(i))
            return false;
    return true;
}

// Adds the installed fonts to Qt's application-wide substitution table, so a QFont built with the
// theme's family can resolve to one of them. Names already registered are skipped whatever their
// case, so calling it again adds nothing.
void DDataManager::installFontSubstitutions()
{
    const QString family = QLatin1String(kThemeFontFamily);
    const QStringList present = QFont::substitutes(family);
    for (const char *fallback : kInstalledFallbacks) {
        const QString name = QLatin1String(fallback);
        if (!present.contains(name, Qt::CaseInsensitive))
            QFont::insertSubstitution(family, name);
    }
}

// Index 4 reads an editable file in the program's folder when m_myselfConfig is set, and the
// built-in resource otherwise. Any index outside 0 to 4 falls back to theme 0, so 7 loads the
// black theme.
QString DDataManager::themeFilePath(int index) const
{
    if (index == 4 && m_myselfConfig)
        return getAppDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini");
    if (index < 0 || index > 4)
        index = 0;
    return QLatin1String(kThemeFiles[index]);
}

// Loads a theme and rebuilds the two theme fonts. The alpha rule is applied while loading, so
// setBgImageUsing() has to come first; a later change shows in the colours only after another
// call.
void DDataManager::setThemeIndex(int index)
{
    const QString path = themeFilePath(index);
    // A missing file needs its own check, because QSettings does not report it as an error: the
    // load goes on and each value comes back empty.
    if (!QFileInfo::exists(path))
        qDebug() << "Theme file missing, its colours stay empty:" << path;

    QSettings file(path, QSettings::IniFormat);
    // The codec has to be set before any value is read, or non-ASCII text would be decoded
    // wrongly.
    file.setIniCodec("UTF-8");
    // The result is not needed: QSettings parses sections lazily, and asking for all keys makes a
    // format error show up in status() below.
    file.allKeys();
    const bool readable = file.status() == QSettings::NoError;
    if (!readable)
        qDebug() << "Theme file malformed, its colours stay empty:" << path;

    // Starts from an empty set, so an unreadable file leaves no colours of the previous theme
    // behind.
    themeColorInfo set;
    if (readable) {
        file.beginGroup(QStringLiteral("ThemeColor"));
        // Stops before the last entry, the font family, which must not go through the dot
        // replacement and the alpha rule.
        for (int i = 0; i < themeColorInfo::entryCount - 1; ++i) {
            QString text = file.value(QLatin1String(kThemeKeys[i])).toString();
            text.replace(QLatin1Char('.'), QLatin1Char(','));
            set.entry(i) = themeColorText(text);
        }
        set.TextFont = file.value(QStringLiteral("TextFont")).toString();
        file.endGroup();
    }
    m_themeColorInfo = set;

    // Both fonts differ only in weight: 75 is bold and 50 is normal on Qt 5's scale. getAppFont()
    // hands them out only while m_useLocalFont is set.
    m_boldTextFont = QFont(set.TextFont);
    m_boldTextFont.setPointSize(10);
    m_boldTextFont.setWeight(75);
    m_boldTextFont.setItalic(false);
    m_normalTextFont = QFont(set.TextFont);
    m_normalTextFont.setPointSize(10);
    m_normalTextFont.setWeight(50);
    m_normalTextFont.setItalic(false);
}

// Returns a copy, so a set the caller holds does not follow a later theme change.
themeColorInfo DDataManager::getThemeColorInfo() const
{
    return m_themeColorInfo;
}

QString DDataManager::themeColorText(QString text) const
{
    // Without a background picture the translucent colours are drawn
    // opaque: a fourth (alpha) component is dropped.
    if (m_bgImageUsing)
        return text;
    // Three commas mean four components: "10,20,30,128" becomes "10,20,30". Text with any other
    // number of commas, empty text included, passes unchanged.
    if (text.count(QLatin1Char(',')) == 3)
        return text.left(text.lastIndexOf(QLatin1Char(',')));
    return text;
}
