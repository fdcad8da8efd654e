// What a profile import takes: one exported profile within the store's own
// limits and checks, or nothing. A hostile file (two profiles, more keys
// bound to macros or advanced keys than a profile holds, a record id twice,
// a number not written whole in its range, an element an export does not
// hold) is refused whole with its problem named, and every file of the
// keyboard's folder and of the computer's advanced keys and macros stays as
// it was, byte for byte. A profile the export writes at the limits comes
// back in unchanged.

#include "TestSupport.h"
#include "XmlTestUtil.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>

using namespace XmlTest;

namespace {

// Used for the keyboard's folder and for the model attribute of the files built below, so that an
// import is never refused for belonging to another keyboard.
const char *const kModel = "KBM002HERGB";

// An advanced key of type 3 with one key code. The tests vary the code to get records that differ
// in content, as toggle(1, 6) is the one each Computer starts with.
seniorKeyInfoStu toggle(int id, int keyCode)
{
    return storeRecords::seniorKey(id, 3, QByteArray::number(keyCode).constData());
}

// Key 4 goes down at once and up after 30. macro(1) below writes the same two events, so a file
// carrying it brings nothing new to a library that holds this one, although the names Tap and M1
// differ.
const macroEventList kTap{makeEvent(1, 0, "key", 4, "A", "down"), makeEvent(1, 30, "key", 4, "A", "up")};

// One computer: the keyboard's folder with its two layers' profiles and its
// Snap Tap pairs, and the computer's advanced keys and macro library beside
// it, each holding something of its own.
struct Computer
{
    // The paths below are built from this member. Members are initialised in the order they are
    // declared, so it has to stay first.
    DeviceFolder device{QLatin1String(kModel), QStringLiteral("SN0001")};
    QByteArray profiles = newProfileFile(device);
    QByteArray fnProfiles = newProfileFile(device, QStringLiteral("appProfile_FN.xml"));
    QByteArray snapTap = device.file(QStringLiteral("SnapTapConfig.xml"));
    QByteArray seniorKeys = QFile::encodeName(device.root.filePath(QStringLiteral("SeniorKeyConfig.xml")));
    QByteArray macros = QFile::encodeName(device.root.filePath(QStringLiteral("appMacro.xml")));

    // Must be called, and must return true, before a test uses the paths: until then the Snap Tap,
    // advanced key and macro files have not been made. The chain stops at the first step that
    // fails. Afterwards profile 1 plays macro 1 on key 5, with its own copy of the events, and
    // uses advanced key 1 on key 6.
    bool make()
    {
        snapTapInfoStu pair;
        // Clears the fields that are not set below, among them the mode, and the rest of the name
        // arrays, so that no stray bytes reach the file.
        std::memset(&pair, 0, sizeof pair);
        pair.id = 1;
        qstrcpy(pair.name, "QZAP1");
        pair.valid = 1;
        pair.key1Code = 4;
        qstrcpy(pair.key1Name, "A");
        pair.key2Code = 7;
        qstrcpy(pair.key2Name, "D");
        return CDrovikXML_SnapTap_CreateXMLFile(snapTap) == 0 && CDrovikXML_SnapTap_CreateNode(snapTap, pair)
               && CDrovikXML_SeniorKey_CreateXMLFile(seniorKeys) == 0
               && CDrovikXML_SeniorKey_AddInfoItem(seniorKeys, 3, toggle(1, 6))
               && CDrovikXML_CreateMacroWithEvents(macros, "1", "Tap", kTap) == 0
               && CDrovikXML_AddProFileMacroWithKeyInfoItem(profiles, "1", "5", "B", "1", "1", "1", "1") == 0
               && CDrovikXML_AddProFileBindMacroItem(profiles, "1", kTap, "1", "Macro1") == 0
               && CDrovikXML_AddProFileMacroWithKeyInfoItem(profiles, "1", "6", "C", "40", "1", "1", "1") == 0
               && CDrovikXML_AddProFileMacroWithKeyInfoItem(fnProfiles, "1", "7", "D", "0", "1", "1", "9") == 0;
    }
    // Names the two files outside the keyboard's folder that an import may add records to and an
    // export takes records from. The profile file is passed to those calls separately.
    DrovikProfileLinkedStores stores() const
    {
        DrovikProfileLinkedStores linked;
        linked.seniorKeyPath = seniorKeys.constData();
        linked.macroPath = macros.constData();
        return linked;
    }
    // Every file under the computer's folder (the keyboard's folder and the
    // computer's stores), with a hash of what it holds.
    QMap<QString, QByteArray> files() const
    {
        // Keyed by path, so comparing two of these maps finds a file that was added or removed as
        // well as one whose content changed. Hidden files are included, and a file that cannot be
        // opened still gets an entry instead of dropping out of the comparison.
        QMap<QString, QByteArray> hashes;
        QDirIterator it(device.root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            hashes.insert(path, file.open(QIODevice::ReadOnly)
                                    ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                    : QByteArray("(unreadable)"));
        }
        return hashes;
    }
};

// An exported profile of the computer's keyboard model: `profile` inside its
// profile element, `after` behind it.
QByteArray exportText(const QByteArray &profile, const QByteArray &after = QByteArray())
{
    // The rows "no profile" and "the profile running 01" edit this text by exact match, and
    // QByteArray::replace() does nothing when it finds no match. A change to the profile element
    // here has to be made in those rows too.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<drovikStore version=\"1\" kind=\"profileExport\" "
                      "model=\"")
           + kModel + "\">\n <profile index=\"1\" name=\"Hostile\" running=\"1\" synchronize=\"0\">\n" + profile
           + " </profile>\n" + after + "</drovikStore>\n";
}

