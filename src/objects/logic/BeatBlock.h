#pragma once

#include "objects/logic/PhysicalObject.h"
#include "objects/model/records/ParkourRecords.h"

namespace Script {

class GLDraw;
class PhysicsItemBeatBlock;

/// What the position panel moves: it puts the target at the origin plus the offsets, which it writes to the
/// record.
struct HandlePositionEditData : Counted, IPanelEditableData {
    Ref<SceneObject> Target;
    Vec3 OriginPos;
    Ptr<Script::BeatData> BeatData;
};

/// Marks where the player is meant to jump. Its check point, the content's child "target", lies at an offset.
class BeatBlock : public PhysicalObject<PhysicsItemBeatBlock>,
                  public IRestorable,
                  public IReviveRestore,
                  public IPanelEditableObject {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { EnterEditState(); }
    void RestoreToPlay() override;
    int GetTriggeredFrame() const override { return _triggeredFrame; }
    Ptr<IPanelEditableData> GetEditData() override;

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void OnSelected() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    void PlaceTarget();
    void OnActivate();

    Ref<SceneObject> _target;
    Ref<SceneObject> _handleIcon;
    Ref<GLDraw> _glDraw;
    int _triggeredFrame = 0;
};

} // namespace Script
