#pragma once
// The pages and hosted editors that the page checks (texts that fit,
// accessible names) open in the main window, listed once.

#include "device/deviceConstants.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QVector>

#include <functional>

namespace MainWidgetTest {

// The feature pages of the device page, with the names the page checks
// report them by.
struct FeaturePage
{
    int index;
    const char *name;
};

inline QVector<FeaturePage> featurePages()
{
    return {{device::kCustomKeysPage, "key page"},
            {device::kLightsPage, "lighting"},
            {device::kPerformancePage, "performance"},
            {device::kTriggerPage, "trigger"}};
}

// An editor or dialog the main window hosts: how it is opened, where it is
// then, and what its own close tells the window.
struct HostedDialog
{
    const char *name;
    std::function<void()> open;
    std::function<QWidget *()> find;
    std::function<void()> closed;
};

// The editors and the settings dialog.
inline QVector<HostedDialog> hostedDialogs(DMainWidget *w)
{
    return {
        {"macro", [w] { w->onShowMacroPage(); }, [w] { return w->findChild<DMacroPage *>(); }, [] {}},
        {"advanced keys", [w] { w->onShowSeniorKeysPage(); }, [w] { return w->findChild<DSeniorKeysPage *>(); },
         [w] { w->onSeniorKeysPageClose(); }},
        {"snap tap", [w] { w->onShowSnapTapPage(); }, [w] { return w->findChild<DSnapTapPage *>(); },
         [w] { w->onSnapTapPageClose(); }},
        {"settings", [w] { w->on_pushButton_Setting_clicked(); }, [w] { return w->findChild<DSettingsDia *>(); },
         [] {}},
    };
}

} // namespace MainWidgetTest
