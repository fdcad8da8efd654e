#pragma once
// One user action on the trigger page (a click, a slider's release, a value
// typed into a box). Actions nest; what the outermost one asked to send goes
// out once when it ends.

#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"

class DTriggerSettingPage::Action
{
public:
    explicit Action(DTriggerSettingPage *page)
        : m_page(page)
    {
        if (m_page->m_actionDepth++ == 0) {
            m_page->m_applyPending = false;
            m_page->m_deadZonesPending = false;
        }
    }
    ~Action()
    {
        if (--m_page->m_actionDepth == 0)
            m_page->sendPending();
    }
    Action(const Action &) = delete;
    Action &operator=(const Action &) = delete;

private:
    DTriggerSettingPage *m_page;
};
