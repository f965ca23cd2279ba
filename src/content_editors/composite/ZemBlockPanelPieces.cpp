/*
 * Turns presses, drags and button actions into changes to the pieces of a composite block. OnPress
 * decides what the gesture is and keeps it in `_drag`; OnDrag and OnEndDrag act on that choice, so
 * the press has to come first. The selection is either one piece in `_selected` or several in
 * `_group`: Select empties the group, and the rectangle that fills it starts with no single piece
 * selected. Places are relative to the block, and MoveTo keeps them within kReach.
 */
#include "content_editors/composite/ZemBlockPanel.h"
#include "editor/state/LevelRoom.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "objects/model/records/BlockRecords.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

// A reference into the piece's stored data. Writing through it does not touch the scene object, so
// MoveTo follows the write with Apply.
Vec2& PlaceIn(BlockComponent& piece) { return piece.blockData.transformComponentData.localPosition; }

} // namespace

// Tests the sprite's opacity, not just its box, so that a press on a transparent corner falls
// through to what lies behind. The read-back is cached by sprite name, because fetching texture
// pixels for each press would be slow.
bool ZemBlockPanel::Covers(const BlockComponent& piece, Vec2 place) {
    const Ptr<engine::Sprite>& sprite = piece.renderer->GetSprite();
    // The piece's own space runs from -0.5 to 0.5, so adding a half gives a share of the sprite: 0
    // in the piece's space becomes 0.5, which is pixel 32 of 64. A share of 1 is refused, as it
    // would index one past the last pixel.
    const Vec2 share =
        Vec2(piece.Owner()->InverseTransformPoint(_block->GetPosition() + Vec3(place, 0))) + 0.5f;
    if (!sprite || !(share.x >= 0 && share.x < 1 && share.y >= 0 && share.y < 1)) return false;
    engine::Picture& shape = _shapes.GetOrAdd(piece.blockData.spriteName);
    if (shape.IsEmpty()) shape = sprite->texture->ReadBack().Cropped(sprite->rect.Min(), sprite->rect.Size());
    const engine::Vec2i pixel = share * Vec2(shape.Size());
    return shape.At(pixel.x, pixel.y).a > 127;
}

void ZemBlockPanel::OnPress(const engine::PointerEvent& pointer) {
    const Vec2 place = _pressPlace = _lastPlace = PlaceOf(pointer.position);
    _drag = Drag::Nothing;
    if (_pickedColor) return;
    if (_chosenSymbol) {
        // A press out of reach keeps the symbol chosen, so the next press can still place it.
        if (std::abs(place.x) > kReach || std::abs(place.y) > kReach) return;
        PieceData piece{_chosenSymbol->Owner()->Name(), {.localPosition = place, .scale = {1, 1}}};
        if (HasRoomFor(&piece)) Select(_block->InitChildWithBlockData(std::move(piece)));
        ChooseSymbol({});
    } else if (std::ranges::any_of(_group, [&](const Piece& piece) { return Covers(*piece, place); })) {
        // Returning here spares the group, which Select would empty.
        _drag = Drag::Group;
        return;
    } else {
        // The smallest z is in front. If no piece is hit, `front` stays null, and selecting it
        // clears the selection, which makes the gesture a rectangle.
        Piece front;
        for (const Piece& piece : _block->GetAllBlocks())
            if (Covers(*piece, place) &&
                (!front || piece->Owner()->Position().z < front->Owner()->Position().z))
                front = piece;
        Select(front);
    }
    _drag = _selected ? Drag::Piece : Drag::Rectangle;
}

void ZemBlockPanel::OnDrag(const engine::PointerEvent& pointer) {
    // The exchange yields the step since the last event and stores the new place for the next one.
    const Vec2 place = PlaceOf(pointer.position), step = place - std::exchange(_lastPlace, place);
    if (_drag == Drag::Piece && _selected) MoveTo(*_selected, PlaceIn(*_selected) + step);
    if (_drag == Drag::Group) MoveGroup(step);
    if (_drag == Drag::Rectangle)
        SelectWithin(Rect::FromCenter((place + _pressPlace) / 2.0f, glm::abs(place - _pressPlace)));
    RefreshInspector();
}

