/*
 * Makes palette entries of the photos and albums stored with a local level, and deletes them from
 * it. The entries share the number of one physics block, so the photo's own number travels in the
 * parameters, from EntryOfPhoto to Delete.
 */
#include "editor/palette/PhotoBlocks.h"

#include "editor/palette/ConstDataPageID.h"
#include "levels/LevelManager.h"
#include "levels/files/LocalLevelHandler.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/CustomModelListConfigData.h"

namespace Script {
namespace {

const LocalLevelHandler& Level() { return *LevelManager::GetInstance()->GetLocalLevelHandler(); }

Ptr<EditSourcePageItemData> EntryOfPhoto(const CustomBlockSaveItem& photo) {
    // The first physics block stands for every photo and lends it its number and level modes. The
    // list must not be empty.
    const Ptr<CustomModelItem> block =
        DataConfigManager::GetInstance()->GetCustomModelListConfigData()->GetPhysicsData()[0];
    const auto entry = Make<EditSourcePageItemData>();
    entry->PageId = ConstDataPageID::CUSTOM_PAGE_ID;
    entry->type = CustomType::Other;
    entry->SrcId = block->RelativeID();
    entry->levelMode = block->levelMode;
    entry->Thumb = photo.FileName;
    entry->parameters = photo.SrcId;
    return entry;
}

} // namespace

List<Ptr<EditSourcePageItemData>> PhotoBlocks::Entries() {
    List<Ptr<EditSourcePageItemData>> entries;
    // Only when the open level is the local one. For another kind of level the list stays empty.
    const Ptr<LevelCustomBlock> table =
        LevelManager::GetInstance()->GetLevelHandler() == &Level() ? Level().GetCustomBlockData() : nullptr;
    if (!table) return entries;
    for (const auto* blocks : {&table->PhotoBlock, &table->AlbumBlock})
        for (const CustomBlockSaveItem& photo : blocks->Values()) entries.push_back(EntryOfPhoto(photo));
    return entries;
}

bool PhotoBlocks::Has(const EditSourcePageItemData& entry) {
    return entry.PageId == ConstDataPageID::CUSTOM_PAGE_ID && entry.type == CustomType::Other;
}

// The picture's file name without folder and extension: "a/b.png" gives "b".
std::string PhotoBlocks::SkinName(const EditSourcePageItemData& entry) {
    return std::filesystem::path(std::string(entry.Thumb)).stem();
}

void PhotoBlocks::Delete(const EditSourcePageItemData& entry) {
    const Ptr<LevelCustomBlock> table = Level().GetCustomBlockData();
    if (!table) return;
    // The cast throws unless the parameters hold an int, so the entry must be one for which Has is
    // true.
    table->RemoteItemBySrcId(std::any_cast<int>(entry.parameters));
    // The removal changes only the table in hand until it is saved here.
    Level().SaveCustomBlockData(table);
}

} // namespace Script
