/*
 * Builds the feature pages on demand, switches between them and sets up the keyboard view for the
 * one shown. Each accessor calls its factory once, styles the result and keeps the pointer, so
 * theme and language updates can skip pages that do not exist yet. Switching needs the tabs to
 * have been handed over first, and it checks the new button without unchecking the old one, which
 * resetPageButtons does. The view layers are a separate step that show does not take.
 */
#include "ui/mainwidget/devicePage/FeaturePageStack.h"

#include "deviceBase/deviceConstants.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/appLook.h"
#include "ui/widgets/themeColor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>

FeaturePageStack::FeaturePageStack(FeaturePageStackView view, QObject *parent)
    : QObject(parent), m_view(std::move(view))
{
}

namespace {

// A page built into a window already styled: its theme's sheets go on, then
// every widget the page polished under the sheets it had before is styled
// again (a sheet set on a container reaches the widgets polished inside it
// only then).
template <typename Page>
Page *themed(Page *page)
{
    page->updateThemeStyle();
    ThemeColor::restyleAfterSheets(page);
    return page;
}

} // namespace

// The pointer is stored only after the factory has returned and the page is styled, so the factory
// must not call this accessor itself: it would find null and build a second page. The lighting and
// performance accessors work the same way.
DCustomKeysPage *FeaturePageStack::customKeysPage()
{
    if (!m_customKeysPage)
        m_customKeysPage = themed(m_view.makeCustomKeysPage());
    return m_customKeysPage;
}

DLightsConfigPage *FeaturePageStack::lightsPage()
{
    if (!m_lightsPage)
        m_lightsPage = themed(m_view.makeLightsPage());
    return m_lightsPage;
}

DPerformancePage *FeaturePageStack::performancePage()
{
    if (!m_performancePage)
        m_performancePage = themed(m_view.makePerformancePage());
    return m_performancePage;
}

HallEffectRelay *FeaturePageStack::hallEffect()
{
    if (!m_hallEffect) {
        // The relay is not a page itself, so it is stored as it comes and the styling goes to the
        // trigger page it holds.
        m_hallEffect = m_view.makeHallEffect();
        themed(m_hallEffect->triggerPage());
    }
    return m_hallEffect;
}

// Maps the four page numbers that have a page here. The senior keys, macro and snap tap buttons
// have no number in this switch, so callers get null for any other index.
CustomButton *FeaturePageStack::buttonOf(int index) const
{
    switch (index) {
    case device::kCustomKeysPage:
        return m_view.customKeysButton;
    case device::kLightsPage:
        return m_view.lightsButton;
    case device::kPerformancePage:
        return m_view.performanceButton;
    case device::kTriggerPage:
        return m_view.triggerButton;
    default:
        return nullptr;
    }
}

void FeaturePageStack::show(int index)
{
    // Before takeTabs there is nothing to switch, and the call does nothing, not even checking a
    // button.
    if (!m_tabs.stack)
        return;
    struct
    {
        int id;
        QWidget *tab;
        const char *name;
    } const pages[] = {
        {device::kCustomKeysPage, m_tabs.customKeysTab, "CustomKeys"},
        {device::kLightsPage, m_tabs.lightsTab, "LightsConfig"},
        {device::kPerformancePage, m_tabs.performanceTab, "Performance"},
        {device::kTriggerPage, m_tabs.triggerTab, "TriggerSetting"},
    };
    // At most one entry matches, so an index outside the table leaves the stack, the name and the
    // buttons as they were.
    for (const auto &page : pages) {
        if (page.id != index)
            continue;
        m_tabs.stack->setCurrentWidget(page.tab);
        // These accessors build the page if this is its first showing, then have it load its
        // current values. The key customisation page is not asked for here; its tab is merely
        // brought to the front.
        if (index == device::kPerformancePage)
            performancePage()->loadProfileFunctionInfo();
        else if (index == device::kTriggerPage)
            hallEffect()->resetTriggerPage();
        m_tabs.pageName->setText(QString::fromLatin1(page.name));
        buttonOf(index)->setCheckedStatus(true);
    }
    if (index == device::kLightsPage)
        lightsPage()->reloadProfileLightMode();
}

void FeaturePageStack::resetPageButtons()
{
    // The texts are translated anew on each call, so calling this after a language change is what
    // updates the buttons. All seven buttons are used without a null check and must be set in the
    // view.
    const struct
    {
        CustomButton *button;
        const char *icon;
        QString text;
    } buttons[] = {
        {m_view.customKeysButton, ":/images/customMadeDef.png",
         QCoreApplication::translate("DDevicePage", "Key Custom")},
        {m_view.triggerButton, ":/images/triggerSettingDef.png",
         QCoreApplication::translate("DDevicePage", "Trigger Setting")},
        {m_view.seniorKeysButton, ":/images/SeniorKeyDef.png",
         QCoreApplication::translate("DDevicePage", "Senior Keys")},
        {m_view.lightsButton, ":/images/ledDef.png", QCoreApplication::translate("DDevicePage", "Light Setting")},
        {m_view.performanceButton, ":/images/performanceDef.png",
         QCoreApplication::translate("DDevicePage", "Performance")},
        {m_view.macroButton, ":/images/macroDef.png", QCoreApplication::translate("DDevicePage", "Macro")},
        {m_view.snapTapButton, ":/images/SnapTapDef.png", QCoreApplication::translate("DDevicePage", "QZAP")},
    };
    for (const auto &entry : buttons)
        entry.button->setIconAndText(QString::fromLatin1(entry.icon), entry.text);
    for (const auto &entry : buttons)
        entry.button->setCheckedStatus(false);
}