// The optional keyCode goes into the file as it is, in place of the number. The test is isNull()
// and not isEmpty(), so passing "" writes an empty attribute while leaving the argument out writes
// the key. The name stays K and the key number, by which the expected faults tell the key. The
// value is not escaped: a caller has to pass text that may stand in an attribute.
QByteArray binding(int key, int type, const QByteArray &value, const QByteArray &keyCode = QByteArray())
{
    return QStringLiteral("  <binding keyCode=\"%1\" keyName=\"K%2\" type=\"%3\" count=\"1\" subCode=\"1\" "
                          "value=\"%4\"/>\n")
        .arg(keyCode.isNull() ? QString::number(key) : QString::fromUtf8(keyCode))
        .arg(key)
        .arg(type)
        .arg(QString::fromUtf8(value))
        .toUtf8();
}

// Keys first..first+count-1 bound to type with value.
QByteArray bindings(int first, int count, int type, const QByteArray &value)
{
    QByteArray text;
    // bindings(4, 60, 1, "1") gives keys 4 to 63, for example, and a count of 0 gives no text.
    for (int key = first; key < first + count; ++key)
        text += binding(key, type, value);
    return text;
}

// One press and one release of key 4. delay sets the wait before the release, and delayText, when
// given, replaces it with text that need not be a number, such as 1e2.
QByteArray macro(int index, int delay = 30, const QByteArray &delayText = QByteArray())
{
    return QStringLiteral("  <macro index=\"%1\" name=\"M%1\"><item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" "
                          "codeName=\"A\" operateExplain=\"down\"/><item mark=\"1\" delay=\"%2\" type=\"key\" "
                          "keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"/></macro>\n")
        .arg(index)
        .arg(delayText.isNull() ? QString::number(delay) : QString::fromUtf8(delayText))
        .toUtf8();
}

// A macro of `downs` presses of keys A, B, ... followed by `ups` releases.
QByteArray longMacro(int index, int downs, int ups)
{
    QByteArray items;
    // The presses come first and the releases after them, without pairing: longMacro(1, 20, 21)
    // has 41 events, one of them a release with no press. That lets a row pass the event limit and
    // the press limit independently.
    for (int i = 0; i < downs + ups; ++i) {
        const bool down = i < downs;
        // Both runs count from 0 and wrap after 26 keys, so the codes stay within 4 to 29. Release
        // 0 belongs to the same key as press 0.
        const int key = 4 + (down ? i : i - downs) % 26;
        items += QStringLiteral("<item mark=\"%1\" delay=\"10\" type=\"key\" keyCode=\"%2\" codeName=\"K\" "
                                "operateExplain=\"%3\"/>")
                     .arg(down ? i + 1 : i - downs + 1)
                     .arg(key)
                     .arg(down ? QLatin1String("down") : QLatin1String("up"))
                     .toUtf8();
    }
    return QStringLiteral("  <macro index=\"%1\" name=\"Long%1\">").arg(index).toUtf8() + items + "</macro>\n";
}

// Defaults describe the same key as toggle(1, 6), so seniorKey(1) is a record the Computer already
// holds. idText replaces the id attribute alone, while the name keeps the number; firstValue is
// the first entry of the grid. Either can carry text that is not a proper number.
QByteArray seniorKey(int id, const QByteArray &idText = QByteArray(), const QByteArray &key1 = "6",
                     const QByteArray &firstValue = "0")
{
    // The grid, then the editor's default travel and timing values.
    QByteArray values = firstValue;
    // Starts at 1 because firstValue is already the first of the 16 grid entries. With the six
    // values added below, the list has 22 entries.
    for (int i = 1; i < 16; ++i)
        values += ",0";
    values += ",15,30,30,15,150,0";
    return QStringLiteral("  <seniorKey id=\"%1\" name=\"TGL%2\" type=\"3\" key1=\"%3\" key2=\"\" key3=\"\" key4=\"\" "
                          "values=\"%4\"/>\n")
        .arg(idText.isNull() ? QString::number(id) : QString::fromUtf8(idText))
        .arg(id)
        .arg(QString::fromUtf8(key1), QString::fromLatin1(values))
        .toUtf8();
}

// Stands behind the profile element, so it is passed as the second argument of exportText(). A
// file may hold one such list.
QByteArray seniorKeyList(const QByteArray &keys)
{
    return " <seniorKeys>\n" + keys + " </seniorKeys>\n";
}

// Brightness and the first colour are taken as text so that a row can put a bad number in either.
// The remaining attributes, the negative extraValue2 included, are within what the format allows
// and do not add a second fault.
QByteArray light(const QByteArray &brightness, const QByteArray &color1R = "255")
{
    return "  <light kind=\"0\" mode=\"2\" brightness=\"" + brightness + "\" speed=\"3\" color1R=\"" + color1R
           + "\" color1G=\"0\" color1B=\"0\" color2R=\"0\" color2G=\"0\" color2B=\"0\" direction=\"0\" "
             "fullColor=\"1\" extraValue1=\"0\" extraValue2=\"-5\"/>\n";
}

// The switch has no default, so compilers that check enum switches can point out a problem added
// later without a name. A value outside the enum gives "?", which no row expects.
const char *problemName(DrovikProfileImportProblem problem)
{
    switch (problem) {
    case DROVIK_IMPORT_PROBLEM_NONE: return "NONE";
    case DROVIK_IMPORT_PROBLEM_UNREADABLE: return "UNREADABLE";
    case DROVIK_IMPORT_PROBLEM_NOT_AN_EXPORT: return "NOT_AN_EXPORT";
    case DROVIK_IMPORT_PROBLEM_NO_PROFILE: return "NO_PROFILE";
    case DROVIK_IMPORT_PROBLEM_SEVERAL_PROFILES: return "SEVERAL_PROFILES";
    case DROVIK_IMPORT_PROBLEM_MISSING_FIELD: return "MISSING_FIELD";
    case DROVIK_IMPORT_PROBLEM_BAD_NUMBER: return "BAD_NUMBER";
    case DROVIK_IMPORT_PROBLEM_BAD_TEXT: return "BAD_TEXT";
    case DROVIK_IMPORT_PROBLEM_LONG_TEXT: return "LONG_TEXT";
    case DROVIK_IMPORT_PROBLEM_DUPLICATE: return "DUPLICATE";
    case DROVIK_IMPORT_PROBLEM_RECORD_LIMIT: return "RECORD_LIMIT";
    case DROVIK_IMPORT_PROBLEM_BINDING_LIMIT: return "BINDING_LIMIT";
    case DROVIK_IMPORT_PROBLEM_UNKNOWN_BINDING_TYPE: return "UNKNOWN_BINDING_TYPE";
    case DROVIK_IMPORT_PROBLEM_BAD_REFERENCE: return "BAD_REFERENCE";
    case DROVIK_IMPORT_PROBLEM_UNEXPECTED_ELEMENT: return "UNEXPECTED_ELEMENT";
    case DROVIK_IMPORT_PROBLEM_INVALID_RECORD: return "INVALID_RECORD";
    case DROVIK_IMPORT_PROBLEM_MACRO_LIMIT: return "MACRO_LIMIT";
    }
    return "?";
}

// The fault in one line: its kind, then element.field="text", the key, the
// binding type, the number and the range, each where it is set.
QString describe(const DrovikProfileImportFault &fault)
{
    QString text = QLatin1String(problemName(fault.problem));
    if (!fault.element.empty())
        text += QLatin1Char(' ') + QString::fromStdString(fault.element);
    if (!fault.field.empty())
        text += QLatin1Char('.') + QString::fromStdString(fault.field);
    // For these two problems an empty text is itself the fault, so it is printed: a key code of ""
    // gives BAD_NUMBER binding.keyCode="" [0,65535]. For other problems an empty text means there
    // is none to show.
    if (!fault.text.empty() || fault.problem == DROVIK_IMPORT_PROBLEM_BAD_NUMBER
        || fault.problem == DROVIK_IMPORT_PROBLEM_BAD_REFERENCE)
        text += QStringLiteral("=\"%1\"").arg(QString::fromStdString(fault.text));
    if (!fault.keyName.empty())
        text += QStringLiteral(" key %1").arg(QString::fromStdString(fault.keyName));
    // Zero counts as not set, here and for the number below, so a fault on a binding of type 0 is
    // printed without its type.
    if (fault.type != 0)
        text += QStringLiteral(" type %1").arg(fault.type);
    if (fault.number != 0)
        text += QStringLiteral(" #%1").arg(fault.number);
    // One end other than zero is enough, which keeps ranges that start at 0. Sixty keys on macros
    // thus read BINDING_LIMIT binding type 1 #60 [0,10].
    if (fault.min != 0 || fault.max != 0)
        text += QStringLiteral(" [%1,%2]").arg(fault.min).arg(fault.max);
    return text;
}

} // namespace

class TestXmlStoreImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row as well, so that no row finds the files of the one before it in memory.
    void cleanup() { restart(); }

    void hostileFilesAreRefusedWhole_data();
    void hostileFilesAreRefusedWhole();
    void limitsAndNegativeNumbersTheFormatAllows();
    void macrosAtTheirLimitsComeIn();
    void keysThatStartProgramsAreAskedBeforeAnythingIsStored_data();
    void keysThatStartProgramsAreAskedBeforeAnythingIsStored();
    void exportAtTheLimitsComesBackUnchanged();
};

// Each row is meant to hold one fault. The fault column is compared in full with describe(), so it
// fixes the element, the field, the number and the range; the log column is a part of the message,
// matched as plain text.
void TestXmlStoreImport::hostileFilesAreRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("fault"); // empty: the profile file is full
    QTest::addColumn<QString>("log");

    // The smallest profile that plays a macro: key 4 plays macro 1, and the profile has its own
    // copy. Rows add the library's macro behind it.
    const QByteArray tap = binding(4, 1, "1") + macro(1);
    QTest::newRow("two profiles in one file")
        << exportText(binding(4, 0, "5"),
                      " <profile index=\"2\" name=\"Second\">\n" + binding(5, 0, "6") + " </profile>\n")
        << "SEVERAL_PROFILES profile" << "more than one profile";
    // Two profiles with the same index are still reported as several profiles, not as a duplicate
    // record.
    QTest::newRow("two profiles, the second of the same index")
        << exportText(binding(4, 0, "5"),
                      " <profile index=\"1\" name=\"Again\">\n" + binding(5, 0, "6") + " </profile>\n")
        << "SEVERAL_PROFILES profile" << "more than one profile";
    // The number in the fault is the count of all such keys, 60, and not the first one over the
    // limit, 11. The next row goes just one over.
    QTest::newRow("60 keys to one macro") << exportText(bindings(4, 60, 1, "1") + macro(1), macro(1))
                                          << "BINDING_LIMIT binding type 1 #60 [0,10]" << "binds 60 keys to type 1";
    QTest::newRow("11 keys to macros") << exportText(bindings(4, 11, 1, "1") + macro(1), macro(1))
                                       << "BINDING_LIMIT binding type 1 #11 [0,10]" << "binds 11 keys to type 1";
    QTest::newRow("100 keys to one advanced key")
        << exportText(bindings(4, 100, 40, "1"), seniorKeyList(seniorKey(1)))
        << "BINDING_LIMIT binding type 40 #100 [0,40]" << "binds 100 keys to type 40";
    QTest::newRow("41 keys to advanced keys")
        << exportText(bindings(4, 41, 40, "1"), seniorKeyList(seniorKey(1)))
        << "BINDING_LIMIT binding type 40 #41 [0,40]" << "binds 41 keys to type 40";
    QTest::newRow("a macro twice with other events") << exportText(tap, macro(1) + macro(1, 99))
                                                     << "DUPLICATE macro #1" << "second macro with index 1";
    // Being identical does not excuse the repeat: the second macro with an index is refused
    // whether or not its events match the first.
    QTest::newRow("a macro twice, the same") << exportText(tap, macro(1) + macro(1)) << "DUPLICATE macro #1"
                                             << "second macro with index 1";
    // A macro may appear once inside the profile and once behind it, as the accepted files in the
    // tests below do. Twice in the same place is the fault.
    QTest::newRow("the profile's copy of a macro twice") << exportText(tap + macro(1, 99), macro(1))
                                                         << "DUPLICATE macro #1" << "second copy of macro 1";
    QTest::newRow("an advanced key twice")
        << exportText(binding(4, 40, "3"), seniorKeyList(seniorKey(3) + seniorKey(3, QByteArray(), "9")))
        << "DUPLICATE seniorKey #3" << "second advanced key with id 3";
    // The second list is refused as a list, so the fault carries no key id even though both lists
    // hold id 3.
    QTest::newRow("advanced keys in two lists")
        << exportText(binding(4, 40, "3"), seniorKeyList(seniorKey(3)) + seniorKeyList(seniorKey(3, QByteArray(), "9")))
        << "DUPLICATE seniorKeys" << "second list of advanced keys";
    // The second binding would start a program. It is refused because the key is bound already, so
    // it neither replaces the first nor gets listed as a launch.
    QTest::newRow("a key bound twice in the layer") << exportText(binding(4, 0, "5") + binding(4, 8, "/usr/bin/xterm"))
                                                    << "DUPLICATE binding key K4 #4" << "second binding of key 4";
    // Macro 1 is in the file, so a reading that stopped at the first character that is no digit
    // would find it. The reference has to be the index exactly as written, and the next row
    // refuses a leading zero for the same reason.
    QTest::newRow("a macro key plays 1x") << exportText(binding(4, 1, "1x") + macro(1), macro(1))
                                          << "BAD_REFERENCE binding=\"1x\" key K4 type 1 #4" << "names \"1x\"";
    QTest::newRow("a macro key plays 01") << exportText(binding(4, 1, "01") + macro(1), macro(1))
                                          << "BAD_REFERENCE binding=\"01\" key K4 type 1 #4" << "names \"01\"";
    QTest::newRow("a macro key plays -1") << exportText(binding(4, 1, "-1"))
                                          << "BAD_REFERENCE binding=\"-1\" key K4 type 1 #4" << "names \"-1\"";
    QTest::newRow("an advanced key named by nothing") << exportText(binding(4, 40, ""), seniorKeyList(seniorKey(1)))
                                                      << "BAD_REFERENCE binding=\"\" key K4 type 40 #4" << "names \"\"";
    QTest::newRow("an advanced key named by \" 1\"") << exportText(binding(4, 40, " 1"), seniorKeyList(seniorKey(1)))
                                                     << "BAD_REFERENCE binding=\" 1\" key K4 type 40 #4"
                                                     << "names \" 1\"";
    // Ids of advanced keys start at 1, as the range in the row for id 03 shows, so 0 can name
    // none.
    QTest::newRow("an advanced key 0") << exportText(binding(4, 40, "0"))
                                       << "BAD_REFERENCE binding=\"0\" key K4 type 40 #4" << "names \"0\"";

    // Key codes that are not written whole in 0 to 65535.
    const char *const keyCodes[] = {"1x", "", " 1", "1 ", "0x1", "1e2", "+1", "007", "-0", "-1", "65536",
                                    "99999999999999999999", "0000000000000000000001", "1.0", "١"};
    // The codes cover what lenient parsers let through: signs, spaces, hexadecimal, exponents and
    // leading zeros, also a long run of zeros before a 1. 65536 is one above the range, the number
    // of twenty nines does not fit in 64 bits, and the last one is an Arabic-Indic digit, a digit
    // in Unicode but not in ASCII.
    for (const char *code : keyCodes)
        QTest::newRow(qPrintable(QStringLiteral("key code \"%1\"").arg(QString::fromUtf8(code))))
            << exportText(binding(4, 0, "5", code))
            << QStringLiteral("BAD_NUMBER binding.keyCode=\"%1\" [0,65535]").arg(QString::fromUtf8(code))
            << "keyCode is not a whole number from 0 to 65535";
    QTest::newRow("a binding type 256") << exportText(binding(4, 256, "5"))
                                        << "BAD_NUMBER binding.type=\"256\" [0,255]" << "type is not a whole number";
    // One below -1, the lowest sub-code the format allows. The element is written out because
    // binding() has a fixed sub-code of 1.
    QTest::newRow("a sub-code -2") << exportText("  <binding keyCode=\"4\" keyName=\"A\" type=\"0\" count=\"1\" "
                                                 "subCode=\"-2\" value=\"5\"/>\n")
                                   << "BAD_NUMBER binding.subCode=\"-2\" [-1,65535]" << "subCode is not";
    QTest::newRow("a brightness 1x") << exportText(light("1x")) << "BAD_NUMBER light.brightness=\"1x\" [0,256]"
                                     << "brightness is not";
    QTest::newRow("a colour 256") << exportText(light("3", "256")) << "BAD_NUMBER light.color1R=\"256\" [0,255]"
                                  << "color1R is not";
    // Read as a floating-point number this would be 100 and within the range; it is refused for
    // how it is written.
    QTest::newRow("a delay 1e2") << exportText(tap, macro(1, 0, "1e2")) << "BAD_NUMBER item.delay=\"1e2\" [0,65535]"
                                 << "delay is not";
    // The attribute is changed in the finished text, since exportText() has no parameter for it.
    QTest::newRow("the profile running 01")
        << exportText(binding(4, 0, "5")).replace("running=\"1\"", "running=\"01\"")
        << "BAD_NUMBER profile.running=\"01\" [0,1]" << "running is not";
    // The binding names 3 and the id is written 03. Were the id taken as a number, the two would
    // match.
    QTest::newRow("an advanced key 03") << exportText(binding(4, 40, "3"), seniorKeyList(seniorKey(3, "03")))
                                        << "BAD_NUMBER seniorKey.id=\"03\" [1,2147483647]" << "id is not";
    // The fault quotes just the entry that is wrong, 1x, and not the whole list of values. The
    // next row is a well-written number one above the range of 0 to 3.
    QTest::newRow("an advanced key's value 1x")
        << exportText(binding(4, 40, "3"), seniorKeyList(seniorKey(3, QByteArray(), "6", "1x")))
        << "BAD_NUMBER seniorKey.values=\"1x\" [0,3]" << "values is not";
    QTest::newRow("an advanced key's value 4")
        << exportText(binding(4, 40, "3"), seniorKeyList(seniorKey(3, QByteArray(), "6", "4")))
        << "BAD_NUMBER seniorKey.values=\"4\" [0,3]" << "values is not";
    // The key codes of an advanced key are checked as part of the record, so this is an invalid
    // record without a field name and not a bad number.
    QTest::newRow("an advanced key's key 06")
        << exportText(binding(4, 40, "3"), seniorKeyList(seniorKey(3, QByteArray(), "06")))
        << "INVALID_RECORD seniorKey" << "\"06\" is not written whole";
    QTest::newRow("a key without its code")
        << exportText("  <binding keyName=\"A\" type=\"0\" count=\"1\" subCode=\"1\" value=\"5\"/>\n")
        << "MISSING_FIELD binding.keyCode" << "keyCode is missing";
    // One byte over the limit of 5119. The expected fault has no quoted text, so the long value is
    // not repeated in the report.
    QTest::newRow("a value too long") << exportText(binding(4, 6, QByteArray(5120, 'x')))
                                      << "LONG_TEXT binding.value [0,5119]" << "longer than 5119 bytes";
    // 10 lies within 0 to 255 and passes the number check that stopped 256 above; it fails because
    // no binding of that type is known.
    QTest::newRow("an unknown binding type") << exportText(binding(4, 10, "5"))
                                             << "UNKNOWN_BINDING_TYPE binding key K4 type 10 #4"
                                             << "unknown binding type 10";

    // What an export does not hold.
    QTest::newRow("a Snap Tap pair")
        << exportText(binding(4, 0, "5"), " <snapTap id=\"1\" name=\"QZAP1\" valid=\"1\" mode=\"0\" key1Code=\"4\" "
                                          "key1Name=\"A\" key2Code=\"7\" key2Name=\"D\"/>\n")
        << "UNEXPECTED_ELEMENT snapTap" << "unknown element snapTap";
    QTest::newRow("trigger data") << exportText(binding(4, 0, "5"), " <triggerData index=\"1\" name=\"T\"/>\n")
                                  << "UNEXPECTED_ELEMENT triggerData" << "unknown element triggerData";
    QTest::newRow("an unknown element in the profile") << exportText(binding(4, 0, "5") + "  <script/>\n")
                                                       << "UNEXPECTED_ELEMENT script" << "unknown element script";
    // Cuts the empty profile element out again and leaves a well-formed export with nothing in it.
    QTest::newRow("no profile") << exportText("").replace(" <profile index=\"1\" name=\"Hostile\" running=\"1\" "
                                                          "synchronize=\"0\">\n </profile>\n",
                                                          "")
                                << "NO_PROFILE" << "holds no profile";

    // Beyond the stores' limits.
    QByteArray macros21, keys41;
    // Indexes run from 1, so the record numbered 21 is also the first one past the limit of 20.
    // The advanced keys below do the same with 41 and 40.
    for (int i = 1; i <= 21; ++i)
        macros21 += macro(i);
    for (int i = 1; i <= 41; ++i)
        keys41 += seniorKey(i);
    QTest::newRow("21 macros") << exportText(tap, macros21) << "RECORD_LIMIT macro #21 [0,20]"
                               << "macro 21 is beyond the limit of 20";
    QTest::newRow("41 advanced keys") << exportText(binding(4, 40, "1"), seniorKeyList(keys41))
                                      << "RECORD_LIMIT seniorKey #41 [0,40]" << "advanced key 41 is beyond the limit";

    // A macro longer than the macro editor makes one, carried for the
    // library or as the profile's copy.
    const QByteArray playsMacro1 = binding(4, 1, "1");
    // 20 presses and 21 releases: the presses are at their limit, so the number of events alone is
    // over.
    QTest::newRow("a carried macro of 41 events")
        << exportText(playsMacro1, longMacro(1, 20, 21)) << "MACRO_LIMIT macro.events #1 [0,40]"
        << "macro 1 has more than 40 events";
    // The reverse: 21 presses and 19 releases make exactly 40 events, so the presses alone are
    // over.
    QTest::newRow("a carried macro of 21 presses")
        << exportText(playsMacro1, longMacro(1, 21, 19)) << "MACRO_LIMIT macro.presses #1 [0,20]"
        << "macro 1 has more than 20 presses";
    QTest::newRow("a profile's copy of 41 events")
        << exportText(playsMacro1 + longMacro(1, 1, 40)) << "MACRO_LIMIT macro.events #1 [0,40]"
        << "macro 1 has more than 40 events";
    // The macro carried behind the profile is within the limits; the profile's own copy is checked
    // on its own account.
    QTest::newRow("a profile's copy of 21 presses")
        << exportText(playsMacro1 + longMacro(1, 21, 0), macro(1)) << "MACRO_LIMIT macro.presses #1 [0,20]"
        << "macro 1 has more than 20 presses";
    // The one key plays macro 1, and macro 2 is just carried along. It is checked all the same, so
    // the fault names number 2.
    QTest::newRow("a long macro no key plays")
        << exportText(playsMacro1 + macro(1), macro(1) + longMacro(2, 0, 41)) << "MACRO_LIMIT macro.events #2 [0,40]"
        << "macro 2 has more than 40 events";

    // A good file for a profile file that is full: refused before its
    // advanced key and macro come into their stores.
    QTest::newRow("the profile file full")
        << exportText(tap + binding(6, 40, "7"), macro(1, 77) + seniorKeyList(seniorKey(7, QByteArray(), "44")))
        << QString() << "holds 10 profiles";
}

