// The per-key trigger store (MagneticAxisTriggerData.xml): one node of key
// records per profile.

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

#include <QSet>

namespace DrovikXml {

namespace {

// Keeps trigger records in nodes that are found by profile index, and within a node by the key's
// row and column. The TriggerFields table drives the range check, the XML reading and the XML
// writing, so the three agree on names and limits. The functions called from outside check the
// index and the records first, then change the document in a callback for writeStore, which
// returns an empty text for success or the reason for refusing. A node holds at most one record
// per cell, and reading, adding and modifying each keep to that.
constexpr int MaxTravel = 65535;
// The layouts give the Fn key the code -10; it has trigger values like any
// other key.
constexpr int FnKeyCode = -10;

struct TriggerField {
    const char *name;
    int axisTriggerDataStu::*member;
    int min;
    int max;
};
// The names are the XML attributes, some of which differ from the members (press is pressTravel);
// changing one would make existing files unreadable. The row and column limits also matter to
// cellOf.
const TriggerField TriggerFields[] = {
    {"keyCode", &axisTriggerDataStu::keyCode, FnKeyCode, MaxKeyCode},
    {"row", &axisTriggerDataStu::row, 0, 5},
    {"column", &axisTriggerDataStu::column, 0, 21},
    {"mode", &axisTriggerDataStu::mode, 0, 255},
    {"press", &axisTriggerDataStu::pressTravel, 0, MaxTravel},
    {"release", &axisTriggerDataStu::releaseTravel, 0, MaxTravel},
    {"rapidPress", &axisTriggerDataStu::rapidTriggerPress, 0, MaxTravel},
    {"rapidRelease", &axisTriggerDataStu::rapidTriggerRelease, 0, MaxTravel},
};

// Gives each cell its own number: row 2, column 5 is 205. This works because columns end at 21;
// with columns of 100 or more, two cells could share a number.
int cellOf(const axisTriggerDataStu &record)
{
    return record.row * 100 + record.column;
}

int nodePosition(const QVector<TriggerNode> &nodes, int index)
{
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes.at(i).index == index)
            return i;
    }
    return -1;
}

// Finds the node or appends one, named TriggerData3 for index 3. The reference points into the
// vector, so it must not be used after another node is added or removed.
TriggerNode &nodeFor(StoreDocument &document, int index)
{
    int i = nodePosition(document.triggerNodes, index);
    if (i < 0) {
        TriggerNode node;
        node.index = index;
        node.name = QStringLiteral("TriggerData%1").arg(index);
        document.triggerNodes.append(node);
        i = document.triggerNodes.size() - 1;
    }
    return document.triggerNodes[i];
}

} // namespace

// Reports the first field out of range, in table order; an empty text means the record may be
// stored.
QString checkTriggerRecord(const axisTriggerDataStu &record)
{
    for (const TriggerField &field : TriggerFields) {
        const int value = record.*field.member;
        if (value < field.min || value > field.max)
            return QStringLiteral("trigger record of key %1: %2 %3 is out of range")
                .arg(record.keyCode)
                .arg(QLatin1String(field.name))
                .arg(value);
    }
    return QString();
}

bool readTriggerNode(ReadContext &context, TriggerNode *node)
{
    QXmlStreamReader &xml = context.xml();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!context.integer(attributes, "index", 0, MaxIndex, &node->index)
        || !context.text(attributes, "name", &node->name)) {
        context.skip(QStringLiteral("trigger node: %1").arg(context.lastProblem()));
        return false;
    }
    // Cells already taken in this node. The first record for a cell is kept and later ones are
    // skipped.
    QSet<int> cells;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("key")) {
            context.skipUnknownElement(
                QStringLiteral("trigger node %1: unknown element %2").arg(node->index).arg(xml.name().toString()));
            continue;
        }
        const QXmlStreamAttributes key = xml.attributes();
        axisTriggerDataStu record{};
        // The flag is needed because a continue inside the field loop would go on with the next
        // field, not the next key. A bad key is left out without giving up the node.
        bool ok = true;
        for (const TriggerField &field : TriggerFields) {
            if (!context.integer(key, field.name, field.min, field.max, &(record.*field.member))) {
                ok = false;
                break;
            }
        }
        if (!ok) {
            context.skip(QStringLiteral("trigger node %1: %2").arg(node->index).arg(context.lastProblem()));
            continue;
        }
        if (cells.contains(cellOf(record))) {
            context.skip(QStringLiteral("trigger node %1: second record for row %2, column %3")
                             .arg(node->index)
                             .arg(record.row)
                             .arg(record.column));
            continue;
        }
        cells.insert(cellOf(record));
        node->keys.append(record);
        // Moves to the end of this key. Without it the next readNextStartElement would meet the
        // key's end tag, return false and end the loop after one record.
        xml.skipCurrentElement();
    }
    // The loop ends both at the node's end tag and at broken XML; only hasError tells them apart.
    // On false the node may already hold some keys.
    return !xml.hasError();
}

