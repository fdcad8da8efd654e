#pragma once
// The keyboard frame of the device page: the keyboard picture with its
// clickable key buttons, in three stacked layers (picture, colour layer,
// keys). It zooms the picture, keeps the 6 x 22 table of key rectangles,
// finds the key under the pointer, keeps the set of keys selected by
// dragging and offers the buttons "All", "Invert" and "Clear".

#include "deviceBase/hidStructInfoAll.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QPainter;

class KeyboardController;
class KeyboardState;
class QPushButton;
class keyColorRgbFrameItem;
class keySelectFrame;
class keyboardButCustom;
class keyboardImageFrameItem;
class keyboardViewKeys;

namespace Ui {
class hidDeviceJoinFrame;
}

class hidDeviceJoinFrame : public QWidget
{
    Q_OBJECT
public:
    explicit hidDeviceJoinFrame(QWidget *parent = nullptr);
    ~hidDeviceJoinFrame() override;

    // Where the key layer hands its keys (keySelectFrame::setViewKeys); set
    // before loadHidDevice.
    void setViewKeys(keyboardViewKeys *keys) { m_viewKeys = keys; }
    // The keyboard shown (keySelectFrame::setKeyboard).
    void setKeyboard(KeyboardState *state, KeyboardController *controller);
    void loadHidDevice(hidStructInfoAll device);
    void setKeyboardZoom(float factor, int unused = 0);
    void setKeyboardImageType(int type);
    void selectKeysInArea(int x1, int y1, int x2, int y2);
    // Replaces the selection by the keys the band from (x1, y1) to (x2, y2)
    // crosses (any part of the key, edges included): the band of a drag
    // that started on a key.
    void selectKeysCrossed(int x1, int y1, int x2, int y2);
    void onDragMovePoint(int x, int y, int pageIndex);
    void setClickSelectMode(bool pressed);
    // A key joins the selection or leaves it, as a click on it does through
    // the drag overlay.
    void toggleKeySelection(keyboardButCustom *key);
    void onSelectButtonClicked(int index);
    void setMultiSelectMode(bool on);
    void clearMultiSelectMode();
    QList<keyboardButCustom *> getSelectedKeys() const { return m_selectedKeys; }
    void showSelectButtons(bool show);
    void updateThemeColor();
    void updateLanguage();

    // The rounding of the zoom: the integer part when the first decimal is
    // 0 to 3, the next integer when it is 4 to 9.
    static int zoomRound(float v);

    keySelectFrame *keyLayer() const { return m_keyLayer; }
    keyboardImageFrameItem *imageLayer() const { return m_imageLayer; }
    QWidget *pictureArea() const;
    QSize pictureSize() const { return QSize(m_pictureWidth, m_pictureHeight); }
    float zoomFactor() const { return m_zoomFactor; }
    // The least size the frame needs to show the whole picture at a zoom.
    QSize sizeAtZoom(float factor) const;
    keyboardButCustom *hoveredKey() const { return m_hoveredKey; }
    int hoveredButtonIndex() const { return m_hoveredButtonIndex; }
    QList<QRect> buttonRects() const { return m_buttonRects; }
    QList<keyRectInfo> rowBands() const { return m_rowBands; }
    keyRectInfo keyRect(int row, int column) const { return m_keyRectTable[row][column]; }
    QPushButton *selectButton(int index) const;

signals:
    void sigDragAreaMoveOneKey(bool overKeyOrButton);
    void sigTheDragAreaHaveChanged(int kind, int delta, int row, int column);
    // A key pressed from the keyboard while the drag overlay covers the keys.
    void sigKeyChosenUnderOverlay(keyboardButCustom *key);
    // A key that cannot be remapped was chosen: why.
    void sigKeyNotRemappable(const QString &reason);

public slots:
    void onKeyboardAlreadyLoad();
    void onResizeW_H();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The style sheet's background, over the whole frame (from a copy).
    void paintEvent(QPaintEvent *event) override;
    // The style sheet's background, drawn once for the frame's size.
    const QPixmap &background();
    void drawBackground(QPainter &painter, const QRegion &region, const QPoint &offset);
    void paintKeyBackdrop(QPainter &painter);

private:
    QPoint pictureAreaOrigin() const;
    // Selects the keys of a band: those it crosses, or those whose top-left
    // corner it holds.
    void selectKeysOfBand(int x1, int y1, int x2, int y2, bool crossed);
    void placeSelectButtons();
    void setButtonStyle(QPushButton *button, bool hovered);
    keyboardButCustom *buttonOfCell(const keyRectInfo &cell) const;

    Ui::hidDeviceJoinFrame *ui;
    keySelectFrame *m_keyLayer = nullptr;
    keyboardViewKeys *m_viewKeys = nullptr;
    QPointer<KeyboardState> m_keyboardState;
    QPointer<KeyboardController> m_keyboardController;
    keyColorRgbFrameItem *m_colourLayer = nullptr;
    keyboardImageFrameItem *m_imageLayer = nullptr;
    QWidget *m_layerContainer = nullptr;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    float m_zoomFactor = 1.0f;
    bool m_clickPressed = false;
    QList<keyboardButCustom *> m_selectedKeys;
    keyboardButCustom *m_hoveredKey = nullptr;
    keyRectInfo m_keyRectTable[KeyboardLayout::kGridRows][KeyboardLayout::kGridColumns] = {};
    QList<keyRectInfo> m_rowBands;
    QString m_modelName;
    int m_hoveredButtonIndex = -1;
    QList<QRect> m_buttonRects;
    QPushButton *m_allButton = nullptr;
    QPushButton *m_invertButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPixmap m_background;
};