void TestXmlStoreImport::hostileFilesAreRefusedWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, fault);
    QFETCH(QString, log);
    Computer computer;
    QVERIFY(computer.make());
    // An empty fault marks the row whose file is good. The keyboard starts with profile 1, so
    // adding 2 to 10 fills the profile file. The macro and the advanced key in that row differ
    // from the stored ones, which is why an import that wrote them before counting the profiles
    // would change the files compared below.
    if (fault.isEmpty()) {
        for (int index = 2; index <= DROVIK_XML_MAX_PROFILES; ++index)
            QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(computer.profiles, QByteArray::number(index), "P", 0), 0);
    }
    QTemporaryDir out;
    // The source lies in a folder of its own, outside the tree that files() walks, so writing it
    // does not affect the comparison.
    const QByteArray source = QFile::encodeName(out.filePath(QStringLiteral("Hostile.xml")));
    QVERIFY(writeAll(source, file));
    restart();
    // Taken after the setup and the restart, so that a difference later on can come from the
    // import alone.
    const QMap<QString, QByteArray> before = computer.files();
    QVERIFY(before.size() >= 5); // the five store files, and the folders' lock files

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ProFileImport failed.*")
                                                        + QRegularExpression::escape(log)));
    std::list<profileKeyInfoStu> launches;
    // Starts as the opposite of what is expected, so the check below passes only if the call sets
    // it.
    DrovikProfileImportRefusal refusal = DROVIK_IMPORT_ACCEPTED;
    DrovikProfileImportReport report;
    QVERIFY(!CDrovikXML_ProFileImport(computer.profiles, source, nullptr, computer.stores(), &launches, &refusal,
                                      &report));
    // A full profile file is no fault of the imported file: the refusal says so, and the report's
    // fault stays NONE.
    QCOMPARE(int(refusal), int(fault.isEmpty() ? DROVIK_IMPORT_PROFILE_FILE_FULL : DROVIK_IMPORT_BAD_FILE));
    QCOMPARE(describe(report.fault), fault.isEmpty() ? QStringLiteral("NONE") : fault);
    // The detail is left out of describe(), so it is checked here that there is one.
    if (!fault.isEmpty())
        QVERIFY(!report.fault.detail.empty());
    QVERIFY(launches.empty());
    // The return value alone would not show an import that stored some of its records before it
    // was refused.
    QCOMPARE(computer.files(), before);
}

