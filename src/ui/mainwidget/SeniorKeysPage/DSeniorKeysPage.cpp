/*
 * Runs the editor dialog for advanced keys: a list of stored entries on one side and, for the
 * selected one, its key fields, hold time or stroke grid. Each edit changes m_current, the working
 * copy of the selected record, then goes to the row, to m_records and to the store; if the store
 * refuses, the list is built again from what it holds. m_selectedRow acts as the gate, since key,
 * slider and trigger point edits are ignored while it is null. The grid and the key picker are
 * made a moment after the constructor, so code that can run earlier tests for them.
 */
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"

#include "DDataManager.h"
#include "session/KeyboardController.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DDksShowWidget.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeyEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/DStrokeConfigView.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyStyles.h"
#include "advancedKeys/seniorKeyBindings.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/bindingTipText.h"
#include "ui/widgets/buttonText.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/titleBarNames.h"
#include "ui/widgets/appLook.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <list>

namespace {

// Milliseconds to wait before the slow part of the page is built and before the scroll bar style
// is applied, so that the constructor returns first.
constexpr int kDeferMs = 200;

QString countText(int count)
{
    return QString::number(count) + QStringLiteral("/") + QString::number(seniorKey::kMaxEntries);
}

} // namespace

DSeniorKeysPage::DSeniorKeysPage(DDataManager *settings, QWidget *parent)
    : QDialog(parent)
    , m_dataManager(settings)
{
    // With no entry selected yet, m_current.id is 0; the first list load passes that id to
    // idToSelect.
    std::memset(&m_current, 0, sizeof(m_current));
    ui.setupUi(this);
    connect(ui.pushButton_Close, &QPushButton::clicked, this, &DSeniorKeysPage::on_pushButton_Close_clicked);
    connect(ui.pushButton_NewCreate, &QPushButton::clicked, this, &DSeniorKeysPage::on_pushButton_NewCreate_clicked);

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(930, 660);

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(24);
    retranslateText();
    m_storePath = m_dataManager->getSeniorKeyXmlPath();

    // The order is fixed: a field's number in eventFilter and clearKeySlot is its index here plus
    // 1. So 1 to 4 are the dynamic keystroke keys, 5 is hold, 6 is click and 7 is the toggle key.
    m_keyButtons[0] = ui.toolButton_SeniorKey[0];
    m_keyButtons[1] = ui.toolButton_SeniorKey[1];
    m_keyButtons[2] = ui.toolButton_SeniorKey[2];
    m_keyButtons[3] = ui.toolButton_SeniorKey[3];
    m_keyButtons[4] = ui.toolButton_HoldKey;
    m_keyButtons[5] = ui.toolButton_ClickKey;
    m_keyButtons[6] = ui.toolButton_TglKey;
    for (QToolButton *button : m_keyButtons) {
        setKeyText(button, QString());
        button->installEventFilter(this);
    }
    ui.stackedWidget_2->setCurrentWidget(ui.page_DKS);

    // The slider counts in steps of 10 ms, so 15 to 100 stands for 150 to 1000 ms. Every place
    // that reads or sets it multiplies or divides by 10.
    ui.horizontalSlider_HoldDuration->setRange(15, 100);
    ui.horizontalSlider_HoldDuration->setValue(15);
    connect(ui.horizontalSlider_HoldDuration, &QSlider::valueChanged, this, &DSeniorKeysPage::onSliderHoldDurationValue);
    connect(ui.horizontalSlider_HoldDuration, &QSlider::sliderReleased, this,
            &DSeniorKeysPage::onSliderHoldDurationReleased);
    // A step of the keys is stored once the slider has taken it; the
    // mouse's value when the handle is let go (a press on the groove
    // changes nothing).
    connect(ui.horizontalSlider_HoldDuration, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // actionTriggered is emitted before value() takes the new position, so a direct call would
        // store the old number; the queued call runs after the slider has moved. The mouse button
        // test leaves mouse input to sliderReleased.
        if (action != QAbstractSlider::SliderMove && QGuiApplication::mouseButtons() == Qt::NoButton)
            QMetaObject::invokeMethod(this, &DSeniorKeysPage::onSliderHoldDurationReleased, Qt::QueuedConnection);
    });
    ui.label_HoldDuration->setText(QStringLiteral("150ms"));
    ui.toolButton_ExplainInfo->installEventFilter(this);
    ui.toolButton_ExplainInfo02->installEventFilter(this);

    // The button ids are the type constants themselves, so the id from idClicked can go straight
    // to create(), and button(type) finds the radio button for a record.
    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->addButton(ui.radioButton_DKS, seniorKey::kTypeDks);
    m_typeGroup->addButton(ui.radioButton_MT, seniorKey::kTypeMt);
    m_typeGroup->addButton(ui.radioButton_TGL, seniorKey::kTypeTgl);
    ui.radioButton_DKS->setChecked(true);
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);
    // These ids become m_keySlot, the slot number within one type: 1 to 4 for a dynamic keystroke,
    // 1 for hold and 2 for click. They differ from the 1 to 7 numbering of clearKeySlot, where
    // hold is 5 and click is 6.
    m_dksKeyGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i)
        m_dksKeyGroup->addButton(ui.toolButton_SeniorKey[i], i + 1);
    ui.toolButton_SeniorKey[0]->setChecked(true);
    connect(m_dksKeyGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);
    m_mtKeyGroup = new QButtonGroup(this);
    m_mtKeyGroup->addButton(ui.toolButton_HoldKey, 1);
    m_mtKeyGroup->addButton(ui.toolButton_ClickKey, 2);
    ui.toolButton_HoldKey->setChecked(true);
    connect(m_mtKeyGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);
    m_newType = seniorKey::kTypeDks;
    m_keySlot = 1;
    m_currentKeyButton = ui.toolButton_SeniorKey[0];

    // Has to run before the setStrokeLink calls below, which read the accent colour and font name
    // that it stores in members.
    updateThemeStyle();

    setStrokeLink(ui.label_Stroke[0], QStringLiteral("1.0mm"));
    setStrokeLink(ui.label_Stroke[3], QStringLiteral("1.0mm"));
    connect(ui.label_Stroke[0], &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01);
    connect(ui.label_Stroke[3], &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04);
    // The two trigger-point links are Tab stops; Space or Return opens them.
    for (QLabel *link : {ui.label_Stroke[0], ui.label_Stroke[3]}) {
        link->setFocusPolicy(Qt::TabFocus);
        link->installEventFilter(this);
    }

    // Until this fires, m_grid and m_keyPicker do not exist and the list is empty. The timer is
    // tied to this object, so nothing is called if the page is destroyed first.
    QTimer::singleShot(kDeferMs, this, &DSeniorKeysPage::onLoadDksPage);
}

