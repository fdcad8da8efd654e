#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"

#include "ui/mainwidget/devicePage/FormBuilding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace formBuilding;

namespace advancedKeyForms {

QFrame *titleStrip(QWidget *parent, QLabel **title, QPushButton **close)
{
    QFrame *strip = styled(parent, "frame_Title");
    strip->setFixedHeight(45);
    auto *layout = box<QHBoxLayout>(strip, "horizontalLayout", 6, 35, 6, 12, 6);
    layout->addStretch();
    QFrame *logo = styled(strip, "frame_LogoSet");
    logo->setFixedSize(20, 20);
    logo->setStyleSheet(QStringLiteral("border-image: url(:/images/drovikLogo.png);"));
    layout->addWidget(logo);
    *title = make<QLabel>(strip, "label_Title");
    layout->addWidget(*title);
    layout->addStretch();
    *close = make<QPushButton>(strip, "pushButton_Close");
    (*close)->setFixedSize(20, 20);
    (*close)->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    layout->addWidget(*close);
    return strip;
}

QScrollArea *scrollArea(QWidget *parent, const char *name, const char *contentsName, QWidget **contents,
                        const char *layoutName, QVBoxLayout **layout)
{
    auto *area = make<QScrollArea>(parent, name);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    // The panel behind shows through the list and the picker.
    area->viewport()->setAutoFillBackground(false);
    *contents = make<QWidget>(nullptr, contentsName);
    *layout = box<QVBoxLayout>(*contents, layoutName, 6, 6, 0, 6, 0);
    area->setWidget(*contents);
    // (setWidget has the contents fill their background.)
    (*contents)->setAutoFillBackground(false);
    return area;
}

QWidget *emptyPage(QLabel **label)
{
    auto *page = make<QWidget>(nullptr, "page_EmptyTipAll");
    auto *layout = box<QVBoxLayout>(page, "verticalLayout_4", 6, 11, 11, 11, 11);
    layout->addStretch();
    *label = make<QLabel>(page, "label_TipInfo");
    (*label)->setMinimumHeight(40);
    (*label)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*label);
    layout->addStretch();
    return page;
}

} // namespace advancedKeyForms
