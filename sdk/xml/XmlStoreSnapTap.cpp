// The Snap Tap store (SnapTapConfig.xml): key pairs of one keyboard.

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

namespace DrovikXml {

namespace {

// Moves Snap Tap pairs between three forms: the caller's fixed-size records, SnapTapPair values in
// a StoreDocument, and snapTap elements in XML. A record to be stored passes through fromRecord
// and checkSnapTapPair, then a callback given to writeStore changes the document; stored pairs
// leave through readStore and toRecord. Such a callback returns an empty text for success and
// otherwise the reason for refusing. The id identifies a pair in every change, and the ranges
// accepted from callers equal those accepted from the file.
constexpr int MaxId = 2147483647;

// Position 0 is a valid result, so callers test the sign; -1 means that no pair has the id.
int pairPosition(const QVector<SnapTapPair> &pairs, int id)
{
    for (int i = 0; i < pairs.size(); ++i) {
        if (pairs.at(i).id == id)
            return i;
    }
    return -1;
}

SnapTapPair fromRecord(const snapTapInfoStu &record)
{
    SnapTapPair pair;
    pair.id = record.id;
    pair.name = fieldText(record.name);
    pair.valid = record.valid;
    pair.mode = record.mode;
    pair.key1Code = record.key1Code;
    pair.key1Name = fieldText(record.key1Name);
    pair.key2Code = record.key2Code;
    pair.key2Name = fieldText(record.key2Name);
    return pair;
}

// copyToField zeroes the unused tail of each text field, so nothing left over in the arrays
// reaches the caller. A name too long for its field is cut.
snapTapInfoStu toRecord(const SnapTapPair &pair)
{
    snapTapInfoStu record;
    record.id = pair.id;
    copyToField(record.name, pair.name);
    record.valid = pair.valid;
    record.mode = pair.mode;
    record.key1Code = pair.key1Code;
    copyToField(record.key1Name, pair.key1Name);
    record.key2Code = pair.key2Code;
    copyToField(record.key2Name, pair.key2Name);
    return record;
}

} // namespace

// An empty result means the pair may be stored. The valid value is not limited here, just as
// readSnapTapPair takes any int for it.
QString checkSnapTapPair(const SnapTapPair &pair)
{
    if (pair.id < 1)
        return QStringLiteral("Snap Tap id %1 is not positive").arg(pair.id);
    if (pair.mode < 0 || pair.mode > 3)
        return QStringLiteral("Snap Tap pair %1: mode %2 is not 0 to 3").arg(pair.id).arg(pair.mode);
    if (pair.key1Code < 0 || pair.key1Code > 255 || pair.key2Code < 0 || pair.key2Code > 255)
        return QStringLiteral("Snap Tap pair %1: a key code is not 0 to 255").arg(pair.id);
    QString problem = textProblem(pair.name, "the pair's name");
    if (problem.isEmpty())
        problem = textProblem(pair.key1Name + pair.key2Name, "a key name");
    return problem;
}

// The conditions short-circuit, so reading ends at the first attribute that fails. On false the
// pair may be partly filled and must not be used.
bool readSnapTapPair(ReadContext &context, SnapTapPair *pair)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    if (!context.integer(attributes, "id", 1, MaxId, &pair->id) || !context.text(attributes, "name", &pair->name)
        || !context.integer(attributes, "valid", INT_MIN, INT_MAX, &pair->valid)
        || !context.integer(attributes, "mode", 0, 3, &pair->mode)
        || !context.integer(attributes, "key1Code", 0, 255, &pair->key1Code)
        || !context.text(attributes, "key1Name", &pair->key1Name)
        || !context.integer(attributes, "key2Code", 0, 255, &pair->key2Code)
        || !context.text(attributes, "key2Name", &pair->key2Name)) {
        context.skip(QStringLiteral("Snap Tap pair: %1").arg(context.lastProblem()));
        return false;
    }
    context.xml().skipCurrentElement();
    return true;
}