DSeniorKeysPage::~DSeniorKeysPage()
{
    if (m_explainPopup)
        m_explainPopup->close();
}

void DSeniorKeysPage::setKeyboard(KeyboardController *controller)
{
    m_keyboard = controller;
}

DStrokeConfigView *DSeniorKeysPage::strokeView() const
{
    return m_strokeView;
}

// Makes a new store object from the path on each call, so the page keeps none between operations.
// encodeName turns the path into the byte form the platform uses for file names.
AdvancedKeyStore DSeniorKeysPage::store() const
{
    return AdvancedKeyStore(QFile::encodeName(m_storePath));
}

void DSeniorKeysPage::retranslateText()
{
    ui.label_Title->setText(QObject::tr("Senior Keys"));
    ui.pushButton_NewCreate->setText(QObject::tr("Create"));
    ui.radioButton_SingleKey->setText(QObject::tr("Single Key"));
    ui.radioButton_CombinationKeys->setText(QObject::tr("Key Combination"));
    ui.label_9->setText(QObject::tr("Hold"));
    ui.label_10->setText(QObject::tr("Click"));
    ui.label_13->setText(QObject::tr("Hold Duration"));
    ui.label_TipInfo->setText(QObject::tr("Senior keys is empty"));
    ui.label_MT_Explain->setText(
        QObject::tr("The key have two functions: holding down the key is one type, and clicking the key is one type."));
    ui.label_TGL_Explain->setText(QObject::tr("Click this key to switch continuous triggering on or off."));
    ui.label_SmallTip->setText(
        bindingTipText(QObject::tr("Tip"), QObject::tr("After the advanced key configuration is completed, please move to"),
                       QObject::tr("Key Custom"), QObject::tr("Senior Keys"), QObject::tr("complete binding operation.")));
    // Comes last because the accessible names are taken from label texts set above, such as that
    // of label_13.
    nameControls();
}

