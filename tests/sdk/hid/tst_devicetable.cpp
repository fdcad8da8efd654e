// The supported-device table: the shipped models, strict checking, the
// user's own file, the SDK records built from it, and the udev rule that is
// generated from it.

#include "TestSupport.h"

#include "drovikSdkHid.h"
#include "hid/DrovikDeviceTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstring>

using drovik::DeviceTable;
using drovik::SupportedModel;

namespace {

// Checks how the supported-device table is parsed, merged with a user's file and handed out as SDK
// records. Most tests build a small valid table as JSON text, spoil one value and expect an error
// that names the spot. The rest load the built-in table, with or without a user file, and read it
// through DeviceTable or the CDrovikHid_ calls. Those calls read one table shared by the process,
// which is loaded afresh before each test, while tests of a user file alone use a table of their
// own.
QByteArray deviceJson(const QByteArray &model, const QByteArray &productId,
                      const QByteArray &extra = QByteArray())
{
    // The extra text goes in behind the ids, still inside the device object, so it must bring its
    // own leading comma. The product id is put in unchecked, which lets a test pass one of five
    // digits.
    return "{\"model\":\"" + model + "\",\"kind\":\"keyboard\",\"productName\":\"P\","
           "\"shownName\":\"S\",\"keyCount\":61,\"sideLight\":false,\"magnetic\":true,"
           "\"ids\":[{\"connection\":\"usb\",\"vendorId\":\"F055\",\"productId\":\"" + productId + "\"}]"
           + extra + "}";
}

QByteArray tableJson(const QByteArray &devices)
{
    // Several devices are passed as one text, with the commas between them already set by the
    // caller.
    return "{\"formatVersion\":1,\"devices\":[" + devices + "]}";
}

void writeFile(const QString &path, const QByteArray &content)
{
    // The folder is made first, as the settings folder that one test writes to may not exist yet.
    // The file is closed on return, so a table loaded next sees the full content.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Reads up to the first NUL, so the field at that offset must be terminated. Going by offset and
// not by member name catches a record whose layout has shifted.
QByteArray textAt(const void *record, int offset)
{
    return QByteArray(static_cast<const char *>(record) + offset);
}

int intAt(const void *record, int offset)
{
    // Copied byte by byte, since an offset into a record gives no pointer that may simply be read
    // as an int.
    int value;
    std::memcpy(&value, static_cast<const char *>(record) + offset, sizeof value);
    return value;
}

} // namespace

class TestDeviceTable : public QObject
{
    Q_OBJECT

private slots:
    // Some tests load a user file into the shared table. This puts the built-in models back before
    // each test and each data row, without any user file.
    void init() { drovik::deviceTable().load(DeviceTable::builtinPath(), QString()); }

