#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"

#include "DDataManager.h"
#include "deviceBase/hidDeviceDescription.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyColorRgbFrameItem.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardImageFrameItem.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"

#include "ui_hidDeviceJoinFrame.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QtMath>

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::hidDeviceJoinFrame)
{
    ui->setupUi(this);
    // A picture of the keyboard: its keys stay where they are on the
    // keyboard whatever the direction of the interface's language.
    setLayoutDirection(Qt::LeftToRight);
    // The form's background colour comes from its style sheet, and it is
    // opaque: the frame paints all of itself (paintEvent), so a repaint of
    // the keys (an animated light repaints them every tick) stops here
    // instead of painting the page and the window behind the picture first.
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_allButton = new QPushButton(tr("All"), this);
    m_invertButton = new QPushButton(tr("Invert"), this);
    m_clearButton = new QPushButton(tr("Clear"), this);
    for (QPushButton *button : {m_allButton, m_invertButton, m_clearButton})
        button->hide();
    // The mouse reaches them through the drag overlay; Space and Return on
    // a focused one press it directly.
    connect(m_allButton, &QPushButton::clicked, this, [this] { onSelectButtonClicked(0); });
    connect(m_invertButton, &QPushButton::clicked, this, [this] { onSelectButtonClicked(1); });
    connect(m_clearButton, &QPushButton::clicked, this, [this] { onSelectButtonClicked(2); });
}

hidDeviceJoinFrame::~hidDeviceJoinFrame()
{
    delete ui;
}

void hidDeviceJoinFrame::setKeyboard(KeyboardState *state, KeyboardController *controller)
{
    m_keyboardState = state;
    m_keyboardController = controller;
    if (m_keyLayer)
        m_keyLayer->setKeyboard(state, controller);
}

QWidget *hidDeviceJoinFrame::pictureArea() const
{
    return ui->frame_hidSpace;
}

QPushButton *hidDeviceJoinFrame::selectButton(int index) const
{
    switch (index) {
    case 0: return m_allButton;
    case 1: return m_invertButton;
    case 2: return m_clearButton;
    default: return nullptr;
    }
}

int hidDeviceJoinFrame::zoomRound(float v)
{
    const int digit = int(v * 10.0f) % 10;
    return digit <= 3 ? int(v) : int(v + 1.0f);
}

namespace {

// A product of the zoom, computed in double and rounded to single precision
// before it is rounded to pixels.
int zoomed(int value, float factor)
{
    return hidDeviceJoinFrame::zoomRound(float(double(value) * double(factor)));
}

} // namespace

void hidDeviceJoinFrame::loadHidDevice(hidStructInfoAll device)
{
    m_modelName = hidStructInfoAll::text(device.hidName);
    if (device.viewWidth != 0 || device.viewHeight != 0) {
        m_pictureWidth = device.viewWidth;
        m_pictureHeight = device.viewHeight;
    } else {
        // A model that is not listed gets an empty picture area.
        const QSize size = KeyboardModels::pictureSize(m_modelName);
        m_pictureWidth = qMax(0, size.width());
        m_pictureHeight = qMax(0, size.height());
    }

    ui->horizontalLayout_3->setContentsMargins(9, 9, 9, 9);
    m_frameWidth = m_pictureWidth + 20;
    m_frameHeight = m_pictureHeight + 20;
    ui->frame_hidSpace->setFixedSize(m_frameWidth, m_frameHeight);

    m_layerContainer = new QWidget(ui->frame_hidSpace);
    m_keyLayer = new keySelectFrame(m_layerContainer);
    m_keyLayer->setViewKeys(m_viewKeys);
    m_keyLayer->setKeyboard(m_keyboardState, m_keyboardController);
    m_colourLayer = new keyColorRgbFrameItem(m_layerContainer);
    m_imageLayer = new keyboardImageFrameItem(m_layerContainer);
    connect(m_keyLayer, &keySelectFrame::sigKeyboardAlreadyLoad, this, &hidDeviceJoinFrame::onKeyboardAlreadyLoad);
    connect(m_keyLayer, &keySelectFrame::sigKeyChosenUnderOverlay, this, &hidDeviceJoinFrame::sigKeyChosenUnderOverlay);
    connect(m_keyLayer, &keySelectFrame::sigKeyNotRemappable, this, &hidDeviceJoinFrame::sigKeyNotRemappable);

    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyLayer);
    stack->addWidget(m_colourLayer);
    stack->addWidget(m_imageLayer);
    m_layerContainer->setLayout(stack);
    ui->horizontalLayout_2->addWidget(m_layerContainer);
    m_imageLayer->lower();
    m_colourLayer->lower();
    m_keyLayer->raise();
    m_keyLayer->setBackdrop([this](QPainter &painter) { paintKeyBackdrop(painter); });
    // Under the opaque key layer a new picture shows only through it.
    connect(m_imageLayer, &keyboardImageFrameItem::pictureChanged, m_keyLayer, QOverload<>::of(&QWidget::update));

    const hidDeviceDescription description = hidDeviceDescription::fromDevice(device);
    m_imageLayer->setHidDevice(description);
    m_keyLayer->setHidDevice(description);
    m_keyLayer->setAllKeysMode(false, true);

    m_buttonRects.clear();
    for (QPushButton *button : {m_allButton, m_invertButton, m_clearButton})
        setButtonStyle(button, false);
}

