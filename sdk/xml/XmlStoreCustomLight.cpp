// Custom-light schemes of a profile with their per-key colours, and the
// reader of the default scheme lists shipped in the resources.
//
// A default list (and a profile's scheme) uses these names:
//   <customLight version="1">
//     <customLed index="0" name="Custom 0" isUsing="Using" usingFlagIndex="0">
//       <item keyCode="20" codeName="Q" indexX="2" indexY="1" colorR="0"
//             colorG="0" colorB="255" transparentNum="128"/>
//     </customLed>
//   </customLight>

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

#include <QFile>
#include <QSet>

namespace DrovikXml {

namespace {

constexpr int MaxScheme = DROVIK_XML_MAX_CUSTOM_LIGHT_SCHEMES - 1;
// These texts go into the file as they stand and are compared with case, so using or USING is
// refused.
const QLatin1String Using("Using");
const QLatin1String UnUsing("UnUsing");

bool schemeArg(const char *text, const char *op, const char *path, int *index)
{
    if (parseIntArg(text, 0, MaxScheme, index))
        return true;
    return refuse(op, path,
                  QStringLiteral("custom-light scheme \"%1\" is not a number from 0 to %2")
                      .arg(argText(text, 32))
                      .arg(MaxScheme));
}

// Returns the reason for refusing, or an empty string when both values are fine. Reading a scheme
// and setting its status share this check, so a status accepted from a caller is accepted again at
// the next load. Each value is checked by itself: Using with slot -1 passes.
QString checkUsing(const QString &usingStatus, int usingFlagIndex)
{
    if (usingStatus != Using && usingStatus != UnUsing)
        return QStringLiteral("status \"%1\" is neither Using nor UnUsing").arg(usingStatus.left(32));
    if (usingFlagIndex < -1 || usingFlagIndex > 1)
        return QStringLiteral("slot %1 is not -1, 0 or 1").arg(usingFlagIndex);
    return QString();
}

// A scheme's index is its number in the file, not its place in the vector: with schemes 0, 3 and
// 7, index 3 is at position 1. The position holds until schemes are inserted or removed, so
// callers look it up again inside each change.
int schemePosition(const Profile &profile, int index)
{
    for (int i = 0; i < profile.schemes.size(); ++i) {
        if (profile.schemes.at(i).index == index)
            return i;
    }
    return -1;
}

// Read one item element into key; skipped (and false) when invalid.
bool readKey(ReadContext &context, CustomLightKey *key)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    // indexX holds the row (0 to 5) and indexY the column (0 to 21). The first bad attribute ends
    // the chain; key may be partly filled by then, and readKeys throws it away.
    if (!context.integer(attributes, "keyCode", MinCustomLightKeyCode, MaxKeyCode, &key->keyCode)
        || !context.text(attributes, "codeName", &key->keyName)
        || !context.integer(attributes, "indexX", 0, 5, &key->row)
        || !context.integer(attributes, "indexY", 0, 21, &key->column)
        || !context.integer(attributes, "colorR", 0, 255, &key->r)
        || !context.integer(attributes, "colorG", 0, 255, &key->g)
        || !context.integer(attributes, "colorB", 0, 255, &key->b)
        || !context.integer(attributes, "transparentNum", 0, 255, &key->alpha)) {
        context.skip(QStringLiteral("custom-light key: %1").arg(context.lastProblem()));
        return false;
    }
    // Moves the reader to the end of the item, so that the next readNextStartElement in readKeys
    // finds the following item rather than a child of this one.
    context.xml().skipCurrentElement();
    return true;
}

// Read the items of a customLed element (the reader is on its start).
void readKeys(ReadContext &context, int schemeIndex, QVector<CustomLightKey> *keys)
{
    QXmlStreamReader &xml = context.xml();
    QSet<int> cells;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("item")) {
            context.skipUnknownElement(QStringLiteral("custom-light scheme %1: unknown element %2")
                                           .arg(schemeIndex)
                                           .arg(xml.name().toString()));
            continue;
        }
        CustomLightKey key;
        if (!readKey(context, &key))
            continue;
        // Columns end at 21, so each cell gets a number of its own: row 2, column 1 gives 201, and
        // row 0, column 21 gives 21. Columns numbered 100 or above would make cells collide.
        const int cell = key.row * 100 + key.column;
        if (cells.contains(cell)) {
            // The first key at a cell wins; a later one is recorded as a duplicate and left out.
            context.skip(readProblem(DROVIK_IMPORT_PROBLEM_DUPLICATE),
                         QStringLiteral("custom-light scheme %1: second key at row %2, column %3")
                             .arg(schemeIndex)
                             .arg(key.row)
                             .arg(key.column));
            continue;
        }
        cells.insert(cell);
        keys->append(key);
    }
}

