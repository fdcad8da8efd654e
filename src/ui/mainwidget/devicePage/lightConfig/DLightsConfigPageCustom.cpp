// The lighting page's custom-light schemes: the list of the profile's
// schemes, the current scheme, giving a scheme one of the keyboard's two
// custom slots, renaming, and sending a scheme's per-key colours into its
// slot.

#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "DDataManager.h"
#include "lightSettings/LightProfileStore.h"
#include "lightSettings/customLightSlots.h"
#include "lightSettings/lightEffectTable.h"
#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QDebug>

#include <array>

namespace {

// The grid has 6 x 22 = 132 places, stored row after row: row 2, column 5 is place 2 * 22 + 5 =
// 49, and the last place is 5 * 22 + 21 = 131.
constexpr int kRows = 6;
constexpr int kColumns = 22;

// Reads up to the first zero byte or to the end of the field, whichever comes first, so a field
// filled to its last byte without a terminator is not read past its end.
QString fieldText(const char *field, std::size_t size)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

// Takes the schemes from the rows rather than from the store, so a slot change is worked out from
// what the list shows at that moment.
QList<customLightSlots::Scheme> schemesOf(const QList<DCustomLightListItem *> &rows)
{
    QList<customLightSlots::Scheme> schemes;
    for (DCustomLightListItem *row : rows)
        schemes.append({row->getCustomLightIndex(), row->getCustomLightName(), row->getUsingStatus(),
                        row->getUsingFlagIndex()});
    return schemes;
}

} // namespace

// Takes out all but the layout's last item, which has to stay because loadCustomLightList inserts
// new rows in front of it. The row list and the current row are emptied too, as their pointers
// would soon dangle.
void DLightsConfigPage::clearCustomLightRows()
{
    m_customLightLayout = ui->verticalLayout_39;
    while (m_customLightLayout->count() > 1) {
        QLayoutItem *item = m_customLightLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            // This can run inside a signal sent by one of these rows (onCustomLightUsingStatus,
            // then customLightStoreFailed, then a reload). Deleting the row at once would destroy
            // the sender while its signal is still running, so it is hidden now and deleted from
            // the event loop.
            row->hide();
            row->deleteLater();
        }
        // takeAt hands the layout item to the caller. Deleting the item does not delete the widget
        // it wrapped.
        delete item;
    }
    m_customLightItems.clear();
    m_currentCustomLightItem = nullptr;
}

// Rebuilds the whole list from the profile: read, repair the slots, store the repairs, create the
// rows, then find the current one. A failed read is logged and the rest still runs on whatever
// nodes holds. Row pointers taken before this call must not be used afterwards.
void DLightsConfigPage::loadCustomLightList()
{
    clearCustomLightRows();
    LightProfileStore *store = lightStore();
    std::list<customLightNodeInfo> nodes;
    if (!store || !store->readCustomLightSchemes(m_profileNumber, &nodes))
        qDebug() << "The custom-light schemes of profile" << m_profileNumber << "could not be read";

    QList<customLightSlots::Scheme> schemes;
    for (const customLightNodeInfo &node : nodes)
        schemes.append({fieldText(node.index, sizeof node.index), fieldText(node.name, sizeof node.name),
                        fieldText(node.usingStatus, sizeof node.usingStatus), node.usingFlagIndex});
    // Each of the keyboard's slots is filled by exactly one scheme, whatever
    // the file held.
    const QList<customLightSlots::Change> repairs = customLightSlots::repairSlots(&schemes);
    // A repair that cannot be stored is logged and loading goes on, so a profile that cannot be
    // written still gets its list.
    for (const customLightSlots::Change &change : repairs) {
        qDebug() << "Custom-light scheme" << change.index << "is set to" << (change.isUsing ? "slot" : "no slot")
                 << change.slot << "to keep one scheme per slot";
        if (store->storeCustomLightSlot(m_profileNumber, change.index, change.isUsing, change.slot)
            != LightProfileStore::Outcome::Stored)
            qDebug() << "The slot of custom-light scheme" << change.index << "could not be stored";
    }

    for (const customLightSlots::Scheme &scheme : qAsConst(schemes)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DLightsConfigPage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DLightsConfigPage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DLightsConfigPage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
                &DLightsConfigPage::onModifyCustomLightItemNameFailed);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DLightsConfigPage::onCustomLightUsingStatus);
        row->setStore(store, m_profileNumber);
        row->setCustomLightInfo(scheme.index, scheme.name, scheme.usingStatus, scheme.usingFlagIndex);
        // Inserting before the last item keeps the rows in the order of the schemes: with one
        // trailing item, the first row goes to position 0 and the second to position 1.
        m_customLightLayout->insertWidget(m_customLightLayout->count() - 1, row);
        row->updateThemeStyle();
        m_customLightItems.append(row);
    }

    // The current row is the first one that is in use and holds the slot m_usingCustomIndex.
    // Without a match there is no current row, every row is deselected and no change is announced.
    for (DCustomLightListItem *row : qAsConst(m_customLightItems)) {
        if (!m_currentCustomLightItem && row->getUsingStatus() == QLatin1String(customLightSlots::kUsing)
            && row->getUsingFlagIndex() == m_usingCustomIndex)
            m_currentCustomLightItem = row;
    }
    setCustomLightRowsSelected(m_currentCustomLightItem);
    if (m_currentCustomLightItem) {
        m_usingCustomIndex = m_currentCustomLightItem->getUsingFlagIndex();
        emit sigCustomLightItemHaveChanged(m_currentCustomLightItem->getUsingFlagIndex(),
                                           m_currentCustomLightItem->getCustomLightIndex(),
                                           m_currentCustomLightItem->getCustomLightName());
    }
}

