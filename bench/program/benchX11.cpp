/*
 * Brings up a private Xvfb display with a window manager and acts on it as a user would: it finds
 * a program's main window, clicks, presses keys, closes dialogs and compares grabbed pixels.
 * XSession::start() goes from cookie to server to connection to window manager, and the other
 * window methods need the connection it opens. Windows are matched to a program by their
 * _NET_WM_PID property. waitForMainWindow() and waitForUnmap() read the same event queue and drop
 * what they do not look for, so each also checks the window's current state.
 */
#include "benchX11.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace bench {

namespace {

// Xlib's default handler ends the process on an error. With this one a failed request shows up as
// the return value of the call, which the methods below test.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // windows come and go while they are looked at
}

// One Xauthority entry that matches any display of this machine: family
// "wild", no display number.
QByteArray authorityEntry(const QByteArray &cookie)
{
    QByteArray entry;
    const auto field = [&entry](const QByteArray &bytes) {
        // Each field is a 16-bit length, high byte first, and then its bytes: the 18 characters of
        // the protocol name are preceded by 0x00 0x12. The two empty fields are just two zero
        // bytes each.
        entry.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xff)).append(bytes);
    };
    entry.append(char(0xff)).append(char(0xff)); // FamilyWild
    field(QByteArray()); // address
    field(QByteArray()); // display number
    field(QByteArrayLiteral("MIT-MAGIC-COOKIE-1"));
    field(cookie);
    return entry;
}

bool writePrivateFile(const QString &path, const QByteArray &bytes, uid_t owner, gid_t group)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // Giving the file to one's own user works for anybody, but giving it to another user needs
    // root, which is why start() writes the second copy only as root.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && ::chown(QFile::encodeName(path).constData(), owner, group) == 0;
}

// Whether the process holds the listening socket of the display: the
// display is that server's, not one someone else started under the same
// number.
bool listensOn(pid_t pid, const QByteArray &display)
{
    QSet<QByteArray> sockets;
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    // Sockets are not regular files, so QDir::System is needed to have them listed.
    for (const QString &fd : QDir(fdDir).entryList(QDir::Files | QDir::System)) {
        char link[64] = {};
        const ssize_t n =
            ::readlink(QFile::encodeName(fdDir + QLatin1Char('/') + fd).constData(), link, sizeof link - 1);
        // readlink() adds no terminating null, so the length comes from its result; a descriptor
        // closed meanwhile gives an empty target.
        const QByteArray target(link, n > 0 ? int(n) : 0);
        if (target.startsWith("socket:[") && target.endsWith(']'))
            sockets.insert(target.mid(8).chopped(1));
    }
    const QByteArray path = "/tmp/.X11-unix/X" + display;
    for (const QByteArray &line : readFile(QStringLiteral("/proc/net/unix")).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Num RefCount Protocol Flags Type St Inode Path
        if (fields.size() >= 8 && fields.at(7).endsWith(path) && sockets.contains(fields.at(6)))
            return true;
    }
    return false;
}

} // namespace

bool XSession::start(const QString &workDir)
{
    // Only programs given the cookie reach this display: no test or program
    // of someone else's lands on it, and nothing started here lands on theirs.
    QByteArray cookie(16, '\0');
    // Four 32-bit words fill the 16 bytes of the cookie.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(cookie.data()), 4);
    m_authority = workDir + QStringLiteral("/xauthority");
    m_authorityNobody = workDir + QStringLiteral("/xauthority-nobody");
    if (!writePrivateFile(m_authority, authorityEntry(cookie), ::getuid(), ::getgid()))
        return false;
    // The same cookie in a second file: each copy can be read only by its owner, and programs
    // started as nobody need one too.
    if (::geteuid() == 0 && !writePrivateFile(m_authorityNobody, authorityEntry(cookie), kNobody, kNogroup))
        return false;

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    // -displayfd: the server takes a free display and names it; the write
    // end must survive the exec.
    const int displayFd = ::fcntl(fds[1], F_DUPFD, 100);
    SpawnOptions options;
    options.logPath = workDir + QStringLiteral("/xvfb.log");
    m_server =
        spawn({QStandardPaths::findExecutable(QStringLiteral("Xvfb")), QStringLiteral("-displayfd"),
               QString::number(displayFd), QStringLiteral("-auth"), m_authority, QStringLiteral("-screen"),
               QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
              {QStringLiteral("PATH=") + qEnvironmentVariable("PATH")}, options);
    ::close(displayFd);
    ::close(fds[1]);
    // With both write ends closed here, a server that fails to start ends the read at once and
    // leaves the number empty.
    const QByteArray number = readLine(fds[0], Clock::now() + std::chrono::seconds(20)).trimmed();
    ::close(fds[0]);
    if (number.isEmpty())
        return false;
    m_name = QStringLiteral(":") + QString::fromLatin1(number);
    if (!listensOn(m_server.pid, number))
        return false;
    // Xlib looks for the cookie through this variable when it connects, so it must be set before
    // XOpenDisplay().
    qputenv("XAUTHORITY", QFile::encodeName(m_authority));
    m_display = XOpenDisplay(m_name.toLatin1().constData());
    if (!m_display)
        return false;
    XSetErrorHandler(ignoreXErrors);
    m_root = DefaultRootWindow(m_display);
    // Reports the creation of top-level windows. It is selected before any measured program
    // starts, so that waitForMainWindow() finds their CreateNotify events in the queue.
    XSelectInput(m_display, m_root, SubstructureNotifyMask);

    SpawnOptions wmOptions;
    wmOptions.logPath = workDir + QStringLiteral("/icewm.log");
    const QString wmHome = workDir + QStringLiteral("/wm-home");
    m_windowManager =
        spawn({QStandardPaths::findExecutable(QStringLiteral("icewm"))},
              {QStringLiteral("PATH=") + qEnvironmentVariable("PATH"), QStringLiteral("DISPLAY=") + m_name,
               QStringLiteral("XAUTHORITY=") + m_authority, QStringLiteral("HOME=") + wmHome},
              wmOptions);
    // Ready when it manages windows and its system tray is there.
    const Atom wmCheck = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    // The tray of screen 0 is whoever owns this selection, so an owner other than None means that
    // it is there.
    const Atom tray = XInternAtom(m_display, "_NET_SYSTEM_TRAY_S0", False);
    const auto wmDeadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < wmDeadline) {
        if (windowProperty(m_root, wmCheck) != 0 && XGetSelectionOwner(m_display, tray) != None)
            return true;
        ::poll(nullptr, 0, 50);
    }
    // As with the other failures, what was started keeps running until stop() is called.
    return false;
}

