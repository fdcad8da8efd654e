#pragma once
// Helpers of the macro editor tests: a macro library in a temporary folder,
// the key maps the editor reads, an input hook that always starts, and
// access to the page's widgets by name.

#include "TestSupport.h"
#include "StoreRecords.h"

#include "../MainWidgetFixture.h"

#include "DDataManager.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "macro/macroRules.h"

#include "drovikSdkXml.h"

#include <QFile>
#include <QTemporaryDir>

namespace macropagetest {

using MainWidgetTest::dataManager;

// Virtual keys the tests press, and the keyboard's codes and names of them.
inline void setKeyMaps()
{
    dataManager()->setVirtualKeyIndexMap({{65, 4}, {66, 5}, {67, 6}, {27, 41}, {32, 44}, {999, 40}});
    dataManager()->setKeyCodeNameMap({{4, "A"}, {5, "B"}, {6, "C"}, {41, "Esc"}, {44, "Space"}, {40, "Enter"}});
}

class Library
{
public:
    Library()
    {
        if (CDrovikXML_CreateXMLFile(path().constData()) != 0)
            qWarning("the macro library cannot be created");
    }

    QByteArray path() const { return QFile::encodeName(m_dir.filePath(QStringLiteral("appMacro.xml"))); }
    QString folder() const { return m_dir.path(); }

    void add(int index, const QString &name, const macroEventList &events = {}) const
    {
        const QByteArray number = QByteArray::number(index);
        QVERIFY(CDrovikXML_CreateMacroXmlParentNode(path().constData(), number.constData(), name.toUtf8().constData()) == 0);
        if (!events.empty())
            QVERIFY(CDrovikXML_AddKeyOrMouseEventItem(path().constData(), events, number.constData()) == 0);
    }

    QList<int> indexes() const
    {
        macroNodeList nodes;
        if (!CDrovikXML_SelectMacroAllNodes(path().constData(), &nodes))
            qWarning("the macro library cannot be read");
        QList<int> list;
        for (const auto &node : nodes)
            list << std::stoi(node.first);
        return list;
    }

    QString name(int index) const
    {
        macroNodeList nodes;
        if (!CDrovikXML_SelectMacroAllNodes(path().constData(), &nodes))
            return QString();
        for (const auto &node : nodes) {
            if (std::stoi(node.first) == index)
                return QString::fromStdString(node.second);
        }
        return QString();
    }

    // "mark v|^ @delay :code" for each event, in stored order.
    QString events(int index) const
    {
        macroEventList list;
        if (!CDrovikXML_SelectAllKeyOrMouseEvent(path().constData(), QByteArray::number(index).constData(), &list))
            return QStringLiteral("(unreadable)");
        QStringList parts;
        for (const macroEventInfoStu &e : list)
            parts << QStringLiteral("%1%2@%3:%4")
                         .arg(MACRO_FIELD(e, mark), MACRO_FIELD(e, operateExplain) == QLatin1String("down") ? "v" : "^",
                              MACRO_FIELD(e, delay), MACRO_FIELD(e, keyCode));
        return parts.join(QLatin1Char(' '));
    }

private:
    QTemporaryDir m_dir;
};

// The same description of the rows the page shows.
inline QString rows(const DMacroPage &page)
{
    QStringList parts;
    for (const DCatchKeyAndMouseItem *row : page.eventRows())
        parts << QStringLiteral("%1%2@%3:%4")
                     .arg(row->getMarkNum(), row->getOperateExplain() == QLatin1String("down") ? "v" : "^",
                          row->getDelayTime(), row->getKeyCode());
    return parts.join(QLatin1Char(' '));
}

inline macroEventList keyPair(int mark, int code, const char *name, int delayDown = 0, int delayUp = 30)
{
    return {storeRecords::macroEvent(mark, delayDown, "key", code, name, "down"),
            storeRecords::macroEvent(mark, delayUp, "key", code, name, "up")};
}

// The input hook of the key customisation page, as far as the editor sees
// it: starting and stopping always work.
class AlwaysHook : public QObject
{
public:
    AlwaysHook()
    {
        connect(dataManager(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
                [this](bool on) {
                    running = on;
                    dataManager()->setKeyCaptureBusy(true);
                },
                Qt::DirectConnection);
    }
    bool running = false;
};

template <typename T>
T *child(const QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning() << "no widget" << name;
    return widget;
}

} // namespace macropagetest