// Passing null deselects all rows, since no row equals it.
void DLightsConfigPage::setCustomLightRowsSelected(DCustomLightListItem *current)
{
    for (DCustomLightListItem *row : qAsConst(m_customLightItems))
        row->setSelectStatus(row == current);
}

// Gives -1 both when no row is current and when the row's index text is not a number, so callers
// have one value to test for.
int DLightsConfigPage::currentCustomLightIndex() const
{
    if (!m_currentCustomLightItem)
        return -1;
    bool numeric = false;
    const int index = m_currentCustomLightItem->getCustomLightIndex().toInt(&numeric);
    return numeric ? index : -1;
}

// Sends the colours again without touching the store. -1 means that no slot has been chosen yet.
void DLightsConfigPage::resendCustomLightConfig()
{
    if (m_usingCustomIndex != -1)
        customLightConfigDealAndSend(m_usingCustomIndex);
}

// Needs sender(), so it works only when a row's signal calls it; a direct call does nothing.
// Clicking selects and announces the scheme but neither stores nor sends anything.
void DLightsConfigPage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    // Taken before the early return, so a second click on the current row still picks up the slot
    // number that row has now.
    m_usingCustomIndex = row->getUsingFlagIndex();
    if (row == m_currentCustomLightItem)
        return;
    setCustomLightRowsSelected(row);
    m_currentCustomLightItem = row;
    emit sigCustomLightItemHaveChanged(row->getUsingFlagIndex(), strCustomLightIndex, strCustomLightName);
}

