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
    const QString value = QString::fromUtf8(binding.value);
    const launchTarget target = launchTarget::fromValue(value);
    DKeyFunctionHost *host = keyFunctionHost();
    switch (target.kind) {
    case launchTarget::WebAddress:
        if (!host->openUrl(target.url))
            qDebug().noquote() << "Launch key: no program opened the web address" << target.url.toDisplayString();
        return;
    case launchTarget::Program:
        // A program is started directly; one that cannot be started (and
        // has no arguments to lose) goes to the desktop's handler.
        if (host->startProgram(target.path, target.arguments))
            return;
        if (!target.arguments.isEmpty()) {
            qDebug().noquote() << "Launch key: could not start" << target.path;
            return;
        }
        break;
    case launchTarget::Document:
        break;
    case launchTarget::Invalid:
        qDebug().noquote() << "Launch key:" << target.problem << "-" << value;
        return;
    }
    if (!host->openUrl(QUrl::fromLocalFile(target.path)))
        qDebug().noquote() << "Launch key: could not open" << target.path;
}
