// Timing of the XML store on a realistic profile file: 10 profiles of 132
// bindings with their lights and 5 custom-light schemes each, 20 macros of
// 60 events and 40 advanced keys.
//
// Aims: a binding select under 50 us; a binding replace, with its atomic
// save, under 5 ms.

#include "drovikSdkXml.h"

#include "xml/XmlStoreCache.h"
#include "xml/XmlStoreModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Builds a store file in a temporary folder through the store's own functions, then times the
// store's calls on it and prints one row of figures for each kind of call. The order of the
// sections matters: the file is built first, the reads run on it as built, the replaces and light
// changes then rewrite profile 3, and the serialising and export work from the file those changes
// leave behind. Each step goes through a check that ends the process at the first failure, so a
// row is only printed if the steps before it worked. The aims are printed beside the figures and
// do not affect the exit status.
constexpr int Profiles = 10;
constexpr int KeysPerProfile = 132;

// Collects the samples of one measurement, in the order they were taken. print() needs at least
// one sample, since it indexes the sorted list and calls back().
struct Figures {
    std::vector<double> samples; // microseconds

    void add(qint64 ns) { samples.push_back(ns / 1000.0); }
    void print(const char *what, const char *aim) const
    {
        // Sorts a copy, so that print() can stay const and the samples keep their order.
        std::vector<double> s = samples;
        std::sort(s.begin(), s.end());
        double sum = 0;
        for (double v : s)
            sum += v;
        const double mean = sum / s.size();
        // With an even count this is the upper of the two middle samples: for 20 samples, index
        // 10.
        const double p50 = s[s.size() / 2];
        // Index of the 95th percentile, rounded down and kept inside the list. For 300 samples it
        // is 285; for 20 it is 19, the last, so p95 equals the maximum in short runs.
        const double p95 = s[std::min(s.size() - 1, s.size() * 95 / 100)];
        std::printf("%-44s n=%-6zu mean %9.1f us  median %9.1f us  p95 %9.1f us  max %9.1f us  %s\n", what,
                    s.size(), mean, p50, p95, s.back(), aim);
    }
};

// Unlike assert, this evaluates its condition in every build, so calls that do the real work can
// stand inside it.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_xml_store: %s failed\n", what);
        std::exit(1);
    }
}

// One key event as the store takes it, with its numbers written as decimal text. The structure is
// zeroed first, so fields not set here are zero and the texts end in a null byte.
macroEventInfoStu makeEvent(int mark, int delay, int code, bool down)
{
    macroEventInfoStu e;
    std::memset(&e, 0, sizeof e);
    std::snprintf(e.mark, sizeof e.mark, "%d", mark);
    std::snprintf(e.delay, sizeof e.delay, "%d", delay);
    std::strcpy(e.type, "key");
    std::snprintf(e.keyCode, sizeof e.keyCode, "%d", code);
    std::snprintf(e.codeName, sizeof e.codeName, "Key %d", code);
    std::strcpy(e.operateExplain, down ? "down" : "up");
    return e;
}

