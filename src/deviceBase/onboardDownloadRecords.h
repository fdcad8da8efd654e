#pragma once
// What goes into an onboard download and what comes out of it, as plain
// values: the request a keyboard's session fills, the download's waits, and
// its result with its figures. The download itself (download/) and the
// pages that only ask for one and show its end share them.

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

class DDeviceKeyboardLink;
class MainHidInterFace;

// What a keyboard's session hands a download: a snapshot taken on the interface
// thread when the download starts.
struct DDevicePageDownloadRequest
{
    int signalFrom = 0;        // 0 the key customisation page, 1 the Snap Tap editor
    QString deviceDataDir;     // holds appProfile_Default.xml and appProfile_FN.xml
    QString modelName;
    QVector<int> keyCodes;     // the layout's key cells in order, 0 for an empty cell
    bool magnetic = false;
    bool snapTapSupported = false;
    QString seniorKeyXmlPath;
    QString snapTapXmlPath;
    // The keyboard's own folder (model and serial number): a successful
    // download is recorded there (download/onboardRecord). Empty: not
    // recorded.
    QString keyboardFolder;
    // The keyboard written to. With a link, the download hears that
    // keyboard's acknowledgements and status from it for as long as it runs
    // (and writes to its transport when none is given); without one, only
    // what is handed to its on... slots.
    DDeviceKeyboardLink *link = nullptr;
    MainHidInterFace *transport = nullptr;
};

struct DDevicePageDownloadTiming
{
    int ackTimeoutMs = 100; // one wait for a macro or Snap Tap acknowledgement
    int macroResends = 3;   // resends of an unacknowledged macro report
    int pauseMs = 400;      // after the key tables, and before the advanced-key clearing
    int drainTimeoutMs = 10000; // longest wait for the transport to write what was queued
};

struct DDevicePageDownloadStats
{
    int attempts = 0;
    int reportsQueued = 0;   // resends included
    int macroResends = 0;
    qint64 wallMs = 0;
    qint64 pauseMs = 0;      // spent in the fixed pauses
    qint64 ackWaitMs = 0;    // spent waiting for acknowledgements
    int acksMissing = 0;     // acknowledgements not awaited that did not come (logged)
};

struct DDevicePageDownloadResult
{
    int signalFrom = 0;
    int statusNum = 0;     // 1 success, 0 failure
    QString message;       // why a download failed or was refused (translated); may be empty
    QStringList notices;   // what the user should know about a download that went ahead
    DDevicePageDownloadStats stats;
    // The keyboard's folder of the request, and the digest of what a
    // successful download sent (onboardRecord::planDigest).
    QString keyboardFolder;
    QByteArray planDigest;
};
Q_DECLARE_METATYPE(DDevicePageDownloadResult)
