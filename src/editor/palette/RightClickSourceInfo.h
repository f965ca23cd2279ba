#pragma once

#include "editor/palette/Tips.h"

namespace engine {
class Button;
}

namespace Script {

struct EditSourcePageItemData;

/// The menu of a palette entry. It offers the actions that are set, and closes at a click beside it.
class RightClickSourceInfo : public SharedPopup<RightClickSourceInfo> {
public:
    using EntryAction = Action<Ptr<EditSourcePageItemData>>;

    Ref<engine::RectTransform> parentRectTransform;
    Ref<engine::Button> favoritesBtn, deleteBtn, sellBtn;
    EntryAction AddFavorites, DeleteEvent, SellEvent;

    static void Describe(engine::Type<RightClickSourceInfo>& type);
    void RightClick(Ptr<EditSourcePageItemData> data, const engine::RectTransform& entry);

protected:
    void OnInited() override;
    void OnFrame() override;

private:
    void OnFavorites();
    void OnDelete();
    void OnSell();

    Ptr<EditSourcePageItemData> _itemData;
};

} // namespace Script
