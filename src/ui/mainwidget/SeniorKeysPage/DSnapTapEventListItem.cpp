/*
 * Shows one Snap Tap pair as a list row and turns what the user does on it into signals carrying
 * the pair's id. The constructor builds and styles the widgets once, setSnapTapInfo fills them and
 * keeps a copy of the record, and setSelectedStyle repaints the row as chosen or not. The row
 * changes no pair itself: DSnapTapPage listens to the signals, edits its own map and store, and
 * hands the result back through setSnapTapInfo. That call has to come before the row can be
 * clicked, since the signals take their id from the kept copy.
 */
#include "ui/mainwidget/SeniorKeysPage/DSnapTapEventListItem.h"

#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyStyles.h"
#include "advancedKeys/snapTapRecord.h"
#include "ui/mainwidget/devicePage/FormBuilding.h"
#include "ui/widgets/appLook.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

using namespace formBuilding;

DSnapTapEventListItem::DSnapTapEventListItem(int rowNumber, QWidget *parent)
    : QWidget(parent)
    , m_rowNumber(rowNumber)
{
    // The record is not in the initializer list, so it is zeroed here; a signal sent before
    // setSnapTapInfo would carry id 0 rather than an indeterminate value.
    std::memset(&m_info, 0, sizeof(m_info));
    setObjectName(QStringLiteral("DSnapTapEventListItem"));
    resize(425, 48);
    auto *outer = box<QVBoxLayout>(this, "verticalLayout", 0, 0, 0, 0, 0);
    const advancedKeyForms::RowFrame frame = advancedKeyForms::rowFrame(this, outer, "label_Name", 3, 3, 40);
    m_bg = frame.background;
    m_name = frame.name;
    m_delete = frame.deleteButton;
    QFrame *center = frame.center;
    m_key1 = advancedKeyForms::rowKeyLabel(center, "label_Key01");
    m_plus = make<QPushButton>(center, "pushButton");
    m_plus->setFixedSize(22, 22);
    m_key2 = advancedKeyForms::rowKeyLabel(center, "label_Key02");
    frame.centerLayout->addWidget(m_key1);
    frame.centerLayout->addWidget(m_plus);
    frame.centerLayout->addWidget(m_key2);
    frame.centerLayout->addStretch();
    m_mode = make<QComboBox>(center, "comboBox_ModeSel");
    m_mode->setMinimumSize(100, 30);
    m_mode->setFocusPolicy(Qt::WheelFocus);
    frame.centerLayout->addWidget(m_mode);
    frame.centerLayout->addStretch();
    connect(m_delete, &QPushButton::clicked, this, &DSnapTapEventListItem::on_pushButton_DeleteEvent_clicked);
    connect(m_plus, &QPushButton::clicked, this, &DSnapTapEventListItem::on_pushButton_clicked);

    // Overrides the height of 48 given to resize above; the width stays free for the layout.
    setFixedHeight(41);
    m_mode->installEventFilter(this);
    const themeColorInfo t = AppLook::colors();
    center->setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); font: 75 8pt \"%2\"; border:1px solid rgb(%1); "
                                         "border-radius:6px; }")
                              .arg(t.TextDefaultColor, t.TextFont));
    m_mode->setStyleSheet(
        QStringLiteral("QComboBox{ background-color: rgb(%1); padding-left:5px; border:1px solid rgb(%2); "
                       "font: 75 10pt \"%3\"; color: rgb(%4); border-radius:4px; }"
                       "QComboBox:hover{ border:1px solid rgb(%5); }"
                       "QComboBox QAbstractItemView{ outline:0px; }"
                       "QComboBox QAbstractItemView::item{ height:40px; padding-left:10px; }"
                       "QComboBox::down-arrow{ border-image:url(:/images/publicIco/comboxDef.png); width:10px; "
                       "height:10px; }"
                       "QComboBox::down-arrow:hover{ border-image:url(:/images/publicIco/comboxDef.png); }"
                       "QComboBox::down-arrow:on{ border-image:url(:/images/publicIco/comboxSel.png); }"
                       "QComboBox::drop-down{ width:20px; padding-right:3px; background:transparent; "
                       "subcontrol-position: top right; }")
            .arg(t.SettingsControlDefaultColor, t.SettingsBorderColor, t.TextFont, t.TextDefaultColor,
                 t.TextCheckedColor));
    {
        // Each item carries its mode number as data, and the items are added in mode order, so
        // index and mode coincide. setSnapTapInfo relies on that when it passes a mode as an
        // index.
        const QSignalBlocker block(m_mode);
        m_mode->clear();
        for (int mode = 0; mode < 4; ++mode)
            //: A Snap Tap mode in the pair's list of modes; %1 its number (0 to 3).
            m_mode->addItem(QObject::tr("Model%1").arg(mode), QString::number(mode));
    }
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // row does not come back to the page as an edit.
    connect(m_mode, QOverload<int>::of(&QComboBox::activated), this, &DSnapTapEventListItem::onComboxActivated);
    setSelectedStyle(false);
}

DSnapTapEventListItem::~DSnapTapEventListItem() = default;

void DSnapTapEventListItem::setSnapTapInfo(snapTapInfoStu info)
{
    m_info = info;
    //: A Snap Tap pair in the list; %1 its position.
    m_name->setText(QObject::tr("QZAP%1").arg(m_rowNumber));
    // The plus sign between the two keys chooses the pair.
    m_plus->setAccessibleName(m_name->text());
    m_key1->setText(snapTap::keyName(m_info.key1Name));
    m_key2->setText(snapTap::keyName(m_info.key2Name));
    const QSignalBlocker block(m_mode);
    m_mode->setCurrentIndex(m_info.mode);
}

void DSnapTapEventListItem::setSelectedStyle(bool selected)
{
    const themeColorInfo t = AppLook::colors();
    m_bg->setStyleSheet(advancedKeyStyles::rowFrame(t, selected));
    m_delete->setStyleSheet(advancedKeyStyles::deleteButton());
    m_plus->setStyleSheet(QStringLiteral("QPushButton{ background-color: rgba(0, 0, 0, 0); "
                                         "border-image:url(:/images/publicIco/plusSel.png); }"));
    for (QLabel *key : {m_key1, m_key2})
        key->setStyleSheet(advancedKeyStyles::rowKeyLabels(t));
}

void DSnapTapEventListItem::on_pushButton_DeleteEvent_clicked()
{
    // The page answers by rebuilding its list, which removes this row too, so the emit has to stay
    // the last statement here.
    emit sigDeleteSnapTapEventItem(m_info.id);
}

void DSnapTapEventListItem::onComboxActivated(int index)
{
    // The mode is read from the item's data, not from the shown text, which is translated.
    emit sigSnapTapEventItemChangModle(m_info.id, m_mode->itemData(index).toInt());
}

void DSnapTapEventListItem::on_pushButton_clicked()
{
    emit sigSnapTapEventItemClick(m_info.id);
}

bool DSnapTapEventListItem::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel over the mode box neither changes the mode nor scrolls.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Takes presses that the row's child widgets leave unhandled, such as those on its labels. The
// base handler is not called, so the event stays accepted and does not travel up to the page,
// where a right press would empty a key field.
void DSnapTapEventListItem::mousePressEvent(QMouseEvent *)
{
    emit sigSnapTapEventItemClick(m_info.id);
}