void writeTriggerNode(XmlWriter &xml, const TriggerNode &node)
{
    xml.writeStartElement("triggerData");
    xml.writeAttribute("index", node.index);
    xml.writeAttribute("name", node.name);
    for (const axisTriggerDataStu &record : node.keys) {
        xml.writeStartElement("key");
        for (const TriggerField &field : TriggerFields)
            xml.writeAttribute(field.name, record.*field.member);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace DrovikXml

using namespace DrovikXml;

int CDrovikXML_AxisTriggerData_CreateXmlParentNode(const char *path, const char *profileIndex,
                                                   const char *name)
{
    const char *op = "AxisTriggerData_CreateXmlParentNode";
    int index = 0;
    if (!profileIndexArg(profileIndex, op, path, &index))
        return -1;
    // A null name gives an empty one here, not the TriggerData name that nodeFor makes.
    const QString nodeName = argText(name);
    const QString problem = textProblem(nodeName, "the node name");
    if (!problem.isEmpty())
        return failure(op, path, problem);
    return status(writeStore(path, op, [&](StoreDocument &document) {
        if (nodePosition(document.triggerNodes, index) >= 0)
            return QStringLiteral("trigger node %1 exists").arg(index);
        TriggerNode node;
        node.index = index;
        node.name = nodeName;
        document.triggerNodes.append(node);
        return QString();
    }));
}

int CDrovikXML_AxisTriggerData_AddDataInfoItem(const char *path, std::list<axisTriggerDataStu> records,
                                               const char *profileIndex)
{
    const char *op = "AxisTriggerData_AddDataInfoItem";
    int index = 0;
    if (!profileIndexArg(profileIndex, op, path, &index))
        return -1;
    // The whole list is checked before the store is opened for writing, so one bad record refuses
    // them all.
    for (const axisTriggerDataStu &record : records) {
        const QString problem = checkTriggerRecord(record);
        if (!problem.isEmpty())
            return failure(op, path, problem);
    }
    return status(writeStore(path, op, [&](StoreDocument &document) {
        // The node is created even when the list of records is empty.
        TriggerNode &node = nodeFor(document, index);
        QSet<int> cells;
        for (const axisTriggerDataStu &record : qAsConst(node.keys))
            cells.insert(cellOf(record));
        for (const axisTriggerDataStu &record : records) {
            if (cells.contains(cellOf(record)))
                return QStringLiteral("trigger node %1 already has a record for row %2, column %3")
                    .arg(index)
                    .arg(record.row)
                    .arg(record.column);
            // Cells from the list are noted as well, so a repeat within the list is refused like a
            // clash with a stored record: with two new records for row 2, column 6, the first
            // enters 206 and the second finds it.
            cells.insert(cellOf(record));
            node.keys.append(record);
        }
        return QString();
    }));
}

int CDrovikXML_AxisTriggerData_CleanNode(const char *path, const char *profileIndex)
{
    const char *op = "AxisTriggerData_CleanNode";
    int index = 0;
    if (!profileIndexArg(profileIndex, op, path, &index))
        return -1;
    return status(writeStore(path, op, [&](StoreDocument &document) {
        const int i = nodePosition(document.triggerNodes, index);
        if (i < 0)
            return QStringLiteral("no trigger node %1").arg(index);
        // Only the records go; the node keeps its index and name. Unlike adding or modifying,
        // cleaning does not create a missing node.
        document.triggerNodes[i].keys.clear();
        return QString();
    }));
}

int CDrovikXML_AxisTriggerData_ModifyNode(const char *path, const char *profileIndex,
                                          axisTriggerDataStu record)
{
    const char *op = "AxisTriggerData_ModifyNode";
    int index = 0;
    if (!profileIndexArg(profileIndex, op, path, &index))
        return -1;
    const QString problem = checkTriggerRecord(record);
    if (!problem.isEmpty())
        return failure(op, path, problem);
    return status(writeStore(path, op, [&](StoreDocument &document) {
        TriggerNode &node = nodeFor(document, index);
        // The record is matched by cell, not by key code, so a new key code for the same cell
        // replaces the old one. Without a match it is appended, which makes this call able to add
        // as well.
        for (axisTriggerDataStu &existing : node.keys) {
            if (cellOf(existing) == cellOf(record)) {
                existing = record;
                return QString();
            }
        }
        node.keys.append(record);
        return QString();
    }));
}

bool CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(const char *path, const char *profileIndex,
                                                      std::list<axisTriggerDataStu> *records)
{
    const char *op = "AxisTriggerData_SelectAllKeysDataInfo";
    if (!records)
        return refuse(op, path, QStringLiteral("no list given"));
    // Cleared before the index is checked, so the list holds no old records after a refusal
    // either.
    records->clear();
    int index = 0;
    if (!profileIndexArg(profileIndex, op, path, &index))
        return false;
    // Separates a missing node from one without keys: the second returns true with an empty list.
    bool found = false;
    const bool read = readStore(path, op, [&](const StoreDocument &document) {
        const int i = nodePosition(document.triggerNodes, index);
        if (i < 0)
            return;
        found = true;
        for (const axisTriggerDataStu &record : document.triggerNodes.at(i).keys)
            records->push_back(record);
    });
    if (read && !found)
        return refuse(op, path, QStringLiteral("no trigger node %1").arg(index));
    return found;
}
