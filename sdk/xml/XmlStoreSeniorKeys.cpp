// The advanced-key store (SeniorKeyConfig.xml): dynamic-keystroke, mod-tap
// and toggle keys.

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

#include <QSet>
#include <QStringList>

namespace DrovikXml {

namespace {

// One byte of the record's key field is kept back for the terminating zero, so this is the longest
// key text that still fits.
constexpr int KeyFieldBytes = int(sizeof(seniorKeyInfoStu::keys[0])) - 1;
const char *const KeyAttributes[] = {"key1", "key2", "key3", "key4"};

// Ranges of the 22 values: 16 grid cells, four trigger points, the hold
// time and the toggle flag.
void valueRange(int i, int *min, int *max)
{
    *min = 0;
    // Indexes are those of the 22-entry array: 19 is the last trigger point (0 to 255), 20 the
    // hold time (0 to 2550), and 21 falls through to the flag (0 or 1).
    if (i < 16)
        *max = 3;
    else if (i < 20)
        *max = 255;
    else if (i == 20)
        *max = 2550;
    else
        *max = 1;
}

// "", "code" or "mask,code"; whole when its numbers are written as the
// store writes them.
bool isKeyString(const QString &text, bool whole = false)
{
    // An empty string has to pass before the split, which would otherwise yield one empty part and
    // send it to the number parser.
    if (text.isEmpty())
        return true;
    // The length is measured in UTF-8 bytes rather than characters, because the record's field is
    // counted in bytes.
    if (text.toUtf8().size() > KeyFieldBytes)
        return false;
    // The split keeps empty parts: "2,4" gives mask 2 and code 4, "2," still gives two parts with
    // an empty code, and "1,2,3" gives three and is refused.
    const QStringList parts = text.split(QLatin1Char(','));
    const auto number = whole ? parseWholeNumber : parseInt;
    int value = 0;
    if (parts.size() == 1)
        return number(parts.at(0), 0, MaxKeyCode, &value);
    return parts.size() == 2 && number(parts.at(0), 0, 255, &value) && number(parts.at(1), 0, MaxKeyCode, &value);
}

// Position of the first key with this id, or -1. The type plays no part in the search, so callers
// that care about it compare it themselves, after testing for a negative result.
int keyPosition(const QVector<SeniorKey> &keys, int id)
{
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i).id == id)
            return i;
    }
    return -1;
}

// Copies without checking anything; keyArg passes the result on to checkSeniorKey before it is
// used.
SeniorKey fromRecord(const seniorKeyInfoStu &record)
{
    SeniorKey key;
    key.id = record.id;
    key.name = fieldText(record.name);
    key.type = record.type;
    for (std::size_t i = 0; i < 4; ++i)
        key.keys[i] = fieldText(record.keys[i]);
    for (std::size_t i = 0; i < 22; ++i)
        key.values[i] = record.values[i];
    return key;
}

seniorKeyInfoStu toRecord(const SeniorKey &key)
{
    seniorKeyInfoStu record;
    record.id = key.id;
    copyToField(record.name, key.name);
    record.type = key.type;
    for (std::size_t i = 0; i < 4; ++i)
        copyToField(record.keys[i], key.keys[i]);
    for (std::size_t i = 0; i < 22; ++i)
        record.values[i] = key.values[i];
    return record;
}

// The key from a caller, checked against the type argument.
bool keyArg(const char *op, const char *path, int type, const seniorKeyInfoStu &record, SeniorKey *key)
{
    *key = fromRecord(record);
    // The type is compared before the contents are checked, so a mismatch is the problem reported
    // even when the record has others. The key is already filled in by then and must not be used
    // after a false return.
    if (type != record.type)
        return refuse(op, path,
                      QStringLiteral("advanced key %1 is of type %2, not %3").arg(record.id).arg(record.type).arg(type));
    const QString problem = checkSeniorKey(*key);
    if (!problem.isEmpty())
        return refuse(op, path, problem);
    return true;
}

} // namespace

// Returns the first problem found as text, or an empty string when there is none. Both the file
// reader and the calls that take a record go through here. Duplicate ids and the size limit are
// left to the callers, since they depend on the whole list.
QString checkSeniorKey(const SeniorKey &key)
{
    if (key.id < 1)
        return QStringLiteral("advanced key id %1 is not positive").arg(key.id);
    if (key.type < 1 || key.type > 3)
        return QStringLiteral("advanced key %1 has the unknown type %2").arg(key.id).arg(key.type);
    for (std::size_t i = 0; i < 4; ++i) {
        // Uses the lenient number form. Keys are reported as 1 to 4, like the attribute names,
        // while the values below are reported by their index from 0.
        if (!isKeyString(key.keys[i]))
            return QStringLiteral("advanced key %1: key %2 \"%3\" is not a key code or mask,code")
                .arg(key.id)
                .arg(i + 1)
                .arg(key.keys[i].left(32));
    }
    for (std::size_t i = 0; i < 22; ++i) {
        int min = 0, max = 0;
        valueRange(int(i), &min, &max);
        // For example, 2550 at index 20 passes and 2551 is reported as "value 20 (2551)".
        if (key.values[i] < min || key.values[i] > max)
            return QStringLiteral("advanced key %1: value %2 (%3) is out of range")
                .arg(key.id)
                .arg(i)
                .arg(key.values[i]);
    }
    return textProblem(key.name, "the advanced key's name");
}

