#pragma once
// A lighting page on its own with a keyboard's controller whose profile
// file lies in a temporary folder, the controller optionally over a
// simulated keyboard's transport (else over none), with a clock the test
// drives and a count of the store's writes.

#include "../page/DevicePageFixture.h"

#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"

#include "xml/XmlStoreCache.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <atomic>

namespace lightsPageTest {

// Every effect of the simulated keyboard, five speed and brightness steps.
inline lightModeSupportInfo modes(QList<int> codes)
{
    lightModeSupportInfo m;
    m.modeCodes = codes;
    m.speedLevelCount = 5;
    m.brightnessLevelCount = 5;
    return m;
}

inline QList<int> allKeyboardCodes()
{
    QList<int> codes;
    for (int code = 0; code <= 16; ++code)
        codes << code;
    return codes << 100 << 101 << 102;
}

inline QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

struct Rig
{
    QTemporaryDir dir;
    QString file;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    QByteArray simPath;
    std::shared_ptr<drovik::sim::SimulatedKeyboard> keyboard;
    std::unique_ptr<MainHidInterFace> hid;
    std::unique_ptr<KeyboardController> controller;
    std::unique_ptr<DLightsConfigPage> page;
    QStringList toasts;
    int writes = 0;

    // schemes: the five custom-light schemes' "using" states ("U0", "-", ...)
    // and names.
    explicit Rig(bool withKeyboard = true, const QStringList &schemes = {"U0", "U1", "-", "-", "-"},
                 const QStringList &names = {})
    {
        pagetest::dataManager();
        file = dir.filePath(QStringLiteral("appProfile_Default.xml"));
        const QByteArray f = local(file);
        QCOMPARE(CDrovikXML_CreateXMLFile(f.constData()), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(f.constData(), "1", "Profile1", 0), 0);
        QCOMPARE(CDrovikXML_ExpandLight_CreateDataInfoNode(f.constData(), "1"), 0);
        // The lights a new profile gets: static red Wave for each kind.
        for (int kind = 0; kind <= 2; ++kind)
            QCOMPARE(CDrovikXML_AddProFileLightInfoItem(f.constData(), "1",
                                                        colorInfoData{kind, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
                     0);
        for (int i = 0; i < schemes.size(); ++i) {
            const QString &s = schemes.at(i);
            const QString name = i < names.size() ? names.at(i) : QStringLiteral("Custom %1").arg(i + 1);
            QCOMPARE(CDrovikXML_AddProFileCustomLightNode(f.constData(), "1", QByteArray::number(i).constData(),
                                                          name.toUtf8().constData(),
                                                          s.startsWith(QLatin1Char('U')) ? "Using" : "UnUsing",
                                                          s.size() > 1 ? s.mid(1).toInt() : -1),
                     0);
        }
        if (withKeyboard) {
            simPath = drovik::sim::addKeyboard(pagetest::keyboard("KBM002HERGB"));
            keyboard = drovik::sim::keyboard(simPath);
            hid = std::make_unique<MainHidInterFace>(0, QStringLiteral("KBM002HERGB"));
            if (hid->hidApi_Open(QString::fromLatin1(simPath)) == 0)
                hid->start();
        }
        // The page reads and stores through the controller: the profile
        // file is the keyboard's.
        controller = std::make_unique<KeyboardController>(hid.get());
        QVERIFY(controller->storeFiles()->setPath(KeyboardStoreFiles::Profile, file));
        page = std::make_unique<DLightsConfigPage>(nullptr, clock);
        page->resize(1260, 425);
        page->show();
        QObject::connect(page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage,
                         [this](const QString &tip) { toasts << tip; });
        page->setProfileNumber(1);
        page->setController(controller.get());
        page->setSupportedLightModes(modes(allKeyboardCodes()), modes({0, 1, 2, 3, 4, 5}));
        DrovikXml::setBeforeCommitHookForTesting([this](QSaveFile &) { ++writes; });
    }
    ~Rig()
    {
        DrovikXml::setBeforeCommitHookForTesting(nullptr);
        page.reset();
        controller.reset();
        hid.reset();
        drovik::sim::removeAllKeyboards();
    }

    // Every following store write fails.
    static void failWrites()
    {
        DrovikXml::setBeforeCommitHookForTesting([](QSaveFile &save) { save.cancelWriting(); });
    }

    template <typename T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }

    // The light-mode reports (command 0x06, or 0x07) the keyboard received.
    QList<QByteArray> received(quint8 command) const
    {
        QList<QByteArray> found;
        if (!keyboard)
            return found;
        for (const QByteArray &r : keyboard->receivedReports()) {
            if (r.size() >= 2 && r.at(0) == 0x01 && quint8(r.at(1)) == command)
                found << r;
        }
        return found;
    }

    // The stored record; effect -1 when the profile has none.
    colorInfoData stored(int kind, int code) const
    {
        colorInfoData record{};
        if (!CDrovikXML_SelectProfileColorDataInfo(local(file).constData(), "1", kind, code, &record)) {
            record = colorInfoData{};
            record.modeCode = -1;
        }
        return record;
    }

    // The stored schemes; none when they cannot be read.
    QList<customLightNodeInfo> schemes() const
    {
        std::list<customLightNodeInfo> nodes;
        if (!CDrovikXML_SelectProFileCustomLightAllNodes(local(file).constData(), "1", &nodes))
            return {};
        return QList<customLightNodeInfo>(nodes.begin(), nodes.end());
    }
};

inline QByteArray recordBytes(const QByteArray &report)
{
    return report.mid(6, 12);
}

// The middle of the colour wheel's marker in a picture of the wheel (120 x
// 120, its disc around (60, 60)): the centre of the dark pixels (the
// marker's black rings) within `radius` of the disc's centre; (-1, -1)
// when there are too few for a marker.
inline QPointF drawnMarkerCentre(const QImage &wheel, int radius)
{
    QPointF sum;
    int count = 0;
    for (int y = 0; y < wheel.height(); ++y) {
        for (int x = 0; x < wheel.width(); ++x) {
            if ((x - 60) * (x - 60) + (y - 60) * (y - 60) >= radius * radius)
                continue;
            const QColor pixel = wheel.pixelColor(x, y);
            if (qMax(pixel.red(), qMax(pixel.green(), pixel.blue())) < 80) {
                sum += QPointF(x, y);
                ++count;
            }
        }
    }
    return count >= 8 ? sum / count : QPointF(-1, -1);
}

// Whether two colours differ by at most `steps` in each channel.
inline bool nearColour(const QColor &a, const QColor &b, int steps)
{
    return qAbs(a.red() - b.red()) <= steps && qAbs(a.green() - b.green()) <= steps
        && qAbs(a.blue() - b.blue()) <= steps;
}

} // namespace lightsPageTest
