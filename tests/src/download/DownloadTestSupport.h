#pragma once
// A device folder with its profile stores, set up through the XML store as
// the key function pages and editors do, and the 132-cell layout that the
// download tests use.

#include "download/onboardDownloadPlan.h"

#include "drovikSdkSim.h"
#include "drovikSdkXml.h"
#include "StoreRecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace downloadtest {

inline QByteArray bytesOf(const hidReport::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

// 6 x 22 cells, row by row: columns 0 to 17 hold the keys 4, 5, 6 ...
// (108 keys), columns 18 to 21 are empty; the Fn key sits at row 5,
// column 10, and row 0, column 17 is the mute key.
constexpr int kFnPosition = 5 * 22 + 10;
constexpr int kMutePosition = 17;

inline QVector<int> layout132()
{
    QVector<int> codes(132, 0);
    int next = 4;
    for (int place = 0; place < 132; ++place) {
        if (place % 22 < 18)
            codes[place] = next++;
    }
    codes[kFnPosition] = -10;
    codes[kMutePosition] = 127;
    return codes;
}

inline int positionOf(int keyCode)
{
    return layout132().indexOf(keyCode);
}

// What the keyboard gets for a key without a binding in layout132().
inline QByteArray unboundEntry(int position)
{
    const int code = layout132().at(position);
    if (code == -10)
        return QByteArray::fromHex("01000000");
    if (code == 127)
        return QByteArray::fromHex("07120000");
    QByteArray entry(4, '\0');
    entry[1] = char(code);
    return entry;
}

// The reports of a download (0x17, 0x18, 0x2A, 0x90 sub-command 0) that
// reached the keyboard, in order.
inline QList<QByteArray> downloadReports(const drovik::sim::SimulatedKeyboard &keyboard)
{
    QList<QByteArray> out;
    for (const QByteArray &r : keyboard.receivedReports()) {
        const quint8 code = quint8(r.at(1));
        if (code == 0x17 || code == 0x18 || code == 0x2a || (code == 0x90 && r.at(2) == 0))
            out.append(r);
    }
    return out;
}

// How many of them had this command, slot (byte 2) and packet (byte 4).
inline int countReports(const drovik::sim::SimulatedKeyboard &keyboard, quint8 code, int slot, int packet)
{
    int n = 0;
    for (const QByteArray &r : downloadReports(keyboard))
        n += quint8(r.at(1)) == code && quint8(r.at(2)) == slot && quint8(r.at(4)) == packet ? 1 : 0;
    return n;
}

inline macroEventInfoStu macroEvent(int mark, int delay, const char *type, int code, const char *direction)
{
    return storeRecords::macroEvent(mark, delay, type, code, "k", direction);
}

// A press and release of key `code` for each of `presses`.
inline macroEventList keyTaps(int presses, int code, int delay)
{
    macroEventList events;
    for (int i = 0; i < presses; ++i) {
        events.push_back(macroEvent(i + 1, delay, "key", code, "down"));
        events.push_back(macroEvent(i + 1, delay, "key", code, "up"));
    }
    return events;
}

using storeRecords::seniorKey;

inline snapTapInfoStu snapTapPair(int id, int mode, int key1, int key2)
{
    snapTapInfoStu pair;
    std::memset(&pair, 0, sizeof pair);
    pair.id = id;
    std::snprintf(pair.name, sizeof pair.name, "QZAP%d", id);
    pair.valid = 1;
    pair.mode = mode;
    pair.key1Code = key1;
    pair.key2Code = key2;
    return pair;
}

// One keyboard's folder: both layers' profile files with profile 1 current,
// the advanced-key store and the Snap Tap store.
class DeviceStores
{
public:
    DeviceStores()
    {
        m_dir = m_root.path() + QStringLiteral("/KBM002HERGB/SN0001");
        QDir().mkpath(m_dir);
        for (int layer = 0; layer <= 1; ++layer) {
            const QByteArray path = profile(layer);
            if (CDrovikXML_CreateXMLFile(path) != 0 || CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0) != 0
                || CDrovikXML_ModifyXMLFileProfileIndex(path, 1) != 0)
                qFatal("cannot set up a profile file");
        }
        if (CDrovikXML_SeniorKey_CreateXMLFile(file("SeniorKeyConfig.xml")) != 0
            || CDrovikXML_SeniorKey_CreateProFileXmlParentNode(file("SeniorKeyConfig.xml")) != 0
            || CDrovikXML_SnapTap_CreateXMLFile(file("SnapTapConfig.xml")) != 0)
            qFatal("cannot set up the advanced-key and Snap Tap stores");
    }

    QString dir() const { return m_dir; }
    QByteArray file(const char *name) const { return QFile::encodeName(m_dir + QLatin1Char('/') + QLatin1String(name)); }
    QByteArray profile(int layer) const
    {
        return file(layer == 0 ? "appProfile_Default.xml" : "appProfile_FN.xml");
    }

    bool bind(int layer, int keyCode, const char *type, const char *subCode, const char *value,
              const char *count = "1") const
    {
        const QByteArray code = QByteArray::number(keyCode);
        return CDrovikXML_AddProFileMacroWithKeyInfoItem(profile(layer), "1", code, "key", type, count, subCode,
                                                         value) == 0;
    }
    // Binds the key to macro `macro` and stores the profile's copy of it.
    bool bindMacro(int layer, int keyCode, int macro, const macroEventList &events, int playMode = 1,
                   int count = 1) const
    {
        const QByteArray number = QByteArray::number(macro);
        return CDrovikXML_AddProFileBindMacroItem(profile(layer), "1", events, number, "Macro" + number) == 0
               && bind(layer, keyCode, "1", QByteArray::number(playMode), number, QByteArray::number(count));
    }
    bool addSeniorKey(const seniorKeyInfoStu &key) const
    {
        return CDrovikXML_SeniorKey_AddInfoItem(file("SeniorKeyConfig.xml"), key.type, key);
    }
    bool addSnapTap(const snapTapInfoStu &pair) const
    {
        return CDrovikXML_SnapTap_CreateNode(file("SnapTapConfig.xml"), pair);
    }

    DDevicePageDownloadRequest request(bool magnetic = true) const
    {
        DDevicePageDownloadRequest r;
        r.deviceDataDir = m_dir;
        r.modelName = QStringLiteral("KBM002HERGB");
        r.keyCodes = layout132();
        r.magnetic = magnetic;
        r.snapTapSupported = magnetic;
        r.seniorKeyXmlPath = QFile::decodeName(file("SeniorKeyConfig.xml"));
        r.snapTapXmlPath = QFile::decodeName(file("SnapTapConfig.xml"));
        return r;
    }

private:
    QTemporaryDir m_root;
    QString m_dir;
};

} // namespace downloadtest
