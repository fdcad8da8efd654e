/*
 * Holds the keyboard picture in a replaceable room widget, picks its zoom and writes the
 * keyboard's values onto the key buttons. An open calls newRoom() before placeView(), and
 * takeKeys() before any of the draw methods, which find their buttons through keyAt(). The zoom
 * asked for is kept apart from the one shown: fit() may shrink the picture for a small room
 * without changing m_zoom, so it grows back when the room does.
 */
#include "ui/mainwidget/devicePage/KeyboardViewPanel.h"

#include "DDataManager.h"
#include "session/KeyboardSession.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/themeColor.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QStackedLayout>
#include <QWidget>

KeyboardViewPanel::KeyboardViewPanel(QWidget *frame, QLabel *zoomLabel, QObject *parent)
    : QObject(parent), m_frame(frame), m_zoomLabel(zoomLabel)
{
}

void KeyboardViewPanel::resetZoom()
{
    // Only the number and label change; the view is laid out by the next setZoom(). One zoomIn()
    // from here gives 1.4.
    m_zoom = kOpenZoom;
    m_zoomLabel->setText(QString::number(double(m_zoom), 'f', 1));
}

QWidget *KeyboardViewPanel::newRoom()
{
    // Deleting the room takes its child widgets with it, and the QPointers to them turn null. On
    // the first open m_room is null, which delete accepts.
    delete m_room;
    m_room = new QWidget(m_frame);
    // The space the page gives the view decides its zoom, not the other way
    // round: a window smaller than the picture at its zoom shows it smaller
    // instead of squeezing the rows under it.
    m_room->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_room->setLayoutDirection(Qt::LeftToRight);
    // Refits on every resize and show of the room.
    m_room->installEventFilter(this);
    return m_room;
}

void KeyboardViewPanel::placeView(hidDeviceJoinFrame *view, QWidget *overlay)
{
    m_view = view;
    auto *stack = new QStackedLayout;
    // StackAll keeps both widgets visible; the default mode would show just one of them.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(view);
    stack->addWidget(overlay);
    m_room->setLayout(stack);
    m_frame->layout()->addWidget(m_room);
}

void KeyboardViewPanel::zoomIn()
{
    // The limit is tested on the rounded label because repeated 0.1f steps do not land exactly on
    // 2.0. It concerns the zoom asked for, even if the picture is shown smaller.
    if (m_zoomLabel->text() == QLatin1String("2.0"))
        return;
    setZoom(m_zoom + 0.1f);
}

void KeyboardViewPanel::zoomOut()
{
    if (m_zoomLabel->text() == QLatin1String("1.0"))
        return;
    setZoom(m_zoom - 0.1f);
}

void KeyboardViewPanel::takeKeys(const QList<keyboardButCustom *> &buttons)
{
    // Clearing first matters when the new list is shorter: places past its end must read as null,
    // not as buttons of the view before. With 22 columns, button 45 lands at row 2, column 1.
    for (auto &row : m_keys) {
        for (QPointer<keyboardButCustom> &cell : row)
            cell = nullptr;
    }
    for (int i = 0; i < buttons.size() && i < device::kGridPlaces; ++i)
        m_keys[i / device::kGridColumns][i % device::kGridColumns] = buttons.at(i);
}

keyboardButCustom *KeyboardViewPanel::keyAt(int row, int column) const
{
    if (row < 0 || row >= device::kGridRows || column < 0 || column >= device::kGridColumns)
        return nullptr;
    return m_keys[row][column];
}

void KeyboardViewPanel::drawSwitchTypes(const QList<int> &types)
{
    DDataManager *data = DDataManager::instance();
    for (int place = 0; place < device::kGridPlaces; ++place) {
        keyboardButCustom *button = keyAt(place / device::kGridColumns, place % device::kGridColumns);
        if (!button)
            continue;
        // A list shorter than the grid is no error: value() gives 0 past its end, so those keys
        // are drawn as type 0.
        const int type = types.value(place);
        const switchAxisInfo axis = data->getSwitchAxisInfo(type);
        button->setAxialTypeInfo(type, axis.travel, axis.code, axis.color);
    }
}

void KeyboardViewPanel::drawDeadZones(const QList<QPair<int, int>> &zones)
{
    for (int place = 0; place < device::kGridPlaces; ++place) {
        if (keyboardButCustom *button = keyAt(place / device::kGridColumns, place % device::kGridColumns)) {
            // Past the end of the list this is the pair (0, 0).
            const QPair<int, int> zone = zones.value(place);
            button->setDeadZoneNum(zone.first, zone.second);
        }
    }
}