// keyIndex carries the key code as decimal text, not a position in the list;
// AddProFileCustomLightDataInfo parses the same field back into a number.
customLightKeyDataInfo toRecord(const CustomLightKey &key)
{
    customLightKeyDataInfo record;
    copyToField(record.keyIndex, QString::number(key.keyCode));
    copyToField(record.keyName, key.keyName);
    record.row = key.row;
    record.column = key.column;
    record.R = key.r;
    record.G = key.g;
    record.B = key.b;
    record.alpha = key.alpha;
    return record;
}

} // namespace

// Holds a key to the limits that readKey applies to the file. The two have to change together: a
// key accepted here but refused there would be saved and then skipped at the next load. An empty
// result means the key is fine.
QString checkCustomLightKey(const CustomLightKey &key)
{
    if (key.keyCode < MinCustomLightKeyCode || key.keyCode > MaxKeyCode)
        return QStringLiteral("key code %1 is out of range").arg(key.keyCode);
    if (key.row < 0 || key.row > 5 || key.column < 0 || key.column > 21)
        return QStringLiteral("row %1, column %2 is outside the key grid").arg(key.row).arg(key.column);
    for (int value : {key.r, key.g, key.b, key.alpha}) {
        if (value < 0 || value > 255)
            return QStringLiteral("colour value %1 is out of range").arg(value);
    }
    return textProblem(key.keyName, "the key name");
}

// A bad attribute of the scheme drops the scheme with its keys, while a bad item inside drops just
// itself. False stands for a skipped scheme as well as for broken XML; the reader's error state
// tells them apart. Whether the index occurred before is not checked here.
bool readCustomLightScheme(ReadContext &context, CustomLightScheme *scheme)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    if (!context.integer(attributes, "index", 0, MaxScheme, &scheme->index)
        || !context.text(attributes, "name", &scheme->name)
        || !context.text(attributes, "isUsing", &scheme->usingStatus)
        || !context.integer(attributes, "usingFlagIndex", -1, 1, &scheme->usingFlagIndex)) {
        context.skip(QStringLiteral("custom-light scheme: %1").arg(context.lastProblem()));
        return false;
    }
    const QString problem = checkUsing(scheme->usingStatus, scheme->usingFlagIndex);
    if (!problem.isEmpty()) {
        context.skip(QStringLiteral("custom-light scheme %1: %2").arg(scheme->index).arg(problem));
        return false;
    }
    readKeys(context, scheme->index, &scheme->keys);
    // readNextStartElement returns false at the end of the element and at broken XML alike, so the
    // error state has to be asked before the scheme counts as read.
    return !context.xml().hasError();
}

