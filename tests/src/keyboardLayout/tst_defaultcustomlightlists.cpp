// The default custom-light lists: which list a keyboard takes, that every
// shipped keyboard's list lights the right keys of its own layout, the
// lists' file format, placing a list on a layout that differs from the one
// it was written for, and that the committed lists are what the generator
// writes from the layout files.

#include "TestSupport.h"

#include "drovikSdkXml.h"
#include "keyboardLayout/DefaultCustomLightLists.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstring>

namespace Lists = DefaultCustomLightLists;
using KeyboardLayout::KeyboardLayoutData;

namespace {

// The pair that listFileName() needs to choose a list, as the device table gives it.
struct ShippedModel
{
    QString model;
    int keyCount = 0;
};

// Devices of another kind are skipped. A table that cannot be opened or parsed gives an empty list
// and no message, so the callers have to notice that themselves.
QList<ShippedModel> shippedKeyboards()
{
    QFile file(QStringLiteral(":/devices/supportedDevices.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ShippedModel> models;
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue &device : table.value(QLatin1String("devices")).toArray()) {
        const QJsonObject object = device.toObject();
        if (object.value(QLatin1String("kind")).toString() == QLatin1String("keyboard"))
            models.append({object.value(QLatin1String("model")).toString(),
                           object.value(QLatin1String("keyCount")).toInt()});
    }
    return models;
}

// The list files compiled into the program.
QStringList listFilesInResources()
{
    // The names are sorted because the tests compare this list item by item with the sorted keys
    // of a QMap and with other directory listings.
    return QDir(QStringLiteral(":/images/configDir"))
        .entryList({QStringLiteral("customLightDefaultConfig*.xml")}, QDir::Files, QDir::Name);
}

// True means that the scheme could be read, not that it has keys: schemes 2 to 4 are expected to
// succeed with an empty list.
bool readScheme(const QString &fileName, int scheme, std::list<customLightKeyDataInfo> *keys)
{
    return CDrovikXML_XmlCustomLightInfoSelectAll(QFile::encodeName(Lists::listResourcePath(fileName)),
                                                  QByteArray::number(scheme), keys);
}

// The length is bounded by the array, so a code that fills it without a terminating zero is not
// read past its end. Text that is no number gives 0.
int codeOf(const customLightKeyDataInfo &key)
{
    return QByteArray(key.keyIndex, int(qstrnlen(key.keyIndex, sizeof key.keyIndex))).toInt();
}

// Cells are not asked whether they hold a key. The result is only intersected with fixed sets of
// key codes, so other values drop out, and a key that occurs twice counts once.
QSet<int> layoutCodes(const KeyboardLayoutData &layout)
{
    QSet<int> codes;
    for (const auto &row : layout.rows) {
        for (const KeyboardLayout::Cell &cell : row)
            codes.insert(cell.dec);
    }
    return codes;
}

// These are 34 codes, the number shippedKeyboardLightsItsOwnKeys() expects. The set is static, so
// the returned reference stays valid.
const QSet<int> &letterBlock()
{
    // Q to P with the brackets and backslash, A to L with semicolon and
    // quote, Z to M with comma, full stop and slash.
    static const QSet<int> keys{20, 26, 8,  21, 23, 28, 24, 12, 18, 19, 47, 48, 49, 4,  22, 7, 9,
                                10, 11, 13, 14, 15, 51, 52, 29, 27, 6,  25, 5,  17, 16, 54, 55, 56};
    return keys;
}

// 26, 4, 22 and 7 are W, A, S and D, which are in letterBlock() too, so both schemes light them;
// 82, 80, 81 and 79 are Up, Left, Down and Right.
const QSet<int> &wasdAndArrows()
{
    static const QSet<int> keys{26, 4, 22, 7, 82, 80, 81, 79};
    return keys;
}

const QSet<int> &keypadOneToNine()
{
    static const QSet<int> keys{89, 90, 91, 92, 93, 94, 95, 96, 97};
    return keys;
}

// A compact way to write a few list items: "code@row,column ..."; a code
// that is no number is written as it stands.
std::list<customLightKeyDataInfo> items(const QString &spec)
{
    // "4@3,2" becomes an item with key code "4", row 3 and column 2. An empty text gives no items,
    // since empty parts are skipped.
    std::list<customLightKeyDataInfo> out;
    for (const QString &word : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char('@'));
        const QStringList cell = parts.value(1).split(QLatin1Char(','));
        // The braces set every field to zero first, so red and green are 0 and no field is left
        // undefined.
        customLightKeyDataInfo key{};
        qstrncpy(key.keyIndex, parts.at(0).toLatin1().constData(), sizeof key.keyIndex);
        qstrncpy(key.keyName, "name", sizeof key.keyName);
        key.row = cell.value(0).toInt();
        key.column = cell.value(1).toInt();
        // Name, blue and alpha get fixed values so that placeOnLayout() can check that they
        // survive the placing.
        key.B = 255;
        key.alpha = 128;
        out.push_back(key);
    }
    return out;
}

// Turns items back into the notation items() reads, so expected and actual lists compare as short
// texts. Name and colour are not part of it and need checks of their own.
QString spec(const std::list<customLightKeyDataInfo> &keys)
{
    QStringList words;
    for (const customLightKeyDataInfo &key : keys)
        words << QStringLiteral("%1@%2,%3").arg(QLatin1String(key.keyIndex)).arg(key.row).arg(key.column);
    return words.join(QLatin1Char(' '));
}

bool sameItems(const std::list<customLightKeyDataInfo> &a, const std::list<customLightKeyDataInfo> &b)
{
    // The sizes have to be compared first: std::equal with three iterators reads as many items
    // from b as a has.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](const auto &x, const auto &y) {
                  // All bytes count, also those behind the end of a name, so two items are only
                  // the same if one is an exact copy of the other. This needs a struct of plain
                  // data; a pointer member would be compared by its address.
                  return std::memcmp(&x, &y, sizeof x) == 0;
              });
}

} // namespace

