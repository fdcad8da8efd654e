#pragma once
// The pages and hosted editors that the page checks (texts that fit,
// accessible names) open in the main window, listed once.

#include "DDataManager.h"
#include "MainWidgetFixture.h"
#include "ShownKeyboard.h"
#include "TestSupport.h"
#include "deviceBase/deviceConstants.h"
#include "drovikSdk.h"
#include "drovikSdkSim.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QVector>

#include <functional>
#include <memory>

namespace MainWidgetTest {

// An editor or dialog the main window hosts: how it is opened, where it is
// then, and what its own close tells the window; in an editor with a list,
// the button that adds a row (so that a row's controls show too).
struct HostedDialog
{
    const char *name;
    std::function<void()> open;
    std::function<QWidget *()> find;
    std::function<void()> closed;
    const char *createButton = nullptr;
};

// The editors and the settings dialog.
inline QVector<HostedDialog> hostedDialogs(DMainWidget *w)
{
    return {
        {"macro", [w] { w->onShowMacroPage(); }, [w] { return w->findChild<DMacroPage *>(); }, [] {}, "pushButton_Add"},
        {"advanced keys", [w] { w->onShowSeniorKeysPage(); }, [w] { return w->findChild<DSeniorKeysPage *>(); },
         [w] { w->onSeniorKeysPageClose(); }, "pushButton_NewCreate"},
        {"snap tap", [w] { w->onShowSnapTapPage(); }, [w] { return w->findChild<DSnapTapPage *>(); },
         [w] { w->onSnapTapPageClose(); }, "pushButton_NewCreate"},
        {"settings", [w] { w->on_pushButton_Setting_clicked(); }, [w] { return w->findChild<DSettingsDia *>(); },
         [] {}},
    };
}

// Opens dialog and waits until it shows; in an editor with a list, adds a
// row. Null when it does not show or has no such button.
inline QWidget *openHostedDialog(const HostedDialog &dialog)
{
    dialog.open();
    QWidget *shown = dialog.find();
    if (!shown || !QTest::qWaitFor([shown] { return shown->isVisible(); }, TavrinTest::scaledMs(10000)))
        return nullptr;
    if (dialog.createButton) {
        auto *create = shown->findChild<QAbstractButton *>(QLatin1String(dialog.createButton));
        if (!create)
            return nullptr;
        create->click();
        QCoreApplication::processEvents();
    }
    return shown;
}

// The macro and advanced-key stores as the SDK makes them (the stand-in SDK
// of the fixture leaves empty files), so that the editors can add rows. Call
// it after the window is made.
inline bool makeEditorStores(DDataManager *dm)
{
    const QByteArray macroStore = QFile::encodeName(dm->getMacroXmlPath());
    const QByteArray seniorKeyStore = QFile::encodeName(dm->getSeniorKeyXmlPath());
    QFile::remove(QFile::decodeName(macroStore));
    QFile::remove(QFile::decodeName(seniorKeyStore));
    return CDrovikXML_CreateXMLFile(macroStore.constData()) == 0
        && CDrovikXML_SeniorKey_CreateXMLFile(seniorKeyStore.constData()) == 0
        && CDrovikXML_SeniorKey_CreateProFileXmlParentNode(seniorKeyStore.constData()) == 0;
}

// The main window shown on a simulated Hall-effect keyboard of model with
// every function (so that every page and control shows), with a fresh user
// folder and the editors' stores; once the keyboard is open. Null when it
// does not open. `settle` runs in the fresh folder before the window is
// made (to set the user's settings).
inline std::unique_ptr<Window> windowOnKeyboard(const char *model, const std::function<void()> &settle = {})
{
    DDataManager *dm = dataManager();
    QDir(dm->getUserConfigDir()).removeRecursively();
    if (!QDir().mkpath(dm->getUserConfigDir()))
        return nullptr;
    if (settle)
        settle();
    drovik::sim::keyboard(addQuickKeyboard(model))->setCapabilities(0x1c);

    auto window = makeWindow();
    if (!makeEditorStores(dm))
        return nullptr;
    const QList<QVariant> opened = showAndWaitForOpen(window->widget.get());
    if (opened.isEmpty() || !opened.at(1).toBool())
        return nullptr;
    const DDevicePage *page = window->widget->findChild<DDevicePage *>();
    if (!page
        || !QTest::qWaitFor(
            [page] { return TavrinTest::shownKeyboard(*page).capabilityValue(KeyboardState::RateOfReturn) == 1; },
            TavrinTest::scaledMs(10000)))
        return nullptr;
    return window;
}

} // namespace MainWidgetTest
