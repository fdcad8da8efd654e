#pragma once
// The in-memory model of one store file, and the readers and writers of its
// parts. Each part (profiles, bindings, macros, lights, custom lights,
// advanced keys, Snap Tap pairs, trigger data) has its own source file.
//
// File layout (root attribute "version" is the format version):
//
//   <drovikStore version="1" currentProfile="1">
//     <profile index="1" name="Profile1" running="1" synchronize="0">
//       <binding keyCode="4" keyName="A" type="0" count="1" subCode="1" value="5"/>
//       <macro index="3" name="Macro3"><item mark=".." delay=".." type=".."
//              keyCode=".." codeName=".." operateExplain=".."/></macro>
//       <light kind="0" mode="2" brightness=".." .../>
//       <lightInUse kind="0" mode="2"/>
//       <customLed index="0" name=".." isUsing="Using" usingFlagIndex="0">
//         <item keyCode=".." codeName=".." indexX=".." indexY=".." colorR=".."
//               colorG=".." colorB=".." transparentNum=".."/></customLed>
//       <desktopArea x=".." y=".." width=".." height=".."/>
//       <hardwareSensing sensingType=".." .../>
//       <functionLock altTab="0" altF4="0" shiftTab="0" windowsKey="1"/>
//       <sleepTime lightSeconds="600" keyboardMinutes="30"/>
//     </profile>
//     <macro index="1" name="..."><item .../></macro>
//     <seniorKeys><seniorKey id="1" name="DKS1" type="1" key1=".." ... values=".."/></seniorKeys>
//     <snapTap id="1" name="QZAP1" valid="1" mode="0" key1Code=".." .../>
//     <triggerData index="1" name="TriggerData1"><key keyCode=".." row=".." .../></triggerData>
//   </drovikStore>
//
// An exported profile is the same document with kind="profileExport", the
// keyboard model and exactly one profile.

#include "drovikSdkXml.h"
#include "XmlStoreWriter.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace DrovikXml {

constexpr int FormatVersion = 1;
constexpr int MaxIndex = 65535;        // profile, macro, trigger node indexes
constexpr int MaxKeyCode = 65535;
// A custom-light item names its key by the layout's code, which is -10 for
// the Fn key.
constexpr int MinCustomLightKeyCode = -10;
constexpr int MaxBindingValueBytes = int(sizeof(keyCustomEventInfo::value)) - 1;
constexpr int MaxSeniorKeyId = 2147483647;

struct Binding {
    int keyCode = 0;
    QString keyName;
    int type = 0;
    int count = 1;
    int subCode = 1;
    QString value;
};

struct MacroEvent {
    int mark = 0;
    int delay = 0;
    QString type;       // "key" or "mouse"
    int keyCode = 0;
    QString codeName;
    QString operateExplain; // "down" or "up"
};

struct Macro {
    int index = 0;
    QString name;
    QVector<MacroEvent> events;
};

struct CustomLightKey {
    int keyCode = 0;
    QString keyName;
    int row = 0;
    int column = 0;
    int r = 0;
    int g = 0;
    int b = 0;
    int alpha = 0;
};

struct CustomLightScheme {
    int index = 0;
    QString name;
    QString usingStatus;
    int usingFlagIndex = -1;
    QVector<CustomLightKey> keys;
};

struct LightInUse {
    int kind = 0;
    int mode = 0;
};

struct Profile {
    int index = 0;
    QString name;
    int running = 1;
    int synchronize = 0;
    QVector<Binding> bindings;
    QVector<Macro> macroCopies;
    QVector<colorInfoData> lights;
    QVector<LightInUse> lightsInUse;
    QVector<CustomLightScheme> schemes;
    std::optional<desktopAreaColorCollectInfo> desktopArea;
    std::optional<hardwareSensingInfoData> sensing;
    std::optional<std::array<int, 4>> functionLocks;
    std::optional<profileSleepTimeInfo> sleepTimes;
};

struct SeniorKey {
    int id = 0;
    QString name;
    int type = 0;
    std::array<QString, 4> keys;
    std::array<int, 22> values{};
};

