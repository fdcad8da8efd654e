// A profile's lights in the keyboard's profile file: the light settings and
// custom-light schemes a new profile gets, the schemes the lighting page
// edits, and the hardware-sensing colours.

#include "session/KeyboardController.h"

#include "deviceBase/storeArgs.h"
#include "keyboardLayout/DefaultCustomLightLists.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include "drovikSdkXml.h"

#include <QDebug>

namespace {

// Schemes are numbered from 0 to 4. addDefaultCustomLights makes a node for each of them, though
// only 0 and 1 get keys.
constexpr int kSchemes = 5;

using storeArgs::number;

} // namespace

// Writes three light items and, if asked, the synchronisation flag into a profile. No result is
// returned and no failed write stops the next one. addProfile and restoreProfile call it once
// createProfile has made the node.
void KeyboardController::addDefaultLights(int profile, bool synchronize)
{
    const QByteArray file = storePaths().profile;
    const QByteArray index = number(profile);
    // Keyboard light, side light and the third kind: static red.
    for (int kind = 0; kind <= 2; ++kind) {
        // Only the first field differs between the three items, so a change to the other values
        // here reaches every kind of light.
        const colorInfoData item{kind, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
        storeArgs::logged(CDrovikXML_AddProFileLightInfoItem(file.constData(), index.constData(), item),
                          "add a profile's light settings");
    }
    // When this is false nothing is written, so the status is left as the file has it.
    if (synchronize)
        storeArgs::logged(CDrovikXML_ModifyProFileLightSynchronizeStatus(file.constData(), index.constData(), 1),
                          "save the light synchronisation");
}

// keyCount and model together choose the default list file, and model alone chooses the layout its
// keys are placed on. The steps run scheme by scheme: node first, then its keys.
void KeyboardController::addDefaultCustomLights(int profile, int keyCount, const QString &model)
{
    const QByteArray file = storePaths().profile;
    const QByteArray index = number(profile);
    const QString list =
        DefaultCustomLightLists::listResourcePath(DefaultCustomLightLists::listFileName(keyCount, model));
    for (int scheme = 0; scheme < kSchemes; ++scheme) {
        const QByteArray schemeIndex = number(scheme);
        // The name counts from 1 while the index counts from 0: scheme 2 is stored as "Custom 3"
        // and scheme 4 as "Custom 5".
        QString name = QStringLiteral("Custom %1").arg(scheme + 1);
        if (scheme == 0)
            name = QStringLiteral("Alphabets");
        else if (scheme == 1)
            name = QStringLiteral("WASD+Arrows");
        // Schemes 0 and 1 are stored as "Using" with their own number as the last argument; 2 to 4
        // are stored as "UnUsing" with -1.
        const bool filled = scheme < 2;
        storeArgs::logged(CDrovikXML_AddProFileCustomLightNode(file.constData(), index.constData(),
                                                               schemeIndex.constData(), name.toUtf8().constData(),
                                                               filled ? "Using" : "UnUsing", filled ? scheme : -1),
                          "add a custom-light scheme");
        // The node is already written here, so an unfilled scheme still exists in the file under
        // its name.
        if (!filled)
            continue;
        std::list<customLightKeyDataInfo> keys;
        storeArgs::logged(
            CDrovikXML_XmlCustomLightInfoSelectAll(list.toUtf8().constData(), schemeIndex.constData(), &keys),
            "read a default custom-light list");
        // A key-count list follows the common layout of its size: its keys
        // go where this keyboard has them.
        KeyboardLayout::KeyboardLayoutData layout;
        QString error;
        // Without a layout the keys are saved just as the list gave them, and the scheme is still
        // filled.
        if (KeyboardLayout::loadKeyboardLayout(model, &layout, &error))
            keys = DefaultCustomLightLists::placeOnLayout(keys, layout);
        else
            qDebug().noquote() << "No layout to place the default custom lights on:" << error;
        for (const customLightKeyDataInfo &key : keys)
            storeArgs::logged(CDrovikXML_AddProFileCustomLightDataInfo(file.constData(), index.constData(),
                                                                       schemeIndex.constData(), key),
                              "save a custom-light key");
    }
}

// Replaces a scheme's keys: the old ones are cleared before the new ones are added one by one.
// False means that the clearing failed and nothing was added; a key that fails to save does not
// change the result. An empty list ends after the clearing.
bool KeyboardController::storeCustomLightScheme(int profile, int scheme, const std::list<customLightKeyDataInfo> &keys)
{
    const QByteArray file = storePaths().profile;
    const QByteArray index = number(profile);
    const QByteArray schemeIndex = number(scheme);
    if (!CDrovikXML_ClearProFileCustomLightNode(file.constData(), index.constData(), schemeIndex.constData()))
        return false;
    for (const customLightKeyDataInfo &key : keys)
        storeArgs::logged(
            CDrovikXML_AddProFileCustomLightDataInfo(file.constData(), index.constData(), schemeIndex.constData(), key),
            "save a custom-light key");
    return true;
}

// The temporary byte arrays live until the whole call expression ends, so the pointers taken from
// them stay valid for the store's read.
bool KeyboardController::customLightScheme(int profile, int scheme, std::list<customLightKeyDataInfo> *keys) const
{
    return storeArgs::logged(CDrovikXML_ProFileCustomLightInfoSelectAll(storePaths().profile.constData(),
                                                                        number(profile).constData(),
                                                                        number(scheme).constData(), keys),
                             "read a custom-light scheme");
}
