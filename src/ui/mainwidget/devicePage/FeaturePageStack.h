#pragma once
// The device page's feature pages in their stack and the buttons that switch
// them. The key customisation, lighting, performance and trigger pages (the
// last with its Hall-effect relay) are built when first needed (shown, or
// told about an open keyboard), in the
// theme in use and, through their constructors, in the language in use;
// theme and language changes reach the pages built so far. A page shown gets
// its layers on the keyboard view (the drag overlay, the keys' marks). Its
// texts are the device page's (translated in that context).

#include <QObject>

#include <functional>

class CustomButton;
class DCustomKeysPage;
class DLightsConfigPage;
class DPerformancePage;
class HallEffectRelay;
class QLabel;
class QStackedWidget;
class QWidget;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardViewKeys;

// The stack of the pages and the tabs they go in: the device page's half
// that shows a keyboard, built when a keyboard is first shown.
struct FeaturePageTabs
{
    QStackedWidget *stack = nullptr;
    QWidget *customKeysTab = nullptr;
    QWidget *lightsTab = nullptr;
    QWidget *performanceTab = nullptr;
    QWidget *triggerTab = nullptr;
    // The name of the page shown, for the log and the tests.
    QLabel *pageName = nullptr;
};

struct FeaturePageStackView
{
    // The buttons under the picture.
    CustomButton *customKeysButton = nullptr;
    CustomButton *triggerButton = nullptr;
    CustomButton *seniorKeysButton = nullptr;
    CustomButton *lightsButton = nullptr;
    CustomButton *performanceButton = nullptr;
    CustomButton *macroButton = nullptr;
    CustomButton *snapTapButton = nullptr;
    keyboardViewKeys *viewKeys = nullptr;
    std::function<hidDeviceJoinFrame *()> keyboardView;
    std::function<dragShowArea *()> dragArea;
    // Each page, made, connected to the device page and told about the
    // shown keyboard.
    std::function<DCustomKeysPage *()> makeCustomKeysPage;
    std::function<DLightsConfigPage *()> makeLightsPage;
    std::function<DPerformancePage *()> makePerformancePage;
    std::function<HallEffectRelay *()> makeHallEffect;
};

class FeaturePageStack : public QObject
{
    Q_OBJECT

public:
    FeaturePageStack(FeaturePageStackView view, QObject *parent);

    // The pages, built on the first call.
    DCustomKeysPage *customKeysPage();
    DLightsConfigPage *lightsPage();
    DPerformancePage *performancePage();
    HallEffectRelay *hallEffect();
    // The pages built so far; null for one not built yet.
    DCustomKeysPage *builtCustomKeysPage() const { return m_customKeysPage; }
    DLightsConfigPage *builtLightsPage() const { return m_lightsPage; }
    DPerformancePage *builtPerformancePage() const { return m_performancePage; }
    HallEffectRelay *builtHallEffect() const { return m_hallEffect; }

    // The stack and its tabs, once built; the pages are built into them.
    void takeTabs(const FeaturePageTabs &tabs) { m_tabs = tabs; }
    // Shows the page of `index` (deviceConstants' page numbers) and checks
    // its button; the page takes what it shows (the profile's functions,
    // the trigger values, the light mode).
    void show(int index);
    // Every button unchecked, with its picture and text.
    void resetPageButtons();
    // The button of `index` checked (the others as they are).
    void checkButtonOf(int index);
    // The layers of the keyboard view for the page of `index`.
    void applyViewLayers(int index);
    // Whether the drag overlay takes the pointer over the keyboard view (the
    // keys chosen by dragging) or leaves it to the keys.
    void setDragOverlay(bool over);

    // The theme in use on the buttons and the pages built so far.
    void updateThemeStyle();
    // The pages built so far in the language in use (the trigger and
    // performance pages only while `keyboardOpen`); the buttons take theirs
    // with resetPageButtons.
    void retranslatePages(bool keyboardOpen);

private:
    CustomButton *buttonOf(int index) const;

    FeaturePageStackView m_view;
    FeaturePageTabs m_tabs;
    DCustomKeysPage *m_customKeysPage = nullptr;
    DLightsConfigPage *m_lightsPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    HallEffectRelay *m_hallEffect = nullptr;
};
