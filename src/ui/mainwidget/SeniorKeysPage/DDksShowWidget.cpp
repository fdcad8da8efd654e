#include "ui/mainwidget/SeniorKeysPage/DDksShowWidget.h"

#include "DDataManager.h"
#include "ui/widgets/themeColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace {

constexpr int kNodeSize = 16;

} // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent)
    : QWidget(parent)
{
    std::memset(&m_info, 0, sizeof(m_info));
    setMouseTracking(true);
    m_emptyNode.load(QStringLiteral(":/images/DKS/addEventDef.png"));
    m_setNode.load(QStringLiteral(":/images/DKS/addEventSel.png"));
    m_barColor = ThemeColor::opaque(DDataManager::instance()->getThemeColorInfo().TextCheckedColor,
                                    QColor(255, 143, 31));
}

DDksShowWidget::~DDksShowWidget() = default;

void DDksShowWidget::setDrawSize(int width, int height)
{
    m_model.setDrawSize(width, height);
    update();
}

void DDksShowWidget::setSeniorKeyInfo(seniorKeyInfoStu info)
{
    m_info = info;
    m_loaded = true;
    m_model.setCodes(QVector<int>(m_info.values, m_info.values + 16));
    update();
}

void DDksShowWidget::writeGrid()
{
    const QVector<int> codes = m_model.codes();
    for (int i = 0; i < 16; ++i)
        m_info.values[i] = codes.at(i);
}

void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit sigDksPageMouseMovePointXY(event->pos().x(), event->pos().y());
    m_model.move(event->pos().x(), event->pos().y());
    setCursor(m_model.onHandle() ? Qt::SizeHorCursor : Qt::ArrowCursor);
    update();
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_loaded && m_model.press(event->pos().x(), event->pos().y()) == DksGridModel::Press::Toggled) {
        writeGrid();
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    setCursor(Qt::ArrowCursor);
    if (m_model.release()) {
        writeGrid();
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const DksGridModel &m = m_model;
    const int s = m.columnSpacing();
    auto node = [&](const QPixmap &picture, int x, int y) {
        painter.drawPixmap(QRect(x - kNodeSize / 2, y - kNodeSize / 2, kNodeSize, kNodeSize), picture);
    };
    auto bar = [&](int x, int y, int length, int alpha) {
        QColor colour = m_barColor;
        colour.setAlpha(alpha);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRect(x - 8, y - 8, length, 16), 8, 8);
    };

    painter.setPen(QPen(QColor(98, 98, 98, 128), 2));
    for (int r = 0; r < 4; ++r)
        painter.drawLine(0, m.nodeY(r), m.drawWidth() - 50, m.nodeY(r));
    for (int c = 0; c < 4; ++c)
        painter.drawLine(m.nodeX(c), 0, m.nodeX(c), m.drawHeight());
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            node(m_emptyNode, m.nodeX(c), m.nodeY(r));
    }
    if (m.isHovered())
        node(m_setNode, m.hoverX(), m.hoverY());

    painter.setPen(Qt::NoPen);
    if (m.isDragging() && m.liveBarLength() > 0) {
        if (m.previewLength() > 0)
            bar(m.dragStartX(), m.dragStartY(), m.previewLength(), 160);
        bar(m.dragStartX(), m.dragStartY(), m.liveBarLength(), 255);
    }

    if (m_loaded) {
        for (int r = 0; r < 4; ++r) {
            const int y = m.nodeY(r);
            for (int c = 0; c < 4; ++c)
                node(m.code(r, c) == 0 ? m_emptyNode : m_setNode, m.nodeX(c), y);
            const int a = m.code(r, 0), b = m.code(r, 1), e = m.code(r, 2);
            for (int c = 0; c < 3; ++c) {
                if (m.code(r, c) == 2 || m.code(r, c) == 3)
                    bar(m.nodeX(c), y, s, 255);
            }
            if (a == 2 && b == 2 && e == 2)
                bar(m.nodeX(0), y, 3 * s, 255);
            else if (a == 2 && b == 2)
                bar(m.nodeX(0), y, 2 * s, 255);
            else if ((b == 2 || b == 3) && e == 2)
                bar(m.nodeX(1), y, 2 * s, 255);
        }
    }
    if (m.isHovered())
        node(m_setNode, m.hoverX(), m.hoverY());
}