// The style sheet's background is drawn once for the frame's size and
// copied: under an animated light the strips of the frame around the picture
// are repainted every tick, and the style sheet's drawing of them cost more
// than copying them.
const QPixmap &hidDeviceJoinFrame::background()
{
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || m_background.devicePixelRatio() != ratio
        || m_background.size() != QSize(qCeil(width() * ratio), qCeil(height() * ratio))) {
        m_background = QPixmap(QSize(qCeil(width() * ratio), qCeil(height() * ratio)));
        m_background.setDevicePixelRatio(ratio);
        m_background.fill(Qt::transparent);
        QPainter backgroundPainter(&m_background);
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &backgroundPainter, this);
    }
    return m_background;
}

// The background where the region lies, the region given in the
// coordinates of a widget at `offset` in the frame.
void hidDeviceJoinFrame::drawBackground(QPainter &painter, const QRegion &region, const QPoint &offset)
{
    const QPixmap &copy = background();
    const qreal ratio = copy.devicePixelRatio();
    for (const QRect &r : region)
        painter.drawPixmap(r, copy, QRectF(QPointF(r.topLeft() + offset) * ratio, QSizeF(r.size()) * ratio));
}

void hidDeviceJoinFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawBackground(painter, event->region(), QPoint(0, 0));
}

// Under the keys lie only frames without a background of their own, the
// empty colour layer and the picture: the key layer draws the form's
// background and the picture where they are under it.
void hidDeviceJoinFrame::paintKeyBackdrop(QPainter &painter)
{
    const QPoint layerAt = m_keyLayer->mapTo(this, QPoint(0, 0));
    const bool picture = m_imageLayer->isVisibleTo(this);
    const QWidget *pictureFrame = m_imageLayer->pictureFrame();
    const QRect pictureRect(pictureFrame->mapTo(this, QPoint(0, 0)) - layerAt, pictureFrame->size());
    // The form only where the picture does not cover it: the copy of its
    // background is blended, the picture's (on an opaque form) copied.
    QRegion form(m_keyLayer->rect());
    if (picture && m_imageLayer->preparePicture())
        form -= pictureRect;
    drawBackground(painter, form, layerAt);
    if (!picture)
        return;
    painter.translate(pictureRect.topLeft());
    m_imageLayer->drawPicture(painter);
    painter.translate(-pictureRect.topLeft());
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    const QList<keyRectInfo> cells = m_keyLayer->getKeyRectInfoList();
    m_rowBands.clear();
    for (auto &row : m_keyRectTable) {
        for (auto &cell : row)
            cell = keyRectInfo();
    }
    if (cells.isEmpty())
        return;
    for (int i = 0; i < cells.size() && i < KeyboardLayout::kGridRows * KeyboardLayout::kGridColumns; ++i) {
        const int row = i / KeyboardLayout::kGridColumns;
        const int column = i % KeyboardLayout::kGridColumns;
        m_keyRectTable[row][column] = cells.at(i);
        if (column == 0)
            m_rowBands.append(cells.at(i));
    }
    for (const KeyboardModels::RowBandOverride &band : KeyboardModels::rowBandOverrides(m_modelName)) {
        if (band.row < m_rowBands.size())
            m_rowBands[band.row] = band.record;
    }
}

