#pragma once

#include "shell/game/HotKeyActionDefine.h"
#include "shell/storage/UserStorageData.h"

namespace Script {

/// Key names, as the keyboard input reports them.
using HotKeyList = List<NullableString>;
using HotKeyTable = Map<HotKeyActionDefine, HotKeyList>;

struct HotKeyUserData : UserStorageData {
    HotKeyTable GameKeyLists;
    HotKeyTable EditorKeyLists;
    HotKeyTable SystemKeyLists;

    static void Describe(engine::Type<HotKeyUserData>& type);
};

} // namespace Script
