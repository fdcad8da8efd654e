// A keyboard of the user's own device table without rebuilding: the strict
// check of the layout a user writes (every shipped layout passes it, each
// fault of a table of broken ones is named), where its layout is read from,
// the row of the model table its entry makes (with what it leaves out), and
// the picture drawn from its layout when it has none (or one that is
// refused), written in place of whatever lies in the cache, never through
// it.

#include "CraftedPng.h"
#include "MessageCapture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "drovikSdkHid.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "keyboardLayout/keyboardPicture.h"
#include "keyboardLayout/userKeyboards.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <sys/stat.h>

using namespace KeyboardLayout;

namespace {

// A resource that cannot be read is only logged here, because QVERIFY returns without a value and
// so cannot stand in a function that returns one. The comparison or check made with the result
// then fails in the calling test.
QByteArray shipped(const QString &model)
{
    QByteArray text;
    QString error;
    if (!readResource(QStringLiteral("KeyInfo_%1.config").arg(model), &text, &error))
        qWarning().noquote() << error;
    return text;
}

// Makes one device of the table by joining text, with nothing escaped. What is passed as extra
// stands between two commas, so it must hold at least one member and neither begin nor end with a
// comma. The vendor id is the same for each entry, so entries of one table need different product
// ids.
QByteArray entry(const QByteArray &model, const QByteArray &productId, const QByteArray &extra)
{
    return "{\"model\": \"" + model + "\", \"kind\": \"keyboard\", \"productName\": \"P\", \"shownName\": \"S\", "
           "\"keyCount\": 87, " + extra + ", \"ids\": [{\"connection\": \"usb\", \"vendorId\": \"1234\", "
           "\"productId\": \"" + productId + "\"}]}";
}

// Writes the user's table (and layouts beside it) and has the SDK read it
// as at a start.
bool installUserTable(const QList<QByteArray> &entries, const QMap<QString, QByteArray> &layouts = {})
{
    const QString folder = QFileInfo(CDrovikHid_UserDeviceTablePath()).path();
    // The whole folder goes first, so no layout, picture or FIFO of an earlier table can be found
    // beside the new one. A test that puts a file of its own there must therefore do so after this
    // call.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        return false;
    QByteArray devices;
    // The comma goes before each entry but the first. An empty list gives "devices": [], a table
    // that names no keyboard.
    for (const QByteArray &e : entries)
        devices += (devices.isEmpty() ? "" : ",") + e;
    if (!TavrinTest::writeTestFile(CDrovikHid_UserDeviceTablePath(), "{\"formatVersion\": 1, \"devices\": [" + devices + "]}"))
        return false;
    // The layouts are in place before the SDK starts, so whatever reads them afterwards sees the
    // table and its layouts together.
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        if (!TavrinTest::writeTestFile(UserKeyboards::layoutFile(it.key()), it.value()))
            return false;
    }
    // Without a new start the SDK would go on with the table it read before. A test that must know
    // that its entry was taken asks isUserModel as well.
    return CDrovikHid_Init() == 0;
}

// Members for the extra part of entry(). They agree with KBM129HERGB's layout, whose
// "hidDeviceType" 4 means magnetic keys and whose "sideLightHave" is 0; an entry that says
// otherwise has that layout refused. Further members are added after a comma.
const QByteArray kMagnetic = "\"sideLight\": false, \"magnetic\": true";

} // namespace

// The tests share one state: the folder of the user's table and what the SDK has read from it. A
// test builds entries with entry(), puts them in force with installUserTable(), and then asks the
// layout, model table and picture functions what they make of them. Built-in models serve as the
// source of layouts and as the values to compare with.
class TestUserKeyboards : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyShippedLayoutPassesTheStrictCheck();
    void brokenUserLayoutsAreRefused_data();
    void brokenUserLayoutsAreRefused();
    void whereTheLayoutIsRead_data();
    void whereTheLayoutIsRead();
    void aLayoutThatIsNoFileIsRefusedAtOnce();
    void rowOfAUserKeyboard();
    void traitNamesAgreeWithTheSdk();
    void pictureDrawnFromTheLayout();
    void refusedOwnPictureGivesWayToTheDrawnOne_data();
    void refusedOwnPictureGivesWayToTheDrawnOne();
    void linkInThePictureCacheIsReplaced_data();
    void linkInThePictureCacheIsReplaced();
    void theReadmesEntryForARealKeyboard();
};

