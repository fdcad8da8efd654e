#pragma once
// The room of the device page in which the open keyboard's picture shows,
// and its zoom: each open makes a new room for a new view, and the picture
// shows at the zoom asked for (1.0 to 2.0 in steps of 0.1, written in the
// zoom label), or smaller where the page has not the room for it. The
// picture and the drag area over it are never mirrored.

#include "deviceBase/deviceConstants.h"
#include "session/KeyboardState.h"

#include "drovikSdkTypes.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <list>

class QEvent;
class QLabel;
class QWidget;
class hidDeviceJoinFrame;
class keyboardButCustom;
struct KeyTriggerValues;

class KeyboardViewPanel : public QObject
{
    Q_OBJECT

public:
    // The zoom an open starts from (its first step shows 1.4).
    static constexpr float kOpenZoom = 1.3f;
    // The smallest zoom, in tenths, a picture is shrunk to so that it fits;
    // the room left free on each side (the trigger page's select buttons on
    // the left, the sensor panel on the right).
    static constexpr int kMinFitZoomTenths = 5;
    static constexpr int kViewSideRoom = 110;

    // `frame` holds the room (its layout takes it); `zoomLabel` shows the zoom.
    KeyboardViewPanel(QWidget *frame, QLabel *zoomLabel, QObject *parent);

    // The zoom back to kOpenZoom, as an open starts.
    void resetZoom();
    // A new, empty room in place of the one before, which goes with what
    // it holds. The room's size follows the page, not the picture's.
    QWidget *newRoom();
    // Shows `view` with `overlay` stacked over it in the room, and lays the
    // picture out at the next zoom step.
    void placeView(hidDeviceJoinFrame *view, QWidget *overlay);
    // One step up (not past 2.0) or down (not under 1.0).
    void zoomIn();
    void zoomOut();

    // The view's key buttons by grid place (the n-th button at row n / 22,
    // column n % 22), in place of the ones before; they are the view's
    // widgets, so a place whose button went reads as null.
    void takeKeys(const QList<keyboardButCustom *> &buttons);
    // The key button at a grid place; null off the grid or without one.
    keyboardButCustom *keyAt(int row, int column) const;
    // What the keyboard told of its keys, one value per grid place (row *
    // 22 + column): its switch type (shown with the travel, code and colour
    // the switch-type table gives it), its top and bottom dead zone.
    void drawSwitchTypes(const QList<int> &types);
    void drawDeadZones(const QList<QPair<int, int>> &zones);
    // What the keyboard reported of its keys' trigger values, on the keys;
    // a key without an answer shows `stored` (the current profile's
    // values), unless the answers are complete or the keyboard went away.
    void drawTriggerValues(const KeyTriggerValues &values, const std::list<axisTriggerDataStu> &stored,
                           const KeyboardState::TravelRange &range);
    // The keys show trigger values, in the theme's colours, from now on.
    void showTriggerValues();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setZoom(float factor);
    // Shows the view at the zoom asked for, or smaller where the room is
    // too small; force: lays the keys out again also when the zoom stays.
    void fit(bool force = false);

    QWidget *m_frame;
    QLabel *m_zoomLabel;
    QPointer<QWidget> m_room;
    QPointer<hidDeviceJoinFrame> m_view;
    float m_zoom = kOpenZoom;
    QPointer<keyboardButCustom> m_keys[device::kGridRows][device::kGridColumns];
};