// Appends the acceptable keys of the current list element to keys. A bad record is handed to the
// context with its problem and the loop goes on to the next one.
bool readSeniorKeyList(ReadContext &context, QVector<SeniorKey> *keys)
{
    QXmlStreamReader &xml = context.xml();
    QSet<int> ids;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("seniorKey")) {
            context.skipUnknownElement(QStringLiteral("advanced keys: unknown element %1").arg(xml.name().toString()));
            continue;
        }
        // Attributes belong to the start element the reader stands on, so they are taken before
        // anything moves it forward.
        const QXmlStreamAttributes attributes = xml.attributes();
        SeniorKey key;
        QString values;
        // The chain stops at the first attribute that fails, and the loop below does not run after
        // a failure, so lastProblem() is asked about that attribute.
        bool ok = context.integer(attributes, "id", 1, MaxSeniorKeyId, &key.id)
                  && context.text(attributes, "name", &key.name)
                  && context.integer(attributes, "type", 1, 3, &key.type)
                  && context.text(attributes, "values", &values);
        for (std::size_t i = 0; ok && i < 4; ++i)
            ok = context.text(attributes, KeyAttributes[i], &key.keys[i]);
        if (!ok) {
            context.skip(QStringLiteral("advanced key: %1").arg(context.lastProblem()));
            continue;
        }
        const QStringList parts = values.split(QLatin1Char(','));
        QString problem;
        // Invalid record is the default kind; only the duplicate and limit checks below replace
        // it.
        ReadProblem kind = readProblem(DROVIK_IMPORT_PROBLEM_INVALID_RECORD);
        // Empty parts count, so a trailing comma after 22 numbers makes 23 and the record is
        // refused. An empty attribute counts as one value.
        if (parts.size() != 22) {
            problem = QStringLiteral("advanced key %1 has %2 values instead of 22").arg(key.id).arg(parts.size());
        } else {
            for (std::size_t i = 0; i < 22 && problem.isEmpty(); ++i) {
                int min = 0, max = 0;
                valueRange(int(i), &min, &max);
                if (!context.number(parts.at(int(i)), "values", min, max, &key.values[i]))
                    problem = QStringLiteral("advanced key %1: value %2: %3")
                                  .arg(key.id)
                                  .arg(i)
                                  .arg(context.lastProblem());
            }
        }
        if (problem.isEmpty())
            problem = checkSeniorKey(key);
        // checkSeniorKey accepts the lenient number form, so strict reading needs this second pass
        // over the key strings.
        for (std::size_t i = 0; problem.isEmpty() && context.strict() && i < 4; ++i) {
            if (!isKeyString(key.keys[i], true))
                problem = QStringLiteral("advanced key %1: key %2 \"%3\" is not written whole")
                              .arg(key.id)
                              .arg(i + 1)
                              .arg(key.keys[i].left(32));
        }
        // Tested before the limit, so a repeated id in a full list is reported as a duplicate and
        // not as one key too many.
        if (problem.isEmpty() && ids.contains(key.id)) {
            kind = readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE, QString(), key.id);
            problem = QStringLiteral("second advanced key with id %1").arg(key.id);
        }
        if (problem.isEmpty() && keys->size() >= DROVIK_XML_MAX_SENIOR_KEYS) {
            kind = readProblem(DROVIK_IMPORT_PROBLEM_RECORD_LIMIT, QString(), key.id);
            kind.max = DROVIK_XML_MAX_SENIOR_KEYS;
            problem = QStringLiteral("advanced key %1 is beyond the limit of %2").arg(key.id).arg(DROVIK_XML_MAX_SENIOR_KEYS);
        }
        if (!problem.isEmpty()) {
            context.skip(kind, problem);
            continue;
        }
        // Only accepted keys are remembered: a refused record with id 5 does not block a later
        // good one with id 5.
        ids.insert(key.id);
        keys->append(key);
        // Moves past this key's end tag. Without it the next readNextStartElement() would meet
        // that end tag, return false and end the loop after the first key.
        xml.skipCurrentElement();
    }
    // The loop also ends on malformed XML, and this tells that apart from the normal end of the
    // list.
    return !xml.hasError();
}

