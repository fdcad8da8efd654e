/*
 * Finds the profile files of the keyboards and takes a deleted macro out of them through the
 * profile store calls. profileFilesUnder supplies the paths, and freeKeysOfMacro walks files, then
 * profiles, then bindings, deleting each match where it finds it. A failure is noted in
 * Outcome::problems and the walk goes on, so one bad file or profile does not keep the others from
 * being freed.
 */
#include "macro/macroBindings.h"

#include "drovikSdkXml.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <list>

namespace macroBindings {

namespace {

// The type code that marks a binding as a macro; the value of such a binding is then the macro's
// index.
constexpr int kMacroType = 1;

} // namespace

QStringList profileFilesUnder(const QString &userConfigDir)
{
    static const QStringList names = {QStringLiteral("appProfile_Default.xml"), QStringLiteral("appProfile_FN.xml"),
                                      QStringLiteral("appProfile_Magnetic.xml")};
    QStringList files;
    if (userConfigDir.isEmpty())
        return files;
    // NoSymLinks leaves out linked files, and without the FollowSymlinks flag the iterator does
    // not descend into linked folders.
    QDirIterator it(userConfigDir, names, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isFile())
            files << QDir::cleanPath(path);
    }
    // The iterator promises no order; sorting makes the order of changes and reports repeatable.
    files.sort();
    return files;
}

Outcome freeKeysOfMacro(const QStringList &profileFiles, int macro)
{
    // The store keeps its fields as text, so the macro number is turned into text once and
    // compared as such: macro 7 matches the value "7" but not "07". Its copy in a profile is
    // looked up by "7" and the node name "Macro7".
    Outcome outcome;
    const std::string value = std::to_string(macro);
    const std::string type = std::to_string(kMacroType);
    const QByteArray number = QByteArray::number(macro);
    const QByteArray nodeName = "Macro" + number;
    for (const QString &path : profileFiles) {
        const QByteArray file = QFile::encodeName(path);
        std::list<profileNodeInfoStu> profiles;
        if (!CDrovikXML_SelectProFileAllNodes(file.constData(), &profiles)) {
            outcome.problems << QStringLiteral("%1 cannot be read").arg(path);
            continue;
        }
        for (const profileNodeInfoStu &profile : profiles) {
            std::list<profileKeyInfoStu> bindings;
            if (!CDrovikXML_ProFileKeyInfoSelectAll(file.constData(), profile.index.c_str(), &bindings)) {
                outcome.problems << QStringLiteral("profile %1 of %2 cannot be read").arg(profile.index.c_str(), path);
                continue;
            }
            for (const profileKeyInfoStu &binding : bindings) {
                // Both tests are needed: the same value under another type code is not a macro
                // binding.
                if (binding.typeCode != type || binding.value != value)
                    continue;
                if (CDrovikXML_DeleteProFileMacroWithKeyInfoItem(file.constData(), profile.index.c_str(),
                                                                 binding.keyCode.c_str(), binding.keyName.c_str())
                    != 0) {
                    outcome.problems << QStringLiteral("key %1 of profile %2 of %3 stays bound")
                                            .arg(binding.keyCode.c_str(), profile.index.c_str(), path);
                    // A key that stays bound is not listed as freed; the remaining keys and the
                    // macro's copy are still handled.
                    continue;
                }
                outcome.freed << FreedKey{path, QByteArray(profile.index.c_str()).toInt(),
                                          QByteArray(binding.keyCode.c_str()).toInt()};
            }
            if (CDrovikXML_DeleteProFileBindMacroNode(file.constData(), profile.index.c_str(), number.constData(),
                                                      nodeName.constData())
                != 0)
                outcome.problems << QStringLiteral("the copy of the macro stays in profile %1 of %2")
                                        .arg(profile.index.c_str(), path);
        }
    }
    return outcome;
}

} // namespace macroBindings
