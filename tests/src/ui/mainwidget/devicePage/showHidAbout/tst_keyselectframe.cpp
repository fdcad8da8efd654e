// The key layer: building the keys from a layout, what it hands to the
// keyboard view's key registry (and through it to the data manager), the
// click rules and the key tip.

#include "../../../WidgetEvents.h"
#include "../../../../download/DownloadTestSupport.h"
#include "DDataManager.h"
#include "TestSupport.h"
#include "drovikSdkXml.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DCustomEventTipExplain.h"

using WidgetEvents::enter;
using WidgetEvents::leave;

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QtMath>

#include <memory>

namespace {

// Counts the paint events a widget receives.
struct PaintCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// What the window shows now (the offscreen screen reads the window's
// backing store): a repaint that was never asked for is not in it.
QImage shownOnScreen(QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool reddish(const QColor &c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

hidDeviceDescription deviceOf(const QString &model)
{
    hidStructInfoAll info;
    hidStructInfoAll::setText(info.hidName, model.toLatin1());
    hidStructInfoAll::setText(info.hidPath, QByteArrayLiteral("sim:test"));
    return hidDeviceDescription::fromDevice(info);
}

QByteArray fixtureText(const QString &name)
{
    QFile file(TavrinTest::fixture(QStringLiteral("layouts/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

keyboardButCustom *keyOf(const keySelectFrame &layer, int code)
{
    return layer.getKeyButtonMap().value(code, nullptr);
}

} // namespace

class TestKeySelectFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void buildsTheKeysOfEveryModel_data();
    void buildsTheKeysOfEveryModel();
    void onboardKeyListIsTheKeysOfTheView_data();
    void onboardKeyListIsTheKeysOfTheView();
    void specialEnterKeyGetsTheModelsNotch();
    void sideLightButtonsStartHiddenAndShowOnlyValidOnes();
    void modelWithoutLayoutShowsAMessage();
    void refusedLayoutKeepsTheRegisteredKeys();
    void reloadOfTheRegisteredLayerLetsItsKeysGo();
    void apostropheKeyLabel();
    void keysAndLedsAreNamed();
    void clickRules();
    void clicksDuringCalibrationSendTheGridCell();
    void ownOutlineKeysCannotBeChosen();
    void keyTipTexts();
    void keyTipDuringCalibrationDoesNotAskTheStore();
    void keyTipReadsTheProfileStore();
    void destroyedLayerIsForgottenByTheRegistry();
    void keysAreDrawnByTheLayerWhereTheyAre_data();
    void keysAreDrawnByTheLayerWhereTheyAre();
    void ledLooksAsItsShape_data();
    void ledLooksAsItsShape();

private:
    // The registry a device page would give its keyboard view.
    std::unique_ptr<keyboardViewKeys> m_keys;
    // The open keyboard's state, as its session keeps it; nothing told yet.
    std::unique_ptr<KeyboardState> m_keyboard;
};

namespace {

// What the data manager holds of the registered keys: the key codes in
// ascending order with the Fn key's 250 after them.
// The key codes a keyboard session of that model holds.
QList<int> sessionCodes(const QString &model)
{
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (!KeyboardLayout::loadKeyboardLayout(model, &layout, &error))
        return {};
    KeyboardState state;
    state.setKeyCodes(KeyboardLayout::keyCodesInOrder(layout).toList());
    return state.keyCodes();
}

} // namespace

void TestKeySelectFrame::init()
{
    m_keyboard = std::make_unique<KeyboardState>();
    m_keys = std::make_unique<keyboardViewKeys>();
}

void TestKeySelectFrame::buildsTheKeysOfEveryModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("sideLeds");
    QTest::newRow("KBM002HERGB") << "KBM002HERGB" << 82 << 33;
    QTest::newRow("KBM065HERGB") << "KBM065HERGB" << 68 << 0;
    QTest::newRow("KBM004HERGB") << "KBM004HERGB" << 84 << 0;
    QTest::newRow("KBM129HERGB") << "KBM129HERGB" << 87 << 0;
    QTest::newRow("KBM210HERGB") << "KBM210HERGB" << 100 << 45;
    QTest::newRow("KBM062HERGB") << "KBM062HERGB" << 82 << 0;
    QTest::newRow("KBM009HERGB") << "KBM009HERGB" << 87 << 0;
    QTest::newRow("KBM167JLBTRGB") << "KBM167JLBTRGB" << 87 << 0;
    QTest::newRow("KBM238JLBTRGB") << "KBM238JLBTRGB" << 18 << 0;
    QTest::newRow("KBM259RGB") << "KBM259RGB" << 82 << 50;
}

void TestKeySelectFrame::buildsTheKeysOfEveryModel()
{
    QFETCH(QString, model);
    QFETCH(int, keys);
    QFETCH(int, sideLeds);

    keySelectFrame layer;
    layer.setViewKeys(m_keys.get());
    QSignalSpy loaded(&layer, &keySelectFrame::sigKeyboardAlreadyLoad);
    layer.setHidDevice(deviceOf(model));
    QCOMPARE(loaded.count(), 1);
    QVERIFY(layer.loadError().isEmpty());

    // One button per cell, empty cells included; the map holds one button
    // per distinct code, so the empty cells leave one entry under code 0.
    QCOMPARE(layer.getKeyButtonList().size(), 132);
    QCOMPARE(layer.getKeyRectInfoList().size(), 132);
    QCOMPARE(layer.getKeyButtonMap().size(), keys + 1);
    QVERIFY(layer.getKeyButtonMap().contains(0));
    QCOMPARE(layer.getSideLightButtonList().size(), sideLeds);
    QCOMPARE(layer.isHaveSideLight(), sideLeds > 0);

    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column) {
            keyboardButCustom *key = layer.keyAt(row, column);
            QVERIFY(key);
            QCOMPARE(key->getGridRow(), row);
            QCOMPARE(key->getGridColumn(), column);
            const keyRectInfo rec = layer.getKeyRectInfoList().at(row * 22 + column);
            QCOMPARE(rec.keyCode, key->getKeyCode());
            QCOMPARE(rec.kindTag, 999);
            if (key->getKeyCode() == 0) {
                QCOMPARE(key->size(), QSize(0, 0));
                QCOMPARE(key->pos(), QPoint(9, 9));
                // An empty cell is no key: Qt's own Tab chain and the
                // accessibility tree pass it by.
                QVERIFY(!key->isVisibleTo(&layer));
                QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            } else {
                QVERIFY(key->isVisibleTo(&layer));
                QCOMPARE(key->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
                // Keys sit 10 pixels inside the layer, as the picture does.
                QCOMPARE(key->pos(), QPoint(rec.posX + 10, rec.posY + 10));
                QCOMPARE(key->size(), QSize(rec.width, rec.height));
            }
        }
    }

    QCOMPARE(m_keys->getKeySelectFrame(), &layer);
    QCOMPARE(m_keys->getKeyButtonMap(), layer.getKeyButtonMap());
    QCOMPARE(m_keys->getKeyInfoList(), layer.getKeyButtonList());
    DDataManager *dm = DDataManager::instance();
    // The keys the advanced-key pages offer are the keyboard session's,
    // read from the same layout: the keys the view draws. The view hands
    // none of them to the data manager.
    QList<int> drawn;
    for (int code : layer.getKeyButtonMap().keys()) {
        if (code > 0)
            drawn << code;
    }
    QCOMPARE(sessionCodes(model), drawn);
    // Nor does it tell the open keyboard's state what its layout says.
    QCOMPARE(m_keyboard->keyCodes(), QList<int>());
    QCOMPARE(m_keyboard->deviceType(), 1);
    Q_UNUSED(dm)
}

void TestKeySelectFrame::onboardKeyListIsTheKeysOfTheView_data()
{
    QTest::addColumn<QString>("model");
    const QStringList files =
        QDir(QStringLiteral(":/images/configDir")).entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files);
    QVERIFY(files.size() >= 10);
    for (QString file : files) {
        file.remove(QStringLiteral("KeyInfo_")).remove(QStringLiteral(".config"));
        QTest::newRow(qPrintable(file)) << file;
    }
}

// The download's key list, read from the layout without a widget, is the
// keys the keyboard view shows, cell for cell, and a download planned from
// it sends what one planned from the view's keys sends.
void TestKeySelectFrame::onboardKeyListIsTheKeysOfTheView()
{
    QFETCH(QString, model);
    QVector<int> fromLayout;
    QString error;
    QVERIFY2(KeyboardLayout::loadKeyCodes(model, &fromLayout, &error), qPrintable(error));

    keySelectFrame layer;
    layer.setHidDevice(deviceOf(model));
    QVERIFY(layer.loadError().isEmpty());
    QVector<int> fromView;
    for (const keyboardButCustom *key : layer.getKeyButtonList())
        fromView.append(key ? key->getKeyCode() : 0);
    QCOMPARE(fromLayout, fromView);

    // A key of each kind of binding that takes a slot, and a remapped one.
    downloadtest::DeviceStores stores;
    QVector<int> keys;
    for (const int code : fromView) {
        if (code > 0 && code < 200)
            keys.append(code);
    }
    QVERIFY(keys.size() >= 3);
    QVERIFY(stores.bind(0, keys.at(0), "0", "1", "6"));
    QVERIFY(stores.bindMacro(1, keys.at(1), 1, downloadtest::keyTaps(1, 4, 20)));
    QVERIFY(stores.addSeniorKey(downloadtest::seniorKey(1, 3, "5,7")));
    QVERIFY(stores.bind(0, keys.at(2), "40", "1", "1"));
    auto planned = [&](const QVector<int> &codes) {
        DDevicePageDownloadRequest request = stores.request();
        request.modelName = model;
        request.keyCodes = codes;
        QMap<int, seniorKeyInfoStu> seniorKeys;
        QString message;
        if (!readSeniorKeyTable(request.seniorKeyXmlPath, &seniorKeys, &message))
            return QList<QByteArray>();
        DDevicePageDownloadPlan plan;
        if (planOnboardDownload(request, seniorKeys, &plan, &message) != DDevicePagePlanOutcome::Ready)
            return QList<QByteArray>();
        QList<QByteArray> reports;
        for (const DDevicePageDownloadStep &step : plan.steps)
            reports << QByteArray::number(step.kind) + ':' + downloadtest::bytesOf(step.report).toHex();
        return reports;
    };
    const QList<QByteArray> viaLayout = planned(fromLayout);
    QVERIFY(viaLayout.size() > 12);
    QCOMPARE(viaLayout, planned(fromView));
}

void TestKeySelectFrame::specialEnterKeyGetsTheModelsNotch()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM167JLBTRGB")));
    keyboardButCustom *enterKey = keyOf(layer, 40);
    QVERIFY(enterKey);
    QVERIFY(enterKey->isSpecialEnterKey());
    QCOMPARE(enterKey->specialEnterNotch(), QPoint(10, 35));
    QVERIFY(!m_keyboard->hasSpecialEnterKey()); // the keyboard's session tells it

    keySelectFrame other;
    other.setHidDevice(deviceOf(QStringLiteral("KBM129HERGB")));
    QVERIFY(!keyOf(other, 40)->isSpecialEnterKey());
}

void TestKeySelectFrame::sideLightButtonsStartHiddenAndShowOnlyValidOnes()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    int valid = 0;
    for (sideLightButtonCustom *led : layer.getSideLightButtonList()) {
        QVERIFY(led->isHidden());
        QCOMPARE(led->getLightColor(), QColor(255, 0, 0, 255));
        valid += led->getValidStatus();
    }
    QVERIFY(valid > 0 && valid < layer.getSideLightButtonList().size());
    layer.setSideLightButtonsShow(true);
    for (sideLightButtonCustom *led : layer.getSideLightButtonList())
        QCOMPARE(led->isHidden(), led->getValidStatus() != 1);
    layer.setSideLightButtonsShow(false);
    for (sideLightButtonCustom *led : layer.getSideLightButtonList())
        QVERIFY(led->isHidden());

