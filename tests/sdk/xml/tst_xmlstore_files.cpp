// File rules of the XML store: bad files, moving unreadable files aside,
// newer format versions, failed saves, changes made by others on disk, and
// writers and readers on several threads.

#include "TestSupport.h"
#include "XmlTestUtil.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <atomic>
#include <thread>

using namespace XmlTest;

namespace {

// Matches names in the device folder itself, without its subfolders, so an empty list means that
// no file was moved aside there.
QStringList asideFiles(const DeviceFolder &device)
{
    return QDir(device.folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files);
}

// Gives each profile as index:name, for example 1:Profile1, in the order the store lists them. The
// result of the read is dropped, so an empty list stands both for a failed read and for a file
// without profiles. Tests that care about the difference also expect the log message.
QStringList profileNames(const QByteArray &path)
{
    std::list<profileNodeInfoStu> nodes;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_SelectProFileAllNodes(path, &nodes);
    QStringList names;
    for (const profileNodeInfoStu &node : nodes)
        names << QString::fromStdString(node.index + ":" + node.name);
    return names;
}

QByteArray bindingValue(const QByteArray &path, const char *profile, const char *key)
{
    keyCustomEventInfo info;
    std::strcpy(info.head, "-1");
    // Makes the value a terminated empty string before the call, so that the QByteArray built from
    // it below has a defined end even if the call were to leave the field alone.
    info.value[0] = 0;
    if (CDrovikXML_SelectProFileKeyOperateInfo(path, profile, key, &info) != 0)
        return QByteArray("<none>");
    return QByteArray(info.value);
}

// Runs the reader over the whole document. A parse error also makes atEnd() true, so the loop
// stops at the first one and hasError() tells the two endings apart. A document that is cut short
// counts as an error as well.
bool isWellFormed(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

} // namespace

class TestXmlStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // QtTest runs cleanup() after each test and each data row, also after a failed check has
        // left the test early. Clearing the hook here keeps a test that failed before its own
        // reset from making the saves of the next one fail.
        DrovikXml::setBeforeCommitHookForTesting(nullptr);
        restart();
    }

    void unreadableFiles_data();
    void unreadableFiles();
    void failedFirstWriteKeepsTheUnreadableFile();
    void newerVersionIsNeverWritten();
    void inaccessibleFileIsNeverMoved();
    void invalidRecordsAreSkipped_data();
    void invalidRecordsAreSkipped();
    void namesFromAFile();
    void createLeavesExistingFiles();
    void failedSaveKeepsOldFile();
    void changesOnDiskAreReloaded();
    void oneLockForEveryPathOfAFile();
    void concurrentWritersAndReaders();
};

// Each row holds the bytes of a bad file and a part of the reason the store must log for it. The
// reason is matched as plain text anywhere after "cannot read".
void TestXmlStoreFiles::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    QTest::newRow("truncated") << fixtureData("truncated.xml") << "not well-formed XML";
    QTest::newRow("another format") << fixtureData("other_format.xml") << "not a store file";
    QTest::newRow("binary renamed .xml") << fixtureData("binary.xml") << "not well-formed XML";
    QTest::newRow("entity declarations") << fixtureData("dtd_entities.xml") << "document type declarations";
    // The expected text is kept short on purpose: it fits "not well-formed XML" as well as "not a
    // store file", so the row does not fix which of the two an empty file gets.
    QTest::newRow("empty") << QByteArray() << "not";
    // Ten bytes over the cap, and nothing but spaces, which would not parse either. Expecting
    // "larger than" requires the size, not the parse error, to be the reason given.
    QTest::newRow("larger than the cap")
        << QByteArray(int(DROVIK_XML_MAX_FILE_BYTES) + 10, ' ') << "larger than";
    // Either element would be a valid start of a store, but XML allows one root, so the second one
    // makes the whole document ill-formed.
    QTest::newRow("two roots") << QByteArray("<drovikStore version=\"1\"/><drovikStore version=\"1\"/>")
                               << "not well-formed XML";
}