// Selects the row in either case, but only switching a scheme on goes further. Switching one off
// stores nothing: a slot changes hands when another scheme takes it.
void DLightsConfigPage::onCustomLightUsingStatus(bool isUsing)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    setCustomLightRowsSelected(row);
    m_currentCustomLightItem = row;
    if (!isUsing)
        return;
    // With no slot chosen so far, the scheme takes slot 0.
    if (m_usingCustomIndex == -1)
        m_usingCustomIndex = 0;
    const QList<customLightSlots::Change> changes =
        customLightSlots::takeSlot(schemesOf(m_customLightItems), row->getCustomLightIndex(), m_usingCustomIndex);
    // The row's box is set back to its own status, so it does not show a use that was not granted.
    if (changes.isEmpty()) {
        // No scheme holds the slot: nothing is stored or sent.
        row->setUsingChecked(row->getUsingStatus() == QLatin1String(customLightSlots::kUsing));
        return;
    }
    LightProfileStore *store = lightStore();
    // Each change is stored before its row is updated, so a row does not claim a slot the profile
    // lacks. If a later change fails, the earlier ones are already stored; the reload then shows
    // that mixed state. The return is needed because the reload has replaced the rows, including
    // this one.
    for (const customLightSlots::Change &change : changes) {
        if (!store
            || store->storeCustomLightSlot(m_profileNumber, change.index, change.isUsing, change.slot)
                   != LightProfileStore::Outcome::Stored) {
            qDebug() << "The slot of custom-light scheme" << change.index << "could not be stored";
            customLightStoreFailed();
            return;
        }
        for (DCustomLightListItem *owner : qAsConst(m_customLightItems)) {
            if (owner->getCustomLightIndex() != change.index)
                continue;
            owner->setUsingChecked(change.isUsing);
            owner->setUsingFlagIndex(change.slot);
            owner->setUsingStatus(QLatin1String(change.isUsing ? customLightSlots::kUsing : customLightSlots::kUnUsing));
        }
    }
    // Receivers connected directly run before the next call reads the colours from the keys.
    emit sigCustomLightItemHaveChanged(m_usingCustomIndex, row->getCustomLightIndex(), QStringLiteral("CustomLight"));
    customLightConfigDealAndSend(m_usingCustomIndex);
}

// Callers must return right after this, because the reload schedules the old rows for deletion.
void DLightsConfigPage::customLightStoreFailed()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("The custom light could not be saved"));
    // The list shows what the profile holds.
    loadCustomLightList();
}

void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("Modify custom light name successful"));
}

void DLightsConfigPage::onModifyCustomLightItemNameFailed()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("Modify custom light name failed"));
}

// Collects one colour for each grid place, sends them to the slot and schedules the light-mode
// report. An index outside 0 to kSlots - 1, such as -1 for no slot, sends nothing and leaves a
// waiting report alone.
void DLightsConfigPage::customLightConfigDealAndSend(int usingCustomIndex)
{
    if (usingCustomIndex < 0 || usingCustomIndex >= customLightSlots::kSlots)
        return;
    // The scheme's own colours, by each key's place in the grid; places
    // without a key are sent black.
    std::array<QColor, kRows * kColumns> places;
    places.fill(QColor(0, 0, 0));
    for (keyboardButCustom *button : viewKeyList()) {
        if (!button)
            continue;
        const int row = button->getGridRow();
        const int column = button->getGridColumn();
        const QColor colour = button->getCustomLightColor();
        // A key outside the grid or without a valid colour is skipped, which leaves its place
        // black and keeps the write inside the array. If two keys name the same place, the later
        // one wins.
        if (row >= 0 && row < kRows && column >= 0 && column < kColumns && colour.isValid())
            places[std::size_t(row * kColumns + column)] = colour;
    }
    if (m_controller)
        m_controller->sendCustomLightColours(places.data(), usingCustomIndex);
    // The light-mode report follows once the keyboard has taken the colours.
    if (m_customModeReport)
        m_clock->cancel(m_customModeReport);
    // A waiting report was cancelled just before, so several sends within the delay end in one
    // report, timed from the last of them.
    m_customModeReport = m_clock->schedule(kCustomModeReportDelayMs, this, [this] {
        // Cleared first, so that a later send does not cancel a timer that has already run.
        m_customModeReport = 0;
        sendCustomLightModeReport();
    });
}

// Uses m_colorInfo as it is when the delay ends, not as it was when the colours were sent. If the
// page has moved to another kind of light by then, no report goes out.
void DLightsConfigPage::sendCustomLightModeReport()
{
    if (m_colorInfo.lightKind != lightEffects::kKeyboardLight)
        return;
    if (m_controller)
        m_controller->sendLightModeAfterCustomColours(m_colorInfo);
}

void DLightsConfigPage::onUpdateAllKeysRgbTimeout_NextSend()
{
    qDebug() << "[hidApi_WriteLight] timeout num == 10  sig_Recv";
    emit sigLightConfigHaveChanged(-5, m_colorInfo);
}
