#pragma once
// Style sheets and helpers that the advanced-key and Snap Tap editors share:
// their framed panels, key buttons, list rows, toast, the help pop-up and
// the loading indicator.

#include "DDataManager.h"

#include <QString>

class ArrowWidget;
class CbNotice;
class QLabel;
class QWidget;

namespace advancedKeyStyles {

// The rounded outline, title strip and bottom strip of the dialogs.
QString background(const themeColorInfo &t, const char *objectName = "frame_Bg");
QString titleStrip(const themeColorInfo &t);
QString tipStrip(const themeColorInfo &t);
// The editing area: labels, radio buttons, line edits and push buttons.
QString settingArea(const themeColorInfo &t);
// The key buttons of an entry; `unchecked` is the border of an unchecked one.
QString keyButtons(const themeColorInfo &t, const QString &unchecked);
// A frame with one divider line: side is "right", "bottom" or "top".
QString dividerLine(const themeColorInfo &t, const char *objectName, const char *side);
// The vertical scroll bars of the list and the key picker.
QString scrollBars(const themeColorInfo &t);
// The hold-duration and trigger-point sliders.
QString slider(const themeColorInfo &t);
// A scroll area and its contents that let the panel show through.
QString clearBackground(const char *objectName);

// List rows.
QString rowKeyLabels(const themeColorInfo &t);
QString rowFrame(const themeColorInfo &t, bool selected);
QString deleteButton();

// What the two editors style alike.
struct EditorParts
{
    QWidget *background, *title, *tipStrip, *settingArea;
    QWidget *listContents, *pickerContents;
    QWidget *left, *typeRow, *keyModeRow, *list;
    QLabel *emptyTip, *titleLabel, *countLabel, *smallTip;
    CbNotice *toast;
};
void styleEditor(const EditorParts &parts, const themeColorInfo &t);

// The toast of a dialog in the theme's colours.
void styleToast(CbNotice *toast, const themeColorInfo &t);

// The help pop-up beside a help button: an arrow bubble holding the
// explanation of `topic` (1 single key and combination, 2 the advanced-key
// types, 6 the Snap Tap modes), placed as the explanation says.
ArrowWidget *showExplanation(int topic, QWidget *helpButton, QWidget *owner);

} // namespace advancedKeyStyles