// Runs after each test and each data row, also after one that failed. With the folder gone and the
// SDK started again, the next one begins with the built-in models alone, which the tests that note
// built-in values first rely on.
void TestUserKeyboards::cleanup()
{
    QDir(QFileInfo(CDrovikHid_UserDeviceTablePath()).path()).removeRecursively();
    QCOMPARE(CDrovikHid_Init(), 0);
}

void TestUserKeyboards::everyShippedLayoutPassesTheStrictCheck()
{
    // What a user copies from the compiled-in layouts is taken as it is.
    const QStringList files = QDir(QStringLiteral(":/images/configDir"))
                                  .entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files);
    // A wrong resource path would give an empty list, and the loop below would then pass without
    // checking anything.
    QVERIFY(files.size() >= 10);
    for (const QString &file : files) {
        QByteArray text;
        QString error;
        QVERIFY(readResource(file, &text, &error));
        QVERIFY2(checkUserLayout(text, &error), qPrintable(file + QStringLiteral(": ") + error));
    }
}

// Each row makes one change to a layout that is otherwise good, so the reason given can only come
// from that change. The error column is a part of the expected reason, not the whole of it.
void TestUserKeyboards::brokenUserLayoutsAreRefused_data()
{
    QTest::addColumn<QByteArray>("from"); // replaced once in KBM129HERGB's layout
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("error");
    // The two codes of one key, used by the rows that change or drop its "Dec". With "qtDec" in
    // the text, a row can leave that code as it was and alter the other alone.
    const QByteArray f1 = "\"Dec\": 58, \"qtDec\": 112";
    // The doubled brace makes the text unreadable as a whole, so this row fails at parsing. The
    // others must still parse to reach the check they are meant for.
    QTest::newRow("no JSON") << QByteArray("\"Keyboard\": {") << QByteArray("\"Keyboard\": {{") << "no valid JSON";
    QTest::newRow("a key the format has not") << QByteArray("\"Keyboard\": {") << QByteArray("\"Extra\": 1, \"Keyboard\": {")
                                              << "the top level: unknown key \"Extra\"";
    QTest::newRow("a key of Keyboard the format has not")
        << QByteArray("\"flag\": \"true\"") << QByteArray("\"flag\": \"true\", \"colour\": 1")
        << "\"Keyboard\": unknown key \"colour\"";
    // The comma is removed along with the member. If it stayed, the text would be refused as
    // broken JSON and not for the absent key.
    QTest::newRow("no device type") << QByteArray("\"hidDeviceType\": 4,") << QByteArray() << "\"hidDeviceType\" is missing";
    QTest::newRow("an unknown device type") << QByteArray("\"hidDeviceType\": 4") << QByteArray("\"hidDeviceType\": 9")
                                            << "\"hidDeviceType\" must be a whole number from 2 to 5";
    // Numbers such as 00 are not allowed in JSON, yet the shipped layouts hold them and pass, so
    // the check has to accept them. Here 00 becomes 1, which calls for a list of side LEDs in
    // EveryKeyInfo_Row00 that this layout does not give.
    QTest::newRow("a side light without its LEDs") << QByteArray("\"sideLightHave\": 00")
                                                   << QByteArray("\"sideLightHave\": 1")
                                                   << "EveryKeyInfo_Row00 must be a list of 1 to 64";
    // The code goes from 58 to 41, which another key of the layout already has. The reason names
    // the cell that repeats the code.
    QTest::newRow("a key code twice") << f1 << QByteArray("\"Dec\": 41, \"qtDec\": 112")
                                      << "EveryKeyInfo_Row01, cell 1 has the key code 41 of another key";
    QTest::newRow("an unknown key code") << f1 << QByteArray("\"Dec\": 700, \"qtDec\": 112") << "unknown key code 700";
    // A fraction is refused, not rounded: 28.5 becomes neither 28 nor 29.
    QTest::newRow("half a pixel") << QByteArray("\"Width\": 28, \"Height\": 28, \"Dec\": 58")
                                  << QByteArray("\"Width\": 28.5, \"Height\": 28, \"Dec\": 58")
                                  << "\"Width\" must be a whole number";
    // The expected reason speaks of where the key reaches, unlike the row below, where the number
    // itself is refused.
    QTest::newRow("a key outside the picture") << QByteArray("\"PosX\": 77, \"PosY\": 25")
                                               << QByteArray("\"PosX\": 4090, \"PosY\": 25") << "reaches outside";
    QTest::newRow("a huge key") << QByteArray("\"Width\": 28, \"Height\": 28, \"Dec\": 58")
                                << QByteArray("\"Width\": 99999, \"Height\": 28, \"Dec\": 58") << "\"Width\" must be";
    // A "Dec" of 0 marks a cell without a key, which must have no size either. A size of 10 by 10
    // on such a cell contradicts that.
    QTest::newRow("an empty cell with a size") << QByteArray("\"Width\": 00, \"Height\": 00, \"Dec\": 00")
                                               << QByteArray("\"Width\": 10, \"Height\": 10, \"Dec\": 00")
                                               << "is empty (\"Dec\" 0) but has a size";
    QTest::newRow("a label that is no text") << QByteArray("\"Character\": \"F1\"") << QByteArray("\"Character\": 1")
                                             << "\"Character\" must be a text";
    QTest::newRow("a key without its code") << f1 << QByteArray("\"qtDec\": 112") << "\"Dec\" is missing";
    // The row is renamed, so EveryKeyInfo_Row06 is gone from the text as well. The reason expected
    // is still the unknown name.
    QTest::newRow("a seventh key row") << QByteArray("\"EveryKeyInfo_Row06\"") << QByteArray("\"EveryKeyInfo_Row08\"")
                                       << "unknown key \"EveryKeyInfo_Row08\"";
}