// A profile may bind 10 keys to macros and 40 to advanced keys; a sub-code
// of -1, a custom-light key of Fn (-10) and a light's negative extra value
// are the format's own.
void TestXmlStoreImport::limitsAndNegativeNumbersTheFormatAllows()
{
    Computer computer;
    QVERIFY(computer.make());
    // The two runs of bindings cover keys 4 to 13 and 20 to 59, and the single one is key 70. They
    // must not overlap, because a key bound twice would be refused before the limits are reached.
    const QByteArray file = exportText(
        bindings(4, 10, 1, "1") + bindings(20, 40, 40, "1")
            + "  <binding keyCode=\"70\" keyName=\"F\" type=\"0\" count=\"0\" subCode=\"-1\" value=\"5\"/>\n"
            + macro(1) + light("3")
            + "  <customLed index=\"0\" name=\"Fn\" isUsing=\"Using\" usingFlagIndex=\"0\"><item keyCode=\"-10\" "
              "codeName=\"Fn\" indexX=\"5\" indexY=\"21\" colorR=\"0\" colorG=\"0\" colorB=\"255\" "
              "transparentNum=\"128\"/></customLed>\n",
        macro(1) + seniorKeyList(seniorKey(1)));
    QTemporaryDir out;
    const QByteArray source = QFile::encodeName(out.filePath(QStringLiteral("Limits.xml")));
    QVERIFY(writeAll(source, file));
    DrovikProfileImportReport report;
    // Set to a refusal beforehand, so ACCEPTED has to come from the call.
    DrovikProfileImportRefusal refusal = DROVIK_IMPORT_BAD_FILE;
    QVERIFY(
        CDrovikXML_ProFileImport(computer.profiles, source, nullptr, computer.stores(), nullptr, &refusal, &report));
    QCOMPARE(refusal, DROVIK_IMPORT_ACCEPTED);
    QCOMPARE(describe(report.fault), QStringLiteral("NONE"));
    QVERIFY(report.unboundKeys.empty());
    // The file says index 1, but that profile exists, so the import becomes profile 2. The counts
    // are those of the new profile; profile 1 has bindings of its own to both types.
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(computer.profiles, "2", "1"), DROVIK_XML_MAX_MACRO_BINDINGS);
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(computer.profiles, "2", "40"), DROVIK_XML_MAX_SENIOR_BINDINGS);
    // The records were this computer's already.
    QCOMPARE(report.macrosAdded, 0);
    // Both records match the stored ones in content: key code 6 for the advanced key, and the
    // events of kTap for the macro.
    QCOMPARE(report.seniorKeysAdded, 0);
    std::list<customLightKeyDataInfo> keys;
    QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(computer.profiles, "2", "0", &keys));
    QCOMPARE(int(keys.size()), 1);
    // The code is kept as text with its sign.
    QCOMPARE(QByteArray(keys.front().keyIndex), QByteArray("-10"));
    // One key more of either is one too many (the table above).
}