// Takes one bad file through a read, a create, a change that finds no record, and a first real
// write. Each ignoreMessage() is a check too: QtTest fails the test when the announced message
// does not come. The file's bytes are compared after the refused calls, because a call may return
// an error and still have written.
void TestXmlStoreFiles::unreadableFiles()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
    QVERIFY(writeAll(path, data));

    // Reads fail and say why.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot read.*") + QRegularExpression::escape(reason)));
    std::list<profileNodeInfoStu> nodes;
    QVERIFY(!CDrovikXML_SelectProFileAllNodes(path, &nodes));
    // The running profile index has no list to fill, so -1 is its sign of a file that cannot be
    // read.
    QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(path), -1);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("CreateXMLFile failed.*not a readable store")));
    QCOMPARE(CDrovikXML_CreateXMLFile(path), -1);
    QCOMPARE(readAll(path), data);

    // A refused change does not touch the file either.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ModifyProfileNodeInfo failed.*no profile 1")));
    // Changing a profile needs one that exists, and an unreadable file yields none. The call
    // therefore fails on the missing record and has nothing to save, unlike the creation below,
    // which does.
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(path, "1", "x"), -1);
    QCOMPARE(readAll(path), data);
    QVERIFY(asideFiles(device).isEmpty());

    // The first write moves the file aside, unchanged, and starts afresh.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("moved aside to .*corrupt-")));
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0), 0);
    const QStringList aside = asideFiles(device);
    QCOMPARE(aside.size(), 1);
    QVERIFY(aside.first().startsWith(QStringLiteral("appProfile_Default.xml.corrupt-")));
    // entryList() returns bare names, so the folder is put in front again before the moved file is
    // read. Equal bytes show that it was renamed or copied as it was, not rewritten from what
    // could be parsed.
    QCOMPARE(readAll(QFile::encodeName(device.folder + QLatin1Char('/') + aside.first())), data);
    // Without the restart the profile could come from the model in memory, and the read would say
    // nothing about the new file.
    restart();
    QCOMPARE(profileNames(path), QStringList{"1:Profile1"});
}

// The first write after an unreadable file moves it aside; when that write
// then fails, the unreadable file is back in its place: readers still say
// the file cannot be read (and the page shows why) instead of finding no
// file and showing no profiles without a word, and the next write that
// succeeds moves it aside as before.
void TestXmlStoreFiles::failedFirstWriteKeepsTheUnreadableFile()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
    const QByteArray data = fixtureData("truncated.xml");
    QVERIFY(writeAll(path, data));

    // After cancelWriting(), QSaveFile::commit() returns false and drops its temporary file. The
    // hook thus fails the save at the last step, when the unreadable file has already been moved
    // aside.
    DrovikXml::setBeforeCommitHookForTesting([](QSaveFile &save) { save.cancelWriting(); });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot read.*not well-formed XML")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("moved aside to .*corrupt-")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("CreateProFileXmlParentNode failed")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("unreadable file .* put back")));
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0), -1);
    DrovikXml::setBeforeCommitHookForTesting(nullptr);
    // Both checks are needed: the old bytes are back under the store's name, and no second copy of
    // them is left under the aside name.
    QCOMPARE(readAll(path), data);
    QVERIFY(asideFiles(device).isEmpty());
    restart();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot read.*not well-formed XML")));
    std::list<profileNodeInfoStu> nodes;
    QVERIFY(!CDrovikXML_SelectProFileAllNodes(path, &nodes));

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("moved aside to .*corrupt-")));
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0), 0);
    // One aside file, not two, because the failed attempt above left none behind.
    QCOMPARE(asideFiles(device).size(), 1);
    restart();
    QCOMPARE(profileNames(path), QStringList{"1:Profile1"});
}

// A file of a newer format is refused for reading like a broken one, but the write differs: it
// fails instead of moving the file aside and starting afresh, since the file is good data for a
// newer program.
void TestXmlStoreFiles::newerVersionIsNeverWritten()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
    const QByteArray data = fixtureData("newer_version.xml");
    QVERIFY(writeAll(path, data));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot read.*format version 2 is newer")));
    QVERIFY(profileNames(path).isEmpty());
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("CreateProFileXmlParentNode failed.*newer version.*left as it is")));
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "2", "Profile2", 0), -1);
    QCOMPARE(readAll(path), data);
    QVERIFY(asideFiles(device).isEmpty());
}

