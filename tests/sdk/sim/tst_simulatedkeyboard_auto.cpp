// TAVRIN_SIMULATED_KEYBOARD=auto: the shown model is listed only while no
// real supported keyboard is attached.

#include "TestSupport.h"

#include "drovikSdkHid.h"
#include "drovikSdkHidBackend.h"
#include "drovikSdkSim.h"

namespace {

// Stands for hidapi with one real keyboard of a supported model attached.
class RealKeyboardBackend : public drovik::HidBackend
{
public:
    // The "real:" prefix keeps these paths apart from the "sim:" path that the test looks for.
    bool ownsPath(const QByteArray &path) const override { return path.startsWith("real:"); }
    QList<drovik::HidDeviceEntry> enumerate() override
    {
        drovik::HidDeviceEntry keyboard;
        keyboard.path = "real:kbd";
        keyboard.vendorId = 0xF055;
        keyboard.productId = 0x0006;
        keyboard.usagePage = 0xFF60;
        drovik::HidDeviceEntry mouse; // not in the table
        mouse.path = "real:mouse";
        mouse.vendorId = 0x046d;
        mouse.productId = 0xc077;
        mouse.usagePage = 0xFF00;
        return {keyboard, mouse};
    }
    // Opening fails whatever the path, since the test only lists devices. The error is written
    // without a null check, so a caller must pass a valid pointer.
    std::unique_ptr<drovik::HidDevice> open(const QByteArray &, drovik::HidOpenError *error,
                                            QString *) override
    {
        *error = drovik::HidOpenError::Failed;
        return nullptr;
    }
    bool isReal() const override { return true; }
};

} // namespace

class TestSimulatedKeyboardAuto : public QObject
{
    Q_OBJECT

private slots:
    // The slot does not set TAVRIN_SIMULATED_KEYBOARD itself; auto must already be in force before
    // the first listing.
    void shownOnlyWithoutRealKeyboard()
    {
        QList<QByteArray> paths;
        CDrovikHid_GetHidInfoList(paths);
        QVERIFY(paths.contains(QByteArray("sim:") + drovik::sim::kShownModel + ":usb"));

        auto real = std::make_shared<RealKeyboardBackend>();
        drovik::registerHidBackend(real);
        CDrovikHid_GetHidInfoList(paths);
        // Comparing the whole list proves three things at once: the simulated path is gone, the
        // mouse is left out, and the paths from the first call were replaced, not added to.
        QCOMPARE(paths, QList<QByteArray>{"real:kbd"});

        // Unregistering goes by raw pointer, which stays valid because the local shared pointer
        // still holds the backend.
        drovik::unregisterHidBackend(real.get());
        CDrovikHid_GetHidInfoList(paths);
        QVERIFY(paths.contains(QByteArray("sim:") + drovik::sim::kShownModel + ":usb"));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestSimulatedKeyboardAuto)
#include "tst_simulatedkeyboard_auto.moc"
