// The frameless main window: moving by the title bar, resizing by its
// 4-pixel edge band, the painted background, the title-bar buttons, the tray
// icon and closing.

#include "ui/mainwidget/dmainwidget.h"
#include "ui_dmainwidget.h"

#include "DDataManager.h"
#include "ui/mainwidget/DThemeColor.h"
#include "util/settingsFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

// Reach of the resize band inwards from each window border, in pixels; regionAt() counts both ends
// of that range.
constexpr int kEdge = 4;

// Translates a region into the edge flags startSystemResize() takes. A corner becomes two flags,
// and NONE an empty set.
Qt::Edges edgesFor(DMainWidget::windowRegion region)
{
    switch (region) {
    case DMainWidget::UP: return Qt::TopEdge;
    case DMainWidget::DOWN: return Qt::BottomEdge;
    case DMainWidget::LEFT: return Qt::LeftEdge;
    case DMainWidget::RIGHT: return Qt::RightEdge;
    case DMainWidget::LEFTTOP: return Qt::LeftEdge | Qt::TopEdge;
    case DMainWidget::LEFTBOTTOM: return Qt::LeftEdge | Qt::BottomEdge;
    case DMainWidget::RIGHTBOTTOM: return Qt::RightEdge | Qt::BottomEdge;
    case DMainWidget::RIGHTTOP: return Qt::RightEdge | Qt::TopEdge;
    case DMainWidget::NONE: break;
    }
    return {};
}

// One arg() call fills every %1, so "maxWindow" gives maxWindowDef.png at rest and
// maxWindowSel.png both hovered and pressed.
QString maxButtonSheet(const char *base)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/mainpage/%1Def.png);}"
                          "QPushButton:hover{border-image: url(:/images/mainpage/%1Sel.png);}"
                          "QPushButton:pressed{border-image: url(:/images/mainpage/%1Sel.png);}")
        .arg(QLatin1String(base));
}

// Qt keeps the hover state in WA_UnderMouse and normally clears it on a leave event. This compares
// the flag with the real pointer position and clears it where the two disagree.
void forgetStaleHover(QWidget *window)
{
    const QPoint pointer = QCursor::pos();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->testAttribute(Qt::WA_UnderMouse))
            continue;
        // A hidden button counts as not hovered even when the pointer is within its rectangle.
        if (button->isVisible() && button->rect().contains(button->mapFromGlobal(pointer)))
            continue;
        button->setAttribute(Qt::WA_UnderMouse, false);
        button->update();
    }
}

} // namespace

// ---- edge band -------------------------------------------------------------

DMainWidget::windowRegion DMainWidget::regionAt(const QPoint &tl, const QPoint &br, const QPoint &pos)
{
    const int x = pos.x();
    const int y = pos.y();
    // With the left border at x = 100, x from 100 to 104 is in the band. The right band is counted
    // back from the last pixel in the same way.
    const bool left = tl.x() <= x && x <= tl.x() + kEdge;
    const bool right = br.x() - kEdge <= x && x <= br.x();
    const bool top = tl.y() <= y && y <= tl.y() + kEdge;
    const bool bottom = br.y() - kEdge <= y && y <= br.y();
    // Corners are tested before single edges: a point in a corner lies in two bands, and testing
    // LEFT first would make the diagonal regions unreachable.
    if (left && top)
        return LEFTTOP;
    if (right && bottom)
        return RIGHTBOTTOM;
    if (left && bottom)
        return LEFTBOTTOM;
    if (right && top)
        return RIGHTTOP;
    if (left)
        return LEFT;
    if (right)
        return RIGHT;
    if (top)
        return UP;
    if (bottom)
        return DOWN;
    return NONE;
}