// The tests go from the choice of a file name through the content of the lists to where they come
// from. Besides the compiled-in resources they need the source tree and /usr/bin/python3, which
// the last test uses to run the generator.
class TestDefaultCustomLightLists : public QObject
{
    Q_OBJECT

private slots:
    void listChoice_data()
    {
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");

        // A null suffix stands for the general list, whose file name has no suffix.
        const auto row = [](const char *name, int keyCount, const char *model, const char *suffix) {
            const QString file = suffix ? QStringLiteral("customLightDefaultConfig_%1.xml").arg(QLatin1String(suffix))
                                        : QStringLiteral("customLightDefaultConfig.xml");
            QTest::newRow(name) << keyCount << QString::fromLatin1(model) << file;
        };
        row("84 keys, no list of its own", 84, "KBM004HERGB", "84");
        // A list is shared by several key counts: 69 takes that of 84, and the rows for 97, 99 and
        // 100 take that of 98.
        row("69 keys share the 84 list", 69, "KBM004HERGB", "84");
        row("84 keys, own list KBM260JLBTRGB", 84, "KBM161HERGB", "KBM260JLBTRGB");
        row("84 keys, own list KBM269HERGB", 84, "KBM263HERGB", "KBM269HERGB");
        row("69 keys, own list KBM152HERGB", 69, "KBM153HERGB", "KBM152HERGB");
        row("83 keys", 83, "KBM004HERGB", "83");
        // The key count is looked at first and the model only within it. KBM161HERGB has a list of
        // its own with 84 keys but gets the plain one with 83.
        row("83 keys: a model with a list under 84 takes 83", 83, "KBM161HERGB", "83");
        row("97 keys", 97, "KBM210HERGB", "98");
        row("99 keys", 99, "X", "98");
        // The same rule: KBM210HERGB has its own list with 68 keys, not with 100.
        row("100 keys, listed under 68", 100, "KBM210HERGB", "98");
        row("98 keys, own list KBM021HERGB", 98, "KBM021HERGB", "KBM021HERGB");
        row("97 keys, own list KBM201HERGB", 97, "KBM201HERGB", "KBM201HERGB");
        row("68 keys, no list of its own", 68, "KBM999HERGB", "68");
        row("68 keys, listed under 82", 68, "KBM065HERGB", "68");
        row("68 keys, listed under another count", 68, "KBM202HERGB", "68");
        // A list carries the name of one model but serves several, so the expected file need not
        // contain the model asked for.
        row("68 keys, own list KBM269HERGB (first)", 68, "KBM001HERGB", "KBM269HERGB");
        row("68 keys, own list KBM269HERGB (last)", 68, "KBM269HERGB", "KBM269HERGB");
        row("68 keys, own list KBM257JLBTRGB", 68, "KBM259RGB", "KBM257JLBTRGB");
        row("68 keys, own list KBM257JLBTRGB (JL model)", 68, "KBM223JLRGB", "KBM257JLBTRGB");
        row("68 keys, own list KBM106JLBTRGB", 68, "KBM097HERGB", "KBM106JLBTRGB");
        row("68 keys, own list KBM247HERGB", 68, "KBM215HERGB", "KBM247HERGB");
        row("68 keys, own list KBM210HERGB", 68, "KBM210HERGB", "KBM210HERGB");
        row("61 keys", 61, "KBM065HERGB", "61");
        row("34 keys", 34, "KBM999HERGB", "34");
        row("34 keys, own list KBM062HERGB", 34, "KBM061HERGB", "KBM062HERGB");
        row("34 keys, own list KBM044HERGB", 34, "KBM044HERGB", "KBM044HERGB");
        row("34 keys, own list KBM105HERGB", 34, "KBM105HERGB", "KBM105HERGB");
        row("34 keys, own list KBM143HERGB", 34, "KBM143HERGB", "KBM143HERGB");
        row("18 keys", 18, "KBM238JLBTRGB", "18");
        row("82 keys, listed under 68", 82, "KBM002HERGB", "82");
        row("82 keys, listed under 34", 82, "KBM062HERGB", "82");
        row("82 keys, own list KBM251HERGB (first)", 82, "KBM022HERGB", "KBM251HERGB");
        row("82 keys, own list KBM251HERGB (short name)", 82, "KBM239HE", "KBM251HERGB");
        row("82 keys, own list KBM251HERGB (last)", 82, "KBM256HERGB", "KBM251HERGB");
        row("82 keys, own list KBM126HERGB", 82, "KBM222HERGB", "KBM126HERGB");
        row("82 keys, own list KBM179HERGB", 82, "KBM180HERGB", "KBM179HERGB");
        row("82 keys, own list KBM270HERGB", 82, "KBM271HERGB", "KBM270HERGB");
        // A count without a list of its own falls back to the general list, and so do 0 and
        // negative counts.
        row("87 keys", 87, "KBM129HERGB", nullptr);
        row("104 keys", 104, "KBM173RGB", nullptr);
        row("no key count", 0, "KBM002HERGB", nullptr);
        row("negative key count", -1, "KBM002HERGB", nullptr);
        // Counts without their own list still have models with one, so the model has to be tried
        // before the general list is taken.
        row("other count, own list KBM166JLBTRGB", 87, "KBM168JLBTRGB", "KBM166JLBTRGB");
        row("other count, own list KBM260JLBTRGB", 87, "KBM135HERGB", "KBM260JLBTRGB");
        row("other count, own list KBM202HERGB", 104, "KBM202HERGB", "KBM202HERGB");
        // The list KBM260JLBTRGB is used for 84 and for other counts, but by different models:
        // KBM135HERGB gets it with 87 keys, KBM161HERGB does not.
        row("other count: a model with a list under 84 only", 87, "KBM161HERGB", nullptr);
        row("model names are case-sensitive", 98, "kbm021hergb", "98");
        // A trailing blank is not trimmed, so the name matches no model and the count decides.
        row("model names are compared whole", 98, "KBM021HERGB ", "98");
        row("a longer name is another model", 98, "KBM021HERGBX", "98");
        row("no model name", 98, "", "98");
    }