// Element and attribute names must stay those that readCustomLightScheme and readKey look for.
// Values are written unchecked, so they must have passed checkUsing and checkCustomLightKey
// before.
void writeCustomLightScheme(XmlWriter &xml, const CustomLightScheme &scheme)
{
    xml.writeStartElement("customLed");
    xml.writeAttribute("index", scheme.index);
    xml.writeAttribute("name", scheme.name);
    xml.writeAttribute("isUsing", scheme.usingStatus);
    xml.writeAttribute("usingFlagIndex", scheme.usingFlagIndex);
    for (const CustomLightKey &key : scheme.keys) {
        xml.writeStartElement("item");
        xml.writeAttribute("keyCode", key.keyCode);
        xml.writeAttribute("codeName", key.keyName);
        xml.writeAttribute("indexX", key.row);
        xml.writeAttribute("indexY", key.column);
        xml.writeAttribute("colorR", key.r);
        xml.writeAttribute("colorG", key.g);
        xml.writeAttribute("colorB", key.b);
        xml.writeAttribute("transparentNum", key.alpha);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}


// Takes the keys of one scheme from a list held in memory; the scheme's name and status are not
// looked at. On failure keys may already hold some items, so the caller has to pass a vector it
// can throw away.
bool readCustomLightList(const QByteArray &data, int schemeIndex, QVector<CustomLightKey> *keys,
                         QString *error, QStringList *skipped)
{
    if (!checkXmlBounds(data, error))
        return false;
    QXmlStreamReader xml(data);
    ReadContext context(xml, false);
    bool tooNew = false;
    if (!openRoot(xml, "customLight", "a custom-light list", error)
        || !checkRootVersion(context, false, "a custom-light list", &tooNew, error))
        return false;
    bool seen = false;
    while (xml.readNextStartElement()) {
        int ledIndex = -1;
        // The first customLed with the wanted index is taken; a second one with that index, other
        // schemes and unknown elements are skipped whole. ledIndex is compared only after parseInt
        // has accepted it.
        if (seen || xml.name() != QLatin1String("customLed")
            || !parseInt(xml.attributes().value(QLatin1String("index")).toString(), 0, MaxScheme, &ledIndex)
            || ledIndex != schemeIndex) {
            xml.skipCurrentElement();
            continue;
        }
        seen = true;
        readKeys(context, schemeIndex, keys);
    }
    // Comes before the test of seen, so that broken XML is reported as such and not as a missing
    // scheme.
    if (!finishDocument(xml, error))
        return false;
    *skipped = context.skipped();
    if (!seen) {
        *error = QStringLiteral("the list has no scheme %1").arg(schemeIndex);
        return false;
    }
    return true;
}

} // namespace DrovikXml

using namespace DrovikXml;

// The scheme index, status, slot and name are checked before changeProfileOf, so a bad one fails
// before any change is begun. The new scheme starts without keys.
int CDrovikXML_AddProFileCustomLightNode(const char *path, const char *profileIndex,
                                         const char *schemeIndex, const char *name,
                                         const char *usingStatus, int usingFlagIndex)
{
    const char *op = "AddProFileCustomLightNode";
    int index = 0;
    if (!schemeArg(schemeIndex, op, path, &index))
        return -1;
    CustomLightScheme scheme;
    scheme.index = index;
    scheme.name = argText(name);
    scheme.usingStatus = argText(usingStatus);
    scheme.usingFlagIndex = usingFlagIndex;
    QString problem = checkUsing(scheme.usingStatus, scheme.usingFlagIndex);
    if (problem.isEmpty())
        problem = textProblem(scheme.name, "the scheme name");
    if (!problem.isEmpty())
        return failure(op, path, problem);
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        if (schemePosition(profile, index) >= 0)
            return QStringLiteral("profile %1 already has custom-light scheme %2").arg(profile.index).arg(index);
        // Keeps the schemes in ascending order, and relies on them being so already: with 0, 3 and
        // 5 present, 4 goes in before the 5. The test above has ruled out an equal index.
        auto at = std::lower_bound(profile.schemes.begin(), profile.schemes.end(), index,
                                   [](const CustomLightScheme &s, int i) { return s.index < i; });
        profile.schemes.insert(at, scheme);
        return QString();
    }));
}

