/*
 * Shows one palette tile and reports what the pointer does to it. SetData and SetSprite put it in
 * one of its states, and UpdateView derives the toggle, picture, badge and tooltip data from the
 * record. Pictures of the game's own are loaded at once, while those of players arrive later
 * through a task that the tile keeps and stops when its record changes. Picks go out through
 * ClickEvent and CancleEvent, driven by the toggle alone.
 */
#include "editor/palette/PCResourceDragItem.h"

#include "core/application/GameApplication.h"
#include "core/resources/GameResourceConfig.h"
#include "core/utils/ImageUtil.h"
#include "editor/palette/ConstDataPageID.h"
#include "editor/palette/CustomImages.h"
#include "editor/palette/Tips.h"
#include "engine/base/Platform.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "levels/files/LevelSourceHandler.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/SourceNames.h"
#include "shell/config/tables/ResourcesConfigData.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {
namespace {

using engine::Localization;

/// Empty for a source that has no resource.
std::string SizeTextOf(int srcId) {
    // The size comes from the resource table by source number, which is why UpdateView does not
    // ask it for groups.
    const auto resource = GameApplication::Current()
                              .GameApplicationConfig()
                              ->GameResourceConfigData->ObjectResourceData.ValueOr(srcId);
    return resource ? SizeInCells(resource->GetSize().x, resource->GetSize().y) : "";
}

} // namespace

void PCResourceDragItem::Describe(engine::Type<PCResourceDragItem>& type) {
    type.Field("DragImage", &PCResourceDragItem::DragImage)
        .Field("typeImage", &PCResourceDragItem::typeImage)
        .Field("toggle", &PCResourceDragItem::toggle)
        .Field("physicTypeSprite", &PCResourceDragItem::physicTypeSprite)
        .Field("decorateTypeSprite", &PCResourceDragItem::decorateTypeSprite)
        .Field("bossTypeSprite", &PCResourceDragItem::bossTypeSprite);
}

void PCResourceDragItem::OnCreated() { toggle->onValueChanged += {this, &PCResourceDragItem::OnValueChange}; }

void PCResourceDragItem::OnValueChange(bool on) {
    // Lighting a tile that has no record, or whose number is 0, counts as the end of a pick.
    on&& _itemData && _itemData->SrcId != 0 ? ClickEvent(this) : CancleEvent(this);
}

bool PCResourceDragItem::IsSelected() const { return toggle->IsOn(); }
void PCResourceDragItem::CloseToggle() { toggle->SetIsOn(false); }
void PCResourceDragItem::CloseToggleSilently() { toggle->SetIsOnSilently(false); }

// Clears all that an earlier use left, the button flag and the greying included, so a tile can be
// reused without other preparation.
void PCResourceDragItem::SetData(Ptr<EditSourcePageItemData> data) {
    _itemData = std::move(data);
    _isSpecialBtn = false;
    SetUsable(true);
    UpdateView();
}

void PCResourceDragItem::SetUsable(bool usable) {
    // The entry's toggle is never lit for a button, and the kit's disabled controls fade to this.
    constexpr float kGreyed = 0.4f;
    const Ref<engine::CanvasGroup> group = Owner()->GetComponent<engine::CanvasGroup>();
    // The canvas group is added on the first greying. A tile without one is already at full
    // strength.
    if (usable && !group) return;
    (group ? group : Owner()->AddComponent<engine::CanvasGroup>())->SetAlpha(usable ? 1 : kGreyed);
}

void PCResourceDragItem::SetSprite(Ptr<engine::Sprite> sprite, const std::string& tip) {
    // This has to come first: it hides the tile and clears the button flag, both of which are set
    // again below.
    Reset();
    _editSourceData = {nullptr, "", tip, tip.empty() ? "" : tip + "_about"};
    DragImage->SetSprite(std::move(sprite));
    DragImage->Owner()->SetActive(true);
    Owner()->SetActive(true);
    _isSpecialBtn = true;
}

// Brings the whole tile in line with _itemData, which SetData has already replaced. Listeners of
// CancleEvent that are called from here therefore see the new record, or none.
void PCResourceDragItem::UpdateView() {
    const bool isSource = _itemData && !_itemData->IsEmpty();
    if (!isSource) CloseToggle();
    toggle->SetInteractable(isSource);
    Owner()->SetActive(isSource);
    typeImage->Owner()->SetActive(false);
    // Stops the picture of the previous record, which could otherwise arrive late and cover the
    // new one.
    _showingThumbnail.Stop();
    const bool withThumbnail = isSource && ShowThumbnail();
    // The old sprite is dropped, since ShowTips would hand it to the tooltip as the icon.
    if (!withThumbnail) DragImage->SetSprite(nullptr);
    DragImage->Owner()->SetActive(withThumbnail);
    if (!isSource) return;
    ShowBadge();
    // A kept or bought group is numbered only within its page.
    _editSourceData = {nullptr, IsGroup() ? "" : SizeTextOf(static_cast<int>(_itemData->SrcId)),
                       _itemData->NameKey, _itemData->DescriptionKey};
}

// Needs a record: callers check _itemData first.
bool PCResourceDragItem::IsGroup() const {
    return _itemData->PageId == ConstDataPageID::LIBRARIES ||
           _itemData->PageId == ConstDataPageID::STORE_PAGE_ID;
}