// Each broken layout is tried twice: as bare text given to the check, then as the layout file of a
// user's keyboard. The second part shows that the readers apply the same check and pass its reason
// on.
void TestUserKeyboards::brokenUserLayoutsAreRefused()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, error);
    QByteArray text = shipped(QStringLiteral("KBM129HERGB"));
    // Only the first match is changed. Replacing by value would change every occurrence, and a
    // fragment such as an empty cell's size may occur many times.
    const int at = text.indexOf(from);
    // If the shipped layout is ever written differently, the fragment is not found and the row
    // stops here, instead of testing a layout that was never changed.
    QVERIFY2(at >= 0, from.constData());
    text.replace(at, from.size(), to);
    QString why;
    QVERIFY(!checkUserLayout(text, &why));
    QVERIFY2(why.contains(error), qPrintable(why));

    // As the user's layout of a keyboard, it is refused with the reason,
    // and the keyboard has no keys rather than wrong ones.
    QVERIFY(installUserTable({entry("MyBoard87", "0001", kMagnetic)}, {{QStringLiteral("MyBoard87"), text}}));
    // Besides the failure, no text may come back, so a caller that overlooks the result still gets
    // no keys from a refused layout.
    QByteArray read;
    QVERIFY(!readModelLayout(QStringLiteral("MyBoard87"), &read, &why));
    QVERIFY(read.isEmpty());
    // The reason must name the file as well as the fault, since the user has to know which file to
    // correct.
    QVERIFY2(why.contains(UserKeyboards::layoutFile(QStringLiteral("MyBoard87"))) && why.contains(error), qPrintable(why));
    QVector<int> codes;
    QVERIFY(!loadKeyCodes(QStringLiteral("MyBoard87"), &codes, &why));
}

// The rows cover both sources, a layout beside the table and a built-in one of the same name, and
// then the agreement between entry and layout about magnetic keys and side light. KBM065HERGB is a
// built-in model; the MyBoard names are not.
void TestUserKeyboards::whereTheLayoutIsRead_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QString>("ownLayout"); // the shipped layout written beside the table; empty: none
    QTest::addColumn<QString>("reads");     // the shipped layout it reads; empty: refused
    QTest::addColumn<QString>("error");
    QTest::newRow("its own layout") << QByteArray("MyBoard87") << kMagnetic << "KBM129HERGB" << "KBM129HERGB" << "";
    QTest::newRow("its own layout replaces a built-in one")
        << QByteArray("KBM065HERGB") << kMagnetic << "KBM129HERGB" << "KBM129HERGB" << "";
    // There is no file beside the table here, so the built-in layout of the same name is read. The
    // next row has neither and is refused.
    QTest::newRow("a built-in model keeps its layout") << QByteArray("KBM065HERGB") << kMagnetic << "" << "KBM065HERGB"
                                                       << "";
    QTest::newRow("no layout at all") << QByteArray("MyBoard87") << kMagnetic << "" << "" << "there is no layout file";
    // The layout passes the strict check by itself; it is refused because the entry contradicts
    // it. Someone who copies a layout must therefore set the entry's "magnetic" to match.
    QTest::newRow("the layout says magnetic, the entry not")
        << QByteArray("MyBoard87") << QByteArray("\"sideLight\": false, \"magnetic\": false") << "KBM129HERGB" << ""
        << "its \"hidDeviceType\" 4 says the keys are magnetic";
    QTest::newRow("the entry says a side light, the layout not")
        << QByteArray("MyBoard87") << QByteArray("\"sideLight\": true, \"magnetic\": true") << "KBM129HERGB" << ""
        << "its \"sideLightHave\" is 0";
    QTest::newRow("a side light on both") << QByteArray("MyBoard100")
                                          << QByteArray("\"sideLight\": true, \"magnetic\": true") << "KBM210HERGB"
                                          << "KBM210HERGB" << "";
}