    // A layout without a side light ignores the call.
    keySelectFrame plain;
    plain.setHidDevice(deviceOf(QStringLiteral("KBM065HERGB")));
    plain.setSideLightButtonsShow(true);
    QVERIFY(plain.getSideLightButtonList().isEmpty());
}

void TestKeySelectFrame::modelWithoutLayoutShowsAMessage()
{
    keySelectFrame layer;
    layer.setViewKeys(m_keys.get());
    QSignalSpy loaded(&layer, &keySelectFrame::sigKeyboardAlreadyLoad);
    layer.setHidDevice(deviceOf(QStringLiteral("KBM999NOLAYOUT")));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(layer.getKeyButtonList().isEmpty());
    QVERIFY(layer.loadError().contains(QStringLiteral("KeyInfo_KBM999NOLAYOUT.config")));
    auto *message = layer.findChild<QLabel *>();
    QVERIFY(message);
    QVERIFY(message->text().contains(QStringLiteral("KBM999NOLAYOUT")));
    QVERIFY(m_keys->getKeySelectFrame() == nullptr);
    QVERIFY(m_keys->getKeyInfoList().isEmpty());
}

void TestKeySelectFrame::refusedLayoutKeepsTheRegisteredKeys()
{
    keySelectFrame good;
    good.setViewKeys(m_keys.get());
    good.setHidDevice(deviceOf(QStringLiteral("KBM065HERGB")));
    const auto keys = m_keys->getKeyButtonMap();
    QCOMPARE(keys.size(), 69);

    const QStringList broken = {QStringLiteral("short_row.config"), QStringLiteral("long_row.config"),
                                QStringLiteral("missing_row.config"), QStringLiteral("not_json.config")};
    for (const QString &file : broken) {
        keySelectFrame layer;
        layer.setViewKeys(m_keys.get());
        QSignalSpy loaded(&layer, &keySelectFrame::sigKeyboardAlreadyLoad);
        QVERIFY(!layer.parseKeyboardInfo(fixtureText(file)));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(layer.getKeyButtonList().isEmpty());
        QVERIFY2(!layer.loadError().isEmpty(), qPrintable(file));
        QCOMPARE(m_keys->getKeySelectFrame(), &good);
        QCOMPARE(m_keys->getKeyButtonMap(), keys);
        QCOMPARE(m_keyboard->keyCodes(), QList<int>());
    }
}

