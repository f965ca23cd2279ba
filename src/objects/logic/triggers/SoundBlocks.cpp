/*
 * Sets up two sound objects that the player sets off by passing. The first puts its physics
 * component on a separate child, whose place follows from the container's and the record's offset;
 * the second turns its own collider into a trigger zone.
 */
#include "objects/logic/triggers/SoundBlocks.h"

#include "engine/physics/BoxCollider.h"
#include "objects/logic/BeatBlock.h"
#include "objects/logic/EditorAids.h"
#include "objects/model/records/TriggerRecords.h"
#include "physics/GLDraw.h"
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemSoundTrigger.h"
#include "physics/items/PhysicsItemVoice.h"

namespace Script {

void SoundTrigger::ContentUpdated() {
    CollidableObject::ContentUpdated();
    _target = _content->Find("target");
    _physicsItemSoundTrigger = _target->AddComponent<PhysicsItemSoundTrigger>();
    _physicsItemSoundTrigger->Init(this);
    _physicsItemSoundTrigger->SetEnabled(false);
}

void SoundTrigger::OnLocated() {
    CollidableObject::OnLocated();
    // The offset runs along x only: a container at x 12 with offset 1.5 puts the target at 13.5.
    // The check covers a call before the content has been found.
    if (_target) _target->SetPosition(_container->Position() + Vec3(Record<BeatData>().offset, 0, 0));
}

void SoundTrigger::OnSelected() {
    CollidableObject::OnSelected();
    if (_glDraw) _glDraw->SetEnabled(IsSelected());
}

void SoundTrigger::EnterEditState() {
    _physicsItemSoundTrigger->SetEnabled(false);
    ShowHandleIcon(*_content, true, AreSignsShown());
    if (!_glDraw) _glDraw = AddGuideLine(*_container, _target, {0, 1, 0, 1});
}

void SoundTrigger::EnterPlayState() {
    _physicsItemSoundTrigger->SetEnabled(true);
    ShowHandleIcon(*_content, false);
}

Ptr<IPanelEditableData> SoundTrigger::GetEditData() {
    const auto data = Make<HandlePositionEditData>();
    data->Target = _target;
    data->OriginPos = _container->Position();
    // The panel gets the object's own record here, not a fresh one, along with the live target.
    data->BeatData = _objectData.Cast<BeatData>();
    return data;
}

void Voice::ContentUpdated() {
    CollidableObject::ContentUpdated();
    MakeTriggerForTheRunner(*_collider);
    _container->GetOrAddComponent<PhysicsItemVoice>()->Init(GetSrcId());
}

} // namespace Script
