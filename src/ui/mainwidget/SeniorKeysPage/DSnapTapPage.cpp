#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"

#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyStyles.h"
#include "advancedKeys/seniorKeyRecord.h"
#include "advancedKeys/snapTapRecord.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/bindingTipText.h"
#include "ui/widgets/buttonText.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/titleBarNames.h"
#include "ui/widgets/appLook.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <list>

namespace {

// Delay before the page's first load and before the scroll bar style is set.
constexpr int kDeferMs = 200;
// Time between showing the loading animation and asking for the download.
constexpr int kSavePauseMs = 200;

// Gives the used and the possible number of pairs: with a limit of 20, a count of 3 reads "3/20".
QString countText(int count)
{
    return QString::number(count) + QStringLiteral("/") + QString::number(snapTap::kMaxPairs);
}

} // namespace

DSnapTapPage::DSnapTapPage(KeyboardState *state, KeyboardController *controller, QWidget *parent)
    : QDialog(parent)
{
    // Gives m_working id 0 until a pair is selected; the first refreshList already reads that id.
    std::memset(&m_working, 0, sizeof(m_working));
    ui.setupUi(this);
    connect(ui.pushButton_Close, &QPushButton::clicked, this, &DSnapTapPage::on_pushButton_Close_clicked);
    connect(ui.pushButton_NewCreate, &QPushButton::clicked, this, &DSnapTapPage::on_pushButton_NewCreate_clicked);
    connect(ui.pushButton_SnapTapStatus, &QPushButton::clicked, this, &DSnapTapPage::on_pushButton_SnapTapStatus_clicked);
    connect(ui.pushButton_SaveToDevice, &QPushButton::clicked, this, &DSnapTapPage::on_pushButton_SaveToDevice_clicked);

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing also deletes the dialog, so whoever opened it must not use a plain pointer to it
    // after sigSnapTapPageClose.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(930, 660);
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(24);
    // Has to come before keyboardStorePath, which asks the controller stored by this call.
    setKeyboard(state, controller);
    m_storePath = keyboardStorePath();

    ui.toolButton_Key01->setText(QString());
    ui.toolButton_Key02->setText(QString());
    m_keyGroup = new QButtonGroup(this);
    // The group ids are the slot numbers used throughout the page, 1 for KEY1 and 2 for KEY2;
    // idClicked hands them straight to onSelKeyChanged.
    m_keyGroup->addButton(ui.toolButton_Key01, 1);
    m_keyGroup->addButton(ui.toolButton_Key02, 2);
    ui.toolButton_Key01->setChecked(true);
    m_currentKeyButton = ui.toolButton_Key01;
    connect(m_keyGroup, &QButtonGroup::idClicked, this, &DSnapTapPage::onSelKeyChanged);
    for (QWidget *watched : {static_cast<QWidget *>(ui.toolButton_Key01), static_cast<QWidget *>(ui.toolButton_Key02),
                             static_cast<QWidget *>(ui.toolButton_ExplainInfo)})
        watched->installEventFilter(this);
    // These two fields are for display: they show the pair the keyboard reports, not the pair
    // being edited.
    ui.lineEdit_Key01->setEnabled(false);
    ui.lineEdit_Key02->setEnabled(false);

    retranslateText();
    updateThemeStyle();
    // Until the keyboard answers, the switch shows the state the editor
    // assumes: off.
    showSwitch(false);

    m_movie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    m_loading = new QLabel(this);
    m_loading->setObjectName(QStringLiteral("label_Loading"));
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setMovie(m_movie);
    m_loading->hide();
    m_movie->start();
    // Centres the 140 wide label near the bottom edge. For contents of 930 by 660, x is 930 / 2 -
    // 70 = 395 and y is 660 - 88 = 572.
    m_loading->setGeometry(contentsRect().width() / 2 - 70, contentsRect().height() - 88, 140, 20);

    // The key picker and the list come after this delay. Until then m_keyPicker and m_selectedRow
    // are null, which the slots below check for.
    QTimer::singleShot(kDeferMs, this, &DSnapTapPage::onLoadDataPage);
}