// Also fits a start() that gave up half-way, since a missing display or child is passed over. The
// connection closes first because Xlib ends the whole process when its server disappears under it.
// The bench:: prefix is needed, as the member of the same name hides the free function.
void XSession::stop()
{
    if (m_display)
        XCloseDisplay(m_display);
    m_display = nullptr;
    bench::stop(m_windowManager, 2000);
    bench::stop(m_server, 2000);
}

Window XSession::waitForMainWindow(Child &child, Clock::time_point deadline)
{
    for (;;) {
        // Empties the queue before waiting: events Xlib has already read no longer make the
        // connection readable, so poll() would not report them.
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            // Override-redirect windows, such as menus and tooltips, bypass the window manager and
            // are no main windows.
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                const Window w = event.xcreatewindow.window;
                // The window manager may move the window into a frame, and then the root no longer
                // reports its mapping. Watching the window itself keeps its MapNotify coming, and
                // waitForUnmap() relies on the same selection.
                XSelectInput(m_display, w, StructureNotifyMask);
                if (isMainWindow(w, child.pid, true))
                    return w; // mapped before it was watched
            } else if (event.type == MapNotify && isMainWindow(event.xmap.window, child.pid, false)) {
                // The event itself says that the window was mapped, so its state need not be
                // checked, unlike above.
                return event.xmap.window;
            }
        }
        if (Clock::now() >= deadline || hasEnded(child))
            return 0;
        // Waits at most 100 ms at a time so that the end of the child, which sends no X event
        // here, is noticed soon.
        pollfd p{ConnectionNumber(m_display), POLLIN, 0};
        ::poll(&p, 1, std::min(msUntil(deadline), 100));
    }
}

bool XSession::isViewable(Window window)
{
    // IsViewable means that the window and all its ancestors are mapped. A destroyed window has no
    // attributes and counts as not viewable.
    XWindowAttributes attributes;
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

bool XSession::waitForUnmap(Window window, Clock::time_point deadline)
{
    for (;;) {
        // Asks for the state on each round, because the event may have been taken from the queue
        // by an earlier call.
        if (!isViewable(window))
            return true;
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if ((event.type == UnmapNotify && event.xunmap.window == window)
                || (event.type == DestroyNotify && event.xdestroywindow.window == window))
                return true;
        }
        if (Clock::now() >= deadline)
            return false;
        pollfd p{ConnectionNumber(m_display), POLLIN, 0};
        ::poll(&p, 1, std::min(msUntil(deadline), 100));
    }
}

// The coordinates count from the window's top left corner. XSync() returns once the server has
// handled both press and release.
void XSession::clickAt(Window window, int x, int y)
{
    movePointer(window, x, y);
    ::poll(nullptr, 0, 300); // let the button see the pointer come in
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

void XSession::clickFromTopRight(Window window, int fromRight, int fromTop)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(m_display, window, &attributes))
        clickAt(window, attributes.width - fromRight, fromTop);
}

// Sends the message a window manager sends for the close button. The program decides what to do,
// so the window may stay or a question may appear; callers have to watch for the result.
void XSession::askToClose(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
}