struct SnapTapPair {
    int id = 0;
    QString name;
    int valid = 1;
    int mode = 0;
    int key1Code = 0;
    QString key1Name;
    int key2Code = 0;
    QString key2Name;
};

struct TriggerNode {
    int index = 0;
    QString name;
    QVector<axisTriggerDataStu> keys;
};

struct StoreDocument {
    QString kind;  // empty for a store, "profileExport" for an exported profile
    QString model; // keyboard model of an exported profile
    int currentProfile = -1;
    QVector<Profile> profiles;
    QVector<Macro> macros;
    bool hasSeniorKeyList = false;
    QVector<SeniorKey> seniorKeys;
    QVector<SnapTapPair> snapTapPairs;
    QVector<TriggerNode> triggerNodes;

    bool holdsData() const;
    Profile *profile(int index);
    const Profile *profile(int index) const;
};

// ---------------------------------------------------------------------------
// Reading

// What made a strict read fail, in parts the caller can name (the fields
// of DrovikProfileImportFault); detail is the reason in the log's words.
struct ReadProblem {
    DrovikProfileImportProblem kind = DROVIK_IMPORT_PROBLEM_NONE;
    int line = 0;
    QString element;
    QString field;
    QString text;
    QString keyName;
    int type = 0;
    qint64 number = 0;
    qint64 min = 0;
    qint64 max = 0;
    QString detail;
};

inline ReadProblem readProblem(DrovikProfileImportProblem kind, const QString &element = QString(),
                               qint64 number = 0)
{
    ReadProblem problem;
    problem.kind = kind;
    problem.element = element;
    problem.number = number;
    return problem;
}

// Shared by the readers of the parts. A record that fails validation is
// skipped and reported through skip(); in strict mode (imports) the first
// such record makes the whole read fail instead, and problem() says what
// it was.
class ReadContext
{
public:
    ReadContext(QXmlStreamReader &xml, bool strict) : m_xml(xml), m_strict(strict) {}

    QXmlStreamReader &xml() { return m_xml; }
    bool strict() const { return m_strict; }
    // Report a record that is left out; skips the rest of its element.
    void skip(const QString &reason);
    // The same for a record whose problem has a kind of its own (its line,
    // element and detail are filled in when not set).
    void skip(ReadProblem problem, const QString &reason);
    // The same for an element that does not belong where it is.
    void skipUnknownElement(const QString &reason);
    const QStringList &skipped() const { return m_skipped; }
    // In strict mode: the first problem met (kind NONE when none was).
    const ReadProblem &problem() const { return m_first; }

    // Attribute readers. Each returns false and records why when the
    // attribute is missing or out of range; in strict mode a number must
    // also be written as the store writes it (wholeNumber).
    bool integer(const QXmlStreamAttributes &attributes, const char *name, int min, int max,
                 int *out);
    bool text(const QXmlStreamAttributes &attributes, const char *name, QString *out,
              int maxBytes = -1);
    // A number inside an attribute (an item of a list), read as integer()
    // reads one; the problem names the attribute and the item.
    bool number(const QString &text, const char *attribute, int min, int max, int *out);
    QString lastProblem() const { return m_problem; }

private:
    // Keeps the first problem of a strict read.
    void note(ReadProblem problem);

    QXmlStreamReader &m_xml;
    bool m_strict;
    QStringList m_skipped;
    QString m_problem;
    ReadProblem m_first;
};

// Most attributes one element may have, and most elements a file may hold.
// Store files stay far below both (an element has at most sixteen
// attributes; ten full profiles hold some tens of thousands of elements).
// The XML reader checks attributes for duplicates pair by pair, so an
// element with hundreds of thousands of them would take minutes.
constexpr int MaxAttributesPerElement = 32;
constexpr int MaxElements = 500000;
// A quick look through the raw text before the XML reader gets it: false
// with error set when an element has more than MaxAttributesPerElement
// attributes, the file has more than MaxElements elements or a document
// type declaration. Linear in the size of data.
bool checkXmlBounds(const QByteArray &data, QString *error);

