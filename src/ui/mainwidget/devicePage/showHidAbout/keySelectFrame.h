#pragma once
// The key layer of the keyboard view: reads the model's layout file, creates
// one key button per key cell and one side-light button per LED of the side
// light strip, keeps them in a 6 x 22 grid, in lists and in maps, and hands
// the key list and map to the keyboard view's key registry it is given. It
// draws all of them in its own paint event (the buttons take the pointer,
// the focus and the accessibility tree, and draw nothing). A click selects
// a key; resting the pointer on a key shows its binding in a
// bubble.

#include "deviceBase/hidDeviceDescription.h"
#include "deviceBase/keyBindingLookup.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPainter;

class ArrowWidget;
class DCustomEventTipExplain;
class KeyboardController;
class KeyboardState;
class QLabel;
class keyboardButCustom;
class keyboardViewKeys;
class sideLightButtonCustom;

namespace Ui {
class keySelectFrame;
}

class keySelectFrame : public QWidget
{
    Q_OBJECT
public:
    explicit keySelectFrame(QWidget *parent = nullptr);
    ~keySelectFrame() override;

    // Where the layer hands its keys after each layout it loads; it takes
    // them back when it goes. Without one it hands them nowhere.
    void setViewKeys(keyboardViewKeys *keys);

    void setHidDevice(hidDeviceDescription device);
    void loadKeyboardInfo(QString model, int unused);
    // Builds the buttons from layout text; false when the text was refused.
    bool parseKeyboardInfo(const QByteArray &text);
    // Gives each key the legend the picture prints on it.
    void setLegends(const KeyboardLayout::KeyboardLayoutData &layout);

    void updateThemeColor();
    // The side light's LEDs are named again in the language in use.
    void updateLanguage();
    void setAllKeysMode(bool multiSelect, bool lightColorShow);
    void setAllKeysLightColorShowStatus(bool show);
    void setAllKeysMultiSelectMode(bool on);
    void setSideLightButtonsShow(bool show);
    void setAllKeysCalibrationStatus(bool show);

    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    QList<keyRectInfo> getKeyRectInfoList() const { return m_keyRecords; }
    QList<keyRectInfo> getSideLightRectInfoList() const { return m_sideLedRecords; }
    QMap<int, sideLightButtonCustom *> getSideLightButtonMap() const { return m_sideLightButtonMap; }
    QList<sideLightButtonCustom *> getSideLightButtonList() const { return m_sideLightButtons; }
    QList<keyboardButCustom *> getKeyButtonList() const { return m_keyButtons; }
    bool isHaveSideLight() const { return m_sideLightHave; }
    bool isSpecialEnterKey() const { return m_specialEnterKey; }
    int hidDeviceType() const { return m_hidDeviceType; }
    QString modelName() const { return m_modelName; }
    keyboardButCustom *keyAt(int row, int column) const;
    keyboardButCustom *currentKey() const { return m_currentKey; }
    // Why the last layout load failed; empty after a successful one.
    QString loadError() const { return m_loadError; }

    void forgetCurrentKeyAndHideTip();

    // The key label that clicks report and tips show.
    QString reportedLabel(const keyboardButCustom *key) const;

    // What lies under the keys (the keyboard picture over its form), drawn
    // by the layer itself with the painter at the layer's top left: the
    // layer is opaque then, and a repaint of keys (every tick of an animated
    // light) paints it alone, not the picture and the form under it first.
    using Backdrop = std::function<void(QPainter &)>;
    void setBackdrop(Backdrop backdrop);

    // Replaces how the tip learns a key's binding (tests).
    void setKeyBindingLookup(KeyBindingLookup lookup);
    // The keyboard the view shows: while it calibrates, a click sends the
    // key's grid cell and the tips ask no store; otherwise the tips read the
    // binding in its edited profile. Null: none (profile 1, no file).
    void setKeyboard(KeyboardState *state, KeyboardController *controller);
    ArrowWidget *tipBubble() const { return m_tipBubble; }
    DCustomEventTipExplain *tipContent() const { return m_tipContent; }

signals:
    void sigKeyboardAlreadyLoad();
    // A key pressed (Space or Return on the focused key) while the keys are
    // chosen through the drag overlay: the selection takes it, not the key
    // functions.
    void sigKeyChosenUnderOverlay(keyboardButCustom *key);
    // A key that cannot be given another function was clicked (or pressed
    // from the keyboard): why, for the page to say.
    void sigKeyNotRemappable(const QString &reason);

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onArrowWidgetMouseEnter();
    void ontheArrowWillHide();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void readTipColors();
    void closeTip();
    void clearLayout();
    void showLoadError(const QString &reason);
    bool isOwnOutlineFixedKey(int code) const;

    Ui::keySelectFrame *ui;
    ArrowWidget *m_tipBubble = nullptr;
    DCustomEventTipExplain *m_tipContent = nullptr;
    bool m_sideLightHave = false;
    bool m_specialEnterKey = false;
    int m_specialEnterKeyShape = 0;
    int m_hidDeviceType = 1;
    int m_sideLedMarginX = 10;
    int m_sideLedMarginY = 10;
    QString m_modelName;
    QList<sideLightButtonCustom *> m_sideLightButtons;
    QList<keyRectInfo> m_sideLedRecords;
    QMap<int, sideLightButtonCustom *> m_sideLightButtonMap;
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    QList<keyboardButCustom *> m_keyButtons;
    keyboardButCustom *m_keyGrid[KeyboardLayout::kGridRows][KeyboardLayout::kGridColumns] = {};
    QList<keyRectInfo> m_keyRecords;
    keyboardButCustom *m_currentKey = nullptr;
    int m_normalTipColor[3] = {0, 0, 0};
    int m_highlightTipColor[3] = {0, 0, 0};
    KeyBindingLookup m_bindingLookup;
    QPointer<KeyboardState> m_keyboard;
    QPointer<KeyboardController> m_controller;
    QString m_loadError;
    QLabel *m_errorLabel = nullptr;
    // The parent of the keys and LEDs (see the constructor).
    QWidget *m_keyHost = nullptr;
    QPointer<keyboardViewKeys> m_viewKeys;
    Backdrop m_backdrop;
};
