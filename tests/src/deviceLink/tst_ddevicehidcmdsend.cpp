// The command encoder's behaviour when its transport is closed.

#include "TestSupport.h"

#include "hidInterface/MainHidInterFace.h"
#include "deviceLink/DDeviceHidCmdSend.h"

// Calls the encoder with no transport and then with one that was constructed but not opened, and
// checks what the caller gets back: -1 from a command, a serial number string from the serial
// write.
class TestDDeviceHidCmdSend : public QObject
{
    Q_OBJECT

private slots:
    void encoderWithoutOpenTransportReportsFailure()
    {
        DDeviceHidCmdSend encoder;
        // A message has to be announced before the call that logs it; one that never comes fails
        // the test.
        QTest::ignoreMessage(QtDebugMsg, "---------- *** [Lock Win] Failed *** ----------");
        QCOMPARE(encoder.sendHid_LockWinKeyAbout_0x14Cmd(1, 1, 1, 1), -1);

        MainHidInterFace closed(1, QStringLiteral("KBM002HERGB"));
        encoder.setHidInterFace(&closed);
        QTest::ignoreMessage(QtDebugMsg, "---------- *** [Set GamePad Mode] Failed *** ----------");
        QCOMPARE(encoder.sendHid_SetCurrentGamePadModeIndex_0x14Cmd(1), -1);
        // An empty serial number still yields a new one for the caller to keep.
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write SN] Failed ...");
        const QString serial = encoder.sendHid_WriteSN_0x16Cmd(QString());
        QCOMPARE(serial.size(), 32);
        // A number the caller already has comes back unchanged although the write failed.
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write SN] Failed ...");
        QCOMPARE(encoder.sendHid_WriteSN_0x16Cmd(QStringLiteral("kept")), QStringLiteral("kept"));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDDeviceHidCmdSend)
#include "tst_ddevicehidcmdsend.moc"