// Also rebuilds the key fields' accessible names after a change of language. The first run happens
// before the constructor has filled m_keyButtons, which is why each slot is tested for null.
void DSeniorKeysPage::nameControls()
{
    titleBarNames::apply(this, ui.label_Title, ui.pushButton_Close);
    for (QToolButton *explain : {ui.toolButton_ExplainInfo, ui.toolButton_ExplainInfo02})
        explain->setAccessibleName(QObject::tr("Explanation"));
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("toolButton_StrokeTip0%1").arg(i + 1);
        if (auto *tip = findChild<QToolButton *>(name)) {
            //: The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).
            tip->setAccessibleName(QObject::tr("Trigger point %1").arg(i + 1));
        }
    }
    ui.horizontalSlider_HoldDuration->setAccessibleName(ui.label_13->text());
    // The key slots, once the page holds them.
    for (QToolButton *slot : m_keyButtons) {
        // A button's text holds a literal ampersand doubled, because Qt takes a single one as a
        // shortcut mark. It is read back as the plain name here since setKeyText passes it through
        // buttonText again; without this step the marks would double at each call.
        if (slot)
            setKeyText(slot, slot->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
}

// Gives the spoken title of a key field. The toggle key has no branch of its own and gets the
// general word at the end.
QString DSeniorKeysPage::keySlotTitle(const QToolButton *slot) const
{
    for (int i = 0; i < 4; ++i) {
        if (slot == ui.toolButton_SeniorKey[i]) {
            //: One of the four keys of a dynamic keystroke; %1 its number (1 to 4).
            return QObject::tr("Key %1").arg(i + 1);
        }
    }
    if (slot == ui.toolButton_HoldKey)
        return ui.label_9->text();
    if (slot == ui.toolButton_ClickKey)
        return ui.label_10->text();
    return QObject::tr("Key");
}

// Sets the visible text and the accessible name together. An empty name leaves the title alone,
// such as "Key 2", while a name A gives "Key 2: A"; the accessible name uses the plain text, not
// the form made for the button.
void DSeniorKeysPage::setKeyText(QToolButton *slot, const QString &keyName)
{
    slot->setText(buttonText(keyName));
    const QString title = keySlotTitle(slot);
    slot->setAccessibleName(keyName.isEmpty() ? title : QStringLiteral("%1: %2").arg(title, keyName));
}

// Styles the widgets and also keeps three values for later: the scroll bar sheet for
// onScrollSheetSet, and the accent colour and font name for setStrokeLink. Trigger point links
// already on screen keep the colour they were written with until they are set again.
void DSeniorKeysPage::updateThemeStyle()
{
    ThemeColor::polishBeforeStyling(this);
    namespace s = advancedKeyStyles;
    const themeColorInfo t = AppLook::colors();
    ui.horizontalSlider_HoldDuration->setStyleSheet(s::slider(t));
    for (QFrame *frame : {ui.frame_8, ui.frame_13, ui.frame_20})
        frame->setStyleSheet(s::keyButtons(t, t.TextDefaultColor));
    s::styleEditor({ui.frame_Bg, ui.frame_Title, ui.frame_TipArea, ui.widget_SeniorKeySetting,
                    ui.scrollAreaWidgetContents_2, ui.scrollAreaWidgetContents_3, ui.frame_Left, ui.frame_TypeSel,
                    ui.frame_11, ui.frame_SeniorKeyEventList, ui.label_TipInfo, ui.label_Title,
                    ui.label_EventTotalNum, ui.label_SmallTip, m_notice},
                   t);
    ui.widget_DksSetting->setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); }").arg(t.TextDefaultColor));
    m_scrollSheet = s::scrollBars(t);
    m_accentColour = t.TextCheckedColor;
    m_fontFamily = t.TextFont;
    QFont small = AppLook::font(AppLook::NormalFont);
    small.setPointSize(8);
    ui.label_Stroke[1]->setFont(small);
    ui.label_Stroke[2]->setFont(small);
    QTimer::singleShot(kDeferMs, this, &DSeniorKeysPage::onScrollSheetSet);
}

void DSeniorKeysPage::onScrollSheetSet()
{
    ui.widget_5->setStyleSheet(m_scrollSheet);
    ui.widget_6->setStyleSheet(m_scrollSheet);
}

// ---- loading ----------------------------------------------------------------------------------

