#pragma once
// Records of the profile store as tests fill them: a macro event and an
// advanced key with the editor's default travel and timing values.

#include "drovikSdkXml.h"

#include <cstdio>
#include <cstring>

namespace storeRecords {

inline macroEventInfoStu macroEvent(int mark, int delay, const char *type, int code, const char *name,
                                    const char *direction)
{
    macroEventInfoStu e;
    std::memset(&e, 0, sizeof e);
    std::snprintf(e.mark, sizeof e.mark, "%d", mark);
    std::snprintf(e.delay, sizeof e.delay, "%d", delay);
    std::snprintf(e.type, sizeof e.type, "%s", type);
    std::snprintf(e.keyCode, sizeof e.keyCode, "%d", code);
    std::snprintf(e.codeName, sizeof e.codeName, "%s", name);
    std::snprintf(e.operateExplain, sizeof e.operateExplain, "%s", direction);
    return e;
}

// Type 1 dynamic keystroke ("DKS<id>"), 2 mod-tap ("MT<id>"), 3 toggle
// ("TGL<id>").
inline seniorKeyInfoStu seniorKey(int id, int type, const char *k1 = "", const char *k2 = "", const char *k3 = "",
                                  const char *k4 = "")
{
    seniorKeyInfoStu key;
    std::memset(&key, 0, sizeof key);
    key.id = id;
    std::snprintf(key.name, sizeof key.name, "%s%d", type == 1 ? "DKS" : type == 2 ? "MT" : "TGL", id);
    key.type = type;
    std::snprintf(key.keys[0], sizeof key.keys[0], "%s", k1);
    std::snprintf(key.keys[1], sizeof key.keys[1], "%s", k2);
    std::snprintf(key.keys[2], sizeof key.keys[2], "%s", k3);
    std::snprintf(key.keys[3], sizeof key.keys[3], "%s", k4);
    const int defaults[6] = {15, 30, 30, 15, 150, 0};
    for (int i = 0; i < 6; ++i)
        key.values[16 + i] = defaults[i];
    return key;
}

} // namespace storeRecords
