// Drag selection, hover and the select buttons of the keyboard frame.

#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"

#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include "ui_hidDeviceJoinFrame.h"
#include "ui/widgets/appLook.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

QPoint hidDeviceJoinFrame::pictureAreaOrigin() const
{
    return ui->frame_hidSpace->mapTo(this, QPoint(0, 0));
}

void hidDeviceJoinFrame::selectKeysInArea(int x1, int y1, int x2, int y2)
{
    selectKeysOfBand(x1, y1, x2, y2, false);
}

void hidDeviceJoinFrame::selectKeysCrossed(int x1, int y1, int x2, int y2)
{
    selectKeysOfBand(x1, y1, x2, y2, true);
}

void hidDeviceJoinFrame::selectKeysOfBand(int x1, int y1, int x2, int y2, bool crossed)
{
    for (keyboardButCustom *key : qAsConst(m_selectedKeys))
        key->setDragSelectStatus(false);
    m_selectedKeys.clear();

    const QPoint origin = pictureAreaOrigin();
    const int left = qMin(x1, x2);
    const int right = qMax(x1, x2);
    const int top = qMin(y1, y2);
    const int bottom = qMax(y1, y2);
    for (const auto &row : m_keyRectTable) {
        for (const keyRectInfo &cell : row) {
            if (cell.keyCode == 0)
                continue;
            // The key's outline as the pointer finds it (onDragMovePoint).
            const int kx = int(float(cell.posX) * m_zoomFactor + float(origin.x() + 10));
            const int ky = int(float(cell.posY) * m_zoomFactor + float(origin.y() + 10));
            // A band from between keys takes the keys whose top-left corner
            // it holds; a band from a key takes every key it crosses.
            const int kr = crossed ? int(float(kx) + float(cell.width) * m_zoomFactor) : kx;
            const int kb = crossed ? int(float(ky) + float(cell.height) * m_zoomFactor) : ky;
            if (kr < left || kx > right || kb < top || ky > bottom)
                continue;
            if (keyboardButCustom *key = buttonOfCell(cell)) {
                key->setDragSelectStatus(true);
                m_selectedKeys.append(key);
            }
        }
    }
    emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

void hidDeviceJoinFrame::setButtonStyle(QPushButton *button, bool hovered)
{
    const themeColorInfo theme = AppLook::colors();
    const QString border = hovered ? theme.TextCheckedColor : theme.SettingsControlBorderColor;
    // The buttons lie on the keyboard picture's dark stage, the same in
    // every theme: filled with the theme's control background, their text
    // reads in the light themes too.
    button->setStyleSheet(QStringLiteral("QPushButton{font: 75 8pt \"%1\"; color: rgb(%2); "
                                         "background-color: rgb(%4); border: 2px solid rgb(%3); border-radius:6px;}")
                              .arg(theme.TextFont, theme.TextCheckedColor, border, theme.SettingsControlDefaultColor));
}

void hidDeviceJoinFrame::onDragMovePoint(int x, int y, int pageIndex)
{
    if (m_clickPressed)
        return;

    for (QPushButton *button : {m_allButton, m_invertButton, m_clearButton})
        setButtonStyle(button, false);
    m_hoveredButtonIndex = -1;
    for (const QRect &r : qAsConst(m_buttonRects)) {
        ++m_hoveredButtonIndex;
        QPushButton *button = selectButton(m_hoveredButtonIndex);
        // Hidden buttons (every page but the trigger page) take no clicks.
        if (!button || button->isHidden())
            continue;
        if (r.left() < x && x < r.left() + r.width() && r.top() < y && y < r.top() + r.height()) {
            setButtonStyle(button, true);
            // A press now runs the button, not a key hovered before.
            if (m_hoveredKey) {
                m_hoveredKey->setPointerOverStatus(false);
                m_hoveredKey = nullptr;
            }
            emit sigDragAreaMoveOneKey(true);
            return;
        }
    }
    emit sigDragAreaMoveOneKey(false);

    const QPoint origin = pictureAreaOrigin();
    const int areaRight = origin.x() + ui->frame_hidSpace->width();
    const auto under = [&](const keyRectInfo &cell) {
        if (cell.keyCode == 0)
            return false;
        const int left = int(float(cell.posX) * m_zoomFactor + float(origin.x() + 10));
        const int top = int(float(cell.posY) * m_zoomFactor + float(origin.y() + 10));
        const int right = int(float(left) + float(cell.width) * m_zoomFactor);
        const int bottom = int(float(top) + float(cell.height) * m_zoomFactor);
        return left < x && x < right && top < y && y < bottom;
    };
    keyboardButCustom *found = nullptr;
    for (int b = 0; b < m_rowBands.size() && b < KeyboardLayout::kGridRows; ++b) {
        const keyRectInfo &band = m_rowBands.at(b);
        const int bandTop = int(float(band.posY) * m_zoomFactor + float(origin.y() + 10));
        const int bandBottom = int(float(bandTop) + float(band.height) * m_zoomFactor);
        if (!(origin.x() < x && x < areaRight && bandTop < y && y < bandBottom))
            continue;
        for (const keyRectInfo &cell : m_keyRectTable[b]) {
            if (under(cell)) {
                found = buttonOfCell(cell);
                break;
            }
        }
        break;
    }
    // A key outside its row's band (the knob's buttons beside the rows, the
    // lower half of a key two rows tall) is found among all the keys.
    if (!found && origin.x() < x && x < areaRight) {
        for (int b = 0; b < KeyboardLayout::kGridRows && !found; ++b) {
            for (const keyRectInfo &cell : m_keyRectTable[b]) {
                if (under(cell)) {
                    found = buttonOfCell(cell);
                    break;
                }
            }
        }
    }

    if (found) {
        if (found != m_hoveredKey) {
            if (m_hoveredKey)
                m_hoveredKey->setPointerOverStatus(false);
            found->setPointerOverStatus(true);
            m_hoveredKey = found;
        }
    } else if (m_hoveredKey) {
        m_hoveredKey->setPointerOverStatus(false);
        m_hoveredKey = nullptr;
        if (pageIndex == 4 && m_keyLayer)
            m_keyLayer->forgetCurrentKeyAndHideTip();
    }
    emit sigDragAreaMoveOneKey(found != nullptr);
}

void hidDeviceJoinFrame::setClickSelectMode(bool pressed)
{
    m_clickPressed = pressed;
    if (!pressed)
        return;
    if (!m_hoveredKey) {
        onSelectButtonClicked(m_hoveredButtonIndex);
        return;
    }
    toggleKeySelection(m_hoveredKey);
}

void hidDeviceJoinFrame::toggleKeySelection(keyboardButCustom *key)
{
    int delta;
    if (m_selectedKeys.contains(key)) {
        key->setDragSelectStatus(false);
        m_selectedKeys.removeAll(key);
        delta = -1;
    } else {
        key->setDragSelectStatus(true);
        m_selectedKeys.append(key);
        delta = 1;
    }
    emit sigTheDragAreaHaveChanged(1, delta, key->getGridRow(), key->getGridColumn());
}

void hidDeviceJoinFrame::onSelectButtonClicked(int index)
{
    switch (index) {
    case 0:
        selectKeysInArea(0, 0, width(), height());
        break;
    case 1:
        m_selectedKeys.clear();
        for (const auto &row : m_keyRectTable) {
            for (const keyRectInfo &cell : row) {
                keyboardButCustom *key = buttonOfCell(cell);
                if (!key)
                    continue;
                if (key->isDragSelected()) {
                    key->setDragSelectStatus(false);
                } else {
                    key->setDragSelectStatus(true);
                    m_selectedKeys.append(key);
                }
            }
        }
        emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
        break;
    case 2:
        selectKeysInArea(0, 0, 0, 0);
        break;
    default:
        break;
    }
}

void hidDeviceJoinFrame::setMultiSelectMode(bool on)
{
    if (on) {
        for (keyboardButCustom *key : qAsConst(m_selectedKeys))
            key->setDragSelectStatus(false);
        m_selectedKeys.clear();
    }
    if (m_keyLayer)
        m_keyLayer->setAllKeysMultiSelectMode(on);
}

void hidDeviceJoinFrame::clearMultiSelectMode()
{
    if (m_keyLayer)
        m_keyLayer->setAllKeysMultiSelectMode(false);
}

void hidDeviceJoinFrame::showSelectButtons(bool show)
{
    if (show) {
        QTimer::singleShot(200, this, &hidDeviceJoinFrame::onResizeW_H);
        return;
    }
    for (QPushButton *button : {m_allButton, m_invertButton, m_clearButton})
        button->hide();
}

void hidDeviceJoinFrame::onResizeW_H()
{
    const QSize size = this->size();
    resize(size.width() - 1, size.height() - 1);
    resize(size);
    update();
    for (QPushButton *button : {m_allButton, m_invertButton, m_clearButton})
        button->show();
}

void hidDeviceJoinFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSelectButtons();
}

bool hidDeviceJoinFrame::event(QEvent *event)
{
    // The picture keeps its own direction; the buttons beside it follow the
    // interface's language.
    if (event->type() == QEvent::ApplicationLayoutDirectionChange)
        placeSelectButtons();
    // The background is drawn again for a new style or palette.
    // The key layer draws it under the keys, and Qt repaints no part of the
    // frame the opaque layer covers: it is told.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        m_background = QPixmap();
        if (m_keyLayer)
            m_keyLayer->update();
    }
    return QWidget::event(event);
}

void hidDeviceJoinFrame::placeSelectButtons()
{
    // Beside the picture on the side a reader starts from: its left, or its
    // right in a right-to-left language, whose window has the sensor panel
    // at the left.
    const QPoint g = pictureAreaOrigin();
    const int x = QGuiApplication::isRightToLeft() ? g.x() + ui->frame_hidSpace->width() : g.x() - 100;
    m_buttonRects.clear();
    for (int i = 0; i < 3; ++i) {
        const QRect rect(x, g.y() + 10 + 40 * i, 100, 30);
        selectButton(i)->setGeometry(rect);
        m_buttonRects.append(rect);
    }
}
