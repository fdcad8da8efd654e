// The layout reader: every shipped layout, the leading-zero numbers, the
// label rule and the refusal of broken files.

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>

using namespace KeyboardLayout;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does, so callers learn
// of it only through what the parser then says.
QByteArray fixtureText(const QString &name)
{
    QFile file(TavrinTest::fixture(QStringLiteral("layouts/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A key list of one row holding one cell with the given "Character" JSON.
QString labelOf(const QByteArray &characterJson)
{
    // The JSON value is pasted in as it stands, so the caller brings its own quotes; a bare 12
    // tests a number. The code 4 is there because parseKeyList skips an entry without "Dec".
    const QByteArray text = "{\"EveryKeyInfo_Row01\": [{\"Dec\": 4, \"Character\": " + characterJson + "}]}";
    KeyList list;
    QString error;
    // Rows are indexed by the number in their name, so EveryKeyInfo_Row01 lands in rows[1]. The
    // size check keeps first() below from running on an empty row, and the returned marker makes
    // the caller's comparison fail with the parser's error in view.
    if (!parseKeyList(text, &list, &error) || list.rows[1].size() != 1)
        return QStringLiteral("<refused: %1>").arg(error);
    return list.rows[1].first().label;
}

// Why a key's label is no name a user can read, or an empty text.
QString labelProblem(const Cell &cell, QSet<QString> *labels)
{
    // Static, so the pattern is compiled once and not for each key. Both anchors matter: "K14" is
    // a placeholder, while "K" alone or a longer name that merely contains K14 is accepted.
    static const QRegularExpression placeholder(QStringLiteral("^K[0-9]+$"));
    if (cell.label.trimmed().isEmpty())
        return QStringLiteral("key %1 has no label").arg(cell.dec);
    if (placeholder.match(cell.label).hasMatch())
        return QStringLiteral("key %1 is named by the placeholder %2").arg(cell.dec).arg(cell.label);
    // The comparison is exact, so "7&" and "Num 7" count as different names. The caller owns the
    // set and passes the same one for a whole keyboard, which is what lets a clash between two
    // rows show up.
    if (labels->contains(cell.label))
        return QStringLiteral("key %1 has the label %2 of another key").arg(cell.dec).arg(cell.label);
    // Only a label that passed the checks is remembered, and only after the lookup; inserting it
    // earlier would make every key clash with itself.
    labels->insert(cell.label);
    return QString();
}

} // namespace

// A slot with a _data partner runs once per row of that partner. Each slot builds its own layout
// or key list, so the order of the slots carries no state; the one global change, the locale
// codec, is undone by the slot that makes it.
class TestKeyboardLayoutFile : public QObject
{
    Q_OBJECT

private slots:
    void shippedLayouts_data();
    void shippedLayouts();
    void everySupportedDeviceHasItsLayout();
    void leadingZerosReadAsDecimal();
    void missingKeyboardObjectMeansNoSideLightNoSpecialEnter();
    void brokenLayoutsAreRefused_data();
    void brokenLayoutsAreRefused();
    void labelRule_data();
    void labelRule();
    void labelsAreUtf8WhateverTheSystemEncoding();
    void keyListsNameEveryKeyApart_data();
    void keyListsNameEveryKeyApart();
    void modelNamesThatBecomeFileNames_data();
    void modelNamesThatBecomeFileNames();
    void modelWithoutLayoutGivesAClearError();
    void keyListSkipsEntriesWithoutCode();
};

void TestKeyboardLayoutFile::shippedLayouts_data()
{
    // The columns must keep the order and types of the values streamed into each row below, and
    // QFETCH in shippedLayouts must use the same names and types.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<bool>("sideLight");
    QTest::addColumn<bool>("specialEnter");
    QTest::addColumn<int>("deviceType");

    QTest::newRow("75% with side light") << "KBM002HERGB" << 82 << true << false << 4;
    QTest::newRow("68-key") << "KBM065HERGB" << 68 << false << false << 4;
    QTest::newRow("ISO and JIS keys") << "KBM004HERGB" << 84 << false << false << 4;
    QTest::newRow("tenkeyless") << "KBM129HERGB" << 87 << false << false << 4;
    QTest::newRow("full size") << "KBM210HERGB" << 100 << true << false << 4;
    QTest::newRow("own key outlines") << "KBM062HERGB" << 82 << false << false << 4;
    QTest::newRow("own key border") << "KBM009HERGB" << 87 << false << false << 4;
    QTest::newRow("L-shaped Enter") << "KBM167JLBTRGB" << 87 << false << true << 2;
    QTest::newRow("pad with mode pictures") << "KBM238JLBTRGB" << 18 << false << false << 3;
    // The name lacks "HE", yet device type 4 is expected as for the other magnetic keyboards, so
    // the type cannot be derived from those letters.
    QTest::newRow("magnetic without HE") << "KBM259RGB" << 82 << true << false << 4;
    QTest::newRow("soft keyboard model") << "KBM173RGB" << 104 << false << false << 2;
}

void TestKeyboardLayoutFile::shippedLayouts()
{
    QFETCH(QString, model);
    QFETCH(int, keyCount);
    QFETCH(bool, sideLight);
    QFETCH(bool, specialEnter);
    QFETCH(int, deviceType);

    KeyboardLayoutData layout;
    QString error;
    QVERIFY2(loadKeyboardLayout(model, &layout, &error), qPrintable(error));

    // The shipped files keep CR LF line ends.
    QByteArray raw;
    QVERIFY(readResource(QStringLiteral("KeyInfo_%1.config").arg(model), &raw, &error));
    QVERIFY(raw.contains("\r\n"));
    // replace() changes raw in place, so any line feed left over had no carriage return before it.
    // For example "a\r\nb\n" becomes "ab\n" and fails. The check for a CR LF pair has to come
    // first, as none is left afterwards.
    QVERIFY(!raw.replace("\r\n", "").contains('\n'));

    // Without this check a layout lacking the object would still pass the rows that expect false
    // for both flags, since false is also what the reader gives when the object is missing.
    QCOMPARE(layout.hasKeyboardObject, true);
    QCOMPARE(layout.sideLightHave, sideLight);
    QCOMPARE(layout.specialEnterKey, specialEnter);
    QCOMPARE(layout.hidDeviceType, deviceType);
    QCOMPARE(layout.sideLeds.isEmpty(), !sideLight);

    int keys = 0;
    QSet<int> codes;
    QSet<QString> labels; // each key is named apart from the others
    // A model without a size of its own in the table gives no valid size here, and the check that
    // keys lie on the picture is then left out.
    const QSize picture = KeyboardModels::pictureSize(model);
    for (const QVector<Cell> &row : layout.rows) {
        QCOMPARE(row.size(), kGridColumns);
        for (const Cell &cell : row) {
            // Code 0 marks a gap in the grid. It must have no area, but one zero side is enough,
            // and it is neither counted nor checked for a label.
            if (cell.dec == 0) {
                QVERIFY(cell.width == 0 || cell.height == 0);
                continue;
            }
            ++keys;
            QVERIFY2(!codes.contains(cell.dec), qPrintable(QStringLiteral("duplicate key code %1").arg(cell.dec)));
            const QString labelError = labelProblem(cell, &labels);
            QVERIFY2(labelError.isEmpty(), qPrintable(labelError));
            codes.insert(cell.dec);
            QVERIFY(cell.width > 0 && cell.height > 0);
            // The edges count as inside: on a picture 668 wide, a key at x 660 with width 8 covers
            // 660 to 667 and fits, while width 9 would fail.
            if (picture.isValid()) {
                // Every key lies on the model's picture.
                QVERIFY2(QRect(QPoint(0, 0), picture).contains(QRect(cell.posX, cell.posY, cell.width, cell.height)),
                         qPrintable(QStringLiteral("key %1 off the picture").arg(cell.dec)));
            }
        }
    }
    QCOMPARE(keys, keyCount);
    // The rule runs one way only: a layout with the special Enter must hold key code 40, but one
    // without it may hold that code too.
    if (specialEnter)
        QVERIFY(codes.contains(40));
    for (const Cell &led : layout.sideLeds) {
        QVERIFY(led.validStatus == 0 || led.validStatus == 1);
        QVERIFY(led.sidePosition >= 0 && led.sidePosition <= 4);
    }
}

void TestKeyboardLayoutFile::everySupportedDeviceHasItsLayout()
{
    QFile table(QStringLiteral(":/devices/supportedDevices.json"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(table.readAll()).object();
    const QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
    QVERIFY(!devices.isEmpty());
    for (const QJsonValue &value : devices) {
        const QJsonObject device = value.toObject();
        const QString model = device.value(QStringLiteral("model")).toString();
        KeyboardLayoutData layout;
        QString error;
        // All devices share one test run, so the model is put into the message; the first failure
        // ends the slot and leaves the later devices unchecked.
        QVERIFY2(loadKeyboardLayout(model, &layout, &error), qPrintable(model + QStringLiteral(": ") + error));
        int keys = 0;
        for (const QVector<Cell> &row : layout.rows) {
            for (const Cell &cell : row)
                keys += cell.dec != 0 ? 1 : 0;
        }
        // A missing "keyCount" reads as 0 and so fails for any layout with keys, whereas a missing
        // "sideLight" reads as false and passes for a keyboard without one.
        QCOMPARE(keys, device.value(QStringLiteral("keyCount")).toInt());
        QCOMPARE(layout.sideLightHave, device.value(QStringLiteral("sideLight")).toBool());

        // The keyboard view needs a picture size from one of the two tables.
        const bool sized = device.value(QStringLiteral("pictureWidth")).toInt() > 0
                           || KeyboardModels::pictureSize(model).isValid();
        QVERIFY2(sized, qPrintable(model));
    }
}

void TestKeyboardLayoutFile::leadingZerosReadAsDecimal()
{
    KeyboardLayoutData layout;
    QString error;
    // Standard JSON does not allow leading zeros, so a strict JSON parser would refuse this
    // fixture outright; the reader has to accept such numbers itself.
    QVERIFY2(parseKeyboardLayout(fixtureText(QStringLiteral("minimal.config")), &layout, &error), qPrintable(error));
    const Cell &first = layout.rows[0].first();
    QCOMPARE(first.posX, 10);   // 010 is ten, not eight
    QCOMPARE(first.posY, 4);    // 04
    QCOMPARE(first.width, 5);   // 05
    QCOMPARE(first.height, 30); // 030
    QCOMPARE(first.label, QStringLiteral("R1"));
    // A gap keeps its position of -1 and its "-" label. Negative positions are therefore legal,
    // while a negative size gets the file refused.
    const Cell &empty = layout.rows[0].at(1);
    QCOMPARE(empty.dec, 0);
    QCOMPARE(empty.posX, -1);
    QCOMPARE(empty.label, QStringLiteral("-"));
}

void TestKeyboardLayoutFile::missingKeyboardObjectMeansNoSideLightNoSpecialEnter()
{
    KeyboardLayoutData layout;
    QString error;
    QVERIFY2(parseKeyboardLayout(fixtureText(QStringLiteral("no_keyboard_object.config")), &layout, &error),
             qPrintable(error));
    QCOMPARE(layout.hasKeyboardObject, false);
    QCOMPARE(layout.sideLightHave, false);
    QCOMPARE(layout.specialEnterKey, false);
}

void TestKeyboardLayoutFile::brokenLayoutsAreRefused_data()
{
    QTest::addColumn<QString>("file");
    // The reason is matched as a part of the error, so a row may give just its start, as the rows
    // ending in a field name do. Cells are counted from 0 in these messages.
    QTest::addColumn<QString>("reason");

    QTest::newRow("row of 21 cells") << "short_row.config" << "EveryKeyInfo_Row03 holds 21 cells instead of 22";
    QTest::newRow("row of 23 cells") << "long_row.config" << "EveryKeyInfo_Row05 holds 23 cells instead of 22";
    QTest::newRow("missing row") << "missing_row.config" << "the key row EveryKeyInfo_Row04 is missing";
    QTest::newRow("cell without width") << "missing_width.config" << "EveryKeyInfo_Row02, cell 0 \"Width\" is missing";
    QTest::newRow("cell that is no object") << "cell_not_object.config" << "EveryKeyInfo_Row01, cell 5 is no JSON object";
    QTest::newRow("negative size") << "negative_size.config" << "EveryKeyInfo_Row06, cell 0 has a negative size";
    QTest::newRow("number beyond int") << "huge_number.config" << "EveryKeyInfo_Row04, cell 0 \"PosX\"";
    QTest::newRow("key code as text") << "string_key_code.config" << "EveryKeyInfo_Row03, cell 0 \"Dec\"";
    QTest::newRow("text after the object") << "trailing_garbage.config" << "no valid JSON";
    QTest::newRow("cut-off file") << "not_json.config" << "no valid JSON";
    QTest::newRow("empty file") << "empty.config" << "the file is empty";
}

void TestKeyboardLayoutFile::brokenLayoutsAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QByteArray text = fixtureText(file);
    KeyboardLayoutData layout;
    // Set to true beforehand so that the false expected below proves the parser cleared the
    // caller's layout, and is not just the value it started with.
    layout.sideLightHave = true;
    QString error;
    QVERIFY(!parseKeyboardLayout(text, &layout, &error));
    // Checking the reason as well makes sure that the file was refused for the defect its row
    // describes and not for some other one.
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Nothing of a refused file is handed on.
    QCOMPARE(layout.sideLightHave, false);
    for (const QVector<Cell> &row : layout.rows)
        QVERIFY(row.isEmpty());
}

void TestKeyboardLayoutFile::labelRule_data()
{
    QTest::addColumn<QByteArray>("character");
    QTest::addColumn<QString>("label");

    QTest::newRow("plain") << QByteArray("\"Esc\"") << QStringLiteral("Esc");
    QTest::newRow("quote and bar") << QByteArray("\"\\\"|\"") << QStringLiteral("\\|");
    QTest::newRow("lone quote") << QByteArray("\"\\\"\"") << QStringLiteral("\\");
    QTest::newRow("backslash") << QByteArray("\"\\\\\"") << QStringLiteral("\\\\");
    QTest::newRow("tab escaped") << QByteArray("\"a\\tb\"") << QStringLiteral("a\\tb");
    QTest::newRow("ampersand") << QByteArray("\"7&\"") << QStringLiteral("7&");
    QTest::newRow("non-ASCII") << QByteArray("\"\xe3\x82\x8d\"") << QStringLiteral("\u308d");
    QTest::newRow("number value") << QByteArray("12") << QStringLiteral("12");
}

void TestKeyboardLayoutFile::labelRule()
{
    QFETCH(QByteArray, character);
    QFETCH(QString, label);
    QCOMPARE(labelOf(character), label);
}

// The layout files are UTF-8: a label reads the same on a system whose own
// encoding is another.
void TestKeyboardLayoutFile::labelsAreUtf8WhateverTheSystemEncoding()
{
    QTextCodec *system = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    // The codec is global to the process. The guard puts it back even when a failing QCOMPARE
    // returns early, so later slots do not run with the changed encoding.
    const auto restore = qScopeGuard([system] { QTextCodec::setCodecForLocale(system); });
    QCOMPARE(labelOf(QByteArray("\"\xe3\x82\x8d\"")), QStringLiteral("\u308d"));
    // Read as ISO-8859-1, the bytes c2 a5 would become two characters instead of the single yen
    // sign, so a reader that used the locale codec would fail here.
    QCOMPARE(labelOf(QByteArray("\"\xc2\xa5|\"")), QStringLiteral("\u00a5|"));
}

void TestKeyboardLayoutFile::keyListsNameEveryKeyApart_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("soft keyboard") << "softKeyInfoNormalUS.config";
    QTest::newRow("key picker") << "AllKeysInfo.config";
}

// The soft keyboard and the key picker name each of their keys apart from
// the others (the keypad's digits too), never by a "K14"-style placeholder.
void TestKeyboardLayoutFile::keyListsNameEveryKeyApart()
{
    QFETCH(QString, file);
    QByteArray text;
    QString error;
    QVERIFY2(readResource(file, &text, &error), qPrintable(error));
    KeyList list;
    QVERIFY2(parseKeyList(text, &list, &error), qPrintable(error));
    // One set serves all six rows, so a label repeated in a different row is caught too.
    QSet<QString> labels;
    int keys = 0;
    for (int row = 1; row <= 6; ++row) {
        for (const Cell &cell : list.rows[size_t(row)]) {
            const QString labelError = labelProblem(cell, &labels);
            QVERIFY2(labelError.isEmpty(), qPrintable(labelError));
            ++keys;
        }
    }
    // The lower bound keeps the test from passing on a list that parsed but came out nearly empty,
    // where the loop would have found nothing to object to.
    QVERIFY(keys >= 100);
    QVERIFY(labels.contains(QStringLiteral("Num 7")));
    QVERIFY(labels.contains(QStringLiteral("7&")));
}

void TestKeyboardLayoutFile::modelNamesThatBecomeFileNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("valid");
    QTest::newRow("model key") << "KBM002HERGB" << true;
    // Dash and underscore are the two signs besides letters and digits that these rows show as
    // accepted.
    QTest::newRow("with dash and underscore") << "KBM_2-x" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("path") << "../../etc/passwd" << false;
    QTest::newRow("blank") << "KBM 002" << false;
    QTest::newRow("style sheet breaker") << "KBM);}" << false;
    // This pins only that 128 characters are too many; the exact limit is not fixed by the test.
    QTest::newRow("too long") << QString(128, QLatin1Char('K')) << false;
}

void TestKeyboardLayoutFile::modelNamesThatBecomeFileNames()
{
    QFETCH(QString, model);
    QFETCH(bool, valid);
    QCOMPARE(isValidModelName(model), valid);
}

void TestKeyboardLayoutFile::modelWithoutLayoutGivesAClearError()
{
    KeyboardLayoutData layout;
    QString error;
    // This name is well formed, so it passes the name rule and fails at the file lookup, whose
    // error gives the full resource path.
    QVERIFY(!loadKeyboardLayout(QStringLiteral("KBM999NOPE"), &layout, &error));
    QVERIFY2(error.contains(QStringLiteral("there is no layout file :/images/configDir/KeyInfo_KBM999NOPE.config")),
             qPrintable(error));
    // Here the name itself is refused, and the error speaks of the name, not of a missing file,
    // although the text contains the name of a real layout.
    QVERIFY(!loadKeyboardLayout(QStringLiteral("../KeyInfo_KBM002HERGB"), &layout, &error));
    QVERIFY(error.contains(QStringLiteral("no valid model name")));
}

void TestKeyboardLayoutFile::keyListSkipsEntriesWithoutCode()
{
    // Four entries: two with a code, one object without "Dec" and one bare number. The last two
    // are skipped and counted, unlike in parseKeyboardLayout, where a cell that is no object
    // refuses the whole file.
    const QByteArray text = "{\"EveryKeyInfo_Row02\": [{\"Dec\": 05, \"qtDec\": 065, \"Character\": \"B\"},"
                            " {\"Character\": \"no code\"}, 7, {\"Dec\": 6, \"Character\": \"C\"}]}";
    KeyList list;
    QString error;
    QVERIFY(parseKeyList(text, &list, &error));
    QCOMPARE(list.present[2], true);
    QCOMPARE(list.present[1], false);
    QCOMPARE(list.rows[2].size(), 2);
    QCOMPARE(list.rows[2].at(0).dec, 5);
    QCOMPARE(list.rows[2].at(0).qtDec, 65);
    // The kept entries close up: C is the fourth entry of the text but the second cell of the row.
    QCOMPARE(list.rows[2].at(1).label, QStringLiteral("C"));
    QCOMPARE(list.skippedCells, 2);
    // Skipping is for single entries only; text that is cut off is still refused as a whole.
    QVERIFY(!parseKeyList("{\"EveryKeyInfo_Row01\": [", &list, &error));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included after it.
TAVRIN_TEST_GUILESS_MAIN(TestKeyboardLayoutFile)
#include "tst_keyboardlayoutfile.moc"