// A macro of 40 events with 20 presses, carried for the library and as the
// profile's copy, is one the editor makes: it comes in whole.
void TestXmlStoreImport::macrosAtTheirLimitsComeIn()
{
    Computer computer;
    QVERIFY(computer.make());
    // 20 presses and 40 - 20 = 20 releases, so both limits are met exactly.
    const QByteArray longest = longMacro(1, DROVIK_XML_MAX_MACRO_PRESSES,
                                         DROVIK_XML_MAX_MACRO_EVENTS - DROVIK_XML_MAX_MACRO_PRESSES);
    QTemporaryDir out;
    const QByteArray source = QFile::encodeName(out.filePath(QStringLiteral("Longest.xml")));
    QVERIFY(writeAll(source, exportText(binding(4, 1, "1") + longest, longest)));
    DrovikProfileImportReport report;
    DrovikProfileImportRefusal refusal = DROVIK_IMPORT_BAD_FILE;
    QVERIFY(
        CDrovikXML_ProFileImport(computer.profiles, source, nullptr, computer.stores(), nullptr, &refusal, &report));
    QCOMPARE(refusal, DROVIK_IMPORT_ACCEPTED);
    // The library's macro 1 has other events than the file's macro 1, so the file's one is added
    // instead of replacing it. It gets index 2, and the lookups below use that index for the
    // profile's copy as well as for the library.
    QCOMPARE(report.macrosAdded, 1);
    macroEventList events;
    QVERIFY(CDrovikXML_ProFileMacroWithKeyInfoSelectAll(computer.profiles, "2", "2", "", &events));
    QCOMPARE(int(events.size()), DROVIK_XML_MAX_MACRO_EVENTS);
    // The list still holds the 40 events of the profile's copy. The count below stays 40 because
    // the call replaces what is in it; adding to it would give 80.
    QVERIFY(CDrovikXML_SelectAllKeyOrMouseEvent(computer.macros, "2", &events));
    QCOMPARE(int(events.size()), DROVIK_XML_MAX_MACRO_EVENTS);
}