bool CDrovikXML_SelectProFileCustomLightAllNodes(const char *path, const char *profileIndex,
                                                 std::list<customLightNodeInfo> *schemes)
{
    if (!schemes)
        return refuse("SelectProFileCustomLightAllNodes", path, QStringLiteral("no list given"));
    // Emptied first, so that a failed read does not leave the records of an earlier call in the
    // list.
    schemes->clear();
    return readProfileOf(path, "SelectProFileCustomLightAllNodes", profileIndex, [&](const Profile &profile) {
        for (const CustomLightScheme &scheme : profile.schemes) {
            customLightNodeInfo record;
            copyToField(record.index, QString::number(scheme.index));
            copyToField(record.name, scheme.name);
            copyToField(record.usingStatus, scheme.usingStatus);
            record.usingFlagIndex = scheme.usingFlagIndex;
            schemes->push_back(record);
        }
    });
}

// Schemes are found by index, so a new name breaks no lookup here; a name that another scheme
// already has is not refused.
bool CDrovikXML_ModifyProFileCustomLightNodeName(const char *path, const char *profileIndex,
                                                 const char *schemeIndex, const char *name)
{
    const char *op = "ModifyProFileCustomLightNodeName";
    int index = 0;
    if (!schemeArg(schemeIndex, op, path, &index))
        return false;
    const QString schemeName = argText(name);
    const QString problem = textProblem(schemeName, "the scheme name");
    if (!problem.isEmpty())
        return refuse(op, path, problem);
    return changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        const int i = schemePosition(profile, index);
        if (i < 0)
            return QStringLiteral("profile %1 has no custom-light scheme %2").arg(profile.index).arg(index);
        profile.schemes[i].name = schemeName;
        return QString();
    });
}

bool CDrovikXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *profileIndex,
                                                        const char *schemeIndex, const char *usingStatus,
                                                        int usingFlagIndex)
{
    const char *op = "ModifyProFileCustomLightNodeUsingStatus";
    int index = 0;
    if (!schemeArg(schemeIndex, op, path, &index))
        return false;
    const QString statusText = argText(usingStatus);
    const QString problem = checkUsing(statusText, usingFlagIndex);
    if (!problem.isEmpty())
        return refuse(op, path, problem);
    return changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        const int i = schemePosition(profile, index);
        if (i < 0)
            return QStringLiteral("profile %1 has no custom-light scheme %2").arg(profile.index).arg(index);
        // Status and slot change in one step, so a saved profile does not hold one new value
        // beside one old. Other schemes are left alone: one that already has this slot keeps it.
        profile.schemes[i].usingStatus = statusText;
        profile.schemes[i].usingFlagIndex = usingFlagIndex;
        return QString();
    });
}

int CDrovikXML_AddProFileCustomLightDataInfo(const char *path, const char *profileIndex,
                                             const char *schemeIndex, customLightKeyDataInfo key)
{
    const char *op = "AddProFileCustomLightDataInfo";
    int index = 0;
    if (!schemeArg(schemeIndex, op, path, &index))
        return -1;
    CustomLightKey item;
    if (!parseInt(fieldText(key.keyIndex), MinCustomLightKeyCode, MaxKeyCode, &item.keyCode))
        return failure(op, path, QStringLiteral("key code \"%1\" is not a number").arg(fieldText(key.keyIndex)));
    item.keyName = fieldText(key.keyName);
    item.row = key.row;
    item.column = key.column;
    item.r = key.R;
    item.g = key.G;
    item.b = key.B;
    item.alpha = key.alpha;
    const QString problem = checkCustomLightKey(item);
    if (!problem.isEmpty())
        return failure(op, path, problem);
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        const int i = schemePosition(profile, index);
        if (i < 0)
            return QStringLiteral("profile %1 has no custom-light scheme %2").arg(profile.index).arg(index);
        // The same rule as in readKeys: a second key at a cell would be dropped at the next load,
        // so it is refused here, where the caller learns of it.
        for (const CustomLightKey &existing : profile.schemes.at(i).keys) {
            if (existing.row == item.row && existing.column == item.column)
                return QStringLiteral("scheme %1 already has a key at row %2, column %3")
                    .arg(index)
                    .arg(item.row)
                    .arg(item.column);
        }
        profile.schemes[i].keys.append(item);
        return QString();
    }));
}

