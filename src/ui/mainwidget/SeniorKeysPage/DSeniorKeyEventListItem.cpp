#include "ui/mainwidget/SeniorKeysPage/DSeniorKeyEventListItem.h"

#include "DDataManager.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyStyles.h"
#include "ui/mainwidget/SeniorKeysPage/seniorKeyRecord.h"
#include "ui/mainwidget/devicePage/FormBuilding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cstring>

using namespace formBuilding;

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget *parent)
    : QWidget(parent)
{
    std::memset(&m_info, 0, sizeof(m_info));
    setObjectName(QStringLiteral("DSeniorKeyEventListItem"));
    resize(413, 42);
    auto *outer = box<QHBoxLayout>(this, "horizontalLayout", 0, 0, 0, 0, 0);
    m_bg = styled(this, "frame_BgABC01");
    outer->addWidget(m_bg);
    auto *bgLayout = box<QHBoxLayout>(m_bg, "horizontalLayout_2", 3, 3, 1, 3, 1);
    QFrame *left = styled(m_bg, "frame_Left");
    left->setFixedWidth(60);
    auto *leftLayout = box<QHBoxLayout>(left, "horizontalLayout_4", 6, 3, 3, 3, 3);
    m_type = make<QLabel>(left, "label_Type");
    m_type->setAlignment(Qt::AlignCenter);
    leftLayout->addWidget(m_type);
    bgLayout->addWidget(left);

    m_center = styled(m_bg, "frame_Center");
    auto *centerLayout = box<QHBoxLayout>(m_center, "horizontalLayout_5", 5, 10, 3, 3, 3);
    const char *const names[4] = {"label_SeniorKey01", "label_SeniorKey02", "label_SeniorKey03", "label_SeniorKey04"};
    for (int i = 0; i < 4; ++i) {
        m_keys[i] = make<QLabel>(m_center, names[i]);
        m_keys[i]->setFixedWidth(60);
        m_keys[i]->setMinimumHeight(30);
        m_keys[i]->setAlignment(Qt::AlignCenter);
        centerLayout->addWidget(m_keys[i]);
    }
    centerLayout->addStretch();
    bgLayout->addWidget(m_center);

    QFrame *right = styled(m_bg, "frame_Right");
    right->setFixedWidth(60);
    auto *rightLayout = box<QHBoxLayout>(right, "horizontalLayout_3", 6, 3, 3, 3, 3);
    m_delete = make<QPushButton>(right, "pushButton_DeleteEvent");
    m_delete->setFixedSize(22, 22);
    rightLayout->addWidget(m_delete);
    bgLayout->addWidget(right);
    connect(m_delete, &QPushButton::clicked, this, &DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked);

    setFixedHeight(45);
    m_center->setStyleSheet(advancedKeyStyles::rowKeyLabels(DDataManager::instance()->getThemeColorInfo()));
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
    for (QLabel *label : m_keys)
        label->show();
    const auto text = [this](int i) { return seniorKey::keyText(m_info.keys[i], m_names); };
    switch (m_info.type) {
    case seniorKey::kTypeDks:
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
        m_keys[0]->setText(m_info.values[seniorKey::kToggleKeySet] == 1 ? text(0) : QString());
        for (int i = 1; i < 4; ++i)
            m_keys[i]->hide();
        break;
    default:
        m_type->clear();
        break;
    }
}

void DSeniorKeyEventListItem::setSelectedStyle(bool selected)
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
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
