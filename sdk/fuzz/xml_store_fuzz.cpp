// libFuzzer target over the XML store's parsers: the store file reader, the
// reader of an exported profile (the import path) and the reader of the
// default custom-light lists.
//
// Whatever the store reader accepts must write back and read again to the
// very same document: a file the store can read is a file it can keep.

#include "xml/XmlStoreModel.h"
#include "xml/XmlStoreOps.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace DrovikXml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    StoreDocument document;
    QString error;
    bool tooNew = false;
    QStringList skipped;
    if (readDocument(bytes, &document, &error, &tooNew, &skipped)) {
        const QByteArray written = writeDocument(document);
        StoreDocument again;
        QStringList skippedAgain;
        if (!readDocument(written, &again, &error, &tooNew, &skippedAgain)) {
            std::fprintf(stderr, "written document does not read back: %s\n", qPrintable(error));
            std::abort();
        }
        if (!skippedAgain.isEmpty()) {
            std::fprintf(stderr, "written document has invalid records: %s\n", qPrintable(skippedAgain.first()));
            std::abort();
        }
        if (writeDocument(again) != written) {
            std::fprintf(stderr, "document changed on a second round trip\n");
            std::abort();
        }
    }

    // An exported profile is taken whole or refused with a named problem;
    // what it takes is one profile within the store's own checks: known
    // binding types, each key once, the binding limits, and the macros and
    // advanced keys it carries each once and within their stores' limits.
    for (int index : {-1, 0, 1, 2}) {
        ExportedProfile exported;
        ReadProblem problem;
        if (!readExportedProfile(bytes, index, &exported, &problem)) {
            if (problem.kind == DROVIK_IMPORT_PROBLEM_NONE || problem.detail.isEmpty()) {
                std::fprintf(stderr, "an import is refused without a named problem\n");
                std::abort();
            }
            continue;
        }
        QSet<int> keys;
        QMap<int, int> keysOfType;
        for (const Binding &binding : qAsConst(exported.profile.bindings)) {
            if (!checkBinding(binding).isEmpty() || !isKnownBindingType(binding.type)
                || keys.contains(binding.keyCode)) {
                std::fprintf(stderr, "an imported binding fails the store's own checks\n");
                std::abort();
            }
            keys.insert(binding.keyCode);
            const int limit = drovikXmlBindingLimit(binding.type);
            if (limit >= 0 && ++keysOfType[binding.type] > limit) {
                std::fprintf(stderr, "an imported profile binds more keys to type %d than a profile may\n",
                             binding.type);
                std::abort();
            }
        }
        QSet<int> macros, seniorKeys;
        for (const Macro &macro : qAsConst(exported.macros))
            macros.insert(macro.index);
        for (const SeniorKey &key : qAsConst(exported.seniorKeys))
            seniorKeys.insert(key.id);
        if (macros.size() != exported.macros.size() || exported.macros.size() > DROVIK_XML_MAX_MACROS
            || seniorKeys.size() != exported.seniorKeys.size()
            || exported.seniorKeys.size() > DROVIK_XML_MAX_SENIOR_KEYS) {
            std::fprintf(stderr, "an import carries a record twice or beyond its store's limit\n");
            std::abort();
        }
    }

    QVector<CustomLightKey> keys;
    QStringList skippedKeys;
    for (int scheme : {0, 1}) {
        keys.clear();
        if (readCustomLightList(bytes, scheme, &keys, &error, &skippedKeys)) {
            for (const CustomLightKey &key : qAsConst(keys)) {
                if (!checkCustomLightKey(key).isEmpty()) {
                    std::fprintf(stderr, "a default-list key fails the store's own checks\n");
                    std::abort();
                }
            }
        }
    }
    return 0;
}
