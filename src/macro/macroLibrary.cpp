/*
 * Turns requests on the macro library into calls of the XML store and the store's results into
 * Outcome values. The path is the only state: no list is cached, so each call works on the file as
 * it is at that moment. Adding and importing first read the whole list, let macroRules pick an
 * index, then create the macro under it.
 */
#include "macro/macroLibrary.h"

#include "macro/macroRules.h"

#include "drovikSdkXml.h"

#include <utility>

MacroLibrary::MacroLibrary(QByteArray path)
    : m_path(std::move(path))
{
}

bool MacroLibrary::macros(macroNodeList *macros) const
{
    macros->clear();
    if (CDrovikXML_SelectMacroAllNodes(m_path.constData(), macros))
        return true;
    // A failed read may have filled part of the list; emptying it keeps callers from choosing an
    // index from half a library.
    macros->clear();
    return false;
}

bool MacroLibrary::events(const QString &index, macroEventList *events) const
{
    events->clear();
    if (index.isEmpty())
        return false;
    const QByteArray indexText = index.toLatin1();
    return CDrovikXML_SelectAllKeyOrMouseEvent(m_path.constData(), indexText.constData(), events);
}

MacroLibrary::Added MacroLibrary::addMacro()
{
    macroNodeList all;
    if (!macros(&all))
        return {Outcome::Unreadable, {}};
    // A negative index is the rule's sign for a full library. With macros 1, 2 and 4 stored the
    // index is 3, and the new macro is named "Macro3".
    const int index = macroRules::newMacroIndex(all);
    if (index < 0)
        return {Outcome::Full, {}};
    const QByteArray indexText = QByteArray::number(index);
    const QByteArray name = QStringLiteral("Macro%1").arg(index).toUtf8();
    if (CDrovikXML_CreateMacroXmlParentNode(m_path.constData(), indexText.constData(), name.constData()) != 0)
        return {Outcome::Failed, {}};
    return {Outcome::Done, QString::fromLatin1(indexText)};
}

// Applies the same index rule as importMacro, so both judge a given list alike. importMacro still
// checks again, because the library can change while the user chooses a file.
MacroLibrary::Outcome MacroLibrary::roomForImport() const
{
    macroNodeList all;
    if (!macros(&all))
        return Outcome::Unreadable;
    return macroRules::importMacroIndex(all) < 0 ? Outcome::Full : Outcome::Done;
}

MacroLibrary::Added MacroLibrary::importMacro(const QString &name, const macroEventList &events)
{
    macroNodeList all;
    if (!macros(&all))
        return {Outcome::Unreadable, {}};
    const int index = macroRules::importMacroIndex(all);
    if (index < 0)
        return {Outcome::Full, {}};
    const QByteArray indexText = QByteArray::number(index);
    const QByteArray utf8 = name.toUtf8();
    // Macro and events go in with a single call, so there is no step at which a macro without its
    // events could remain.
    if (CDrovikXML_CreateMacroWithEvents(m_path.constData(), indexText.constData(), utf8.constData(), events) != 0)
        return {Outcome::Failed, {}};
    return {Outcome::Done, QString::fromLatin1(indexText)};
}

MacroLibrary::Outcome MacroLibrary::renameMacro(const QString &index, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    if (CDrovikXML_IsExistenceSelectMacroNodeLikeName(m_path.constData(), utf8.constData()))
        return Outcome::NameTaken;
    // Indexes and marks are digits and go out as Latin-1; names can hold any character and go out
    // as UTF-8.
    const QByteArray indexText = index.toLatin1();
    // This call reports success as true, unlike the other writes here, which return 0 for success.
    return CDrovikXML_ModifyMacroNodeName(m_path.constData(), indexText.constData(), utf8.constData())
        ? Outcome::Done
        : Outcome::Failed;
}

// Only the library entry goes. Keys bound to the macro live in the profile files and are freed by
// macroBindings::freeKeysOfMacro.
MacroLibrary::Outcome MacroLibrary::deleteMacro(const QString &index)
{
    const QByteArray indexText = index.toLatin1();
    return CDrovikXML_DeleteMacroNode(m_path.constData(), indexText.constData()) == 0 ? Outcome::Done
                                                                                       : Outcome::Failed;
}

MacroLibrary::Outcome MacroLibrary::saveEvents(const QString &index, const macroEventList &events)
{
    const QByteArray indexText = index.toLatin1();
    return CDrovikXML_ReplaceKeyOrMouseEventItem(m_path.constData(), events, indexText.constData()) == 0
        ? Outcome::Done
        : Outcome::Failed;
}

MacroLibrary::Outcome MacroLibrary::appendEvents(const QString &index, const macroEventList &events)
{
    // Nothing to append counts as done without touching the file. saveEvents has no such shortcut,
    // because an empty list there means that the macro is to lose its events.
    if (events.empty())
        return Outcome::Done;
    const QByteArray indexText = index.toLatin1();
    return CDrovikXML_AddKeyOrMouseEventItem(m_path.constData(), events, indexText.constData()) == 0
        ? Outcome::Done
        : Outcome::Failed;
}

MacroLibrary::Outcome MacroLibrary::deleteEvent(const QString &index, const QString &mark)
{
    const QByteArray indexText = index.toLatin1();
    const QByteArray markText = mark.toLatin1();
    return CDrovikXML_DeleteEventItem(m_path.constData(), indexText.constData(), markText.constData()) == 0
        ? Outcome::Done
        : Outcome::Failed;
}

MacroLibrary::Outcome MacroLibrary::moveEvent(const QString &index, const QString &mark, int kind, bool up)
{
    // A press and its release share one mark, so the mark alone does not name a single event; kind
    // tells which of the two moves.
    const QByteArray indexText = index.toLatin1();
    const QByteArray markText = mark.toLatin1();
    return CDrovikXML_MacroEventItemUpOrDownOperate(m_path.constData(), indexText.constData(), markText.constData(),
                                                    up ? 1 : 0, kind)
            == 0
        ? Outcome::Done
        : Outcome::Failed;
}
