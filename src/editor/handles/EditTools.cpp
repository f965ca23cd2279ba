/*
 * Implements the touch tools that objects carry in the editor. A tool reports a gesture through
 * its event and leaves the effect to whoever listens; the rotation and direction bars also mark
 * the level as modified first. Visibility and touchability are separate switches, the renderer or
 * content object for one and the collider for the other.
 */
#include "editor/handles/EditTools.h"

#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "net/resources/ResourceModule.h"

namespace Script {

void detail::SwitchCollider(const SceneObject& object, bool on) {
    if (const auto collider = object.GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

void EditRotationBar::OnCreated() {
    // Disables the tool and its collider; hiding the renderer is a separate step, so a carrier has
    // to turn on both.
    EditTool::OnCreated();
    SetVisible(false);
    Owner()->GetOrAddComponent<FingerDownHandler>()->FingerDownEvent += {this, [this] { _isDown = true; }};
}

void EditRotationBar::SetVisible(bool visible) {
    Owner()->GetComponent<engine::Renderer>()->SetEnabled(visible);
}

void EditRotationBar::OnTap(Vec2 /*point*/) {
    // The exchange clears the press, so one press allows one tap. While the bar is disabled the
    // check stops earlier and the press is kept.
    if (!IsEnabled() || !std::exchange(_isDown, false)) return;
    EditAction::SetIsLevelModified(true);
    TapEvent();
}

bool EditRotationBar::ProcessNext() { return GameStateEdit::CurrentState() == OperationStateDefine::Erase; }

void EditMoveDirectionBar::OnTap(Vec2 /*point*/) {
    EditAction::SetIsLevelModified(true);
    TapEvent();
}

// This bar does not derive from EditTool, whose OnEnabled would switch the collider, so it is
// switched here by hand.
void EditMoveDirectionBar::SetEnabled(bool visible) {
    Owner()->GetComponent<engine::Renderer>()->SetEnabled(visible);
    detail::SwitchCollider(*Owner(), visible);
}

void EditMoveDirectionBar::SetRotation(float angle) {
    // Only the z angle is replaced; x and y keep their present values.
    Owner()->SetLocalEuler({Vec2(Owner()->LocalEuler()), angle});
}

void EditTapBar::Describe(engine::Type<EditTapBar>& type) {
    type.Base<GestureHandler>().Field("Content", &EditTapBar::Content);
}

void EditTapBar::OnCreated() {
    EditTool::OnCreated();
    SetContentVisible(false);
}

void EditChooseButton::Describe(engine::Type<EditChooseButton>& type) {
    type.Base<GestureHandler>()
        .Field("content", &EditChooseButton::Content)
        .Field("iconSprite", &EditChooseButton::iconSprite);
}

void EditChooseButton::SetChoosedIcon(const std::string& iconPath) {
    if (!iconSprite) return;
    const auto sprite =
        ResourceModule::CreateSprite(ImageCacheType::SourceMaterial, iconPath, {0, 0, 128, 128});
    if (sprite) iconSprite->SetSprite(sprite);
    // Without a sprite the old picture stays assigned but its object is hidden; a later valid path
    // shows it again.
    iconSprite->Owner()->SetActive(sprite != nullptr);
}

void EditMoveBarDrag::Describe(engine::Type<EditMoveBarDrag>& type) {
    type.Field("LeftArrow", &EditMoveBarDrag::LeftArrow)
        .Field("RightArrow", &EditMoveBarDrag::RightArrow)
        .Field("UpArrow", &EditMoveBarDrag::UpArrow)
        .Field("DownArrow", &EditMoveBarDrag::DownArrow)
        .Field("Content", &EditMoveBarDrag::Content);
}

void EditMoveBarDrag::UpdateDirection(EditDirection direction) {
    const auto show = [=](const Ref<SceneObject>& arrow, EditDirection way) {
        // An arrow shows if adding its bit changes nothing. For Left | Right = 5, Right gives 5 |
        // 4 = 5 and shows, while Up gives 5 | 2 = 7 and hides. None hides all four.
        arrow->SetActive((direction | way) == direction);
    };
    show(LeftArrow, EditDirection::Left);
    show(UpArrow, EditDirection::Up);
    show(RightArrow, EditDirection::Right);
    show(DownArrow, EditDirection::Down);
}

} // namespace Script
