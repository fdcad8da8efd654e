/*
 * Lets the user pick an advanced key from a list and binds it to the current key on OK. Loading
 * fills the list, selects the entry the key is bound to and copies its id into m_chosenId; a
 * choice in the list changes only that id. OK saves the id as the binding's value, and a refused
 * save loads the page again. m_chosenId has to follow the list after each load, because OK reads
 * it and not the list.
 */
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"

#include "DDataManager.h"
#include "keyBindings/deviceFunctionTable.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

DSeniorKeysBindingPage::DSeniorKeysBindingPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
    setObjectName(QStringLiteral("DSeniorKeysBindingPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    QFrame *frame = keyPageStyles::frame(this, "frame_44");
    auto *column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout_6"));
    column->setSpacing(1);
    column->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin below the list expand alike, which keeps title and list in the
    // middle of the height above the OK row.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("label_2"));
    column->addWidget(m_title);
    m_list = new QComboBox(frame);
    m_list->setObjectName(QStringLiteral("comboBox_SeniorKeys"));
    m_list->setMinimumHeight(24);
    column->addWidget(m_list);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QFrame *row = keyPageStyles::frame(frame, "frame");
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    rowLayout->addStretch();
    m_ok = new QPushButton(row);
    m_ok->setObjectName(QStringLiteral("pushButton_OK"));
    m_ok->setMinimumSize(180, 30);
    rowLayout->addWidget(m_ok);
    rowLayout->addStretch();
    column->addWidget(row);
    outer->addWidget(frame);

    // activated reports only choices by the user, so loading has to set m_chosenId itself.
    connect(m_list, QOverload<int>::of(&QComboBox::activated), this, &DSeniorKeysBindingPage::onComboxActivated);
    // The slots are connected by hand here. Adding connectSlotsByName() would connect the OK slot
    // a second time, because its name matches the button's object name, and each click would then
    // save twice.
    connect(m_ok, &QPushButton::clicked, this, &DSeniorKeysBindingPage::on_pushButton_OK_clicked);
    retranslateText();
}

void DSeniorKeysBindingPage::retranslateText()
{
    // These texts are looked up in the context QObject and not in that of this class, so their
    // translations have to be filed there.
    m_title->setText(QCoreApplication::translate("QObject", "Senior Keys"));
    m_ok->setText(QCoreApplication::translate("QObject", "OK"));
    m_list->setAccessibleName(m_title->text());
}

void DSeniorKeysBindingPage::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    m_title->setStyleSheet(QStringLiteral("QLabel#label_2{ color: rgb(%1); font: 75 12pt \"%2\"; }")
                               .arg(theme.TextDefaultColor, theme.TextFont));
    m_list->setStyleSheet(
        QStringLiteral("QComboBox{ background-color: rgb(%1); padding-left:5px; border:1px solid rgb(%2); "
                       "font: 75 10pt \"%5\"; color: rgb(%4); border-radius:4px; }"
                       "QComboBox:hover{ border:1px solid rgb(%3); }"
                       "QComboBox QAbstractItemView{ outline:0px; }"
                       "QComboBox QAbstractItemView::item{ height:40px; padding-left:10px; }"
                       "QComboBox::drop-down{ width:20px; padding-right:3px; background:transparent; "
                       "subcontrol-position: top right; }"
                       "QComboBox::down-arrow{ border-image:url(:/images/publicIco/comboxDef.png); width:14px; "
                       "height:14px; }"
                       "QComboBox::down-arrow:hover{ border-image:url(:/images/publicIco/comboxDef.png); }"
                       "QComboBox::down-arrow:on{ border-image:url(:/images/publicIco/comboxSel.png); }")
            .arg(theme.DeviceRightBgColor, theme.DeviceBorderColor, theme.TextCheckedColor, theme.TextDefaultColor,
                 theme.TextFont)
        // The open list in the theme's colours, its highlighted entry
        // readable (the style's own highlight is light on light).
        + ThemeColor::comboListStyle(QStringLiteral("QComboBox"), theme.SettingsControlDefaultColor,
                                     theme.TextDefaultColor, theme.SettingsControlSelectedBgColor,
                                     theme.TextCheckedColor));
    m_ok->setStyleSheet(keyPageStyles::pushButton(theme, QStringLiteral("QPushButton#pushButton_OK")));
    m_ok->setFont(keyPageStyles::appFont(12));
}

// Drops a choice not yet confirmed with OK, since list and m_chosenId are both rebuilt from the
// store and the stored binding.
void DSeniorKeysBindingPage::loadSeniorKeysAndBinding()
{
    takeCurrentKey();
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    QList<QPair<int, QString>> keys;
    const QString file = dataManager()->getSeniorKeyXmlPath();
    // A failed read is only logged; the page goes on with the entries it got, and with none the
    // list stays empty and OK does nothing.
    if (!store().seniorKeys(file, &keys))
        qDebug() << "The advanced keys cannot be read from" << file;
    for (const auto &key : qAsConst(keys))
        m_list->addItem(key.second, key.first);

    // Only a binding to an advanced key chooses one; any other shows the
    // first.
    const int bound = deviceFunctions::seniorKeyOfBinding(storedBinding());
    // With the ids 3, 5 and 8 in the list, a key bound to 5 selects index 1. If it is bound to 6,
    // which is not listed, findData() gives -1 and index 0 is shown, so OK would bind 3.
    const int index = bound >= 0 ? m_list->findData(bound) : -1;
    m_list->setCurrentIndex(index >= 0 ? index : 0);
    // Needed after each fill: the signals are blocked and setCurrentIndex() emits no activated, so
    // m_chosenId would otherwise keep an id from the list before.
    takeChosenFromList();
}

// Takes the id from the current entry's data, not its row. The count is checked because an empty
// list has no current entry.
void DSeniorKeysBindingPage::takeChosenFromList()
{
    m_chosenId = m_list->count() > 0 ? m_list->currentData().toInt() : 0;
}

void DSeniorKeysBindingPage::onComboxActivated(int index)
{
    // The entry the user chose; stored by OK.
    if (index >= 0 && index < m_list->count())
        m_chosenId = m_list->itemData(index).toInt();
}

void DSeniorKeysBindingPage::on_pushButton_OK_clicked()
{
    // Without entries m_chosenId is 0, which stands for no choice here and must not be stored as
    // an id.
    if (m_list->count() == 0)
        return;
    keyBindingSave::Binding binding;
    binding.type = deviceFunctions::kSeniorKeyType;
    // The id is stored as decimal text, so 12 becomes "12". The fields of the binding not set here
    // keep their defaults.
    binding.value = QByteArray::number(m_chosenId);
    // The store counts the keys bound to advanced keys without this one.
    if (!saveBinding(binding))
        loadSeniorKeysAndBinding(); // the key keeps what it had: show it
}
