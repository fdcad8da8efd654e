#pragma once
// What a page asks of one keyboard, said as what the user meant: apply these
// trigger values to these keys, reset a profile, calibrate, choose an effect,
// bind a key. Each operation builds the keyboard's reports, sends them
// through the session's transport, keeps the profile store in step and
// reports the outcome by its return value or a signal; the page only shows.
// One per session (KeyboardSession::controller()); it lives and ends with its
// session and holds no widget.
//
// The operations are grouped by what they touch, each group in a file of its
// own (KeyboardController<Group>.cpp).

#include "deviceBase/receiverLightState.h"

#include "drovikSdkTypes.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QPointer>

#include <array>

class KeyboardSession;
class MainHidInterFace;

// The store files an operation reads and writes, in the local 8-bit form
// the store takes; empty when not known (no keyboard open).
struct KeyboardStorePaths
{
    QByteArray profile;         // the keyboard's profile file
    QByteArray magneticProfile; // its trigger profiles (magnetic keyboards)
    QByteArray snapTap;         // its Snap Tap pairs
    QByteArray axisTrigger;     // its keys' trigger values
    QByteArray seniorKey;       // the advanced keys (shared by every keyboard)
    QByteArray macro;           // the macro library (shared by every keyboard)
};

class KeyboardController : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardController(KeyboardSession *session);
    ~KeyboardController() override;

    KeyboardSession *session() const { return m_session; }

    // The store files of this keyboard and the shared ones. Every operation
    // reads them here.
    KeyboardStorePaths storePaths() const;

    // ---- trigger values, calibration, profiles and downloads ----

    // ---- opening, status and firmware ----

    // ---- lighting ----
    // (KeyboardControllerLights.cpp)

    // A controller of a transport that belongs to no session (a bench that
    // streams to a keyboard it opened itself). Only the lighting operations
    // work; the transport stays the caller's.
    explicit KeyboardController(MainHidInterFace *transport);

    // Whether the keyboard's transport is open.
    bool isLightTransportOpen() const;

    // The light-mode report of an effect's record (keys or side light, by
    // its light kind). False when it could not be sent.
    bool sendLightMode(const colorInfoData &record);
    // The keys' light-mode report that follows a custom-light scheme's
    // colours.
    bool sendLightModeAfterCustomColours(const colorInfoData &record);
    // A custom-light scheme's colours (the 132 keys of the light grid, row by
    // row) into the keyboard's custom slot 0 or 1, or, over the receiver,
    // slot 2. False when a report could not be sent.
    bool sendCustomLightColours(const QColor *keyColors, int slot = 2);

    // PC-synchronous mode: on, the keyboard takes its colours from the
    // computer; off, it runs its own effects again. The keyboard forgets
    // after a few seconds: the stream says it again (a keep-alive).
    bool sendLightSynchronous(bool on);
    // Whether the transport takes light frames (streamLightFrame).
    void setLightFramesEnabled(bool enabled);
    // One USB colour frame of a computed effect: the 132 key colours (row by
    // row) and the first sideLeds side colours. False when the keyboard is
    // not open (the rest of the frame is not sent).
    bool streamLightFrame(const QColor *keyColors, const QColor *sideColors, int sideLeds);

    // The light state of a keyboard behind its receiver.
    bool streamReceiverLightState(const ReceiverLightState &state);

private:
    // The transport of a controller without a session.
    QPointer<QObject> m_ownTransport;
    // The frame being streamed, kept between frames (no allocation a frame).
    std::array<std::array<unsigned char, 64>, 12> m_lightFrame{};
    MainHidInterFace *lightTransport() const;

private:
    KeyboardSession *const m_session;
};