// Meant to be called again and again. It returns how many dialogs were visible, including those
// just asked to close, so 0 means that none was left.
int XSession::closeDialogs(pid_t pid)
{
    const Atom clientList = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    QList<Window> clients;
    if (XGetWindowProperty(m_display, m_root, clientList, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after,
                           &data)
            == Success
        && data && format == 32) {
        // Xlib hands out 32-bit items as an array of unsigned long, even where that type has 64
        // bits, so the cast must not use a 32-bit type.
        const auto *windows = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            clients << Window(windows[i]);
    }
    if (data)
        XFree(data);
    int shown = 0;
    for (Window window : clients) {
        if (!isViewable(window) || !isDialogOf(window, pid))
            continue;
        ++shown;
        const auto asked = m_askedToClose.constFind(window);
        // A dialog is counted and its title noted only the first time it is seen, however many
        // calls it takes to go.
        if (asked == m_askedToClose.constEnd()) {
            askToClose(window);
            m_askedToClose.insert(window, Clock::now());
            ++m_dialogsClosed;
            ++m_closedTitles[windowTitle(window)];
        } else if (secondsSince(asked.value()) > 1.5) {
            // Still there: the box's default button, as a user presses Return.
            XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
            // The fake key goes to whichever window has the focus, so the server must have moved
            // the focus before it is sent.
            XSync(m_display, False);
            pressKey(XK_Return);
            // Starts the 1.5 seconds anew, so Return is not pressed again on every call.
            m_askedToClose[window] = Clock::now();
        }
    }
    return shown;
}

// The area must lie inside the window, or XGetImage() fails and the result is empty. Pixels are
// copied row by row without the image's padding, so 100 by 50 pixels give 20000 bytes.
QByteArray XSession::grab(Window window, const QRect &area)
{
    XImage *image = XGetImage(m_display, window, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                              AllPlanes, ZPixmap);
    if (!image)
        return QByteArray();
    QByteArray pixels;
    pixels.reserve(area.width() * area.height() * 4);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const quint32 pixel = quint32(XGetPixel(image, x, y));
            pixels.append(reinterpret_cast<const char *>(&pixel), 4);
        }
    }
    XDestroyImage(image);
    return pixels;
}

// Counts the pixels that differ in any bit: 250 of 5000 give 0.05. The result is -1 when a grab
// failed or the sizes differ, so a caller must tell that from 0, which means no change.
double XSession::changedShare(const QByteArray &before, const QByteArray &after)
{
    if (before.isEmpty() || before.size() != after.size())
        return -1;
    const auto *a = reinterpret_cast<const quint32 *>(before.constData());
    const auto *b = reinterpret_cast<const quint32 *>(after.constData());
    const int n = before.size() / 4;
    int changed = 0;
    for (int i = 0; i < n; ++i)
        changed += a[i] != b[i];
    return double(changed) / n;
}

double XSession::changedShare(Window window, const QRect &area, int ms)
{
    const QByteArray first = grab(window, area);
    ::poll(nullptr, 0, ms);
    return changedShare(first, grab(window, area));
}

void XSession::movePointer(Window window, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window ignored;
    // XTest moves the pointer in root coordinates, so the window's place on the screen is added
    // first.
    if (!XTranslateCoordinates(m_display, window, m_root, x, y, &rootX, &rootY, &ignored))
        return;
    XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
    XSync(m_display, False);
}

// Reads the first 32-bit item of a property, be it an atom, a window or a number. A missing
// property, another format and a failed request all give 0, which cannot be told from a stored 0.
unsigned long XSession::windowProperty(Window window, unsigned long property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(m_display, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data)
            == Success
        && data && count == 1 && format == 32)
        value = *reinterpret_cast<unsigned long *>(data);
    if (data)
        XFree(data);
    return value;
}

bool XSession::isMainWindow(Window window, pid_t pid, bool mustBeViewable)
{
    static const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return false;
    if (mustBeViewable && attributes.map_state != IsViewable)
        return false;
    // The size keeps out small windows such as dialogs: 640 by 380 fails on its height. A program
    // that does not set _NET_WM_PID is never found.
    return attributes.width >= 600 && attributes.height >= 400 && windowProperty(window, pidAtom) == unsigned(pid);
}

bool XSession::isDialogOf(Window window, pid_t pid)
{
    static const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    static const Atom typeAtom = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
    static const Atom dialogType = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    if (windowProperty(window, pidAtom) != unsigned(pid))
        return false;
    Window transientFor = 0;
    // A window that names another as its owner counts as a dialog, whatever type it declares; the
    // type is read only when no owner is named.
    if (XGetTransientForHint(m_display, window, &transientFor) && transientFor != 0)
        return true;
    return windowProperty(window, typeAtom) == dialogType;
}

QString XSession::windowTitle(Window window)
{
    XTextProperty property{};
    QString title;
    if (XGetWMName(m_display, window, &property) && property.value) {
        title = QString::fromUtf8(reinterpret_cast<const char *>(property.value), int(property.nitems));
        XFree(property.value);
    }
    // Dialogs without a title share this text, so closeDialogs() counts them together.
    return title.isEmpty() ? QStringLiteral("(no title)") : title;
}

QString XSession::dialogsClosedTitles() const
{
    QStringList parts;
    for (auto it = m_closedTitles.cbegin(); it != m_closedTitles.cend(); ++it)
        parts << QStringLiteral("\"%1\" %2x").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

void XSession::pressKey(unsigned long keysym)
{
    // XTest takes key codes, not symbols, so the symbol is looked up in the server's current
    // keyboard map. No modifier is pressed with it.
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

} // namespace bench
