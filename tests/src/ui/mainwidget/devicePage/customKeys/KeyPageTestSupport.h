#pragma once
// Helpers of the key customisation tests: a profile file and a macro
// library in a temporary folder, and a store that fails the operations a
// test names and forwards the rest to the keyboard SDK's store.

#include "TestSupport.h"
#include "StoreRecords.h"

#include "../../MainWidgetFixture.h"

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "keyBindings/keyBindingStore.h"

#include "drovikSdkXml.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace keypagetest {

// The data manager, keeping the test framework's message handler.
using MainWidgetTest::dataManager;

inline QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// A profile file with profiles 1 to 3 and a macro library with macros 1 to
// 3 (two events each: a press and a release of key 4 + index).
class Stores
{
public:
    Stores()
    {
        profileFile = m_dir.filePath(QStringLiteral("appProfile_Default.xml"));
        fnFile = m_dir.filePath(QStringLiteral("appProfile_FN.xml"));
        macroFile = m_dir.filePath(QStringLiteral("appMacro.xml"));
        for (const QString &file : {profileFile, fnFile}) {
            QCOMPARE(CDrovikXML_CreateXMLFile(local(file).constData()), 0);
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(file).constData(), QByteArray::number(i).constData(),
                                                               QStringLiteral("Profile%1").arg(i).toUtf8().constData(), 0),
                         0);
        }
        QCOMPARE(CDrovikXML_CreateXMLFile(local(macroFile).constData()), 0);
        for (int i = 1; i <= 3; ++i)
            addMacro(i, QStringLiteral("Macro %1").arg(i));
    }

    void addMacro(int index, const QString &name)
    {
        const QByteArray number = QByteArray::number(index);
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(local(macroFile).constData(), number.constData(),
                                                     name.toUtf8().constData()),
                 0);
        const macroEventList events{storeRecords::macroEvent(1, 0, "key", 4 + index, "k", "down"),
                                    storeRecords::macroEvent(1, 30, "key", 4 + index, "k", "up")};
        QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(local(macroFile).constData(), events, number.constData()), 0);
    }

    // Makes these files the keyboard's (its profile `profile` of `file`, the
    // Default file when empty) and the macro library the program's, as the
    // device page and the main window do.
    void open(int profile = 1, const QString &file = QString())
    {
        QVERIFY(controller.storeFiles()->setPath(KeyboardStoreFiles::Profile, file.isEmpty() ? profileFile : file));
        keyboard.setProfileIndex(profile);
        dataManager()->setMacroXmlPath(macroFile);
    }
    // Hands the keyboard to a page, as the custom keys page does.
    void handTo(DKeyFunctionPage &page) { page.setKeyboard(&keyboard, &controller); }

    // The keyboard whose files these are; no transport.
    KeyboardState keyboard;
    KeyboardController controller{static_cast<MainHidInterFace *>(nullptr)};

    bool bind(int key, int type, const QByteArray &value, int profile = 1, int subCode = 1, int count = 1) const
    {
        return CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(
                   local(profileFile).constData(), QByteArray::number(profile).constData(),
                   QByteArray::number(key).constData(), "key", QByteArray::number(type).constData(),
                   QByteArray::number(count).constData(), QByteArray::number(subCode).constData(), value.constData())
               == 0;
    }

    // "type:value", "type:value:sub:count" with count and sub-code, or ""
    // for a key without binding.
    QString binding(int key, int profile = 1, const QString &file = QString()) const
    {
        keyCustomEventInfo record;
        std::memset(&record, 0, sizeof record);
        qstrncpy(record.head, "-1", sizeof record.head);
        // A key without a binding (or a store that cannot be read) leaves
        // the "-1" head: the empty answer, which the caller's checks catch.
        (void)CDrovikXML_SelectProFileKeyOperateInfo(local(file.isEmpty() ? profileFile : file).constData(),
                                                     QByteArray::number(profile).constData(),
                                                     QByteArray::number(key).constData(), &record);
        if (QByteArray(record.head) == "-1")
            return QString();
        return QStringLiteral("%1:%2:%3:%4")
            .arg(QString::fromLatin1(record.typeCode), QString::fromUtf8(record.value), QString::fromLatin1(record.subCode),
                 QString::fromLatin1(record.count));
    }

    // The number of events of the profile's copy of a macro; -1 without one.
    int macroCopy(int macro, int profile = 1) const
    {
        macroEventList events;
        const QByteArray number = QByteArray::number(macro);
        if (!CDrovikXML_ProFileMacroWithKeyInfoSelectAll(local(profileFile).constData(),
                                                         QByteArray::number(profile).constData(), number.constData(),
                                                         "Macro" + number, &events))
            return -1;
        return int(events.size());
    }

    QString profileFile;
    QString fnFile;
    QString macroFile;

