#pragma once
// Helpers of the device-link tests: the keyboard replies of
// tests/fixtures/deviceLink/replies.txt, a profile store and a desktop host
// that record what the link asks of them, and a log of emitted signals.

#include "TestSupport.h"

#include "DDataManager.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

namespace linktest {

// Builds the data manager, keeping the test framework's message handler in
// place of the daily log's, so that tests see the link's log lines.
inline void keepTestLog()
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    DDataManager::instance();
    qInstallMessageHandler(testHandler);
}

struct Reply
{
    QByteArray data; // 64 bytes
    int length = 0;  // bytes the keyboard sent
};

// A named reply of the fixture file.
inline Reply fixtureReply(const QString &name)
{
    static QHash<QString, Reply> replies;
    if (replies.isEmpty()) {
        QFile file(TavrinTest::fixture(QStringLiteral("deviceLink/replies.txt")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read the reply fixtures");
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> tokens = line.simplified().split(' ');
            Reply reply;
            reply.length = tokens.at(1).toInt();
            for (int i = 2; i < tokens.size(); ++i) {
                const QByteArray &token = tokens.at(i);
                if (token.startsWith('"'))
                    reply.data.append(token.mid(1, token.size() - 2));
                else
                    reply.data.append(char(token.toInt(nullptr, 16)));
            }
            reply.data = reply.data.leftJustified(64, '\0', true);
            replies.insert(QString::fromLatin1(tokens.at(0)), reply);
        }
    }
    if (!replies.contains(name))
        qFatal("no reply fixture named %s", qPrintable(name));
    return replies.value(name);
}

// A 64-byte report from its first bytes.
inline QByteArray report(std::initializer_list<int> bytes)
{
    QByteArray r(64, '\0');
    int i = 0;
    for (int b : bytes)
        r[i++] = char(b);
    return r;
}

inline void deliver(DDeviceKeyboardLink &link, const Reply &reply)
{
    link.onHidDataArrived(reply.data, reply.length, 0);
}

inline void deliver(DDeviceKeyboardLink &link, const QString &fixtureName)
{
    deliver(link, fixtureReply(fixtureName));
}

// ---- profile store -------------------------------------------------------------

struct StoreState
{
    QStringList calls;
    QHash<QString, keyFunctionBinding> bindings; // "file|profile|key"
    QSet<QString> lightItems;                    // "kind/mode"
    profileFunctionLocks locks;
};

class FakeProfileStore : public DDeviceLinkProfileStore
{
public:
    explicit FakeProfileStore(std::shared_ptr<StoreState> state) : m_state(std::move(state)) {}

    keyFunctionBinding keyBinding(const QString &file, int profile, int key) override
    {
        m_state->calls << QStringLiteral("keyBinding(%1,%2,%3)").arg(file).arg(profile).arg(key);
        return m_state->bindings.value(QStringLiteral("%1|%2|%3").arg(file).arg(profile).arg(key));
    }
    bool hasLightItem(const QString &, int, int kind, int mode) override
    {
        return m_state->lightItems.contains(QStringLiteral("%1/%2").arg(kind).arg(mode));
    }
    void addLightItem(const QString &file, int profile, const colorInfoData &info) override
    {
        m_state->calls << QStringLiteral("add(%1,%2,%3)").arg(file).arg(profile).arg(text(info));
        m_state->lightItems.insert(QStringLiteral("%1/%2").arg(info.lightKind).arg(info.modeCode));
    }
    void modifyLightItem(const QString &file, int profile, int kind, int mode, const colorInfoData &info) override
    {
        m_state->calls << QStringLiteral("modify(%1,%2,%3,%4,%5)").arg(file).arg(profile).arg(kind).arg(mode).arg(text(info));
    }
    void setLightInUse(const QString &file, int profile, int kind, int mode) override
    {
        m_state->calls << QStringLiteral("inUse(%1,%2,%3,%4)").arg(file).arg(profile).arg(kind).arg(mode);
    }
    profileFunctionLocks functionLocks(const QString &, int) override { return m_state->locks; }
    void setSleepTimes(const QString &file, int profile, int lightSeconds, int keyboardMinutes) override
    {
        m_state->calls << QStringLiteral("sleep(%1,%2,%3,%4)").arg(file).arg(profile).arg(lightSeconds).arg(keyboardMinutes);
    }

    // The fourteen ints, space-separated.
    static QString text(const colorInfoData &info)
    {
        const int *values = &info.lightKind;
        QStringList parts;
        for (int i = 0; i < 14; ++i)
            parts << QString::number(values[i]);
        return parts.join(QLatin1Char(' '));
    }

private:
    std::shared_ptr<StoreState> m_state;
};

// ---- desktop host --------------------------------------------------------------------

struct HostState
{
    QStringList calls;
    bool startSucceeds = true;
};

class FakeKeyFunctionHost : public DKeyFunctionHost
{
public:
    explicit FakeKeyFunctionHost(std::shared_ptr<HostState> state) : m_state(std::move(state)) {}
    bool pasteText(const QString &text) override
    {
        m_state->calls << QStringLiteral("paste(%1)").arg(text);
        return true;
    }
    bool startProgram(const QString &program) override
    {
        m_state->calls << QStringLiteral("start(%1)").arg(program);
        return m_state->startSucceeds;
    }
    bool openUrl(const QUrl &url) override
    {
        m_state->calls << QStringLiteral("open(%1)").arg(url.toString());
        return true;
    }

private:
    std::shared_ptr<HostState> m_state;
};

// ---- signals --------------------------------------------------------------------------

// Records the emissions of the given signals of an object (all of its own
// signals when none are named) as "name(arg,arg)".
class SignalLog
{
public:
    explicit SignalLog(QObject *object, const QStringList &names = {}, const QString &prefix = {})
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The link's "a reply was handled" notice follows every reply;
            // the logs record what the replies mean.
            if (method.name() == "sigReplyHandled")
                continue;
            if (!names.isEmpty() && !names.contains(QString::fromLatin1(method.name())))
                continue;
            m_names << prefix + QString::fromLatin1(method.name());
            m_spies.push_back(std::make_unique<QSignalSpy>(object, "2" + method.methodSignature()));
        }
    }

    QStringList events() const
    {
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (const QList<QVariant> &arguments : *m_spies[i]) {
                QStringList args;
                for (const QVariant &argument : arguments)
                    args << argument.toString();
                out << QStringLiteral("%1(%2)").arg(m_names.at(int(i)), args.join(QLatin1Char(',')));
            }
        }
        return out;
    }

    void clear()
    {
        for (auto &spy : m_spies)
            spy->clear();
    }