// A layer that loads again deletes its buttons first: the registry lets
// them go at once, and keeps them only when the new layout is taken.
void TestKeySelectFrame::reloadOfTheRegisteredLayerLetsItsKeysGo()
{
    keySelectFrame layer;
    layer.setViewKeys(m_keys.get());
    layer.setHidDevice(deviceOf(QStringLiteral("KBM065HERGB")));
    QCOMPARE(m_keys->getKeySelectFrame(), &layer);

    QVERIFY(!layer.parseKeyboardInfo(fixtureText(QStringLiteral("short_row.config"))));
    QVERIFY(!m_keys->getKeySelectFrame());
    QVERIFY(m_keys->getKeyButtonMap().isEmpty());
    QVERIFY(m_keys->getKeyInfoList().isEmpty());
    QCOMPARE(m_keyboard->keyCodes(), QList<int>());

    layer.loadKeyboardInfo(QStringLiteral("KBM004HERGB"), 0);
    QCOMPARE(m_keys->getKeySelectFrame(), &layer);
    QCOMPARE(m_keys->getKeyInfoList(), layer.getKeyButtonList());
    QCOMPARE(m_keyboard->keyCodes(), QList<int>());

    // A layer given no registry hands its keys to none.
    keySelectFrame loose;
    loose.setHidDevice(deviceOf(QStringLiteral("KBM065HERGB")));
    QCOMPARE(m_keys->getKeySelectFrame(), &layer);
    QCOMPARE(m_keys->getKeyInfoList(), layer.getKeyButtonList());
}

