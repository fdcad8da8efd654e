/*
 * Shows one stored entry as a row and turns input on it into signals that carry the entry's id.
 * setSeniorKeyInfo keeps a copy of the record and fills the labels from it; the owner hears of a
 * choice or a delete through the signals and marks the row with setSelectedStyle. The name map has
 * to be set before the record, because the key texts are made at that moment.
 */
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeyEventListItem.h"

#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyStyles.h"
#include "advancedKeys/seniorKeyRecord.h"
#include "ui/mainwidget/devicePage/FormBuilding.h"
#include "ui/widgets/appLook.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cstring>

using namespace formBuilding;

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget *parent)
    : QWidget(parent)
{
    // Type and id are 0 until a record is set, so a signal sent before then carries no
    // indeterminate numbers.
    std::memset(&m_info, 0, sizeof(m_info));
    setObjectName(QStringLiteral("DSeniorKeyEventListItem"));
    resize(413, 42);
    auto *outer = box<QHBoxLayout>(this, "horizontalLayout", 0, 0, 0, 0, 0);
    const advancedKeyForms::RowFrame frame = advancedKeyForms::rowFrame(this, outer, "label_Type", 5, 10, 60);
    m_bg = frame.background;
    m_type = frame.name;
    m_center = frame.center;
    m_delete = frame.deleteButton;
    const char *const names[4] = {"label_SeniorKey01", "label_SeniorKey02", "label_SeniorKey03", "label_SeniorKey04"};
    for (int i = 0; i < 4; ++i) {
        m_keys[i] = advancedKeyForms::rowKeyLabel(m_center, names[i]);
        frame.centerLayout->addWidget(m_keys[i]);
    }
    frame.centerLayout->addStretch();
    connect(m_delete, &QPushButton::clicked, this, &DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked);

    setFixedHeight(45);
    setFocusPolicy(Qt::TabFocus);
    m_center->setStyleSheet(advancedKeyStyles::rowKeyLabels(AppLook::colors()));
    setSelectedStyle(false);
}

DSeniorKeyEventListItem::~DSeniorKeyEventListItem() = default;

void DSeniorKeyEventListItem::setKeyNameMap(QMap<int, QString> names)
{
    m_names = names;
}

QString DSeniorKeyEventListItem::keyText(const QByteArray &keyString) const
{
    return seniorKey::keyText(keyString, m_names);
}

void DSeniorKeyEventListItem::setSeniorKeyInfo(seniorKeyInfoStu info)
{
    m_info = info;
    // A row can be given another record later, and the branches below hide labels; showing all
    // four first undoes what the last type hid.
    for (QLabel *label : m_keys)
        label->show();
    const auto text = [this](int i) { return seniorKey::keyText(m_info.keys[i], m_names); };
    switch (m_info.type) {
    case seniorKey::kTypeDks:
        // The length is capped at the size of the array, so a name that fills it without an ending
        // zero is not read past its end.
        m_type->setText(QString::fromUtf8(m_info.name, int(qstrnlen(m_info.name, sizeof(m_info.name)))));
        for (int i = 0; i < 4; ++i)
            m_keys[i]->setText(text(i));
        break;
    case seniorKey::kTypeMt:
        m_type->setText(QString::fromUtf8(m_info.name, int(qstrnlen(m_info.name, sizeof(m_info.name)))));
        m_keys[0]->setText(text(0));
        m_keys[1]->setText(text(1));
        m_keys[2]->hide();
        m_keys[3]->hide();
        break;
    case seniorKey::kTypeTgl:
        m_type->setText(QString::fromUtf8(m_info.name, int(qstrnlen(m_info.name, sizeof(m_info.name)))));
        // keys[0] counts only while the kToggleKeySet value is 1; with another value the label is
        // left blank.
        m_keys[0]->setText(m_info.values[seniorKey::kToggleKeySet] == 1 ? text(0) : QString());
        for (int i = 1; i < 4; ++i)
            m_keys[i]->hide();
        break;
    default:
        m_type->clear();
        break;
    }
    setAccessibleName(m_type->text());
}

void DSeniorKeyEventListItem::setSelectedStyle(bool selected)
{
    const themeColorInfo t = AppLook::colors();
    m_bg->setStyleSheet(advancedKeyStyles::rowFrame(t, selected));
    for (QLabel *label : m_keys)
        label->setStyleSheet(advancedKeyStyles::rowKeyLabels(t));
    m_delete->setStyleSheet(advancedKeyStyles::deleteButton());
}

void DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked()
{
    emit sigDeleteSeniorKeyEventItem(m_info.type, m_info.id);
}

void DSeniorKeyEventListItem::mousePressEvent(QMouseEvent *)
{
    emit sigSeniorKeyEventItemClick(m_info.id);
}

void DSeniorKeyEventListItem::keyPressEvent(QKeyEvent *event)
{
    const bool choose = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out first;
    // with Ctrl, Shift or Alt held the key goes to the base class.
    if (!choose || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Repeats of a held key end here: they neither select again nor reach the base class.
    if (!event->isAutoRepeat())
        emit sigSeniorKeyEventItemClick(m_info.id);
}
