// The macro library (appMacro.xml) and the copies of macros kept in a
// profile.

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

#include <QSet>

namespace DrovikXml {

namespace {

// The largest value a 32-bit int holds, so the parse bound turns away any mark that would not fit
// MacroEvent::mark.
constexpr int MaxMark = 2147483647;
constexpr int MaxDelay = 65535;
constexpr int MaxEventCode = 65535;

// Turns the caller's index text into a number. A refusal is reported here, so callers only have to
// return their own failure value, -1 or false, without a second message.
bool macroIndexArg(const char *text, const char *op, const char *path, int *index)
{
    if (parseIntArg(text, 0, MaxIndex, index))
        return true;
    return refuse(op, path,
                  QStringLiteral("macro index \"%1\" is not a number from 0 to %2")
                      .arg(argText(text, 32))
                      .arg(MaxIndex));
}

// Works like macroIndexArg: the bad mark is reported here and the caller just returns.
bool markArg(const char *text, const char *op, const char *path, int *mark)
{
    if (parseIntArg(text, 0, MaxMark, mark))
        return true;
    return refuse(op, path, QStringLiteral("event mark \"%1\" is not a number").arg(argText(text, 32)));
}

// Gives the position in the list, not the macro index, or -1 when there is none. With macros of
// index 1, 3 and 7, asking for 3 gives 1. The plain scan does not need a sorted list, which
// matters for a profile's copies, as these are kept in the order they were added.
int macroPosition(const QVector<Macro> &macros, int index)
{
    for (int i = 0; i < macros.size(); ++i) {
        if (macros.at(i).index == index)
            return i;
    }
    return -1;
}

// Everything but 0 becomes "up", so callers must check that kind is 0 or 1 first; a 2 would
// otherwise quietly select releases.
QString directionText(int kind)
{
    return kind == 0 ? QStringLiteral("down") : QStringLiteral("up");
}

// A press and its release may carry the same mark, so the mark alone does not name one event; the
// direction has to match too. If several events match both, the first one wins.
int eventPosition(const Macro &macro, int mark, int kind)
{
    const QString direction = directionText(kind);
    for (int i = 0; i < macro.events.size(); ++i) {
        if (macro.events.at(i).mark == mark && macro.events.at(i).operateExplain == direction)
            return i;
    }
    return -1;
}

// Converts all records or fails as a whole. On failure the events before the bad record are
// already in the output, so callers pass a local vector and drop it.
bool eventsFromList(const macroEventList &list, QVector<MacroEvent> *events, QString *error)
{
    events->reserve(int(list.size()));
    // Counted from 0 for the message: "event 2: ..." means the third record of the list.
    int n = 0;
    for (const macroEventInfoStu &record : list) {
        MacroEvent event;
        if (!macroEventFromRecord(record, &event, error)) {
            *error = QStringLiteral("event %1: %2").arg(n).arg(*error);
            return false;
        }
        events->append(event);
        ++n;
    }
    return true;
}

// Change macro index of the library; change returns the refusal reason.
bool changeMacro(const char *path, const char *op, int index,
                 const std::function<QString(Macro &)> &change)
{
    // The lookup runs inside the write callback, so the position belongs to the very document
    // being changed. The change gets a reference into that document, and an empty string from it
    // means there is no refusal.
    return writeStore(path, op, [&](StoreDocument &document) {
        const int i = macroPosition(document.macros, index);
        // A missing macro is refused before change is called, so the change functions can rely on
        // a macro that exists.
        if (i < 0)
            return QStringLiteral("no macro %1").arg(index);
        return change(document.macros[i]);
    });
}

} // namespace

// ---------------------------------------------------------------------------

QString checkMacroEvent(const MacroEvent &event)
{
    // The comparison is exact and case-sensitive: "Key" is refused. The quoted text is cut to 32
    // characters to keep the message short.
    if (event.type != QLatin1String("key") && event.type != QLatin1String("mouse"))
        return QStringLiteral("event type \"%1\" is neither key nor mouse").arg(event.type.left(32));
    if (event.operateExplain != QLatin1String("down") && event.operateExplain != QLatin1String("up"))
        return QStringLiteral("event direction \"%1\" is neither down nor up").arg(event.operateExplain.left(32));
    // Only the mark has no upper check, because an int cannot exceed MaxMark.
    if (event.mark < 0 || event.delay < 0 || event.delay > MaxDelay || event.keyCode < 0
        || event.keyCode > MaxEventCode)
        return QStringLiteral("event number out of range");
    // The last check supplies the result, empty when the event is fit to store. Type and direction
    // need no such text check, since they have already been matched against fixed words.
    return textProblem(event.codeName, "the event name");
}

// Caller records hold their numbers as text, so each is parsed against its range before the event
// as a whole is checked. When this returns false the event may be partly filled and must not be
// used.
bool macroEventFromRecord(const macroEventInfoStu &record, MacroEvent *event, QString *error)
{
    if (!parseInt(fieldText(record.mark), 0, MaxMark, &event->mark)) {
        *error = QStringLiteral("mark \"%1\" is not a number").arg(fieldText(record.mark).left(32));
        return false;
    }
    // Both ends are allowed: a delay of 65535 passes and 65536 is refused.
    if (!parseInt(fieldText(record.delay), 0, MaxDelay, &event->delay)) {
        *error = QStringLiteral("delay \"%1\" is not a number from 0 to %2")
                     .arg(fieldText(record.delay))
                     .arg(MaxDelay);
        return false;
    }
    if (!parseInt(fieldText(record.keyCode), 0, MaxEventCode, &event->keyCode)) {
        *error = QStringLiteral("code \"%1\" is not a number from 0 to %2")
                     .arg(fieldText(record.keyCode))
                     .arg(MaxEventCode);
        return false;
    }
    // The three texts are copied unchecked here; checkMacroEvent below judges them, so the call
    // has to come after these lines.
    event->type = fieldText(record.type);
    event->codeName = fieldText(record.codeName);
    event->operateExplain = fieldText(record.operateExplain);
    *error = checkMacroEvent(*event);
    // The error string doubles as the result, so a success also clears whatever the caller's
    // string held before.
    return error->isEmpty();
}

// The reverse of macroEventFromRecord: numbers go out as decimal text, in the form the parser
// there takes back.
macroEventInfoStu macroEventToRecord(const MacroEvent &event)
{
    macroEventInfoStu record;
    copyToField(record.mark, QString::number(event.mark));
    copyToField(record.delay, QString::number(event.delay));
    copyToField(record.type, event.type);
    copyToField(record.keyCode, QString::number(event.keyCode));
    copyToField(record.codeName, event.codeName);
    copyToField(record.operateExplain, event.operateExplain);
    return record;
}

// Reads the macro's own attributes first, then its items one by one. Outside strict mode a bad
// item costs only that event, so the result may be true for a macro that lost some of its events.
bool readMacro(ReadContext &context, Macro *macro)
{
    QXmlStreamReader &xml = context.xml();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!context.integer(attributes, "index", 0, MaxIndex, &macro->index)
        || !context.text(attributes, "name", &macro->name)) {
        // The skip consumes the rest of the macro element, its items included, so the function
        // must return here and not enter the loop.
        context.skip(QStringLiteral("macro: %1").arg(context.lastProblem()));
        return false;
    }
    // Counts the "down" events kept so far, for the separate limit on presses in an import.
    int presses = 0;
    // Ends at the macro's end tag or at an XML error. Each pass must leave the reader at the end
    // of the child element it began with, or the next call would look at the wrong level.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("item")) {
            context.skipUnknownElement(
                QStringLiteral("macro %1: unknown element %2").arg(macro->index).arg(xml.name().toString()));
            continue;
        }
        const QXmlStreamAttributes item = xml.attributes();
        MacroEvent event;
        // The chain stops at the first attribute that fails, so lastProblem() describes that one.
        if (!context.integer(item, "mark", 0, MaxMark, &event.mark)
            || !context.integer(item, "delay", 0, MaxDelay, &event.delay)
            || !context.text(item, "type", &event.type)
            || !context.integer(item, "keyCode", 0, MaxEventCode, &event.keyCode)
            || !context.text(item, "codeName", &event.codeName)
            || !context.text(item, "operateExplain", &event.operateExplain)) {
            context.skip(QStringLiteral("macro %1: event: %2").arg(macro->index).arg(context.lastProblem()));
            continue;
        }
        // The number ranges were settled by the attribute readers; what this adds is the check of
        // the type and direction words and of the event name.
        const QString problem = checkMacroEvent(event);
        if (!problem.isEmpty()) {
            context.skip(QStringLiteral("macro %1: %2").arg(macro->index).arg(problem));
            continue;
        }
        // Added before the limits are tested, so both counts include this event: an import with
        // exactly the allowed number passes, and one more fails.
        macro->events.append(event);
        presses += event.operateExplain == QLatin1String("down") ? 1 : 0;
        // An import takes no macro longer than the editor makes one.
        const bool tooManyEvents = macro->events.size() > DROVIK_XML_MAX_MACRO_EVENTS;
        // Only strict reads apply the limits; a macro in an ordinary store is loaded at whatever
        // length it has.
        if (context.strict() && (tooManyEvents || presses > DROVIK_XML_MAX_MACRO_PRESSES)) {
            ReadProblem beyond = readProblem(DROVIK_IMPORT_PROBLEM_MACRO_LIMIT, QStringLiteral("macro"), macro->index);
            // If one event breaks both limits, the event limit is the one reported, and field and
            // max are chosen by the same flag so that they agree.
            beyond.field = tooManyEvents ? QStringLiteral("events") : QStringLiteral("presses");
            beyond.max = tooManyEvents ? DROVIK_XML_MAX_MACRO_EVENTS : DROVIK_XML_MAX_MACRO_PRESSES;
            context.skip(beyond, QStringLiteral("macro %1 has more than %2 %3")
                                     .arg(macro->index)
                                     .arg(beyond.max)
                                     .arg(beyond.field));
            // The item is already consumed by skip(). Falling through to skipCurrentElement()
            // would swallow the rest of the macro.
            continue;
        }
        // All data of an item sits in its attributes, so this only moves to its end tag, passing
        // over any child elements.
        xml.skipCurrentElement();
    }
    // The loop also stops when the XML breaks off, and only this check tells that from a proper
    // end of the macro.
    return !xml.hasError();
}