void TestXmlStoreFiles::inaccessibleFileIsNeverMoved()
{
    // Something that cannot be opened is not a broken store: it stays put.
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
    // A folder under the store's name exists and yet cannot be opened as a file, whatever rights
    // the test runs with. Taking away read permission would have no effect for a privileged user.
    QVERIFY(QDir().mkdir(QFile::decodeName(path)));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot read.*is a folder, not a regular file")));
    QVERIFY(profileNames(path).isEmpty());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("CreateProFileXmlParentNode failed.*cannot be opened")));
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0), -1);
    // asideFiles() lists files and not folders, so this check is the one that shows the folder was
    // not renamed.
    QVERIFY(QFileInfo(QFile::decodeName(path)).isDir());
    QVERIFY(asideFiles(device).isEmpty());
}

// In triggerKeys, -1 means that reading the trigger data of profile 1 must fail, while 0 or more
// is the number of keys a successful read returns. The other columns are what remains of each
// fixture once its bad records are left out.
void TestXmlStoreFiles::invalidRecordsAreSkipped_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<QByteArray>("key4");
    QTest::addColumn<int>("snapTapPairs");
    QTest::addColumn<int>("triggerKeys");
    QTest::newRow("duplicate ids") << "duplicate_ids.xml" << "second profile with index 1" << QStringList{"1:First"}
                                   << QByteArray("5") << 1 << -1;
    QTest::newRow("out-of-range numbers") << "out_of_range.xml" << "type is not a whole number from 0 to 255"
                                          << QStringList{"1:Profile1"} << QByteArray("5") << 0 << 1;
}

void TestXmlStoreFiles::invalidRecordsAreSkipped()
{
    QFETCH(QString, fixture);
    QFETCH(QString, logged);
    QFETCH(QStringList, profiles);
    QFETCH(QByteArray, key4);
    QFETCH(int, snapTapPairs);
    QFETCH(int, triggerKeys);
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
    QVERIFY(writeAll(path, fixtureData(fixture)));

    // The row's text joins the pattern unescaped, unlike the reason in unreadableFiles(), so a row
    // with characters such as brackets or dots would be read as a regular expression.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("record skipped: line \\d+: .*") + logged));
    QCOMPARE(profileNames(path), profiles);
    QCOMPARE(bindingValue(path, "1", "4"), key4);
    // Neither fixture may yield a binding for these keys; a skipped record must not come back with
    // a default or a clipped number.
    for (const char *key : {"5", "6", "7"})
        QCOMPARE(bindingValue(path, "1", key), QByteArray("<none>"));
    std::list<snapTapInfoStu> pairs;
    QVERIFY(CDrovikXML_SnapTap_SelectAllNodes(path, &pairs));
    QCOMPARE(int(pairs.size()), snapTapPairs);
    std::list<axisTriggerDataStu> keys;
    // With -1 the call must return false and leave 0 keys, as max(-1, 0) is 0. With 1 it must
    // return true and give 1 key.
    QCOMPARE(CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(path, "1", &keys), triggerKeys >= 0);
    QCOMPARE(int(keys.size()), std::max(triggerKeys, 0));
    // The condition also guards front(), which must not be called on the empty list of the
    // out-of-range row.
    if (snapTapPairs == 1)
        QCOMPARE(pairs.front().mode, 0); // the first of two pairs with one id

    // The next write keeps the good records (and is readable without
    // skipping anything).
    QCOMPARE(CDrovikXML_SetProFileIntoSleepTimeInfo(path, "1", 60, 10), 0);
    // The sleep time just written touches none of the records compared here, so what is read after
    // the restart shows that a save carries over the records it was not asked to change.
    restart();
    QCOMPARE(profileNames(path), profiles);
    QCOMPARE(bindingValue(path, "1", "4"), key4);
    // Bad records inside a readable store do not make it an unreadable file, so the write replaces
    // it in place and sets nothing aside.
    QVERIFY(asideFiles(device).isEmpty());
}

