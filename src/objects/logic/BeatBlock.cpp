/*
 * Keeps a beat marker and its offset check point together, and notes when the marker was
 * activated. ContentUpdated finds the child objects, attaches the physics item and places the
 * target, which is placed again whenever the block is located. The item is enabled for play only,
 * while the handle icon belongs to editing.
 */
#include "objects/logic/BeatBlock.h"

#include "engine/render/Renderer.h"
#include "levels/play/LevelTime.h"
#include "objects/logic/EditorAids.h"
#include "physics/GLDraw.h"
#include "physics/items/PhysicsItemBeatBlock.h"

namespace Script {

void BeatBlock::ContentUpdated() {
    CollidableObject::ContentUpdated();
    _target = _content->Find("target");
    _handleIcon = _content->Find("handle_icon");
    if (AddItem()) _item->onActivate += {this, &BeatBlock::OnActivate};
    _item->SetEnabled(false);
    PlaceTarget();
}

void BeatBlock::OnLocated() {
    CollidableObject::OnLocated();
    // _target is unset until ContentUpdated has found it, and PlaceTarget needs it.
    if (_target) PlaceTarget();
}

void BeatBlock::PlaceTarget() {
    const auto& record = Record<BeatData>();
    // The offset counts from the container, and the target keeps its own depth: a container at
    // (10, 2) with offsets 3 and 1 puts it at (13, 3).
    _target->SetPosition(
        {Vec2(_container->Position()) + Vec2(record.offset, record.offsetY), _target->Position().z});
    _item->SetTarget(_target);
}

void BeatBlock::OnSelected() {
    CollidableObject::OnSelected();
    if (_glDraw) _glDraw->SetEnabled(IsSelected());
}

void BeatBlock::EnterEditState() {
    _item->SetEnabled(false);
    _handleIcon->GetComponent<engine::Renderer>()->SetEnabled(AreSignsShown());
    _handleIcon->SetActive(true);
    // Created on the first entry and reused later. It starts hidden, and OnSelected switches it.
    if (!_glDraw) _glDraw = AddGuideLine(*_container, _target, {0, 1, 1, 1});
}

void BeatBlock::EnterPlayState() {
    _item->SetEnabled(true);
    _handleIcon->SetActive(false);
}

void BeatBlock::RestoreToPlay() { RestartItem(); }
void BeatBlock::OnActivate() {
    NoteChangedByPlay();
    _triggeredFrame = LevelTime::GetFixedCountSinceStart();
}

Ptr<IPanelEditableData> BeatBlock::GetEditData() {
    const auto data = Make<HandlePositionEditData>();
    data->Target = _target;
    data->OriginPos = _container->Position();
    data->BeatData = _objectData.Cast<BeatData>();
    return data;
}

} // namespace Script