void TestUserKeyboards::whereTheLayoutIsRead()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, extra);
    QFETCH(QString, ownLayout);
    QFETCH(QString, reads);
    QFETCH(QString, error);
    QMap<QString, QByteArray> layouts;
    if (!ownLayout.isEmpty())
        layouts.insert(QString::fromLatin1(model), shipped(ownLayout));
    QVERIFY(installUserTable({entry(model, "0001", extra)}, layouts));
    // This holds for the refused rows too: a keyboard stays in the user's table when its layout
    // cannot be used, and the fault appears only when the layout is read.
    QVERIFY(UserKeyboards::isUserModel(QString::fromLatin1(model)));
    QByteArray text;
    QString why;
    const bool read = readModelLayout(QString::fromLatin1(model), &text, &why);
    QCOMPARE(read, !reads.isEmpty());
    // Compared byte for byte: the text is handed on as it was written, not parsed and written out
    // again.
    if (read)
        QCOMPARE(text, shipped(reads));
    else
        QVERIFY2(why.contains(error), qPrintable(why));
}

void TestUserKeyboards::aLayoutThatIsNoFileIsRefusedAtOnce()
{
    // A FIFO in its place would keep the reader waiting for a writer.
    QVERIFY(installUserTable({entry("MyBoard87", "0001", kMagnetic)}));
    // The table was installed without a layout, so this name is still free for the FIFO. A reader
    // that opened it would hang the test, not fail it.
    const QString layout = UserKeyboards::layoutFile(QStringLiteral("MyBoard87"));
    QCOMPARE(::mkfifo(QFile::encodeName(layout).constData(), 0600), 0);
    QByteArray text;
    QString error;
    QVERIFY(!readModelLayout(QStringLiteral("MyBoard87"), &text, &error));
    QVERIFY2(error.contains(QLatin1String("not a regular file")), qPrintable(error));
}