void ZemBlockPanel::OnEndDrag() {
    if (!_block) return;
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. MoveTo then clamps the
    // rounded place again.
    if (_drag == Drag::Piece && _selected && _alignBtn->IsOn())
        MoveTo(*_selected, glm::roundEven(PlaceIn(*_selected)));
    _guides->Find("Selection")->SetActive(false);
    RefreshInspector();
}

void ZemBlockPanel::MoveTo(BlockComponent& piece, Vec2 place) {
    PlaceIn(piece) = glm::clamp(place, -kReach, kReach);
    piece.Apply();
}

void ZemBlockPanel::MoveGroup(Vec2 step) {
    // An axis is stopped for the whole group as soon as one piece would reach the limit on it.
    // Leaving this to the clamp in MoveTo would push the pieces together and lose their spacing.
    for (const int axis : {0, 1})
        if (std::ranges::any_of(_group, [&](const Piece& piece) {
                return std::abs(PlaceIn(*piece)[axis] + step[axis]) >= kReach;
            }))
            step[axis] = 0;
    for (const Piece& piece : _group) MoveTo(*piece, PlaceIn(*piece) + step);
}

void ZemBlockPanel::SelectWithin(Rect area) {
    SceneObject& rectangle = *_guides->Find("Selection");
    rectangle.SetActive(true);
    rectangle.SetLocalPose({area.Center(), rectangle.LocalPosition().z}, {1, 0, 0, 0}, {area.Size(), 1});
    // The group is built anew at each drag event, so pieces drop out again when the rectangle
    // shrinks. A piece counts only if its bounds lie wholly inside.
    _group.clear();
    for (const Piece& piece : _block->GetAllBlocks()) {
        const Bounds box = piece->renderer->WorldBounds();
        if (area.Contains(box.Min() - _block->GetPosition()) &&
            area.Contains(box.Max() - _block->GetPosition()))
            _group.push_back(piece);
    }
}

void ZemBlockPanel::Select(Piece piece) {
    _selected = piece;
    _group.clear();
    ClosePicker();
    RefreshInspector();
}

void ZemBlockPanel::RefreshOutlines() {
    _outlineManager->targets.clear();
    for (const Piece& piece : _selected ? List<Piece>{_selected} : _group)
        _outlineManager->targets.push_back(piece->renderer);
}

PieceData ZemBlockPanel::CopyBeside(PieceData piece) {
    float& x = piece.transformComponentData.localPosition.x;
    // One unit to the right, or to the left where the right would pass the limit: from kReach -
    // 0.5 the copy goes to kReach - 1.5.
    x += x + 1 > kReach ? -1 : 1;
    return piece;
}

void ZemBlockPanel::Duplicate() {
    if (!_selected) return;
    PieceData copy = CopyBeside(_selected->blockData);
    if (HasRoomFor(&copy)) Select(_block->InitChildWithBlockData(std::move(copy)));
}

// Measures the text as it would be with `added` included, so callers ask before they create the
// child.
bool ZemBlockPanel::HasRoomFor(const PieceData* added) const {
    // The pieces reach the record when the panel is saved, and the level holds the record's text until then.
    if (LevelRoom::HasRoomForText(*_block, "json", _block->Record<ZemBlockData>().json,
                                  _block->PiecesText(added)))
        return true;
    // Where the level editor shows the refusal, here lie the tools and the inspector: beside the title there
    // is nothing to cover.
    const Rect back = engine::RectTransform::Of(*Owner()->FindDeep("CloseBtn"))->ScreenRect();
    PromptText::MoveTo(back.Center().y / static_cast<float>(engine::Display::Size().y));
    return false;
}

void ZemBlockPanel::Delete() {
    if (!_selected) return;
    _block->RemoveChild(_selected);
    Select({});
}

void ZemBlockPanel::ChangeOrder(int step) {
    Edit([=](PieceData& piece) {
        int& order = piece.transformComponentData.zOrder;
        // The inner clamp brings a stored order that is out of range to the limit first, so the
        // step shows at once: 100 with a step of -1 gives 19, not 20.
        order = std::clamp(std::clamp(order, -10, 20) + step, -10, 20);
    });
}

} // namespace Script
