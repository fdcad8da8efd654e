// The keyboard model table: the per-model rules read from it, and no other
// source file of the program names a keyboard model or decides anything
// from a part of a model's name.

#include "TestSupport.h"

#include "keyboardLayout/keyboardLayoutFile.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "firmware/firmwareImageCheck.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

QString sourceText(const QString &relative)
{
    QFile file(QStringLiteral(TAVRIN_SOURCE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every model key the model table's file names (its rows and the lists
// beside them).
QStringList modelsOfTheTable()
{
    const QString text = sourceText(QStringLiteral("src/keyboardLayout/keyboardModelTables.cpp"));
    QStringList models;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\"(KBM[0-9]{3}[A-Z]*)\"")).globalMatch(text);
    while (it.hasNext()) {
        const QString model = it.next().captured(1);
        if (!models.contains(model))
            models << model;
    }
    return models;
}

// The device table's models with their "magnetic" flag.
QMap<QString, bool> deviceTableModels()
{
    QMap<QString, bool> models;
    for (const TavrinTest::ShippedKeyboard &keyboard : TavrinTest::shippedKeyboards())
        models.insert(QString::fromUtf8(keyboard.model), keyboard.magnetic);
    return models;
}

// The rules the program once drew from the letters of a model's name. The
// table's traits must give every model the same answers.
bool namedMagnetic(const QString &model)
{
    return model.contains(QLatin1String("HE"), Qt::CaseInsensitive) || model == QLatin1String("KBM259RGB");
}

bool namedLightPage(const QString &model)
{
    return model.contains(QLatin1String("rgb"), Qt::CaseInsensitive) && model != QLatin1String("KBM002HERGB");
}

firmwareImage::Family namedFirmwareFamily(const QString &model)
{
    if (KeyboardModels::has(model, KeyboardModels::ChipVendorFirmware))
        return firmwareImage::Family::ChipVendor;
    if (KeyboardModels::has(model, KeyboardModels::CompiledInFirmware))
        return firmwareImage::Family::CompiledIn;
    if (model.toUpper().contains(QLatin1String("HE")))
        return firmwareImage::Family::HallEffect;
    return firmwareImage::Family::None;
}

} // namespace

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

    // The traits that were once read from the letters of the name give
    // every model of the table, the device table and the layouts the same
    // answers as before.
    void traitsKeepWhatTheNamesSaid_data()
    {
        QTest::addColumn<QString>("model");
        QStringList models = modelsOfTheTable();
        for (const QString &model : deviceTableModels().keys()) {
            if (!models.contains(model))
                models << model;
        }
        QVERIFY(models.size() > 200);
        for (const QString &model : qAsConst(models))
            QTest::newRow(qPrintable(model)) << model;
    }
    void traitsKeepWhatTheNamesSaid()
    {
        QFETCH(QString, model);
        QCOMPARE(DDeviceKeyboardLink::isMagneticModel(model), namedMagnetic(model));
        QCOMPARE(KeyboardModels::has(model, KeyboardModels::LightPage), namedLightPage(model));
        QCOMPARE(int(firmwareImage::familyOf(model.toLatin1())), int(namedFirmwareFamily(model)));
    }

    // What the table says of a model agrees with what the model's other
    // descriptions say: every keyboard of the device table has a row, its
    // magnetic keys agree with the device table and with its layout's
    // device type, and no model has two firmware sources.
    void traitsAgreeWithTheDeviceTableAndTheLayouts()
    {
        const QMap<QString, bool> devices = deviceTableModels();
        QVERIFY(devices.size() >= 10);
        const QStringList rows = KeyboardModels::allModels();
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            const QString &model = it.key();
            QVERIFY2(rows.contains(model), qPrintable(model + " has no row in the model table"));
            QVERIFY2(KeyboardModels::has(model, KeyboardModels::Magnetic) == it.value(), qPrintable(model));
            KeyboardLayout::KeyboardLayoutData layout;
            QString error;
            if (KeyboardLayout::loadKeyboardLayout(model, &layout, &error))
                QVERIFY2((layout.hidDeviceType == 4) == it.value(), qPrintable(model));
        }
        using namespace KeyboardModels;
        for (const QString &model : rows) {
            const int sources = int(has(model, ChipVendorFirmware)) + int(has(model, CompiledInFirmware))
                + int(has(model, HallEffectFirmware));
            QVERIFY2(sources <= 1, qPrintable(model));
            // Firmware of the Hall-effect family is for magnetic keyboards.
            QVERIFY2(!has(model, HallEffectFirmware) || has(model, Magnetic), qPrintable(model));
        }
    }

    // No source decides anything from a part of a model's name (a test such
    // as name.contains("HE") or strstr(name, "RGB")): what differs per
    // model is a trait of the table.
    void noSourceTestsAPartOfAModelName()
    {
        // The letters of every model key: "KBM" and what follows the
        // number ("HERGB", "JLBTRGB", ...), and every run of two or more of
        // them.
        QSet<QString> parts;
        const QRegularExpression key(QStringLiteral("^(KBM)[0-9]{3}([A-Z]*)$"));
        for (const QString &model : modelsOfTheTable()) {
            const QRegularExpressionMatch m = key.match(model);
            QVERIFY2(m.hasMatch(), qPrintable(model));
            for (const QString &letters : {m.captured(1), m.captured(2)}) {
                for (int from = 0; from < letters.size(); ++from) {
                    for (int length = 2; from + length <= letters.size(); ++length)
                        parts.insert(letters.mid(from, length).toUpper());
                }
            }
        }
        QVERIFY(parts.contains(QStringLiteral("HE")) && parts.contains(QStringLiteral("RGB")));
        // A search for a quoted text: name.contains(QLatin1String("HE"),
        // ...), name.toUpper().indexOf("RGB"), std::string::find, strstr.
        const QRegularExpression search(
            QStringLiteral("\\b(?:contains|startsWith|endsWith|indexOf|lastIndexOf|count|find|rfind)\\s*\\(\\s*"
                           "(?:QLatin1String|QStringLiteral|QString|QByteArray|QByteArrayLiteral|std::string)?"
                           "\\s*\\(?\\s*\"([^\"\\\\]*)\""
                           "|\\b(?:strstr|strcasestr)\\s*\\([^,;]*,\\s*\"([^\"\\\\]*)\""));
        const QString top = QStringLiteral(TAVRIN_SOURCE_DIR);
        QStringList offenders;
        int scanned = 0;
        for (const QString &folder : {QStringLiteral("src"), QStringLiteral("sdk"), QStringLiteral("tools"),
                                      QStringLiteral("bench"), QStringLiteral("clock")}) {
            QDirIterator it(top + QLatin1Char('/') + folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.endsWith(QLatin1String(".cpp")) && !path.endsWith(QLatin1String(".h")))
                    continue;
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                ++scanned;
                const QString text = QString::fromUtf8(file.readAll());
                QRegularExpressionMatchIterator found = search.globalMatch(text);
                while (found.hasNext()) {
                    const QRegularExpressionMatch m = found.next();
                    const QString quoted = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
                    if (!parts.contains(quoted.toUpper()))
                        continue;
                    const int line = text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1;
                    offenders << QStringLiteral("%1:%2 \"%3\"").arg(path.mid(top.size() + 1)).arg(line).arg(quoted);
                }
            }
        }
        QVERIFY(scanned > 200);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char(' '))));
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