// Shared by the document readers: move to the root element (a DTD is
// refused) and check that it is named rootName; read its version attribute
// (tooNew tells a newer version apart); read to the end of the document.
// Each gives false with error set; what names the expected kind of file.
bool openRoot(QXmlStreamReader &xml, const char *rootName, const char *what, QString *error);
bool checkRootVersion(ReadContext &context, bool required, const char *what, bool *tooNew,
                      QString *error);
bool finishDocument(QXmlStreamReader &xml, QString *error);

// Parse a whole store document. Returns false with error set when the data
// is not a readable store (malformed, another format, a newer version);
// versionTooNew tells the last case apart.
bool readDocument(const QByteArray &data, StoreDocument *document, QString *error,
                  bool *versionTooNew, QStringList *skipped);

// Serialise a document.
QByteArray writeDocument(const StoreDocument &document);

// Readers and writers of the parts (the reader is positioned on the part's
// start element and consumes it; it returns false when it skipped it).
bool readProfile(ReadContext &context, Profile *profile);
void writeProfile(XmlWriter &xml, const Profile &profile);

bool readBinding(ReadContext &context, Binding *binding);
void writeBinding(XmlWriter &xml, const Binding &binding);

bool readMacro(ReadContext &context, Macro *macro);
void writeMacro(XmlWriter &xml, const Macro &macro);

bool readLight(ReadContext &context, colorInfoData *light);
void writeLight(XmlWriter &xml, const colorInfoData &light);
bool readLightInUse(ReadContext &context, LightInUse *inUse);
bool readDesktopArea(ReadContext &context, desktopAreaColorCollectInfo *area);
bool readHardwareSensing(ReadContext &context, hardwareSensingInfoData *sensing);
bool readFunctionLocks(ReadContext &context, std::array<int, 4> *locks);
bool readSleepTimes(ReadContext &context, profileSleepTimeInfo *times);
void writeProfileLights(XmlWriter &xml, const Profile &profile);

bool readCustomLightScheme(ReadContext &context, CustomLightScheme *scheme);
// Read scheme schemeIndex of a default custom-light list. False with error
// set when the data is not such a list or has no such scheme; invalid keys
// are left out and reported in skipped.
bool readCustomLightList(const QByteArray &data, int schemeIndex, QVector<CustomLightKey> *keys,
                         QString *error, QStringList *skipped);
void writeCustomLightScheme(XmlWriter &xml, const CustomLightScheme &scheme);

bool readSeniorKeyList(ReadContext &context, QVector<SeniorKey> *keys);
void writeSeniorKeyList(XmlWriter &xml, const QVector<SeniorKey> &keys);

bool readSnapTapPair(ReadContext &context, SnapTapPair *pair);
void writeSnapTapPair(XmlWriter &xml, const SnapTapPair &pair);

bool readTriggerNode(ReadContext &context, TriggerNode *node);
void writeTriggerNode(XmlWriter &xml, const TriggerNode &node);

// ---------------------------------------------------------------------------
// Validation of records coming from callers; each returns an empty string
// when the record can be stored, else the reason.
QString checkBinding(const Binding &binding);
QString checkMacroEvent(const MacroEvent &event);
QString checkLight(const colorInfoData &light);
QString checkCustomLightKey(const CustomLightKey &key);
QString checkSeniorKey(const SeniorKey &key);
QString checkSnapTapPair(const SnapTapPair &pair);
QString checkTriggerRecord(const axisTriggerDataStu &record);
QString checkHardwareSensing(const hardwareSensingInfoData &sensing);
QString checkProfileName(const QString &name);

// Conversions between caller records and the model.
bool macroEventFromRecord(const macroEventInfoStu &record, MacroEvent *event, QString *error);
macroEventInfoStu macroEventToRecord(const MacroEvent &event);

// Binding types that the program knows.
bool isKnownBindingType(int type);

// The bindings of an imported profile: known types, values the store can
// keep, a macro's index or an advanced key's id written whole, and no more
// keys bound to a type than drovikXmlBindingLimit allows. False with
// problem set at the first that is not so.
bool checkImportedBindings(const Profile &profile, ReadProblem *problem);

} // namespace DrovikXml
