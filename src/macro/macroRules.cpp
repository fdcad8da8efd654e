/*
 * Holds the rules for macros apart from the library file: how an event record is built and read,
 * which index or mark comes next, and how many events fit. It also writes and reads macro files
 * and records live input. Imported and recorded events are both built by eventRecord and measured
 * by checkLimits, so they come out in the same form under the same limits. A press and its release
 * are tied together by a shared mark, which the importer checks and Recorder assigns. A Recorder
 * needs start before its first event.
 */
#include "macro/macroRules.h"

#include "keyBindings/keyCaptureRouting.h"
#include "util/exportFileName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstring>

namespace macroRules {

namespace {

// The texts are shown on the macro page and translated in its context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DMacroPage)
};

// Copies text into a field: at most size - 1 bytes, never half a UTF-8
// character, always NUL-terminated.
void copyField(char *field, int size, const QByteArray &bytes)
{
    // When the text is cut, the first byte left out decides: if it continues a character, the cut
    // moves back to that character's start. With size 4 and the bytes 61 62 C3 A9, length starts
    // at 3, byte 3 (A9) is a continuation, so length becomes 2 and "ab" is stored.
    int length = std::min(int(bytes.size()), size - 1);
    while (length > 0 && length < bytes.size() && (uchar(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    // Zeroing the whole field supplies the terminator and leaves no uninitialised bytes in the
    // record.
    std::memset(field, 0, size_t(size));
    std::memcpy(field, bytes.constData(), size_t(length));
}

// Ten digits are enough for the largest int and cannot overflow the 64-bit conversion, so the
// range is checked before the value is narrowed. On failure *value is left untouched.
bool parseNumber(const QStringRef &text, int low, int high, int *value)
{
    // Decimal digits only: no sign, no blanks, no base prefixes.
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < low || number > high)
        return false;
    *value = int(number);
    return true;
}

bool isMouseMessage(int code)
{
    return !mouseButtonName(code).isEmpty();
}

} // namespace

// ---- records ---------------------------------------------------------------------------

macroEventInfoStu eventRecord(int mark, int delay, const QString &type, int keyCode, const QString &codeName,
                              const QString &direction)
{
    macroEventInfoStu record;
    copyField(record.mark, sizeof record.mark, QByteArray::number(mark));
    copyField(record.delay, sizeof record.delay, QByteArray::number(delay));
    copyField(record.type, sizeof record.type, type.toLatin1());
    copyField(record.keyCode, sizeof record.keyCode, QByteArray::number(keyCode));
    // The name is the only field that can hold text beyond ASCII, and it is cut to fit if too
    // long. readItem refuses such a name beforehand, while a recorded one is shortened here.
    copyField(record.codeName, sizeof record.codeName, codeName.toUtf8());
    copyField(record.operateExplain, sizeof record.operateExplain, direction.toLatin1());
    return record;
}

QString fieldText(const char *field, int size)
{
    // The length is bounded by the field's size, so a field without a terminator is not read past
    // its end.
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

int markOf(const macroEventInfoStu &event)
{
    // Text that is not a number gives 0, which is also a valid mark.
    return MACRO_FIELD(event, mark).toInt();
}

int delayOf(const macroEventInfoStu &event)
{
    return MACRO_FIELD(event, delay).toInt();
}

bool isPress(const macroEventInfoStu &event)
{
    // Any text other than "down" counts as a release.
    return MACRO_FIELD(event, operateExplain) == QLatin1String("down");
}

QString mouseButtonName(int message)
{
    switch (message) {
    case LeftDown:
    case LeftUp:
        return QStringLiteral("Left Click");
    case RightDown:
    case RightUp:
        return QStringLiteral("Right Click");
    case MiddleDown:
    case MiddleUp:
        return QStringLiteral("Center Click");
    default:
        return QString();
    }
}

int mouseMessage(const QString &buttonName, bool press)
{
    int down = 0;
    if (buttonName.contains(QLatin1String("Left")))
        down = LeftDown;
    else if (buttonName.contains(QLatin1String("Center")))
        down = MiddleDown;
    else if (buttonName.contains(QLatin1String("Right")))
        down = RightDown;
    else
        return 0;
    // Each release code is one above its press code, for example 513 and 514. An unknown button
    // has already returned 0, which is no mouse code.
    return press ? down : down + 1;
}

// ---- the library -------------------------------------------------------------------------

int newMacroIndex(const macroNodeList &macros)
{
    // The limit is on the number of macros, not on the highest index.
    if (int(macros.size()) >= kMaxMacros)
        return -1;
    QSet<int> used;
    for (const auto &macro : macros)
        used.insert(std::atoi(macro.first.c_str()));
    // Indexes start at 1, and gaps are reused: 1, 2 and 4 give 3. An index text that is not a
    // number reads as 0 and so blocks nothing.
    int index = 1;
    while (used.contains(index))
        ++index;
    return index;
}

int importMacroIndex(const macroNodeList &macros)
{
    if (int(macros.size()) >= kMaxMacros)
        return -1;
    // Unlike newMacroIndex this leaves gaps alone: 1, 2 and 4 give 5, and an empty library gives
    // 1.
    int last = 0;
    for (const auto &macro : macros)
        last = std::max(last, std::atoi(macro.first.c_str()));
    return last + 1;
}

int nextEventMark(const macroEventList &events)
{
    // Starting from -1 makes the first mark of an empty macro 0.
    int highest = -1;
    for (const macroEventInfoStu &event : events)
        highest = std::max(highest, markOf(event));
    return highest + 1;
}

// ---- limits --------------------------------------------------------------------------------

Limit checkLimits(int events, int presses)
{
    // Reaching a limit exactly is allowed. The event limit is tested first, so it is the one
    // reported when both are exceeded.
    if (events > kMaxEvents)
        return Limit::TooManyEvents;
    if (presses > kMaxPresses)
        return Limit::TooManyPresses;
    return Limit::Kept;
}

int pressCount(const macroEventList &events)
{
    return int(std::count_if(events.begin(), events.end(), [](const macroEventInfoStu &e) { return isPress(e); }));
}

Limit checkLimits(const macroEventList &events)
{
    return checkLimits(int(events.size()), pressCount(events));
}

// ---- macro files -----------------------------------------------------------------------------

QString exportFileName(const QString &macroName)
{
    return exportFiles::fileName(macroName, QStringLiteral("Macro"));
}

QString importMacroName(const QString &filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    // The name ends at the first dot, not the last: "combo.v2.xml" gives "combo", and ".xml" gives
    // an empty name.
    const int dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// Writes the layout that readMacroFile accepts: Parameters, one macro in it, and one empty item
// element per event. Element names, nesting and attribute names must change in both functions
// together. The fields are written as stored; checking them is left to the reader.
QByteArray writeMacroFile(int index, const QString &name, const macroEventList &events)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Parameters"));
    xml.writeAttribute(QStringLiteral("profileIndex"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("macro"));
    xml.writeAttribute(QStringLiteral("index"), QString::number(index));
    xml.writeAttribute(QStringLiteral("name"), name);
    for (const macroEventInfoStu &event : events) {
        xml.writeEmptyElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("mark"), MACRO_FIELD(event, mark));
        xml.writeAttribute(QStringLiteral("delay"), MACRO_FIELD(event, delay));
        xml.writeAttribute(QStringLiteral("type"), MACRO_FIELD(event, type));
        xml.writeAttribute(QStringLiteral("keyCode"), MACRO_FIELD(event, keyCode));
        xml.writeAttribute(QStringLiteral("codeName"), MACRO_FIELD(event, codeName));
        xml.writeAttribute(QStringLiteral("operateExplain"), MACRO_FIELD(event, operateExplain));
    }
    xml.writeEndElement();
    // Only macro was closed explicitly; this call also closes the open Parameters element.
    xml.writeEndDocument();
    return data;
}

namespace {

// One item of a macro file; error says what is wrong with it.
bool readItem(const QXmlStreamAttributes &attributes, macroEventInfoStu *event, QString *error)
{
    static const char *const names[] = {"mark", "delay", "type", "keyCode", "codeName", "operateExplain"};
    // A missing attribute would read as an empty value, so presence is checked first to give the
    // message that names it.
    for (const char *name : names) {
        if (!attributes.hasAttribute(QLatin1String(name))) {
            *error = Texts::tr("the attribute \"%1\" is missing").arg(QLatin1String(name));
            return false;
        }
    }
    int mark = 0, delay = 0, code = 0;
    if (!parseNumber(attributes.value(QLatin1String("mark")), 0, 2147483647, &mark)) {
        *error = Texts::tr("the mark is not a number");
        return false;
    }
    if (!parseNumber(attributes.value(QLatin1String("delay")), 0, kMaxDelay, &delay)) {
        *error = Texts::tr("the delay is not a number from 0 to %1").arg(kMaxDelay);
        return false;
    }
    const QString type = attributes.value(QLatin1String("type")).toString();
    if (type != QLatin1String("key") && type != QLatin1String("mouse")) {
        *error = Texts::tr("the type is neither key nor mouse");
        return false;
    }
    // A mouse code must also be one of the six button codes. The test for press or release further
    // down relies on that, as its arithmetic means nothing for other numbers.
    if (!parseNumber(attributes.value(QLatin1String("keyCode")), 0, 65535, &code)
        || (type == QLatin1String("mouse") && !isMouseMessage(code))) {
        *error = Texts::tr("the key code is not valid");
        return false;
    }
    const QString direction = attributes.value(QLatin1String("operateExplain")).toString();
    if (direction != QLatin1String("down") && direction != QLatin1String("up")) {
        *error = Texts::tr("the operation is neither down nor up");
        return false;
    }
    // Press codes divide by 3 and release codes do not. The code 514 with "down" compares false
    // with true and is refused.
    if (type == QLatin1String("mouse") && (code % 3 == 0) != (direction == QLatin1String("down"))) {
        // 513, 516 and 519 press a button; 514, 517 and 520 release it.
        *error = Texts::tr("the mouse code does not match the operation");
        return false;
    }
    const QString name = attributes.value(QLatin1String("codeName")).toString();
    // The length is counted in UTF-8 bytes, and an equal size is refused too because the
    // terminator needs the last byte. A name that passes is therefore stored uncut.
    if (name.toUtf8().size() >= int(sizeof(event->codeName))) {
        *error = Texts::tr("the name is too long");
        return false;
    }
    // Well-formed XML can still carry a tab or line break in an attribute through a character
    // reference, so the parser alone does not keep them out.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            *error = Texts::tr("the name holds control characters");
            return false;
        }
    }
    *event = eventRecord(mark, delay, type, code, name, direction);
    return true;
}

} // namespace

// Reads a macro file as all or nothing: the first problem ends the loop, and the result then holds
// an error and no events. The parser's own errors, the macro count and the limits are judged after
// the loop, each only if nothing was found before.
ImportResult readMacroFile(const QByteArray &data)
{
    ImportResult result;
    // Tested before parsing, so an oversized file costs no parsing work.
    if (data.size() > kMaxImportBytes) {
        result.error = Texts::tr("the file is larger than %1 KiB").arg(kMaxImportBytes / 1024);
        return result;
    }
    QXmlStreamReader xml(data);
    int macros = 0;
    int items = 0;
    QMap<int, int> pressed; // mark -> 1 pressed, 2 released
    QString problem;
    int depth = 0;
    while (problem.isEmpty() && !xml.atEnd()) {
        xml.readNext();
        // Refusing the document type stops custom entities before they can be declared and
        // expanded. The predefined ones, such as the ampersand, arrive as plain text and still
        // work.
        if (xml.isDTD() || xml.isEntityReference()) {
            problem = Texts::tr("document type declarations are not allowed");
            break;
        }
        // Depth counts the open elements: Parameters is 1, macro 2, item 3. An empty item is
        // reported as a start and an end, so depth goes from 2 to 3 and back before the next item.
        if (xml.isEndElement())
            --depth;
        if (!xml.isStartElement())
            continue;
        ++depth;
        const QStringRef name = xml.name();
        // Parameters holds one macro, which holds the items.
        if (depth == 1 && name == QLatin1String("Parameters"))
            continue;
        if (depth == 2 && name == QLatin1String("macro")) {
            if (++macros > 1)
                problem = Texts::tr("the file holds more than one macro");
            continue;
        }
        // This also refuses an item inside an item, which would be at depth 4, and a known element
        // at the wrong level.
        if (depth != 3 || name != QLatin1String("item")) {
            problem = Texts::tr("unexpected element \"%1\"").arg(name.toString());
            continue;
        }
        ++items;
        macroEventInfoStu event;
        QString error;
        if (!readItem(xml.attributes(), &event, &error)) {
            problem = Texts::tr("event %1: %2").arg(items).arg(error);
            continue;
        }
        const int mark = markOf(event);
        // A mark runs from 0 (unseen) to 1 to 2. A press needs 0 and a release needs 1, so a
        // release without a press is refused, and so is a mark pressed again after its release.
        const int state = pressed.value(mark, 0);
        if (isPress(event) ? state != 0 : state != 1) {
            problem = Texts::tr("event %1: the press and release of mark %2 do not pair").arg(items).arg(mark);
            continue;
        }
        pressed[mark] = isPress(event) ? 1 : 2;
        result.events.push_back(event);
    }
    // A parser error also ends the loop through atEnd, so it has to be asked for here. A problem
    // already found is kept, as it is more specific.
    if (problem.isEmpty() && xml.hasError())
        problem = Texts::tr("the file is not well-formed XML (line %1: %2)").arg(xml.lineNumber()).arg(xml.errorString());
    // More than one macro was reported inside the loop, so only a count of 0 gets here.
    if (problem.isEmpty() && macros != 1)
        problem = Texts::tr("the file holds no macro");
    if (problem.isEmpty()) {
        switch (checkLimits(result.events)) {
        case Limit::TooManyEvents:
            problem = Texts::tr("the macro has more than %1 events").arg(kMaxEvents);
            break;
        case Limit::TooManyPresses:
            problem = Texts::tr("the macro has more than %1 presses").arg(kMaxPresses);
            break;
        case Limit::Kept:
            break;
        }
    }
    if (!problem.isEmpty()) {
        result.events.clear();
        result.error = problem;
        return result;
    }
    result.ok = true;
    return result;
}

// ---- recording -------------------------------------------------------------------------------

int recordedVirtualKey(int virtualKey, int scanCode, int hookFlag)
{
    // These keys share the virtual key 0xFF, and the scan code tells them apart; an unlisted scan
    // code leaves 0xFF as it is. The cases above the last line return before the general
    // remapping, which sees only the other keys.
    if (virtualKey == 0xFF) {
        switch (scanCode) {
        case 0x7D: return 981;
        case 0x79: return 987;
        case 0x70: return 988;
        default: return virtualKey;
        }
    }
    if (virtualKey == 0xC1)
        return 984;
    if (virtualKey == 0xEB)
        return 986;
    return keyCapture::remappedVirtualKey(virtualKey, hookFlag);
}

// Begins a recording and drops whatever the previous one held, including keys still down. The
// stored counts are those of the events the macro already has, so that press measures the limits
// against old and new events together. The counter is raised before use: with nextMark 5 the first
// press gets mark 6.
void Recorder::start(int nextMark, int storedEvents, int storedPresses, DelayMode mode, int defaultDelay)
{
    m_events.clear();
    m_pendingMarks.clear();
    m_markCounter = nextMark;
    m_storedEvents = storedEvents;
    m_storedPresses = storedPresses;
    m_presses = 0;
    m_haveTime = false;
    m_lastTime = 0;
    m_mode = mode;
    m_defaultDelay = qBound(0, defaultDelay, kMaxDelay);
}

// Called once for each recorded event, since it also moves the reference time. Ignored events do
// not call it, so their time counts towards the next recorded one. The first event has no
// predecessor and measures 0. Across the wrap, a last time of 4294967290 and a time of 10 give 16.
int Recorder::nextDelay(quint32 time)
{
    // The time stamps are 32-bit milliseconds; the difference survives
    // their wrap-around.
    const quint32 measured = m_haveTime ? quint32(time - m_lastTime) : 0u;
    m_haveTime = true;
    m_lastTime = time;
    switch (m_mode) {
    case NoDelay:
        return 0;
    case DefaultDelay:
        return m_defaultDelay;
    case RecordedDelay:
        break;
    }
    // The cap is applied while the value is still unsigned; a large difference converted to int
    // first could turn negative.
    return int(std::min<quint32>(measured, quint32(kMaxDelay)));
}

Recorder::Outcome Recorder::press(const QString &type, int code, const QString &name, quint32 time)
{
    // The type is part of the key, so a key code and a mouse code with the same number are held
    // separately, as in "key:513" and "mouse:513".
    const QString key = type + QLatin1Char(':') + QString::number(code);
    if (m_pendingMarks.contains(key))
        return Outcome::Ignored; // still held: the hook reports a held key once
    // A press is taken only with room for its release, so that every
    // recorded press can be released.
    const int events = m_storedEvents + int(m_events.size());
    if (checkLimits(events + 2, m_storedPresses + m_presses + 1) != Limit::Kept)
        return Outcome::LimitReached;
    // Nothing has changed up to here, so a refused press leaves no pending mark and its release is
    // later ignored.
    ++m_markCounter;
    ++m_presses;
    m_pendingMarks.insert(key, m_markCounter);
    m_events.push_back(eventRecord(m_markCounter, nextDelay(time), type, code, name, QStringLiteral("down")));
    return Outcome::Added;
}

Recorder::Outcome Recorder::release(const QString &type, int pressCode, int code, const QString &name, quint32 time)
{
    // The lookup uses the code of the press, because a mouse release has a code of its own; the
    // record below stores the release code.
    const QString key = type + QLatin1Char(':') + QString::number(pressCode);
    const auto found = m_pendingMarks.find(key);
    if (found == m_pendingMarks.end())
        return Outcome::Ignored; // pressed before the recording began, or refused
    const int mark = found.value();
    // With the mark gone, the same key can be pressed again and then gets a new mark.
    m_pendingMarks.erase(found);
    m_events.push_back(eventRecord(mark, nextDelay(time), type, code, name, QStringLiteral("up")));
    return Outcome::Added;
}

Recorder::Outcome Recorder::keyEvent(int keyCode, const QString &name, bool isPress, quint32 time)
{
    if (keyCode < 0)
        return Outcome::Ignored;
    const QString type = QStringLiteral("key");
    return isPress ? press(type, keyCode, name, time) : release(type, keyCode, keyCode, name, time);
}

Recorder::Outcome Recorder::mouseEvent(int message, quint32 time)
{
    const QString name = mouseButtonName(message);
    // Must come before the division test: 522 also divides by 3 but names no button.
    if (name.isEmpty())
        return Outcome::Ignored;
    const QString type = QStringLiteral("mouse");
    const bool isPressMessage = message % 3 == 0;
    // A release is matched by the code one below it: 514 looks for the press 513.
    return isPressMessage ? press(type, message, name, time) : release(type, message - 1, message, name, time);
}

} // namespace macroRules
