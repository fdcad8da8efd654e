/*
 * Reads and edits two kinds of XML files through the SDK's functions and turns their success or
 * failure into an Outcome. Both stores hold nothing but a path and go to the file on every call,
 * so there is no cached list to keep in step. create() reads the entries, checks the limit, picks
 * an id and writes, in that order, and stops at the first step that fails.
 */
#include "advancedKeys/advancedKeyStore.h"

#include "advancedKeys/seniorKeyRecord.h"
#include "advancedKeys/snapTapRecord.h"

#include "drovikSdkXml.h"

#include <QList>

#include <utility>

using advancedKeyStore::Outcome;

AdvancedKeyStore::AdvancedKeyStore(QByteArray path)
    : m_path(std::move(path))
{
}

bool AdvancedKeyStore::keys(std::list<seniorKeyInfoStu> *keys) const
{
    keys->clear();
    if (CDrovikXML_SeniorKey_SelectAllInfoItem(m_path.constData(), keys))
        return true;
    // Whatever a failed read has put into the list is dropped, so the caller gets the entries of a
    // successful read or none.
    keys->clear();
    return false;
}

AdvancedKeyStore::Created AdvancedKeyStore::create(int type)
{
    std::list<seniorKeyInfoStu> all;
    // This has to succeed first, as both the limit and the new id depend on the stored entries.
    // Taking an unreadable file for an empty one could hand out an id already in use.
    if (!keys(&all))
        return {Outcome::Unreadable, -1};
    if (int(all.size()) >= seniorKey::kMaxEntries)
        return {Outcome::Full, -1};
    QList<int> ids;
    for (const seniorKeyInfoStu &key : all)
        ids << key.id;
    // With ids 1, 2 and 5 in the file the new key gets 6; gaps are not filled.
    const seniorKeyInfoStu record = seniorKey::makeNew(type, seniorKey::nextId(ids));
    if (!CDrovikXML_SeniorKey_AddInfoItem(m_path.constData(), type, record))
        return {Outcome::Failed, -1};
    return {Outcome::Done, record.id};
}

Outcome AdvancedKeyStore::save(const seniorKeyInfoStu &record)
{
    // The type argument is taken from the record itself, so the two cannot disagree.
    return CDrovikXML_SeniorKey_ModifyInfoItem(m_path.constData(), record.type, record) ? Outcome::Done
                                                                                         : Outcome::Failed;
}

Outcome AdvancedKeyStore::remove(int type, int id)
{
    return CDrovikXML_SeniorKey_DeleteInfoItem(m_path.constData(), type, id) ? Outcome::Done : Outcome::Failed;
}

SnapTapStore::SnapTapStore(QByteArray path)
    : m_path(std::move(path))
{
}

bool SnapTapStore::pairs(std::list<snapTapInfoStu> *pairs) const
{
    pairs->clear();
    if (CDrovikXML_SnapTap_SelectAllNodes(m_path.constData(), pairs))
        return true;
    pairs->clear();
    return false;
}

SnapTapStore::Created SnapTapStore::create(const QString &namePrefix)
{
    std::list<snapTapInfoStu> all;
    if (!pairs(&all))
        return {Outcome::Unreadable, -1};
    if (int(all.size()) >= snapTap::kMaxPairs)
        return {Outcome::Full, -1};
    QList<int> ids;
    for (const snapTapInfoStu &pair : all)
        ids << pair.id;
    // The id rule is the one for advanced keys, but only the ids of this pairs file count.
    const snapTapInfoStu pair = snapTap::makeNew(seniorKey::nextId(ids), namePrefix);
    if (!CDrovikXML_SnapTap_CreateNode(m_path.constData(), pair))
        return {Outcome::Failed, -1};
    return {Outcome::Done, pair.id};
}

Outcome SnapTapStore::save(const snapTapInfoStu &pair)
{
    return CDrovikXML_SnapTap_ModifyNode(m_path.constData(), pair) ? Outcome::Done : Outcome::Failed;
}

Outcome SnapTapStore::remove(int id)
{
    return CDrovikXML_SnapTap_DeleteNode(m_path.constData(), id) ? Outcome::Done : Outcome::Failed;
}
