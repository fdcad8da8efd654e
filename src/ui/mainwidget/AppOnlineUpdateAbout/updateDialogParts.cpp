/*
 * Creates the dialogs' widgets under the parent the caller gives, so Qt's parent ownership deletes
 * them and the returned pointers are borrowed. titleBar() puts its row together from frame(),
 * label() and layoutOn(), while styleNotice() and progressBarSheet() turn theme values into a look
 * and keep no state.
 */
#include "ui/mainwidget/AppOnlineUpdateAbout/updateDialogParts.h"

#include "DDataManager.h"
#include "ui/mainwidget/DThemeColor.h"
#include "ui/widgets/CbNotice.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace updateDialogParts {

QFrame *frame(const char *name, QWidget *parent)
{
    auto *made = new QFrame(parent);
    made->setObjectName(QLatin1String(name));
    made->setFrameShape(QFrame::StyledPanel);
    made->setFrameShadow(QFrame::Raised);
    return made;
}

QLabel *label(const char *name, QWidget *parent, Qt::Alignment alignment)
{
    auto *made = new QLabel(parent);
    made->setObjectName(QLatin1String(name));
    made->setAlignment(alignment);
    return made;
}

// Does not put the bar into a layout of the parent; the caller places bar.frame. A larger
// leftMargin moves the centred logo and title to the right, against the pull of the close button.
TitleBar titleBar(QWidget *parent, int leftMargin)
{
    TitleBar bar;
    bar.frame = frame("frame_Title", parent);
    bar.frame->setFixedHeight(45);
    auto *row = layoutOn<QHBoxLayout>(bar.frame, 6, QMargins(leftMargin, 6, 12, 6));
    // This spacer and the one after the title expand equally, which centres the logo and title in
    // the space the close button leaves.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bar.logo = frame("frame_LogoSet", bar.frame);
    bar.logo->setFixedSize(20, 20);
    bar.logo->setStyleSheet(QStringLiteral("QFrame{border-image: url(:/images/drovikLogo.png);}"));
    row->addWidget(bar.logo);
    bar.title = label("label_Title", bar.frame, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(bar.title);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bar.close = new QPushButton(bar.frame);
    bar.close->setObjectName(QStringLiteral("pushButton_Close"));
    bar.close->setFixedSize(20, 20);
    bar.close->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                                            "QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}"
                                            "QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    row->addWidget(bar.close);
    return bar;
}

void styleNotice(CbNotice *notice, const themeColorInfo &theme)
{
    notice->setBackgroundColor(themeRgb(theme.AllBgColor, 200));
    notice->setTextColor(themeRgb(theme.TextCheckedColor, 255));
    QFont font(theme.TextFont);
    // Set in pixels, so the size does not follow the screen's DPI as a point size would.
    font.setPixelSize(14);
    notice->setTextFont(font);
}

// The theme's colour texts go into the sheet as they are: "40,40,40" as the top colour gives the
// groove rgb(40,40,40). The bottom colour fills the chunk.
QString progressBarSheet(const themeColorInfo &theme)
{
    return QStringLiteral("QProgressBar{background-color:rgb(%1); border-radius:6px;}"
                          "QProgressBar::chunk{background-color:rgb(%2); border-radius:6px;}")
        .arg(theme.UpgradeProgressBarTopColor, theme.UpgradeProgressBarBottomColor);
}

} // namespace updateDialogParts
