// A second process writing to a store file, as a second copy of the program
// on the same home would: binds `count` keys, one write each, starting at
// key code `first`, with a text value of `valueBytes` bytes (default: a
// short remap). With a count of 0 it only reads the file; with -1 it makes
// a new profile file holding profile 1.
//   store_writer <profile file> <first key code> <count> [valueBytes]
// Prints the number of writes that failed (or, when reading, the number of
// keys bound in profile 1); exits 0 when none failed, 3 when the file
// cannot be read.

#include "drovikSdkXml.h"

#include <QByteArray>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <list>

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: store_writer <profile file> <first key code> <count> [valueBytes]\n");
        return 2;
    }
    const int first = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    const int valueBytes = argc == 5 ? std::atoi(argv[4]) : 0;
    if (count < 0)
        return CDrovikXML_CreateXMLFile(argv[1]) == 0 && CDrovikXML_CreateProFileXmlParentNode(argv[1], "1", "P", 0) == 0
                       && CDrovikXML_ModifyXMLFileProfileIndex(argv[1], 1) == 0
                   ? 0
                   : 1;
    if (count == 0) {
        std::list<profileNodeInfoStu> nodes;
        if (!CDrovikXML_SelectProFileAllNodes(argv[1], &nodes))
            return 3;
        int bound = 0;
        for (const char *type : {"0", "6"})
            bound += std::max(0, CDrovikXML_GetProFileBindingEventKeysNum(argv[1], "1", type));
        std::printf("%d\n", bound);
        return 0;
    }
    const QByteArray value = valueBytes > 0 ? QByteArray(valueBytes, 'v') : QByteArray("4");
    const char *type = valueBytes > 0 ? "6" : "0";
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray key = QByteArray::number(first + i);
        if (CDrovikXML_AddProFileMacroWithKeyInfoItem(argv[1], "1", key.constData(), "K", type, "1", "1",
                                                      value.constData())
            != 0)
            ++failed;
    }
    std::printf("%d\n", failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}
