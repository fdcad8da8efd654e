#pragma once
// Choosing keys on the keyboard view through its drag overlay: a band
// dragged over the keys, a drag that starts on a key, a click through the
// overlay. Keys are chosen on the trigger page, and on the lighting page
// while the keyboard's custom-light effect is chosen; elsewhere the overlay
// chooses nothing.

#include <QObject>
#include <QPointer>

#include <functional>

class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;

// What the selection uses of the device page.
struct KeySelectionView
{
    // The feature page shown (deviceConstants.h).
    std::function<int()> featurePage;
};

class KeySelection : public QObject
{
    Q_OBJECT

public:
    // The keyboard's light effect whose colours are set key by key.
    static constexpr int kCustomLightEffect = 10;

    explicit KeySelection(KeySelectionView view, QObject *parent = nullptr);

    // The keyboard view and its overlay that an open built: the selection
    // follows their signals.
    void follow(hidDeviceJoinFrame *keyboardView, dragShowArea *dragArea);
    // The keyboard's light effect last chosen on the lighting page; -1 once
    // another feature page was chosen.
    int keyLightEffect() const { return m_keyLightEffect; }
    void setKeyLightEffect(int effect) { m_keyLightEffect = effect; }

public slots:
    // A band dragged over the view (all zero: the click that starts one).
    void onDragArea_SelectKeys(int x1, int y1, int x2, int y2);
    void onDragFromKey_SelectKeys(int x1, int y1, int x2, int y2);
    void onDragShowAreaMouseMovePoint(int x, int y);
    void onDragAreaMousePressOrRelease(bool pressed);
    void onKeyChosenUnderOverlay(keyboardButCustom *key);
    void onDragAreaMoveOneKey(bool overKeyOrButton);

private:
    // Whether the shown feature page chooses keys now.
    bool active() const;

    KeySelectionView m_view;
    QPointer<hidDeviceJoinFrame> m_keyboardView;
    QPointer<dragShowArea> m_dragArea;
    int m_keyLightEffect = -1;
};