bool CDrovikXML_ClearProFileCustomLightNode(const char *path, const char *profileIndex,
                                            const char *schemeIndex)
{
    const char *op = "ClearProFileCustomLightNode";
    int index = 0;
    if (!schemeArg(schemeIndex, op, path, &index))
        return false;
    return changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        const int i = schemePosition(profile, index);
        if (i < 0)
            return QStringLiteral("profile %1 has no custom-light scheme %2").arg(profile.index).arg(index);
        // Removes the keys but keeps the scheme with its name and status; clearing a scheme
        // without keys succeeds too.
        profile.schemes[i].keys.clear();
        return QString();
    });
}

bool CDrovikXML_ProFileCustomLightInfoSelectAll(const char *path, const char *profileIndex,
                                                const char *schemeIndex,
                                                std::list<customLightKeyDataInfo> *keys)
{
    const char *op = "ProFileCustomLightInfoSelectAll";
    if (!keys)
        return refuse(op, path, QStringLiteral("no list given"));
    keys->clear();
    int index = 0;
    if (!schemeArg(schemeIndex, op, path, &index))
        return false;
    // The callback returns nothing, so found carries its answer out. It also tells a scheme
    // without keys, which is a success with an empty list, from a scheme that does not exist.
    bool found = false;
    const bool read = readProfileOf(path, op, profileIndex, [&](const Profile &profile) {
        const int i = schemePosition(profile, index);
        if (i < 0)
            return;
        found = true;
        for (const CustomLightKey &key : profile.schemes.at(i).keys)
            keys->push_back(toRecord(key));
    });
    // When the profile could not be read, found is false as well, but then a missing scheme is not
    // the cause and is not reported.
    if (read && !found)
        return refuse(op, path, QStringLiteral("the profile has no custom-light scheme %1").arg(index));
    return found;
}

// Reads and parses the list anew at each call, outside the store cache and its locks. QFile also
// opens resource paths, which a stat of the file system would not find.
bool CDrovikXML_XmlCustomLightInfoSelectAll(const char *listFile, const char *schemeIndex,
                                            std::list<customLightKeyDataInfo> *keys)
{
    const char *op = "XmlCustomLightInfoSelectAll";
    if (!keys)
        return refuse(op, listFile, QStringLiteral("no list given"));
    keys->clear();
    int index = 0;
    if (!schemeArg(schemeIndex, op, listFile, &index))
        return false;
    const QString path = argPath(listFile);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return refuse(op, listFile, QStringLiteral("cannot open the list: %1").arg(file.errorString()));
    // A list above the limit is refused rather than cut off: the read below stops at the same
    // number of bytes, and part of a list would be broken XML.
    if (file.size() > DROVIK_XML_MAX_FILE_BYTES)
        return refuse(op, listFile, QStringLiteral("the list is larger than %1 bytes").arg(DROVIK_XML_MAX_FILE_BYTES));

    QVector<CustomLightKey> found;
    QString error;
    QStringList skipped;
    const bool read = readCustomLightList(file.read(DROVIK_XML_MAX_FILE_BYTES), index, &found, &error, &skipped);
    for (const QString &reason : qAsConst(skipped))
        qCDebug(lcDrovikXml).noquote() << "XML store:" << path << "- record skipped:" << reason;
    if (!read)
        return refuse(op, listFile, error);
    // keys is filled after the whole list was read, so a failure halfway through hands out no
    // partial result.
    for (const CustomLightKey &key : qAsConst(found))
        keys->push_back(toRecord(key));
    return true;
}