void DSeniorKeysPage::onLoadDksPage()
{
    // The grid and the picker have to exist before the list is loaded at the end, because loading
    // selects an entry and so fills the grid and looks up key names.
    m_grid = new DDksShowWidget(ui.widget_DksDrawPage);
    ui.widget_DksDrawPage->layout()->addWidget(m_grid);
    connect(m_grid, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    m_grid->setDrawSize(ui.widget_DksDrawPage->width(), ui.widget_DksDrawPage->height());

    m_keyNames.clear();
    m_keyPicker = new DAllKeysShowPage(0, ui.scrollAreaWidgetContents_3);
    connect(m_keyPicker, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_keyPicker, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    ui.verticalLayout_16->addWidget(m_keyPicker);
    // The names are read here directly as well as on the picker's signal, so the first list build
    // has whatever the picker holds by now.
    m_keyNames = m_keyPicker->keyNameMap();
    reloadSeniorKeyList(0);
}

void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    // Replaces only the page's map. Rows that exist keep the copy they were given, and texts
    // already on screen stay until they are written again.
    m_keyNames = m_keyPicker->keyNameMap();
}

void DSeniorKeysPage::clearListRows()
{
    advancedKeyForms::removeRows(ui.verticalLayout_11);
    // Dropped together with the rows, so that no edit can reach a row that is gone; until another
    // one is selected, the edit handlers return early.
    m_selectedRow = nullptr;
    m_rows.clear();
}

// Builds the whole list again from the store and selects one entry. The mode is handed to
// idToSelect together with the id being edited: 0 on the first load, 1 after a create, 2 after the
// edited entry was deleted, 3 after a failure or when another entry was deleted.
void DSeniorKeysPage::reloadSeniorKeyList(int selectMode)
{
    clearListRows();
    std::list<seniorKeyInfoStu> items;
    // If the store cannot be read, the old rows are already gone and the count shows 0. With no
    // row selected, later key picks and slider moves change nothing.
    if (!store().keys(&items)) {
        ui.label_EventTotalNum->setText(countText(0));
        return;
    }
    m_records.clear();
    int selectId = -1;
    if (items.empty()) {
        ui.stackedWidget_Left->setCurrentWidget(ui.page_EmptyTipAll);
    } else {
        ui.stackedWidget_Left->setCurrentWidget(ui.page_SeniorKesOperate);
        // Records are kept by id, so two stored items with the same id would leave one row, that
        // of the later item, and count once in the total.
        for (const seniorKeyInfoStu &item : items)
            m_records.insert(item.id, item);
        selectId = advancedKeyForms::idToSelect(m_records.keys(), selectMode, m_current.id);
    }
    for (const seniorKeyInfoStu &record : qAsConst(m_records)) {
        auto *row = new DSeniorKeyEventListItem(ui.scrollAreaWidgetContents_2);
        row->setKeyNameMap(m_keyNames);
        row->setSeniorKeyInfo(record);
        connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
        connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                &DSeniorKeysPage::onSeniorKeyEventItemClick);
        // Inserts before the last item of the layout, so that item stays at the bottom and the
        // rows keep the order of the loop.
        ui.verticalLayout_11->insertWidget(ui.verticalLayout_11->count() - 1, row);
        m_rows.insert(record.id, row);
        // Only noted here; the selection itself waits until the loop is done, since
        // selectSeniorKey restyles every row in m_rows.
        if (record.id == selectId)
            m_selectedRow = row;
    }
    if (m_selectedRow)
        selectSeniorKey(selectId);
    ui.label_EventTotalNum->setText(countText(m_records.size()));
}

// ---- selecting --------------------------------------------------------------------------------

void DSeniorKeysPage::onSeniorKeyEventItemClick(int id)
{
    // The row has to be noted before selectSeniorKey runs, because that method marks whichever row
    // m_selectedRow points to and does not look one up by id.
    if (auto *row = qobject_cast<DSeniorKeyEventListItem *>(sender()))
        m_selectedRow = row;
    selectSeniorKey(id);
}

// Makes the record with this id the one being edited. The caller sets m_selectedRow first; then
// the marks, the fields, the active slot, the type button and the editor page are all brought in
// line with the record.
void DSeniorKeysPage::selectSeniorKey(int id)
{
    for (DSeniorKeyEventListItem *row : qAsConst(m_rows))
        row->setSelectedStyle(row == m_selectedRow);
    // All seven fields are emptied, since showSeniorKeyInfo fills just those of the record's own
    // type and the others would keep texts from the last entry.
    for (QToolButton *button : m_keyButtons)
        setKeyText(button, QString());
    m_current = m_records.value(id);
    showSeniorKeyInfo(m_current);
    // Slot 1 matches the button that each branch below checks and stores in m_currentKeyButton;
    // the two have to agree, or a picked key would be written to one slot and shown in another.
    m_keySlot = 1;
    // The type checked is the type of the entry the editor shows (and of
    // the next one Create makes, until another type is chosen).
    if (QAbstractButton *type = m_typeGroup->button(m_current.type)) {
        // setChecked does not emit idClicked, so onOperateTypeChanged is not called and m_newType
        // has to be set by hand.
        type->setChecked(true);
        m_newType = m_current.type;
    }
    switch (m_current.type) {
    case seniorKey::kTypeDks:
        ui.toolButton_SeniorKey[0]->setChecked(true);
        m_currentKeyButton = ui.toolButton_SeniorKey[0];
        ui.stackedWidget_2->setCurrentWidget(ui.page_DKS);
        break;
    case seniorKey::kTypeMt:
        ui.toolButton_HoldKey->setChecked(true);
        m_currentKeyButton = ui.toolButton_HoldKey;
        ui.stackedWidget_2->setCurrentWidget(ui.page_MT);
        break;
    case seniorKey::kTypeTgl:
        ui.toolButton_TglKey->setChecked(true);
        m_currentKeyButton = ui.toolButton_TglKey;
        ui.stackedWidget_2->setCurrentWidget(ui.page_TGL);
        break;
    default:
        break;
    }
}

