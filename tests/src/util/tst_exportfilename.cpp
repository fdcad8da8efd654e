// The file names of every export (profiles, macros): one file name in the
// chosen folder whatever the name holds, short enough for the file
// system's 255 bytes with its extension, cut between characters.

#include "TestSupport.h"

#include "deviceBase/profileFileNames.h"
#include "macro/macroRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

enum class Export { Profile, Macro };

QString exportName(Export kind, const QString &name)
{
    return kind == Export::Profile ? profileFiles::exportFileName(name, 7) : macroRules::exportFileName(name);
}

QString fallbackStem(Export kind)
{
    return kind == Export::Profile ? QStringLiteral("Profile7") : QStringLiteral("Macro");
}

} // namespace

class TestExportFileName : public QObject
{
    Q_OBJECT

private slots:
    void everyExportMakesOneFileNameThatFits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem"); // empty: the export's fallback name

        const QString cjk90(90, QChar(0x952E)); // 270 bytes in UTF-8
        const QString gamePads = QString::fromUtf8("🎮").repeated(80); // 320 bytes
        const QString latin(300, QLatin1Char('x'));
        const struct
        {
            const char *tag;
            QString name;
            QString stem;
        } names[] = {
            {"ASCII", QStringLiteral("Fast combo 2"), QStringLiteral("Fast combo 2")},
            // 251 bytes are left beside ".xml": 83 characters of three bytes.
            {"90 CJK characters", cjk90, cjk90.left(83)},
            {"a few emoji", QString::fromUtf8("Combo 🎮🎯"), QString::fromUtf8("Combo 🎮🎯")},
            // Four bytes each: 62 of them, never half a surrogate pair.
            {"many emoji", gamePads, gamePads.left(2 * 62)},
            {"long Latin", latin, latin.left(251)},
            {"slash", QStringLiteral("a/b/c"), QStringLiteral("a_b_c")},
            {"climbs out", QStringLiteral("../../escape"), QStringLiteral("_.._escape")},
            {"two dots", QStringLiteral(".."), QString()},
            {"empty", QString(), QString()},
            {"control characters", QStringLiteral("a\tb\nc\x7f"), QStringLiteral("a_b_c_")},
        };
        for (const Export kind : {Export::Profile, Export::Macro}) {
            const char *prefix = kind == Export::Profile ? "profile" : "macro";
            for (const auto &row : names)
                QTest::addRow("%s: %s", prefix, row.tag) << int(kind) << row.name << row.stem;
        }
    }
    void everyExportMakesOneFileNameThatFits()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, stem);
        const Export exportKind = Export(kind);

        const QString file = exportName(exportKind, name);
        QCOMPARE(file, (stem.isEmpty() ? fallbackStem(exportKind) : stem) + QStringLiteral(".xml"));
        QVERIFY2(file.toUtf8().size() <= 255, qPrintable(QString::number(file.toUtf8().size())));

        // The file system takes it, in the chosen folder itself.
        QTemporaryDir dir;
        QFile written(QDir(dir.path()).filePath(file));
        QVERIFY2(written.open(QIODevice::WriteOnly), qPrintable(written.errorString()));
        written.close();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestExportFileName)
#include "tst_exportfilename.moc"
