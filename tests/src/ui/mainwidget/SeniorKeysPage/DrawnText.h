#pragma once
// A key button takes a lone "&" in its text for the mark of a shortcut
// letter and does not draw it: the key "7&" would show as "7".

#include <QAbstractButton>
#include <QImage>
#include <QString>

// Whether button, as drawn, differs from the same button with the text
// other (such as the "7" that a lost "&" leaves of "7&").
inline bool drawnUnlike(QAbstractButton *button, const QString &other)
{
    const QImage shown = button->grab().toImage();
    const QString text = button->text();
    button->setText(other);
    const QImage drawn = button->grab().toImage();
    button->setText(text);
    return shown != drawn;
}