void TestXmlStoreImport::keysThatStartProgramsAreAskedBeforeAnythingIsStored_data()
{
    QTest::addColumn<bool>("launches");
    QTest::addColumn<bool>("accept");
    QTest::newRow("declined") << true << false;
    QTest::newRow("accepted") << true << true;
    // Here accept is false although nothing should be asked. If the question were asked anyway,
    // the answer would be No and the import would fail.
    QTest::newRow("no key starts a program") << false << false;
}

// The question about keys that start programs comes after the file is
// checked and before any store is written: a No leaves every file of the
// keyboard and the computer as it was, byte for byte, though the file
// brings an advanced key and a macro the stores do not hold.
void TestXmlStoreImport::keysThatStartProgramsAreAskedBeforeAnythingIsStored()
{
    QFETCH(bool, launches);
    QFETCH(bool, accept);
    Computer computer;
    QVERIFY(computer.make());
    const QByteArray launch = launches ? binding(58, 8, "/usr/bin/xterm") : QByteArray();
    // Macro 2 and advanced key 2 are in neither store, so an accepted import has to write to both.
    // That gives the comparison with the earlier files something to find if anything were stored
    // too early.
    const QByteArray file = exportText(launch + binding(4, 1, "2") + binding(5, 40, "2"),
                                       macro(2, 45) + seniorKeyList(seniorKey(2, QByteArray(), "44")));
    QTemporaryDir out;
    const QByteArray source = QFile::encodeName(out.filePath(QStringLiteral("Launches.xml")));
    QVERIFY(writeAll(source, file));
    restart();
    const QMap<QString, QByteArray> before = computer.files();

    // Collects one entry for each time the question is asked, and an extra one if files have
    // changed by then. Comparing the whole list below therefore checks the number of questions,
    // their content and the moment.
    QList<QStringList> asked;
    // Works on local variables by reference, which is sound because the question is asked while
    // the import call below is still running.
    const DrovikLaunchApproval approve = [&](const std::list<profileKeyInfoStu> &bindings) {
        QStringList keys;
        for (const profileKeyInfoStu &binding : bindings)
            keys << QString::fromStdString(binding.keyName + "=" + binding.value);
        asked << keys;
        // Nothing is stored while the caller asks.
        if (computer.files() != before)
            asked << QStringList{QStringLiteral("stored before the answer")};
        return accept;
    };
    // Announced just for the declined row, since an announced message that does not come fails the
    // test.
    if (launches && !accept)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ProFileImport failed.*declined")));
    std::list<profileKeyInfoStu> listed;
    DrovikProfileImportRefusal refusal = DROVIK_IMPORT_BAD_FILE;
    DrovikProfileImportReport report;
    const bool imported = CDrovikXML_ProFileImport(computer.profiles, source, nullptr, computer.stores(), approve,
                                                   &listed, &refusal, &report);
    // One question that lists the one launching key, or none at all. The macro key and the
    // advanced key must not be in it.
    QCOMPARE(asked, launches ? QList<QStringList>{{QStringLiteral("K58=/usr/bin/xterm")}} : QList<QStringList>());
    if (launches && !accept) {
        QVERIFY(!imported);
        QCOMPARE(refusal, DROVIK_IMPORT_DECLINED);
        // After a No the caller gets no launching keys, although the question named one.
        QVERIFY(listed.empty());
        QCOMPARE(computer.files(), before);
        return;
    }
    QVERIFY(imported);
    QCOMPARE(refusal, DROVIK_IMPORT_ACCEPTED);
    QCOMPARE(int(listed.size()), launches ? 1 : 0);
    QCOMPARE(report.macrosAdded, 1);
    QCOMPARE(report.seniorKeysAdded, 1);
    // Shows that files() does see an import, which gives the equal maps in the declined case their
    // meaning.
    QVERIFY(computer.files() != before);
}

