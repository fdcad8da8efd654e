#pragma once
// The custom-light schemes of a profile and the keyboard's two custom
// slots, free of widgets. A profile keeps five schemes; each of the slots 0
// and 1 is filled by exactly one scheme, marked "Using" with the slot's
// number, and every other scheme is "UnUsing" with -1.
//
// A profile file that was edited by hand or imported may not keep that
// shape (two schemes on one slot, a slot number other than 0 or 1, a slot
// nobody fills). repairSlots() brings it back and says what to store.

#include <QList>
#include <QString>

namespace customLightSlots {

extern const char *const kUsing;   // "Using"
extern const char *const kUnUsing; // "UnUsing"
constexpr int kSlots = 2;

struct Scheme
{
    QString index; // "0" to "4"
    QString name;
    QString usingStatus;
    int usingFlagIndex = -1;

    bool isUsing() const { return usingStatus == QLatin1String(kUsing); }
};

// One scheme's new slot state, to be stored.
struct Change
{
    QString index;
    bool isUsing = false;
    int slot = -1;

    bool operator==(const Change &o) const { return index == o.index && isUsing == o.isUsing && slot == o.slot; }
};

// Makes each slot filled by exactly one scheme: in list order, the first
// "Using" scheme of a slot keeps it; a "Using" scheme on a slot already
// taken or on a number other than 0 and 1 becomes "UnUsing"; a slot left
// empty goes to the first "UnUsing" scheme. An "UnUsing" scheme's slot
// number becomes -1. Returns the schemes whose state changed.
QList<Change> repairSlots(QList<Scheme> *schemes);

// The scheme with index `sender` takes `slot` from the scheme holding it:
// the holder first ("UnUsing", -1), then the sender ("Using", slot). Empty
// when the sender already holds a slot, is not in the list, or nobody
// holds the slot (the list is not in the shape above).
QList<Change> takeSlot(const QList<Scheme> &schemes, const QString &sender, int slot);

// Applies changes to the list.
void apply(QList<Scheme> *schemes, const QList<Change> &changes);

} // namespace customLightSlots
