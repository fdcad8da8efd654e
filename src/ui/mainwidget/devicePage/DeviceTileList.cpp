/*
 * Keeps a vertical layout of tiles in step with the keyboard registry's signals. The layout holds
 * the visible order, while the map finds a tile by path or model and a guarded pointer marks the
 * open device's tile; changes to one usually have to be matched in the others. Single arrivals and
 * departures re-key or add a tile in place, whereas a full list or a receiver change throws the
 * tiles away and builds new ones. The layout's last item is a spacer, so insertions go just before
 * it and clearing stops short of it.
 */
#include "ui/mainwidget/devicePage/DeviceTileList.h"

#include "deviceDiscovery/deviceRecords.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"

#include <QDebug>
#include <QVBoxLayout>

using deviceRecords::modelOf;
using deviceRecords::pathOf;

DeviceTileList::DeviceTileList(QWidget *contents, QVBoxLayout *layout, KeyboardSessions *sessions, QObject *parent)
    : QObject(parent), m_contents(contents), m_deviceListLayout(layout)
{
    connect(sessions, &KeyboardSessions::sigDeviceListRead, this, &DeviceTileList::showList);
    connect(sessions, &KeyboardSessions::sigDeviceCame, this, &DeviceTileList::deviceCame);
    connect(sessions, &KeyboardSessions::sigDeviceLeft, this, &DeviceTileList::deviceLeft);
    connect(sessions, &KeyboardSessions::sigReceiverReported, this, &DeviceTileList::receiverReported);
    connect(sessions, &KeyboardSessions::sigReceiverListChanged, this, &DeviceTileList::onUpdateDeviceListShow);
    connect(sessions, &KeyboardSessions::sigListOrderChanged, this, &DeviceTileList::reorderDeviceList);
}

// Reads the layout rather than the map, because the map is sorted by key and not by position. The
// cast drops items that hold no tile, such as the spacer, whose widget is null.
QList<DDeviceListItem *> DeviceTileList::tiles() const
{
    QList<DDeviceListItem *> shown;
    for (int i = 0; i < m_deviceListLayout->count(); ++i) {
        if (auto *tile = qobject_cast<DDeviceListItem *>(m_deviceListLayout->itemAt(i)->widget()))
            shown.append(tile);
    }
    return shown;
}

DDeviceListItem *DeviceTileList::currentTile() const
{
    return currentDeviceListItem;
}

void DeviceTileList::clearCurrent()
{
    currentDeviceListItem = nullptr;
}

QString DeviceTileList::currentPath() const
{
    return currentDeviceListItem ? pathOf(currentDeviceListItem->getHidInfo()) : QString();
}

void DeviceTileList::choose(const QString &path)
{
    // An unknown path gives null here, so the loop unmarks every tile and no device is open
    // afterwards.
    DDeviceListItem *tile = DeviceListItemMap.value(path);
    for (DDeviceListItem *each : qAsConst(DeviceListItemMap))
        each->setSelected(each == tile);
    currentDeviceListItem = tile;
}

void DeviceTileList::unmarkAll()
{
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap))
        tile->setSelected(false);
}

void DeviceTileList::retranslateText()
{
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap))
        tile->retranslateText();
}

void DeviceTileList::updateThemeStyle()
{
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap))
        tile->updateThemeStyle();
}

// ---- tiles ---------------------------------------------------------------------------------------

DDeviceListItem *DeviceTileList::addTile(const hidStructInfoAll &info, const QString &key)
{
    auto *tile = new DDeviceListItem(m_contents);
    // The comparison runs at the time of the click, so it follows later changes of the open tile.
    // The tile sends its own record, which may have been replaced since the tile was made.
    connect(tile, &DDeviceListItem::sigHidItemMouseClicked, this, [this, tile](hidStructInfoAll clicked) {
        emit tileClicked(clicked, tile == currentDeviceListItem);
    });
    // With two tiles and the spacer the count is 3, so the new tile goes in at index 2 and the
    // spacer moves to 3.
    m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, tile);
    tile->setHidInfo(info);
    DeviceListItemMap.insert(key, tile);
    return tile;
}