// One table holds the three cases of a row: a new keyboard that sets much, a new one that sets
// little and takes the defaults, and an entry over a built-in model. A second table then shows
// that the rows follow the file.
void TestUserKeyboards::rowOfAUserKeyboard()
{
    using namespace KeyboardModels;
    QVERIFY(installUserTable(
        {entry("MyBoard87", "0001",
               kMagnetic + ", \"traits\": {\"snapTap\": true, \"roundKeycaps\": true}, \"enterNotch\": [9, 27], "
                           "\"tilePicture\": [120, 60]"),
         entry("MyPad", "0002", "\"sideLight\": false, \"magnetic\": false, \"traits\": {\"lightPage\": false}"),
         // Replaces a built-in model: what it leaves out is the built-in row's.
         entry("KBM065HERGB", "0003",
               "\"sideLight\": false, \"magnetic\": false, \"traits\": {\"longLightFrame\": false}, "
               "\"pictureWidth\": 500, \"pictureHeight\": 200")},
        {{QStringLiteral("MyBoard87"), shipped(QStringLiteral("KBM129HERGB"))}}));

    QVERIFY(has(QStringLiteral("MyBoard87"), Magnetic));
    QVERIFY(has(QStringLiteral("MyBoard87"), LightPage)); // on unless the entry says otherwise
    QVERIFY(has(QStringLiteral("MyBoard87"), SnapTapByModel));
    QVERIFY(has(QStringLiteral("MyBoard87"), RoundKeycaps));
    QVERIFY(!has(QStringLiteral("MyBoard87"), LongLightFrame));
    QVERIFY(!has(QStringLiteral("MyBoard87"), HallEffectFirmware));
    // The entry gives one notch only, and the zoomed one is worked out from it: 9, 27 at load
    // becomes 10, 30 at zoom.
    QCOMPARE(enterNotchAtLoad(QStringLiteral("MyBoard87")), QPoint(9, 27));
    QCOMPARE(enterNotchAtZoom(QStringLiteral("MyBoard87")), QPoint(10, 30));
    QCOMPARE(tilePictureBox(QStringLiteral("MyBoard87")), QSize(120, 60));
    // No picture size in the entry: its layout's extent.
    KeyboardLayoutData layout;
    QString error;
    // The expected size comes from the shipped text itself, without asking for MyBoard87, so the
    // model table is not compared with its own answer.
    QVERIFY(parseKeyboardLayout(shipped(QStringLiteral("KBM129HERGB")), &layout, &error));
    QCOMPARE(pictureSize(QStringLiteral("MyBoard87")), layoutExtent(layout));

    QVERIFY(!has(QStringLiteral("MyPad"), Magnetic));
    QVERIFY(!has(QStringLiteral("MyPad"), LightPage));
    QCOMPARE(pictureSize(QStringLiteral("MyPad")), QSize(600, 250)); // room to say there is no layout

    // What the entry sets wins, here magnetic, longLightFrame and the picture size.
    // HallEffectFirmware is not set by it and stays on from the built-in row, while MyBoard87,
    // with no such row behind it, has it off.
    QVERIFY(!has(QStringLiteral("KBM065HERGB"), Magnetic));
    QVERIFY(!has(QStringLiteral("KBM065HERGB"), LongLightFrame));
    QVERIFY(has(QStringLiteral("KBM065HERGB"), LightPage));
    QVERIFY(has(QStringLiteral("KBM065HERGB"), HallEffectFirmware));
    QCOMPARE(pictureSize(QStringLiteral("KBM065HERGB")), QSize(500, 200));

    // Read again, the table gives the rows again: nothing is kept from
    // the file before.
    QVERIFY(installUserTable({entry("MyBoard87", "0001", "\"sideLight\": false, \"magnetic\": false")}));
    QVERIFY(!has(QStringLiteral("MyBoard87"), Magnetic));
    QVERIFY(!has(QStringLiteral("MyBoard87"), SnapTapByModel));
    // With no entry for KBM065HERGB in the new table, its built-in row is back with both values
    // that the entry had turned off.
    QVERIFY(has(QStringLiteral("KBM065HERGB"), Magnetic));
    QVERIFY(has(QStringLiteral("KBM065HERGB"), LongLightFrame));
    // MyPad had this trait off by its entry. Now it has no row at all, and a model without a row
    // has no light page, so the default seen above belongs to an entry and not to any unknown
    // name.
    QVERIFY(!has(QStringLiteral("MyPad"), LightPage));
    QVERIFY(!UserKeyboards::isUserModel(QStringLiteral("MyPad")));
}

void TestUserKeyboards::traitNamesAgreeWithTheSdk()
{
    // Every name the SDK takes sets one trait, each a different one.
    QSet<unsigned> traits;
    // The list comes from the SDK, so a name added there but not to the model table fails here
    // without a change to this test.
    const QList<QByteArray> names = CDrovikHid_UserModelTraitNames();
    QVERIFY(names.contains("lightPage") && names.contains("snapTap"));
    for (const QByteArray &name : names) {
        KeyboardModels::Trait trait;
        QVERIFY2(KeyboardModels::traitOfUserName(name, &trait), name.constData());
        QVERIFY2(trait != KeyboardModels::Magnetic, name.constData()); // the entry's "magnetic"
        traits.insert(trait);
    }
    // A set keeps equal values once, so two names that lead to the same trait would leave it
    // smaller than the list.
    QCOMPARE(traits.size(), names.size());
    // The opposite direction: a name the SDK does not list is not taken as a user's trait either.
    QVERIFY(!KeyboardModels::traitOfUserName("editionLogo", nullptr));
}