void TestXmlStoreFiles::namesFromAFile()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
    QVERIFY(writeAll(path, fixtureData("names.xml")));
    // The first name holds every character XML gives a meaning to, and the end mark of a CDATA
    // section. The second is 10000 Cyrillic letters, 20000 bytes in UTF-8, so a fixed buffer on
    // the way would cut it.
    const QStringList expected{QStringLiteral("1:<Profile> & \"quotes\" 'apostrophes' ]]>"),
                               QStringLiteral("2:") + QString(10000, QChar(0x0416))};
    QCOMPARE(profileNames(path), expected);
    macroNodeList macros;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(path, &macros));
    QCOMPARE(QString::fromStdString(macros.front().second), QStringLiteral("宏\ntwo lines"));
    // Written again, they read back the same.
    QCOMPARE(CDrovikXML_ModifyXMLFileProfileIndex(path, 1), 0);
    // The save before this line had to escape the names again; reading them after a restart
    // compares the written file and not the model.
    restart();
    QCOMPARE(profileNames(path), expected);
}

void TestXmlStoreFiles::createLeavesExistingFiles()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    const QByteArray before = readAll(path);
    QCOMPARE(CDrovikXML_CreateXMLFile(path), 0);
    // The Snap Tap variant is given the profile file on purpose: it too must accept an existing
    // store and leave its bytes alone.
    QCOMPARE(CDrovikXML_SnapTap_CreateXMLFile(path), 0);
    QCOMPARE(readAll(path), before);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("CreateXMLFile failed.*cannot open the folder")));
    // Creating a store does not create the folders above it, so a path into a missing folder
    // fails.
    QCOMPARE(CDrovikXML_CreateXMLFile(device.file(QStringLiteral("no/such/folder/a.xml"))), -1);
    std::list<profileNodeInfoStu> nodes;
    QVERIFY(!CDrovikXML_SelectProFileAllNodes(device.file(QStringLiteral("missing.xml")), &nodes));
}

void TestXmlStoreFiles::failedSaveKeepsOldFile()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "6", "1", "1", "old"), 0);
    const QByteArray before = readAll(path);

    // The save stops between writing the new file and putting it in place,
    // as after a crash or a full disk.
    DrovikXml::setBeforeCommitHookForTesting([](QSaveFile &file) { file.cancelWriting(); });
    // With the hook set, replacing and deleting both get as far as the save and fail there. Each
    // must report -1, and neither may leave its change in memory.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ReplaceProFileMacroWithKeyInfoItem failed.*cannot save")));
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "new"), -1);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("DeleteProFileMacroWithKeyInfoItem failed.*cannot save")));
    QCOMPARE(CDrovikXML_DeleteProFileMacroWithKeyInfoItem(path, "1", "4", "A"), -1);
    QCOMPARE(readAll(path), before);
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("old")); // the model is unchanged too
    // An exact list, so a temporary file left by the cancelled saves would show up as a second
    // name. Hidden files are not listed by QDir::Files alone.
    QCOMPARE(QDir(device.folder).entryList(QDir::Files), QStringList{"appProfile_Default.xml"});

    DrovikXml::setBeforeCommitHookForTesting(nullptr);
    restart();
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("old"));
    // The same call with the same arguments as the one that failed, to show that the failure left
    // nothing that blocks a later save.
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "new"), 0);
    restart();
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("new"));
}

