// Reading and writing a whole store document; the parts are read and
// written by the files of their own stores.

#include "XmlStoreModel.h"
#include "XmlStoreText.h"

#include <QSet>

#include <cstring>

namespace DrovikXml {

namespace {

// Turns raw bytes into a StoreDocument and back. Reading keeps a fixed order: checkXmlBounds scans
// the bytes, openRoot and checkRootVersion accept the root, the loop in readDocument hands each
// child element to the reader of its kind, and finishDocument demands a well-formed end. The
// records gather in a local document that replaces the caller's only when all of this succeeded.
// ReadContext carries the XML reader and the problems met on the way: a strict read stops at the
// first one, any other read lists the bad record and goes on.
const QLatin1String RootElement("drovikStore");
// The most of a value a problem quotes.
constexpr int ShownValueChars = 64;

// True when key was seen before; remembers it otherwise.
bool isDuplicate(QSet<int> &seen, int key)
{
    // The loop in readDocument asks only after a record was read successfully, so a refused record
    // does not use up its index. Of two good records with the same index the first is kept.
    if (seen.contains(key))
        return true;
    seen.insert(key);
    return false;
}

} // namespace

// ---------------------------------------------------------------------------

void ReadContext::note(ReadProblem problem)
{
    // Only a strict read keeps a problem, and only the first, so a later, more general report
    // cannot replace the precise cause.
    if (!m_strict || m_first.kind != DROVIK_IMPORT_PROBLEM_NONE)
        return;
    // Line and element come from the reader's present position, so a problem has to be noted
    // before the reader moves on. Values the caller has set are kept.
    if (problem.line == 0)
        problem.line = int(m_xml.lineNumber());
    if (problem.element.isEmpty())
        problem.element = m_xml.name().toString();
    m_first = std::move(problem);
}

void ReadContext::skip(const QString &reason)
{
    skip(readProblem(DROVIK_IMPORT_PROBLEM_INVALID_RECORD), reason);
}

// In a strict read the raised error makes the XML reader stop, which also ends the loops over its
// elements. Otherwise the record is listed and passed over.
void ReadContext::skip(ReadProblem problem, const QString &reason)
{
    if (m_strict) {
        // The first refusal ends the read; an attribute reader may have
        // noted its problem already.
        if (!m_xml.hasError()) {
            // If an attribute reader noted its problem first, this call changes nothing and the
            // next line adds reason to that earlier problem. A missing field so keeps its kind and
            // field name and gains the record's description.
            note(std::move(problem));
            m_first.detail = reason;
            m_xml.raiseError(reason);
        }
        return;
    }
    // The reason goes in last, so a percent sign and digit inside it are not taken for a place
    // marker.
    m_skipped << QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(reason);
    // A record refused after it was read, such as a duplicate, can leave the stream on its end
    // tag. Skipping from there would run to the end of the parent and lose the remaining siblings.
    if (m_xml.isStartElement())
        m_xml.skipCurrentElement();
}

void ReadContext::skipUnknownElement(const QString &reason)
{
    skip(readProblem(DROVIK_IMPORT_PROBLEM_UNEXPECTED_ELEMENT), reason);
}

bool ReadContext::integer(const QXmlStreamAttributes &attributes, const char *name, int min, int max,
                          int *out)
{
    const QLatin1String key(name);
    // A missing attribute is reported apart from a bad number, and out keeps its old value.
    if (!attributes.hasAttribute(key)) {
        m_problem = QStringLiteral("attribute %1 is missing").arg(key);
        ReadProblem problem = readProblem(DROVIK_IMPORT_PROBLEM_MISSING_FIELD);
        problem.field = key;
        note(std::move(problem));
        return false;
    }
    return number(attributes.value(key).toString(), name, min, max, out);
}

bool ReadContext::number(const QString &text, const char *attribute, int min, int max, int *out)
{
    // Both parsers get the same bounds, so text that is no number and a number out of range end in
    // the same problem.
    if (m_strict ? parseWholeNumber(text, min, max, out) : parseInt(text, min, max, out))
        return true;
    m_problem = QStringLiteral("attribute %1 is not a whole number from %2 to %3: \"%4\"")
                    .arg(QLatin1String(attribute))
                    .arg(min)
                    .arg(max)
                    .arg(text.left(ShownValueChars));
    ReadProblem problem = readProblem(DROVIK_IMPORT_PROBLEM_BAD_NUMBER);
    problem.field = QLatin1String(attribute);
    problem.text = text.left(ShownValueChars);
    problem.min = min;
    problem.max = max;
    note(std::move(problem));
    return false;
}

bool ReadContext::text(const QXmlStreamAttributes &attributes, const char *name, QString *out,
                       int maxBytes)
{
    const QLatin1String key(name);
    ReadProblem problem;
    problem.field = key;
    if (!attributes.hasAttribute(key)) {
        m_problem = QStringLiteral("attribute %1 is missing").arg(key);
        problem.kind = DROVIK_IMPORT_PROBLEM_MISSING_FIELD;
        note(std::move(problem));
        return false;
    }
    *out = attributes.value(key).toString();
    // The value is already in out at this point, so after a false return the caller must not use
    // what it finds there.
    if (!isXmlText(*out)) {
        m_problem = QStringLiteral("attribute %1 holds characters that are not allowed").arg(key);
        problem.kind = DROVIK_IMPORT_PROBLEM_BAD_TEXT;
        note(std::move(problem));
        return false;
    }
    // The limit counts UTF-8 bytes, not characters: with a limit of 3, the two letters "éé" take 4
    // bytes and are refused. A negative maxBytes switches the limit off.
    if (maxBytes >= 0 && out->toUtf8().size() > maxBytes) {
        m_problem = QStringLiteral("attribute %1 is longer than %2 bytes").arg(key).arg(maxBytes);
        problem.kind = DROVIK_IMPORT_PROBLEM_LONG_TEXT;
        problem.max = maxBytes;
        note(std::move(problem));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

bool StoreDocument::holdsData() const
{
    // An advanced key list that is present but empty counts as data, and so does a chosen current
    // profile. Kind and model alone do not.
    return !profiles.isEmpty() || !macros.isEmpty() || hasSeniorKeyList || !seniorKeys.isEmpty()
           || !snapTapPairs.isEmpty() || !triggerNodes.isEmpty() || currentProfile != -1;
}

Profile *StoreDocument::profile(int index)
{
    // Looks for the index a profile carries, not its position in the list. The pointer leads into
    // profiles, so it must not be kept across a change to that list.
    for (Profile &p : profiles) {
        if (p.index == index)
            return &p;
    }
    return nullptr;
}

const Profile *StoreDocument::profile(int index) const
{
    for (const Profile &p : profiles) {
        if (p.index == index)
            return &p;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------

bool checkXmlBounds(const QByteArray &data, QString *error)
{
    // The limits are checked on the bytes, before the XML reader builds any attribute list. This
    // is no test of well-formedness: an unfinished comment or tag just ends the scan with true,
    // and the XML reader reports it later.
    const char *p = data.constData();
    const char *const end = p + data.size();
    int line = 1;
    int elements = 0;
    // Moves p past the next occurrence of marker; false at the end of data.
    const auto skipPast = [&](const char *marker) {
        const int length = int(std::strlen(marker));
        // The last position tried is the one where the marker just fits, which keeps memcmp inside
        // the data.
        for (; p + length <= end; ++p) {
            if (*p == '\n')
                ++line;
            if (std::memcmp(p, marker, size_t(length)) == 0) {
                p += length;
                return true;
            }
        }
        p = end;
        return false;
    };
    while (p < end) {
        if (*p == '\n')
            ++line;
        if (*p++ != '<' || p >= end)
            continue;
        if (*p == '!') {
            // Comments and CDATA sections may hold '<' and '=' that are not markup, so they are
            // jumped over whole. The length tests come first so that memcmp cannot read past the
            // end.
            if (end - p >= 3 && std::memcmp(p, "!--", 3) == 0) {
                skipPast("-->");
            } else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0) {
                skipPast("]]>");
            } else {
                *error = QStringLiteral("document type declarations are not accepted (line %1)").arg(line);
                return false;
            }
            continue;
        }
        if (*p == '?') {
            skipPast("?>");
            continue;
        }
        if (*p == '/') {
            skipPast(">");
            continue;
        }
        // The root counts too. Exactly MaxElements elements pass; the next one is refused.
        if (++elements > MaxElements) {
            *error = QStringLiteral("the file holds more than %1 elements").arg(MaxElements);
            return false;
        }
        // A start tag: each attribute has one '=' outside its quoted value.
        const int tagLine = line;
        int attributes = 0;
        char quote = 0;
        // In <a b="x=1>" c='2'> this counts two attributes: the '=' and '>' inside the quotes are
        // passed over, and only the bare '>' ends the tag.
        for (; p < end; ++p) {
            const char c = *p;
            if (c == '\n')
                ++line;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > MaxAttributesPerElement) {
                    *error = QStringLiteral("an element has more than %1 attributes (line %2)")
                                 .arg(MaxAttributesPerElement)
                                 .arg(tagLine);
                    return false;
                }
            } else if (c == '>') {
                ++p;
                break;
            }
        }
    }
    return true;
}

bool openRoot(QXmlStreamReader &xml, const char *rootName, const char *what, QString *error)
{
    // Stops with the reader on the root's start tag, because the callers still have to read its
    // attributes.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            break;
        if (token == QXmlStreamReader::DTD) {
            *error = QStringLiteral("document type declarations are not accepted");
            return false;
        }
    }
    // A parse error also ends the loop above, so it has to be tested before the root's name is
    // looked at.
    if (xml.hasError()) {
        *error = QStringLiteral("not well-formed XML (line %1: %2)").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    if (!xml.isStartElement() || xml.name() != QLatin1String(rootName)) {
        *error = QStringLiteral("not %1 (root element %2)").arg(QLatin1String(what), xml.name().toString());
        return false;
    }
    return true;
}

bool checkRootVersion(ReadContext &context, bool required, const char *what, bool *tooNew, QString *error)
{
    *tooNew = false;
    const QXmlStreamAttributes attributes = context.xml().attributes();
    // When the version is not required, a root without one counts as the current format. An
    // attribute that is present is checked either way.
    int version = FormatVersion;
    if ((required || attributes.hasAttribute(QLatin1String("version")))
        && !context.integer(attributes, "version", 1, 1000000, &version)) {
        *error = QStringLiteral("not %1 (%2)").arg(QLatin1String(what), context.lastProblem());
        return false;
    }
    if (version > FormatVersion) {
        *tooNew = true;
        *error = QStringLiteral("format version %1 is newer than this program's %2").arg(version).arg(FormatVersion);
        return false;
    }
    return true;
}

bool finishDocument(QXmlStreamReader &xml, QString *error)
{
    // The element loop stops at the root's end tag, so the rest must be pulled through the reader
    // before its errors show.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError()) {
        *error = QStringLiteral("not well-formed XML (line %1: %2)").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

bool readDocument(const QByteArray &data, StoreDocument *document, QString *error,
                  bool *versionTooNew, QStringList *skipped)
{
    *versionTooNew = false;
    if (!checkXmlBounds(data, error))
        return false;
    QXmlStreamReader xml(data);
    ReadContext context(xml, false);

    if (!openRoot(xml, "drovikStore", "a store file", error)
        || !checkRootVersion(context, true, "a store file", versionTooNew, error))
        return false;
    const QXmlStreamAttributes rootAttributes = xml.attributes();

    StoreDocument result;
    result.kind = rootAttributes.value(QLatin1String("kind")).toString();
    result.model = rootAttributes.value(QLatin1String("model")).toString();
    // An absent attribute leaves the field at its initial value. The lower bound admits -1, the
    // value writeDocument leaves out.
    if (rootAttributes.hasAttribute(QLatin1String("currentProfile"))
        && !context.integer(rootAttributes, "currentProfile", -1, MaxIndex, &result.currentProfile)) {
        *error = QStringLiteral("bad root element (%1)").arg(context.lastProblem());
        return false;
    }

    QSet<int> profileIndexes, macroIndexes, snapTapIds, triggerIndexes;
    while (xml.readNextStartElement()) {
        // The name is a view into the reader's own data, so it is compared, or copied for the
        // message, before the reader moves on.
        const QStringRef name = xml.name();
        if (name == QLatin1String("profile")) {
            Profile profile;
            if (!readProfile(context, &profile))
                continue;
            if (isDuplicate(profileIndexes, profile.index)) {
                context.skip(QStringLiteral("second profile with index %1").arg(profile.index));
                continue;
            }
            result.profiles.append(std::move(profile));
        } else if (name == QLatin1String("macro")) {
            Macro macro;
            if (!readMacro(context, &macro))
                continue;
            if (isDuplicate(macroIndexes, macro.index)) {
                context.skip(QStringLiteral("second macro with index %1").arg(macro.index));
                continue;
            }
            result.macros.append(std::move(macro));
        } else if (name == QLatin1String("seniorKeys")) {
            if (result.hasSeniorKeyList) {
                context.skip(QStringLiteral("second list of advanced keys"));
                continue;
            }
            // Remembered apart from the entries, so that an empty list is still written back as an
            // element.
            result.hasSeniorKeyList = true;
            readSeniorKeyList(context, &result.seniorKeys);
        } else if (name == QLatin1String("snapTap")) {
            SnapTapPair pair;
            if (!readSnapTapPair(context, &pair))
                continue;
            if (isDuplicate(snapTapIds, pair.id)) {
                context.skip(QStringLiteral("second Snap Tap pair with id %1").arg(pair.id));
                continue;
            }
            // The id is already in snapTapIds here, so a repeat of a pair dropped for the limit is
            // reported as a duplicate.
            if (result.snapTapPairs.size() >= DROVIK_XML_MAX_SNAP_TAP_PAIRS) {
                context.skip(QStringLiteral("Snap Tap pair %1 is beyond the limit of %2")
                                 .arg(pair.id)
                                 .arg(DROVIK_XML_MAX_SNAP_TAP_PAIRS));
                continue;
            }
            result.snapTapPairs.append(std::move(pair));
        } else if (name == QLatin1String("triggerData")) {
            TriggerNode node;
            if (!readTriggerNode(context, &node))
                continue;
            if (isDuplicate(triggerIndexes, node.index)) {
                context.skip(QStringLiteral("second trigger node with index %1").arg(node.index));
                continue;
            }
            result.triggerNodes.append(std::move(node));
        } else {
            context.skipUnknownElement(QStringLiteral("unknown element %1").arg(name.toString()));
        }
    }
    // Anything after the root element (a second root, trailing garbage) is
    // an error too.
    if (!finishDocument(xml, error))
        return false;

    // The indexes are unique by now, so the result does not depend on the order in the file.
    std::sort(result.macros.begin(), result.macros.end(),
              [](const Macro &a, const Macro &b) { return a.index < b.index; });
    *document = std::move(result);
    // The list of skipped records is optional; error and versionTooNew must point to something.
    if (skipped)
        *skipped = context.skipped();
    return true;
}

QByteArray writeDocument(const StoreDocument &document)
{
    // Bindings, events and keys take some 80 to 130 bytes each.
    int records = document.macros.size() * 60 + document.seniorKeys.size() + document.snapTapPairs.size();
    for (const Profile &profile : document.profiles)
        records += profile.bindings.size() + profile.lights.size() + profile.schemes.size() * 40 + 20;
    for (const TriggerNode &node : document.triggerNodes)
        records += node.keys.size();
    QByteArray out;
    // Two macros and ten advanced keys count as 2 * 60 + 10 = 130 records, which gives 4096 + 130
    // * 128 = 20736 bytes.
    XmlWriter xml(&out, std::size_t(4096 + records * 128));
    xml.writeStartDocument();
    xml.writeStartElement("drovikStore");
    xml.writeAttribute("version", FormatVersion);
    if (!document.kind.isEmpty())
        xml.writeAttribute("kind", document.kind);
    // A document with a kind gets a model attribute even when the model is empty.
    if (!document.kind.isEmpty() || !document.model.isEmpty())
        xml.writeAttribute("model", document.model);
    if (document.currentProfile != -1)
        xml.writeAttribute("currentProfile", document.currentProfile);
    for (const Profile &profile : document.profiles)
        writeProfile(xml, profile);
    for (const Macro &macro : document.macros)
        writeMacro(xml, macro);
    if (document.hasSeniorKeyList || !document.seniorKeys.isEmpty())
        writeSeniorKeyList(xml, document.seniorKeys);
    for (const SnapTapPair &pair : document.snapTapPairs)
        writeSnapTapPair(xml, pair);
    for (const TriggerNode &node : document.triggerNodes)
        writeTriggerNode(xml, node);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace DrovikXml