// Follows the order in which a picture is chosen: the user's own beside the table, then the
// program's where the built-in layout is in use, and otherwise one drawn from the layout into the
// cache. The table is changed between the steps, so their order matters.
void TestUserKeyboards::pictureDrawnFromTheLayout()
{
    QVERIFY(installUserTable({entry("MyBoard87", "0001", kMagnetic + ", \"traits\": {\"followsKeyboardMode\": true}")},
                             {{QStringLiteral("MyBoard87"), shipped(QStringLiteral("KBM129HERGB"))}}));
    KeyboardLayoutData layout;
    QString error;
    QVERIFY(loadKeyboardLayout(QStringLiteral("MyBoard87"), &layout, &error));

    // No picture anywhere: one is drawn from the layout, once.
    const QString drawn = KeyboardPicture::pictureFile(QStringLiteral("MyBoard87"));
    QVERIFY2(drawn.endsWith(QLatin1String("/keyboardPictures/Keyboard_MyBoard87.png")), qPrintable(drawn));
    const QImage image(drawn);
    QCOMPARE(image.size(), layoutExtent(layout));
    // QImage's comparison also counts the pixel format, and a PNG may load in another one than it
    // was drawn in, so the drawn picture is converted first.
    QCOMPARE(image, KeyboardPicture::drawKeyboard(QStringLiteral("MyBoard87"), layout, -1).convertToFormat(image.format()));
    const QDateTime written = QFileInfo(drawn).lastModified();
    QCOMPARE(KeyboardPicture::pictureFile(QStringLiteral("MyBoard87")), drawn);
    // An unchanged time shows that the second call used the file that was there and did not draw
    // it again.
    QCOMPARE(QFileInfo(drawn).lastModified(), written);
    // Each mode has a file of its own with the mode in its name, so a mode's picture never takes
    // the place of the plain one, which has no number.
    const QString mode = KeyboardPicture::pictureFile(QStringLiteral("MyBoard87"), 1);
    QVERIFY(mode.endsWith(QLatin1String("/Keyboard_MyBoard87_1.png")) && !QImage(mode).isNull());

    // The user's own picture beside the table wins.
    const QString own = UserKeyboards::pictureFile(QStringLiteral("MyBoard87"));
    // The contents do not matter, as only the path is compared below. The picture must be a
    // readable one, though, since one that is refused is passed over.
    QVERIFY(QImage(10, 10, QImage::Format_ARGB32).save(own));
    QCOMPARE(KeyboardPicture::pictureFile(QStringLiteral("MyBoard87")), own);

    // An entry that replaces a built-in model keeps the program's picture
    // with the built-in layout, and gets one drawn from a layout of its own.
    const QString program = KeyboardPicture::pictureFile(QStringLiteral("KBM065HERGB"));
    // The table in force names only MyBoard87, so this path is the one the built-in model has
    // without any entry.
    QVERIFY(QFileInfo(program).isFile());
    QVERIFY(installUserTable({entry("KBM065HERGB", "0001", kMagnetic)}));
    QCOMPARE(KeyboardPicture::pictureFile(QStringLiteral("KBM065HERGB")), program);
    QVERIFY(installUserTable({entry("KBM065HERGB", "0001", kMagnetic)},
                             {{QStringLiteral("KBM065HERGB"), shipped(QStringLiteral("KBM129HERGB"))}}));
    const QString replaced = KeyboardPicture::pictureFile(QStringLiteral("KBM065HERGB"));
    // The program's picture shows the keys of the built-in layout and would not fit the replaced
    // one, so it is not used here although it exists.
    QVERIFY2(replaced.endsWith(QLatin1String("/keyboardPictures/Keyboard_KBM065HERGB.png")), qPrintable(replaced));
    QVERIFY(loadKeyboardLayout(QStringLiteral("KBM065HERGB"), &layout, &error));
    QCOMPARE(QImage(replaced).size(), layoutExtent(layout));
    QVERIFY(installUserTable({}));

    // A built-in model keeps the program's picture, and a bad name has none.
    QVERIFY(KeyboardPicture::pictureFile(QStringLiteral("KBM065HERGB")).endsWith(
        QLatin1String("/images/hidImages/Keyboard_KBM065HERGB.png")));
    // A name with ../ would lead out of the picture folders, so the answer is an empty path and
    // nothing is drawn for it.
    QVERIFY(KeyboardPicture::pictureFile(QStringLiteral("../x")).isEmpty());
}

// A picture of the user's own that is no PNG, or claims more pixels than
// any keyboard needs, is passed over for the one drawn from the layout, as
// a missing one is, and the log says why.
void TestUserKeyboards::refusedOwnPictureGivesWayToTheDrawnOne_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    QTest::newRow("claims 16000 x 16000")
        << TavrinTest::craftedPng(16000, 16000, 6, 8, 1) << QStringLiteral("it claims 16000 x 16000 pixels");
    QTest::newRow("text") << QByteArray("<html>a picture</html>") << QStringLiteral("it is not a PNG picture");
}