// Works in two passes: the keyboard's answers first, then the profile's values for places that got
// none. Places off the grid are skipped in both, since they would spoil the place numbers.
void KeyboardViewPanel::drawTriggerValues(const KeyTriggerValues &values, const std::list<axisTriggerDataStu> &stored,
                                          const KeyboardState::TravelRange &range)
{
    QSet<int> answered;
    for (const oneKeyAxisDataStu &answer : values.answers) {
        if (answer.row < 0 || answer.row >= device::kGridRows || answer.column < 0
            || answer.column >= device::kGridColumns)
            continue;
        // The place is noted even if it has no button; row 3, column 5 is 3 * 22 + 5 = 71.
        answered.insert(answer.row * device::kGridColumns + answer.column);
        if (keyboardButCustom *button = keyAt(answer.row, answer.column))
            button->setTriggerShowInfo(answer.mode, range.precision, range.decimals(), answer.press,
                                       answer.release, answer.rapidPress, answer.rapidPressAgain, answer.rapidRelease,
                                       false);
    }
    if (values.complete || values.deviceGone)
        return;
    // A key the keyboard did not answer for shows what the profile holds.
    for (const axisTriggerDataStu &r : stored) {
        if (r.row < 0 || r.row >= device::kGridRows || r.column < 0 || r.column >= device::kGridColumns
            || answered.contains(r.row * device::kGridColumns + r.column))
            continue;
        // The profile keeps one rapid-trigger press value where an answer carries two, so it fills
        // both arguments.
        if (keyboardButCustom *button = keyAt(r.row, r.column))
            button->setTriggerShowInfo(r.mode, range.precision, range.decimals(), r.pressTravel,
                                       r.releaseTravel, r.rapidTriggerPress, r.rapidTriggerPress, r.rapidTriggerRelease,
                                       false);
    }
}

// Sets colours and switches the display on; the numbers themselves come from drawTriggerValues().
void KeyboardViewPanel::showTriggerValues()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    for (const auto &row : m_keys) {
        for (keyboardButCustom *button : row) {
            if (!button)
                continue;
            button->setTriggerShowColor(ThemeColor::opaque(theme.MagneticAxisTravelValueColor),
                                        ThemeColor::opaque(theme.QuickTriggerPressColor),
                                        ThemeColor::opaque(theme.QuickTriggerReleaseColor),
                                        ThemeColor::opaque(theme.QuickTriggerPressAndReleaseColor),
                                        ThemeColor::opaque(theme.QuickTriggerPressAndReleaseBgColor), theme.TextFont);
            button->setLightShowEnabled(true);
        }
    }
}

bool KeyboardViewPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, not consumed, so the room still handles it itself.
    if (watched == m_room && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

void KeyboardViewPanel::setZoom(float factor)
{
    m_zoom = factor;
    m_zoomLabel->setText(QString::number(double(m_zoom), 'f', 1));
    // Forced, so that a zoom step lays the keys out even when the room limits the picture to the
    // zoom it already has.
    fit(true);
}

void KeyboardViewPanel::fit(bool force)
{
    if (!m_view || !m_room)
        return;
    // The zoom asked for, or the largest step below it at which the whole
    // picture fits the room.
    int tenths = qRound(m_zoom * 10.0f);
    // A hidden room may not have its final size yet, so the zoom asked for is used as it is; the
    // Show event fits it again.
    if (m_room->isVisible()) {
        const QSize room = m_room->size();
        // At 1.6 in a room 1220 wide the picture may take 1220 - 2 * 110 = 1000; if it needs more,
        // 1.5 is tried, then 1.4 and so on. The loop ends at 0.5, which is taken even if it does
        // not fit.
        while (tenths > kMinFitZoomTenths) {
            const QSize need = m_view->sizeAtZoom(float(tenths) / 10.0f);
            if (need.width() + 2 * kViewSideRoom <= room.width() && need.height() <= room.height())
                break;
            --tenths;
        }
    }
    const float zoom = float(tenths) / 10.0f;
    // Most resize events leave the zoom step unchanged, and this spares them a new layout; the
    // tolerance absorbs float rounding.
    if (force || qAbs(zoom - m_view->zoomFactor()) > 0.001f)
        m_view->setKeyboardZoom(zoom);
}