DSnapTapPage::~DSnapTapPage()
{
    if (m_explainPopup)
        m_explainPopup->close();
}

// Builds a store object for each call from the current m_storePath, so changing that path is
// enough to turn the reads and writes that follow to another keyboard's file.
SnapTapStore DSnapTapPage::store() const
{
    return SnapTapStore(QFile::encodeName(m_storePath));
}

void DSnapTapPage::retranslateText()
{
    ui.label_Title->setText(QObject::tr("QZAP"));
    ui.label->setText(QObject::tr("QZAP"));
    ui.pushButton_NewCreate->setText(QObject::tr("Create"));
    ui.label_Explain->setText(
        QObject::tr("Select 2 keys from the button preview on the right to specify the Snap Tap.") + QLatin1Char('\n')
        + QObject::tr("Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings."));
    ui.label_ExplainTip->setText(QObject::tr("All keys on the current keyboard"));
    ui.label_SmallTip->setText(
        bindingTipText(QObject::tr("Tip"), QObject::tr("After the Snap Tap configuration is completed, please move to"),
                       QObject::tr("Key Custom"), QObject::tr("Download"), QObject::tr("complete binding operation.")));
    ui.label_TipInfo->setText(QObject::tr("Snap tap is empty"));
    ui.pushButton_SaveToDevice->setText(QObject::tr("Save to device"));
    ui.label_9->setText(QObject::tr("KEY1"));
    ui.label_10->setText(QObject::tr("KEY2"));
    titleBarNames::apply(this, ui.label_Title, ui.pushButton_Close);
    // Reads the label's text set above, so it has to follow the translations.
    ui.pushButton_SnapTapStatus->setAccessibleName(ui.label->text());
    // The plus sign between the two keys of a pair.
    ui.pushButton->setAccessibleName(QStringLiteral("+"));
    ui.toolButton_ExplainInfo->setAccessibleName(QObject::tr("Explanation"));
    // In a Qt button text "&&" stands for one visible ampersand. The slot's text is turned back
    // into the plain key name first, because setKeyText passes it through buttonText again.
    for (QToolButton *slot : {ui.toolButton_Key01, ui.toolButton_Key02})
        setKeyText(slot, slot->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void DSnapTapPage::setKeyText(QToolButton *slot, const QString &keyName)
{
    slot->setText(buttonText(keyName));
    const QString title = (slot == ui.toolButton_Key01 ? ui.label_9 : ui.label_10)->text();
    // An empty slot is read out as its title, for example "KEY1"; with key A in it, as "KEY1: A".
    slot->setAccessibleName(keyName.isEmpty() ? title : QStringLiteral("%1: %2").arg(title, keyName));
}

void DSnapTapPage::updateThemeStyle()
{
    ThemeColor::polishBeforeStyling(this);
    namespace s = advancedKeyStyles;
    const themeColorInfo t = AppLook::colors();
    ui.frame_13->setStyleSheet(s::keyButtons(t, t.TextDefaultColor));
    s::styleEditor({ui.frame_Bg, ui.frame_Title, ui.frame_TipArea, ui.widget_SeniorKeySetting,
                    ui.scrollAreaWidgetContents_2, ui.scrollAreaWidgetContents_3, ui.frame_Left, ui.frame_TypeSel,
                    ui.frame_11, ui.frame_SeniorKeyEventList, ui.label_TipInfo, ui.label_Title,
                    ui.label_EventTotalNum, ui.label_SmallTip, m_notice},
                   t);
    m_scrollSheet = s::scrollBars(t);
    ui.pushButton_SaveToDevice->setStyleSheet(
        QStringLiteral("QPushButton{ border-radius:8px; border:2px solid rgb(%1); background-color: rgb(%2); "
                       "color: rgb(%3); font: 75 10pt \"%4\"; }"
                       "QPushButton:hover{ background-color: rgba(%5,0); border:2px solid rgb(%6); }"
                       "QPushButton:pressed{ color: rgb(%6); background-color: rgba(%5,0); "
                       "border:2px solid rgb(%6); }")
            .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, t.TextDefaultColor, t.TextFont,
                 t.SettingsControlHoverBgColor, t.TextCheckedColor));
    // The sheet waits in m_scrollSheet until onScrollSheetSet puts it on the two scrolling
    // widgets.
    QTimer::singleShot(kDeferMs, this, &DSnapTapPage::onScrollSheetSet);
}

void DSnapTapPage::onScrollSheetSet()
{
    ui.widget_5->setStyleSheet(m_scrollSheet);
    ui.widget_6->setStyleSheet(m_scrollSheet);
}

void DSnapTapPage::showNotice(const QString &text)
{
    m_notice->showNoticeAtPoint(text, rect().center());
}

// ---- loading and the list ------------------------------------------------------------------------

void DSnapTapPage::onLoadDataPage()
{
    // Needs m_keyboard, which the constructor set through setKeyboard.
    m_keyPicker = new DAllKeysShowPage(1, ui.scrollAreaWidgetContents_3, m_keyboard);
    connect(m_keyPicker, &DAllKeysShowPage::sigKeyListClicked, this, &DSnapTapPage::onKeyListClicked);
    ui.verticalLayout_16->addWidget(m_keyPicker);
    refreshList(0);
    emit sigSnapTapSwitchQuery();
}

// Drops the rows and the pointers to them together, so that m_rows keeps no pointer to a removed
// row. The pairs in m_pairs are left to refreshList.
void DSnapTapPage::clearList()
{
    advancedKeyForms::removeRows(ui.verticalLayout_11);
    m_selectedRow = nullptr;
    m_rows.clear();
}

// Rebuilds the list from the store. The rule goes to idToSelect together with the ids present and
// the id selected so far, and the id it returns decides which row is selected afterwards.
void DSnapTapPage::refreshList(int rule)
{
    // This also resets m_selectedRow. If the store cannot be read or is empty it stays null, and
    // the key and mode edits then return at once.
    clearList();
    std::list<snapTapInfoStu> pairs;
    if (!store().pairs(&pairs)) {
        ui.stackedWidget_Left->setCurrentWidget(ui.page_EmptyTipAll);
        ui.label_EventTotalNum->setText(countText(0));
        return;
    }
    m_pairs.clear();
    if (pairs.empty()) {
        ui.stackedWidget_Left->setCurrentWidget(ui.page_EmptyTipAll);
        ui.label_EventTotalNum->setText(countText(0));
        return;
    }
    ui.stackedWidget_Left->setCurrentWidget(ui.page_SnapTapOperate);
    for (const snapTapInfoStu &pair : pairs)
        m_pairs.insert(pair.id, pair);
    // m_working still holds the earlier selection here; selectPair below overwrites it, so the id
    // has to be read first.
    const int selectId = advancedKeyForms::idToSelect(m_pairs.keys(), rule, m_working.id);
    // Rows are numbered by position, not by id. The map is ordered by id, so pairs with ids 2, 5
    // and 9 become rows 1, 2 and 3, and are renumbered after a deletion.
    int number = 1;
    for (const snapTapInfoStu &pair : qAsConst(m_pairs)) {
        auto *row = new DSnapTapEventListItem(number++, ui.scrollAreaWidgetContents_2);
        row->setSnapTapInfo(pair);
        connect(row, &DSnapTapEventListItem::sigDeleteSnapTapEventItem, this, &DSnapTapPage::onDeleteSnapTapEventItem);
        connect(row, &DSnapTapEventListItem::sigSnapTapEventItemClick, this, &DSnapTapPage::onSnapTapEventItemClick);
        connect(row, &DSnapTapEventListItem::sigSnapTapEventItemChangModle, this,
                &DSnapTapPage::onSnapTapEventItemChangModle);
        // Inserts before the layout's last item, which therefore stays below the rows.
        ui.verticalLayout_11->insertWidget(ui.verticalLayout_11->count() - 1, row);
        m_rows.insert(pair.id, row);
        if (pair.id == selectId)
            m_selectedRow = row;
    }
    // selectPair highlights whichever row m_selectedRow points to, so that pointer is set in the
    // loop above before the call.
    if (m_selectedRow)
        selectPair(selectId);
    ui.label_EventTotalNum->setText(countText(m_pairs.size()));
}

// Expects m_selectedRow to be set by the caller already: the highlight follows that pointer, while
// the id picks the record. The two have to name the same pair.
void DSnapTapPage::selectPair(int id)
{
    for (DSnapTapEventListItem *row : qAsConst(m_rows))
        row->setSelectedStyle(row == m_selectedRow);
    // A copy, not a reference: key edits change m_working first and reach m_pairs through
    // storePair.
    m_working = m_pairs.value(id);
    setKeyText(ui.toolButton_Key01, snapTap::keyName(m_working.key1Name));
    setKeyText(ui.toolButton_Key02, snapTap::keyName(m_working.key2Name));
}

void DSnapTapPage::onSnapTapEventItemClick(int id)
{
    // sender() is the clicked row when a row's signal runs this slot; on a direct call the cast
    // gives null and the selected row stays as it is.
    if (auto *row = qobject_cast<DSnapTapEventListItem *>(sender()))
        m_selectedRow = row;
    selectPair(id);
    // A newly chosen pair starts at KEY1, whichever field was active for the pair before.
    chooseKeySlot(1);
}

// Follows a click on a key field; the button group has already checked the button. Keep it in step
// with chooseKeySlot, which does the same from code.
void DSnapTapPage::onSelKeyChanged(int id)
{
    m_keySlot = id;
    m_currentKeyButton = id == 2 ? ui.toolButton_Key02 : ui.toolButton_Key01;
}

void DSnapTapPage::chooseKeySlot(int slot)
{
    m_keySlot = slot;
    m_currentKeyButton = slot == 2 ? ui.toolButton_Key02 : ui.toolButton_Key01;
    // setChecked does not raise idClicked, so onSelKeyChanged does not run and the slot is set by
    // hand above.
    m_currentKeyButton->setChecked(true);
}

// ---- editing ----------------------------------------------------------------------------------

void DSnapTapPage::setKeyboard(KeyboardState *state, KeyboardController *controller)
{
    // On the first call the connection is still empty and this does nothing; later it stops the
    // previous keyboard's answers.
    disconnect(m_snapTapAnswers);
    m_keyboard = state;
    m_controller = controller;
    // Only the handed keyboard's answers reach the editor.
    if (state)
        m_snapTapAnswers = connect(state, &KeyboardState::sigSnapTapState, this,
                                   &DSnapTapPage::onQuerySnaptapBindingKeyStatus_BackInfo);
}

// An empty path means there is no controller, or it has been deleted meanwhile, which the QPointer
// turns to null.
QString DSnapTapPage::keyboardStorePath() const
{
    return m_controller ? m_controller->storeFiles()->path(KeyboardStoreFiles::SnapTap) : QString();
}

// Compares the open keyboard's store path with the one being edited. True means the editor has
// turned to another keyboard or is closing, and the caller must drop its edit: the id or key it
// holds belongs to the earlier list and could hit a different pair in the new store.
bool DSnapTapPage::followOpenKeyboard()
{
    const QString path = keyboardStorePath();
    if (path == m_storePath)
        return false;
    // Another keyboard is open now: its pairs are the ones to edit.
    qDebug() << "Snap Tap: the open keyboard changed, its store is" << path;
    if (path.isEmpty()) {
        // With deletion on close the object is destroyed later from the event loop, so the calling
        // slot can still return normally.
        close();
        return true;
    }
    m_storePath = path;
    // Forgets the old selection, so that an id from the previous keyboard does not take part in
    // choosing the row in the new list.
    m_working = snapTapInfoStu();
    refreshList(0);
    emit sigSnapTapSwitchQuery();
    showNotice(QObject::tr("Another keyboard is open; its Snap Tap pairs are shown"));
    return true;
}

// Updates the map and the row before writing. If the write fails, storeFailed reads the store
// again and so replaces both with what was really kept.
bool DSnapTapPage::storePair(const snapTapInfoStu &pair)
{
    m_pairs.insert(pair.id, pair);
    if (m_rows.contains(pair.id))
        m_rows.value(pair.id)->setSnapTapInfo(pair);
    if (store().save(pair) == SnapTapStore::Outcome::Done)
        return true;
    storeFailed();
    return false;
}

void DSnapTapPage::storeFailed()
{
    qWarning() << "Snap Tap: the store did not take the change of pair" << m_working.id;
    showNotice(QObject::tr("The change could not be saved; the Snap Tap pairs are shown as stored"));
    refreshList(3);
}

void DSnapTapPage::onKeyListClicked(int code, QString name)
{
    if (!m_selectedRow || followOpenKeyboard())
        return;
    // For a new pair with slot 1 active, picking code 20 finds otherCode 0, stores KEY1 and moves
    // on to slot 2. Picking code 26 next finds otherCode 20, stores KEY2 and stays on slot 2.
    const int otherSlot = m_keySlot == 1 ? 2 : 1;
    const int otherCode = otherSlot == 1 ? m_working.key1Code : m_working.key2Code;
    // A pair is two different keys.
    if (code != 0 && code == otherCode) {
        showNotice(QObject::tr("KEY1 and KEY2 must be two different keys"));
        return;
    }
    // When setKey returns false, neither the button nor the store is touched.
    if (!snapTap::setKey(&m_working, m_keySlot, code, name))
        return;
    setKeyText(m_currentKeyButton, name);
    // The first key of a pair leads on to the other one: two keys picked
    // one after the other make the pair.
    if (storePair(m_working) && otherCode == 0)
        chooseKeySlot(otherSlot);
}

void DSnapTapPage::mousePressEvent(QMouseEvent *event)
{
    // The key buttons do not handle a right press themselves, so it arrives here. The slot comes
    // from the hover state kept by eventFilter; away from both fields it is -1, which clearKeySlot
    // turns away.
    if (event->button() == Qt::RightButton)
        clearKeySlot(m_hoveredKeySlot);
}

void DSnapTapPage::clearKeySlot(int slot)
{
    if (slot < 1 || slot > 2 || !m_selectedRow || followOpenKeyboard())
        return;
    // Code 0 with an empty name marks a slot as empty; onKeyListClicked and the check before
    // saving test for the same 0.
    snapTap::setKey(&m_working, slot, 0, QString());
    setKeyText(slot == 1 ? ui.toolButton_Key01 : ui.toolButton_Key02, QString());
    // The emptied field takes the next key.
    if (storePair(m_working))
        chooseKeySlot(slot);
}

void DSnapTapPage::onSnapTapEventItemChangModle(int id, int mode)
{
    if (!m_selectedRow || !m_pairs.contains(id) || followOpenKeyboard())
        return;
    // The mode box of a row that is not selected can be changed too, so the record comes from
    // m_pairs and not from m_working.
    snapTapInfoStu pair = m_pairs.value(id);
    pair.mode = mode;
    // Keeps the working copy in step; otherwise the next key edit of this pair would write its old
    // mode back.
    if (id == m_working.id)
        m_working.mode = mode;
    storePair(pair);
}

void DSnapTapPage::onDeleteSnapTapEventItem(int id)
{
    if (followOpenKeyboard())
        return;
    if (store().remove(id) != SnapTapStore::Outcome::Done) {
        showNotice(QObject::tr("Delete snap tap failed"));
        refreshList(3);
        return;
    }
    showNotice(QObject::tr("Delete snap tap successful"));
    // m_working still holds the selection from before the deletion, which tells whether the
    // selected pair itself went (rule 2) or another one (rule 3).
    refreshList(id == m_working.id ? 2 : 3);
}

void DSnapTapPage::on_pushButton_NewCreate_clicked()
{
    if (followOpenKeyboard())
        return;
    // The id comes from what the store holds now.
    switch (store().create(QObject::tr("QZAP")).outcome) {
    case SnapTapStore::Outcome::Done:
        break;
    // The rows shown are left standing here, whereas Full and Failed below read the store again to
    // bring the list in line with it.
    case SnapTapStore::Outcome::Unreadable:
        showNotice(QObject::tr("The Snap Tap pairs cannot be read; nothing was created"));
        return;
    case SnapTapStore::Outcome::Full:
        showNotice(QObject::tr("The number of snap tap has reached the maximum"));
        refreshList(3);
        return;
    case SnapTapStore::Outcome::Failed:
        showNotice(QObject::tr("Create snap tap failed"));
        refreshList(3);
        return;
    }
    showNotice(QObject::tr("Create snap tap successful"));
    refreshList(1);
    // The new pair's keys are picked from KEY1 on.
    chooseKeySlot(1);
}

// ---- the keyboard's switch and saving -------------------------------------------------------------

void DSnapTapPage::showSwitch(bool on)
{
    m_on = on;
    // The switch tells a screen reader whether it is on.
    ui.pushButton_SnapTapStatus->setCheckable(true);
    // Changing the check state from code does not raise clicked, so this does not send a switch
    // command to the keyboard.
    ui.pushButton_SnapTapStatus->setChecked(on);
    ui.pushButton_SnapTapStatus->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/SnapTap/%1.png);}")
            .arg(on ? QStringLiteral("snapTapOpen") : QStringLiteral("snapTapClose")));
}

