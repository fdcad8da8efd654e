/*
 * Swaps the four arrow-key names for their translation and returns a name that equals none of
 * them, case included, just as it came.
 */
#include "keyBindings/shownKeyName.h"

namespace keyNames {

QString shown(const QString &name)
{
    static const char *const words[] = {QT_TRANSLATE_NOOP("KeyNames", "Up"), QT_TRANSLATE_NOOP("KeyNames", "Down"),
                                        QT_TRANSLATE_NOOP("KeyNames", "Left"), QT_TRANSLATE_NOOP("KeyNames", "Right")};
    for (const char *word : words) {
        if (name == QLatin1String(word))
            return Texts::tr(word);
    }
    return name;
}

} // namespace keyNames