void FeaturePageStack::checkButtonOf(int index)
{
    if (CustomButton *button = buttonOf(index))
        button->setCheckedStatus(true);
}

// The overlay lies under the view either way; while it takes the pointer,
// the view lets the pointer through to it, and it comes over the view only
// while a band is dragged, to draw it (dragShowArea). A see-through widget
// over the keys would turn every repaint of them (each tick of an animated
// light) into a repaint of the window's whole tree down to them.
void FeaturePageStack::setDragOverlay(bool over)
{
    // Both widgets are asked for on each call, and either may be null, in which case nothing is
    // changed.
    hidDeviceJoinFrame *keyboardView = m_view.keyboardView();
    dragShowArea *dragArea = m_view.dragArea();
    if (!keyboardView || !dragArea)
        return;
    dragArea->lower();
    if (over)
        dragArea->show();
    // Raising the view after lowering the overlay keeps the keys on top in both modes. The overlay
    // is not hidden when it is switched off; it just gets no pointer input where the view above it
    // takes that input again.
    keyboardView->raise();
    keyboardView->show();
    keyboardView->setAttribute(Qt::WA_TransparentForMouseEvents, over);
}

// Works in two passes: the first separates the lighting page from the rest, the second the trigger
// page from the rest. Lighting ends with dragging, multiple selection and side light buttons;
// trigger with dragging, multiple selection and the select buttons; other pages with none of
// these. Each pass also undoes what the other pages turned on, so it can be called for any page
// after any other.
void FeaturePageStack::applyViewLayers(int index)
{
    hidDeviceJoinFrame *keyboardView = m_view.keyboardView();
    dragShowArea *dragArea = m_view.dragArea();
    if (!keyboardView || !dragArea)
        return;
    keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame();
    if (index == device::kLightsPage) {
        setDragOverlay(true);
        keyboardView->setMultiSelectMode(true);
        if (keys)
            keys->setSideLightButtonsShow(true);
    } else {
        setDragOverlay(false);
        keyboardView->setMultiSelectMode(false);
        if (keys) {
            keys->setSideLightButtonsShow(false);
            keys->setAllKeysLightColorShowStatus(true);
        }
    }
    const QList<keyboardButCustom *> buttons = m_view.viewKeys->getKeyInfoList();
    if (index == device::kTriggerPage) {
        keyboardView->showSelectButtons(true);
        // The first pass has just turned the overlay and multiple selection off for this page, so
        // they are turned on again here. Moving this block before the first pass would lose both.
        setDragOverlay(true);
        keyboardView->setMultiSelectMode(true);
        if (keys) {
            keys->setSideLightButtonsShow(false);
            keys->setAllKeysLightColorShowStatus(true);
        }
        dragArea->setDragAreaEnabled(true);
        for (keyboardButCustom *button : buttons) {
            button->setTriggerPageShowStatus(true);
            button->setLightShowEnabled(false);
            // An alpha of 0 makes the colour fully transparent, so no light colour is left on the
            // key while it shows trigger values.
            button->setKeyLightColor(QColor(0, 0, 0, 0));
        }
    } else {
        // This also runs for the lighting page, clearing the trigger, axial type and dead zone
        // marks from the keys before lights are shown on them.
        keyboardView->showSelectButtons(false);
        for (keyboardButCustom *button : buttons) {
            button->setTriggerPageShowStatus(false);
            button->setAxialTypeShowStatus(false);
            button->setDeadZoneShowStatus(false);
        }
    }
}

void FeaturePageStack::updateThemeStyle()
{
    // Pages not built yet are left out without loss, since they take the theme in use when they
    // are made. The buttons exist from the start, so all seven get the new colours.
    if (m_customKeysPage)
        m_customKeysPage->updateThemeStyle();
    if (m_performancePage)
        m_performancePage->updateThemeStyle();
    if (m_hallEffect)
        m_hallEffect->triggerPage()->updateThemeStyle();
    if (m_lightsPage)
        m_lightsPage->updateThemeStyle();
    const customButtonColorInfo colours = customButtonColorInfo::ofTheme(AppLook::colors());
    for (CustomButton *button :
         {m_view.customKeysButton, m_view.triggerButton, m_view.seniorKeysButton, m_view.lightsButton,
          m_view.performanceButton, m_view.macroButton, m_view.snapTapButton})
        button->setColorInfo(colours);
}

void FeaturePageStack::retranslatePages(bool keyboardOpen)
{
    if (m_customKeysPage)
        m_customKeysPage->retranslateText();
    // Without an open keyboard these two pages keep their present texts, even when they are
    // already built.
    if (keyboardOpen) {
        if (m_performancePage)
            m_performancePage->retranslateText();
        if (m_hallEffect)
            m_hallEffect->triggerPage()->retranslateText();
    }
    if (m_lightsPage)
        m_lightsPage->updateLanguageTexts();
}