// Gives the path by page and kind. Groups look in the user's image folder, a custom module in the
// local levels' folder, and a custom image's Thumb is already the path. Custom voices use the
// record's own ThumbPath, as do the entries of the remaining pages. An empty result means that no
// path could be made.
std::string PCResourceDragItem::ThumbnailPath() const {
    const EditSourcePageItemData& entry = *_itemData;
    // The names of bought groups' pictures come from other players.
    if (IsGroup())
        return JoinInside(LocalStorageManager::GetInstance()->GetUserImagePath(), entry.Thumb).value_or("");
    if (entry.PageId != ConstDataPageID::CUSTOM_PAGE_ID || entry.type == CustomType::Voice)
        return entry.ThumbPath();
    if (entry.type == CustomType::Other)
        return LevelSourceHandler(LevelType::Local, "").GetImagePath(entry.Thumb);
    return entry.type == CustomType::Image ? std::string(entry.Thumb) : "";
}

bool PCResourceDragItem::ShowThumbnail() {
    const std::string path = ThumbnailPath();
    const bool isCustom = _itemData->PageId == ConstDataPageID::CUSTOM_PAGE_ID;
    // Custom voices take this branch too, as their picture is not made by a player.
    if (!IsGroup() && !(isCustom && _itemData->type != CustomType::Voice)) {
        // The game's own art.
        if (!engine::Files::Exists(path)) return false;
        // Loaded before the call returns, so the result can tell whether there is a sprite.
        DragImage->SetSprite(ResourceModule::CreateSprite(ImageCacheType::SourceMaterial, path,
                                                          DragImage->Rectangle().LocalRect()));
        return static_cast<bool>(DragImage->GetSprite());
    }
    // A picture that a player made or another player sent, read aside as it comes into view. A custom
    // module's picture is drawn again as it changes.
    if (isCustom && _itemData->type == CustomType::Other) SentPictures::Forget(path);
    _showingThumbnail =
        SentPictures::Show(DragImage, path, ResourceModule::GetInternallySprite(kThumbnailPlaceholder));
    // True even while the picture is still being read, because the placeholder stands in for it
    // and the image must be active.
    return true;
}

// Relies on UpdateView having hidden the badge, so a record without a custom image needs nothing
// here. Any type other than boss and decoration gets the physics badge.
void PCResourceDragItem::ShowBadge() {
    const Ptr<UserCustomImageDataItem> image = ImageOf(*_itemData);
    if (!image) return;
    typeImage->SetSprite(image->type == ModelType::Boss
                             ? bossTypeSprite
                             : (image->type == ModelType::Decorte ? decorateTypeSprite : physicTypeSprite));
    typeImage->Owner()->SetActive(true);
}

// A left click matters here only for special buttons, since the toggle itself reports the pick of
// a source. A right click first closes the tip, then lights the tile, so that the source is picked
// before the menu opens.
void PCResourceDragItem::OnPointerClick(engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Left && _isSpecialBtn) onSpecialClick();
    if (event.button != engine::PointerButton::Right) return;
    CloseShared<Tips>();
    if (!OnRightClick || !_itemData) return;
    toggle->SetIsOn(true);
    OnRightClick(this);
}

void PCResourceDragItem::OnPointerEnter(engine::PointerEvent&) {
    // A phone has no pointer to rest on the entry: its finger does, for a long press, where a tap picks at
    // once and shows nothing.
    if (engine::Platform::Form() == engine::Form::Phone)
        return CallLater({this, &PCResourceDragItem::ShowTips}, kTipPress);
    ShowTips();
}

// Special buttons show a tip only if they were given a term. A source shows one of two panels:
// custom images have their own, and others need a name key.
void PCResourceDragItem::ShowTips() {
    // As far as it has been read by now.
    if (!_isSpecialBtn) _editSourceData.Icon = _itemData ? DragImage->GetSprite() : nullptr;
    if (_isSpecialBtn && !_editSourceData.Name.empty() && Tips::Instance())
        return Tips::Instance()->Show(_editSourceData, Rectangle());
    if (!_itemData) return;
    if (_itemData->type == CustomType::Image)
        ShowCustomImageTips();
    else if (!_itemData->NameKey.empty() && Tips::Instance())
        Tips::Instance()->Show(_editSourceData, Rectangle());
}

// Cancels the delayed call as well, so a finger lifted before kTipPress has passed brings up no
// tip.
void PCResourceDragItem::OnPointerExit(engine::PointerEvent&) {
    CancelAllCalls();
    CloseShared<Tips>();
    CloseShared<TipsInformation>();
}

// The tip combines the player's own name and size for the image with the icon of the model it was
// made from, found by originId.
void PCResourceDragItem::ShowCustomImageTips() {
    const Ptr<UserCustomImageDataItem> image = ImageOf(*_itemData);
    if (!image || !TipsInformation::Instance()) return;
    const auto model =
        DataConfigManager::GetInstance()->GetCustomModelListConfigData()->GetDataById(image->originId);
    const std::string size = Localization::Translate(
        "custom_symbol_size",
        {"size", SizeInCells(static_cast<float>(image->width), static_cast<float>(image->height))});
    // The model may be absent from the table, in which case the tip goes without an icon.
    const Ptr<engine::Sprite> icon =
        model ? ImageUtil::CreateSprite(model->IconPath(), Rect{0, 0, 120, 120}) : nullptr;
    TipsInformation::Instance()->Show(image->name, size, ModelKindName(image->type), icon, Rectangle());
}

} // namespace Script