Qt::CursorShape DMainWidget::cursorShapeFor(windowRegion region)
{
    // Opposite corners share a shape: SizeFDiag runs from top left to bottom right, SizeBDiag from
    // bottom left to top right.
    switch (region) {
    case LEFTTOP:
    case RIGHTBOTTOM: return Qt::SizeFDiagCursor;
    case LEFTBOTTOM:
    case RIGHTTOP: return Qt::SizeBDiagCursor;
    case LEFT:
    case RIGHT: return Qt::SizeHorCursor;
    case UP:
    case DOWN: return Qt::SizeVerCursor;
    case NONE: break;
    }
    return Qt::ArrowCursor;
}

// Computes the window rectangle for a resize done by hand, with pos in the same global coordinates
// as geometry. A corner is two edge moves, one per axis, so their order does not matter.
QRect DMainWidget::resizedGeometry(const QRect &geometry, windowRegion region, const QPoint &pos,
                                   const QSize &minimum)
{
    QRect r = geometry;
    const QPoint tl = geometry.topLeft();
    const QPoint br = geometry.bottomRight();
    // The left edge follows the pointer only while more than the minimum width remains; otherwise
    // it stays, so the window is not pushed to the right. With the right border at 500 and a
    // minimum of 300, x = 150 is taken (350 left), while x = 220 is refused (280 left).
    auto moveLeft = [&] { r.setLeft(br.x() - pos.x() <= minimum.width() ? tl.x() : pos.x()); };
    auto moveTop = [&] { r.setTop(br.y() - pos.y() <= minimum.height() ? tl.y() : pos.y()); };
    // No minimum is tested here or in moveBottom: the top-left corner stays fixed, and
    // setGeometry() itself holds the size to the widget's minimum.
    auto moveRight = [&] { r.setWidth(pos.x() - tl.x()); };
    auto moveBottom = [&] { r.setHeight(pos.y() - tl.y()); };
    switch (region) {
    case LEFT: moveLeft(); break;
    case UP: moveTop(); break;
    case RIGHT: moveRight(); break;
    case DOWN: moveBottom(); break;
    case LEFTTOP: moveLeft(); moveTop(); break;
    case RIGHTTOP: moveRight(); moveTop(); break;
    case LEFTBOTTOM: moveBottom(); moveLeft(); break;
    case RIGHTBOTTOM: moveRight(); moveBottom(); break;
    case NONE: break;
    }
    return r;
}

// Changes only the pointer's shape and leaves cursorRegion alone, unlike updateCursorRegion().
// During a left press the shape is kept.
void DMainWidget::checkCursorRegion(int globalX, int globalY)
{
    if (isLeftPressed)
        return;
    const windowRegion region =
        regionAt(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()), QPoint(globalX, globalY));
    setCursor(cursorShapeFor(region));
}

// Stores the region as well as showing it: mousePressEvent() and the manual resize act on the
// value left by the last move without a pressed button.
void DMainWidget::updateCursorRegion(QPoint globalPos)
{
    cursorRegion = regionAt(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()), globalPos);
    setCursor(cursorShapeFor(cursorRegion));
}

