// What the open layer's profiles keep beside their keys: the Win-lock
// choices, the sleep times and the copies of the macros their keys play.

#include "session/KeyboardController.h"

#include "deviceBase/storeArgs.h"

#include "drovikSdkXml.h"

#include <QDebug>

void KeyboardController::readKeyLocks(int profile, profileFunctionInfo *locks) const
{
    const QByteArray path = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    (void)CDrovikXML_GetProFileFunctionInfo(path.constData(), index.constData(), locks);
}

void KeyboardController::readSleepTimes(int profile, int times[2]) const
{
    const QByteArray path = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    (void)CDrovikXML_GetProFileIntoSleepTimeInfo(path.constData(), index.constData(), times);
}

void KeyboardController::storeKeyLocks(int profile, int altTab, int altF4, int shiftTab, int windowsKey)
{
    const QByteArray path = storePaths().profile;
    const QByteArray index = QByteArray::number(profile);
    const QByteArray texts[] = {QByteArray::number(altTab), QByteArray::number(altF4), QByteArray::number(shiftTab),
                                QByteArray::number(windowsKey)};
    storeArgs::logged(CDrovikXML_AddProFileFunctionInfo(path.constData(), index.constData(), texts[0].constData(),
                                                        texts[1].constData(), texts[2].constData(), texts[3].constData()),
                      "save the Win-lock keys");
}

bool KeyboardController::storeSleepTimes(const QByteArray &profileFile, int profile, int lightSeconds,
                                         int keyboardMinutes)
{
    const QByteArray index = QByteArray::number(profile);
    return storeArgs::logged(CDrovikXML_SetProFileIntoSleepTimeInfo(profileFile.constData(), index.constData(),
                                                                    lightSeconds, keyboardMinutes),
                             "save the sleep times");
}

void KeyboardController::refreshMacroCopy(int profile, int macro)
{
    const KeyboardStorePaths paths = storePaths();
    if (macro < 0 || paths.profile.isEmpty())
        return;
    const QByteArray &file = paths.profile;
    const QByteArray index = QByteArray::number(profile);
    const QByteArray number = QByteArray::number(macro);
    if (CDrovikXML_GetProFileValueNum(file.constData(), index.constData(), "1", number.constData()) <= 0)
        return; // no key of the profile plays it

    macroEventList events;
    if (!CDrovikXML_SelectAllKeyOrMouseEvent(paths.macro.constData(), number.constData(), &events)) {
        macroNodeList macros;
        if (!CDrovikXML_SelectMacroAllNodes(paths.macro.constData(), &macros)) {
            qDebug() << "The macro store cannot be read; the profile keeps its copy of macro" << macro;
            return;
        }
        events.clear();
    }
    const QByteArray nodeName = "Macro" + number;
    macroEventList previous;
    const bool hadCopy = CDrovikXML_ProFileMacroWithKeyInfoSelectAll(file.constData(), index.constData(),
                                                                     number.constData(), nodeName.constData(),
                                                                     &previous);
    storeArgs::logged(CDrovikXML_DeleteProFileBindMacroNode(file.constData(), index.constData(), number.constData(),
                                                            nodeName.constData()),
                      "remove the profile's copy of a macro");
    if (CDrovikXML_AddProFileBindMacroItem(file.constData(), index.constData(), events, number.constData(),
                                           nodeName.constData())
        != 0) {
        qDebug() << "The profile's copy of macro" << macro << "cannot be replaced; the previous copy is kept";
        if (hadCopy)
            storeArgs::logged(CDrovikXML_AddProFileBindMacroItem(file.constData(), index.constData(), previous,
                                                                 number.constData(), nodeName.constData()),
                              "put back the profile's copy of a macro");
    }
}