    void shippedModels_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<bool>("sideLight");
        QTest::addColumn<bool>("magnetic");
        // The width and height are the two numbers read from the middle of the record.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("KBM002HERGB") << QByteArray("KBM002HERGB") << 82 << true << true << 668 << 250;
        QTest::newRow("KBM065HERGB") << QByteArray("KBM065HERGB") << 68 << false << true << 564 << 250;
        QTest::newRow("KBM004HERGB") << QByteArray("KBM004HERGB") << 84 << false << true << 695 << 250;
        QTest::newRow("KBM129HERGB") << QByteArray("KBM129HERGB") << 87 << false << true << 593 << 240;
        QTest::newRow("KBM210HERGB") << QByteArray("KBM210HERGB") << 100 << true << true << 750 << 250;
        QTest::newRow("KBM062HERGB") << QByteArray("KBM062HERGB") << 82 << false << true << 604 << 279;
        QTest::newRow("KBM009HERGB") << QByteArray("KBM009HERGB") << 87 << false << true << 697 << 250;
        QTest::newRow("KBM167JLBTRGB") << QByteArray("KBM167JLBTRGB") << 87 << false << false << 697 << 245;
        QTest::newRow("KBM238JLBTRGB") << QByteArray("KBM238JLBTRGB") << 18 << false << false << 146 << 250;
        QTest::newRow("KBM259RGB") << QByteArray("KBM259RGB") << 82 << true << true << 697 << 240;
    }
    void shippedModels()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, keyCount);
        QFETCH(bool, sideLight);
        QFETCH(bool, magnetic);
        QFETCH(int, width);
        QFETCH(int, height);
        QMap<QByteArray, supportInfoRecord> map;
        CDrovikHid_GetHidInfoStuMapList(map);
        // As many models as there are rows above: a model added to the shipped table without a row
        // here fails every row.
        QCOMPARE(map.size(), 10);
        QVERIFY(map.contains(model));
        const supportInfoRecord record = map.value(model);
        // The byte offsets the device page reads.
        QCOMPARE(textAt(&record, 0), QByteArray("keyboard"));
        // The offsets leave 128 bytes for each text: the model at 144 ends where the key count
        // begins (144 + 128 = 272), the next text follows that int at 276, and the one after it
        // starts at 276 + 128 = 404.
        QCOMPARE(intAt(&record, 128 + 4), width);
        QCOMPARE(intAt(&record, 128 + 8), height);
        QCOMPARE(textAt(&record, 144), model);
        QCOMPARE(intAt(&record, 272), keyCount);
        QVERIFY(!textAt(&record, 276).isEmpty());
        QVERIFY(!textAt(&record, 404).isEmpty());
        // These two flags are checked on the table's own entry, not on the record.
        SupportedModel entry;
        QVERIFY(drovik::deviceTable().findModel(model, &entry));
        QCOMPARE(entry.sideLight, sideLight);
        QCOMPARE(entry.magnetic, magnetic);
    }

    void supportIdListGivesHexIdsAtTheirOffsets()
    {
        QList<supportIdInfoRecord> list;
        CDrovikHid_GetSupportInfoList(list);
        // The list has one record for each id, not for each model, so it is longer than the ten
        // models.
        QVERIFY(list.size() >= 20);
        bool sawReceiver = false;
        for (const supportIdInfoRecord &record : qAsConst(list)) {
            // Ids are handed out as four hex digits in text form, without a 0x in front.
            QCOMPARE(textAt(&record, 128), QByteArray("F055"));
            QCOMPARE(textAt(&record, 144).size(), 4);
            // A connectType of 1 marks an id used through a receiver; at least one shipped model
            // must have such an id.
            sawReceiver = sawReceiver || record.connectType == 1;
        }
        QVERIFY(sawReceiver);
    }

    void brokenTablesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Only a part of the message, enough to show that the table was refused for the intended
        // reason and at the right place.
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << QByteArray("{\"formatVersion\":1,") << QString("offset");
        QTest::newRow("wrong version") << QByteArray("{\"formatVersion\":2,\"devices\":[]}")
                                       << QString("formatVersion");
        QTest::newRow("unknown key") << tableJson(deviceJson("KBM900", "0100", ",\"colour\":1"))
                                     << QString("unknown key \"colour\"");
        // A model name with a path in it is refused, so no name can lead out of a folder when it
        // is used as a file name.
        QTest::newRow("model names a folder") << tableJson(deviceJson("../KBM900", "0100"))
                                              << QString("devices[0].model");
        QTest::newRow("product id of five digits") << tableJson(deviceJson("KBM900", "01000"))
                                                   << QString("devices[0].ids[0].productId");
        // The product ids differ, so only the repeated name can be the reason. The next row turns
        // this round: two names and one id.
        QTest::newRow("model twice") << tableJson(deviceJson("KBM900", "0100") + "," + deviceJson("KBM900", "0101"))
                                     << QString("listed twice");
        QTest::newRow("id claimed twice") << tableJson(deviceJson("KBM900", "0100") + "," + deviceJson("KBM901", "0100"))
                                          << QString("claimed by both");
        QByteArray noKeys = deviceJson("KBM900", "0100");
        // The spoiled rows replace one piece of a valid text. If the piece were no longer found,
        // the table would stay valid and the row would fail, so such a row cannot pass by
        // accident.
        noKeys.replace("\"keyCount\":61", "\"keyCount\":0");
        QTest::newRow("no keys") << tableJson(noKeys) << QString("devices[0].keyCount");
        QByteArray receiverGamePad = deviceJson("KBM900", "0100");
        // The game-pad mode is put in together with the receiver, as the error lies in the pair.
        receiverGamePad.replace("\"connection\":\"usb\"", "\"connection\":\"receiver\",\"gamePadMode\":1");
        QTest::newRow("game pad on a receiver") << tableJson(receiverGamePad) << QString("gamePadMode");
        QByteArray text = deviceJson("KBM900", "0100");
        text.replace("\"magnetic\":true", "\"magnetic\":\"yes\"");
        QTest::newRow("flag as text") << tableJson(text) << QString("devices[0].magnetic");
        // The names go into NUL-terminated record fields: a NUL would cut them.
        QByteArray nul = deviceJson("KBM900", "0100");
        nul.replace("\"shownName\":\"S\"", "\"shownName\":\"S\\u0000hidden\"");
        QTest::newRow("NUL in a name") << tableJson(nul) << QString("devices[0].shownName: holds a NUL");
        // The model table's columns are the program's for a built-in model.
        QTest::newRow("traits in the built-in table")
            << tableJson(deviceJson("KBM900", "0100", ",\"traits\":{\"lightPage\":true}"))
            << QString("unknown key \"traits\"");
    }
    void brokenTablesAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QList<SupportedModel> models;
        QString message;
        // Without the fourth argument the text is judged as a built-in table, which is why traits
        // count as an unknown key here.
        QVERIFY(!DeviceTable::parse(json, &models, &message));
        QVERIFY2(message.contains(error), qPrintable(message));
        // Nothing is handed out from a refused table, not even the entries before the bad one,
        // such as the first of the two in the row with the repeated model.
        QVERIFY(models.isEmpty());
    }

    void userFileAddsAndReplacesModels()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("supportedDevices.json"));
        QByteArray replaced = deviceJson("KBM065HERGB", "0006");
        replaced.replace("\"shownName\":\"S\"", "\"shownName\":\"Mine\"");
        // One new model and one that the built-in table already has, in the same file.
        writeFile(user, tableJson(deviceJson("KBM900HERGB", "0100") + "," + replaced));
        DeviceTable table;
        table.load(DeviceTable::builtinPath(), user);
        QVERIFY(table.userFileError().isEmpty());
        // Ten built-in models plus one new one; the replaced model takes the place of the old one
        // and is not counted again.
        QCOMPARE(table.models().size(), 11);
        SupportedModel model;
        QVERIFY(table.findById(0xF055, 0x0100, &model, nullptr));
        QCOMPARE(model.model, QByteArray("KBM900HERGB"));
        QVERIFY(table.findModel("KBM065HERGB", &model));
        // The user's entry wins over the built-in one of the same name.
        QCOMPARE(model.shownName, QByteArray("Mine"));
    }

    void userEntryGivesTheModelTable()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("supportedDevices.json"));
        writeFile(user, tableJson(deviceJson("KBM900HERGB", "0100",
                                             ",\"traits\":{\"lightPage\":false,\"snapTap\":true},"
                                             "\"enterNotch\":[9,27],\"enterNotchAtZoom\":[10,34],"
                                             "\"tilePicture\":[100,89]")
                                  + "," + deviceJson("KBM901HERGB", "0101")));
        // Loaded into the shared table, since the SDK call below reads that one.
        drovik::deviceTable().load(DeviceTable::builtinPath(), user);
        QVERIFY(drovik::deviceTable().userFileError().isEmpty());
        QMap<QByteArray, supportUserModelRecord> users;
        CDrovikHid_GetUserModelList(users);
        // Only the user's models are listed, and QMap gives its keys in sorted order, so the
        // comparison does not depend on the order in the file.
        QCOMPARE(users.keys(), (QList<QByteArray>{"KBM900HERGB", "KBM901HERGB"}));
        const supportUserModelRecord given = users.value("KBM900HERGB");
        // A trait set to false is kept as such, which differs from a trait that was not given at
        // all.
        QCOMPARE(given.traits, (QMap<QByteArray, bool>{{"lightPage", false}, {"snapTap", true}}));
        QCOMPARE(given.enterNotch[0], 9);
        QCOMPARE(given.enterNotch[1], 27);
        QCOMPARE(given.enterNotchAtZoom[1], 34);
        QCOMPARE(given.tilePicture[0], 100);
        const supportUserModelRecord plain = users.value("KBM901HERGB");
        // Columns left out of the entry come back as an empty map and as zeros, so zero means not
        // given.
        QVERIFY(plain.traits.isEmpty());
        QCOMPARE(plain.enterNotch[0], 0);
        QCOMPARE(plain.tilePicture[1], 0);
        // The built-in models are not the user's.
        SupportedModel builtin;
        QVERIFY(drovik::deviceTable().findModel("KBM065HERGB", &builtin));
        QVERIFY(!builtin.fromUserFile);
        QVERIFY(CDrovikHid_UserModelTraitNames().contains("firmwareFromServer"));
    }

    void userColumnsAreChecked_data()
    {
        QTest::addColumn<QByteArray>("extra");
        // Put behind an otherwise valid device, so each text begins with a comma.
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown trait") << QByteArray(",\"traits\":{\"rgb\":true}") << QString("unknown trait \"rgb\"");
        QTest::newRow("trait as text") << QByteArray(",\"traits\":{\"snapTap\":\"yes\"}")
                                       << QString("devices[0].traits.snapTap: expected true or false");
        QTest::newRow("traits as a list") << QByteArray(",\"traits\":[\"snapTap\"]") << QString("devices[0].traits");
        QTest::newRow("a notch of one number") << QByteArray(",\"enterNotch\":[10]") << QString("devices[0].enterNotch");
        // Zeros are what a record holds when the column was left out, so a notch of 0,0 is refused
        // as an entry.
        QTest::newRow("a notch of nothing") << QByteArray(",\"enterNotchAtZoom\":[0,0]")
                                            << QString("devices[0].enterNotchAtZoom");
        QTest::newRow("a tile picture larger than the tile") << QByteArray(",\"tilePicture\":[300,89]")
                                                             << QString("devices[0].tilePicture");
    }
    void userColumnsAreChecked()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, error);
        QList<SupportedModel> models;
        QString message;
        // The last argument allows the columns of a user file. Without it each row would fail on
        // an unknown key before its value was looked at.
        QVERIFY(!DeviceTable::parse(tableJson(deviceJson("KBM900", "0100", extra)), &models, &message, true));
        QVERIFY2(message.contains(error), qPrintable(message));
        // And a user file with such an entry is left out whole.
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("supportedDevices.json"));
        // The sound model stands first, so an implementation that kept entries up to the error
        // would be caught by the lookup below.
        writeFile(user, tableJson(deviceJson("KBM901", "0101") + "," + deviceJson("KBM900", "0100", extra)));
        // Must come before the load. Qt Test also fails the test if the message never appears, so
        // this checks that the refusal is logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Supported-device table: ignoring .*"));
        DeviceTable table;
        table.load(DeviceTable::builtinPath(), user);
        QVERIFY(!table.findModel("KBM901", nullptr));
    }

    void brokenUserFileLeavesTheBuiltInTable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("{\"formatVersion\":1,\"devices\":[");
        // The new name is free, but product id 0001 belongs to a built-in model, so the clash only
        // shows when the two tables are put together.
        QTest::newRow("steals a built-in id") << tableJson(deviceJson("KBM900HERGB", "0001"));
        // A file that exists but holds nothing counts as broken and is reported.
        QTest::newRow("empty file") << QByteArray();
    }
    void brokenUserFileLeavesTheBuiltInTable()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("supportedDevices.json"));
        writeFile(user, content);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Supported-device table: ignoring .*"));
        DeviceTable table;
        table.load(DeviceTable::builtinPath(), user);
        // The error text is the sign that a file was refused; after a good load it is empty.
        QVERIFY(!table.userFileError().isEmpty());
        QCOMPARE(table.models().size(), 10);
        QVERIFY(!table.findModel("KBM900HERGB", nullptr));
        // The file is the user's: it is reported, never rewritten.
        QFile file(user);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // A user file that is no regular file is refused at once: a FIFO would
    // keep the start waiting for a writer, a link to /dev/zero would be
    // read without end.
    void specialUserFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
    }
    void specialUserFileIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("supportedDevices.json"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(user).constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), user));
        else
            QVERIFY(QDir().mkpath(user));
        // Stricter than in the tests above: the message must give the file type as the reason, so
        // a refusal by the JSON parser would not do.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Supported-device table: ignoring .*not a regular file"));
        DeviceTable table;
        table.load(DeviceTable::builtinPath(), user);
        QVERIFY2(table.userFileError().contains(QLatin1String("not a regular file")), qPrintable(table.userFileError()));
        QCOMPARE(table.models().size(), 10);
    }

    void initReadsTheUserFileBesideTheSettings()
    {
        // Written to the real place of the user file, because CDrovikHid_Init takes no path and
        // finds the file by itself.
        writeFile(DeviceTable::userPath(), tableJson(deviceJson("KBM900HERGB", "0100")));
        QCOMPARE(CDrovikHid_Init(), 0);
        QVERIFY(drovik::deviceTable().findModel("KBM900HERGB", nullptr));
        QVERIFY(DeviceTable::userPath().endsWith(QLatin1String("/UserConfig/supportedDevices.json")));
        // Taken away again, so that a later CDrovikHid_Init does not find the extra model.
        QFile::remove(DeviceTable::userPath());
    }

    void udevRuleMatchesTheTable()
    {
        QProcess process;
        // With --check the script is asked to compare, and an exit code of 0 means that the rule
        // fits the table. After a change to the table the rule has to be generated again or this
        // test fails.
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(TAVRIN_SOURCE_DIR "/packaging/generate-udev-rules.py"),
                       QStringLiteral("--check")});
        QVERIFY(process.waitForFinished(30000));
        // The script's own output becomes the failure message.
        QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDeviceTable)
#include "tst_devicetable.moc"
