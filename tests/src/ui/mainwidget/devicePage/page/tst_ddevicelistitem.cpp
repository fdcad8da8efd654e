// The device list's tile and the battery icon of the status bar.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/BatteryItem.h"

#include <QImage>
#include <QMouseEvent>

using namespace pagetest;

namespace {

// Drives single DDeviceListItem tiles and BatteryItem widgets straight from made-up values, with
// no device page or simulated keyboard behind them. The tile tests build a hidStructInfoAll with
// record(), hand it over with setHidInfo() and read back texts, picture state, the click signal or
// rendered pixels. An offline record gets an empty path; an online one gets a path such as
// sim:KBM002HERGB:usb, whatever its connectType. The battery tests set the percent switch and the
// level, then read colour, width or pixels. Tests that depend on laid-out widths or positions
// first show the tile and wait until it is exposed.
hidStructInfoAll record(const char *model, const char *product, const char *like, int online, int connectType)
{
    hidStructInfoAll info;
    hidStructInfoAll::setText(info.hidName, model);
    hidStructInfoAll::setText(info.productName, product);
    hidStructInfoAll::setText(info.likeName, like);
    hidStructInfoAll::setText(info.hidPath, online ? QByteArray("sim:") + model + ":usb" : QByteArray());
    info.isOnline = online;
    info.connectType = connectType;
    return info;
}

} // namespace

class TestDeviceListItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }

    // Connection type 0 gives the suffix (USB) and 1 gives (2.4G), but the online flag overrides
    // both: the last two rows differ in connectType alone and have to give the same (OffLine)
    // line.
    void nameLineAndLook_data()
    {
        QTest::addColumn<int>("online");
        QTest::addColumn<int>("connectType");
        QTest::addColumn<QString>("nameLine");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("USB") << 1 << 0 << "Tavrin K82 RGB(USB)" << false;
        QTest::newRow("2.4 GHz") << 1 << 1 << "Tavrin K82 RGB(2.4G)" << false;
        QTest::newRow("offline USB") << 0 << 0 << "Tavrin K82 RGB(OffLine)" << true;
        QTest::newRow("offline 2.4 GHz") << 0 << 1 << "Tavrin K82 RGB(OffLine)" << true;
    }
    void nameLineAndLook()
    {
        QFETCH(int, online);
        QFETCH(int, connectType);
        QFETCH(QString, nameLine);
        QFETCH(bool, dimmed);
        DDeviceListItem tile;
        tile.setHidInfo(record("KBM002HERGB", "K82", "Tavrin K82 RGB", online, connectType));
        QCOMPARE(tile.size(), QSize(190, 140));
        QCOMPARE(tile.nameText(), nameLine);
        QCOMPARE(tile.isDimmed(), dimmed);
        QCOMPARE(tile.getOnlineStatus(), online);
        QCOMPARE(tile.getHidInfo().isOnline, online);
        QVERIFY(tile.productLineShown());
        // The build draws the models' pictures beside the program.
        QVERIFY(tile.hasPicture());
    }

    // The names of every shipped keyboard show whole in every state.
    void shippedNamesShowWhole_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QByteArray>("shown");
        const QList<TavrinTest::ShippedKeyboard> keyboards = TavrinTest::shippedKeyboards();
        // A shortened list would quietly leave models without a row, so the number of keyboards
        // has a floor of its own.
        QVERIFY(keyboards.size() >= 7);
        for (const TavrinTest::ShippedKeyboard &keyboard : keyboards)
            QTest::newRow(keyboard.model.constData()) << keyboard.model << keyboard.productName << keyboard.shownName;
    }
    void shippedNamesShowWhole()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, product);
        QFETCH(QByteArray, shown);
        // The pair (0, 1) would add nothing: an offline record reads (OffLine) for either
        // connection type, so (0, 0) stands for both.
        for (const auto &state : {qMakePair(1, 0), qMakePair(1, 1), qMakePair(0, 0)}) {
            DDeviceListItem tile;
            const hidStructInfoAll info =
                record(model.constData(), product.constData(), shown.constData(), state.first, state.second);
            tile.setHidInfo(info);
            tile.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tile));
            // nameLine() builds the whole text from the record, so this comparison fails as soon
            // as the tile has cut the name short; textLinesFit() below then checks that the uncut
            // lines also have room.
            QCOMPARE(tile.nameText(), DDeviceListItem::nameLine(info));
            QCOMPARE(tile.productText(), QString::fromUtf8(product));
            QVERIFY2(tile.textLinesFit(), qPrintable(tile.nameText()));
        }
    }

    void longNamesAreElidedWithTheWholeNameAtHand()
    {
        DDeviceListItem tile;
        // At 190 pixels of tile width, 120 letters would have to be under 1.6 pixels wide each to
        // fit, so the name is cut in any readable font.
        const QByteArray longName(120, 'W');
        tile.setHidInfo(record("KBM002HERGB", "P", longName.constData(), 1, 0));
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QVERIFY(tile.nameText().endsWith(QChar(0x2026)));
        auto *name = tile.findChild<QLabel *>(QStringLiteral("label_DeviceName"));
        QVERIFY(name);
        // The visible text ends in the ellipsis (U+2026), which means the connection suffix is cut
        // away too. The tooltip therefore has to hold the name together with its suffix.
        QCOMPARE(name->toolTip(), QString::fromLatin1(longName) + QStringLiteral("(USB)"));
        QVERIFY(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->contentsRect().width());
    }

    void emptyProductNameHidesItsLine()
    {
        DDeviceListItem tile;
        tile.setHidInfo(record("KBM002HERGB", "", "Shown", 1, 0));
        // The name line must not depend on the product line: with the product name empty it still
        // shows the name and its suffix.
        QVERIFY(!tile.productLineShown());
        QCOMPARE(tile.nameText(), QStringLiteral("Shown(USB)"));
    }

    void missingPictureLeavesTheLabelEmpty()
    {
        DDeviceListItem tile;
        tile.setHidInfo(record("KBM999NOPICTURE", "P", "L", 1, 0));
        QVERIFY(!tile.hasPicture());
    }

    void clickIsSignalledAlsoOffline()
    {
        DDeviceListItem tile;
        tile.setHidInfo(record("KBM002HERGB", "K82", "Tavrin K82 RGB", 0, 0));
        QSignalSpy clicks(&tile, &DDeviceListItem::sigHidItemMouseClicked);
        // A right click on an offline record covers two conditions at once: the signal is bound
        // neither to the left button nor to a connected keyboard.
        QTest::mouseClick(&tile, Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(QByteArray(clicks.at(0).at(0).value<hidStructInfoAll>().hidName), QByteArray("KBM002HERGB"));
    }

    void selectedTileHasAnOpaqueAccentBorder()
    {
        DDeviceListItem tile;
        tile.setHidInfo(record("KBM002HERGB", "K82", "Tavrin K82 RGB", 1, 0));
        QWidget *frame = tile.findChild<QWidget *>(QStringLiteral("frame_DeviceImageBg"));
        QVERIFY(frame);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        // The middle of the frame's top row is a point on the border that lies clear of the
        // corners. It is mapped after the tile is exposed, when the layout has given the frame its
        // place.
        const QPoint topEdge = frame->mapTo(&tile, QPoint(frame->width() / 2, 0));
        // Renders the tile afresh on each call, so a call after setSelected() sees the new state.
        // The image starts black: a translucent border would blend with what lies below and miss
        // the exact accent colour.
        const auto pixel = [&] {
            QImage image(tile.size(), QImage::Format_ARGB32);
            image.fill(Qt::black);
            tile.render(&image);
            return image.pixelColor(topEdge);
        };
        int rgb[3] = {0, 0, 0};
        // The theme keeps the colour as text of the form "r,g,b". value(i) gives an empty string
        // for a missing part, which toInt() turns into 0.
        const QStringList accent = dataManager()->getThemeColorInfo().TextCheckedColor.split(QLatin1Char(','));
        for (int i = 0; i < 3; ++i)
            rgb[i] = accent.value(i).trimmed().toInt();
        const QColor accentColour(rgb[0], rgb[1], rgb[2]);

        tile.setSelected(true);
        QCOMPARE(pixel(), accentColour);
        tile.setSelected(false);
        QVERIFY(pixel() != accentColour);
    }

    void pictureBoxes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("box");
        QTest::newRow("tall model") << "KBM238JLBTRGB" << QSize(51, 91);
        QTest::newRow("KBM105HERGB") << "KBM105HERGB" << QSize(100, 89);
        QTest::newRow("flat model") << "KBM062HERGB" << QSize(186, 89);
        QTest::newRow("any other") << "KBM002HERGB" << QSize(186, 136);
    }
    void pictureBoxes()
    {
        QFETCH(QString, model);
        QFETCH(QSize, box);
        QCOMPARE(DDeviceListItem::pictureBox(model), box);
    }

    // The widths follow level / 4 in whole numbers: 99 / 4 is 24, 3 / 4 is 0 and 26 / 4 is 6.
    // Levels 0 to 25 are low, 26 to 50 middle, and the rest high, negative ones included. With the
    // percentage switched off the colour is green whatever the level, as the row with level 10
    // shows.
    void batteryLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("showPercent");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<int>("width");
        const QColor low(255, 60, 0), middle(200, 140, 0), high(100, 150, 100);
        QTest::newRow("25 is low") << 25 << true << low << 6;
        QTest::newRow("26 is middle") << 26 << true << middle << 6;
        QTest::newRow("50 is middle") << 50 << true << middle << 12;
        QTest::newRow("51 is high") << 51 << true << high << 12;
        QTest::newRow("negative is high") << -1 << true << high << 0;
        QTest::newRow("100 fills 25 pixels") << 100 << true << high << 25;
        QTest::newRow("99 fills 24") << 99 << true << high << 24;
        QTest::newRow("3 fills nothing") << 3 << true << low << 0;
        QTest::newRow("charging is green") << 10 << false << high << 2;
    }
    void batteryLevels()
    {
        QFETCH(int, level);
        QFETCH(bool, showPercent);
        QFETCH(QColor, fill);
        QFETCH(int, width);
        BatteryItem battery;
        battery.setShowPercent(showPercent);
        battery.setLevel(level);
        QCOMPARE(battery.fillColor(), fill);
        QCOMPARE(battery.fillWidth(), width);
        QCOMPARE(battery.level(), level);
    }

    void batteryBarIsDrawnToItsWidth()
    {
        BatteryItem battery;
        battery.resize(40, 20);
        battery.setShowPercent(false);
        battery.setLevel(100);
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::black);
        // DrawChildren alone leaves out DrawWindowBackground, so pixels the battery does not paint
        // keep the black of the image. The check at x 28 relies on that to find the end of the
        // bar.
        battery.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The bar runs from x 2 to x 27 (25 pixels and its outline), green.
        QCOMPARE(image.pixelColor(15, 7), QColor(100, 150, 100));
        QCOMPARE(image.pixelColor(27, 7), QColor(100, 150, 100));
        QCOMPARE(image.pixelColor(28, 7), QColor(Qt::black));
        // The outline of the body.
        QCOMPARE(image.pixelColor(0, 7), QColor(136, 205, 12));
    }
};

TAVRIN_TEST_MAIN(TestDeviceListItem)
#include "tst_ddevicelistitem.moc"