private:
    QTemporaryDir m_dir;
};

// The SDK's store, with operations that fail on request.
class FailingStore final : public keyBindingStore
{
public:
    QSet<QString> failing; // "replace", "remove", "addMacroCopy", "macroEvents", "countOfType"
    QStringList calls;

    storedKeyBinding lookup(const QString &file, int profile, int key) override
    {
        return m_sdk->lookup(file, profile, key);
    }
    bool replace(const QString &file, int profile, int key, const QString &name, int type, int count, int subCode,
                 const QByteArray &value) override
    {
        calls << QStringLiteral("replace");
        return !failing.contains(QStringLiteral("replace"))
               && m_sdk->replace(file, profile, key, name, type, count, subCode, value);
    }
    bool remove(const QString &file, int profile, int key, const QString &name) override
    {
        calls << QStringLiteral("remove");
        return !failing.contains(QStringLiteral("remove")) && m_sdk->remove(file, profile, key, name);
    }
    int countOfType(const QString &file, int profile, int type) override
    {
        return failing.contains(QStringLiteral("countOfType")) ? -1 : m_sdk->countOfType(file, profile, type);
    }
    int countOfValue(const QString &file, int profile, int type, const QByteArray &value) override
    {
        return m_sdk->countOfValue(file, profile, type, value);
    }
    bool profiles(const QString &file, QList<QPair<int, QString>> *list) override { return m_sdk->profiles(file, list); }
    bool macros(const QString &file, QList<QPair<int, QString>> *list) override { return m_sdk->macros(file, list); }
    bool macroEvents(const QString &file, int macro, macroEventList *events) override
    {
        return !failing.contains(QStringLiteral("macroEvents")) && m_sdk->macroEvents(file, macro, events);
    }
    bool addMacroCopy(const QString &file, int profile, int macro, const macroEventList &events) override
    {
        calls << QStringLiteral("addMacroCopy");
        return !failing.contains(QStringLiteral("addMacroCopy")) && m_sdk->addMacroCopy(file, profile, macro, events);
    }
    bool removeMacroCopy(const QString &file, int profile, int macro) override
    {
        calls << QStringLiteral("removeMacroCopy");
        return m_sdk->removeMacroCopy(file, profile, macro);
    }
    bool seniorKeys(const QString &file, QList<QPair<int, QString>> *keys) override
    {
        return m_sdk->seniorKeys(file, keys);
    }

private:
    std::shared_ptr<keyBindingStore> m_sdk = keyBindingStore::sdkStore();
};

// What a page told the hub, in order: "saved", "limit" or
// "failed(type,index)".
struct Reports
{
    explicit Reports(DKeyFunctionPage *page)
        : updates(page, &DKeyFunctionPage::sigShoudUpdateKeyboard),
          successes(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful),
          failures(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed)
    {
        QObject::connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, page, [this](int key) {
            if (key == keyBindingSave::kLimitReachedCode)
                log << QStringLiteral("limit");
        });
        QObject::connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, page,
                         [this] { log << QStringLiteral("saved"); });
        QObject::connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, page, [this](int type, int index) {
            log << QStringLiteral("failed(%1,%2)").arg(type).arg(index);
        });
    }
    QString last() const { return log.isEmpty() ? QStringLiteral("none") : log.last(); }
    int count() const { return updates.size() + successes.size() + failures.size(); }

    QSignalSpy updates;
    QSignalSpy successes;
    QSignalSpy failures;
    QStringList log;
};

inline void chooseKey(int code, const QString &name)
{
    dataManager()->setSelectedKey(code, name);
}

} // namespace keypagetest
