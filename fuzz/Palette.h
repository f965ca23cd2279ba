#pragma once

#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourcePageListData.h"

/// The source ids of the things of the editor's palette, in its order.
inline Script::List<int> PaletteSources() {
    Script::List<int> sources;
    for (const auto& entry :
         Script::DataConfigManager::GetInstance()->GetEditSourcePageListData()->SourceList)
        if (!entry->IsEmpty()) sources.push_back(entry->SrcId);
    return sources;
}
