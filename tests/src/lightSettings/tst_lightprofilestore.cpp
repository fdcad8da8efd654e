// What a keyboard's profile file keeps of its lighting, reached as the
// lighting page reaches it (a keyboard's controller and its store files),
// against real store files: the outcome of every store on a ready, missing,
// broken or refusing file (a file that cannot be read is left byte for
// byte as it was), values that come back per profile and per keyboard with
// two keyboards' files apart, and the file of the moment after the
// keyboard's file changes.

#include "TestSupport.h"

#include "lightSettings/LightProfileStore.h"
#include "session/KeyboardController.h"

#include "drovikSdkXml.h"
#include "xml/XmlStoreCache.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(LightProfileStore::Outcome)

namespace {

using Outcome = LightProfileStore::Outcome;

colorInfoData record(int kind, int effect, int brightness, int red)
{
    colorInfoData r{};
    r.lightKind = kind;
    r.modeCode = effect;
    r.brightness = brightness;
    r.speed = 3;
    r.color1R = red;
    r.color1G = 20;
    r.color1B = 30;
    r.direction = 1;
    r.fullColor = 0;
    return r;
}

const hardwareSensingInfoData kSensing{1, 0, 40, 0, 255, 0, 41, 70, 255, 128, 0, 71, 100, 255, 0, 0};

// A profile file with profiles 1 and 2, each with a Wave record of both
// kinds (Wave in use), two custom-light schemes (0 in slot 0, 1 in slot 1)
// and its expand-light settings.
void makeProfileFile(const QString &path)
{
    const QByteArray f = QFile::encodeName(path);
    QCOMPARE(CDrovikXML_CreateXMLFile(f.constData()), 0);
    for (const char *profile : {"1", "2"}) {
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(f.constData(), profile, "Profile", 0), 0);
        QCOMPARE(CDrovikXML_ExpandLight_CreateDataInfoNode(f.constData(), profile), 0);
        for (int kind = 0; kind <= 1; ++kind) {
            QCOMPARE(CDrovikXML_AddProFileLightInfoItem(f.constData(), profile, record(kind, 2, 3, 255)), 0);
            QCOMPARE(CDrovikXML_ModifyProFileMouseLightUsingIndex(f.constData(), profile, kind, 2), 0);
        }
        QCOMPARE(CDrovikXML_AddProFileCustomLightNode(f.constData(), profile, "0", "Custom 1", "Using", 0), 0);
        QCOMPARE(CDrovikXML_AddProFileCustomLightNode(f.constData(), profile, "1", "Custom 2", "Using", 1), 0);
    }
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One keyboard: a controller without a transport, its profile file named
// in its store files as the device page names it.
struct Keyboard
{
    std::unique_ptr<KeyboardController> controller =
        std::make_unique<KeyboardController>(static_cast<MainHidInterFace *>(nullptr));

    explicit Keyboard(const QString &profileFile)
    {
        if (!profileFile.isEmpty())
            controller->storeFiles()->setPath(KeyboardStoreFiles::Profile, profileFile);
    }
    LightProfileStore *store() { return controller->lightStore(); }
};

using Operation = std::function<Outcome(LightProfileStore *, int profile)>;

struct NamedOperation
{
    const char *name;
    Operation run;
};

const NamedOperation kOperations[] = {
    {"light record", [](LightProfileStore *s, int p) { return s->storeLightRecord(p, record(0, 2, 5, 9)); }},
    {"new light record", [](LightProfileStore *s, int p) { return s->addLightRecord(p, record(0, 4, 5, 9)); }},
    {"effect in use", [](LightProfileStore *s, int p) { return s->markEffectInUse(p, 1, 5); }},
    {"custom slot", [](LightProfileStore *s, int p) { return s->storeCustomLightSlot(p, QStringLiteral("0"), false, -1); }},
    {"scheme name", [](LightProfileStore *s, int p) { return s->renameCustomLightScheme(p, QStringLiteral("1"), QStringLiteral("Evening")); }},
    {"screen area", [](LightProfileStore *s, int p) { return s->storeScreenArea(p, {10, 20, 300, 200}); }},
    {"hardware sensing", [](LightProfileStore *s, int p) { return s->storeHardwareSensing(p, kSensing); }},
};

Operation operationNamed(const QString &name)
{
    for (const NamedOperation &op : kOperations) {
        if (name == QLatin1String(op.name))
            return op.run;
    }
    return {};
}

} // namespace

class TestLightProfileStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        DrovikXml::resetCacheForTesting();
    }
    void cleanup()
    {
        DrovikXml::setBeforeCommitHookForTesting(nullptr);
        DrovikXml::resetCacheForTesting();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // Every store says how it went; only a store that says Stored changes
    // the file, and a file that cannot be read is neither replaced nor
    // moved aside.
    void storeOutcomes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("profile");
        QTest::addColumn<Outcome>("outcome");
        struct State
        {
            const char *name;
            int profile;
            Outcome outcome;
        };
        const State states[] = {
            {"ready", 1, Outcome::Stored},
            {"missing", 1, Outcome::Unreadable},
            {"broken", 1, Outcome::Unreadable},
            {"none named", 1, Outcome::Unreadable},
            {"no such profile", 7, Outcome::Refused},
            {"write fails", 1, Outcome::Refused},
        };
        for (const State &state : states) {
            for (const NamedOperation &op : kOperations) {
                QTest::addRow("%s, %s", state.name, op.name)
                    << QString::fromLatin1(state.name) << QString::fromLatin1(op.name) << state.profile
                    << state.outcome;
            }
        }
        // A new record of an effect the profile holds is refused.
        QTest::newRow("ready, new record of a held effect")
            << "ready" << "held light record" << 1 << Outcome::Refused;
    }

    void storeOutcomes()
    {
        QFETCH(QString, file);
        QFETCH(QString, operation);
        QFETCH(int, profile);
        QFETCH(Outcome, outcome);
        const QString path = m_dir.filePath(QStringLiteral("appProfile_Default.xml"));
        if (file == QLatin1String("broken")) {
            QVERIFY(writeFile(path, "<?xml version=\"1.0\"?>\n<root><Profile index=\"1\"><unclosed>"));
        } else if (file != QLatin1String("missing") && file != QLatin1String("none named")) {
            makeProfileFile(path);
        }
        const QByteArray before = contents(path);
        const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files);
        if (file == QLatin1String("write fails"))
            DrovikXml::setBeforeCommitHookForTesting([](QSaveFile &save) { save.cancelWriting(); });

        Keyboard keyboard(file == QLatin1String("none named") ? QString() : path);
        const Operation run = operation == QLatin1String("held light record")
                                  ? Operation([](LightProfileStore *s, int p) {
                                        return s->addLightRecord(p, record(0, 2, 5, 9));
                                    })
                                  : operationNamed(operation);
        QVERIFY(run);
        QCOMPARE(run(keyboard.store(), profile), outcome);
        DrovikXml::setBeforeCommitHookForTesting(nullptr);

        if (outcome == Outcome::Stored) {
            QVERIFY(contents(path) != before);
            return;
        }
        QCOMPARE(contents(path), before);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), filesBefore);
    }

    // A record deleted behind the page is not added back by a store of it.
    void recordNotHeldIsNotAddedBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("appProfile_Default.xml"));
        makeProfileFile(path);
        Keyboard keyboard(path);
        QCOMPARE(keyboard.store()->storeLightRecord(1, record(0, 5, 4, 1)), Outcome::Stored);
        colorInfoData read{};
        QVERIFY(!keyboard.store()->readLightRecord(1, 0, 5, &read));
    }

    // Without a readable file the reads find nothing.
    void readsFindNothingWithoutAReadableFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "missing";
        QTest::newRow("broken") << "broken";
        QTest::newRow("none named") << "none named";
    }

    void readsFindNothingWithoutAReadableFile()
    {
        QFETCH(QString, file);
        const QString path = m_dir.filePath(QStringLiteral("appProfile_Default.xml"));
        if (file == QLatin1String("broken"))
            QVERIFY(writeFile(path, "not a store"));
        Keyboard keyboard(file == QLatin1String("none named") ? QString() : path);
        LightProfileStore *store = keyboard.store();
        QCOMPARE(store->hasFile(), file != QLatin1String("none named"));
        QCOMPARE(store->effectInUse(1, 0), -1);
        colorInfoData light{};
        QVERIFY(!store->readLightRecord(1, 0, 2, &light));
        std::list<customLightNodeInfo> schemes;
        QVERIFY(!store->readCustomLightSchemes(1, &schemes));
        QVERIFY(schemes.empty());
        desktopAreaColorCollectInfo area{};
        QVERIFY(!store->readScreenArea(1, &area));
        hardwareSensingInfoData sensing{};
        QVERIFY(!store->readHardwareSensing(1, &sensing));
    }

    // What one profile of one keyboard keeps comes back from it, and from
    // no other profile or keyboard.
    void valuesComeBackPerProfileAndKeyboard()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("a")) && QDir(m_dir.path()).mkpath(QStringLiteral("b")));
        const QString fileA = m_dir.filePath(QStringLiteral("a/appProfile_Default.xml"));
        const QString fileB = m_dir.filePath(QStringLiteral("b/appProfile_Default.xml"));
        makeProfileFile(fileA);
        makeProfileFile(fileB);
        Keyboard a(fileA);
        Keyboard b(fileB);
        const QByteArray untouchedB = contents(fileB);

        // keyboard A, profile 2 only
        QCOMPARE(a.store()->storeLightRecord(2, record(1, 2, 4, 77)), Outcome::Stored);
        QCOMPARE(a.store()->addLightRecord(2, record(0, 100, 2, 66)), Outcome::Stored);
        QCOMPARE(a.store()->markEffectInUse(2, 0, 100), Outcome::Stored);
        QCOMPARE(a.store()->storeCustomLightSlot(2, QStringLiteral("0"), false, -1), Outcome::Stored);
        QCOMPARE(a.store()->storeCustomLightSlot(2, QStringLiteral("1"), true, 0), Outcome::Stored);
        QCOMPARE(a.store()->renameCustomLightScheme(2, QStringLiteral("1"), QStringLiteral("Évening")), Outcome::Stored);
        QCOMPARE(a.store()->storeScreenArea(2, {11, 22, 333, 144}), Outcome::Stored);
        QCOMPARE(a.store()->storeHardwareSensing(2, kSensing), Outcome::Stored);
        DrovikXml::resetCacheForTesting(); // read from the files, as after a restart

        colorInfoData side{};
        QVERIFY(a.store()->readLightRecord(2, 1, 2, &side));
        QCOMPARE(side.color1R, 77);
        QCOMPARE(side.brightness, 4);
        QCOMPARE(a.store()->effectInUse(2, 0), 100);
        colorInfoData music{};
        QVERIFY(a.store()->readLightRecord(2, 0, 100, &music));
        QCOMPARE(music.color1R, 66);
        std::list<customLightNodeInfo> schemes;
        QVERIFY(a.store()->readCustomLightSchemes(2, &schemes));
        QCOMPARE(int(schemes.size()), 2);
        QCOMPARE(QString::fromUtf8(schemes.front().usingStatus), QStringLiteral("UnUsing"));
        QCOMPARE(schemes.front().usingFlagIndex, -1);
        QCOMPARE(QString::fromUtf8(schemes.back().name), QStringLiteral("Évening"));
        QCOMPARE(schemes.back().usingFlagIndex, 0);
        desktopAreaColorCollectInfo area{};
        QVERIFY(a.store()->readScreenArea(2, &area));
        QCOMPARE(QRect(area.x, area.y, area.width, area.height), QRect(11, 22, 333, 144));
        hardwareSensingInfoData sensing{};
        QVERIFY(a.store()->readHardwareSensing(2, &sensing));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&sensing), sizeof sensing),
                 QByteArray(reinterpret_cast<const char *>(&kSensing), sizeof kSensing));

        // profile 1 of keyboard A as it was made
        QVERIFY(a.store()->readLightRecord(1, 1, 2, &side));
        QCOMPARE(side.color1R, 255);
        QCOMPARE(a.store()->effectInUse(1, 0), 2);
        QVERIFY(a.store()->readCustomLightSchemes(1, &schemes));
        QCOMPARE(QString::fromUtf8(schemes.back().name), QStringLiteral("Custom 2"));
        QVERIFY(a.store()->readScreenArea(1, &area));
        QCOMPARE(QRect(area.x, area.y, area.width, area.height), QRect(0, 0, 0, 0));

        // keyboard B's file untouched, and read as its own
        QCOMPARE(contents(fileB), untouchedB);
        QCOMPARE(b.store()->effectInUse(2, 0), 2);
        QVERIFY(!b.store()->readLightRecord(2, 0, 100, &music));
    }

    // The store follows the keyboard's file of the moment (a layer switch
    // names another file).
    void followsTheKeyboardsFile()
    {
        const QString defaultLayer = m_dir.filePath(QStringLiteral("appProfile_Default.xml"));
        const QString fnLayer = m_dir.filePath(QStringLiteral("appProfile_FN.xml"));
        makeProfileFile(defaultLayer);
        makeProfileFile(fnLayer);
        Keyboard keyboard(defaultLayer);
        LightProfileStore *store = keyboard.store();
        const QByteArray defaultBefore = contents(defaultLayer);
        QVERIFY(keyboard.controller->storeFiles()->setPath(KeyboardStoreFiles::Profile, fnLayer));
        QCOMPARE(keyboard.store(), store);
        QCOMPARE(store->addLightRecord(1, record(0, 4, 2, 1)), Outcome::Stored);
        QCOMPARE(store->markEffectInUse(1, 0, 4), Outcome::Stored);
        QCOMPARE(store->effectInUse(1, 0), 4);
        QCOMPARE(contents(defaultLayer), defaultBefore);
        keyboard.controller->storeFiles()->clear();
        QVERIFY(!store->hasFile());
        QCOMPARE(store->markEffectInUse(1, 0, 2), Outcome::Unreadable);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestLightProfileStore)
#include "tst_lightprofilestore.moc"