void DSnapTapPage::on_pushButton_SnapTapStatus_clicked()
{
    // Uses m_on because the click has already flipped the checkable button's own state.
    const bool on = !m_on;
    emit sigSnapTapSwitchSet(on ? 1 : 0);
    showNotice(on ? QObject::tr("Open QZAP function") : QObject::tr("Close QZAP function"));
    // Shown before the query goes out, so that an answer arriving during that emit has the last
    // word.
    showSwitch(on);
    // What the keyboard answers then is what the switch shows.
    emit sigSnapTapSwitchQuery();
}

void DSnapTapPage::onQuerySnaptapBindingKeyStatus_BackInfo(int status, int key1, int key2)
{
    // The answer comes from the keyboard open now.
    if (m_keyPicker && followOpenKeyboard())
        return;
    showSwitch(status != 0);
    // Two zero codes report no pair; the fields then keep their texts. Without the picker there
    // are no key names to show, so just the switch is updated.
    if ((key1 == 0 && key2 == 0) || !m_keyPicker)
        return;
    const QMap<int, QString> names = m_keyPicker->keyNameMap();
    QList<int> codes = m_keyboard ? m_keyboard->keyCodes() : QList<int>();
    codes.append(250); // the Fn key
    // Each code is checked on its own: one that is not in the list leaves its field's text
    // unchanged.
    if (codes.contains(key1))
        ui.lineEdit_Key01->setText(names.value(key1));
    if (codes.contains(key2))
        ui.lineEdit_Key02->setText(names.value(key2));
}