// Element and attribute names must stay the same as those readMacro asks for, or saved events
// would be left out at the next load. A macro without events is written as an element without
// items and reads back with an empty list.
void writeMacro(XmlWriter &xml, const Macro &macro)
{
    xml.writeStartElement("macro");
    xml.writeAttribute("index", macro.index);
    xml.writeAttribute("name", macro.name);
    for (const MacroEvent &event : macro.events) {
        xml.writeStartElement("item");
        xml.writeAttribute("mark", event.mark);
        xml.writeAttribute("delay", event.delay);
        xml.writeAttribute("type", event.type);
        xml.writeAttribute("keyCode", event.keyCode);
        xml.writeAttribute("codeName", event.codeName);
        xml.writeAttribute("operateExplain", event.operateExplain);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace DrovikXml

using namespace DrovikXml;

// ---------------------------------------------------------------------------
// The macro library

bool CDrovikXML_SelectMacroAllNodes(const char *path, macroNodeList *macros)
{
    if (!macros)
        return refuse("SelectMacroAllNodes", path, QStringLiteral("no list given"));
    // Cleared before the read, so a failed read does not leave entries of an earlier call in the
    // list.
    macros->clear();
    return readStore(path, "SelectMacroAllNodes", [&](const StoreDocument &document) {
        for (const Macro &macro : document.macros)
            macros->emplace_back(std::to_string(macro.index), toStdString(macro.name));
    });
}

bool CDrovikXML_SelectMacroAllNodes(const char *path, macroNodeMap *macros)
{
    if (!macros)
        return refuse("SelectMacroAllNodes", path, QStringLiteral("no map given"));
    macros->clear();
    // Keyed by the index as text. Should two macros share an index, the later name replaces the
    // earlier one here, while the list version returns both.
    return readStore(path, "SelectMacroAllNodes", [&](const StoreDocument &document) {
        for (const Macro &macro : document.macros)
            (*macros)[std::to_string(macro.index)] = toStdString(macro.name);
    });
}

namespace {

// Common path of both create functions. Index, name and events are checked in full before
// writeStore is called, so a bad argument does not reach the store.
int createMacro(const char *op, const char *path, const char *macroIndex, const char *name,
                const macroEventList &events)
{
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return -1;
    const QString macroName = argText(name);
    const QString problem = textProblem(macroName, "the macro name");
    if (!problem.isEmpty())
        return failure(op, path, problem);
    Macro macro;
    macro.index = index;
    macro.name = macroName;
    QString error;
    if (!eventsFromList(events, &macro.events, &error))
        return failure(op, path, error);
    return status(writeStore(path, op, [&](StoreDocument &document) {
        // Checked inside the write, against the document that will receive the macro. An existing
        // macro is refused, not overwritten.
        if (macroPosition(document.macros, index) >= 0)
            return QStringLiteral("macro %1 exists").arg(index);
        if (document.macros.size() >= DROVIK_XML_MAX_MACROS)
            return QStringLiteral("the library holds %1 macros").arg(DROVIK_XML_MAX_MACROS);
        // Finds the first macro whose index is not below the new one: with 1, 4 and 9 present, a
        // new 6 goes before 9. The search needs the list in ascending index order, and inserting
        // at this place keeps it so.
        auto at = std::lower_bound(document.macros.begin(), document.macros.end(), index,
                                   [](const Macro &m, int i) { return m.index < i; });
        document.macros.insert(at, macro);
        return QString();
    }));
}

} // namespace

int CDrovikXML_CreateMacroXmlParentNode(const char *path, const char *macroIndex, const char *name)
{
    // The empty list passes the event conversion trivially, so the macro starts without events;
    // they can be added later with AddKeyOrMouseEventItem.
    return createMacro("CreateMacroXmlParentNode", path, macroIndex, name, {});
}

int CDrovikXML_CreateMacroWithEvents(const char *path, const char *macroIndex, const char *name, macroEventList events)
{
    return createMacro("CreateMacroWithEvents", path, macroIndex, name, events);
}

// Removes the macro from the library only; copies held by profiles stay as they are.
int CDrovikXML_DeleteMacroNode(const char *path, const char *macroIndex)
{
    const char *op = "DeleteMacroNode";
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return -1;
    return status(writeStore(path, op, [&](StoreDocument &document) {
        const int i = macroPosition(document.macros, index);
        // A missing macro is a refusal here, unlike in DeleteProFileBindMacroNode, where a missing
        // copy counts as done.
        if (i < 0)
            return QStringLiteral("no macro %1").arg(index);
        // Removal keeps the others in order, which the sorted insert in createMacro depends on.
        document.macros.remove(i);
        return QString();
    }));
}

bool CDrovikXML_ModifyMacroNodeName(const char *path, const char *macroIndex, const char *name)
{
    const char *op = "ModifyMacroNodeName";
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return false;
    const QString macroName = argText(name);
    const QString problem = textProblem(macroName, "the macro name");
    if (!problem.isEmpty())
        return refuse(op, path, problem);
    // Only the name changes. The index stays, and with it the macro's place in the sorted list.
    // Names are not compared with those of other macros, so two may be equal.
    return changeMacro(path, op, index, [&](Macro &macro) {
        macro.name = macroName;
        return QString();
    });
}

// Despite the name this is an exact, case-sensitive match of the whole name: "Copy" finds neither
// "copy" nor "Copy 2". The outcome of the read is not passed on, so false can also mean that the
// store could not be read.
bool CDrovikXML_IsExistenceSelectMacroNodeLikeName(const char *path, const char *name)
{
    const QString wanted = argText(name);
    bool found = false;
    readStore(path, "IsExistenceSelectMacroNodeLikeName", [&](const StoreDocument &document) {
        for (const Macro &macro : document.macros)
            found = found || macro.name == wanted;
    });
    return found;
}

bool CDrovikXML_SelectAllKeyOrMouseEvent(const char *path, const char *macroIndex,
                                         macroEventList *events)
{
    const char *op = "SelectAllKeyOrMouseEvent";
    if (!events)
        return refuse(op, path, QStringLiteral("no list given"));
    events->clear();
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return false;
    // Set only when the macro is present, so a macro without events gives true with an empty list,
    // while a missing macro gives false.
    bool found = false;
    const bool read = readStore(path, op, [&](const StoreDocument &document) {
        const int i = macroPosition(document.macros, index);
        if (i < 0)
            return;
        found = true;
        for (const MacroEvent &event : document.macros.at(i).events)
            events->push_back(macroEventToRecord(event));
    });
    // The message is for a store that was read but lacks the macro; after a failed read it would
    // name the wrong cause.
    if (read && !found)
        return refuse(op, path, QStringLiteral("no macro %1").arg(index));
    return found;
}

int CDrovikXML_AddKeyOrMouseEventItem(const char *path, macroEventList events, const char *macroIndex)
{
    const char *op = "AddKeyOrMouseEventItem";
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return -1;
    QVector<MacroEvent> added;
    QString error;
    // The whole list is converted before the store is opened, so one bad record means that none of
    // the events is added.
    if (!eventsFromList(events, &added, &error))
        return failure(op, path, error);
    return status(changeMacro(path, op, index, [&](Macro &macro) {
        // Appended after the existing events in the order given. Marks already in use are not
        // looked for, so the same mark can occur again.
        macro.events += added;
        return QString();
    }));
}

int CDrovikXML_ReplaceKeyOrMouseEventItem(const char *path, macroEventList events, const char *macroIndex)
{
    const char *op = "ReplaceKeyOrMouseEventItem";
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return -1;
    QVector<MacroEvent> replacement;
    QString error;
    if (!eventsFromList(events, &replacement, &error))
        return failure(op, path, error);
    return status(changeMacro(path, op, index, [&](Macro &macro) {
        // The old list is dropped as a whole, so an empty list from the caller clears the macro's
        // events while its index and name remain.
        macro.events = replacement;
        return QString();
    }));
}

// Mark and kind pick the event to replace; the record supplies all of its new content. The record
// may carry another mark or direction, in which case later calls must use those to find the event.
int CDrovikXML_UpdateEventItem(const char *path, const char *macroIndex, const char *mark, int kind,
                               macroEventInfoStu event)
{
    const char *op = "UpdateEventItem";
    int index = 0, eventMark = 0;
    if (!macroIndexArg(macroIndex, op, path, &index) || !markArg(mark, op, path, &eventMark))
        return -1;
    // Needed because directionText would take any value other than 0 as "up".
    if (kind != 0 && kind != 1)
        return failure(op, path, QStringLiteral("event kind %1 is neither 0 nor 1").arg(kind));
    MacroEvent replacement;
    QString error;
    if (!macroEventFromRecord(event, &replacement, &error))
        return failure(op, path, error);
    return status(changeMacro(path, op, index, [&](Macro &macro) {
        const int i = eventPosition(macro, eventMark, kind);
        if (i < 0)
            return QStringLiteral("macro %1 has no %2 event of mark %3")
                .arg(index)
                .arg(directionText(kind))
                .arg(eventMark);
        // Written in place, so the event keeps its position in the sequence.
        macro.events[i] = replacement;
        return QString();
    }));
}

// Takes no direction: all events with the mark go, the press together with its release. From 5
// down, 6 down, 5 up, deleting mark 5 leaves only 6 down.
int CDrovikXML_DeleteEventItem(const char *path, const char *macroIndex, const char *mark)
{
    const char *op = "DeleteEventItem";
    int index = 0, eventMark = 0;
    if (!macroIndexArg(macroIndex, op, path, &index) || !markArg(mark, op, path, &eventMark))
        return -1;
    return status(changeMacro(path, op, index, [&](Macro &macro) {
        // The size is kept to tell afterwards whether anything was removed; if not, the call is
        // refused.
        const int before = macro.events.size();
        // remove_if moves the remaining events forward in their old order, and erase then cuts off
        // the leftover tail.
        macro.events.erase(std::remove_if(macro.events.begin(), macro.events.end(),
                                          [&](const MacroEvent &e) { return e.mark == eventMark; }),
                           macro.events.end());
        if (macro.events.size() == before)
            return QStringLiteral("macro %1 has no event of mark %2").arg(index).arg(eventMark);
        return QString();
    }));
}

// Moves one event a single step, with direction 1 towards the start and 0 towards the end. Kind is
// a separate choice: it says whether the press or the release of the mark is meant.
int CDrovikXML_MacroEventItemUpOrDownOperate(const char *path, const char *macroIndex,
                                             const char *mark, int direction, int kind)
{
    const char *op = "MacroEventItemUpOrDownOperate";
    int index = 0, eventMark = 0;
    if (!macroIndexArg(macroIndex, op, path, &index) || !markArg(mark, op, path, &eventMark))
        return -1;
    if ((kind != 0 && kind != 1) || (direction != 0 && direction != 1))
        return failure(op, path, QStringLiteral("direction %1 or kind %2 is neither 0 nor 1").arg(direction).arg(kind));
    return status(changeMacro(path, op, index, [&](Macro &macro) {
        const int i = eventPosition(macro, eventMark, kind);
        if (i < 0)
            return QStringLiteral("macro %1 has no %2 event of mark %3")
                .arg(index)
                .arg(directionText(kind))
                .arg(eventMark);
        // For an event at position 2, direction 1 gives 1 and direction 0 gives 3.
        const int other = direction == 1 ? i - 1 : i + 1;
        // The first event moved up gives -1 and the last moved down gives the list size; both
        // would index outside the list in the swap below.
        if (other < 0 || other >= macro.events.size())
            return QStringLiteral("the event is already the %1 one").arg(direction == 1 ? "first" : "last");
        // Whole events change places, so each takes its delay and mark along.
        std::swap(macro.events[i], macro.events[other]);
        return QString();
    }));
}

// ---------------------------------------------------------------------------
// A profile's copies of macros

bool CDrovikXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *profileIndex,
                                                 const char *macroIndex, const char * /*nodeName*/,
                                                 macroEventList *events)
{
    const char *op = "ProFileMacroWithKeyInfoSelectAll";
    if (!events)
        return refuse(op, path, QStringLiteral("no list given"));
    events->clear();
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return false;
    bool found = false;
    // Looks only in this profile's own copies. Edits made to the library macro of the same index
    // do not show up here, since the library functions change just the library's list.
    const bool read = readProfileOf(path, op, profileIndex, [&](const Profile &profile) {
        const int i = macroPosition(profile.macroCopies, index);
        if (i < 0)
            return;
        found = true;
        for (const MacroEvent &event : profile.macroCopies.at(i).events)
            events->push_back(macroEventToRecord(event));
    });
    if (read && !found)
        return refuse(op, path, QStringLiteral("the profile holds no copy of macro %1").arg(index));
    return found;
}

int CDrovikXML_DeleteProFileBindMacroNode(const char *path, const char *profileIndex,
                                          const char *macroIndex, const char * /*nodeName*/)
{
    const char *op = "DeleteProFileBindMacroNode";
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return -1;
    // A read comes first so that a profile without the copy returns 0 and no write is begun.
    bool held = false;
    if (!readProfileOf(path, op, profileIndex,
                       [&](const Profile &profile) { held = macroPosition(profile.macroCopies, index) >= 0; }))
        return -1;
    if (!held)
        return 0;
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // The position is looked up again because the earlier read saw a separate load of the
        // profile. If the copy is gone by now, that still counts as success.
        const int i = macroPosition(profile.macroCopies, index);
        if (i >= 0)
            profile.macroCopies.remove(i);
        return QString();
    }));
}

