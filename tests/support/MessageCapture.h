#pragma once
// Collects the debug messages written while it lives (from any thread), and
// passes them on to the handler that was installed before.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace TavrinTest {

class MessageCapture
{
public:
    MessageCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // How many messages hold the text.
    int count(const QString &part) const
    {
        QMutexLocker lock(&m_mutex);
        int n = 0;
        for (const QString &message : m_messages)
            n += message.contains(part) ? 1 : 0;
        return n;
    }

    // Every message so far, oldest first.
    QStringList messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (MessageCapture *current = s_current) {
            {
                QMutexLocker lock(&current->m_mutex);
                current->m_messages << message;
            }
            if (current->m_previous)
                current->m_previous(type, context, message);
        }
    }

    inline static MessageCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};

} // namespace TavrinTest