void DSnapTapPage::on_pushButton_SaveToDevice_clicked()
{
    // While a save is running further presses are ignored; the flag is cleared in
    // showQzapSaveResult.
    if (m_saving || followOpenKeyboard())
        return;
    // Only whole pairs go to the keyboard: a pair still missing a key is
    // shown, and nothing is saved.
    for (const snapTapInfoStu &pair : qAsConst(m_pairs)) {
        DSnapTapEventListItem *row = m_rows.value(pair.id);
        if (!snapTap::isComplete(pair) && row) {
            // Row and record are switched together, as selectPair needs, and the field to fill is
            // made active: KEY1 if its code is 0, otherwise KEY2.
            m_selectedRow = row;
            selectPair(pair.id);
            chooseKeySlot(pair.key1Code == 0 ? 1 : 2);
            showNotice(QObject::tr("Choose two different keys for %1 before saving").arg(row->nameLabel()->text()));
            return;
        }
    }
    // Set before the pause starts, so a second press within those 200 ms does not start another
    // download.
    m_saving = true;
    m_loading->show();
    m_loading->raise();
    // A short pause before the download starts; the dialog stays live and a
    // closed dialog asks for nothing.
    QTimer::singleShot(kSavePauseMs, this, [this] { emit sigQzapDataSaveToDevice(); });
}

