#pragma once

#include "engine/scene/Task.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"
#include "shell/config/EditSourceData.h"
#include "shell/config/tables/EditSourcePageListData.h"

namespace engine {
class Image;
class Toggle;
} // namespace engine

namespace Script {

/// One tile of the palette: free and hidden, a source that can be picked, or a special button.
class PCResourceDragItem : public engine::UiComponent,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerExitHandler {
public:
    using Callback = Action<Ref<PCResourceDragItem>>;

    Ref<engine::Image> DragImage;
    /// The badge that tells the kind of a custom image.
    Ref<engine::Image> typeImage;
    Ptr<engine::Sprite> physicTypeSprite, decorateTypeSprite, bossTypeSprite;
    Ref<engine::Toggle> toggle;

    /// It was picked; its pick ended; it was clicked with the right button.
    Callback ClickEvent, CancleEvent, OnRightClick;
    Action<> onSpecialClick;

    static void Describe(engine::Type<PCResourceDragItem>& type);

    const Ptr<EditSourcePageItemData>& ItemData() const { return _itemData; }
    void SetData(Ptr<EditSourcePageItemData> data);
    void Reset() { SetData({}); }
    /// Makes it a special button.
    /// Makes it a button, whose tooltip is named by the term `tip` and described by `tip` with "_about".
    void SetSprite(Ptr<engine::Sprite> sprite, const std::string& tip = {});
    bool IsSpecialBtn() const { return _isSpecialBtn; }
    /// Greyed, as the kit's controls are when they cannot act, or not.
    void SetUsable(bool usable);
    bool IsFree() const { return !_itemData && !_isSpecialBtn; }
    bool IsSelected() const;
    void CloseToggle();
    /// Unlit, with nothing said of it.
    void CloseToggleSilently();

    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    void OnValueChange(bool on);
    void UpdateView();
    /// Whether its source is a group of blocks, kept or bought.
    bool IsGroup() const;
    std::string ThumbnailPath() const;
    /// Puts its source's picture on it; false when there is none to show.
    bool ShowThumbnail();
    void ShowBadge();
    void ShowTips();
    void ShowCustomImageTips();

    /// How long a finger rests on the entry before its tip shows, on a phone.
    static constexpr float kTipPress = 0.5f;
    /// What a picture from a file shows until it is read, or in its place where it cannot be shown.
    static constexpr const char* kThumbnailPlaceholder = "thumbs/palette_picture";

    Ptr<EditSourcePageItemData> _itemData;
    IResourceData _editSourceData;
    bool _isSpecialBtn = false;
    TaskHandle _showingThumbnail;
};

} // namespace Script
