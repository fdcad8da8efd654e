#pragma once
// Types shared by the input hooks and the receivers of their events.

#include <QtGlobal>

// The message parameters that travel with a mouse event from the hooks to
// the macro editor, sized like the pointers they may carry.
using WPARAM = quintptr;
using LPARAM = qintptr;
