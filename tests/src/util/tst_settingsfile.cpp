// Saving the settings file: a save that the disk cuts short is noticed and
// the previous file is put back; ordinary saves of any key go through.

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "util/settingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A save puts a new file in the old one's place: another inode.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Keys of every shape that QSettings escapes in the file.
    void everyKeyIsFoundAgain_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "Theme/selectThemeIndex";
        QTest::newRow("no group") << "topLevel";
        QTest::newRow("deeper") << "Group/sub/key";
        QTest::newRow("blank and punctuation") << "My Group/key with space, and = sign";
        QTest::newRow("not ASCII") << QString::fromUtf8("Grüße/ключ");
        QTest::newRow("group named General") << "General/key";
    }
    void everyKeyIsFoundAgain()
    {
        QFETCH(QString, key);
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("DrovikConfig.ini")), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        settings.setValue(key, QStringLiteral("value, with \"quotes\""));
        settings.setValue(QStringLiteral("Other/number"), 42);
        QVERIFY(syncSettingsFile(settings));
        QSettings again(dir.filePath(QStringLiteral("DrovikConfig.ini")), QSettings::IniFormat);
        again.setIniCodec("UTF-8");
        QCOMPARE(again.value(key).toString(), QStringLiteral("value, with \"quotes\""));
    }

    // A disk with room for QSettings' lock file but not for the new file:
    // QSettings itself reports no error and leaves the file cut.
    void cutSaveKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DrovikConfig.ini"));
        {
            QSettings first(path, QSettings::IniFormat);
            first.setValue(QStringLiteral("Theme/selectThemeIndex"), 2);
            first.setValue(QStringLiteral("Language/selectLanguageIndex"), 5);
            QVERIFY(syncSettingsFile(first));
        }
        const QByteArray before = contentOf(path);
        QVERIFY(before.size() < 400);
        QSettings settings(path, QSettings::IniFormat);
        for (int i = 0; i < 20; ++i)
            settings.setValue(QStringLiteral("Group/key%1").arg(i), QStringLiteral("a value of some length %1").arg(i));
        bool saved = true;
        {
            // Room for the lock file QSettings takes first (under 200
            // bytes), not for the new file of some 900 bytes.
            TavrinTest::FileSizeLimit full(400);
            QVERIFY(full.ok());
            saved = syncSettingsFile(settings);
        }
        QVERIFY(!saved);
        QCOMPARE(contentOf(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"DrovikConfig.ini"});
    }

    // A link planted in the settings file's place: the save makes a file of
    // its own there and leaves what the link points to as it was (a missing
    // target is not made).
    void aLinkInThePlaceOfTheFileIsNotWrittenThrough_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("a link to a file") << true;
        QTest::newRow("a link to nothing") << false;
    }
    void aLinkInThePlaceOfTheFileIsNotWrittenThrough()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath(QStringLiteral("DrovikConfig.ini"));
        const QString victim = elsewhere.filePath(QStringLiteral("victim.ini"));
        const QByteArray own = targetExists ? QByteArray("[Mine]\nkey=the user's own\n") : QByteArray();
        QVERIFY(TavrinTest::setLinkTarget(victim, own));
        QVERIFY(TavrinTest::plantLink(path, victim));
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Theme/selectThemeIndex"), 3);
            QVERIFY(syncSettingsFile(settings));
        }
        QVERIFY(TavrinTest::linkTargetUnchanged(victim, own));
        QVERIFY(!QFileInfo(path).isSymLink());
        QSettings again(path, QSettings::IniFormat);
        QCOMPARE(again.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 3);
    }

    // A value the file holds already is not saved again; any other is.
    void storedTextIsWrittenOnlyWhenItChanges_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written");
        const QByteArray three("[Language]\nselectLanguageIndex=3\n\n[Theme]\nselectThemeIndex=1\n");
        QTest::newRow("the same") << three << "3" << false;
        QTest::newRow("another") << three << "10" << true;
        QTest::newRow("the same digits, written otherwise") << QByteArray("[Language]\nselectLanguageIndex=03\n") << "3"
                                                             << true;
        QTest::newRow("empty where a number goes") << QByteArray("[Language]\nselectLanguageIndex=\n") << "" << false;
        QTest::newRow("key missing") << QByteArray("[Theme]\nselectThemeIndex=1\n") << "3" << true;
        QTest::newRow("key missing, empty text") << QByteArray("[Theme]\nselectThemeIndex=1\n") << "" << true;
        QTest::newRow("no file") << QByteArray() << "3" << true;
    }
    void storedTextIsWrittenOnlyWhenItChanges()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, text);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DrovikConfig.ini"));
        if (!before.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), qint64(before.size()));
        }
        const ino_t inodeBefore = inodeOf(path);
        const QString key = QStringLiteral("Language/selectLanguageIndex");
        {
            QSettings settings(path, QSettings::IniFormat);
            QVERIFY(storeSettingText(settings, key, text));
        }
        if (written) {
            QVERIFY(inodeOf(path) != 0);
            QVERIFY(inodeOf(path) != inodeBefore);
        } else {
            QCOMPARE(inodeOf(path), inodeBefore);
            QCOMPARE(contentOf(path), before);
        }
        const QSettings again(path, QSettings::IniFormat);
        QVERIFY(again.contains(key));
        QCOMPARE(again.value(key).toString(), text);
        if (before.contains("Theme"))
            QCOMPARE(again.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
