/*
 * Runs the context menu of one palette entry. Opening it stores the entry's record, shows a button
 * for each action that has been set, and places the frame at the entry. Each button then passes
 * the stored record to its action and closes the menu, with deletion going through an alert first.
 */
#include "editor/palette/RightClickSourceInfo.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "shell/ui/Alert.h"

namespace Script {

void RightClickSourceInfo::Describe(engine::Type<RightClickSourceInfo>& type) {
    type.Field("parentRectTransform", &RightClickSourceInfo::parentRectTransform)
        .Field("favorites", &RightClickSourceInfo::favoritesBtn)
        .Field("delete", &RightClickSourceInfo::deleteBtn)
        .Field("sell", &RightClickSourceInfo::sellBtn);
}

void RightClickSourceInfo::OnInited() {
    SharedPopup::OnInited();
    favoritesBtn->onClick += {this, &RightClickSourceInfo::OnFavorites};
    deleteBtn->onClick += {this, &RightClickSourceInfo::OnDelete};
    sellBtn->onClick += {this, &RightClickSourceInfo::OnSell};
}

void RightClickSourceInfo::RightClick(Ptr<EditSourcePageItemData> data, const engine::RectTransform& entry) {
    _itemData = std::move(data);
    // The actions have to be set before this call: an unset one hides its button, which keeps
    // OnFavorites and OnSell from being clicked without an action to run.
    favoritesBtn->Owner()->SetActive(static_cast<bool>(AddFavorites));
    deleteBtn->Owner()->SetActive(static_cast<bool>(DeleteEvent));
    sellBtn->Owner()->SetActive(static_cast<bool>(SellEvent));
    Open();

    // The frame's pivot is its lower left corner.
    engine::RectTransform& frame = *parentRectTransform;
    // The buttons just switched can change the frame's size, so it is laid out again before it is
    // measured.
    engine::Layout::RebuildNow(*frame.Owner());
    const Vec2 centre = entry.ScreenRect().Center(), onScreen = frame.ScreenRect().Size(),
               size = frame.Size();
    // Overflow is tested in screen pixels, but the shift is in the frame's own units. On a 1920
    // wide display, a centre at 1800 and a 200 wide menu give 2000, so the frame moves left by its
    // width.
    const Vec2 shift(centre.x + onScreen.x > engine::Display::Size().x ? -size.x : 0,
                     centre.y > onScreen.y ? size.y / 2 : 0);
    frame.Owner()->SetPosition({centre, 0});
    frame.SetAnchoredPosition(frame.AnchoredPosition() + shift);
}

void RightClickSourceInfo::OnFrame() {
    using engine::Input;
    if (Input::WasPressed(engine::MouseButton::Left) &&
        !parentRectTransform->ContainsScreenPoint(Input::PointerPosition()))
        Close();
}

void RightClickSourceInfo::OnFavorites() {
    AddFavorites(_itemData);
    Close();
}

void RightClickSourceInfo::OnDelete() {
    if (DeleteEvent) Alert::ConfirmLoss("source_page_delete_res", {this, [this] { DeleteEvent(_itemData); }});
    Close();
}

void RightClickSourceInfo::OnSell() {
    SellEvent(_itemData);
    Close();
}

} // namespace Script
