// The save and reset of one key's binding against the keyboard SDK's store:
// a save replaces the binding in one write, a failed one leaves the old
// binding (and no stray macro copy), the per-profile limits hold without
// counting the key itself, and a macro's copy comes with its first key and
// goes with its last.

#include "KeyPageTestSupport.h"

using namespace keypagetest;
using keyBindingSave::Binding;
using keyBindingSave::KeyContext;
using keyBindingSave::Outcome;

namespace {

KeyContext keyOf(const Stores &stores, int code, int profile = 1)
{
    KeyContext key;
    key.keyCode = code;
    key.keyName = QStringLiteral("Ä");
    key.profile = profile;
    key.profileFile = stores.profileFile;
    return key;
}

Binding binding(int type, const QByteArray &value, int subCode = 1, int count = 1)
{
    Binding b;
    b.type = type;
    b.value = value;
    b.subCode = subCode;
    b.count = count;
    return b;
}

} // namespace

class TestKeyBindingSave : public QObject
{
    Q_OBJECT

private slots:
    void savesReplaceTheBinding();
    void failedSaveKeepsTheOldBinding_data();
    void failedSaveKeepsTheOldBinding();
    void limits_data();
    void limits();
    void macroCopyComesWithTheFirstKey();
    void reset_data();
    void reset();
};

void TestKeyBindingSave::savesReplaceTheBinding()
{
    Stores stores;
    auto store = keyBindingStore::sdkStore();
    QCOMPARE(keyBindingSave::save(*store, keyOf(stores, 4), binding(3, "2")), Outcome::Saved);
    QCOMPARE(stores.binding(4), QStringLiteral("3:2:1:1"));
    // Saving again, or another type, leaves one binding for the key.
    QCOMPARE(keyBindingSave::save(*store, keyOf(stores, 4), binding(6, "h\xc3\xa9llo")), Outcome::Saved);
    QCOMPARE(keyBindingSave::save(*store, keyOf(stores, 4), binding(6, "h\xc3\xa9llo")), Outcome::Saved);
    QCOMPARE(stores.binding(4), QStringLiteral("6:h\u00e9llo:1:1"));
    std::list<profileKeyInfoStu> all;
    QVERIFY(CDrovikXML_ProFileKeyInfoSelectAll(local(stores.profileFile).constData(), "1", &all));
    QCOMPARE(int(all.size()), 1);
    QCOMPARE(QString::fromStdString(all.front().keyName), QStringLiteral("Ä"));
    // Other profiles are not touched.
    QCOMPARE(stores.binding(4, 2), QString());
    // Without a key nothing is stored.
    QCOMPARE(keyBindingSave::save(*store, keyOf(stores, -1), binding(3, "2")), Outcome::NoKey);
}

void TestKeyBindingSave::failedSaveKeepsTheOldBinding_data()
{
    QTest::addColumn<QString>("failing");  // an operation of FailingStore, or "" for the real store's refusal
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("the write fails") << "replace" << 4 << 3 << QByteArray("5");
    QTest::newRow("a macro's write fails after its copy") << "replace" << 4 << 1 << QByteArray("2");
    QTest::newRow("the macro copy cannot be stored") << "addMacroCopy" << 4 << 1 << QByteArray("2");
    QTest::newRow("the macro cannot be read") << "macroEvents" << 4 << 1 << QByteArray("2");
    QTest::newRow("the count cannot be read") << "countOfType" << 4 << 1 << QByteArray("2");
    // The store itself refuses these.
    QTest::newRow("a text longer than the value field") << "" << 4 << 6 << QByteArray(5120, 'x');
    QTest::newRow("a macro the library lacks") << "" << 4 << 1 << QByteArray("9");
}

void TestKeyBindingSave::failedSaveKeepsTheOldBinding()
{
    QFETCH(QString, failing);
    QFETCH(int, key);
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    Stores stores;
    QVERIFY(stores.bind(key, 0, "30"));
    FailingStore store;
    if (!failing.isEmpty())
        store.failing << failing;

    QCOMPARE(keyBindingSave::save(store, keyOf(stores, key), binding(type, value), stores.macroFile), Outcome::Failed);
    QCOMPARE(stores.binding(key), QStringLiteral("0:30:1:1"));
    // No copy of a macro that no key plays is left behind.
    QCOMPARE(stores.macroCopy(2), -1);
    QCOMPARE(stores.macroCopy(9), -1);
}

void TestKeyBindingSave::limits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("limit");
    QTest::newRow("macros") << 1 << 10;
    QTest::newRow("advanced keys") << 40 << 40;
}

