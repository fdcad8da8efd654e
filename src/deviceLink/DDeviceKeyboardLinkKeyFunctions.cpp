// Key functions the keyboard cannot carry out itself: for a key bound to a
// text, a profile switch or an application the keyboard reports the press
// (reply 0x20); the link reads the key's binding from the profile and the
// computer does the rest. The text typed is never logged.

#include "deviceLink/DDeviceKeyboardLink.h"

#include "keyBindings/launchTarget.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QFileInfo>

namespace {

constexpr int kDefaultLayer = 0x58;
constexpr int kFnLayer = 0x63;

} // namespace

QString DDeviceKeyboardLink::keyFunctionProfileFile(int layer) const
{
    if (layer != kDefaultLayer && layer != kFnLayer)
        return m_profileXmlPath;
    const QString folder = QFileInfo(m_profileXmlPath).path();
    return folder + QLatin1Char('/')
           + QLatin1String(layer == kDefaultLayer ? "appProfile_Default.xml" : "appProfile_FN.xml");
}

void DDeviceKeyboardLink::intoKeyCustomEvent_0x20(const Report &report)
{
    const int type = quint8(report.at(6));
    const int layer = quint8(report.at(8));
    const int key = quint8(report.at(9));
    const int state = quint8(report.at(10));
    qDebug().noquote() << "***typeSel:" << type << " typeIndex:" << layer << " keyCode:" << key
                       << " keyStatusFg:" << state;
    if (state == 0)
        return; // every function acts on the press
    if (m_profileXmlPath.isEmpty()) {
        qDebug() << "Key function not carried out: no profile is open";
        return;
    }

    const keyFunctionBinding binding = store()->keyBinding(keyFunctionProfileFile(layer), m_currentProfileIndex, key);
    switch (static_cast<keyBindingTypeCode>(binding.type)) {
    case keyBindingTypeCode::Disable:
        onDisableKeyFunction(binding, state);
        break;
    case keyBindingTypeCode::Text:
        onTextKeyFunction(binding, state);
        break;
    case keyBindingTypeCode::SwitchProfile:
        onSwitchProfileKeyFunction(binding, state);
        break;
    case keyBindingTypeCode::LaunchApplication:
        onLaunchApplicationKeyFunction(binding, state);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::onDisableKeyFunction(const keyFunctionBinding &, int)
{
    // A disabled key does nothing on the computer.
}

void DDeviceKeyboardLink::onTextKeyFunction(const keyFunctionBinding &binding, int)
{
    if (!keyFunctionHost()->pasteText(QString::fromUtf8(binding.value)))
        qDebug() << "Text key: the text could not be typed";
}

void DDeviceKeyboardLink::onSwitchProfileKeyFunction(const keyFunctionBinding &binding, int)
{
    bool ok = false;
    const int index = binding.value.trimmed().toInt(&ok, 10);
    emit sigCustomEventChangProfile(ok ? index : 0);
}

void DDeviceKeyboardLink::onLaunchApplicationKeyFunction(const keyFunctionBinding &binding, int)
{
    // The value is one path: a program is started with no arguments, a
    // file, a folder or a web address goes to the desktop's handler, and
    // anything else starts nothing. Every press says in the log what it did.
    const QString value = QString::fromUtf8(binding.value);
    const launchTarget target = launchTarget::fromValue(value);
    DKeyFunctionHost *host = keyFunctionHost();
    QUrl url;
    switch (target.kind) {
    case launchTarget::Invalid:
        qDebug().noquote() << "Launch key: not started:" << target.problem << "- value:" << value;
        return;
    case launchTarget::WebAddress:
        url = target.url;
        break;
    case launchTarget::Program:
        if (host->startProgram(target.path)) {
            qDebug().noquote() << "Launch key: started" << target.path;
            return;
        }
        // A file that cannot be run as a program (no format the system
        // runs) is opened like any other file.
        qDebug().noquote() << "Launch key: could not start" << target.path << "- opening it instead";
        url = QUrl::fromLocalFile(target.path);
        break;
    case launchTarget::Document:
        url = QUrl::fromLocalFile(target.path);
        break;
    }
    if (host->openUrl(url))
        qDebug().noquote() << "Launch key: opened" << url.toDisplayString();
    else
        qDebug().noquote() << "Launch key: no program opened" << url.toDisplayString();
}