// ---- mouse -----------------------------------------------------------------

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    // Each press starts without a drag, whatever the previous one left behind.
    isDragging = false;
    systemMovePending = false;
    if (event->button() == Qt::RightButton)
        return;
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    isLeftPressed = true;
    QWindow *window = windowHandle();
    const bool normal = !isMaximized() && !isFullScreen();

    // Where the window manager offers it, it moves and resizes the window
    // itself: that also works where windows may not place themselves.
    if (cursorRegion != NONE && normal && window && window->startSystemResize(edgesFor(cursorRegion))) {
        // The window manager has the pointer now and the release may not come here. The press is
        // ended at once, or later plain moves would be taken for a held button.
        isLeftPressed = false;
        cursorRegion = NONE;
        event->accept();
        return;
    }
    // Only a press on this frame starts a move. Elsewhere isDragging stays false, which leaves
    // mouseMoveEvent() free to resize by hand when a region is set.
    if (ui->frame_4->rect().contains(ui->frame_4->mapFrom(this, event->pos()))) {
        // The grabbed point stays under the pointer: pressed at (500, 300) with the frame at (400,
        // 280), the offset is (100, 20), and a pointer at (550, 310) puts the window at (450,
        // 290).
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        pressGlobal = event->globalPos();
        event->accept();
        isDragging = true;
        // False for a maximised or full-screen window, which is not handed to the window manager.
        systemMovePending = normal && window;
    }
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = event->globalPos();
    const bool normal = !isMaximized() && !isFullScreen();
    // The distance is the sum of both axes: 6 across and 5 down make 11, enough for a drag
    // distance of 10. Below it a click does not move the window.
    if (isLeftPressed && isDragging && systemMovePending
        && (g - pressGlobal).manhattanLength() >= QApplication::startDragDistance()) {
        // A drag: the window manager moves the window from here on.
        systemMovePending = false;
        // When this fails, systemMovePending is already false, so the same event goes on to the
        // move() below and the window is moved by hand.
        if (QWindow *window = windowHandle(); window && window->startSystemMove()) {
            // As with the system resize, the release may not arrive, so the press ends here.
            isLeftPressed = false;
            isDragging = false;
            event->accept();
            return;
        }
    }
    if (!isLeftPressed) {
        updateCursorRegion(g);
    } else if (isDragging && systemMovePending) {
        // Not a drag yet.
    } else if (isDragging || !normal) {
        // A maximised or full-screen window enters this branch too and stays put, which also keeps
        // it from the manual resize below.
        if (isDragging && normal) {
            move(g - dragOffset);
            event->accept();
        }
    } else if (cursorRegion != NONE) {
        // Rebuilt on every move from the window's present corners, so each step builds on the one
        // before, not on the geometry at the press.
        const QRect current(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
        setGeometry(resizedGeometry(current, cursorRegion, g, minimumSize()));
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    isLeftPressed = false;
    isDragging = false;
    systemMovePending = false;
    // Ends a resize done by hand. The next one needs a move without a pressed button to set the
    // region again.
    if (cursorRegion != NONE) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        cursorRegion = NONE;
    }
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Children without a cursor of their own show the window's, so the resize shape would remain
    // over the content once the pointer left the edge band.
    if (watched == ui->frame_Main && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    // The sensing view's lower end depends on where this bar is, so it is placed again when the
    // bar moves, resizes or appears.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        && watched->objectName() == QLatin1String("frame_Operate"))
        layoutFloatingWidgets();
    // A window hidden or minimised by its own button never saw the pointer
    // leave that button: when it comes back, the button is not hovered
    // unless the pointer really is on it.
    if (watched == this && (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange))
        forgetStaleHover(this);
    // Nothing is swallowed: the watched object still gets its event.
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::onGetMousePoint_Timer()
{
    // The window's corners; kept for a timer that nothing starts.
    const QPoint topLeft = mapToGlobal(rect().topLeft());
    const QPoint bottomRight = mapToGlobal(rect().bottomRight());
    Q_UNUSED(topLeft)
    Q_UNUSED(bottomRight)
}

// ---- layout and painting ---------------------------------------------------

void DMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The overlay is in no layout, so it has to be resized along with the window.
    if (overlayWidget)
        overlayWidget->resize(size());
    layoutFloatingWidgets();
}

// Places the widgets that float over the page. Each may still be null, so this can run before they
// exist.
void DMainWidget::layoutFloatingWidgets()
{
    const QRect area = contentsRect();
    const int w = area.width();
    const int h = area.height();
    // The places are given for a left-to-right language; a right-to-left one
    // mirrors them, as it mirrors the layouts (the device list).
    const auto place = [this, w, h](QWidget *widget, const QRect &leftToRight) {
        // In a window 1000 wide, x = 5 with width 10 becomes x = 985 when mirrored: the same gap,
        // from the other side.
        widget->setGeometry(QStyle::visualRect(layoutDirection(), QRect(0, 0, w, h), leftToRight));
    };
    // 233 puts the button just beyond the 231-pixel device list strip that paintEvent() fills;
    // with the list hidden it sits near the window's border.
    if (deviceListToggleButton)
        place(deviceListToggleButton, QRect(deviceListShown ? 233 : 5, (h - 300) / 2, 10, 100));
    if (logoLabel)
        place(logoLabel, QRect(w - 180, 70, 160, 30));
    if (hardwareSensingView) {
        // On a low window the usual place would be over the title bar, and
        // its lower end over the page's bar under the picture (the profile
        // list and its menu button): it keeps between the two, and its rows
        // scroll when that is less than they need.
        const int titleBottom = qMax(ui->frame_Title->mapTo(this, QPoint(0, ui->frame_Title->height())).y(),
                                     ui->frame_Title->minimumHeight());
        // With h = 900 the usual place is 242 - 135 = 107. With h = 600 it would be -43, so a
        // title bar ending at 45 makes it 53.
        const int top = qMax((h - 415) / 2 - 135, titleBottom + 8);
        // 360 is the full height. A visible bar starting at y = 400 cuts a view at top 107 to end
        // at 396, leaving 289.
        int bottom = top + 360;
        if (const QWidget *bar = devicePage ? devicePage->findChild<QWidget *>(QStringLiteral("frame_Operate")) : nullptr;
            bar && bar->isVisible())
            bottom = qMin(bottom, bar->mapTo(this, QPoint(0, 0)).y() - 4);
        // At least 60 pixels high, even when the bar leaves less room or lies above the view's
        // top.
        place(hardwareSensingView, QRect(w - 101, top, 100, qMax(60, bottom - top)));
    }
    // The painted background depends on the same size and on deviceListShown, so it is redrawn
    // along with a new placement.
    update();
}

void DMainWidget::paintEvent(QPaintEvent *event)
{
    // Read on each paint, so a changed theme needs no more than an update().
    const themeColorInfo theme = m_services.settings->getThemeColorInfo();
    const QColor left = themeRgb(theme.DeviceLeftBgColor);
    const QColor right = themeRgb(theme.DeviceRightBgColor);
    const QColor bottom = themeRgb(theme.DeviceRightBottomBgColor);
    const int w = contentsRect().width();
    const int h = contentsRect().height();

    // The areas are given left to right; a right-to-left language mirrors them.
    const auto area = [this, w, h](const QRect &leftToRight) {
        return QStyle::visualRect(layoutDirection(), QRect(0, 0, w, h), leftToRight);
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fills overlap and later ones cover earlier ones, so their order matters. Heights and
    // widths that reach past the window are simply clipped.
    painter.fillRect(area(QRect(0, 45, 231, h)), deviceListShown ? left : right);
    painter.fillRect(area(QRect(231, 45, w, h)), right);
    painter.fillRect(area(QRect(0, h - 330, w, 330)), bottom);
    // Takes the left end of the bottom band back to the right-hand colour: 228 pixels over its
    // full height, or just a strip of 20 by 295 while the link frame is shown.
    painter.fillRect(area(companyLinkFrameShown ? QRect(0, h - 330, 20, 295) : QRect(0, h - 330, 228, 330)), right);
    // Ended before the base class's handler, as a widget can have only one active painter at a
    // time.
    painter.end();
    QWidget::paintEvent(event);
    // The rest of the start waits for the first paint. The zero timer runs it from the event loop
    // after this handler returns, and the flag keeps later paints from queueing it again.
    if (!startFinishQueued) {
        startFinishQueued = true;
        QTimer::singleShot(0, this, &DMainWidget::finishStart);
    }
}

// ---- title-bar buttons -----------------------------------------------------

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // The sheet is chosen for the state the click leads to, so it is set before the window
    // changes.
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(maxButtonSheet("maxWindow"));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(maxButtonSheet("intoMaxWindow"));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Close_clicked()
{
    // Opened for each click, so a choice saved since the last one counts. Without a saved value
    // the button quits.
    const QSettings settings(userIniPath, QSettings::IniFormat);
    const bool closeToTray = settings.value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool();
    if (closeToTray) {
        // A tray that came up after the program started still takes it.
        if (!trayIcon && m_services.systemTrayAvailable())
            createTrayIcon();
        // Asked again even with an icon present: the tray may have gone since the icon was made.
        if (trayIcon && m_services.systemTrayAvailable()) {
            hide();
            tellStillRunningInTray();
            return;
        }
        // Without a tray a hidden window could not be brought back.
        qDebug() << "Close to tray is on, but the desktop has no system tray: quitting instead";
    }
    qDebug() << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
    quitProgram(0);
}

// ---- tray ------------------------------------------------------------------

void DMainWidget::createTrayMenu()
{
    // The entries call the window directly. Minimize goes to onMinApp(), which hides the window
    // instead of showing it minimised.
    minimizeAction = new QAction(QObject::tr("Minimize(&N)"), this);
    connect(minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    maximizeAction = new QAction(QObject::tr("Maximize(&X)"), this);
    connect(maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    restoreAction = new QAction(QObject::tr("Revert(&R)"), this);
    connect(restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    quitAction = new QAction(QObject::tr("Quit(&Q)"), this);
    quitAction->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    connect(quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    trayMenu = new QMenu(this);
    trayMenu->addAction(minimizeAction);
    trayMenu->addAction(maximizeAction);
    trayMenu->addAction(restoreAction);
    trayMenu->addSeparator();
    trayMenu->addAction(quitAction);
}

// May be called repeatedly: menu and icon are each made once. Without a tray the menu is still
// made, and a later call can add the icon.
void DMainWidget::createTrayIcon()
{
    if (!trayMenu)
        createTrayMenu();
    if (trayIcon || !m_services.systemTrayAvailable())
        return;
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    trayIcon->setToolTip(titleText);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->show();
    connect(trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
    // A click on the tray's message brings the window back, as one on the
    // icon does.
    connect(trayIcon, &QSystemTrayIcon::messageClicked, this, &QWidget::showNormal);
}

// Needs trayIcon to exist; the close button checks that before calling.
void DMainWidget::tellStillRunningInTray()
{
    // Said once: a user who closed the window to the tray before knows.
    QSettings settings(userIniPath, QSettings::IniFormat);
    const QString shownKey = QStringLiteral("CloseToTray/stillRunningNoticeShown");
    if (settings.value(shownKey, false).toBool())
        return;
    trayIcon->showMessage(titleText,
                          tr("%1 is still running in the tray. Click its icon to open it again, or end it from the "
                             "icon's menu.")
                              .arg(titleText),
                          QSystemTrayIcon::Information, kStillRunningNoticeMs);
    settings.setValue(shownKey, true);
    // Not saved (a full disk): the next close says it again.
    syncSettingsFile(settings);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is a single click. A context click is not handled here, as the icon shows its menu
    // for it.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::onMinApp()
{
    hide();
}

void DMainWidget::onQuitApp()
{
    quitProgram(0);
}

// ---- closing ---------------------------------------------------------------

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // Runs for each close of the window, including the one quitProgram() makes after
    // stopWorkForQuit().
    if (devicePage)
        devicePage->stopLightEngineIfRunning();
    // Hidden explicitly, since the icon would otherwise stay in the tray until its object is
    // destroyed.
    if (trayIcon)
        trayIcon->hide();
    event->accept();
}

// The first step of quitProgram(), taken while the window is still open. The data manager is only
// asked to stop here; its shutdown() follows after the settings are written.
void DMainWidget::stopWorkForQuit()
{
    if (devicePage)
        devicePage->stopForQuit();
    m_services.settings->requestStop();
}

// Both the close button and the tray's Quit entry end here, with exit code 0.
void DMainWidget::quitProgram(int exitCode)
{
    stopWorkForQuit();
    close();
    // Stops the device page's work first (closeEvent), then the data
    // manager's threads, and writes the settings before the loop ends; the
    // rest goes with the objects as main() returns.
    if (userSettings)
        syncSettingsFile(*userSettings);
    m_services.settings->shutdown();
    m_services.quitApplication(exitCode);
}