void TestUserKeyboards::refusedOwnPictureGivesWayToTheDrawnOne()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QVERIFY(installUserTable({entry("MyBoard87", "0001", kMagnetic)},
                             {{QStringLiteral("MyBoard87"), shipped(QStringLiteral("KBM129HERGB"))}}));
    const QString own = UserKeyboards::pictureFile(QStringLiteral("MyBoard87"));
    // Written after the table is installed, because installing empties this folder.
    QVERIFY(TavrinTest::writeTestFile(own, content));
    TavrinTest::MessageCapture log;
    const QString shown = KeyboardPicture::pictureFile(QStringLiteral("MyBoard87"));
    QVERIFY2(shown.endsWith(QLatin1String("/keyboardPictures/Keyboard_MyBoard87.png")), qPrintable(shown));
    // Exactly one message is expected: the user learns why the picture is not shown, without the
    // log repeating it.
    QCOMPARE(log.count(QStringLiteral("Keyboard picture %1 is refused: %2").arg(own, why)), 1);
    // The refused file belongs to the user and is left as it was; the drawn picture goes to the
    // cache and not over it.
    QCOMPARE(TavrinTest::readTestFile(own), content);
}

// A link planted where the drawn picture goes: its target stays as it was
// (or missing), and a picture file takes the link's place.
void TestUserKeyboards::linkInThePictureCacheIsReplaced_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to a file") << true;
    // A plain write through a dangling link would create its target, which an existing target
    // would not reveal, so both kinds are tried.
    QTest::newRow("a link to nothing") << false;
}

void TestUserKeyboards::linkInThePictureCacheIsReplaced()
{
    QFETCH(bool, targetExists);
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/keyboardPictures");
    // Other tests draw a picture of the same name. It has to go, or it would stand where the link
    // is planted and count in the listing at the end.
    QDir(cache).removeRecursively();
    QVERIFY(QDir().mkpath(cache));
    const QString target = TavrinTest::testHome() + QStringLiteral("/elsewhere.txt");
    // Empty contents stand for a target that does not exist, both when it is set up and when it is
    // compared at the end.
    const QByteArray before = targetExists ? QByteArray("the user's own file\n") : QByteArray();
    QVERIFY(TavrinTest::setLinkTarget(target, before));
    const QString link = cache + QStringLiteral("/Keyboard_MyBoard87.png");
    QVERIFY(TavrinTest::plantLink(link, target));

    QVERIFY(installUserTable({entry("MyBoard87", "0001", kMagnetic)},
                             {{QStringLiteral("MyBoard87"), shipped(QStringLiteral("KBM129HERGB"))}}));
    QCOMPARE(KeyboardPicture::pictureFile(QStringLiteral("MyBoard87")), link);
    // Both checks are needed, since isFile follows a link and would be true for one that points to
    // a file.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(link).isFile());
    QVERIFY(!QImage(link).isNull());
    QVERIFY(TavrinTest::linkTargetUnchanged(target, before));
    // Nothing else is left beside it.
    QCOMPARE(QDir(cache).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("Keyboard_MyBoard87.png")});
}

