#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"

KeyboardState *KeyboardController::state() const
{
    return m_session ? m_session->state() : nullptr;
}