void TestKeyBindingSave::limits()
{
    QFETCH(int, type);
    QFETCH(int, limit);
    Stores stores;
    auto store = keyBindingStore::sdkStore();
    for (int i = 0; i < limit; ++i)
        QVERIFY(stores.bind(10 + i, type, "1", 1, 1));
    // One more key is refused and nothing changes.
    const int extra = 10 + limit;
    QVERIFY(stores.bind(extra, 3, "1"));
    QCOMPARE(keyBindingSave::save(*store, keyOf(stores, extra), binding(type, "2"), stores.macroFile), Outcome::LimitReached);
    QCOMPARE(stores.binding(extra), QStringLiteral("3:1:1:1"));
    QCOMPARE(store->countOfType(stores.profileFile, 1, type), limit);
    // A key that is bound to the type already may change: it is not one more.
    QCOMPARE(keyBindingSave::save(*store, keyOf(stores, 10), binding(type, "2", 3), stores.macroFile), Outcome::Saved);
    QCOMPARE(stores.binding(10), QStringLiteral("%1:2:3:1").arg(type));
    // The limit counts per profile.
    QCOMPARE(keyBindingSave::save(*store, keyOf(stores, extra, 2), binding(type, "2"), stores.macroFile), Outcome::Saved);
}

void TestKeyBindingSave::macroCopyComesWithTheFirstKey()
{
    Stores stores;
    FailingStore store;
    QCOMPARE(keyBindingSave::save(store, keyOf(stores, 4), binding(1, "2", 2, 5), stores.macroFile), Outcome::Saved);
    QCOMPARE(stores.binding(4), QStringLiteral("1:2:2:5"));
    QCOMPARE(stores.macroCopy(2), 2);
    QCOMPARE(store.calls, (QStringList{"removeMacroCopy", "addMacroCopy", "replace"}));

    // The second key of the profile on the same macro takes no new copy.
    store.calls.clear();
    QCOMPARE(keyBindingSave::save(store, keyOf(stores, 5), binding(1, "2"), stores.macroFile), Outcome::Saved);
    QCOMPARE(store.calls, QStringList{"replace"});
    // The first key of another profile does.
    QCOMPARE(keyBindingSave::save(store, keyOf(stores, 4, 2), binding(1, "2"), stores.macroFile), Outcome::Saved);
    QCOMPARE(stores.macroCopy(2, 2), 2);

    // A stale copy that no key plays is made fresh from the library.
    QVERIFY(CDrovikXML_AddProFileBindMacroItem(local(stores.profileFile).constData(), "1", macroEventList(), "3",
                                               "Macro3")
            == 0);
    QCOMPARE(stores.macroCopy(3), 0);
    QCOMPARE(keyBindingSave::save(store, keyOf(stores, 6), binding(1, "3"), stores.macroFile), Outcome::Saved);
    QCOMPARE(stores.macroCopy(3), 2);
}

void TestKeyBindingSave::reset_data()
{
    QTest::addColumn<QString>("before"); // bindings of keys 4 and 5 as "t:v t:v" ("-" none)
    QTest::addColumn<bool>("copyStays");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("multimedia key") << "3:2 -" << true << QStringList{"remove"};
    QTest::newRow("last key of macro 2") << "1:2 -" << false << QStringList{"remove", "removeMacroCopy"};
    QTest::newRow("macro 2 shared with key 5") << "1:2 1:2" << true << QStringList{"remove"};
    QTest::newRow("key without binding") << "- 1:2" << true << QStringList();
}

void TestKeyBindingSave::reset()
{
    QFETCH(QString, before);
    QFETCH(bool, copyStays);
    QFETCH(QStringList, calls);
    Stores stores;
    QVERIFY(CDrovikXML_AddProFileBindMacroItem(local(stores.profileFile).constData(), "1", macroEventList(), "2",
                                               "Macro2")
            == 0);
    const QStringList keys = before.split(QLatin1Char(' '));
    for (int i = 0; i < 2; ++i) {
        if (keys.at(i) != QLatin1String("-"))
            QVERIFY(stores.bind(4 + i, keys.at(i).section(':', 0, 0).toInt(), keys.at(i).section(':', 1).toLatin1()));
    }
    FailingStore store;
    QCOMPARE(keyBindingSave::reset(store, keyOf(stores, 4)), Outcome::Saved);
    QCOMPARE(store.calls, calls);
    QCOMPARE(stores.binding(4), QString());
    QCOMPARE(stores.macroCopy(2) >= 0, copyStays);

    // A reset that cannot be stored keeps the binding.
    QVERIFY(stores.bind(4, 1, "2"));
    store.failing << QStringLiteral("remove");
    QCOMPARE(keyBindingSave::reset(store, keyOf(stores, 4)), Outcome::Failed);
    QCOMPARE(stores.binding(4), QStringLiteral("1:2:1:1"));
    QCOMPARE(keyBindingSave::reset(store, keyOf(stores, -1)), Outcome::NoKey);
}

TAVRIN_TEST_GUILESS_MAIN(TestKeyBindingSave)
#include "tst_keybindingsave.moc"