// The attribute names must stay the ones readSnapTapPair asks for, or saved pairs could not be
// read back.
void writeSnapTapPair(XmlWriter &xml, const SnapTapPair &pair)
{
    xml.writeStartElement("snapTap");
    xml.writeAttribute("id", pair.id);
    xml.writeAttribute("name", pair.name);
    xml.writeAttribute("valid", pair.valid);
    xml.writeAttribute("mode", pair.mode);
    xml.writeAttribute("key1Code", pair.key1Code);
    xml.writeAttribute("key1Name", pair.key1Name);
    xml.writeAttribute("key2Code", pair.key2Code);
    xml.writeAttribute("key2Name", pair.key2Name);
    xml.writeEndElement();
}

} // namespace DrovikXml

using namespace DrovikXml;

int CDrovikXML_SnapTap_CreateXMLFile(const char *path)
{
    return createStoreFile(path, "SnapTap_CreateXMLFile");
}

bool CDrovikXML_SnapTap_SelectAllNodes(const char *path, std::list<snapTapInfoStu> *pairs)
{
    if (!pairs)
        return refuse("SnapTap_SelectAllNodes", path, QStringLiteral("no list given"));
    // Cleared before the read, so that a failed read does not leave the caller with old entries.
    pairs->clear();
    return readStore(path, "SnapTap_SelectAllNodes", [&](const StoreDocument &document) {
        for (const SnapTapPair &pair : document.snapTapPairs)
            pairs->push_back(toRecord(pair));
    });
}

bool CDrovikXML_SnapTap_CreateNode(const char *path, snapTapInfoStu record)
{
    const char *op = "SnapTap_CreateNode";
    const SnapTapPair pair = fromRecord(record);
    const QString problem = checkSnapTapPair(pair);
    if (!problem.isEmpty())
        return refuse(op, path, problem);
    return writeStore(path, op, [&](StoreDocument &document) {
        // Whether the id is free depends on the stored pairs, so it is tested here and not with
        // the value checks above. It comes before the size limit, so a full store still reports a
        // taken id as such.
        if (pairPosition(document.snapTapPairs, pair.id) >= 0)
            return QStringLiteral("Snap Tap pair %1 exists").arg(pair.id);
        if (document.snapTapPairs.size() >= DROVIK_XML_MAX_SNAP_TAP_PAIRS)
            return QStringLiteral("the store holds %1 Snap Tap pairs").arg(DROVIK_XML_MAX_SNAP_TAP_PAIRS);
        document.snapTapPairs.append(pair);
        return QString();
    });
}

bool CDrovikXML_SnapTap_ModifyNode(const char *path, snapTapInfoStu record)
{
    const char *op = "SnapTap_ModifyNode";
    const SnapTapPair pair = fromRecord(record);
    const QString problem = checkSnapTapPair(pair);
    if (!problem.isEmpty())
        return refuse(op, path, problem);
    return writeStore(path, op, [&](StoreDocument &document) {
        const int i = pairPosition(document.snapTapPairs, pair.id);
        if (i < 0)
            return QStringLiteral("no Snap Tap pair %1").arg(pair.id);
        // The whole pair is replaced, so a caller changing one value must pass the others too.
        // With ids 3, 7 and 9, modifying 7 overwrites position 1 and keeps the order; id 8 is
        // refused, not added.
        document.snapTapPairs[i] = pair;
        return QString();
    });
}

bool CDrovikXML_SnapTap_DeleteNode(const char *path, int id)
{
    return writeStore(path, "SnapTap_DeleteNode", [&](StoreDocument &document) {
        const int i = pairPosition(document.snapTapPairs, id);
        if (i < 0)
            return QStringLiteral("no Snap Tap pair %1").arg(id);
        // Later pairs move down one position but keep their ids.
        document.snapTapPairs.remove(i);
        return QString();
    });
}