void TestKeySelectFrame::apostropheKeyLabel()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    QCOMPARE(keyOf(layer, 52)->getKeyCharacter(), QStringLiteral("' \""));
    QCOMPARE(layer.reportedLabel(keyOf(layer, 52)), QStringLiteral("' \""));
    // The escaped quote of the backslash key reads as a backslash.
    QCOMPARE(keyOf(layer, 49)->getKeyCharacter(), QStringLiteral("\\|"));

    // These models keep their layout's label.
    const QByteArray text = "{\"EveryKeyInfo_Row01\": [{\"PosX\": 0, \"PosY\": 0, \"Width\": 30, \"Height\": 30, "
                            "\"Dec\": 52, \"Character\": \"\\\"\"}"
                            + QByteArray(", {\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, "
                                         "\"Character\": \"-\"}")
                                  .repeated(21)
                            + "]";
    QByteArray full = "{" + text.mid(1);
    for (int n = 2; n <= 6; ++n)
        full += ", \"EveryKeyInfo_Row0" + QByteArray::number(n) + "\": [" +
                QByteArray("{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"Character\": \"-\"},")
                    .repeated(21)
                + "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"Character\": \"-\"}]";
    full += "}";
    keySelectFrame kept;
    kept.loadKeyboardInfo(QStringLiteral("KBM046HERGB"), 0); // no such layout: only the model is kept
    QVERIFY(kept.parseKeyboardInfo(full));
    QCOMPARE(keyOf(kept, 52)->getKeyCharacter(), QStringLiteral("\\"));
}

