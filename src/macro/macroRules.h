#pragma once
// The rules of the macro library and of one macro's events, without
// widgets: which index a new or imported macro takes, the limits every path
// (recording, insert, modify, import) keeps, the macro file of export and
// import, and the recorder that turns key and mouse events into a macro's
// events with their delays.

#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace macroRules {

constexpr int kMaxMacros = DROVIK_XML_MAX_MACROS; // macros in the library
constexpr int kMaxEvents = DROVIK_XML_MAX_MACRO_EVENTS;   // events of one macro
constexpr int kMaxPresses = DROVIK_XML_MAX_MACRO_PRESSES; // "down" events of one macro
constexpr int kMaxDelay = 65535;                  // ms before one event
// Largest macro file that import reads; an exported macro of 40 events
// takes about 6 KiB.
constexpr qint64 kMaxImportBytes = 256 * 1024;

// Mouse messages of the events.
enum MouseMessage : int {
    LeftDown = 513,
    LeftUp = 514,
    RightDown = 516,
    RightUp = 517,
    MiddleDown = 519,
    MiddleUp = 520,
};

// ---- records -------------------------------------------------------------------------

// One event as the store keeps it; texts are cut at their field's size
// without splitting a character.
macroEventInfoStu eventRecord(int mark, int delay, const QString &type, int keyCode, const QString &codeName,
                              const QString &direction);
// A field of a record as text (codeName as UTF-8, the others as Latin-1).
QString fieldText(const char *field, int size);
#define MACRO_FIELD(record, field) macroRules::fieldText((record).field, int(sizeof((record).field)))

int markOf(const macroEventInfoStu &event);
int delayOf(const macroEventInfoStu &event);
bool isPress(const macroEventInfoStu &event);

// The name of a mouse event's button ("Left Click", "Center Click",
// "Right Click"), empty for other messages.
QString mouseButtonName(int message);
// The message of the button for a press or release; 0 for an unknown name.
int mouseMessage(const QString &buttonName, bool press);

// ---- the library -----------------------------------------------------------------------

// Index of a new macro: the lowest free index from 1; -1 when the library
// is full.
int newMacroIndex(const macroNodeList &macros);
// Index of an imported macro: the last (highest) index plus 1, 1 for an
// empty library; -1 when the library is full.
int importMacroIndex(const macroNodeList &macros);
// The highest mark of the events plus 1; 0 without events.
int nextEventMark(const macroEventList &events);

// ---- limits ----------------------------------------------------------------------------

enum class Limit {
    Kept,
    TooManyEvents,  // more than kMaxEvents
    TooManyPresses, // more than kMaxPresses
};
Limit checkLimits(int events, int presses);
Limit checkLimits(const macroEventList &events);
int pressCount(const macroEventList &events);

// ---- macro files -----------------------------------------------------------------------

// A file name for the macro's export, made from its name as every export's
// is (exportFiles::fileName: one file name of at most 255 bytes, cut
// between characters); an empty result gives "Macro". Ends with ".xml".
QString exportFileName(const QString &macroName);
// The name an imported macro takes from its file's name: the file name
// without its folder, cut before its first ".".
QString importMacroName(const QString &filePath);

// The macro file: the macro's index, name and events.
QByteArray writeMacroFile(int index, const QString &name, const macroEventList &events);

struct ImportResult
{
    bool ok = false;
    QString error; // translated; says what is wrong and where
    macroEventList events;
};
// Reads a macro file strictly: well-formed XML, one Parameters root holding
// one macro, every item with all six attributes valid (mark, delay 0 to
// 65535, type "key" with a key code or "mouse" with a button message, a
// name that fits its field, "down" or "up", each press released at most
// once and after it), within the limits of a macro.
ImportResult readMacroFile(const QByteArray &data);

// ---- recording -------------------------------------------------------------------------

// The virtual key of a hook event in the form the virtual-key map uses:
// the keys without a key of their own (scan-code-dependent 255, 0xC1,
// 0xEB) get their placeholders, then Enter and the keypad as the key
// capture reads them.
int recordedVirtualKey(int virtualKey, int scanCode, int hookFlag);

// Turns the key and mouse events of one recording into events of a macro.
// Delays are the differences of the events' time stamps (the X server's,
// in ms), so they do not depend on when the events are handled; the first
// event of a recording has delay 0.
class Recorder
{
public:
    enum DelayMode { RecordedDelay = 0, NoDelay = 1, DefaultDelay = 2 };
    enum class Outcome {
        Added,
        Ignored,      // not recorded (a release whose press was not)
        LimitReached, // refused: the macro would exceed its limits
    };

    // Starts a recording into a macro that holds storedEvents events, of
    // which storedPresses are presses, and whose next free mark is
    // nextMark. Forgets the presses of earlier recordings.
    void start(int nextMark, int storedEvents, int storedPresses, DelayMode mode, int defaultDelay);

    Outcome keyEvent(int keyCode, const QString &name, bool press, quint32 time);
    // A mouse message (513 to 520); other messages are ignored.
    Outcome mouseEvent(int message, quint32 time);

    const macroEventList &events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    Outcome press(const QString &type, int code, const QString &name, quint32 time);
    Outcome release(const QString &type, int pressCode, int code, const QString &name, quint32 time);
    int nextDelay(quint32 time);

    macroEventList m_events;
    QMap<QString, int> m_pendingMarks; // "key:<code>" or "mouse:<press message>" -> mark
    int m_markCounter = 0;
    int m_storedEvents = 0;
    int m_storedPresses = 0;
    int m_presses = 0;
    bool m_haveTime = false;
    quint32 m_lastTime = 0;
    DelayMode m_mode = RecordedDelay;
    int m_defaultDelay = 0;
};

} // namespace macroRules
