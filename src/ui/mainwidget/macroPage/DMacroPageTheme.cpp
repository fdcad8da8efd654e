// The macro editor's colours and fonts from the current theme. The page
// styles itself once, when it is built; it is built anew each time it
// opens, so a theme chosen meanwhile shows the next time.

#include "ui/mainwidget/macroPage/DMacroPage.h"

#include "ui/mainwidget/macroPage/DMacroPageForm.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

namespace {

// The style-sheet colour of a theme entry: rgba() when the entry has an
// alpha component, rgb() otherwise.
QString colourFunction(const QString &entry)
{
    // Two commas as in "40,44,60" give rgb(40,44,60); three as in "40,44,60,120" give
    // rgba(40,44,60,120).
    return QStringLiteral("%1(%2)").arg(entry.count(QLatin1Char(',')) >= 3 ? QStringLiteral("rgba") : QStringLiteral("rgb"),
                                        entry);
}

// For widgets that paint themselves from a QColor, as the notice does. The opacity comes from the
// caller and a fourth component is ignored: "40,44,60,120" with alpha 200 gives 40, 44, 60 at 200.
QColor colourOf(const QString &entry, int alpha)
{
    const QStringList parts = entry.split(QLatin1Char(','));
    // A missing part reads as 0 instead of indexing past the list, and toInt() gives 0 for text
    // that is no number, so an empty entry comes out black.
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2), alpha);
}

// One sheet serves the frame and the radio buttons and line edits inside it, since a sheet also
// reaches descendants. name must be the frame's object name, or the background rule matches
// nothing. All six values go in with one arg() call, so a percent sign in a value is not taken for
// a marker.
QString sectionSheet(const char *name, const QString &background, const themeColorInfo &t)
{
    return QStringLiteral("QFrame#%1{background-color: rgb(%2);}"
                          "QRadioButton{color: rgb(%3); font: 75 10pt \"%5\";}"
                          "QRadioButton:checked{color: rgb(%4); font: 75 10pt \"%5\";}"
                          "QRadioButton::indicator:checked{background-color: rgb(%4); border-radius: 6px; "
                          "border: 2px solid white;}"
                          "QLineEdit{color: rgb(%3); font: 75 8pt \"%5\"; background-color: rgb(%2); "
                          "border: 1px solid rgb(%6); border-radius: 4px;}"
                          "QLineEdit:hover,QLineEdit:pressed{border: 1px solid rgb(%4);}")
        .arg(QLatin1String(name), background, t.TextDefaultColor, t.TextCheckedColor, t.TextFont, t.MacroBorderColor);
}

// The id selector keeps border and background on the named frame alone. A plain QFrame rule would
// also draw them round the labels inside, as QLabel derives from QFrame.
QString panelSheet(const char *name, const themeColorInfo &t)
{
    return QStringLiteral("QFrame#%1{background-color: rgb(%2); border: 2px solid rgb(%3); border-radius: 12px;}")
        .arg(QLatin1String(name), t.MacroLeftBgColor, t.MacroBorderColor);
}

} // namespace