void writeSeniorKeyList(XmlWriter &xml, const QVector<SeniorKey> &keys)
{
    xml.writeStartElement("seniorKeys");
    for (const SeniorKey &key : keys) {
        xml.writeStartElement("seniorKey");
        xml.writeAttribute("id", key.id);
        xml.writeAttribute("name", key.name);
        xml.writeAttribute("type", key.type);
        for (std::size_t i = 0; i < 4; ++i)
            xml.writeAttribute(KeyAttributes[i], key.keys[i]);
        // The values are written in array order, joined by commas, as readSeniorKeyList splits
        // them; the position alone says what a number means.
        QStringList values;
        for (int value : key.values)
            values << QString::number(value);
        xml.writeAttribute("values", values.join(QLatin1Char(',')));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace DrovikXml

using namespace DrovikXml;

int CDrovikXML_SeniorKey_CreateXMLFile(const char *path)
{
    return createStoreFile(path, "SeniorKey_CreateXMLFile");
}

int CDrovikXML_SeniorKey_CreateProFileXmlParentNode(const char *path)
{
    const char *op = "SeniorKey_CreateProFileXmlParentNode";
    bool present = false;
    // If the read fails before the lambda runs, present stays false, and the caller gets the
    // outcome of the write below.
    readStore(path, op, [&](const StoreDocument &document) { present = document.hasSeniorKeyList; });
    if (present)
        return 0;
    return status(writeStore(path, op, [](StoreDocument &document) {
        document.hasSeniorKeyList = true;
        return QString();
    }));
}

bool CDrovikXML_SeniorKey_SelectAllInfoItem(const char *path, std::list<seniorKeyInfoStu> *items)
{
    if (!items)
        return refuse("SeniorKey_SelectAllInfoItem", path, QStringLiteral("no list given"));
    // Emptied before the read, so entries from an earlier call don't mix with the new ones.
    items->clear();
    return readStore(path, "SeniorKey_SelectAllInfoItem", [&](const StoreDocument &document) {
        for (const SeniorKey &key : document.seniorKeys)
            items->push_back(toRecord(key));
    });
}

bool CDrovikXML_SeniorKey_AddInfoItem(const char *path, int type, seniorKeyInfoStu item)
{
    const char *op = "SeniorKey_AddInfoItem";
    SeniorKey key;
    // The argument is checked before the store is opened for writing, so a bad record is refused
    // without touching the file.
    if (!keyArg(op, path, type, item, &key))
        return false;
    // The lambda edits the document and returns a problem text; an empty string means the edit
    // stands.
    return writeStore(path, op, [&](StoreDocument &document) {
        // Ids are unique across all types: a key of type 1 with id 7 also blocks a new key of type
        // 2 with id 7.
        if (keyPosition(document.seniorKeys, key.id) >= 0)
            return QStringLiteral("advanced key %1 exists").arg(key.id);
        if (document.seniorKeys.size() >= DROVIK_XML_MAX_SENIOR_KEYS)
            return QStringLiteral("the store holds %1 advanced keys").arg(DROVIK_XML_MAX_SENIOR_KEYS);
        // Adding a key also marks the list as present, so the parent node need not have been
        // created beforehand.
        document.hasSeniorKeyList = true;
        document.seniorKeys.append(key);
        return QString();
    });
}

bool CDrovikXML_SeniorKey_ModifyInfoItem(const char *path, int type, seniorKeyInfoStu item)
{
    const char *op = "SeniorKey_ModifyInfoItem";
    SeniorKey key;
    if (!keyArg(op, path, type, item, &key))
        return false;
    return writeStore(path, op, [&](StoreDocument &document) {
        const int i = keyPosition(document.seniorKeys, key.id);
        if (i < 0)
            return QStringLiteral("no advanced key %1").arg(key.id);
        // keyArg compared the argument with the new record; this compares it with the stored key.
        // Together they keep a modification from changing a key's type.
        if (document.seniorKeys.at(i).type != type)
            return QStringLiteral("advanced key %1 is of type %2, not %3")
                .arg(key.id)
                .arg(document.seniorKeys.at(i).type)
                .arg(type);
        // The whole key is replaced, not merged, and keeps its place in the list.
        document.seniorKeys[i] = key;
        return QString();
    });
}

bool CDrovikXML_SeniorKey_DeleteInfoItem(const char *path, int type, int id)
{
    return writeStore(path, "SeniorKey_DeleteInfoItem", [&](StoreDocument &document) {
        const int i = keyPosition(document.seniorKeys, id);
        if (i < 0)
            return QStringLiteral("no advanced key %1").arg(id);
        // The type must match as well as the id, so a caller with the wrong type can't delete
        // another kind of key.
        if (document.seniorKeys.at(i).type != type)
            return QStringLiteral("advanced key %1 is of type %2, not %3")
                .arg(id)
                .arg(document.seniorKeys.at(i).type)
                .arg(type);
        // Later keys move up by one. The list stays marked as present even when its last key goes.
        document.seniorKeys.remove(i);
        return QString();
    });
}
