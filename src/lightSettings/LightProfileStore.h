#pragma once
// What a keyboard's profile file keeps of its lighting, read and stored by
// intent: the light record of each effect (keys and side light) and the
// effect in use, the custom-light schemes (name and custom slot), the
// screen area the desktop-colour effect follows and the hardware-sensing
// record. One per keyboard, reached from its controller
// (KeyboardController::lightStore()); the file is always the keyboard's
// profile file of the moment (the open layer's), asked from the controller
// at each call, so two keyboards never write each other's files.
//
// A store says how it went: Stored; Unreadable when there is no file, or it
// is missing or cannot be read (nothing is written: the file stays as it
// is, byte for byte); Refused when the file is readable but did not take
// the change (no such profile or record, a value out of range, a write
// that failed). A read answers false in every case where it found nothing.

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <list>

class LightProfileStore : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Stored, Unreadable, Refused };
    Q_ENUM(Outcome)

    // The profile file's path in the local 8-bit form the store takes;
    // empty when there is none.
    using FileSource = std::function<QByteArray()>;
    explicit LightProfileStore(FileSource file, QObject *parent = nullptr);

    // Whether a profile file is named (it may still be unreadable).
    bool hasFile() const;

    // ---- light records (kind 0 keys, 1 side light) ----
    // The effect marked in use for the kind; -1 when none or unreadable.
    int effectInUse(int profile, int kind) const;
    bool readLightRecord(int profile, int kind, int effect, colorInfoData *record) const;
    // A record for an effect the profile has none of; Refused when it has.
    Outcome addLightRecord(int profile, const colorInfoData &record);
    // Replaces the record of the record's kind and effect. A profile that
    // no longer holds one (deleted elsewhere) is left as it is: the record
    // is not added back, and that counts as Stored. A profile the file does
    // not hold is Refused.
    Outcome storeLightRecord(int profile, const colorInfoData &record);
    Outcome markEffectInUse(int profile, int kind, int effect);

    // ---- custom-light schemes ----
    bool readCustomLightSchemes(int profile, std::list<customLightNodeInfo> *schemes) const;
    // The scheme fills custom slot `slot` (inSlot), or gives its slot up
    // (slot -1).
    Outcome storeCustomLightSlot(int profile, const QString &scheme, bool inSlot, int slot);
    Outcome renameCustomLightScheme(int profile, const QString &scheme, const QString &name);

    // ---- expanded effects ----
    // The desktop-colour effect's screen area, in the picker's coordinates.
    bool readScreenArea(int profile, desktopAreaColorCollectInfo *area) const;
    Outcome storeScreenArea(int profile, const desktopAreaColorCollectInfo &area);
    bool readHardwareSensing(int profile, hardwareSensingInfoData *record) const;
    Outcome storeHardwareSensing(int profile, const hardwareSensingInfoData &record);

private:
    QByteArray currentFile() const;
    // The file when it can be read, else empty (logged).
    QByteArray readableFile(const char *what) const;
    // Runs write on a readable file; its result says Stored or Refused.
    Outcome store(const char *what, int profile, const std::function<bool(const char *, const char *)> &write);

    FileSource m_file;
};