// A screen reader names each key by its label (the keypad's digits apart
// from the digit row's) and each LED of the side light by its number, in
// the language in use.
void TestKeySelectFrame::keysAndLedsAreNamed()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM210HERGB")));
    const QMap<int, keyboardButCustom *> keys = layer.getKeyButtonMap();
    QCOMPARE(keys.value(36)->accessibleName(), QStringLiteral("7&"));
    QCOMPARE(keys.value(95)->accessibleName(), QStringLiteral("Num 7"));
    for (keyboardButCustom *key : keys) {
        if (key->getKeyCode() != 0)
            QCOMPARE(key->accessibleName(), key->getKeyCharacter());
    }
    const QList<sideLightButtonCustom *> leds = layer.getSideLightButtonList();
    QVERIFY(!leds.isEmpty());
    QCOMPARE(leds.first()->accessibleName(), QStringLiteral("Side light LED %1").arg(leds.first()->getIndex()));

    TavrinTest::BracketTranslator language;
    QVERIFY(QCoreApplication::installTranslator(&language));
    const auto uninstall = qScopeGuard([&language] { QCoreApplication::removeTranslator(&language); });
    layer.updateLanguage();
    QCOMPARE(leds.first()->accessibleName(), QStringLiteral("[Side light LED %1]").arg(leds.first()->getIndex()));
    QCOMPARE(keys.value(36)->accessibleName(), QStringLiteral("7&")); // a key's label is never translated
}

void TestKeySelectFrame::clickRules()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    DDataManager *dm = DDataManager::instance();
    QSignalSpy chosen(dm, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);

    keyOf(layer, 4)->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().at(0).toInt(), 4);
    QCOMPARE(chosen.last().at(1).toString(), QStringLiteral("A"));
    QCOMPARE(dm->getSelectedKeyCode(), 4);
    QVERIFY(keyOf(layer, 4)->isSelected());

    // Clicking the selected key again does nothing.
    keyOf(layer, 4)->click();
    QCOMPARE(chosen.count(), 1);

    // The apostrophe key reports its shown label.
    keyOf(layer, 52)->click();
    QCOMPARE(chosen.last().at(1).toString(), QStringLiteral("' \""));
    QVERIFY(!keyOf(layer, 4)->isSelected());

    // Fn and unusable keys cannot be chosen; the layer says why.
    QSignalSpy refused(&layer, &keySelectFrame::sigKeyNotRemappable);
    keyOf(layer, -10)->click();
    keyOf(layer, 5)->setKeyUsableStatus(false);
    keyOf(layer, 5)->click();
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(refused.count(), 2);
    QVERIFY(refused.at(0).at(0).toString().startsWith(QLatin1String("The Fn key cannot be remapped")));
    QVERIFY(refused.at(1).at(0).toString().startsWith(QLatin1String("On the FN layer this key keeps")));
    QVERIFY(keyOf(layer, 52)->isSelected());
    QCOMPARE(layer.currentKey(), keyOf(layer, 52));

    layer.setAllKeysMode(false, true);
    QVERIFY(!keyOf(layer, 52)->isSelected());
    QVERIFY(!layer.currentKey());
}

void TestKeySelectFrame::clicksDuringCalibrationSendTheGridCell()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    DDataManager *dm = DDataManager::instance();
    QSignalSpy chosen(dm, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    QSignalSpy point(dm, &DDataManager::sigTheMagneticKeyboardCalibrationPoint);
    layer.setKeyboard(m_keyboard.get(), nullptr);
    m_keyboard->setCalibrating(true);
    keyboardButCustom *fn = keyOf(layer, -10);
    fn->click();
    QCOMPARE(point.count(), 1);
    QCOMPARE(point.last().at(0).toInt(), fn->getGridRow());
    QCOMPARE(point.last().at(1).toInt(), fn->getGridColumn());
    QCOMPARE(chosen.count(), 0);
    QVERIFY(fn->isSelected());
    m_keyboard->setCalibrating(false);
}