int CDrovikXML_AddProFileBindMacroItem(const char *path, const char *profileIndex,
                                       macroEventList events, const char *macroIndex,
                                       const char *nodeName)
{
    const char *op = "AddProFileBindMacroItem";
    int index = 0;
    if (!macroIndexArg(macroIndex, op, path, &index))
        return -1;
    Macro copy;
    copy.index = index;
    // A null or empty node name falls back to one made from the index, such as "Macro7" for index
    // 7.
    copy.name = nodeName && *nodeName ? argText(nodeName) : QStringLiteral("Macro%1").arg(index);
    QString error = textProblem(copy.name, "the node name");
    // The order matters: events are converted only when the name passed, so the error still holds
    // the name's problem when that is the cause.
    if (!error.isEmpty() || !eventsFromList(events, &copy.events, &error))
        return failure(op, path, error);
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // An existing copy is not replaced. To refresh one, call DeleteProFileBindMacroNode first
        // and then add it again.
        if (macroPosition(profile.macroCopies, index) >= 0)
            return QStringLiteral("profile %1 already holds a copy of macro %2").arg(profile.index).arg(index);
        // Added at the end, not sorted by index as in the library; the copies are found by
        // macroPosition, which does not need an order.
        profile.macroCopies.append(copy);
        return QString();
    }));
}