// A rich profile at the limits, exported with the records its keys use and
// imported again on the same computer: nothing is added to the stores, and
// the new profile exports to the very same file apart from its index and
// name.
void TestXmlStoreImport::exportAtTheLimitsComesBackUnchanged()
{
    Computer computer;
    QVERIFY(computer.make());
    const QByteArray path = computer.profiles;
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(path, "1", "Rich"), 0);
    // Keys 20..59 play advanced keys 2..40 (key 59 and 20 share one), keys
    // 4..13 play macros 2..6 (two keys each), each with its profile copy.
    for (int id = 2; id <= DROVIK_XML_MAX_SENIOR_KEYS; ++id)
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(computer.seniorKeys, 3, toggle(id, 10 + id)));
    // This and the next two calls remove what make() bound in profile 1. Keys 5 and 6 are bound
    // again below, and the old bindings would otherwise count towards the exact limits of 10 and
    // 40.
    QCOMPARE(CDrovikXML_DeleteProFileMacroWithKeyInfoItem(path, "1", "5", "B"), 0);
    QCOMPARE(CDrovikXML_DeleteProFileMacroWithKeyInfoItem(path, "1", "6", "C"), 0);
    QCOMPARE(CDrovikXML_DeleteProFileBindMacroNode(path, "1", "1", "Macro1"), 0);
    for (int key = 20; key < 20 + DROVIK_XML_MAX_SENIOR_BINDINGS; ++key) {
        // Key 20 gives id 2 and key 58 gives id 40. Key 59 would give 41, which is beyond the last
        // advanced key, so it shares id 2.
        const QByteArray id = QByteArray::number(key == 59 ? 2 : key - 18);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", QByteArray::number(key), "K", "40", "1", "1", id),
                 0);
    }
    for (int macroIndex = 2; macroIndex <= 6; ++macroIndex) {
        // Key code and release delay both depend on the index, for example key 6 and delay 20 for
        // macro 2. No two macros have the same events, so each can be matched with one stored
        // record.
        const macroEventList events{makeEvent(1, 0, "key", 4 + macroIndex, "X", "down"),
                                    makeEvent(1, 10 * macroIndex, "key", 4 + macroIndex, "X", "up")};
        const QByteArray index = QByteArray::number(macroIndex);
        QCOMPARE(CDrovikXML_CreateMacroWithEvents(computer.macros, index, "Combo" + index, events), 0);
        QCOMPARE(CDrovikXML_AddProFileBindMacroItem(path, "1", events, index, "Macro" + index), 0);
        // Macro 2 gets keys 4 and 5, and macro 6 gets keys 12 and 13: ten keys in all, next to the
        // forty above without overlap.
        for (int key : {2 * macroIndex, 2 * macroIndex + 1})
            QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", QByteArray::number(key), "K", "1",
                                                               QByteArray::number(macroIndex), "2", index),
                     0);
    }
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "70", "F1", "8", "1", "1", "/usr/bin/steam"), 0);
    // The text holds a line break and characters that need escaping in an attribute. A line break
    // written as it is would be read back as a space under the XML rules, and the two exports
    // would differ.
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "71", "F2", "6", "1", "1", "gg\nwp & <\">"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "72", "F3", "0", "0", "-1", "5"), 0);
    // The last field is negative, so the sign has to survive the export and the import as well.
    const colorInfoData keyLight{0, 10, 3, 2, 255, 0, 0, 0, 0, 255, 4, 0, 17, -5};
    QCOMPARE(CDrovikXML_AddProFileLightInfoItem(path, "1", keyLight), 0);
    QCOMPARE(CDrovikXML_ModifyProFileMouseLightUsingIndex(path, "1", 0, 10), 0);
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "0", "Alphabets", "Using", 0), 0);
    const customLightKeyDataInfo fn{"-10", "Fn", 5, 21, 0, 0, 255, 128};
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "0", fn), 0);
    QCOMPARE(CDrovikXML_ExpandLight_CreateDataInfoNode(path, "1"), 0);
    QVERIFY(CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(path, "1", 10, 20, 300, 400));
    QCOMPARE(CDrovikXML_SetProFileIntoSleepTimeInfo(path, "1", 120, 15), 0);
    QCOMPARE(CDrovikXML_AddProFileFunctionInfo(path, "1", "1", "0", "1", "1"), 0);
    // Checked before the export, so that a mistake in the setup shows here and not as a strange
    // difference between the files.
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, "1", "1"), DROVIK_XML_MAX_MACRO_BINDINGS);
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, "1", "40"), DROVIK_XML_MAX_SENIOR_BINDINGS);

    QTemporaryDir out;
    const QByteArray first = QFile::encodeName(out.filePath(QStringLiteral("Rich.xml")));
    QVERIFY(CDrovikXML_ProFileExport(path, first, "1", computer.stores()));
    restart();
    // The two stores are compared byte for byte after the import. The profile file is not, as it
    // must gain a profile.
    const QByteArray seniorKeysBefore = readAll(computer.seniorKeys);
    const QByteArray macrosBefore = readAll(computer.macros);

    DrovikProfileImportReport report;
    std::list<profileKeyInfoStu> launches;
    QVERIFY(CDrovikXML_ProFileImport(path, first, nullptr, computer.stores(), &launches, nullptr, &report));
    // The name Rich is taken by profile 1, so the imported profile gets a number behind it.
    QCOMPARE(QString::fromStdString(report.profileName), QStringLiteral("Rich (2)"));
    QCOMPARE(report.seniorKeysAdded, 0);
    QCOMPARE(report.macrosAdded, 0);
    QVERIFY(report.unboundKeys.empty());
    // Key 70 is the one that starts a program. The import went through without a function to ask,
    // and the caller still gets the key listed.
    QCOMPARE(int(launches.size()), 1);
    QCOMPARE(readAll(computer.seniorKeys), seniorKeysBefore);
    QCOMPARE(readAll(computer.macros), macrosBefore);

    // The second export should come from the file the import wrote and not from the model it left
    // in memory.
    restart();
    const QByteArray second = QFile::encodeName(out.filePath(QStringLiteral("Rich (2).xml")));
    QVERIFY(CDrovikXML_ProFileExport(path, second, "2", computer.stores()));
    QByteArray expected = readAll(first);
    // replace() below would silently do nothing if the element were written differently. This
    // check reports that case by itself instead of as a difference in the whole text.
    QVERIFY(expected.contains("<profile index=\"1\" name=\"Rich\""));
    expected.replace("<profile index=\"1\" name=\"Rich\"", "<profile index=\"2\" name=\"Rich (2)\"");
    // Compared as QString so that a failed check prints readable text.
    QCOMPARE(QString::fromUtf8(readAll(second)), QString::fromUtf8(expected));
}

TAVRIN_TEST_GUILESS_MAIN(TestXmlStoreImport)
#include "tst_xmlstore_import.moc"
