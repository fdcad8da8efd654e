// The desktop's side of the key functions: a paste through the clipboard with
// synthetic key events (XTest), programs started directly with no
// arguments, files and web addresses opened by the desktop's handler.
//
// A paste borrows the clipboard: what it held (every format) is copied
// first and put back once the paste has been delivered: when a window of
// this program has received the V key, or shortly after another program has
// asked for the clipboard's contents, or, when nobody asks, after a while. A
// clipboard that someone else has filled meanwhile is left alone. Texts of
// keys pressed in quick succession are pasted one after another.

#include "desktop/DKeyFunctionHost.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QX11Info>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
// Xlib's event-type macros collide with QEvent's names.
#undef KeyPress
#undef KeyRelease

namespace {

// After the paste was delivered, how long other requests for the clipboard
// may still come (a program often asks for the list of formats first).
constexpr int kSettleMs = 200;
// When nobody asks for the clipboard, it is put back after this long.
constexpr int kUndeliveredMs = 1500;

class ClipboardPaste : public QObject, public QAbstractNativeEventFilter
{
public:
    ClipboardPaste()
    {
        m_settle.setSingleShot(true);
        m_undelivered.setSingleShot(true);
        connect(&m_settle, &QTimer::timeout, this, [this] { next(); });
        connect(&m_undelivered, &QTimer::timeout, this, [this] {
            qDebug() << "Text key: no window asked for the pasted text";
            m_awaitingDelivery = false;
            next();
        });
    }

    ~ClipboardPaste() override
    {
        if (m_pending)
            restore();
    }

    bool paste(const QString &text)
    {
        if (!QX11Info::isPlatformX11() || !QX11Info::display()) {
            qDebug() << "Text key: typing a text needs an X11 session; not available here";
            return false;
        }
        Display *display = QX11Info::display();
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
            qDebug() << "Text key: the X server has no XTest extension; the text cannot be typed";
            return false;
        }
        m_control = XKeysymToKeycode(display, XK_Control_L);
        m_v = XKeysymToKeycode(display, XK_v);
        if (m_control == 0 || m_v == 0) {
            qDebug() << "Text key: the keyboard map has no Control or V key; the text cannot be typed";
            return false;
        }
        if (!m_pending) {
            save(QGuiApplication::clipboard());
            m_clipboardAtom = XInternAtom(display, "CLIPBOARD", False);
            qApp->installEventFilter(this);
            qApp->installNativeEventFilter(this);
            m_pending = true;
        }
        // One paste at a time: the clipboard holds one text.
        if (m_awaitingDelivery || m_settle.isActive())
            m_queue.append(text);
        else
            send(text);
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window of this program has the focus: it pasted when it got the
        // key press, so the release means the paste is done.
        if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_V && !key->isAutoRepeat())
                delivered();
        }
        return QObject::eventFilter(watched, event);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST) {
            const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
            if (request->selection == m_clipboardAtom)
                delivered(); // Qt answers it right after this filter
        }
        return false;
    }

private:
    void save(QClipboard *clipboard)
    {
        m_saved.clear();
        if (const QMimeData *current = clipboard->mimeData(QClipboard::Clipboard)) {
            for (const QString &format : current->formats())
                m_saved.append(qMakePair(format, current->data(format)));
        }
    }

    void send(const QString &text)
    {
        auto *data = new QMimeData;
        data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        m_ours = data;
        m_awaitingDelivery = true;
        m_undelivered.start(kUndeliveredMs);

        Display *display = QX11Info::display();
        XTestFakeKeyEvent(display, m_control, True, CurrentTime);
        XTestFakeKeyEvent(display, m_v, True, CurrentTime);
        XTestFakeKeyEvent(display, m_v, False, CurrentTime);
        XTestFakeKeyEvent(display, m_control, False, CurrentTime);
        XFlush(display);
    }

    void delivered()
    {
        if (!m_pending)
            return;
        if (m_awaitingDelivery) {
            m_awaitingDelivery = false;
            m_undelivered.stop();
            m_settle.start(kSettleMs);
        } else if (m_settle.isActive()) {
            m_settle.start(kSettleMs); // the same reader asks again
        }
    }

    // The paste is over: the next text, or the clipboard back.
    void next()
    {
        if (!m_queue.isEmpty())
            send(m_queue.takeFirst());
        else
            restore();
    }

    void restore()
    {
        m_pending = false;
        m_awaitingDelivery = false;
        m_queue.clear();
        m_settle.stop();
        m_undelivered.stop();
        qApp->removeEventFilter(this);
        qApp->removeNativeEventFilter(this);

        QClipboard *clipboard = QGuiApplication::clipboard();
        const bool stillOurs = m_ours && clipboard->ownsClipboard()
                               && clipboard->mimeData(QClipboard::Clipboard) == m_ours.data();
        if (stillOurs) {
            if (m_saved.isEmpty()) {
                clipboard->clear(QClipboard::Clipboard);
            } else {
                auto *data = new QMimeData;
                for (const auto &entry : qAsConst(m_saved))
                    data->setData(entry.first, entry.second);
                clipboard->setMimeData(data, QClipboard::Clipboard);
            }
        }
        m_saved.clear();
        m_ours.clear();
    }

    bool m_pending = false;          // the clipboard is borrowed
    bool m_awaitingDelivery = false; // Ctrl+V sent, nobody has taken it yet
    QStringList m_queue;             // texts waiting for their turn
    QList<QPair<QString, QByteArray>> m_saved;
    QPointer<QMimeData> m_ours;
    unsigned long m_clipboardAtom = 0;
    KeyCode m_control = 0;
    KeyCode m_v = 0;
    QTimer m_settle;
    QTimer m_undelivered;
};

class DesktopKeyFunctionHost final : public DKeyFunctionHost
{
public:
    bool pasteText(const QString &text) override
    {
        if (!m_paste)
            m_paste = std::make_unique<ClipboardPaste>();
        return m_paste->paste(text);
    }

    bool startProgram(const QString &program) override
    {
        // Its input is empty: a program that reads commands from its input
        // (a shell, an interpreter) finds none, not the terminal this
        // program was started from.
        QProcess process;
        process.setProgram(program);
        process.setStandardInputFile(QProcess::nullDevice());
        return process.startDetached();
    }

    bool openUrl(const QUrl &url) override
    {
        return QDesktopServices::openUrl(url);
    }

private:
    std::unique_ptr<ClipboardPaste> m_paste;
};

} // namespace

std::unique_ptr<DKeyFunctionHost> DKeyFunctionHost::createDesktopHost()
{
    return std::make_unique<DesktopKeyFunctionHost>();
}
