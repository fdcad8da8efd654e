#pragma once
// The advanced keys' file (shared by every keyboard) and a keyboard's Snap
// Tap pairs file, as the pages use them: read every entry, create one with
// the next id, save one, delete one. A change the store refuses leaves
// the file as it was. Outcomes are values; what the user is told stays with
// the page.

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QString>

#include <list>

namespace advancedKeyStore {

enum class Outcome {
    Done,
    Unreadable, // the file cannot be read: nothing was written
    Full,       // the file holds its most entries
    Failed,     // the store refused the write: the file is unchanged
};

struct Created
{
    Outcome outcome = Outcome::Failed;
    int id = -1; // the new entry's id, when created
};

} // namespace advancedKeyStore

class AdvancedKeyStore
{
public:
    using Outcome = advancedKeyStore::Outcome;
    using Created = advancedKeyStore::Created;

    // path: the file in the local 8-bit form the store takes.
    explicit AdvancedKeyStore(QByteArray path = {});

    const QByteArray &path() const { return m_path; }

    // Every advanced key in stored order; false when the file cannot be
    // read (keys is then empty).
    bool keys(std::list<seniorKeyInfoStu> *keys) const;
    // A new key of that type (dynamic keystroke, mod-tap, toggle) with the
    // id after the largest the file holds now (seniorKey::nextId).
    Created create(int type);
    // The key of record.id takes record's values.
    Outcome save(const seniorKeyInfoStu &record);
    Outcome remove(int type, int id);

private:
    QByteArray m_path;
};

class SnapTapStore
{
public:
    using Outcome = advancedKeyStore::Outcome;
    using Created = advancedKeyStore::Created;

    // path: one keyboard's pairs file (KeyboardStorePaths::snapTap), in the
    // local 8-bit form the store takes.
    explicit SnapTapStore(QByteArray path = {});

    const QByteArray &path() const { return m_path; }

    // Every pair in stored order; false when the file cannot be read (pairs
    // is then empty).
    bool pairs(std::list<snapTapInfoStu> *pairs) const;
    // A new pair without keys, named namePrefix and its id, with the id
    // after the largest the file holds now.
    Created create(const QString &namePrefix);
    // The pair of pair.id takes pair's keys and mode.
    Outcome save(const snapTapInfoStu &pair);
    Outcome remove(int id);

private:
    QByteArray m_path;
};
