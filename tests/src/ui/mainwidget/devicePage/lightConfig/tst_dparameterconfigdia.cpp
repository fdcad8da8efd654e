// The hardware-sensing colour dialog against a profile file: each colour
// type reads and saves its own three fields and nothing else, a colour that
// could not be read is never saved, and every way of closing the dialog
// ends it with exactly one close signal.

#include "../page/DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DParameterConfigDia.h"

#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

using namespace pagetest;

namespace {

// These tests run the colour dialog on a real profile file in a temporary folder and judge it by
// the file before and after, its sliders and labels, and its close signal. Each test builds a
// fresh profile, opens a dialog on it, loads one colour type and then closes the dialog. The close
// signal carries a code: 0 after a save, 1 when nothing was saved, 2 for the title bar's close
// button. The dialog deletes itself on closing, so two of the tests hold it in a QPointer and wait
// for that to become null.
struct Profile
{
    QTemporaryDir dir;
    QByteArray file;

    explicit Profile(bool withSensing)
    {
        file = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Default.xml")));
        QCOMPARE(CDrovikXML_CreateXMLFile(file.constData()), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(file.constData(), "1", "Profile1", 0), 0);
        if (withSensing) {
            // The second colour here is 10, 20, 30, the one the background type loads. It differs
            // from every sensing colour below, so a dialog that reads the wrong fields shows the
            // wrong numbers.
            QCOMPARE(CDrovikXML_AddProFileLightInfoItem(file.constData(), "1",
                                                        colorInfoData{0, 102, 6, 3, 255, 0, 0, 10, 20, 30, 0, 0, 7, 0}),
                     0);
            QVERIFY(CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(
                file.constData(), "1", hardwareSensingInfoData{2, 0, 40, 1, 2, 3, 41, 70, 4, 5, 6, 71, 100, 7, 8, 9}));
        }
    }
    // Reads the record of effect 102 from the file anew on each call, so a test sees what was
    // really written. A failed read gives an all-zero record, without anything half filled in.
    colorInfoData light() const
    {
        colorInfoData record{};
        if (!CDrovikXML_SelectProfileColorDataInfo(file.constData(), "1", 0, 102, &record))
            return colorInfoData{};
        return record;
    }
    hardwareSensingInfoData sensing() const
    {
        hardwareSensingInfoData record{};
        if (!CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(file.constData(), "1", &record))
            return hardwareSensingInfoData{};
        return record;
    }
};

// Red, green, blue in that order, to compare directly with the lists in the data table.
QList<int> sliders(const DParameterConfigDia &dialog)
{
    QList<int> values;
    for (const char *name : {"SliderRed", "SliderGreen", "SliderBlue"})
        values << dialog.findChild<QSlider *>(QLatin1String(name))->value();
    return values;
}

QString labels(const DParameterConfigDia &dialog)
{
    return widgetText(dialog, "label_Red") + QLatin1Char(',') + widgetText(dialog, "label_Green") + QLatin1Char(',')
           + widgetText(dialog, "label_Blue");
}

} // namespace

class TestParameterConfigDia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void eachTypeSavesItsOwnColour_data();
    void eachTypeSavesItsOwnColour();
    void colourNotReadIsNotSaved();
    void everyCloseEndsOnce();
};

void TestParameterConfigDia::eachTypeSavesItsOwnColour_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("loaded");
    // These values must match the records the Profile constructor writes: background comes from
    // the light record, the other three from the sensing record.
    QTest::newRow("background") << 0 << QList<int>{10, 20, 30};
    QTest::newRow("low") << 1 << QList<int>{1, 2, 3};
    QTest::newRow("middle") << 2 << QList<int>{4, 5, 6};
    QTest::newRow("high") << 3 << QList<int>{7, 8, 9};
}

