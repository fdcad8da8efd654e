// The store under faults from outside: a full disk, a second process
// writing the same file, files that are no regular files, links in place of
// store files, save files left by a killed process, and hostile imports.

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "XmlTestUtil.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace XmlTest;

namespace {

// Keys of profile 1 bound with the binding type.
int bindingCount(const QByteArray &path, const char *type = "0")
{
    return CDrovikXML_GetProFileBindingEventKeysNum(path, "1", type);
}

// An exported profile whose profile element carries `attributes`
// attributes, or whose root holds `elements` empty elements.
QByteArray hostileExport(int attributes, int elements)
{
    QByteArray data = "<?xml version=\"1.0\"?>\n<drovikStore version=\"1\" kind=\"profileExport\" "
                      "model=\"KBM002HERGB\">\n<profile index=\"1\" name=\"P\" running=\"0\" synchronize=\"0\"";
    data.reserve(attributes * 12 + elements * 4 + 256);
    for (int i = 0; i < attributes; ++i)
        data += " a" + QByteArray::number(i) + "=\"0\"";
    data += "/>\n";
    for (int i = 0; i < elements; ++i)
        data += "<x/>";
    data += "</drovikStore>\n";
    return data;
}

} // namespace

class TestXmlStoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        DrovikXml::setBeforeCommitHookForTesting(nullptr);
        DrovikXml::resetCacheForTesting();
    }

    // A save that does not fit on the disk fails and says so, whether the
    // new file fits the save file's buffer or not; the old file and the
    // store's view of it stay, and no temporary file is left behind.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("bigBindings");
        // The save file buffers 16 KiB: a smaller file meets the full disk
        // only when the save is committed.
        QTest::newRow("small file") << 0;
        QTest::newRow("file larger than the write buffer") << 5;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, bigBindings);
        DeviceFolder device;
        const QByteArray path = newProfileFile(device);
        for (int key = 100; key < 100 + bigBindings; ++key)
            QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", QByteArray::number(key), "K", "6", "1", "1",
                                                               QByteArray(4000, 'v')),
                     0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "6", "1", "1", "old"), 0);
        const QByteArray before = readAll(path);
        QCOMPARE(before.size() > 16384, bigBindings > 0);
        int failed = 0;
        {
            // No room for a file larger than the one there.
            TavrinTest::FileSizeLimit full(rlim_t(before.size()));
            QVERIFY(full.ok());
            for (int key = 5; key < 10; ++key) {
                const QByteArray code = QByteArray::number(key);
                failed += CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", code, "K", "6", "1", "1", "new") != 0;
            }
        }
        QCOMPARE(failed, 5);
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(device.folder).entryList(QDir::Files), QStringList{"appProfile_Default.xml"});
        QCOMPARE(bindingCount(path, "6"), bigBindings + 1);
        DrovikXml::resetCacheForTesting();
        QCOMPARE(bindingCount(path, "6"), bigBindings + 1);
        // With room again, the same save goes through.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "5", "K", "6", "1", "1", "new"), 0);
        DrovikXml::resetCacheForTesting();
        QCOMPARE(bindingCount(path, "6"), bigBindings + 2);
    }

    // Two processes on one home: every write of each lands, none is lost
    // to the other's read-modify-write.
    void twoProcessesLoseNoWrite()
    {
        DeviceFolder device;
        const QByteArray path = newProfileFile(device);
        constexpr int Writes = 150;
        QProcess other;
        other.start(QStringLiteral(STORE_WRITER), {QFile::decodeName(path), QStringLiteral("1000"), QString::number(Writes)});
        QVERIFY(other.waitForStarted(30000));
        int failed = 0;
        for (int i = 0; i < Writes; ++i) {
            const QByteArray key = QByteArray::number(2000 + i);
            failed += CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", key, "K", "0", "1", "1", "4") != 0;
        }
        QVERIFY(other.waitForFinished(120000));
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(failed, 0);
        DrovikXml::resetCacheForTesting();
        QCOMPARE(bindingCount(path), 2 * Writes);
    }

    // A FIFO, a device or a folder in place of a store file or an import
    // source is refused at once with its reason; nothing waits on it and
    // nothing replaces it.
    void specialFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo" << "a FIFO";
        QTest::newRow("link to /dev/zero") << "zero" << "a device";
        QTest::newRow("folder") << "folder" << "a folder";
    }
    void specialFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        DeviceFolder device;
        const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
        const QString name = QFile::decodeName(path);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        else
            QVERIFY(QDir().mkpath(name));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot read .*is %1").arg(reason)));
        std::list<profileNodeInfoStu> nodes;
        QVERIFY(!CDrovikXML_SelectProFileAllNodes(path, &nodes));
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "P", 0), -1);
        QCOMPARE(CDrovikXML_CreateXMLFile(path), -1);
        const QFileInfo after(name);
        QVERIFY(!after.isFile() || after.isSymLink());
        QVERIFY(QDir(device.folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files).isEmpty());

        // The same as the source of an import.
        const QByteArray target = newProfileFile(device, QStringLiteral("appProfile_FN.xml"));
        DrovikProfileImportRefusal refusal = DROVIK_IMPORT_ACCEPTED;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ProFileImport.*is %1").arg(reason)));
        QVERIFY(!CDrovikXML_ProFileImport(target, path, nullptr, nullptr, &refusal));
        QCOMPARE(refusal, DROVIK_IMPORT_BAD_FILE);
    }

    // The store writes its own files only: a link in place of one is not
    // written through, whether it leads to another file or nowhere.
    void linksAreNotWrittenThrough()
    {
        DeviceFolder device;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("other.xml"));
        const QByteArray targetPath = QFile::encodeName(target);
        QCOMPARE(CDrovikXML_CreateXMLFile(targetPath), 0);
        const QByteArray targetBefore = readAll(targetPath);

        const QByteArray linked = device.file(QStringLiteral("appProfile_Default.xml"));
        QVERIFY(QFile::link(target, QFile::decodeName(linked)));
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(linked, "1", "P", 0), -1);
        QCOMPARE(readAll(targetPath), targetBefore);
        QVERIFY(QFileInfo(QFile::decodeName(linked)).isSymLink());

        const QString nowhere = elsewhere.filePath(QStringLiteral("missing.xml"));
        const QByteArray dangling = device.file(QStringLiteral("appProfile_FN.xml"));
        QVERIFY(QFile::link(nowhere, QFile::decodeName(dangling)));
        QCOMPARE(CDrovikXML_CreateXMLFile(dangling), -1);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(dangling, "1", "P", 0), -1);
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    // Save files of a process killed before it could put them in place go
    // when the store first uses their folder; other files stay.
    void leftOverSaveFilesAreRemoved()
    {
        DeviceFolder device;
        const QByteArray path = newProfileFile(device);
        const QStringList leftOver{"appProfile_Default.xml.AbCdEf", "SnapTapConfig.xml.xYzWvU"};
        const QStringList kept{"appProfile_Default.xml", "appProfile_Default.xml.corrupt-20240101-120000",
                               "notes.txt.AbCdEf", "appProfile_Default.xml.AbCdE"};
        for (const QString &name : leftOver + kept.mid(1))
            QVERIFY(writeAll(QFile::encodeName(device.folder + QLatin1Char('/') + name), "<drovikStore"));
        DrovikXml::resetCacheForTesting(); // as at the next start
        QCOMPARE(bindingCount(path), 0);
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(QDir(device.folder).entryList(QDir::Files, QDir::Name), expected);
    }

    // An element with 200,000 attributes (the XML reader compares them pair
    // by pair) or a file of half a million elements is refused before it is
    // parsed.
    void hostileFilesAreRefusedEarly_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<int>("elements");
        QTest::addColumn<QString>("reason");
        QTest::newRow("200,000 attributes") << 200000 << 0 << "more than 32 attributes";
        QTest::newRow("600,000 elements") << 0 << 600000 << "more than 500000 elements";
    }
    void hostileFilesAreRefusedEarly()
    {
        QFETCH(int, attributes);
        QFETCH(int, elements);
        QFETCH(QString, reason);
        DeviceFolder device;
        const QByteArray target = newProfileFile(device);
        const QString source = device.root.filePath(QStringLiteral("hostile.xml"));
        QVERIFY(writeAll(QFile::encodeName(source), hostileExport(attributes, elements)));

        DrovikProfileImportRefusal refusal = DROVIK_IMPORT_ACCEPTED;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ProFileImport.*") + reason));
        QVERIFY(!CDrovikXML_ProFileImport(target, QFile::encodeName(source), nullptr, nullptr, &refusal));
        QCOMPARE(refusal, DROVIK_IMPORT_BAD_FILE);

        // The same in place of a store file.
        QVERIFY(writeAll(target, hostileExport(attributes, elements)));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot read .*") + reason));
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(target), -1);
    }

    // An import reads no more than an exported profile can hold, whatever
    // the file says of its size.
    void oversizedImportIsRefused()
    {
        DeviceFolder device;
        const QByteArray target = newProfileFile(device);
        QByteArray data = hostileExport(4, 0);
        data.insert(data.indexOf("<profile"), "<!--" + QByteArray(int(DROVIK_XML_MAX_IMPORT_BYTES), '-') + "-->");
        const QString source = device.root.filePath(QStringLiteral("big.xml"));
        QVERIFY(writeAll(QFile::encodeName(source), data));
        DrovikProfileImportRefusal refusal = DROVIK_IMPORT_ACCEPTED;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ProFileImport.*larger than %1 bytes")
                                                                .arg(DROVIK_XML_MAX_IMPORT_BYTES)));
        QVERIFY(!CDrovikXML_ProFileImport(target, QFile::encodeName(source), nullptr, nullptr, &refusal));
        QCOMPARE(refusal, DROVIK_IMPORT_BAD_FILE);
    }

    // Without an index the import takes the file's last profile.
    void importTakesTheLastProfile()
    {
        DeviceFolder device;
        const QByteArray path = newProfileFile(device);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "2", "Second", 0), 0);
        const QByteArray exported = QFile::encodeName(device.root.filePath(QStringLiteral("export.xml")));
        QVERIFY(CDrovikXML_ProFileExport(path, exported, "2", 0));
        QVERIFY(CDrovikXML_ProFileImport(path, exported, nullptr, nullptr, nullptr));
        profileNodeInfoStu node;
        QVERIFY(CDrovikXML_SelectProfileNodeInfo(path, "3", &node));
        QCOMPARE(QString::fromStdString(node.name), QStringLiteral("Second"));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestXmlStoreFaults)
#include "tst_xmlstore_faults.moc"
