/*
 * Fills the configured, custom and favourite pages and carries out deletions on the last two. Each
 * handle reads its records from the configuration, the custom images, the level or local storage,
 * and gives them to the inherited Show, which makes the entries. Favourites live in two stores:
 * custom images are marked in the user's image data, and everything else is kept by source id in
 * the favourites file, so listing, adding and deleting deal with both.
 */
#include "editor/palette/SourceHandles.h"

#include "editor/palette/ConstDataPageID.h"
#include "editor/palette/CustomImages.h"
#include "editor/palette/PhotoBlocks.h"
#include "levels/LevelManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/CustomEditSourceListData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PaletteUserData.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

Ptr<EditSourcePageListData> Pages() { return DataConfigManager::GetInstance()->GetEditSourcePageListData(); }

Ptr<FavoritesUserData> ReadFavorites() {
    return LocalStorageManager::GetInstance()->GetUserData<FavoritesUserData>(
        LocalStorageFileName::FavoritesDataFile);
}

void Save(const Ptr<FavoritesUserData>& favorites) {
    LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::FavoritesDataFile, favorites);
}

// The change is passed as a member pointer, so that adding and deleting both end in the same save.
void ChangeFavoriteImage(void (UserCustomImageData::*change)(int), const EditSourcePageItemData& entry) {
    const Ptr<UserCustomImageData> images = CustomImages();
    (*images.*change)(ImageIdOf(entry));
    images->Save();
}

} // namespace

void SourceConfigurationHandle::Show(int pageId) {
    // The base's Show is named in full because the overloads of this class hide it. A missing page
    // adds no entries.
    if (const Ptr<EditSourcePageData> page = Pages()->GetPageData(pageId))
        for (const Record& record : page->Data) SourceConvertHandle::Show(record);
}

void SourceConfigurationHandle::Show(std::span<const int> pageIds) {
    for (const int pageId : pageIds) Show(pageId);
}

void SourceConfigurationHandle::ShowAll() {
    const List<int> pageIds = Pages()->GetPageNumList();
    // With page ids 0, 1 and 2 this shows 1 and 2. The check is needed because subspan(1) of an
    // empty span is undefined.
    if (!pageIds.empty()) Show(std::span(pageIds).subspan(1));
}

void SourceCustomImageHandle::ReloadData() {
    for (const auto& image : CustomImages()->GetResourceDatas()) Show(EntryFor(*image));
    for (const Record& photo : PhotoBlocks::Entries()) Show(photo);

    const LevelHandlerBase* level = LevelManager::GetInstance()->GetLevelHandler();
    const Ptr<LevelCustomBlock> blocks = level ? level->GetCustomBlockData() : nullptr;
    // Images and photo blocks are already listed by now; only the voices depend on a level that
    // has custom block data.
    if (!blocks) return;
    const auto sources = DataConfigManager::GetInstance()->GetConfigData<CustomEditSourceListData>(
        "edit_source_custom_page_list");
    // The configuration supplies the audio sources and the level's VoiceBlock picks among them:
    // with 5 and 6 configured and only 6 in the level, one entry is made, for 6.
    for (const auto& source : sources->GetEditSourceItemDatasByType(CustomEditSourceType::Audio)) {
        if (!blocks->VoiceBlock.Contains(source->SrcId)) continue;
        const auto entry = Make<EditSourcePageItemData>();
        entry->PageId = ConstDataPageID::CUSTOM_PAGE_ID;
        entry->SrcId = source->SrcId;
        entry->Thumb = source->Thumb;
        // Delete tells a voice from an image by this type.
        entry->type = CustomType::Voice;
        entry->levelMode = static_cast<LevelModeSupport>(~0); // Every mode.
        Show(entry);
    }
}

void SourceCustomImageHandle::Delete(Record record) {
    // Photo blocks are looked up before the type is tested, because below this line whatever is
    // not a voice is treated as a custom image.
    if (PhotoBlocks::Has(*record)) return PhotoBlocks::Delete(*record);
    if (record->type != CustomType::Voice) {
        // Objects placed since the last save show the picture too, and must keep it.
        LevelManager::GetInstance()->HoldCustomImages();
        return CustomImages()->DeleteResource(ImageIdOf(*record));
    }
    LocalLevelHandler& level = *LevelManager::GetInstance()->GetLocalLevelHandler();
    const Ptr<LevelCustomBlock> blocks = level.GetCustomBlockData();
    blocks->RemoteItemBySrcId(record->SrcId);
    level.SaveCustomBlockData(blocks);
}

void SourceCustomImageHandle::CheckCancelSelect() {
    SourceConvertHandle::CheckCancelSelect();
    // The pick is read after the base has run, since the base may have dropped it already.
    const auto image = PickedRecord() ? ImageOf(*PickedRecord()) : nullptr;
    if (image && image->type == ModelType::Boss) SetEmpty();
}

void SourceFavoritesHandle::ReloadData() {
    const Ptr<FavoritesUserData> favorites = ReadFavorites();
    for (const Record& record : favorites->datas) Show(record);
    for (const auto& image : CustomImages()->GetFavoriteDatas()) Show(EntryFor(*image));
}

// An entry that is already a favourite only brings up a prompt, so repeated calls store no
// duplicate.
void SourceFavoritesHandle::Add(Record record) {
    // Favourites belong to the account, and a photo block to one level.
    if (PhotoBlocks::Has(*record)) return;
    // A custom image is a favourite by its image, which may share its source id with a plain entry.
    const bool isImage = record->type == CustomType::Image;
    const Ptr<FavoritesUserData> favorites = ReadFavorites();
    // If a plain entry with source 7 is stored, an image whose source is also 7 can still be
    // added, as only its image id is looked up.
    if (isImage ? CustomImages()->IsFavorite(ImageIdOf(*record))
                : static_cast<bool>(favorites->GetData(record->SrcId)))
        return PromptText::ShowWithKey("source_page_fav_existed", PromptTextPosition::Down);
    PromptText::ShowWithKey("source_page_fav_success", PromptTextPosition::Down);
    if (isImage) return ChangeFavoriteImage(&UserCustomImageData::AddFavorite, *record);
    favorites->datas.push_back(record);
    Save(favorites);
}

void SourceFavoritesHandle::Delete(Record record) {
    if (record->type == CustomType::Image) {
        // As off the resource bar: objects placed since the last save show the picture too, and keep it.
        LevelManager::GetInstance()->HoldCustomImages();
        return ChangeFavoriteImage(&UserCustomImageData::DeleteFavorite, *record);
    }
    const Ptr<FavoritesUserData> favorites = ReadFavorites();
    // The favourites have just been read from storage, so the record is found by source id and not
    // by the pointer passed in. When nothing is removed, nothing is saved.
    if (const Record stored = favorites->GetData(record->SrcId); stored && favorites->datas.Remove(stored))
        Save(favorites);
}

} // namespace Script