// Has to be called for each sigQzapDataSaveToDevice, on failure as well, since nothing else ends
// the saving state and Save stays blocked until then.
void DSnapTapPage::showQzapSaveResult(int ok)
{
    m_saving = false;
    m_loading->hide();
    showNotice(ok == 1 ? QObject::tr("Successfully saved QZAP configuration")
                       : QObject::tr("Failed to save QZAP configuration, please try again"));
}

// ---- pointer, size and closing --------------------------------------------------------------------

bool DSnapTapPage::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave: {
        // Qt delivers Leave for the old widget before Enter for the new one, so moving from KEY1
        // straight to KEY2 ends with slot 2, not -1.
        const bool enter = event->type() == QEvent::Enter;
        if (watched == ui.toolButton_Key01)
            m_hoveredKeySlot = enter ? 1 : -1;
        else if (watched == ui.toolButton_Key02)
            m_hoveredKeySlot = enter ? 2 : -1;
        else if (watched == ui.toolButton_ExplainInfo)
            showExplanation(enter);
        break;
    }
    // The explanation shows while its button has the keyboard's focus, as
    // while the pointer is over it.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == ui.toolButton_ExplainInfo)
            showExplanation(event->type() == QEvent::FocusIn);
        break;
    case QEvent::KeyPress: {
        // Delete or Backspace on a key field empties it, as a right click does.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool erase = key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace;
        const int slot = watched == ui.toolButton_Key01 ? 1 : watched == ui.toolButton_Key02 ? 2 : 0;
        // The keypad modifier is masked out so that the keypad's Delete counts too; with Ctrl,
        // Shift or Alt held the key passes through.
        if (erase && slot > 0 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A held key empties the field once; its repeats are swallowed without another write
            // to the store.
            if (!key->isAutoRepeat())
                clearKeySlot(slot);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void DSnapTapPage::showExplanation(bool show)
{
    // Hover and focus can both ask for the popup, so an open one is closed first and no second one
    // is left behind. The QPointer is null if the popup has already gone.
    if (m_explainPopup)
        m_explainPopup->close();
    if (show)
        m_explainPopup = advancedKeyStyles::showExplanation(6, ui.toolButton_ExplainInfo, this);
}

void DSnapTapPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A resize can arrive before the constructor has created the label.
    if (m_loading)
        m_loading->setGeometry(contentsRect().width() / 2 - 70, contentsRect().height() - 88, 140, 20);
    update();
}

void DSnapTapPage::on_pushButton_Close_clicked()
{
    close();
}

// Escape calls reject(), and QDialog's own version would hide the dialog without a close event.
// Going through close() makes sure sigSnapTapPageClose is sent and the dialog is deleted.
void DSnapTapPage::reject()
{
    close();
}

void DSnapTapPage::closeEvent(QCloseEvent *event)
{
    // Close button, Escape and the window manager all end here, once.
    if (!m_closing) {
        m_closing = true;
        emit sigSnapTapPageClose();
    }
    // Accepts directly instead of calling QDialog::closeEvent, which would call reject() and so
    // close() once more.
    event->accept();
}
