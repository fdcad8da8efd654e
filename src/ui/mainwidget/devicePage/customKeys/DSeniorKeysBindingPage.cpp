#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <list>

DSeniorKeysBindingPage::DSeniorKeysBindingPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DSeniorKeysBindingPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    QFrame *frame = keyPageStyles::frame(this, "frame_44");
    auto *layout = new QVBoxLayout(frame);
    layout->setObjectName(QStringLiteral("verticalLayout_6"));
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(m_title);
    m_list = new QComboBox(frame);
    m_list->setObjectName(QStringLiteral("comboBox_SeniorKeys"));
    m_list->setMinimumHeight(24);
    layout->addWidget(m_list);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QFrame *buttonRow = keyPageStyles::frame(frame, "frame");
    auto *row = new QHBoxLayout(buttonRow);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(109, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QPushButton(buttonRow);
    m_ok->setObjectName(QStringLiteral("pushButton_OK"));
    m_ok->setMinimumSize(180, 30);
    row->addWidget(m_ok);
    row->addItem(new QSpacerItem(108, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(buttonRow);
    outer->addWidget(frame);

    connect(m_list, QOverload<int>::of(&QComboBox::activated), this, &DSeniorKeysBindingPage::onComboxActivated);
    connect(m_ok, &QPushButton::clicked, this, &DSeniorKeysBindingPage::on_pushButton_OK_clicked);
    retranslateText();
}

void DSeniorKeysBindingPage::retranslateText()
{
    m_title->setText(QObject::tr("Senior Keys"));
    m_ok->setText(QObject::tr("OK"));
}

void DSeniorKeysBindingPage::updateThemeStyle()
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    m_title->setStyleSheet(QStringLiteral("QLabel#label_2{ color: rgb(%1); font: 75 12pt \"%2\"; }")
                               .arg(t.TextDefaultColor, t.TextFont));
    m_list->setStyleSheet(
        QStringLiteral("QComboBox{ background-color: rgb(%1); padding-left:5px; border:1px solid rgb(%2); "
                       "font: 75 10pt \"%3\"; color: rgb(%4); border-radius:4px; }"
                       "QComboBox:hover{ border:1px solid rgb(%5); }"
                       "QComboBox QAbstractItemView{ outline:0px; }"
                       "QComboBox QAbstractItemView::item{ height:40px; padding-left:10px; }"
                       "QComboBox::down-arrow{ border-image:url(:/images/publicIco/comboxDef.png); width:14px; "
                       "height:14px; }"
                       "QComboBox::down-arrow:on{ border-image:url(:/images/publicIco/comboxSel.png); }"
                       "QComboBox::drop-down{ width:20px; padding-right:3px; background:transparent; }")
            .arg(t.DeviceRightBgColor, t.DeviceBorderColor, t.TextFont, t.TextDefaultColor, t.TextCheckedColor));
    m_ok->setStyleSheet(keyPageStyles::pushButton(t));
    m_ok->setFont(keyPageStyles::appFont(12));
}

void DSeniorKeysBindingPage::loadSeniorKeysAndBinding()
{
    takeCurrentKey();
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    std::list<seniorKeyInfoStu> items;
    const QByteArray path = QFile::encodeName(DDataManager::instance()->getSeniorKeyXmlPath());
    QMap<int, QString> names;
    if (CDrovikXML_SeniorKey_SelectAllInfoItem(path.constData(), &items)) {
        for (const seniorKeyInfoStu &item : items)
            names.insert(item.id, QString::fromUtf8(item.name, int(qstrnlen(item.name, sizeof(item.name)))));
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        m_list->addItem(it.value(), it.key());
    m_list->setCurrentIndex(names.isEmpty() ? -1 : 0);

    // Only an advanced-key binding chooses the entry; a binding of another
    // type leaves the first one.
    const storedKeyBinding binding = storedBinding();
    if (binding.found && binding.type == keyBindingSave::kSeniorKeyType) {
        const int entry = m_list->findData(binding.value.trimmed().toInt());
        if (entry >= 0)
            m_list->setCurrentIndex(entry);
    }
    m_chosenId = m_list->currentIndex() >= 0 ? m_list->currentData().toInt() : 0;
}

void DSeniorKeysBindingPage::onComboxActivated(int index)
{
    m_chosenId = index >= 0 ? m_list->itemData(index).toInt() : 0;
}

void DSeniorKeysBindingPage::on_pushButton_OK_clicked()
{
    if (m_list->count() == 0 || m_chosenId <= 0)
        return;
    keyBindingSave::Binding binding;
    binding.type = keyBindingSave::kSeniorKeyType;
    binding.value = QByteArray::number(m_chosenId);
    if (!saveBinding(binding))
        loadSeniorKeysAndBinding();
}
