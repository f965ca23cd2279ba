/*
 * Finds the text by which a player knows a source, going from the most specific to the most
 * general. `SourceName` tries the palette entry's own name, then the player's pictures, then the
 * source's type, and ends with a text that shows the bare id, so it has an answer for unknown ids
 * too.
 */
#include "shell/config/SourceNames.h"

#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/CustomModelListConfigData.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/EditSourcePageListData.h"

namespace Script {

using engine::Localization;

std::string SizeInCells(float width, float height) {
    return fmt::format("{} × {}", engine::unicode::FormatFloat(width), engine::unicode::FormatFloat(height));
}

std::string ModelKindName(ModelType kind) {
    switch (kind) {
    case ModelType::Boss: return Localization::Translate("custom_module_boss");
    case ModelType::Decorte: return Localization::Translate("custom_module_decorte");
    case ModelType::Physics: return Localization::Translate("custom_module_physics");
    }
    // Reached only by a value outside the three kinds, which gets an empty name. Without a
    // `default`, compilers can warn when a new kind has no case.
    return {};
}

std::string SourceName(int srcId) {
    const DataConfigManager& tables = *DataConfigManager::GetInstance();
    // An entry without a name key counts as not found and falls through to the searches below.
    if (const Ptr<EditSourcePageItemData> entry = tables.GetEditSourcePageListData()->FindItemData(srcId);
        entry && !entry->NameKey.empty())
        return Localization::Translate(entry->NameKey);
    // The palette lists a player's pictures, recordings and groups under the player's own names, and the
    // start not at all.
    for (const Ptr<CustomModelItem>& model : tables.GetCustomModelListConfigData()->datas)
        if (model->relativeId == srcId)
            return Localization::Translate("source_name_picture", {"kind", ModelKindName(model->type)});
    // Asked for last, as this table isn't among those kept at hand but is loaded at its first use.
    const Ptr<EditSourceItemData> source =
        tables.GetConfigData<EditSourceListData>(ConfigDataName::EditSourceListData)
            ->GetEditSourceItemData(srcId);
    if (source && source->Type == ObjectType::GroupBlock) return Localization::Translate("source_name_group");
    if (source && source->Type == ObjectType::EditStartPoint)
        return Localization::Translate("source_name_start");
    if (source && source->Type == ObjectType::Voice) return Localization::Translate("source_name_voice");
    // Another version's, or none.
    return Localization::Translate("source_name_unknown", {"id", std::to_string(srcId)});
}

} // namespace Script