void TestKeySelectFrame::ownOutlineKeysCannotBeChosen()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM062HERGB")));
    QSignalSpy chosen(DDataManager::instance(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    for (int code : {601, 602, 603, 604, 605, 53, 23})
        keyOf(layer, code)->click();
    QCOMPARE(chosen.count(), 0);
    keyOf(layer, 4)->click();
    QCOMPARE(chosen.count(), 1);
}

void TestKeySelectFrame::keyTipTexts()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    QHash<int, KeyTipBinding> bindings;
    KeyTipBinding text;
    text.head = "7";
    text.typeCode = "6";
    text.value = "hello";
    bindings.insert(5, text);
    layer.setKeyBindingLookup([&](const QString &, int, int code, KeyTipBinding *binding) {
        *binding = bindings.value(code, KeyTipBinding());
    });

    struct Expect
    {
        int code;
        QString title;
        QString value;
        bool highlight;
    };
    const QList<Expect> cases = {
        {4, QStringLiteral("A"), QStringLiteral("A"), false},
        {-10, QStringLiteral("Fn"), QStringLiteral("Cannot remapped"), true},
        {5, QStringLiteral("B"), QStringLiteral("hello"), false},
    };
    for (const Expect &c : cases) {
        keyboardButCustom *key = keyOf(layer, c.code);
        enter(key);
        QVERIFY(layer.tipBubble());
        QVERIFY(layer.tipBubble()->isVisible());
        QCOMPARE(layer.tipBubble()->size(), QSize(260, 120));
        // Its arrow's tip (7 px into the arrow) over the key's middle: 123
        // where the bubble is centred on the key; moved along with it where
        // the screen's edge moved the bubble aside, which stays whole.
        ArrowWidget *bubble = layer.tipBubble();
        const int keyMiddle = key->mapToGlobal(QPoint(key->width() / 2, 0)).x();
        QCOMPARE(bubble->x() + bubble->arrowPos() + 7, keyMiddle);
        if (bubble->x() == keyMiddle - 130)
            QCOMPARE(bubble->arrowPos(), 123);
        if (const QScreen *screen = QGuiApplication::screenAt(QPoint(keyMiddle, bubble->y())))
            QVERIFY(screen->availableGeometry().contains(bubble->geometry()));
        DCustomEventTipExplain *tip = layer.tipContent();
        QCOMPARE(tip->titleLabel()->text(), c.title);
        QCOMPARE(tip->valueLabel()->text(), c.value);
        // The accent (highlight) colour of the dark theme is 255,143,31,
        // its normal text colour 205,205,205.
        const QString colour = c.highlight ? QStringLiteral("255,143,31") : QStringLiteral("205,205,205");
        QVERIFY2(tip->valueLabel()->styleSheet().contains(colour), qPrintable(tip->valueLabel()->styleSheet()));
        leave(key);
        QVERIFY(!layer.tipBubble());
    }
    enter(keyOf(layer, 5));
    QCOMPARE(layer.tipContent()->typeLabel()->text(), QStringLiteral("Text"));
    leave(keyOf(layer, 5));
}

void TestKeySelectFrame::keyTipDuringCalibrationDoesNotAskTheStore()
{
    keySelectFrame layer;
    layer.setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    int asked = 0;
    layer.setKeyBindingLookup([&](const QString &, int, int, KeyTipBinding *) { ++asked; });
    layer.setKeyboard(m_keyboard.get(), nullptr);
    m_keyboard->setCalibrating(true);
    enter(keyOf(layer, 4));
    QCOMPARE(asked, 0);
    QCOMPARE(layer.tipContent()->valueLabel()->text(), QStringLiteral("A"));
    leave(keyOf(layer, 4));
    m_keyboard->setCalibrating(false);
    enter(keyOf(layer, 4));
    QCOMPARE(asked, 1);
    leave(keyOf(layer, 4));
}

