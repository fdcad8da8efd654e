// Key selection on the device page's keyboard view (see KeySelection.h).

#include "ui/mainwidget/devicePage/KeySelection.h"

#include "deviceBase/deviceConstants.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

KeySelection::KeySelection(KeySelectionView view, QObject *parent) : QObject(parent), m_view(std::move(view)) {}

// Both widgets are held in QPointers, so once an open's widgets are destroyed the pointers read
// null and Qt drops their connections. Call this once per pair: following the same pair twice
// would double each connection, and onKeyChosenUnderOverlay would toggle a key twice, leaving it
// as it was.
void KeySelection::follow(hidDeviceJoinFrame *keyboardView, dragShowArea *dragArea)
{
    m_keyboardView = keyboardView;
    m_dragArea = dragArea;
    connect(keyboardView, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &KeySelection::onDragAreaMoveOneKey);
    connect(keyboardView, &hidDeviceJoinFrame::sigKeyChosenUnderOverlay, this,
            &KeySelection::onKeyChosenUnderOverlay);
    connect(dragArea, &dragShowArea::sigDragArea, this, &KeySelection::onDragArea_SelectKeys);
    connect(dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &KeySelection::onDragShowAreaMouseMovePoint);
    connect(dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &KeySelection::onDragAreaMousePressOrRelease);
    connect(dragArea, &dragShowArea::sigDragFromKey, this, &KeySelection::onDragFromKey_SelectKeys);
}

bool KeySelection::active() const
{
    // The page is asked for before the view is tested, so featurePage must be callable even while
    // no keyboard view exists; an empty std::function would throw here.
    const int page = m_view.featurePage();
    return m_keyboardView
           && (page == device::kTriggerPage
               || (page == device::kLightsPage && m_keyLightEffect == kCustomLightEffect));
}

void KeySelection::onDragArea_SelectKeys(int x1, int y1, int x2, int y2)
{
    if (!active())
        return;
    // A press and release at (120, 80) stops here, while an all-zero call passes and reaches the
    // view as an all-zero area.
    if (x1 == x2 && y1 == y2 && x1 != 0 && y1 != 0)
        return; // a click without a drag
    int left = 0, top = 0, right = 0, bottom = 0;
    // Sorts the two corners so the view gets left < right and top < bottom whichever way the band
    // was drawn: a drag from (300, 200) to (100, 50) becomes 100, 50, 300, 200.
    if (x1 < x2 && y1 < y2) {
        left = x1; top = y1; right = x2; bottom = y2;
    } else if (x1 > x2 && y1 > y2) {
        left = x2; top = y2; right = x1; bottom = y1;
    } else if (x1 < x2 && y1 > y2) {
        left = x1; top = y2; right = x2; bottom = y1;
    } else if (x1 > x2 && y1 < y2) {
        left = x2; top = y1; right = x1; bottom = y2;
    }
    m_keyboardView->selectKeysInArea(left, top, right, bottom);
}

// The points go on in drag order, unsorted, unlike those of a band.
void KeySelection::onDragFromKey_SelectKeys(int x1, int y1, int x2, int y2)
{
    if (active())
        m_keyboardView->selectKeysCrossed(x1, y1, x2, y2);
}

void KeySelection::onDragShowAreaMouseMovePoint(int x, int y)
{
    if (active())
        m_keyboardView->onDragMovePoint(x, y, m_view.featurePage());
}

void KeySelection::onDragAreaMousePressOrRelease(bool pressed)
{
    if (active())
        m_keyboardView->setClickSelectMode(pressed);
}

void KeySelection::onKeyChosenUnderOverlay(keyboardButCustom *key)
{
    // Where a click through the overlay would select it.
    if (active())
        m_keyboardView->toggleKeySelection(key);
}

void KeySelection::onDragAreaMoveOneKey(bool overKeyOrButton)
{
    // Not tied to active(): the overlay hears of this on every feature page, as long as it exists.
    if (m_dragArea)
        m_dragArea->setMoveOneKeyStatus(overKeyOrButton);
}