// Copies a record to the widgets of its type and changes neither m_current nor the store.
void DSeniorKeysPage::showSeniorKeyInfo(const seniorKeyInfoStu &record)
{
    switch (record.type) {
    case seniorKey::kTypeDks:
        for (int i = 0; i < 4; ++i)
            setKeyText(ui.toolButton_SeniorKey[i], seniorKey::keyText(record.keys[i], m_keyNames));
        showStrokeLabels(record);
        if (m_grid)
            m_grid->setSeniorKeyInfo(record);
        break;
    case seniorKey::kTypeMt: {
        setKeyText(ui.toolButton_HoldKey, seniorKey::keyText(record.keys[0], m_keyNames));
        setKeyText(ui.toolButton_ClickKey, seniorKey::keyText(record.keys[1], m_keyNames));
        // Keeps setValue from writing the label through valueChanged. The slider clamps to its
        // range and the division drops the last digit, while the label shows the stored number:
        // 155 puts the slider at 15 and the label at 155ms.
        const QSignalBlocker block(ui.horizontalSlider_HoldDuration);
        ui.horizontalSlider_HoldDuration->setValue(record.values[seniorKey::kHoldTime] / 10);
        ui.label_HoldDuration->setText(QString::number(record.values[seniorKey::kHoldTime]) + QStringLiteral("ms"));
        break;
    }
    case seniorKey::kTypeTgl:
        setKeyText(ui.toolButton_TglKey,
                   record.values[seniorKey::kToggleKeySet] == 1 ? seniorKey::keyText(record.keys[0], m_keyNames)
                                                                : QString());
        break;
    default:
        break;
    }
}

void DSeniorKeysPage::showStrokeLabels(const seniorKeyInfoStu &record)
{
    // The plain text goes in first for all four points; the lines after the loop then read it back
    // from the first and last labels and wrap it in a link. In the other order the links would be
    // overwritten.
    for (int i = 0; i < 4; ++i)
        ui.label_Stroke[i]->setText(seniorKey::strokeText(record.values[seniorKey::kStroke1 + i]));
    setStrokeLink(ui.label_Stroke[0], ui.label_Stroke[0]->text());
    setStrokeLink(ui.label_Stroke[3], ui.label_Stroke[3]->text());
}

void DSeniorKeysPage::setStrokeLink(QLabel *label, const QString &text)
{
    // The accent colour is text of the form "r,g,b": "12, 34, 56" gives 12, 34 and 56. A missing
    // or unreadable part counts as 0.
    int rgb[3] = {0, 0, 0};
    const QStringList parts = m_accentColour.split(QLatin1Char(','));
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        rgb[i] = parts.at(i).trimmed().toInt();
    label->setTextFormat(Qt::RichText);
    // The arg() call with two strings fills %1 and %2 in one pass. Each later arg() takes the
    // lowest marker left, so red, green and blue have to follow in that order for %3, %4 and %5.
    label->setText(QStringLiteral("<span style=\"font-family:'%2'; font-size:12pt; color:#ff6666;\"></span>"
                                  "<a href=\"Company|%1|\"><span style=\"font-size:8pt; text-decoration: underline; "
                                  "color:rgb(%3,%4,%5);\">%1</span></a>")
                       .arg(text.toHtmlEscaped(), m_fontFamily.toHtmlEscaped())
                       .arg(rgb[0])
                       .arg(rgb[1])
                       .arg(rgb[2]));
    label->setAlignment(Qt::AlignCenter);
}

// ---- choosing the key slot and type --------------------------------------------------------------

void DSeniorKeysPage::onOperateTypeChanged(int id)
{
    // Sets only the type the next Create will use; the entry being edited and the editor page
    // shown stay as they are.
    m_newType = id;
}