// The README's "Adding a keyboard" shows, as its second example, the short
// entry that gives a real keyboard a built-in model's layout, picture and
// traits under its own ids: that entry, exactly as printed, does so.
void TestUserKeyboards::theReadmesEntryForARealKeyboard()
{
    // Read from the source tree, so a change to the README is tested without being copied
    // anywhere.
    QFile readme(QStringLiteral(TAVRIN_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const int start = text.indexOf(QLatin1String("## Adding a keyboard"));
    QVERIFY(start >= 0);
    // The section ends at the next heading of the same level. Deeper ones, such as ###, do not
    // match because of the space after the second sign, and stay part of it.
    const QString section = text.mid(start, text.indexOf(QLatin1String("\n## "), start + 1) - start);
    QStringList tables;
    // The dot has to match line breaks because a block spans several lines, and the match is the
    // shortest one so that two blocks are not taken as one.
    QRegularExpressionMatchIterator blocks =
        QRegularExpression(QStringLiteral("```json\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption)
            .globalMatch(section);
    while (blocks.hasNext())
        tables << blocks.next().captured(1);
    // The entry is picked by its place, so another JSON block added to the section must be noticed
    // here before the wrong one is tested.
    QCOMPARE(tables.size(), 2);
    const QJsonObject entry = QJsonDocument::fromJson(tables.at(1).toUtf8()).object()
                                  .value(QStringLiteral("devices")).toArray().first().toObject();
    const QString model = entry.value(QStringLiteral("model")).toString();
    const QJsonObject id = entry.value(QStringLiteral("ids")).toArray().first().toObject();
    // Also catches text that is no valid JSON or has no devices: the model name is then empty, and
    // no model is called that.
    QVERIFY(KeyboardModels::allModels().contains(model));

    // What the built-in model has.
    QMap<QString, bool> traitsBefore;
    const QList<QByteArray> names = CDrovikHid_UserModelTraitNames();
    for (const QByteArray &name : names) {
        KeyboardModels::Trait trait;
        QVERIFY(KeyboardModels::traitOfUserName(name, &trait));
        // These values must be read before the README's table is installed. Afterwards the same
        // calls answer for the user's entry, and the comparison would prove nothing.
        traitsBefore.insert(QString::fromLatin1(name), KeyboardModels::has(model, trait));
    }
    const bool magneticBefore = KeyboardModels::has(model, KeyboardModels::Magnetic);
    const QSize pictureBefore = KeyboardModels::pictureSize(model);
    const QString programPicture = KeyboardPicture::pictureFile(model);
    QMap<QByteArray, supportInfoRecord> support;
    CDrovikHid_GetHidInfoStuMapList(support);
    const supportInfoRecord builtin = support.value(model.toLatin1());

    // The user's file holds the README's table alone.
    const QString folder = QFileInfo(CDrovikHid_UserDeviceTablePath()).path();
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    // Written as printed and not through installUserTable, which would wrap the entry in a table
    // of its own and so leave the README's outer lines untested.
    QVERIFY(TavrinTest::writeTestFile(CDrovikHid_UserDeviceTablePath(), tables.at(1).toUtf8()));
    QCOMPARE(CDrovikHid_Init(), 0);
    // Checked apart from the start, which may succeed although the table was not taken. Without
    // this, the comparisons below could pass on the built-in model alone.
    QVERIFY2(UserKeyboards::isUserModel(model), "the SDK refused the README's table");

    // A keyboard with the entry's ids is that model.
    QList<supportIdInfoRecord> ids;
    CDrovikHid_GetSupportInfoList(ids);
    // The checks in the loop run only for a record with the entry's ids, so without this flag a
    // list that lacks them would pass.
    bool listed = false;
    for (const supportIdInfoRecord &record : qAsConst(ids)) {
        if (QByteArray(record.vendorId) == id.value(QStringLiteral("vendorId")).toString().toLatin1()
            && QByteArray(record.productId) == id.value(QStringLiteral("productId")).toString().toLatin1()) {
            QCOMPARE(QString::fromLatin1(record.hidName), model);
            QCOMPARE(record.connectType, 0);
            listed = true;
        }
    }
    QVERIFY(listed);
    // Emptied first, so that a record left from the earlier call cannot be compared with itself.
    support.clear();
    CDrovikHid_GetHidInfoStuMapList(support);
    const supportInfoRecord user = support.value(model.toLatin1());
    QCOMPARE(QByteArray(user.likeName), QByteArray(builtin.likeName));
    QCOMPARE(user.keyCount, builtin.keyCount);
    QCOMPARE(user.numbers[0], builtin.numbers[0]); // side light
    QCOMPARE(user.numbers[3], builtin.numbers[3]); // magnetic

    // With the built-in model's layout, picture and traits.
    QByteArray layout;
    QString error;
    QVERIFY2(readModelLayout(model, &layout, &error), qPrintable(error));
    QCOMPARE(layout, shipped(model));
    QCOMPARE(KeyboardModels::pictureSize(model), pictureBefore);
    QCOMPARE(KeyboardPicture::pictureFile(model), programPicture);
    QCOMPARE(KeyboardModels::has(model, KeyboardModels::Magnetic), magneticBefore);
    for (const QByteArray &name : names) {
        KeyboardModels::Trait trait;
        QVERIFY(KeyboardModels::traitOfUserName(name, &trait));
        // A plain comparison inside QVERIFY2 lets the failure name the trait, where QCOMPARE would
        // show only true and false.
        QVERIFY2(KeyboardModels::has(model, trait) == traitsBefore.value(QString::fromLatin1(name)), name.constData());
    }
}

// Drawing legends needs fonts, and in Qt those need a GUI application, so this test does not use
// the GUI-less main.
TAVRIN_TEST_MAIN(TestUserKeyboards)
#include "tst_userkeyboards.moc"