// Copies the theme once and builds the sheets from that copy, so one call cannot mix two themes.
// The form and the notice must exist already. Colours go in by style sheet and most fonts by
// setFont() further down; widget_4 gets its sheet later, from a timer.
void DMacroPage::updateThemeStyle()
{
    ThemeColor::polishBeforeStyling(this);
    const themeColorInfo t = AppLook::colors();
    Form &f = *m_form;
    m_notice->setBackgroundColor(colourOf(t.AllBgColor, 200));
    m_notice->setTextColor(colourOf(t.TextCheckedColor, 255));
    QFont noticeFont(t.TextFont);
    // Replaces the notice's initial 20 px. The notice measures its text with this font when it is
    // shown, so the size also decides its width.
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);

    f.frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{border: 1px solid rgb(%1); background-color: rgb(%2); "
                                             "border-radius: 12px;}")
                                  .arg(t.TextCheckedColor, t.SettingsTitleColorStart));
    // The 12 px radius repeats that of frame_Bg, here on the top corners and in frame_TipArea on
    // the bottom ones; change the three together.
    f.frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; "
                                                "border-bottom: 3px solid rgb(%2); border-top-left-radius: 12px; "
                                                "border-top-right-radius: 12px;} QLabel#label_Title{color: rgb(%3);}")
                                     .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor));
    f.frame_TipArea->setStyleSheet(
        QStringLiteral("QFrame#frame_TipArea{background-color: rgb(%1); border: none; border-top: 3px solid rgb(%2); "
                       "border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;} "
                       "QLabel#label_SmallTip{color: rgb(%3);}")
            .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor));
    f.frame_29->setStyleSheet(QStringLiteral("QFrame#frame_29{background-color: rgb(%1); border: none;}").arg(t.MacroLeftBgColor));
    const QString clear = QStringLiteral("background-color: transparent;");
    // The casts give the list a single element type, without which the loop does not compile. Each
    // sheet selects by object name because a bare declaration would pass the transparent
    // background on to everything inside the scroll areas.
    for (QWidget *w : {static_cast<QWidget *>(f.scrollArea_2), f.scrollAreaWidgetContents_2,
                       static_cast<QWidget *>(f.scrollArea_3), f.scrollAreaWidgetContents_3})
        w->setStyleSheet(QStringLiteral("#%1{%2}").arg(w->objectName(), clear));
    f.frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border: 2px solid rgb(%1); border-radius: 12px;}").arg(t.MacroBorderColor));
    f.label_MacroGroup->setStyleSheet(QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor));
    f.frame_34->setStyleSheet(panelSheet("frame_34", t));
    // label_11 takes its font from this sheet, which wins over setFont(), so it is absent from the
    // font lists below. label_10 gets only a colour here and its font there.
    f.frame_24->setStyleSheet(sectionSheet("frame_24", t.MacroLeftBgColor, t)
                              + QStringLiteral("QLabel#label_10{color: rgb(%1);} QLabel#label_11{color: rgb(%2); "
                                               "font: 75 11pt \"%3\";}")
                                    .arg(t.TextCheckedColor, t.TextDefaultColor, t.TextFont));
    f.frame_Center->setStyleSheet(QStringLiteral("QFrame#frame_Center{background-color: rgb(%1); border: none;}")
                                      .arg(t.MacroCenterBgColor));
    // Kept in a member because it is used twice: for widget_5 now and for widget_4 when the timer
    // fires. The handle colours pass through colourFunction() and may carry an alpha component;
    // the track colour sits inside rgb() and must have three. The zero heights remove the arrow
    // buttons.
    m_scrollSheet = QStringLiteral("QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
                                   "QScrollBar::handle:vertical{background: %1; min-height: 20px; border-radius: 2px;}"
                                   "QScrollBar::handle:vertical:hover{background: %2;}"
                                   "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; "
                                   "subcontrol-origin: margin;}"
                                   "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; "
                                   "subcontrol-origin: margin;}"
                                   "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background: rgb(%3); "
                                   "border-radius: 3px;}")
                        .arg(colourFunction(t.AllScrollBarColorDef), colourFunction(t.AllScrollBarColorHover), t.AllScrollBgColor);
    f.widget_5->setStyleSheet(m_scrollSheet);
    f.label_12->setStyleSheet(QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor));
    f.label_14->setStyleSheet(QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor));
    f.label_TotalTime->setStyleSheet(QStringLiteral("color: rgb(%1); font: 75 11pt \"%2\";").arg(t.TextDefaultColor, t.TextFont));
    f.frame_5->setStyleSheet(panelSheet("frame_5", t));
    f.frame_Right->setStyleSheet(QStringLiteral("QFrame#frame_Right{background-color: rgb(%1); border: none;}")
                                     .arg(t.MacroCenterBgColor));
    f.label_InsertMacro->setStyleSheet(QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor));
    f.label_Property->setStyleSheet(QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor));
    const QString action =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2); color: rgb(%3);}"
                       "QPushButton:hover{background-color: rgb(%2); border: 2px solid rgb(%4); border-radius: 8px;}"
                       "QPushButton:pressed{color: rgb(%4); background-color: rgb(%2); border: 2px solid rgb(%4); "
                       "border-radius: 8px;}")
            .arg(t.MacroBorderColor, t.MacroRightBgColor, t.TextDefaultColor, t.TextCheckedColor);
    // QFrame{border: none;} takes the border off the plain frames and labels inside. frame_8 keeps
    // its own, since an id selector outranks a type selector whatever the order; label_InsertMacro
    // keeps its colour against the QLabel rule in the same way.
    f.frame_6->setStyleSheet(sectionSheet("frame_6", t.MacroRightBgColor, t)
                             + QStringLiteral("QLabel{color: rgb(%1);}").arg(t.TextDefaultColor)
                             + QStringLiteral("QLabel#label_InsertMacro{color: rgb(%1);}").arg(t.TextCheckedColor)
                             + QStringLiteral("QFrame{border: none;}") + panelSheet("frame_8", t));
    f.frame_9->setStyleSheet(sectionSheet("frame_9", t.MacroRightBgColor, t)
                             + QStringLiteral("QLabel{color: rgb(%1);}").arg(t.TextDefaultColor)
                             + QStringLiteral("QLabel#label_Property{color: rgb(%1);}").arg(t.TextCheckedColor)
                             + QStringLiteral("QFrame{border: none;}") + panelSheet("frame_13", t));
    // Repeats the line edit rules of sectionSheet() with the right-hand background, set on the two
    // key fields directly. A change to one needs the same change in the other to keep the fields
    // alike.
    const QString keyField = QStringLiteral("QLineEdit{color: rgb(%1); font: 75 8pt \"%2\"; background-color: rgb(%3); "
                                            "border: 1px solid rgb(%4); border-radius: 4px;}"
                                            "QLineEdit:hover,QLineEdit:pressed{border: 1px solid rgb(%5);}")
                                 .arg(t.TextDefaultColor, t.TextFont, t.MacroRightBgColor, t.MacroBorderColor,
                                      t.TextCheckedColor);
    f.lineEdit_EnterKey->setStyleSheet(keyField);
    f.lineEdit_PressKey->setStyleSheet(keyField);
    f.pushButton_InsertMacro->setStyleSheet(action);
    f.pushButton_ModifyMacro->setStyleSheet(action);

    // setFont() takes effect on these labels because the sheets above give them a colour but no
    // font. A font added there would override it.
    QFont captions = AppLook::font(AppLook::BoldFont);
    captions.setPointSize(12);
    for (QLabel *l : {f.label_Title, f.label_MacroGroup, f.label_10, f.label_12, f.label_InsertMacro, f.label_Property})
        l->setFont(captions);
    QFont buttons = AppLook::font(AppLook::BoldFont);
    buttons.setPointSize(11);
    f.pushButton_InsertMacro->setFont(buttons);
    f.pushButton_ModifyMacro->setFont(buttons);
    QFont empty = AppLook::font(AppLook::BoldFont);
    empty.setPointSize(18);
    f.label_14->setFont(empty);
    QFont small = AppLook::font(AppLook::NormalFont);
    small.setPointSize(10);
    for (QLabel *l : {f.label_5, f.label_6, f.label_7, f.label_2, f.label_4, f.label_3, f.label_13, f.label_SmallTip})
        l->setFont(small);
    setRecordLook(m_isRecording);
    // With this as the context object, the call is dropped if the page is destroyed within the 200
    // ms, so the slot never meets a deleted form.
    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);
}

// Reads the member when the timer fires, so after two quick restylings both calls apply the newer
// sheet. updateThemeStyle() must have filled it first; an empty string would clear the widget's
// sheet.
void DMacroPage::onScrollSheetSet()
{
    m_form->widget_4->setStyleSheet(m_scrollSheet);
}