void TestParameterConfigDia::eachTypeSavesItsOwnColour()
{
    QFETCH(int, type);
    QFETCH(QList<int>, loaded);
    Profile profile(true);
    const colorInfoData lightBefore = profile.light();
    const hardwareSensingInfoData sensingBefore = profile.sensing();
    QPointer<DParameterConfigDia> dialog = new DParameterConfigDia(QFile::decodeName(profile.file), 1);
    QSignalSpy closed(dialog.data(), &DParameterConfigDia::sigTheParameterConfigDiaClose);
    dialog->loadColorConfig(type);
    QCOMPARE(sliders(*dialog), loaded);
    QCOMPARE(labels(*dialog), QStringLiteral("%1,%2,%3").arg(loaded.at(0)).arg(loaded.at(1)).arg(loaded.at(2)));

    // Only the green slider moves: all three values and the preview follow.
    dialog->findChild<QSlider *>(QStringLiteral("SliderGreen"))->setValue(200);
    // For the background type this reads 10,200,30.
    QCOMPARE(labels(*dialog), QStringLiteral("%1,200,%2").arg(loaded.at(0)).arg(loaded.at(2)));
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("label_ColorShow"))
                ->styleSheet()
                .contains(QStringLiteral("rgb(%1, 200, %2)").arg(loaded.at(0)).arg(loaded.at(2))));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
    // Checked straight after the click, with no waiting: the signal has to come while the click is
    // handled.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 0);
    QTRY_VERIFY(!dialog); // deleted when it closes

    colorInfoData lightAfter = lightBefore;
    hardwareSensingInfoData sensingAfter = sensingBefore;
    // Points at the red field of the type's colour, so that index 1 below is its green. This
    // relies on the three channels being neighbouring ints in both structs. For type 2 the orange
    // colour goes from 4, 5, 6 to 4, 200, 6.
    int *changed = type == 0 ? &lightAfter.color2R
                             : (type == 1 ? &sensingAfter.normalColorR
                                          : (type == 2 ? &sensingAfter.orangeColorR : &sensingAfter.redColorR));
    changed[1] = 200;
    const colorInfoData light = profile.light();
    const hardwareSensingInfoData sensing = profile.sensing();
    // Both records are compared whole, so a save that touches another type's colour, a range limit
    // or the other record fails too.
    QCOMPARE(std::memcmp(&light, &lightAfter, sizeof light), 0);
    QCOMPARE(std::memcmp(&sensing, &sensingAfter, sizeof sensing), 0);
}

void TestParameterConfigDia::colourNotReadIsNotSaved()
{
    // A profile without the effect's light record: the background colour
    // cannot be read.
    Profile profile(false);
    auto *dialog = new DParameterConfigDia(QFile::decodeName(profile.file), 1);
    QSignalSpy closed(dialog, &DParameterConfigDia::sigTheParameterConfigDiaClose);
    dialog->loadColorConfig(0);
    // With nothing read the sliders still show a colour, which a careless save would write to the
    // profile. The parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(sliders(*dialog), (QList<int>{255, 0, 128}));
    // Calling the slot directly runs the save path whatever state the button is in.
    dialog->on_pushButton_Save_clicked();
    // Nothing was saved: the lighting page is not asked to read it.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 1);
    colorInfoData record{};
    // Saving must not create the missing record either.
    QVERIFY(!CDrovikXML_SelectProfileColorDataInfo(profile.file.constData(), "1", 0, 102, &record));
}

void TestParameterConfigDia::everyCloseEndsOnce()
{
    Profile profile(true);
    struct Way
    {
        const char *name;
        std::function<void(DParameterConfigDia *)> close;
        int expected;
    };
    const Way ways[] = {
        {"Cancel", [](DParameterConfigDia *d) { d->on_pushButton_Cancel_clicked(); }, 1},
        {"title bar close", [](DParameterConfigDia *d) { d->on_pushButton_Close_clicked(); }, 2},
        {"Escape", [](DParameterConfigDia *d) { QTest::keyClick(d, Qt::Key_Escape); }, 1},
        {"window system", [](DParameterConfigDia *d) { d->close(); }, 1},
    };
    for (const Way &way : ways) {
        // A new dialog for each way, since each one ends with the dialog deleted.
        QPointer<DParameterConfigDia> dialog = new DParameterConfigDia(QFile::decodeName(profile.file), 1);
        dialog->loadColorConfig(1);
        dialog->show();
        QSignalSpy closed(dialog.data(), &DParameterConfigDia::sigTheParameterConfigDiaClose);
        way.close(dialog);
        // Waiting for the deletion before counting means a second signal, sent late while the
        // dialog is torn down, is counted as well. The name tells which way failed.
        QTRY_VERIFY2(!dialog, way.name);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toInt(), way.expected);
    }
    // Nothing was saved.
    QCOMPARE(profile.sensing().normalColorR, 1);
}

TAVRIN_TEST_MAIN(TestParameterConfigDia)
#include "tst_dparameterconfigdia.moc"