void TestXmlStoreFiles::changesOnDiskAreReloaded()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "5"), 0);
    // This read makes sure the store has the file in memory before others change it. No restart()
    // follows in this test, as it would hide whether the store notices the changes by itself.
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("5"));

    // Replaced by another program (a new file renamed into place) ...
    QByteArray data = readAll(path);
    // One digit replaces another, so the size stays the same here too and cannot be what gives the
    // change away.
    data.replace("value=\"5\"", "value=\"6\"");
    {
        // The block ends the life of the QSaveFile before the store reads again. commit() renames
        // a new file over the old one, so the path leads to a different file afterwards.
        QSaveFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        QVERIFY(file.commit());
    }
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("6"));

    // ... or rewritten in place with the same size.
    data.replace("value=\"6\"", "value=\"7\"");
    QVERIFY(writeAll(path, data));
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("7"));

    // Removed: reads fail until it is made again.
    QVERIFY(QFile::remove(QFile::decodeName(path)));
    // The value 7 was read a moment ago; returning it now would mean that the store answers from
    // memory for a file that is gone.
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("<none>"));
}

void TestXmlStoreFiles::oneLockForEveryPathOfAFile()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    const QString link = device.root.path() + QStringLiteral("/link");
    QVERIFY(QFile::link(device.folder, link));
    // This path differs from the first in two ways, the symbolic link and the extra "./", so
    // comparing path texts is not enough to see that both name one file.
    const QByteArray other = QFile::encodeName(link + QStringLiteral("/./appProfile_Default.xml"));
    // Writes through either path land in one model: none is lost.
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "5"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(other, "1", "5", "B", "0", "1", "1", "6"), 0);
    // Counts the keys bound to type 0. Key 4 was written through one path and key 5 through the
    // other; a model kept for each path could save its own key over the other's and leave 1.
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, "1", "0"), 2);
    restart();
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(other, "1", "0"), 2);
}

// Two writers change different profiles of one file while a reader checks both the store's answer
// and the raw file. The threads just count what goes wrong and the main thread compares after
// joining them, because a failed QCOMPARE inside a lambda would leave that lambda and not the
// test.
void TestXmlStoreFiles::concurrentWritersAndReaders()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "2", "Profile2", 0), 0);
    constexpr int Rounds = 150;
    std::atomic<bool> writing{true};
    std::atomic<int> badReads{0}, badFiles{0}, reads{0};

    const auto writer = [&](const char *profile, const char *key, char tag) {
        for (int i = 0; i < Rounds; ++i) {
            // The tag marks the writer: profile 1 gets a0 to a149 and profile 2 gets b0 to b149. A
            // write that fails is counted in badReads as well.
            const QByteArray value = tag + QByteArray::number(i);
            if (CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, profile, key, "K", "6", "1", "1", value) != 0)
                ++badReads;
        }
    };
    // The download reads while pages write: every read sees a whole,
    // earlier-written binding, and the file on disk is always complete.
    const auto reader = [&] {
        while (writing) {
            const QByteArray value = bindingValue(path, "1", "4");
            if (value != "<none>" && !QRegularExpression(QStringLiteral("^a\\d+$")).match(QString::fromLatin1(value)).hasMatch())
                ++badReads;
            if (!isWellFormed(readAll(path)))
                ++badFiles;
            ++reads;
        }
    };
    // The reader starts first so that its reads can overlap the writes from the beginning.
    std::thread readerThread(reader);
    std::thread first(writer, "1", "4", 'a');
    std::thread second(writer, "2", "5", 'b');
    first.join();
    second.join();
    // The flag is cleared after both writers are done, which keeps the reader busy for their whole
    // run. It must be cleared before the join below, or the reader's loop would never end.
    writing = false;
    readerThread.join();

    QCOMPARE(badReads.load(), 0);
    QCOMPARE(badFiles.load(), 0);
    // Without a single read the two zero counts above would pass without having tested anything.
    QVERIFY(reads.load() > 0);
    restart();
    // Both last values, a149 and b149, must be in the file. If one writer had saved an older copy
    // of the whole store at the end, the other's value would be behind.
    QCOMPARE(bindingValue(path, "1", "4"), QByteArray("a") + QByteArray::number(Rounds - 1));
    QCOMPARE(bindingValue(path, "2", "5"), QByteArray("b") + QByteArray::number(Rounds - 1));
}

// The test class is declared in this source file, so the .moc file included below has to be
// compiled with it to supply the code behind Q_OBJECT.
TAVRIN_TEST_GUILESS_MAIN(TestXmlStoreFiles)
#include "tst_xmlstore_files.moc"