void DSeniorKeysPage::onSksSelKeyChanged(int id)
{
    m_keySlot = id;
    if (id >= 1 && id <= 4)
        m_currentKeyButton = ui.toolButton_SeniorKey[id - 1];
}

void DSeniorKeysPage::onMtSelKeyChanged(int id)
{
    m_keySlot = id;
    m_currentKeyButton = id == 2 ? ui.toolButton_ClickKey : ui.toolButton_HoldKey;
}

// ---- editing ----------------------------------------------------------------------------------

void DSeniorKeysPage::storeCurrentRecord()
{
    // The row and m_records are updated before the store answers. That is sound only because a
    // refusal leads to storeFailed, which builds both again from the store.
    if (m_selectedRow)
        m_selectedRow->setSeniorKeyInfo(m_current);
    m_records.insert(m_current.id, m_current);
    if (store().save(m_current) != AdvancedKeyStore::Outcome::Done)
        storeFailed();
}

// The way back after a refused change. Reloading replaces the rows and the records, and selecting
// an entry replaces m_current and the fields, so the rejected edit disappears from the screen. The
// trigger point pop-up reports its own failed saves here too.
void DSeniorKeysPage::storeFailed()
{
    qWarning() << "Advanced keys: the store did not take the change of" << m_current.id;
    showNotice(QObject::tr("The change could not be saved; the advanced keys are shown as stored"));
    reloadSeniorKeyList(3);
}

void DSeniorKeysPage::showNotice(const QString &text)
{
    m_notice->showNoticeAtPoint(text, rect().center());
}

// Takes a key from the picker into the active slot. keyString is the form kept in the record and
// shown is the text for the button; if writeKey refuses, the button, the grid and the store are
// left untouched.
void DSeniorKeysPage::pickedKeyString(const QByteArray &keyString, const QString &shown)
{
    if (!seniorKey::writeKey(&m_current, m_keySlot, keyString))
        return;
    if (m_currentKeyButton)
        setKeyText(m_currentKeyButton, shown);
    // The grid works on its own copy of the record and hands the whole of it back after an edit.
    // Without this refresh its next edit would bring the old key back.
    if (m_current.type == seniorKey::kTypeDks && m_grid)
        m_grid->setSeniorKeyInfo(m_current);
    storeCurrentRecord();
}

void DSeniorKeysPage::onKeyListClicked(int code, QString name)
{
    if (!m_selectedRow)
        return;
    // A single key is stored as its code in decimal digits, so code 65 becomes the text "65".
    if (ui.radioButton_SingleKey->isChecked()) {
        pickedKeyString(QByteArray::number(code), name);
        return;
    }
    if (!ui.radioButton_CombinationKeys->isChecked())
        return;
    // A combination grows over several clicks in m_combination. Modifiers only change the text on
    // the button; m_current and the store are touched once a click completes the combination, so
    // one left half done is never saved.
    switch (m_combination.add(code, m_keyNames)) {
    case seniorKey::Combination::Step::Modifier:
        if (m_currentKeyButton)
            setKeyText(m_currentKeyButton, m_combination.names().join(QLatin1Char('+')));
        break;
    case seniorKey::Combination::Step::Completed:
        pickedKeyString(m_combination.keyString(), m_combination.names().join(QLatin1Char('+')));
        break;
    case seniorKey::Combination::Step::Ignored:
    case seniorKey::Combination::Step::Dropped:
        break;
    }
}

void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    // The whole record is taken from the grid, not just the changed points. The list row is not
    // refreshed, because it shows only the name and the keys.
    m_current = m_grid->seniorKeyInfo();
    m_records.insert(m_current.id, m_current);
    if (store().save(m_current) != AdvancedKeyStore::Outcome::Done)
        storeFailed();
}

void DSeniorKeysPage::onSliderHoldDurationValue(int value)
{
    ui.label_HoldDuration->setText(QString::number(value * 10) + QStringLiteral("ms"));
}

// Stores the hold time, here from both mouse and keyboard. While the handle is being dragged only
// the label follows, so one drag makes one save.
void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    if (!m_selectedRow || m_current.type != seniorKey::kTypeMt)
        return;
    m_current.values[seniorKey::kHoldTime] = ui.horizontalSlider_HoldDuration->value() * 10;
    storeCurrentRecord();
}