    void listChoice()
    {
        QFETCH(int, keyCount);
        QFETCH(QString, model);
        QFETCH(QString, file);
        QCOMPARE(Lists::listFileName(keyCount, model), file);
    }

    void shippedKeyboardLightsItsOwnKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyCount");
        const QList<ShippedModel> models = shippedKeyboards();
        // An unreadable device table would give few or no rows; this check reports it here
        // instead.
        QVERIFY(models.size() >= 10);
        for (const ShippedModel &m : models)
            QTest::newRow(qPrintable(m.model)) << m.model << m.keyCount;
    }

    // What a new profile of each shipped keyboard gets: the list it picks,
    // read through the SDK and placed on its layout, lights the expected
    // keys of that keyboard and nothing else.
    void shippedKeyboardLightsItsOwnKeys()
    {
        QFETCH(QString, model);
        QFETCH(int, keyCount);
        const QString fileName = Lists::listFileName(keyCount, model);
        // Checked before reading, so that a choice without a file is reported with the file's
        // name.
        QVERIFY2(QFile::exists(Lists::listResourcePath(fileName)), qPrintable(fileName));

        KeyboardLayoutData layout;
        QString error;
        QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));
        const QSet<int> present = layoutCodes(layout);

        const bool keypad = keyCount == 18;
        // Only keys the layout has can be expected to light. That alone would let a layout with
        // missing keys pass, which is why the sizes of both sets are checked after the loop.
        const QSet<int> expected[2] = {(keypad ? keypadOneToNine() : letterBlock()) & present,
                                       (keypad ? keypadOneToNine() : wasdAndArrows()) & present};
        // Red, green and blue for each scheme: the first is all blue, the second all red.
        const int colour[2][3] = {{0, 0, 255}, {255, 0, 0}};
        for (int scheme = 0; scheme < 2; ++scheme) {
            std::list<customLightKeyDataInfo> raw;
            QVERIFY(readScheme(fileName, scheme, &raw));
            // The list may have been written for another layout, so the raw positions mean nothing
            // until the items have been placed on this one.
            const std::list<customLightKeyDataInfo> keys = Lists::placeOnLayout(raw, layout);
            QSet<int> lit;
            for (const customLightKeyDataInfo &key : keys) {
                const int code = codeOf(key);
                // Row and column are used as indexes without a check. This relies on
                // placeOnLayout() returning only cells inside the grid, which its own test covers
                // with 9,40 and -1,-1.
                const KeyboardLayout::Cell &cell = layout.rows[size_t(key.row)].at(key.column);
                QCOMPARE(cell.dec, code);
                // Placing leaves an item's name alone, so this compares the name written in the
                // list with the label on the keyboard.
                QCOMPARE(QString::fromUtf8(key.keyName), cell.label);
                QCOMPARE(key.R, colour[scheme][0]);
                QCOMPARE(key.G, colour[scheme][1]);
                QCOMPARE(key.B, colour[scheme][2]);
                QCOMPARE(key.alpha, 128);
                lit.insert(code);
            }
            // A key that was lit twice would make the list longer than the set.
            QCOMPARE(int(keys.size()), lit.size());
            // Equal sets rule out both a key that stays dark and one that should not be lit.
            QCOMPARE(lit, expected[scheme]);
        }
        // The layouts have the whole groups: 34 letter-block keys, W, A, S,
        // D with the four arrows, or the nine keypad digits.
        QCOMPARE(expected[0].size(), keypad ? 9 : 34);
        QCOMPARE(expected[1].size(), keypad ? 9 : 8);
        // The other three schemes have to exist and be readable but hold no keys.
        for (int scheme = 2; scheme < 5; ++scheme) {
            std::list<customLightKeyDataInfo> keys;
            QVERIFY(readScheme(fileName, scheme, &keys));
            QVERIFY(keys.empty());
        }
    }

    // Every list shipped is picked by a shipped keyboard, and follows the
    // layout of at least one keyboard that picks it as it stands.
    void everyListBelongsToAShippedKeyboard()
    {
        // Maps each list file to the models that pick it. QMap keeps its keys sorted, which the
        // comparison with the sorted file names needs.
        QMap<QString, QStringList> pickedBy;
        for (const ShippedModel &m : shippedKeyboards())
            pickedBy[Lists::listFileName(m.keyCount, m.model)] << m.model;
        const QStringList files = listFilesInResources();
        // This works in both directions: it fails for a list that no keyboard picks and for a
        // picked list that is not in the resources.
        QCOMPARE(files, QStringList(pickedBy.keys()));

        for (const QString &fileName : files) {
            bool followsOne = false;
            for (const QString &model : pickedBy.value(fileName)) {
                KeyboardLayoutData layout;
                QString error;
                QVERIFY2(KeyboardLayout::loadKeyboardLayout(model, &layout, &error), qPrintable(error));
                // Both schemes have to come back unchanged for the same model; one scheme fitting
                // one keyboard and the other fitting another does not count.
                bool unchanged = true;
                for (int scheme = 0; scheme < 2; ++scheme) {
                    std::list<customLightKeyDataInfo> raw;
                    QVERIFY(readScheme(fileName, scheme, &raw));
                    // If placing changes nothing, each item already stands at its key's cell and
                    // none was dropped.
                    unchanged = unchanged && sameItems(Lists::placeOnLayout(raw, layout), raw);
                }
                // One such keyboard is enough; for the others that share the list, keys may be
                // moved or dropped.
                followsOne = followsOne || unchanged;
            }
            QVERIFY2(followsOne, qPrintable(fileName));
        }
    }

    void listFormat_data()
    {
        QTest::addColumn<QString>("fileName");
        const QStringList files = listFilesInResources();
        // This also catches an empty file listing, which would leave the test without rows.
        QVERIFY(files.contains(Lists::genericListFileName()));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    // Root customLight, five customLed in order with their fixed attributes,
    // items only in the first two, each with the eight attributes a list item
    // carries.
    void listFormat()
    {
        QFETCH(QString, fileName);
        QFile file(Lists::listResourcePath(fileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read as plain XML and not through the SDK, so the names and the order of the
        // attributes can be checked too.
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("customLight"));
        QVERIFY(xml.attributes().isEmpty());
        const QStringList itemAttributes{"keyCode", "codeName", "indexX",  "indexY",
                                         "colorR",  "colorG",   "colorB", "transparentNum"};
        // Counts the elements and is at the same time the index expected in the next one, so a gap
        // or a wrong order fails at once.
        int scheme = 0;
        while (xml.readNextStartElement()) {
            QCOMPARE(xml.name().toString(), QStringLiteral("customLed"));
            const QXmlStreamAttributes a = xml.attributes();
            // Together with the four values checked below, this rules out any further attribute.
            QCOMPARE(a.size(), 4);
            QCOMPARE(a.value("index").toString(), QString::number(scheme));
            QCOMPARE(a.value("name").toString(), QStringLiteral("Custom %1").arg(scheme));
            QCOMPARE(a.value("isUsing").toString(), scheme < 2 ? QStringLiteral("Using") : QStringLiteral("UnUsing"));
            // The schemes in use carry their own number, 0 and 1; the other three carry -1.
            QCOMPARE(a.value("usingFlagIndex").toString(), QString::number(scheme < 2 ? scheme : -1));
            int count = 0;
            while (xml.readNextStartElement()) {
                QCOMPARE(xml.name().toString(), QStringLiteral("item"));
                QStringList names;
                for (const QXmlStreamAttribute &attribute : xml.attributes())
                    names << attribute.name().toString();
                // The lists are compared in order, so the attributes have to be written in this
                // sequence as well.
                QCOMPARE(names, itemAttributes);
                QCOMPARE(xml.attributes().value("transparentNum").toString(), QStringLiteral("128"));
                // Moves to the end of the item. Without it the next readNextStartElement() would
                // stop at that end, return false and finish the loop after the first item.
                xml.skipCurrentElement();
                ++count;
            }
            // Holds in both directions: the first two schemes need at least one item, the others
            // must have none.
            QCOMPARE(count > 0, scheme < 2);
            ++scheme;
        }
        // A parse error ends the loops just as the end of the file does, so it has to be asked for
        // separately.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(scheme, 5);
    }

    void placeOnLayout_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("placed");
        QTest::newRow("key at its cell") << "20@2,1 26@2,2" << "20@2,1 26@2,2";
        // The test layout has A (4) at row 3, column 2, so the item moves there from column 1.
        QTest::newRow("key elsewhere moves to its cell") << "4@3,1" << "4@3,2";
        QTest::newRow("row and column outside the grid") << "4@9,40 26@-1,-1" << "4@3,2 26@2,2";
        QTest::newRow("key the keyboard lacks is dropped") << "20@2,1 7@3,3 26@2,2" << "20@2,1 26@2,2";
        // Up is at 4,5 and at 5,0 in the test layout. Both items already stand on a cell with
        // their code, so both stay, although the code is the same.
        QTest::newRow("key twice: kept at either cell") << "82@5,0 82@4,5" << "82@5,0 82@4,5";
        // The item is at neither of the two cells and goes to the first one by rows, 4,5.
        QTest::newRow("key twice: moves to the first") << "82@1,1" << "82@4,5";
        // The second item would move from 3,1 to 3,2, which the first one holds already. Only this
        // item is dropped; the one after it is still placed.
        QTest::newRow("second item for a cell is dropped") << "4@3,2 4@3,1 20@2,1" << "4@3,2 20@2,1";
        QTest::newRow("same item twice") << "20@2,1 20@2,1" << "20@2,1";
        // A code has to be a number above 0. The item with -4 stands on A's cell and is dropped
        // all the same.
        QTest::newRow("key code no number") << "x@2,1 -4@3,2 0@0,0" << "";
        // The result follows the order of the items given, not that of the grid.
        QTest::newRow("order kept") << "82@4,5 4@3,2 20@2,1" << "82@4,5 4@3,2 20@2,1";
        QTest::newRow("nothing given") << "" << "";
    }

    void placeOnLayout()
    {
        QFETCH(QString, given);
        QFETCH(QString, placed);
        // Q and W in row 2, A in row 3 column 2 (one to the right of the
        // common place), Up twice.
        KeyboardLayoutData layout;
        // Each row needs its full width before cells are set below; all other cells keep their
        // default content.
        for (auto &row : layout.rows)
            row.resize(KeyboardLayout::kGridColumns);
        layout.rows[2][1].dec = 20;
        layout.rows[2][2].dec = 26;
        layout.rows[3][2].dec = 4;
        layout.rows[4][5].dec = 82;
        layout.rows[5][0].dec = 82;
        const std::list<customLightKeyDataInfo> out = Lists::placeOnLayout(items(given), layout);
        QCOMPARE(spec(out), placed);
        // Placing may change only the position, so name, blue and alpha have to be what items()
        // put in.
        for (const customLightKeyDataInfo &key : out) {
            QCOMPARE(QByteArray(key.keyName), QByteArray("name"));
            QCOMPARE(key.B, 255);
            QCOMPARE(key.alpha, 128);
        }
    }

    // The committed lists are exactly what the generator writes from the
    // layout files and the device table, and the resources carry them all.
    void committedListsMatchTheGenerator()
    {
        // The generator writes into a temporary folder, which is removed at the end of the test,
        // so the committed lists are not overwritten.
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess process;
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(TAVRIN_SOURCE_DIR "/tools/layouts/make_light_lists.py"), out.path()});
        // This is also false when the interpreter could not be started, so a missing python3 fails
        // here.
        QVERIFY(process.waitForFinished(60000));
        // An exit code means something only after a normal exit, so both are checked.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 process.readAllStandardError().constData());

        const QString committedDir = QStringLiteral(TAVRIN_SOURCE_DIR "/resources/images/configDir");
        const QStringList pattern{QStringLiteral("customLightDefaultConfig*.xml")};
        const QStringList generated = QDir(out.path()).entryList(pattern, QDir::Files, QDir::Name);
        // Without this, a generator that wrote nothing would leave the loop below with nothing to
        // compare.
        QVERIFY(!generated.isEmpty());
        // The names have to agree first; otherwise a committed list that the generator no longer
        // writes would go unnoticed by the loop.
        QCOMPARE(QDir(committedDir).entryList(pattern, QDir::Files, QDir::Name), generated);
        QCOMPARE(listFilesInResources(), generated);
        for (const QString &name : generated) {
            QFile fresh(out.path() + QLatin1Char('/') + name);
            QFile committed(committedDir + QLatin1Char('/') + name);
            QFile compiled(Lists::listResourcePath(name));
            QVERIFY(fresh.open(QIODevice::ReadOnly));
            QVERIFY(committed.open(QIODevice::ReadOnly));
            QVERIFY(compiled.open(QIODevice::ReadOnly));
            // Read once and kept, because a second readAll() on the same file would start at its
            // end and return nothing.
            const QByteArray text = fresh.readAll();
            QVERIFY2(committed.readAll() == text,
                     qPrintable(name + QStringLiteral(" differs from the generator's output")));
            // If only this check fails, the committed list is right but the program was built with
            // an older copy of it.
            QVERIFY2(compiled.readAll() == text, qPrintable(name + QStringLiteral(" in the resources is out of date")));
        }
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDefaultCustomLightLists)
#include "tst_defaultcustomlightlists.moc"
