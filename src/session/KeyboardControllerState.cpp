/*
 * Gives access to the session's KeyboardState and selects the current profile and layer in it.
 * Both are set together, so changing one passes the other back unchanged; without a session
 * nothing happens.
 */
#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"

KeyboardState *KeyboardController::state() const
{
    return m_session ? m_session->state() : nullptr;
}

void KeyboardController::selectProfile(int profile)
{
    if (KeyboardState *s = state())
        s->setCurrentProfile(profile, s->currentLayer());
}

void KeyboardController::selectLayer(int layer)
{
    if (KeyboardState *s = state())
        s->setCurrentProfile(s->currentProfile(), layer);
}

void KeyboardController::selectProfileAndLayer(int profile, int layer)
{
    if (KeyboardState *s = state())
        s->setCurrentProfile(profile, layer);
}