// Empties the layout only: callers must also clear the map, which would otherwise keep pointers to
// tiles about to be deleted. Losing the parent takes a tile off the page at once, while the
// deferred delete lets a tile that is still handling an event finish first.
void DeviceTileList::clearDeviceList()
{
    const int count = m_deviceListLayout->count();
    for (int i = 0; i < count - 1; ++i) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

void DeviceTileList::setLayoutSpacing()
{
    m_deviceListLayout->setContentsMargins(12, 0, 0, 0);
    m_deviceListLayout->setSpacing(10);
}

void DeviceTileList::showList(const QList<hidStructInfoAll> &shown)
{
    clearDeviceList();
    setLayoutSpacing();
    DeviceListItemMap.clear();
    for (const hidStructInfoAll &record : shown) {
        const QString path = pathOf(record);
        // A record without a path is filed under its model, which is the key deviceCame looks for
        // when that model is connected.
        addTile(record, path.isEmpty() ? modelOf(record) : path);
    }
}

void DeviceTileList::deviceCame(const hidStructInfoAll &record)
{
    const QString path = pathOf(record);
    // Taking the tile out removes the model key, so the same tile can be filed under the path and
    // keeps its place in the layout. A second keyboard of the model finds no such key and gets a
    // tile of its own.
    if (DDeviceListItem *tile = DeviceListItemMap.take(modelOf(record))) {
        // The model's tile, shown as not connected or removed.
        tile->setHidInfo(record);
        DeviceListItemMap.insert(path, tile);
    } else {
        addTile(record, path);
    }
}

// Turns the tile of a departed device into its model's offline tile. With two keyboards of one
// model, the first to leave has its tile re-keyed to the model; the second finds that key taken
// and its tile is removed. An unknown path changes nothing.
void DeviceTileList::deviceLeft(const QString &path, const hidStructInfoAll &offline)
{
    DDeviceListItem *tile = DeviceListItemMap.take(path);
    if (!tile)
        return;
    const QString model = modelOf(offline);
    if (DeviceListItemMap.contains(model)) {
        // The model has its offline tile already (a second keyboard of the
        // model went before): one is enough.
        m_deviceListLayout->removeWidget(tile);
        tile->setParent(nullptr);
        tile->deleteLater();
    } else {
        tile->setHidInfo(offline);
        DeviceListItemMap.insert(model, tile);
    }
}

void DeviceTileList::receiverReported(const hidStructInfoAll &record)
{
    // Looks up by path only, which is why a rebuild files receivers by path even while their
    // keyboard is away.
    if (DDeviceListItem *tile = DeviceListItemMap.value(pathOf(record)))
        tile->setHidInfo(record);
}

// ---- order ----------------------------------------------------------------------------------------

QList<DDeviceListItem *> DeviceTileList::tilesInDisplayOrder(bool offlineReceiversWithReceivers) const
{
    // The open device, the online USB devices; the online receivers (and,
    // when asked, the offline ones); everything else. Map order inside.
    const QString openPath = currentPath();
    QList<DDeviceListItem *> groups[3];
    if (currentDeviceListItem)
        groups[0].append(currentDeviceListItem);
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap)) {
        const hidStructInfoAll info = tile->getHidInfo();
        if (tile->getOnlineStatus() == 1) {
            // The open tile already leads the first group, so it is passed over here to avoid
            // listing it twice.
            if (currentDeviceListItem && pathOf(info).compare(openPath, Qt::CaseInsensitive) == 0)
                continue;
            groups[info.connectType == 0 ? 0 : 1].append(tile);
        } else {
            // With the flag set, an offline receiver shares the middle group with the online ones,
            // mixed in by map key; without it, it goes to the last group.
            groups[offlineReceiversWithReceivers && info.connectType == 1 ? 1 : 2].append(tile);
        }
    }
    return groups[0] + groups[1] + groups[2];
}

void DeviceTileList::reorderDeviceList()
{
    qDebug() << "-------------------- *** [Update hid list] Start *** -------------------";
    // The order is worked out before the layout is emptied. Deleting a taken layout item leaves
    // its widget alive, so the same tiles are put back and the map, the marks and the open tile
    // stay valid.
    const QList<DDeviceListItem *> order = tilesInDisplayOrder(false);
    const int count = m_deviceListLayout->count();
    for (int i = 0; i < count - 1; ++i)
        delete m_deviceListLayout->takeAt(0);
    setLayoutSpacing();
    for (DDeviceListItem *tile : order)
        m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, tile);
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
}

void DeviceTileList::onUpdateDeviceListShow()
{
    // The open path and the records are copied out first, because the old tiles they come from are
    // discarded below.
    const QString openPath = currentPath();
    QList<hidStructInfoAll> records;
    for (DDeviceListItem *tile : tilesInDisplayOrder(true))
        records.append(tile->getHidInfo());

    clearDeviceList();
    setLayoutSpacing();
    DeviceListItemMap.clear();
    currentDeviceListItem = nullptr;
    for (const hidStructInfoAll &record : qAsConst(records)) {
        const QString path = pathOf(record);
        const bool keyedByPath = record.isOnline == 1 || record.connectType == 1;
        DDeviceListItem *tile = addTile(record, keyedByPath ? path : modelOf(record));
        // The open device is found again by its path, since its old tile is gone. If no record
        // matches, no tile is open and the last loop leaves all of them unmarked.
        if (!openPath.isEmpty() && path == openPath)
            currentDeviceListItem = tile;
    }
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap))
        tile->setSelected(tile == currentDeviceListItem);
}