// Serves the seven key fields, the two explanation buttons and the two trigger point links, and
// tells them apart by comparing pointers. Events pass on to the base class except the key presses
// handled here, which return true so that the widget does not act on them as well.
bool DSeniorKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave: {
        const bool enter = event->type() == QEvent::Enter;
        for (int i = 0; i < 7; ++i) {
            // Remembers the field under the pointer as 1 to 7 for mousePressEvent; leaving the
            // field sets -1, which clearKeySlot rejects.
            if (watched == m_keyButtons[i])
                m_hoveredKeyButton = enter ? i + 1 : -1;
        }
        showExplanation(watched, enter);
        break;
    }
    // The explanation shows while its button has the keyboard's focus, as
    // while the pointer is over it.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        showExplanation(watched, event->type() == QEvent::FocusIn);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The number pad bit is ignored so that its Enter key works too. Shortcuts with a modifier
        // and repeats of a held key go on to the widget.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            break;
        const bool open = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (open && (watched == ui.label_Stroke[0] || watched == ui.label_Stroke[3])) {
            showStrokeConfigView();
            return true;
        }
        // Delete or Backspace on a key field empties it, as a right click does.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            for (int i = 0; i < 7; ++i) {
                if (watched == m_keyButtons[i]) {
                    clearKeySlot(i + 1);
                    return true;
                }
            }
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::showExplanation(QObject *watched, bool show)
{
    if (watched != ui.toolButton_ExplainInfo && watched != ui.toolButton_ExplainInfo02)
        return;
    // The old pop-up is closed before another is opened, so moving from one button to the other,
    // or having both hover and focus on one, leaves a single explanation on screen.
    if (m_explainPopup)
        m_explainPopup->close();
    if (show)
        m_explainPopup = advancedKeyStyles::showExplanation(watched == ui.toolButton_ExplainInfo ? 1 : 2,
                                                            static_cast<QWidget *>(watched), this);
}

// A tool button ignores the right mouse button, so Qt passes the press up to the page. The page
// then relies on the field number noted by eventFilter, not on the position of the click.
void DSeniorKeysPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        clearKeySlot(m_hoveredKeyButton);
}

// Empties one field by its number from 1 to 7 across all types: 7, for example, is
// m_keyButtons[6], the toggle key. When clearKey returns false, nothing on screen changes and
// nothing is saved.
void DSeniorKeysPage::clearKeySlot(int slot)
{
    if (slot < 1 || slot > 7 || !m_selectedRow)
        return;
    if (!seniorKey::clearKey(&m_current, slot))
        return;
    setKeyText(m_keyButtons[slot - 1], QString());
    // Numbers 1 to 4 belong to the dynamic keystroke, so the grid's copy of the record has to lose
    // the key as well.
    if (slot <= 4 && m_grid)
        m_grid->setSeniorKeyInfo(m_current);
    storeCurrentRecord();
}

// ---- trigger points ---------------------------------------------------------------------------

void DSeniorKeysPage::onLickActivited_Stroke01(QString)
{
    showStrokeConfigView();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString)
{
    showStrokeConfigView();
}

