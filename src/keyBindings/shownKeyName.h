#pragma once
// The name of a key as the pages show it. A key's name comes from the
// keyboard's layout file ("Esc", "PgUp", "A") and is stored with its binding
// as it is; most names are the legends printed on key caps, which keyboard
// software writes alike in every language. The arrow keys' names are
// English words ("Down"), while their caps carry arrows: those are shown in
// the interface's language.

#include <QCoreApplication>
#include <QString>

namespace keyNames {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(KeyNames)
};

// The name to show for a key named `name` in the layout.
QString shown(const QString &name);

} // namespace keyNames