// Fill the file through the store's own functions.
void build(const QByteArray &path)
{
    // Most store calls here return 0 on success and are compared with 0; the advanced key,
    // select-all, export and import calls return true instead and are checked directly.
    check(CDrovikXML_CreateXMLFile(path) == 0, "create");
    for (int p = 1; p <= Profiles; ++p) {
        const QByteArray profile = QByteArray::number(p);
        check(CDrovikXML_CreateProFileXmlParentNode(path, profile, "Profile " + profile, 0) == 0, "profile");
        for (int k = 0; k < KeysPerProfile; ++k) {
            const QByteArray code = QByteArray::number(4 + k);
            // Mixes four binding types; the first test that matches wins. k = 77 divides by both 7
            // and 11 and becomes type 6, k = 11 becomes type 1 with value "2", k = 2 type 0 with
            // value "6", and k = 3 type 2 with value "3,7".
            const int type = k % 7 == 0 ? 6 : k % 11 == 0 ? 1 : k % 2 == 0 ? 0 : 2;
            const QByteArray value = type == 6 ? QByteArray("a typed text of some forty characters ..")
                                     : type == 1 ? QByteArray::number(1 + k % 10)
                                     : type == 2 ? QByteArray("3,") + code
                                                 : code;
            check(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, profile, code, "Key " + code,
                                                            QByteArray::number(type), "1", "1", value)
                      == 0,
                  "binding");
        }
        for (int kind = 0; kind < 3; ++kind) {
            for (int mode : {2, 10, 100, 101, 102}) {
                // Kind 0 gets all five modes, kinds 1 and 2 only mode 2, which makes seven light
                // items per profile.
                if (kind > 0 && mode > 5)
                    continue;
                check(CDrovikXML_AddProFileLightInfoItem(path, profile,
                                                         colorInfoData{kind, mode, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0})
                          == 0,
                      "light");
            }
        }
        for (int s = 0; s < 5; ++s) {
            const QByteArray scheme = QByteArray::number(s);
            // The first two schemes are in use, at positions 0 and 1; the other three are not and
            // carry -1.
            check(CDrovikXML_AddProFileCustomLightNode(path, profile, scheme, "Custom " + scheme, s < 2 ? "Using" : "UnUsing",
                                                       s < 2 ? s : -1)
                      == 0,
                  "scheme");
            for (int k = 0; k < 40; ++k) {
                customLightKeyDataInfo key{};
                std::snprintf(key.keyIndex, sizeof key.keyIndex, "%d", 4 + k);
                std::snprintf(key.keyName, sizeof key.keyName, "Key %d", 4 + k);
                // Lays the 40 keys out in rows of 22: k = 21 ends row 0, k = 22 starts row 1, and
                // k = 39 lands in row 1, column 17.
                key.row = k / 22;
                key.column = k % 22;
                key.B = 255;
                key.alpha = 128;
                check(CDrovikXML_AddProFileCustomLightDataInfo(path, profile, scheme, key) == 0, "custom key");
            }
        }
        check(CDrovikXML_ExpandLight_CreateDataInfoNode(path, profile) == 0, "expand light");
    }
    check(CDrovikXML_ModifyXMLFileProfileIndex(path, 1) == 0, "current profile");
    for (int m = 1; m <= 20; ++m) {
        const QByteArray index = QByteArray::number(m);
        check(CDrovikXML_CreateMacroXmlParentNode(path, index, "Macro " + index) == 0, "macro");
        macroEventList events;
        for (int e = 0; e < 30; ++e) {
            // Each pass adds a press and a release of the same key under the same mark, so 30
            // passes give the 60 events.
            events.push_back(makeEvent(e, 10 + e, 4 + e, true));
            events.push_back(makeEvent(e, 20 + e, 4 + e, false));
        }
        check(CDrovikXML_AddKeyOrMouseEventItem(path, events, index) == 0, "events");
    }
    for (int id = 1; id <= 40; ++id) {
        seniorKeyInfoStu key{};
        key.id = id;
        std::snprintf(key.name, sizeof key.name, "DKS%d", id);
        key.type = 1;
        std::strcpy(key.keys[0], "4");
        std::strcpy(key.keys[1], "1,5");
        key.values[16] = 15;
        key.values[17] = 30;
        key.values[18] = 30;
        key.values[19] = 15;
        key.values[20] = 150;
        check(CDrovikXML_SeniorKey_AddInfoItem(path, 1, key), "advanced key");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Keeps the store's debug messages out of the output and out of the measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("drovik.xml.debug=false"));
    // Every file of the run lies in this folder, which is removed with its contents when main
    // returns.
    QTemporaryDir dir;
    check(dir.isValid(), "temporary folder");
    const QByteArray path = QFile::encodeName(dir.path() + QStringLiteral("/appProfile_Default.xml"));
    build(path);
    std::printf("profile file: %lld bytes (%d profiles x %d bindings, 5 schemes each, 20 macros x 60 events, 40 advanced keys)\n",
                QFileInfo(QFile::decodeName(path)).size(), Profiles, KeysPerProfile);

    QElapsedTimer timer;
    Figures load;
    for (int i = 0; i < 20; ++i) {
        // Without this reset only the first pass would parse the file; the later ones would be
        // answered from the cache.
        DrovikXml::resetCacheForTesting();
        keyCustomEventInfo info;
        std::strcpy(info.head, "-1");
        timer.start();
        // Only the time of the call is measured.
        (void)CDrovikXML_SelectProFileKeyOperateInfo(path, "1", "4", &info);
        load.add(timer.nsecsElapsed());
    }

    Figures select;
    for (int i = 0; i < 20000; ++i) {
        keyCustomEventInfo info;
        // A marker for "not found": if the select leaves it in place, the check after the call
        // fails.
        std::strcpy(info.head, "-1");
        const QByteArray profile = QByteArray::number(1 + i % Profiles);
        // 37 shares no factor with 132, so any 132 selects in a row touch every key once instead
        // of walking them in file order. i = 4 gives 148 % 132 = 16, key 20. The texts are made
        // before the timer starts, so they are not measured.
        const QByteArray key = QByteArray::number(4 + (i * 37) % KeysPerProfile);
        timer.start();
        // Only the time of the call is measured.
        (void)CDrovikXML_SelectProFileKeyOperateInfo(path, profile, key, &info);
        select.add(timer.nsecsElapsed());
        check(std::strcmp(info.head, "-1") != 0, "select");
    }

    Figures download, downloadAll;
    for (int round = 0; round < 50; ++round) {
        timer.start();
        // One sample covers the whole loop, including the small cost of preparing each call;
        // divide by 132 to compare it with a single select.
        for (int k = 0; k < KeysPerProfile; ++k) {
            keyCustomEventInfo info;
            std::strcpy(info.head, "-1");
            std::strcpy(info.typeCode, "-1");
            // Only the time of the call is measured.
            (void)CDrovikXML_SelectProFileKeyOperateInfo(path, "1", QByteArray::number(4 + k), &info);
        }
        download.add(timer.nsecsElapsed());
        // A new list each round, so the size checked below comes from this call alone.
        std::list<profileKeyInfoStu> all;
        timer.start();
        check(CDrovikXML_ProFileKeyInfoSelectAll(path, "1", &all) && all.size() == KeysPerProfile, "select all");
        downloadAll.add(timer.nsecsElapsed());
    }

    Figures replace;
    for (int i = 0; i < 300; ++i) {
        // 13 shares no factor with 132 either, so the 300 replaces reach every key of profile 3 at
        // least twice. Profile 1 is left alone, because it is the one exported further down.
        const QByteArray key = QByteArray::number(4 + (i * 13) % KeysPerProfile);
        timer.start();
        check(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, "3", key, "Key", "0", "1", "1", QByteArray::number(i)) == 0,
              "replace");
        replace.add(timer.nsecsElapsed());
    }

    Figures modify;
    for (int i = 0; i < 300; ++i) {
        // The third and fifth values change from one pass to the next, so each call brings a light
        // different from the one before. The leading 0 and 2 match the kind and mode passed to the
        // call, an item that build() has added.
        const colorInfoData light{0, 2, 1 + i % 5, 3, i % 256, 0, 0, 0, 0, 0, 0, 1, 0, 0};
        timer.start();
        check(CDrovikXML_ModifyProFileLightInfoItem(path, "3", 0, 2, light) == 0, "light modify");
        modify.add(timer.nsecsElapsed());
    }

    // Where a save's time goes: serialising the model, and writing the
    // bytes through QSaveFile (which syncs them to disk before renaming).
    Figures serialise, commit;
    {
        QFile file(QFile::decodeName(path));
        check(file.open(QIODevice::ReadOnly), "read file");
        DrovikXml::StoreDocument document;
        QString error;
        bool tooNew = false;
        // Parsed once, outside the timing, from the file as the replaces and light changes left
        // it.
        check(DrovikXml::readDocument(file.readAll(), &document, &error, &tooNew, nullptr), "parse");
        QByteArray bytes;
        for (int i = 0; i < 100; ++i) {
            timer.start();
            bytes = DrovikXml::writeDocument(document);
            serialise.add(timer.nsecsElapsed());
        }
        const QString copy = dir.path() + QStringLiteral("/copy.xml");
        for (int i = 0; i < 100; ++i) {
            timer.start();
            // A QSaveFile serves one commit, so each pass makes its own; from the second pass on,
            // the commit replaces an existing file.
            QSaveFile save(copy);
            check(save.open(QIODevice::WriteOnly) && save.write(bytes) == bytes.size() && save.commit(), "save");
            commit.add(timer.nsecsElapsed());
        }
    }

    // Imports: a real export, and a hostile file of one element with
    // 200,000 attributes (2.3 MB), which the XML reader would check for
    // duplicates pair by pair.
    Figures import, hostileImport, widestImport;
    {
        const QByteArray exported = QFile::encodeName(dir.path() + QStringLiteral("/export.xml"));
        check(CDrovikXML_ProFileExport(path, exported, "1", 0), "export");
        const QByteArray target = QFile::encodeName(dir.path() + QStringLiteral("/target.xml"));
        QByteArray hostile = "<?xml version=\"1.0\"?>\n<drovikStore version=\"1\" kind=\"profileExport\" "
                             "model=\"KBM002HERGB\">\n<profile index=\"1\" name=\"P\"";
        for (int i = 0; i < 200000; ++i)
            hostile += " a" + QByteArray::number(i) + "=\"0\"";
        hostile += "/>\n</drovikStore>\n";
        const QByteArray hostilePath = QFile::encodeName(dir.path() + QStringLiteral("/hostile.xml"));
        QFile out(QFile::decodeName(hostilePath));
        check(out.open(QIODevice::WriteOnly) && out.write(hostile) == hostile.size(), "hostile file");
        // Closing flushes the buffered bytes, so the import finds the whole file under its path.
        out.close();
        // The most an import gives the reader: a file near the import limit
        // whose elements carry as many attributes as are let through.
        QByteArray widest = "<?xml version=\"1.0\"?>\n<drovikStore version=\"1\" kind=\"profileExport\" "
                            "model=\"KBM002HERGB\">\n";
        QByteArray element = "<x";
        for (int i = 0; i < DrovikXml::MaxAttributesPerElement; ++i)
            element += " a" + QByteArray::number(i) + "=\"0\"";
        element += "/>\n";
        // The 64 bytes held back leave room for the closing tag, so the finished file stays below
        // the import limit.
        while (widest.size() + element.size() < DROVIK_XML_MAX_IMPORT_BYTES - 64)
            widest += element;
        widest += "</drovikStore>\n";
        const QByteArray widestPath = QFile::encodeName(dir.path() + QStringLiteral("/widest.xml"));
        QFile widestFile(QFile::decodeName(widestPath));
        check(widestFile.open(QIODevice::WriteOnly) && widestFile.write(widest) == widest.size(), "widest file");
        widestFile.close();
        for (int i = 0; i < 3; ++i) {
            timer.start();
            // This import is expected to be refused as well: the file holds only x elements and no
            // profile. The time measured is that of getting through it.
            check(!CDrovikXML_ProFileImport(target, widestPath, nullptr, nullptr, nullptr), "widest import");
            widestImport.add(timer.nsecsElapsed());
        }
        for (int i = 0; i < 20; ++i) {
            // Each pass imports into a newly created store, so no import meets the profile left by
            // the one before; the preparation is not timed.
            QFile::remove(QFile::decodeName(target));
            check(CDrovikXML_CreateXMLFile(target) == 0, "import target");
            timer.start();
            check(CDrovikXML_ProFileImport(target, exported, nullptr, nullptr, nullptr), "import");
            import.add(timer.nsecsElapsed());
            timer.start();
            // The refusal is part of the measurement: an import that accepted this file would end
            // the run.
            check(!CDrovikXML_ProFileImport(target, hostilePath, nullptr, nullptr, nullptr), "hostile import");
            hostileImport.add(timer.nsecsElapsed());
        }
        std::printf("hostile import file: %d bytes; widest accepted file: %d bytes\n", int(hostile.size()),
                    int(widest.size()));
    }

    // The rows follow the reader's interest, not the order of measuring: the two parts of a save
    // stand right below the calls that save.
    std::printf("\n");
    load.print("first use (parse the whole file)", "");
    select.print("binding select", "(aim: < 50 us)");
    replace.print("binding replace with atomic save", "(aim: < 5000 us)");
    modify.print("light item modify with atomic save", "");
    serialise.print("  of which: serialising the model", "");
    commit.print("  of which: QSaveFile write and commit", "");
    download.print("download read: 132 selects of one profile", "");
    downloadAll.print("download read: one select-all of a profile", "");
    import.print("import of an exported profile (132 bindings)", "");
    hostileImport.print("import of 200,000 attributes, refused", "(aim: < 50000 us)");
    widestImport.print("import of 4 MB of 32-attribute elements", "(the longest an import can take)");
    return 0;
}
