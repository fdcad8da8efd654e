// A full onboard download of a rich profile (both layers, 10 macros, 40
// advanced keys, 20 Snap Tap pairs) into the simulated keyboard, whose
// replies come 1 ms late: reports sent, wall time, and how much of it the
// fixed pauses and the acknowledgement waits take, and the wall time against
// its floor: the fixed pauses the download must make, and its reports written
// as fast as the transport's pacing lets them out (one every two pacing
// periods).

#include "download/DDevicePageDownload.h"
#include "drovikSdkSim.h"
#include "drovikSdkTimer.h"
#include "drovikSdkXml.h"
#include "hidInterface/MainHidInterFace.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sim = drovik::sim;

namespace {

// An odd number of runs, so that the median is one run's own figure: of five sorted samples
// median() takes index 2.
constexpr int kRuns = 5;

// Row-major grid: a cell is row * 22 + column. Six rows of 18 keys take the codes 4 to 111 in
// order. Then row 5, column 10 (cell 120, which had received 104) becomes -10, so 107 positive
// codes remain. setUp() binds only positive codes, so 0 and negative cells are never given a macro
// or an advanced key.
QVector<int> layout()
{
    // 6 x 22 cells; columns 18 to 21 empty, the others the keys 4, 5, 6 ...
    QVector<int> codes(132, 0);
    int next = 4;
    for (int place = 0; place < 132; ++place) {
        if (place % 22 < 18)
            codes[place] = next++;
    }
    codes[5 * 22 + 10] = -10;
    return codes;
}

// Numbers go into the record as decimal text. The record is cleared first, so fields not set here
// are zero, and snprintf cuts a text that is too long but still terminates it.
macroEventInfoStu event(int mark, int delay, int code, const char *direction)
{
    macroEventInfoStu e;
    std::memset(&e, 0, sizeof e);
    std::snprintf(e.mark, sizeof e.mark, "%d", mark);
    std::snprintf(e.delay, sizeof e.delay, "%d", delay);
    std::snprintf(e.type, sizeof e.type, "key");
    std::snprintf(e.keyCode, sizeof e.keyCode, "%d", code);
    std::snprintf(e.codeName, sizeof e.codeName, "k");
    std::snprintf(e.operateExplain, sizeof e.operateExplain, "%s", direction);
    return e;
}

// Writes the stores that main() later names in the download request, and gives up at the first
// failure. The library calls report success in two ways: the ones compared with 0 return 0 on
// success, while the ones tested with ! return a true value. Keep each test as it is when adding
// calls.
bool setUp(const QString &dir, const QVector<int> &codes)
{
    QDir().mkpath(dir);
    auto file = [&](const char *name) { return QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(name)); };
    const QByteArray senior = file("SeniorKeyConfig.xml");
    const QByteArray snapTap = file("SnapTapConfig.xml");
    if (CDrovikXML_SeniorKey_CreateXMLFile(senior) != 0 || CDrovikXML_SeniorKey_CreateProFileXmlParentNode(senior) != 0
        || CDrovikXML_SnapTap_CreateXMLFile(snapTap) != 0)
        return false;
    // 1 + id % 3 spreads the 40 entries over the types 1 to 3: id 1 gets type 2, id 2 type 3, id 3
    // type 1. For id 1 the two key texts are "5" and "1,6". The six defaults land in values[16] to
    // values[21].
    for (int id = 1; id <= 40; ++id) {
        seniorKeyInfoStu key;
        std::memset(&key, 0, sizeof key);
        key.id = id;
        key.type = 1 + id % 3;
        std::snprintf(key.name, sizeof key.name, "K%d", id);
        std::snprintf(key.keys[0], sizeof key.keys[0], "%d", 4 + id);
        std::snprintf(key.keys[1], sizeof key.keys[1], "1,%d", 5 + id);
        const int defaults[6] = {15, 30, 30, 15, 150, 0};
        for (int i = 0; i < 6; ++i)
            key.values[16 + i] = defaults[i];
        if (!CDrovikXML_SeniorKey_AddInfoItem(senior, key.type, key))
            return false;
    }
    // The modes 0 to 3 come up five times each. The first keys are 5 to 24 and the second 31 to
    // 50, so no key belongs to two pairs.
    for (int id = 1; id <= 20; ++id) {
        snapTapInfoStu pair;
        std::memset(&pair, 0, sizeof pair);
        pair.id = id;
        pair.valid = 1;
        pair.mode = id % 4;
        pair.key1Code = 4 + id;
        pair.key2Code = 30 + id;
        if (!CDrovikXML_SnapTap_CreateNode(snapTap, pair))
            return false;
    }
    // Each layer: 5 macros of 20 events and 20 advanced keys.
    for (int layer = 0; layer <= 1; ++layer) {
        const QByteArray path = file(layer == 0 ? "appProfile_Default.xml" : "appProfile_FN.xml");
        if (CDrovikXML_CreateXMLFile(path) != 0 || CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0) != 0
            || CDrovikXML_ModifyXMLFileProfileIndex(path, 1) != 0)
            return false;
        // Starts again at cell 0 for each layer, so both layers bind the same keys. nextKey() has
        // no end check: it relies on the layout holding at least the 25 positive codes a layer
        // uses (5 macros and 20 advanced keys). They are the codes 4 to 28, from cells 0 to 17 and
        // 22 to 28.
        int cell = 0;
        auto nextKey = [&] {
            while (codes.at(cell) <= 0)
                ++cell;
            return QByteArray::number(codes.at(cell++));
        };
        for (int m = 1; m <= 5; ++m) {
            // Ten keys, each with a "down" and an "up" event that share one mark: 20 events, with
            // delays of 30 and 300.
            macroEventList events;
            for (int i = 0; i < 10; ++i) {
                events.push_back(event(i + 1, 30, 4 + i, "down"));
                events.push_back(event(i + 1, 300, 4 + i, "up"));
            }
            // The same number goes into the macro and into the key binding that follows, which is
            // what ties the two together.
            const QByteArray number = QByteArray::number(m);
            if (CDrovikXML_AddProFileBindMacroItem(path, "1", events, number, "Macro" + number) != 0
                || CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", nextKey(), "k", "1", "1", "1", number) != 0)
                return false;
        }
        for (int a = 1; a <= 20; ++a) {
            // Layer 0 uses the ids 1 to 20 and layer 1 the ids 21 to 40, so each advanced key
            // written above is bound once.
            const QByteArray id = QByteArray::number(layer * 20 + a);
            if (CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", nextKey(), "k", "40", "1", "1", id) != 0)
                return false;
        }
    }
    return true;
}

// Takes a copy, so sorting leaves the caller's run order alone. An even count gives the upper of
// the two middle values, an empty list 0.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir root;
    const QString dir = root.path() + QStringLiteral("/KBM002HERGB/SN0001");
    const QVector<int> codes = layout();
    if (!setUp(dir, codes)) {
        std::fprintf(stderr, "cannot set up the profile stores\n");
        return 1;
    }

