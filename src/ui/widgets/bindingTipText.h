#pragma once
// The small tip at the foot of the macro, advanced-key and Snap Tap editors:
// where the user binds what the editor made.

#include <QString>

// "<tip>: <start> "<page>-><item>" <end>", all parts translated by the
// caller. The frame is one translatable text, so a language can put the
// parts in the order its sentences need.
QString bindingTipText(const QString &tip, const QString &start, const QString &page, const QString &item,
                       const QString &end);