void TestKeySelectFrame::keyTipReadsTheProfileStore()
{
    const QByteArray path = (TavrinTest::testHome() + QStringLiteral("/appProfile_Default.xml")).toLocal8Bit();
    QCOMPARE(CDrovikXML_CreateXMLFile(path.constData()), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "5", "B", "6", "1", "0", "hello"), 0);
    KeyboardController controller(static_cast<MainHidInterFace *>(nullptr));
    QVERIFY(controller.storeFiles()->setPath(KeyboardStoreFiles::Profile, QString::fromLocal8Bit(path)));
    m_keyboard->setProfileIndex(1);

    keySelectFrame layer; // with the lookup through the store
    layer.setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    layer.setKeyboard(m_keyboard.get(), &controller);
    enter(keyOf(layer, 5));
    QCOMPARE(layer.tipContent()->typeLabel()->text(), QStringLiteral("Text"));
    QCOMPARE(layer.tipContent()->valueLabel()->text(), QStringLiteral("hello"));
    leave(keyOf(layer, 5));
    enter(keyOf(layer, 4));
    QCOMPARE(layer.tipContent()->typeLabel()->text(), QStringLiteral("Default"));
    QCOMPARE(layer.tipContent()->valueLabel()->text(), QStringLiteral("A"));
    leave(keyOf(layer, 4));

    // Another profile of the file knows nothing of the binding.
    m_keyboard->setProfileIndex(2);
    enter(keyOf(layer, 5));
    QCOMPARE(layer.tipContent()->valueLabel()->text(), QStringLiteral("B"));
    leave(keyOf(layer, 5));
}

void TestKeySelectFrame::destroyedLayerIsForgottenByTheRegistry()
{
    {
        keySelectFrame layer;
        layer.setViewKeys(m_keys.get());
        layer.setHidDevice(deviceOf(QStringLiteral("KBM065HERGB")));
        QCOMPARE(m_keys->getKeySelectFrame(), &layer);
        QCOMPARE(m_keys->getKeyButtonMap().size(), 69);
        enter(keyOf(layer, 4));
    }
    QVERIFY(!m_keys->getKeySelectFrame());
    QVERIFY(m_keys->getKeyButtonMap().isEmpty());
    QVERIFY(m_keys->getKeyInfoList().isEmpty());
    QCOMPARE(m_keyboard->keyCodes(), QList<int>());

    // A registry that goes first takes back what it passed on, and is no
    // longer told.
    keySelectFrame layer;
    layer.setViewKeys(m_keys.get());
    layer.setHidDevice(deviceOf(QStringLiteral("KBM065HERGB")));
    m_keys.reset();
    QCOMPARE(m_keyboard->keyCodes(), QList<int>());
}

// A side-light LED on whole pixels is filled as a plain rectangle; at every
// pixel ratio it shows the pixels of its antialiased shape, translucent too.
void TestKeySelectFrame::ledLooksAsItsShape_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("rounded");
    QTest::newRow("ratio 1") << 1.0 << QPoint(3, 5) << false;
    QTest::newRow("ratio 2") << 2.0 << QPoint(3, 5) << false;
    QTest::newRow("ratio 1.25, off the pixel grid") << 1.25 << QPoint(3, 5) << false;
    QTest::newRow("ratio 1.5") << 1.5 << QPoint(2, 2) << false;
    QTest::newRow("rounded") << 1.0 << QPoint(3, 5) << true;
}

void TestKeySelectFrame::ledLooksAsItsShape()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);
    QFETCH(bool, rounded);
    sideLightButtonCustom led;
    led.setButtonSize(13, 7);
    led.resize(13, 7);
    led.setRoundedShape(rounded);
    const QColor colour(30, 200, 90, 140);
    led.changeLightColor(colour);
    const QSize pixels(qCeil(30 * ratio), qCeil(20 * ratio));
    QImage shown(pixels, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(ratio);
    shown.fill(QColor(20, 20, 40));
    QImage drawn = shown;
    {
        // As the layer draws it: at its place, with no translation or clip,
        // and the painter left for the next LED or key as it was.
        QPainter painter(&shown);
        painter.setBrush(Qt::red);
        led.paintLed(painter, at);
        QCOMPARE(painter.brush().color(), QColor(Qt::red));
        QCOMPARE(painter.pen().style(), Qt::SolidLine);
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }
    {
        QPainter painter(&drawn);
        painter.translate(at);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        if (rounded)
            painter.drawRoundedRect(led.rect(), 3.5, 3.5);
        else
            painter.drawRect(led.rect());
    }
    QCOMPARE(shown, drawn);
    QVERIFY(shown.pixelColor(QPoint(at.x() + 6, at.y() + 3) * ratio) != QColor(20, 20, 40));
}

