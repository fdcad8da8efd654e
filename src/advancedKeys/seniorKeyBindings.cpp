/*
 * Counts the bindings that point at one advanced key by reading both profile files of a keyboard
 * anew on each call. Type code and value are compared as text, so the two numbers are turned into
 * strings once, before the loops.
 */
#include "advancedKeys/seniorKeyBindings.h"

#include "drovikSdkXml.h"

#include <QFile>
#include <QFileInfo>

#include <list>

namespace seniorKey {

int boundKeyCount(const QString &deviceDir, int id)
{
    if (deviceDir.isEmpty())
        return 0;
    int count = 0;
    const std::string type = std::to_string(int(keyBindingTypeCode::SeniorKeys));
    const std::string value = std::to_string(id);
    for (const char *file : {"/appProfile_Default.xml", "/appProfile_FN.xml"}) {
        const QString path = deviceDir + QLatin1String(file);
        if (!QFileInfo::exists(path))
            continue;
        const QByteArray local = QFile::encodeName(path);
        std::list<profileNodeInfoStu> profiles;
        // A file or profile that cannot be read is skipped and the count goes on, so 0 does not
        // prove that no key is bound.
        if (!CDrovikXML_SelectProFileAllNodes(local.constData(), &profiles))
            continue;
        for (const profileNodeInfoStu &profile : profiles) {
            std::list<profileKeyInfoStu> bindings;
            if (!CDrovikXML_ProFileKeyInfoSelectAll(local.constData(), profile.index.c_str(), &bindings))
                continue;
            for (const profileKeyInfoStu &binding : bindings) {
                // Each match counts, so one key bound in two profiles adds 2.
                if (binding.typeCode == type && binding.value == value)
                    ++count;
            }
        }
    }
    return count;
}

} // namespace seniorKey
