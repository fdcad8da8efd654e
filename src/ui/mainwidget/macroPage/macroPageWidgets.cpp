#include "ui/mainwidget/macroPage/macroPageWidgets.h"

#include <QPushButton>

namespace macroPageWidgets {

QPushButton *pictureButton(QWidget *parent, const char *objectName, const QString &picturePrefix, QSize size)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size);
    // Reached by Tab; a click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1Def.png);}"
                                         "QPushButton:hover,QPushButton:pressed{border-image:url(%1Sel.png);}")
                              .arg(picturePrefix));
    return button;
}

} // namespace macroPageWidgets