TAVRIN_TEST_MAIN(TestKeySelectFrame)
// The layer draws every key and LED in its own paint event: the key widgets
// receive none in the window, and each change of a key (its light, where it
// is, whether it shows) is repainted where the key was and where it is.
void TestKeySelectFrame::keysAreDrawnByTheLayerWhereTheyAre_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("light") << "light";
    QTest::newRow("light taken away") << "dark";
    QTest::newRow("moved") << "moved";
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("side light LED") << "led";
}

void TestKeySelectFrame::keysAreDrawnByTheLayerWhereTheyAre()
{
    QFETCH(QString, change);
    QWidget window;
    window.setAttribute(Qt::WA_StyledBackground, true);
    window.setStyleSheet(QStringLiteral("background-color: rgb(20, 20, 40);"));
    window.resize(1000, 400);
    auto *layer = new keySelectFrame(&window);
    layer->setHidDevice(deviceOf(QStringLiteral("KBM002HERGB")));
    layer->setGeometry(0, 0, 1000, 400);
    layer->setAllKeysMode(true, true);
    keyboardButCustom *key = keyOf(*layer, 4); // A
    QVERIFY(key);
    QVERIFY(key->isDrawnByLayer());
    sideLightButtonCustom *led = nullptr;
    for (sideLightButtonCustom *l : layer->getSideLightButtonList()) {
        if (l->getValidStatus() == 1)
            led = l;
    }
    QVERIFY(led);
    layer->setSideLightButtonsShow(true);
    std::vector<std::unique_ptr<PaintCounter>> keyPaints;
    for (QWidget *w : layer->findChildren<QWidget *>()) {
        if (qobject_cast<keyboardButCustom *>(w) || qobject_cast<sideLightButtonCustom *>(w)) {
            keyPaints.push_back(std::make_unique<PaintCounter>());
            w->installEventFilter(keyPaints.back().get());
        }
    }
    PaintCounter layerPaints;
    layer->installEventFilter(&layerPaints);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(layerPaints.count > 0);

    // A point on the key's body near its lower left corner, away from its
    // legend, and one on the LED.
    const QPoint keyPoint = key->geometry().bottomLeft() + QPoint(4, -4);
    const QPoint ledPoint = led->geometry().center();
    const auto shownAt = [&](const QPoint &p) { return shownOnScreen(window).pixelColor(p); };
    const QColor red(255, 0, 0);
    key->setKeyLightColor(red);
    QTRY_VERIFY2(reddish(shownAt(keyPoint)), qPrintable(shownAt(keyPoint).name()));

    int paintsBefore = layerPaints.count;
    if (change == QLatin1String("light")) {
        key->setKeyLightColor(QColor(0, 0, 255));
        QTRY_VERIFY2(shownAt(keyPoint).blue() > 150 && shownAt(keyPoint).red() < 90,
                     qPrintable(shownAt(keyPoint).name()));
    } else if (change == QLatin1String("dark")) {
        key->setKeyLightColor(QColor(0, 0, 0, 0));
        QTRY_VERIFY2(!reddish(shownAt(keyPoint)), qPrintable(shownAt(keyPoint).name()));
    } else if (change == QLatin1String("moved")) {
        const QPoint from = key->pos();
        key->move(from + QPoint(0, key->height() * 3));
        // Nothing of the key stays where it was; it shows where it is now.
        QTRY_VERIFY2(!reddish(shownAt(keyPoint)), qPrintable(shownAt(keyPoint).name()));
        const QPoint now = key->geometry().bottomLeft() + QPoint(4, -4);
        QTRY_VERIFY2(reddish(shownAt(now)), qPrintable(shownAt(now).name()));
    } else if (change == QLatin1String("hidden")) {
        key->hide();
        QTRY_VERIFY2(!reddish(shownAt(keyPoint)), qPrintable(shownAt(keyPoint).name()));
        key->show();
        QTRY_VERIFY2(reddish(shownAt(keyPoint)), qPrintable(shownAt(keyPoint).name()));
    } else {
        led->setLightColor(QColor(0, 255, 0));
        QTRY_VERIFY2(shownAt(ledPoint).green() > 150 && shownAt(ledPoint).red() < 90,
                     qPrintable(shownAt(ledPoint).name()));
        led->hide();
        QTRY_VERIFY2(shownAt(ledPoint).green() < 90, qPrintable(shownAt(ledPoint).name()));
    }
    QVERIFY(layerPaints.count > paintsBefore);
    for (const auto &counter : keyPaints)
        QCOMPARE(counter->count, 0);
}

#include "tst_keyselectframe.moc"
