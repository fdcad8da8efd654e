// Text keys on a real X server: the text reaches the focused line edit by a
// paste, and the clipboard holds again what it held before, every format of
// it. Once directly through the desktop host, once from the simulated
// keyboard's key report through the device link.

#include "../deviceLink/LinkTestSupport.h"

#include "drovikSdkSim.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>

using namespace linktest;
namespace sim = drovik::sim;

namespace {

// Every test gets its own shown and focused line edit from init(), and cleanup() destroys it
// again. A test then puts a known state on the clipboard, causes a paste, waits for the text in
// the edit and only after that for the clipboard. The order matters: a clipboard just preset
// already passes clipboardRestored(), so only the arrived text proves that a paste took place.
const char *const kCustomFormat = "application/x-tavrin-test";

} // namespace

class TestKeyFunctionHostX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QLineEdit> m_edit;

    // The clipboard takes ownership of the mime data, so nothing here deletes it.
    void presetClipboard()
    {
        auto *data = new QMimeData;
        data->setText(QStringLiteral("before"));
        // The control bytes 1 and 2 make this a binary format next to the plain text, so a restore
        // that keeps only the text fails the check.
        data->setData(QLatin1String(kCustomFormat), QByteArray("custom \x01\x02 bytes"));
        QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    }

    static bool clipboardRestored()
    {
        const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
        return data && data->text() == QLatin1String("before")
               && data->data(QLatin1String(kCustomFormat)) == QByteArray("custom \x01\x02 bytes");
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        keepTestLog();
    }

    void init()
    {
        m_edit = std::make_unique<QLineEdit>();
        m_edit->show();
        m_edit->activateWindow();
        // The window system grants activation asynchronously, and the edit has keyboard focus only
        // in an active window, so this wait comes before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(m_edit.get()));
        m_edit->setFocus();
        QTRY_VERIFY(m_edit->hasFocus());
    }

    void cleanup() { m_edit.reset(); }

    void pastedTextArrivesAndClipboardComesBack()
    {
        presetClipboard();
        const auto host = DKeyFunctionHost::createDesktopHost();
        QVERIFY(host->pasteText(QStringLiteral("h\u00e9llo w\u00f6rld")));
        QTRY_COMPARE(m_edit->text(), QStringLiteral("h\u00e9llo w\u00f6rld"));
        QTRY_VERIFY(clipboardRestored());
    }

    void twoPastesInARowRestoreTheFirstClipboard()
    {
        presetClipboard();
        const auto host = DKeyFunctionHost::createDesktopHost();
        QVERIFY(host->pasteText(QStringLiteral("one ")));
        // Asked for without waiting for the first paste to finish: a host that saved the clipboard
        // afresh here could save "one " and later put that back instead of "before".
        QVERIFY(host->pasteText(QStringLiteral("two")));
        QTRY_COMPARE(m_edit->text(), QStringLiteral("one two"));
        QTRY_VERIFY(clipboardRestored());
    }

    void emptyClipboardStaysEmpty()
    {
        QApplication::clipboard()->clear(QClipboard::Clipboard);
        QTRY_VERIFY(QApplication::clipboard()->text().isEmpty());
        const auto host = DKeyFunctionHost::createDesktopHost();
        QVERIFY(host->pasteText(QStringLiteral("x")));
        QTRY_COMPARE(m_edit->text(), QStringLiteral("x"));
        QTRY_VERIFY(QApplication::clipboard()->text().isEmpty());
    }

    void textKeyOfTheKeyboard()
    {
        sim::removeAllKeyboards();
        sim::KeyboardConfig config;
        config.model = "KBM065HERGB";
        const QByteArray path = sim::addKeyboard(config);
        QTemporaryDir dir;
        const QString profile = dir.filePath(QStringLiteral("appProfile.xml"));

        auto store = std::make_shared<StoreState>();
        // The binding is found by file, profile index and key number, so the 30 here must equal
        // the 30 in the key reports below.
        store->bindings.insert(dir.filePath(QStringLiteral("appProfile_FN.xml|1|30")),
                               keyFunctionBinding{6, "typed by a key"});
        DDeviceKeyboardLink link(nullptr, std::make_unique<FakeProfileStore>(store)); // the desktop host
        link.setProfileXmlPath(profile);
        link.setHidStructInfo(1, deviceInfo(path, config.model));
        QTRY_VERIFY(!link.getDeviceSn().isEmpty());

        presetClipboard();
        sim::keyboard(path)->sendKeyFunction(0x16, 0x63, 30, true);
        sim::keyboard(path)->sendKeyFunction(0x16, 0x63, 30, false);
        QTRY_COMPARE(m_edit->text(), QStringLiteral("typed by a key"));
        QTRY_VERIFY(clipboardRestored());
        sim::removeAllKeyboards();
    }
};

TAVRIN_TEST_MAIN(TestKeyFunctionHostX11)
#include "tst_keyfunctionhost_x11.moc"