keyboardButCustom *hidDeviceJoinFrame::buttonOfCell(const keyRectInfo &cell) const
{
    if (!m_keyLayer || cell.keyCode == 0)
        return nullptr;
    return m_keyLayer->getKeyButtonMap().value(cell.keyCode, nullptr);
}

QSize hidDeviceJoinFrame::sizeAtZoom(float factor) const
{
    const QSize picture(zoomRound(float(m_frameWidth - 20) * factor) + 20,
                        zoomRound(float(m_frameHeight - 20) * factor) + 20);
    // The frame's margins around the picture area.
    const QSize around = minimumSizeHint() - ui->frame_hidSpace->minimumSize();
    return picture + around.expandedTo(QSize(0, 0));
}

void hidDeviceJoinFrame::setKeyboardZoom(float factor, int unused)
{
    Q_UNUSED(unused)
    const int W = zoomRound(float(m_frameWidth - 20) * factor) + 20;
    const int H = zoomRound(float(m_frameHeight - 20) * factor) + 20;
    ui->frame_hidSpace->setFixedSize(W, H);
    DDataManager *dm = DDataManager::instance();
    dm->setLightValueB(W);
    dm->setLightValueA(H);
    m_zoomFactor = factor;
    if (!m_keyLayer)
        return;

    const QMap<int, keyboardButCustom *> keys = m_keyLayer->getKeyButtonMap();
    for (const keyRectInfo &cell : m_keyLayer->getKeyRectInfoList()) {
        if (cell.keyCode == 0)
            continue;
        keyboardButCustom *key = keys.value(cell.keyCode, nullptr);
        if (!key)
            continue;
        const int x = zoomed(cell.posX, factor) + 10;
        const int y = zoomed(cell.posY, factor) + 10;
        const int w = zoomed(cell.width, factor);
        const int h = zoomed(cell.height, factor);
        key->setGeometry(x, y, w, h);
        key->setKeyPos(x, y);
        key->setKeySize(w, h);
        key->repaintKey();
    }

    if (m_keyLayer->isSpecialEnterKey()) {
        if (keyboardButCustom *enter = keys.value(40, nullptr)) {
            const QPoint notch = KeyboardModels::enterNotchAtZoom(m_modelName);
            enter->setSpecialEnterNotch(zoomed(notch.x(), factor), zoomed(notch.y(), factor));
        }
    }

    if (!m_keyLayer->isHaveSideLight())
        return;
    const QMap<int, sideLightButtonCustom *> leds = m_keyLayer->getSideLightButtonMap();
    for (const keyRectInfo &rec : m_keyLayer->getSideLightRectInfoList()) {
        if (rec.sidePosition == 0)
            continue;
        sideLightButtonCustom *led = leds.value(rec.keyCode, nullptr);
        if (!led)
            continue;
        const int cx = rec.posX;
        const int cy = rec.posY;
        const int cw = rec.width;
        const int ch = rec.height;
        int x = zoomed(cx, factor) + 10;
        int y = zoomed(cy, factor) + 10;
        int w = cw;
        int h = ch;
        switch (rec.sidePosition) {
        case 1: // left
            if (cx == 0)
                x = 0;
            h = zoomed(ch, factor);
            break;
        case 2: // right
            x = W - 10;
            h = zoomed(ch, factor);
            break;
        case 3: // top
            if (cy == 0)
                y = 0;
            w = zoomed(cw, factor);
            h = cy == 0 ? ch : zoomed(ch, factor);
            break;
        case 4: // bottom
            if (cy == m_frameHeight - 20)
                y = H - 10;
            w = zoomed(cw, factor);
            break;
        default:
            continue;
        }
        if (cx < 0)
            x = cx + 10;
        if (cy < 0)
            y = cy + 10;
        led->setGeometry(x, y, w, h);
        led->setButtonPos(x, y);
        led->setButtonSize(w, h);
    }
}

void hidDeviceJoinFrame::setKeyboardImageType(int type)
{
    if (m_imageLayer)
        m_imageLayer->setKeyboardImageType(type);
}

void hidDeviceJoinFrame::updateThemeColor()
{
    if (m_keyLayer)
        m_keyLayer->updateThemeColor();
}

void hidDeviceJoinFrame::updateLanguage()
{
    m_allButton->setText(tr("All"));
    m_invertButton->setText(tr("Invert"));
    m_clearButton->setText(tr("Clear"));
    if (m_keyLayer)
        m_keyLayer->updateLanguage();
}
