#include "deviceBase/keyBindingLookup.h"

#include "drovikSdkXml.h"

#include <cstring>

namespace {

template <size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

} // namespace

KeyBindingLookup storeKeyBindingLookup()
{
    return [](const QString &profilePath, int profileIndex, int keyCode, KeyTipBinding *binding) {
        *binding = KeyTipBinding();
        if (profilePath.isEmpty())
            return;
        // The store answers from its in-memory copy of the profile file, so
        // asking on every hover does not read the file again.
        keyCustomEventInfo info;
        std::memset(&info, 0, sizeof info);
        std::strcpy(info.head, "-1");
        std::strcpy(info.typeCode, "-1");
        const QByteArray path = profilePath.toLocal8Bit();
        const QByteArray index = QByteArray::number(profileIndex);
        const QByteArray code = QByteArray::number(keyCode);
        if (CDrovikXML_SelectProFileKeyOperateInfo(path.constData(), index.constData(), code.constData(), &info) != 0)
            return;
        binding->head = fieldText(info.head);
        binding->typeCode = fieldText(info.typeCode);
        binding->subCode = fieldText(info.subCode);
        binding->value = fieldText(info.value);
    };
}