private:
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace linktest

// ---- an open link on the scripted device of the transport tests ----------------------

#include "../hidInterface/FakeHid.h"

namespace linktest {

inline hidStructInfoAll deviceInfo(const QByteArray &path, const QByteArray &model)
{
    hidStructInfoAll info;
    hidStructInfoAll::setText(info.hidPath, path);
    hidStructInfoAll::setText(info.hidName, model);
    return info;
}

// The command reports (report id 1) the device received, in order.
inline QList<QByteArray> commands(FakeHidState &state)
{
    QList<QByteArray> out;
    for (const QByteArray &r : state.writtenReports()) {
        if (r.size() >= 2 && r.at(0) == 0x01)
            out << r;
    }
    return out;
}

// "code-sub" in hexadecimal and decimal, with byte 6 for command 0x29.
inline QString describe(const QByteArray &r)
{
    QString text = QStringLiteral("%1-%2").arg(quint8(r.at(1)), 2, 16, QLatin1Char('0')).arg(quint8(r.at(2)));
    if (quint8(r.at(1)) == 0x29)
        text += QStringLiteral("-%1").arg(quint8(r.at(6)));
    return text;
}

// The key reports sent back to the keyboard (command 0x03), bytes 6-13 in hex.
inline QStringList keyEchoes(FakeHidState &state)
{
    QStringList out;
    for (const QByteArray &r : commands(state)) {
        if (quint8(r.at(1)) == 0x03)
            out << QString::fromLatin1(r.mid(6, 8).toHex());
    }
    return out;
}

inline QStringList describeCommands(FakeHidState &state)
{
    QStringList out;
    for (const QByteArray &r : commands(state))
        out << describe(r);
    return out;
}

} // namespace linktest
