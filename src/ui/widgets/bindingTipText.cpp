#include "ui/widgets/bindingTipText.h"

#include <QObject>

QString bindingTipText(const QString &tip, const QString &start, const QString &page, const QString &item,
                       const QString &end)
{
    //: %1 "Tip", %2 the start of the sentence, %3->%4 the page and the
    //: entry where the binding is made, %5 the end of the sentence.
    return QObject::tr("%1: %2 \"%3->%4\" %5").arg(tip, start, page, item, end);
}
