// The keyboard model table: the per-model rules read from it, and no other
// source file of the program names a keyboard model.

#include "TestSupport.h"

#include "keyboardLayout/keyboardModelTables.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

class TestKeyboardModelTables : public QObject
{
    Q_OBJECT

private slots:
    void traits_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("trait");
        QTest::addColumn<bool>("expected");
        using namespace KeyboardModels;
        QTest::newRow("long light frame") << "KBM002HERGB" << int(LongLightFrame) << true;
        QTest::newRow("short light frame") << "KBM062HERGB" << int(LongLightFrame) << false;
        QTest::newRow("listed only for its frame") << "KBM272BTRGB" << int(LongLightFrame) << true;
        QTest::newRow("mode pictures") << "KBM238JLBTRGB" << int(FollowsKeyboardMode) << true;
        QTest::newRow("own key outlines") << "KBM061HERGB" << int(OwnKeyOutlines) << true;
        QTest::newRow("firmware from the chip vendor") << "KBM273JLBTRGB" << int(ChipVendorFirmware) << true;
        QTest::newRow("firmware compiled in") << "KBM195RGB" << int(CompiledInFirmware) << true;
        QTest::newRow("firmware from the server") << "KBM002HERGB" << int(ChipVendorFirmware | CompiledInFirmware)
                                                   << false;
        QTest::newRow("keeps awake on request") << "KBM183BTRGB" << int(ProhibitSleepOption) << true;
        QTest::newRow("unknown model") << "KBM999XYZ" << int(LongLightFrame) << false;
        QTest::newRow("case matters") << "kbm002hergb" << int(LongLightFrame) << false;
    }
    void traits()
    {
        QFETCH(QString, model);
        QFETCH(int, trait);
        QFETCH(bool, expected);
        QCOMPARE(KeyboardModels::has(model, KeyboardModels::Trait(trait)), expected);
    }

    void sizesAndNotches()
    {
        QCOMPARE(KeyboardModels::pictureSize(QStringLiteral("KBM002HERGB")), QSize(668, 250));
        QVERIFY(KeyboardModels::pictureSize(QStringLiteral("KBM999XYZ")).isEmpty());
        // A row that names only a notch keeps the default picture size.
        QVERIFY(KeyboardModels::pictureSize(QStringLiteral("KBM003HERGB")).isEmpty());
        QCOMPARE(KeyboardModels::enterNotchAtZoom(QStringLiteral("KBM003HERGB")), QPoint(10, 35));
        QCOMPARE(KeyboardModels::enterNotchAtLoad(QStringLiteral("KBM126HERGB")), QPoint(10, 27));
        QCOMPARE(KeyboardModels::enterNotchAtLoad(QStringLiteral("KBM002HERGB")), QPoint(10, 30));
        QCOMPARE(KeyboardModels::tilePictureBox(QStringLiteral("KBM105HERGB")), QSize(100, 89));
        QVERIFY(KeyboardModels::tilePictureBox(QStringLiteral("KBM002HERGB")).isEmpty());
        QCOMPARE(KeyboardModels::modelsWith(KeyboardModels::FollowsKeyboardMode),
                 QStringList{QStringLiteral("KBM238JLBTRGB")});
    }

    // Adding a keyboard touches the device table and the model table only:
    // no other source file of the program or its tools spells a model.
    void noOtherSourceNamesAModel()
    {
        const QRegularExpression modelKey(QStringLiteral("KBM[0-9]{3}"));
        const QString top = QStringLiteral(TAVRIN_SOURCE_DIR);
        const QStringList allowed = {QStringLiteral("src/keyboardLayout/keyboardModelTables.cpp")};
        QStringList offenders;
        int scanned = 0;
        for (const QString &folder : {QStringLiteral("src"), QStringLiteral("tools/keyboardPictures")}) {
            QDirIterator it(top + QLatin1Char('/') + folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.endsWith(QLatin1String(".cpp")) && !path.endsWith(QLatin1String(".h"))
                    && !path.endsWith(QLatin1String(".ui")) && !path.endsWith(QLatin1String("CMakeLists.txt")))
                    continue;
                const QString relative = path.mid(top.size() + 1);
                if (allowed.contains(relative))
                    continue;
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                ++scanned;
                const QString text = QString::fromUtf8(file.readAll());
                const QRegularExpressionMatch match = modelKey.match(text);
                if (match.hasMatch()) {
                    const int line = text.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
                    offenders << QStringLiteral("%1:%2").arg(relative).arg(line);
                }
            }
        }
        QVERIFY(scanned > 100);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char(' '))));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardModelTables)
#include "tst_keyboardmodeltables.moc"
