#pragma once
// A button takes an "&" in its text for the mark of its shortcut letter and
// does not draw it. A text that is to be read as it is, such as the key name
// "7&", is given to a button through buttonText, which doubles every "&".

#include <QString>

inline QString buttonText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
