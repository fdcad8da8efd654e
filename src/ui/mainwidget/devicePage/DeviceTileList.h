#pragma once
// The device page's list of keyboards: one tile per connected device and per
// supported model that is not connected, their order, which one is the open
// device's, and the clicks on them. It follows the keyboards' registry
// (KeyboardSessions: discovery, devices coming and going, receivers
// reporting their keyboard); what a click asks for goes to the page
// (tileClicked).

#include "deviceBase/hidStructInfoAll.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class DDeviceListItem;
class KeyboardSessions;
class QVBoxLayout;
class QWidget;

class DeviceTileList : public QObject
{
    Q_OBJECT

public:
    // The tiles go into layout (before its last item, the spacer), as
    // children of contents.
    DeviceTileList(QWidget *contents, QVBoxLayout *layout, KeyboardSessions *sessions, QObject *parent = nullptr);

    // The tiles in the order the list shows them.
    QList<DDeviceListItem *> tiles() const;
    // The open device's tile (null when none) and its path.
    DDeviceListItem *currentTile() const;
    QString currentPath() const;
    // The device at path becomes the open one: its tile is marked, the
    // others not.
    void choose(const QString &path);
    // No tile is the open device's any more (the marks stay).
    void clearCurrent();
    void unmarkAll();
    // The open device, the online USB devices, the online receivers,
    // everything else.
    void reorderDeviceList();
    void retranslateText();
    void updateThemeStyle();

signals:
    // A tile was clicked; itsTileIsOpen: it is the open device's.
    void tileClicked(const hidStructInfoAll &info, bool itsTileIsOpen);

private:
    DDeviceListItem *addTile(const hidStructInfoAll &info, const QString &key);
    void clearDeviceList();
    void setLayoutSpacing();
    void showList(const QList<hidStructInfoAll> &shown);
    void deviceCame(const hidStructInfoAll &record);
    void deviceLeft(const QString &path, const hidStructInfoAll &offline);
    void receiverReported(const hidStructInfoAll &record);
    // Rebuilds the list in display order, receivers whose keyboard is away
    // among the receivers.
    void onUpdateDeviceListShow();
    QList<DDeviceListItem *> tilesInDisplayOrder(bool offlineReceiversWithReceivers) const;

    QWidget *m_contents;
    QVBoxLayout *m_deviceListLayout;
    // by HID path, or by model for a model that is not connected
    QMap<QString, DDeviceListItem *> DeviceListItemMap;
    QPointer<DDeviceListItem> currentDeviceListItem;
};