void DSeniorKeysPage::showStrokeConfigView()
{
    // Needs a selected entry to edit, and lets one pop-up exist at a time: a second click on a
    // link while it is there does nothing.
    if (!m_selectedRow || m_strokeView)
        return;
    // The dimming layer is made once and used again. It is resized and raised at each opening, so
    // that it covers the widgets of the page.
    if (!m_overlay) {
        m_overlay = new QWidget(this, Qt::FramelessWindowHint);
        m_overlay->setObjectName(QStringLiteral("widget"));
        m_overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    }
    m_overlay->resize(size());
    m_overlay->show();
    m_overlay->raise();
    m_strokeView = new DStrokeConfigView(m_storePath, this);
    m_strokeView->setSeniorKeyInfo(m_current);
    connect(m_strokeView, &DStrokeConfigView::sigTheStrokeConfigViewClose, this,
            &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(m_strokeView, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this, &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    connect(m_strokeView, &DStrokeConfigView::sigTheDKSStrokeStuChangeFailed, this, &DSeniorKeysPage::storeFailed);
    // Centres the pop-up over the page: with the page at x 100 and 930 wide, a pop-up 330 wide
    // goes to 100 + 600 / 2 = 400.
    m_strokeView->move(x() + (width() - m_strokeView->width()) / 2, y() + (height() - m_strokeView->height()) / 2);
    m_strokeView->setWindowModality(Qt::WindowModal);
    m_strokeView->show();
    // The keys go to the pop-up (its slider) at once.
    m_strokeView->activateWindow();
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    if (m_overlay)
        m_overlay->hide();
    // And back to the editor, where the focus was.
    if (!m_closing)
        activateWindow();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    auto *view = qobject_cast<DStrokeConfigView *>(sender());
    if (!view)
        return;
    // Takes over the pop-up's record and refreshes the grid's copy, so that a later grid edit
    // keeps the new trigger points. Unlike the other edit handlers this one does not save; the
    // pop-up was given the store path.
    m_current = view->seniorKeyInfo();
    if (m_grid)
        m_grid->setSeniorKeyInfo(m_current);
    m_records.insert(m_current.id, m_current);
    showStrokeLabels(m_current);
}

// ---- creating and deleting ------------------------------------------------------------------------

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    // The id comes from what the store holds now, never from a list that
    // may be out of date.
    switch (store().create(m_newType).outcome) {
    case AdvancedKeyStore::Outcome::Done:
        break;
    // The list is left as it is here, because the store could not be read; the two cases below
    // read it again, so the rows show what it holds now.
    case AdvancedKeyStore::Outcome::Unreadable:
        showNotice(QObject::tr("The advanced keys cannot be read; nothing was created"));
        return;
    case AdvancedKeyStore::Outcome::Full:
        showNotice(QObject::tr("The number of senior keys has reached the maximum"));
        reloadSeniorKeyList(3);
        return;
    case AdvancedKeyStore::Outcome::Failed:
        showNotice(QObject::tr("Create senior keys failed"));
        reloadSeniorKeyList(3);
        return;
    }
    // Only noted at this point; the data manager is told once, when the page closes, however many
    // entries were created or deleted.
    m_listChanged = true;
    showNotice(QObject::tr("Create senior keys successful"));
    reloadSeniorKeyList(1);
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int type, int id)
{
    const QString profileFile =
        m_keyboard ? m_keyboard->storeFiles()->path(KeyboardStoreFiles::Profile) : QString();
    // Counts the bound keys in the folder that holds the keyboard's profile file. With no keyboard
    // set or no path the count is 0, and the entry is deleted without a question.
    const int bound = profileFile.isEmpty() ? 0 : seniorKey::boundKeyCount(QFileInfo(profileFile).absolutePath(), id);
    if (bound == 0) {
        deleteSeniorKey(type, id);
        return;
    }
    // Keys still use it: the user decides. The question does not block.
    auto *question = new QMessageBox(QMessageBox::Warning, QObject::tr("Tip"),
                                     QObject::tr("%n key(s) of this keyboard's profiles are bound to %1. After "
                                                 "deleting it they do nothing until they are bound again. Delete "
                                                 "it?",
                                                 nullptr, bound)
                                         .arg(seniorKey::typePrefix(type) + QString::number(id)),
                                     QMessageBox::Yes | QMessageBox::Cancel, this);
    question->setObjectName(QStringLiteral("seniorKeyDeleteQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setDefaultButton(QMessageBox::Cancel);
    // The type and id are captured by value, since the list may be built again while the question
    // is open. Only the Yes button deletes; closing the box in another way keeps the entry.
    connect(question, &QMessageBox::finished, this, [this, question, type, id](int) {
        if (question->clickedButton() == question->button(QMessageBox::Yes))
            deleteSeniorKey(type, id);
    });
    question->open();
}

void DSeniorKeysPage::deleteSeniorKey(int type, int id)
{
    if (store().remove(type, id) != AdvancedKeyStore::Outcome::Done) {
        showNotice(QObject::tr("Delete senior keys failed"));
        reloadSeniorKeyList(3);
        return;
    }
    m_listChanged = true;
    showNotice(QObject::tr("Delete senior keys successful"));
    // Deleting the edited entry passes mode 2, as its id is gone; deleting another passes 3. With
    // entry 7 being edited, deleting 4 gives 3.
    reloadSeniorKeyList(id == m_current.id ? 2 : 3);
}

// ---- closing ------------------------------------------------------------------------------------

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    close();
}

// Escape arrives here. QDialog's own reject() only hides the dialog, so the steps in closeEvent
// would be skipped.
void DSeniorKeysPage::reject()
{
    close();
}

void DSeniorKeysPage::closeEvent(QCloseEvent *event)
{
    // Close button, Escape and the window manager all end here, once.
    if (!m_closing) {
        // Set before the pop-up is closed, because closing it can lead back into
        // onTheStrokeConfigViewClose, which checks this flag.
        m_closing = true;
        if (m_strokeView)
            m_strokeView->close();
        // Sent before the page's own close signal, so listeners to that signal run after the data
        // manager has been told of the change.
        if (m_listChanged)
            m_dataManager->sendSeniorKeysListItemHaveChanged();
        emit sigSeniorKeysPageClose();
    }
    // The base class is not called: QDialog::closeEvent would call reject(), which here calls
    // close() again. Once the event is accepted, WA_DeleteOnClose lets Qt delete the page.
    event->accept();
}
