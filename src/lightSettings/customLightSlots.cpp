/*
 * Works out which schemes must change so that both slots are filled, and lists those changes for
 * storing. repairSlots() also edits the list it is given, while takeSlot() leaves it alone and its
 * result has to go through apply(). takeSlot() counts on the shape that repairSlots() establishes,
 * so the repair comes first.
 */
#include "lightSettings/customLightSlots.h"

namespace customLightSlots {

const char *const kUsing = "Using";
const char *const kUnUsing = "UnUsing";

namespace {

// Status and number are set together; `slot` is ignored when the scheme is not using one.
void set(Scheme *scheme, bool isUsing, int slot)
{
    scheme->usingStatus = QLatin1String(isUsing ? kUsing : kUnUsing);
    scheme->usingFlagIndex = isUsing ? slot : -1;
}

} // namespace

QList<Change> repairSlots(QList<Scheme> *schemes)
{
    QList<Change> changes;
    bool taken[kSlots] = {false, false};
    QList<int> unused;
    for (int i = 0; i < schemes->size(); ++i) {
        Scheme &scheme = (*schemes)[i];
        const int slot = scheme.usingFlagIndex;
        // The range is tested before taken[slot] is read, so a bad number never indexes the array.
        const bool keeps = scheme.isUsing() && slot >= 0 && slot < kSlots && !taken[slot];
        if (keeps) {
            taken[slot] = true;
            continue;
        }
        // Not using (or no longer): "UnUsing" with -1.
        const bool wasRight = scheme.usingStatus == QLatin1String(kUnUsing) && slot == -1;
        if (!wasRight) {
            set(&scheme, false, -1);
            changes.append({scheme.index, false, -1});
        }
        unused.append(i);
    }
    // Filling waits until the whole list has been seen, since a later scheme may hold the slot. If
    // schemes 0 and 1 both use slot 0, scheme 1 loses it, then takes slot 1, and the result is the
    // single change {1, true, 1}.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (taken[slot] || unused.isEmpty())
            continue;
        Scheme &scheme = (*schemes)[unused.takeFirst()];
        set(&scheme, true, slot);
        // A scheme changed above and again here is stored once, with its
        // final state.
        for (int c = 0; c < changes.size(); ++c) {
            // Stepping back after a removal keeps the entry that moved into this place from being
            // skipped.
            if (changes.at(c).index == scheme.index)
                changes.removeAt(c--);
        }
        changes.append({scheme.index, true, slot});
    }
    return changes;
}

QList<Change> takeSlot(const QList<Scheme> &schemes, const QString &sender, int slot)
{
    const Scheme *holder = nullptr;
    const Scheme *taker = nullptr;
    for (const Scheme &scheme : schemes) {
        if (scheme.isUsing() && scheme.usingFlagIndex == slot)
            holder = &scheme;
        if (scheme.index == sender)
            taker = &scheme;
    }
    if (!holder || !taker || taker->isUsing())
        return {};
    // Stored in this order, the slot is briefly empty rather than held twice.
    return {{holder->index, false, -1}, {taker->index, true, slot}};
}

void apply(QList<Scheme> *schemes, const QList<Change> &changes)
{
    for (const Change &change : changes) {
        for (Scheme &scheme : *schemes) {
            if (scheme.index == change.index)
                set(&scheme, change.isUsing, change.slot);
        }
    }
}

} // namespace customLightSlots
