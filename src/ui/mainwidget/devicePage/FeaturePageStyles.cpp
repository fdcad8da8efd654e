/*
 * Turns the fields of a themeColorInfo into the looks of the feature pages. One function fills a
 * colour struct, running each colour entry through themeRgb and copying the font name; the others
 * put entries into fixed Qt style sheet templates, where the text lands unchanged inside rgb(...).
 * No state is kept, so a page has to ask again and set the new result when the theme changes.
 */
#include "ui/mainwidget/devicePage/FeaturePageStyles.h"

#include "DDataManager.h"
#include "ui/mainwidget/DThemeColor.h"
#include "ui/widgets/CustomButton.h"

namespace featurePageStyles {

customButtonColorInfo menuButtonColours(const themeColorInfo &t)
{
    customButtonColorInfo colours;
    colours.selectBgColor = themeRgb(t.CustomButtonSelectBgColor);
    colours.hoverBgColor = themeRgb(t.CustomButtonHoverBgColor);
    colours.leaveBgColor = themeRgb(t.CustomButtonLeaveBgColor);
    colours.textColor = themeRgb(t.TextDefaultColor);
    colours.checkedTextColor = themeRgb(t.TextCheckedColor);
    colours.effectColor = themeRgb(t.CustomButtonEffectColor);
    colours.effectBorderColor = themeRgb(t.CustomButtonEffectBorderColor);
    colours.fontFamily = t.TextFont;
    return colours;
}

QString pushButtonSheet(const themeColorInfo &t)
{
    // Arguments go to the placeholders by number, not by place in the text: %6 is the sixth one,
    // TextCheckedColor, which colours the hover border and the pressed border and text. Changing
    // the order of the arguments therefore recolours other states.
    return QStringLiteral(
               "QPushButton{ border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2); color: rgb(%3); }"
               "QPushButton:hover{ background-color: rgb(%4); border: 2px solid rgb(%6); border-radius: 8px; }"
               "QPushButton:pressed{ color: rgb(%6); background-color: rgb(%5); border: 2px solid rgb(%6); "
               "border-radius: 8px; }")
        .arg(t.DeviceBorderColor, t.DeviceRightBgColor, t.TextDefaultColor, t.DeviceRightBgColor, t.DeviceRightBgColor,
             t.TextCheckedColor);
}

QString checkBoxSheet(const themeColorInfo &t)
{
    // %3 is a font family and stands in escaped quotes, so a name with spaces stays one name.
    return QStringLiteral("QCheckBox{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                          "QCheckBox:unchecked{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                          "QCheckBox:checked{ color: rgb(%2); font: 75 10pt \"%3\"; }"
                          "QCheckBox::indicator{ width: 13px; height: 13px; }"
                          "QCheckBox::indicator:unchecked{ image: url(:/images/publicIco/checkBoxDef.png); }"
                          "QCheckBox::indicator:checked{ image: url(:/images/publicIco/checkBoxSel.png); }")
        .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

QString radioButtonSheet(const themeColorInfo &t)
{
    // %2 serves twice, for the text and for the filled indicator of a checked button.
    return QStringLiteral("QRadioButton{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                          "QRadioButton:unchecked{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                          "QRadioButton:checked{ color: rgb(%2); font: 75 10pt \"%3\"; }"
                          "QRadioButton::indicator:checked{ background-color: rgb(%2); border-radius:6px; "
                          "border:2px solid white; }")
        .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

QString labelSheet(const themeColorInfo &t)
{
    return QStringLiteral("QLabel{ color: rgb(%1); }").arg(t.TextDefaultColor);
}

} // namespace featurePageStyles
