// libFuzzer target over the device link's reply dispatcher
// (DDeviceKeyboardLink::onHidDataArrived): every input is a run of replies
// of any length, as a keyboard that sends noise, cut or made-up reports
// would. The link must handle or drop each without reading beyond what it
// got. The profile store and the desktop it reaches are fakes: nothing is
// typed, started or opened. Built from the program's core library
// (tavrin_core) by a build of its own: see tests/fuzz/CMakeLists.txt.
//
// Input: byte 0 picks the binding type the store answers for every key
// (the key functions of reply 0x20), byte 1 its value's shape; then
// records of one header byte h and (h & 0x7f) bytes of reply. With bit 7 of
// h set, the reply claims 8 bytes more than it carries.

#include "DDataManager.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "desktop/DKeyFunctionHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Script
{
    int bindingType = -1;
    QByteArray value;
};
Script g_script;

class FuzzStore : public DDeviceLinkProfileStore
{
public:
    keyFunctionBinding keyBinding(const QString &, int, int) override
    {
        return {g_script.bindingType, g_script.value};
    }
    bool hasLightItem(const QString &, int, int kind, int mode) override { return (kind + mode) % 2 == 0; }
    void addLightItem(const QString &, int, const colorInfoData &) override {}
    void modifyLightItem(const QString &, int, int, int, const colorInfoData &) override {}
    void setLightInUse(const QString &, int, int, int) override {}
    profileFunctionLocks functionLocks(const QString &, int) override { return {"1", "0", "1", "0"}; }
    void setSleepTimes(const QString &, int, int, int) override {}
};

class FuzzHost : public DKeyFunctionHost
{
public:
    bool pasteText(const QString &) override { return true; }
    bool startProgram(const QString &) override { return false; }
    bool openUrl(const QUrl &) override { return false; }
};

QByteArray valueOf(uint8_t shape)
{
    switch (shape % 6) {
    case 0: return QByteArray();
    case 1: return QByteArray::number(shape);
    case 2: return QByteArray("3,") + QByteArray::number(shape);
    case 3: return QByteArray("-1");
    case 4: return QByteArray("/usr/bin/true");
    default: return QByteArray(300, char('a' + shape % 26));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // A home of its own: the data manager makes its folders there.
    const QByteArray home = QDir::tempPath().toLocal8Bit() + "/link-reply-fuzz-home";
    QDir().mkpath(QString::fromLocal8Bit(home));
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    DDataManager::instance();
    // Keep the many "dropped" lines out of the fuzzer's output and of the
    // data manager's daily log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    g_script.bindingType = int(data[0] % 48) - 1;
    g_script.value = valueOf(data[1]);

    DDeviceKeyboardLink link(nullptr, std::make_unique<FuzzStore>(), std::make_unique<FuzzHost>());
    link.setProfileXmlPath(QStringLiteral("/nonexistent/appProfile_Default.xml"));
    link.setCurrentProfileIndex(1);
    link.setOneKeyAxisQuery(data[1] & 1);
    size_t at = 2;
    while (at < size) {
        const uint8_t header = data[at++];
        const size_t n = std::min<size_t>(header & 0x7f, size - at);
        const QByteArray reply(reinterpret_cast<const char *>(data + at), int(n));
        at += n;
        const int claimed = int(n) + ((header & 0x80) ? 8 : 0);
        link.onHidDataArrived(reply, claimed, 0);
    }
    // Work the replies queued for later (key releases, notices).
    QCoreApplication::processEvents();
    return 0;
}