    sim::removeAllKeyboards();
    sim::KeyboardConfig config;
    config.model = "KBM002HERGB";
    config.latencyMs = 1;
    config.statusIntervalMs = 0;
    const QByteArray path = sim::addKeyboard(config);
    const auto keyboard = sim::keyboard(path);

    MainHidInterFace transport(1, QStringLiteral("KBM002HERGB"));
    DDevicePageDownload download;
    // With download as the context object, replies emitted on another thread are queued to this
    // one. They are handled only while the event loop below runs, so the download must not be
    // waited for by blocking.
    QObject::connect(&transport, &MainHidInterFace::sigHidDataArrived, &download,
                     [&](const QByteArray &data, int length, int) {
                         if (onboardReply::isMacroAck(data, length))
                             download.onRuningOnboard0x19Cmd();
                         else if (onboardReply::isSnapTapAck(data, length))
                             download.onRuningOnboard0x24Cmd();
                     });
    if (transport.hidApi_Open(QString::fromLatin1(path)) != 0) {
        std::fprintf(stderr, "cannot open the simulated keyboard\n");
        return 1;
    }
    transport.start();

    // The directory, the key codes and the two XML paths must match what setUp() wrote. The
    // transport is passed as a plain pointer; it is declared before download and so outlives it.
    DDevicePageDownloadRequest request;
    request.deviceDataDir = dir;
    request.modelName = QStringLiteral("KBM002HERGB");
    request.keyCodes = codes;
    request.magnetic = true;
    request.snapTapSupported = true;
    request.seniorKeyXmlPath = dir + QStringLiteral("/SeniorKeyConfig.xml");
    request.snapTapXmlPath = dir + QStringLiteral("/SnapTapConfig.xml");
    request.transport = &transport;

    QVector<double> wall, pauses, acks;
    DDevicePageDownloadResult last;
    int failures = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A new loop for each run is also the context of the connection and of the 60 s timer.
        // Both end with it, so no handler or late timeout from one run reaches the next.
        QEventLoop loop;
        QObject::connect(&download, &DDevicePageDownload::sigDownloadFinished, &loop,
                         [&](const DDevicePageDownloadResult &result) {
                             last = result;
                             loop.quit();
                         });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        download.start(request);
        loop.exec();
        failures += last.statusNum == 1 ? 0 : 1;
        // Added for failed runs too, so the lists hold kRuns values and min_element and
        // max_element below have something to point at.
        wall.append(last.stats.wallMs);
        pauses.append(last.stats.pauseMs);
        acks.append(last.stats.ackWaitMs);
    }
    // Each median is taken on its own and may come from a different run, so the "rest" printed
    // below is an estimate. The report counts are those of the last result.
    const double w = median(wall);
    const double p = median(pauses);
    std::printf("rich profile: 2 layers x 132 keys, 10 macros of 20 events, 40 advanced keys, 20 Snap Tap pairs; "
                "replies 1 ms late; %d runs, %d failed\n",
                kRuns, failures);
    std::printf("reports sent per download: %d (%d resends), in %d attempt(s)\n", last.stats.reportsQueued,
                last.stats.macroResends, last.stats.attempts);
    std::printf("wall time: median %.0f ms (min %.0f, max %.0f)\n", w, *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()));
    std::printf("fixed pauses: median %.0f ms = %.0f %% of the wall time\n", p, w > 0 ? 100.0 * p / w : 0.0);
    std::printf("waiting for acknowledgements: median %.0f ms = %.0f %%; the rest (reading the store, queueing): %.0f ms\n",
                median(acks), w > 0 ? 100.0 * median(acks) / w : 0.0, w - p - median(acks));

    // Each report costs two periods, converted from microseconds to milliseconds: with a period of
    // P us, 100 reports add 0.2 * P ms to the two pauses.
    const double floorMs = 2.0 * DDevicePageDownloadTiming().pauseMs
        + last.stats.reportsQueued * 2.0 * DROVIK_TIMER_DEFAULT_PERIOD_US / 1000.0;
    std::printf("download: %.2fx its floor of %.0f ms (the two fixed pauses, and %d reports one every two %d us "
                "pacing periods)\n",
                floorMs > 0 ? w / floorMs : 0.0, floorMs, last.stats.reportsQueued,
                int(DROVIK_TIMER_DEFAULT_PERIOD_US));

    transport.hidApi_Close();
    sim::removeAllKeyboards();
    return failures == 0 ? 0 : 1;
}
