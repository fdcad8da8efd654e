// libFuzzer target over the XML store's parsers: the store file reader, the
// reader of an exported profile (the import path) and the reader of the
// default custom-light lists.
//
// Whatever the store reader accepts must write back and read again to the
// very same document: a file the store can read is a file it can keep.

#include "xml/XmlStoreModel.h"
#include "xml/XmlStoreOps.h"

#include <QByteArray>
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

    Profile profile;
    QString model;
    for (int index : {0, 1, 2}) {
        if (readExportedProfile(bytes, index, &profile, &model, &error)) {
            for (const Binding &binding : qAsConst(profile.bindings)) {
                if (!checkBinding(binding).isEmpty()) {
                    std::fprintf(stderr, "an imported binding fails the store's own checks\n");
                    std::abort();
                }
            }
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
