#pragma once
// Types shared by the input hooks and the receivers of their events.

#include <QtGlobal>

// The message parameters that travel with a mouse event from the hooks to
// the macro editor, sized like the pointers they may carry.
using WPARAM = quintptr;
using LPARAM = qintptr;

// One mouse event as the mouse hook reports it: the pointer position in
// screen coordinates, the mouse data (high word: wheel delta or X button
// number), the flags (0x01 injected) and the time in milliseconds. The
// macro-recording signal carries its address as LPARAM; the record stays
// valid until the next mouse event.
struct mouseHookInfoStu
{
    qint32 ptX = 0;
    qint32 ptY = 0;
    quint32 mouseData = 0;
    quint32 flags = 0;
    quint32 time = 0;
};
