// Flashing a firmware image through the boot loader of the simulated
// keyboard, whose answers come 1 ms late: the wall time against its floor.
// Every block waits for the boot loader's answer before the next goes out,
// so no flash can be quicker than one answer delay per report (start, the
// blocks, finish).

#include "drovikSdkFirmware.h"
#include "drovikSdkHid.h"
#include "drovikSdkSim.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace sim = drovik::sim;

namespace {

constexpr int kRuns = 1;
constexpr int kLatencyMs = 1;
constexpr int kImageSize = 0x40000;
constexpr int kIdentityOffset = 0x1FE1C; // where an image of this size names its board and version
constexpr int kBlockSize = 56; // image bytes a block report carries
constexpr char kModel[] = "KBM002HERGB";

QByteArray image()
{
    QByteArray bytes(kImageSize, '\0');
    for (int i = 0; i < kImageSize; ++i)
        bytes[i] = char((i * 7 + 3) & 0xff);
    const QByteArray identity = QByteArray(kModel) + ",T,0,SIMBOARD1," + kModel + ",V1.07";
    bytes.replace(kIdentityOffset, identity.size() + 1, identity + '\0');
    return bytes;
}

// A simulated keyboard sent into its boot loader (command 0x0A); the open
// boot loader's handle, 0 when that fails.
int keyboardInBootLoader()
{
    sim::KeyboardConfig config;
    config.model = kModel;
    config.latencyMs = kLatencyMs;
    config.statusIntervalMs = 0;
    const QByteArray path = sim::addKeyboard(config);
    const int normal = CDrovikHid_OpenPath(path.constData());
    if (normal <= 0)
        return 0;
    QByteArray enter(64, '\0');
    enter[0] = 0x01;
    enter[1] = 0x0A;
    const int written =
        CDrovikHid_HidWriteBuff(normal, reinterpret_cast<const unsigned char *>(enter.constData()), "bench");
    CDrovikHid_Close(normal);
    if (written < 0)
        return 0;
    QList<bootLoaderInfoRecord> loaders;
    CDrovikHid_GetBootLoaderList(loaders);
    for (const bootLoaderInfoRecord &loader : loaders) {
        if (QByteArray(loader.hidName) == kModel)
            return CDrovikHid_OpenBootLoaderPath(loader.hidPath);
    }
    return 0;
}

} // namespace

int main()
{
    const QByteArray bytes = image();
    const int reports = 2 + (kImageSize + kBlockSize - 1) / kBlockSize;
    const double floorMs = double(reports) * kLatencyMs;
    QList<double> wall;
    int failures = 0;
    for (int run = 0; run < kRuns; ++run) {
        sim::removeAllKeyboards();
        const int boot = keyboardInBootLoader();
        if (boot <= 0) {
            ++failures;
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        const int result = CDrovikHid_FirmwareUpgradeImage(boot, bytes, 0, 0, nullptr);
        const double ms = timer.nsecsElapsed() / 1e6;
        CDrovikHid_Close(boot);
        if (result == DROVIK_FW_OK)
            wall.append(ms);
        else
            ++failures;
    }
    sim::removeAllKeyboards();
    std::sort(wall.begin(), wall.end());
    const double median = wall.isEmpty() ? -1 : wall.at(wall.size() / 2);
    std::printf("firmware image of %d bytes in %d reports, answers 1 ms late; %d run(s), %d failed\n", kImageSize,
                reports, kRuns, failures);
    if (median < 0) {
        std::printf("flashing: not measured\n");
        return 1;
    }
    std::printf("flashing: %.0f ms = %.2fx its floor of %.0f ms (one answer delay per report)\n", median,
                median / floorMs, floorMs);
    return failures == 0 ? 0 : 1;
}
