#pragma once
// Helpers shared by the XML store tests.

#include "drovikSdkXml.h"
#include "StoreRecords.h"

#include "xml/XmlStoreCache.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace XmlTest {

// A device folder laid out as the program lays it out: <root>/<model>/<serial>.
struct DeviceFolder {
    QTemporaryDir root;
    QString folder;

    explicit DeviceFolder(const QString &model = QStringLiteral("KBM002HERGB"),
                          const QString &serial = QStringLiteral("SN0001"))
    {
        folder = root.path() + QLatin1Char('/') + model + QLatin1Char('/') + serial;
        QDir().mkpath(folder);
    }
    QByteArray file(const QString &name) const { return QFile::encodeName(folder + QLatin1Char('/') + name); }
};

inline QByteArray readAll(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool writeAll(const QByteArray &path, const QByteArray &data)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

inline QByteArray fixtureData(const QString &name)
{
    QFile file(QStringLiteral(TAVRIN_TEST_FIXTURES "/xml/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A profile file with profile 1 ("Profile1") made current.
inline QByteArray newProfileFile(const DeviceFolder &device, const QString &name = QStringLiteral("appProfile_Default.xml"))
{
    const QByteArray path = device.file(name);
    if (CDrovikXML_CreateXMLFile(path) != 0 || CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0) != 0
        || CDrovikXML_ModifyXMLFileProfileIndex(path, 1) != 0)
        qFatal("cannot set up a profile file");
    return path;
}

inline macroEventInfoStu makeEvent(int mark, int delay, const char *type, int code, const char *name, const char *direction)
{
    return storeRecords::macroEvent(mark, delay, type, code, name, direction);
}

inline bool sameEvent(const macroEventInfoStu &a, const macroEventInfoStu &b)
{
    return std::strcmp(a.mark, b.mark) == 0 && std::strcmp(a.delay, b.delay) == 0 && std::strcmp(a.type, b.type) == 0
           && std::strcmp(a.keyCode, b.keyCode) == 0 && std::strcmp(a.codeName, b.codeName) == 0
           && std::strcmp(a.operateExplain, b.operateExplain) == 0;
}

// True when the bytes are valid UTF-8 (a bounded copy must never cut a
// character).
inline bool isValidUtf8(const char *text)
{
    const QByteArray bytes(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Forget every cached model, as after a restart of the program.
inline void restart()
{
    DrovikXml::resetCacheForTesting();
}

} // namespace XmlTest
