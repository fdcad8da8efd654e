#pragma once
// One key cap of the keyboard picture. The photograph underneath shows the
// legends; the key draws only translucent fills, coloured borders and
// small texts over it: selected, hovered, bound, unusable, calibrated, lit,
// and the trigger values, switch type or dead zones of the key. The key
// layer (keySelectFrame) draws all keys in one paint event through
// paintKey; the key widget takes the pointer, the focus and the
// accessibility tree's questions.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QToolButton>

class QPainter;

class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    void setKeySize(int width, int height);
    void setKeyPos(int x, int y);
    QPoint getKeyPos() const { return m_pos; }
    void setKeyInfo(int keyCode, const QString &character);
    void setGridPosition(int row, int column);
    int getGridRow() const { return m_gridRow; }
    int getGridColumn() const { return m_gridColumn; }
    int getKeyCode() const { return m_keyCode; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    void setModelName(const QString &model);

    void setSpecialEnterKey(bool special);
    void setSpecialEnterShape(int shape);
    void setSpecialEnterNotch(int notchX, int notchY);
    bool isSpecialEnterKey() const { return m_specialEnterKey; }
    QPoint specialEnterNotch() const { return QPoint(m_notchX, m_notchY); }

    void setThemeColor(QColor first, QColor second);
    void setHoverFillColor(QColor color);
    void setHoverBorderColor(QColor color);
    void setSelectFillColor(QColor color);
    void setSelectBorderColor(QColor color);
    void setCustomKeyFillColor(QColor color);
    void setCustomKeyBorderColor(QColor color);
    void setCustomKeyMark(bool marked);
    bool isCustomKeyMarked() const { return m_customKeyMark; }

    void setSelectStatus(bool selected, bool repaint, int callerTag);
    bool isSelected() const { return m_selected; }
    void setPointerOverStatus(bool hovered);
    bool isPointerOver() const { return m_hovered; }
    void setDragSelectStatus(bool selected);
    bool isDragSelected() const { return m_dragSelected; }
    void setKeyUsableStatus(bool usable);
    bool isKeyUsable() const { return m_usable; }

    void setCalibrationShowStatus(bool show);
    void setTriggerPageShowStatus(bool show);
    void setAxialTypeShowStatus(bool show);
    void setDeadZoneShowStatus(bool show);
    void setLightColorShowStatus(bool show);
    void setMultiSelectMode(bool on);
    bool isMultiSelectMode() const { return m_multiSelectMode; }
    void setLightShowEnabled(bool enabled);
    void setKeyLightColor(QColor color);
    // Takes the light colour without repainting; true when the key's
    // picture changed with it and the caller has to repaint the key.
    bool changeKeyLightColor(const QColor &color);
    // Whether the key paints the light colours it is given (the light show
    // is on and the keys show their light, not the key page's states).
    bool isLightColorShown() const { return m_lightShowEnabled && isLightColorPainted(); }
    QColor getKeyLightColor() const { return m_lightColor; }
    void setCustomLightColor(QColor color);
    QColor getCustomLightColor() const { return m_customLightColor; }

    void setAxialTypeInfo(int id, int travel, const QString &code, QColor color);
    int getAxialTypeId() const { return m_axialTypeId; }
    void setDeadZoneNum(int top, int bottom);
    int getDeadZoneTop() const { return m_deadZoneTop; }
    int getDeadZoneBottom() const { return m_deadZoneBottom; }
    void setTriggerShowInfo(int mode, int unit, int decimals, int travel, int releaseTravel,
                            int rtSensitivity, int rtPressSensitivity, int rtReleaseSensitivity,
                            bool repaint);
    void setTriggerShowColor(QColor travelText, QColor press, QColor release, QColor pressAndRelease,
                             QColor strip, const QString &fontFamily);
    // The trigger values the key shows (those the keyboard was last sent or
    // reported); false before it was given any.
    bool hasTriggerValues() const { return m_hasTriggerValues; }
    int getTriggerMode() const { return m_triggerMode; }
    int getTriggerTravel() const { return m_travel; }
    int getTriggerReleaseTravel() const { return m_releaseTravel; }
    int getRapidTriggerPress() const { return m_rtPressSensitivity; }
    int getRapidTriggerRelease() const { return m_rtReleaseSensitivity; }
    // The key layer draws the key (paintKey) in its own paint event; the
    // key then has no paint events of its own in the window.
    void setDrawnByLayer(bool drawn);
    bool isDrawnByLayer() const { return m_drawnByLayer; }
    // Draws the key again: its place in the layer that draws it, or itself.
    void repaintKey();
    // Draws the key, in its own coordinates, with the painter given (the
    // key layer's, translated to the key), for a device of that pixel ratio.
    void paintKey(QPainter &painter, qreal ratio);
    // Whether paintKey, at that pixel ratio, draws only inside the key's
    // rectangle and leaves the painter's pen, brush and clip as they were
    // (a lit key in the multi-select mode): it needs no clip then.
    bool paintsOnlyInside(qreal ratio) const;
    // paintKey for a key that paintsOnlyInside, its top left at the point
    // given (the layer's painter as it is, without a translation).
    void paintLitKey(QPainter &painter, qreal ratio, const QPoint &at);
    // The pixel ratio of what the painter paints on; widget's when it
    // cannot tell.
    static qreal paintedRatio(QPainter &painter, const QWidget *widget);
    // How many lit key bodies were drawn (not copied) since the start.
    static qint64 litBodiesDrawn();

    // The texts of the trigger overlay: a value v shows as v x unit / 100;
    // the travel, the same on every key, without the zeros its last
    // decimals would end in ("1.5", "2.0").
    QString triggerValueText(int value) const;
    QString travelText() const;
    // What the trigger page's overlay covers on the key. It stays in the
    // key's lower half, below the legend the picture prints in the upper
    // half.
    QRect triggerOverlayArea() const;

    // The legend the picture prints on this key, in the key's coordinates
    // at zoom 1 (the key's size now is its size at zoom 1). A lit key draws
    // it again over its light, in the colour that reads on that light.
    void setLegend(const QStringList &lines, int pixelSize, const QRectF &area, Qt::Alignment alignment);
    // Where the legend is drawn on the key as it is sized now.
    QRectF legendArea() const;
    // Black or white, whichever reads better on `fill` laid over the keycap.
    static QColor legendColorOn(const QColor &fill);

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();
    // isLightColorShown() changed.
    void lightColorShownChanged();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Runs a change of state and tells when it made the light colour show or go.
    template <typename Change> void changeLightShown(Change change);
    // The overlay's parts: the coloured strip, the one or two values on it
    // (first, second) and the travel above it, with their fonts.
    struct OverlayLayout
    {
        QRect strip;
        QRect first;
        QRect second;
        QRect travel;
        QFont travelFont;
        QFont valueFont;
        // Whether the travel is shown alone, on a backing of its own.
        bool travelAlone = false;
        // The switch colour's dot: its centre and radius.
        QPointF dot;
        qreal dotRadius = 0;
    };
    // Places the travel alone in the lower band, its type as large as the
    // band and the key's width allow, and the switch dot beside it in the
    // band.
    void layTravelAlone(OverlayLayout &o, const QRect &band) const;
    OverlayLayout overlayLayout() const;
    void paintTriggerOverlay(QPainter &painter);
    void paintBody(QPainter &painter, const QColor &fill, const QColor &border);
    void paintSpecialEnter(QPainter &painter, const QColor &fill, const QColor &border);
    void paintOwnOutline(QPainter &painter, const QColor &fill, const QColor &border);
    // paintBody through a cache of drawn bodies.
    void paintCachedBody(QPainter &painter, const QColor &fill, const QColor &border, const QPoint &at = QPoint());
    // A rounded-rectangle body in two colours, as paintBody draws it, at
    // the key's size and the pixel ratio it is painted at.
    void tintBody(QImage &body, const QColor &fill, const QColor &border, QPainter::RenderHints hints);
    static int bodyOutlineOf(const QString &model, int keyCode);
    void updateSpecialEnterMask();
    // Whether the light colour is part of what the key paints.
    bool isLightColorPainted() const { return m_multiSelectMode && !m_calibrationShow; }
    void drawText(QPainter &painter, const QRect &rect, const QFont &font, const QColor &color, int penWidth,
                  const QString &text);
    // The lit body with the legend over it.
    void paintLitBody(QPainter &painter, const QColor &fill, const QColor &border, const QPoint &at = QPoint());
    // The legend alone in black or white ink, as drawn on the key at its
    // size now and the pixel ratio given: the pixels its glyphs touch, at
    // `offset` from the legend area's top-left corner rounded down.
    struct LegendInk
    {
        QRectF area;
        int pixelSize = 0;
        qreal ratio = 0;
        bool made = false;
        QPixmap pixmap;
        QPoint offset;
    };
    const LegendInk &legendInk(bool white, qreal ratio, const QRectF &area);

    // What a tick and a paint of an animated light read of every key, side
    // by side at the front: a hundred keys' worth of it is read thirty times
    // a second, and a key's fields spread over its object cost a memory
    // read each.
    QColor m_lightColor = QColor(0, 0, 0, 0);
    QColor m_markColor = QColor(255, 49, 53);
    qreal m_paintRatio = 1;
    int m_width = 34;
    int m_height = 38;
    // How the body is outlined (bodyOutlineOf): -1 a rounded rectangle, -2
    // a round keycap, else the key code of a key with its own outline.
    int m_bodyOutline = -1;
    int m_keyCode = 0;
    int m_specialEnterShape = 0;
    int m_notchX = 0;
    int m_notchY = 0;
    bool m_lightShowEnabled = false;
    bool m_multiSelectMode = false;
    bool m_calibrationShow = false;
    bool m_triggerPageShow = false;
    bool m_lightColorShow = true;
    bool m_specialEnterKey = false;
    bool m_hovered = false;
    bool m_dragSelected = false;
    bool m_drawnByLayer = false;
    // and of a lit key's legend, next to it
    QStringList m_legendLines;
    int m_legendPixels = 0;
    QRectF m_legendArea;
    Qt::Alignment m_legendAlignment = Qt::AlignLeft | Qt::AlignTop;
    QSizeF m_legendKeySize; // the key's size the legend was given for
    // legendArea at the key's size m_legendAreaFor.
    mutable QRectF m_legendAreaShown;
    mutable QSize m_legendAreaFor;
    LegendInk m_legendInk[2]; // black, white

    bool m_customKeyMark = false;
    bool m_selected = false;
    int m_posX = 0;
    int m_posY = 0;
    QPoint m_pos;
    int m_gridRow = 0;
    int m_gridColumn = 0;
    QString m_keyCharacter;
    bool m_usable = true;
    int m_restWidth = 0;
    int m_restHeight = 0;
    QColor m_hoverFill = QColor(255, 49, 53, 50);
    QColor m_hoverBorder = QColor(255, 49, 53);
    QColor m_selectFill = QColor(255, 128, 0, 50);
    QColor m_selectBorder = QColor(255, 128, 0);
    QColor m_customFill = QColor(255, 49, 53, 50);
    QColor m_customBorder = QColor(255, 49, 53);
    QColor m_customLightColor;
    QString m_modelName;
    bool m_axialTypeShow = false;
    bool m_hasAxialType = false;
    QColor m_axialTypeColor = QColor(255, 143, 31);
    QString m_axialTypeCode = QStringLiteral("SWA01");
    int m_axialTypeId = -1;
    int m_axialTypeTravel = -1;
    QColor m_travelTextColor = QColor(255, 143, 31);
    QColor m_pressColor = QColor(255, 0, 0);
    QColor m_releaseColor = QColor(0, 255, 0);
    QColor m_pressAndReleaseColor = QColor(255, 0, 0);
    QColor m_stripColor = QColor(65, 65, 65);
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
    bool m_hasTriggerValues = false;
    int m_triggerMode = 0;
    int m_triggerUnit = 0;
    int m_triggerDecimals = 1;
    int m_travel = 0;
    int m_releaseTravel = 0;
    int m_rtSensitivity = 0;
    int m_rtPressSensitivity = 0;
    int m_rtReleaseSensitivity = 0;
    int m_travelDecimals = 1;
    int m_deadZoneTop = 0;
    int m_deadZoneBottom = 0;
    bool m_deadZoneShow = false;
};
