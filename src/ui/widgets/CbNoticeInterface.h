#pragma once
// What the owners of a toast call. The owners hold the toast through this
// interface; CbNotice is the widget behind it.

#include <QObject>
#include <QPoint>
#include <QString>

class CbNoticeInterface
{
public:
    // Shows the current text again, centred on the default point.
    virtual void showNoticeAgain() = 0;
    // Shows a text centred on the default point.
    virtual void showNotice(QString text) = 0;
    // Shows a text centred on a point of the owner; a null point means the
    // default point.
    virtual void showNoticeAtPoint(QString text, QPoint centre) = 0;

protected:
    // Owners never delete a toast through the interface.
    ~CbNoticeInterface() = default;
};

Q_DECLARE_INTERFACE(CbNoticeInterface, "CbNoticeInterface")
