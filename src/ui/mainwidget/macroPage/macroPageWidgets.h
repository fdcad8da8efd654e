#pragma once
// Small widgets the macro editor's rows and form share.

#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace macroPageWidgets {

// A picture button without text: picturePrefix + "Def.png" normally,
// picturePrefix + "Sel.png" while hovered or pressed; Tab reaches it.
QPushButton *pictureButton(QWidget *parent, const char *objectName, const QString &picturePrefix, QSize size);

} // namespace macroPageWidgets
