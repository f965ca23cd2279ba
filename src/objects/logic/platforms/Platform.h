#pragma once

#include "objects/logic/PhysicalObject.h"
#include "objects/model/ObjectInterfaces.h"
#include "physics/items/PhysicsItemPlatform.h"

namespace engine {
class ParticleSystem;
}

namespace Script {

class EditMoveDirectionBar;
struct PlatformDirectionData;

/// Is passed from below and stood on from above. Its settings may have it travel once.
class Platform : public PhysicalObject<PhysicsItemPlatform>, public IRestorable, public IReviveRestore {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { _item->SetEnabled(false); }
    void RestoreToPlay() override { RestartItem(); }
    int GetTriggeredFrame() const override { return _triggerFrame; }

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override { _item->SetEnabled(false); }
    void EnterPlayState() override { _item->SetEnabled(true); }
    /// Gives the box the record's size and centre.
    void UpdateCollider() const { InitCollider(_item->boxCollider); }

private:
    void OnViewVisible(bool visible) const;
    void OnPlatform();

    Ref<engine::ParticleSystem> _effect;
    int _triggerFrame = 0;
};

/// A platform with a handle that switches its direction. Each direction has its own look and settings.
class UpDownPlatform : public Platform {
public:
    using Platform::Platform;

    int GetCurrentSrcId() const;
    void RestoreToEdit() override;

protected:
    void OnMade() override;
    Ptr<Counted> Settings() const override;
    void LoadRealContent(int /*srcId*/) override { Platform::LoadRealContent(GetCurrentSrcId()); }
    void OnLocated() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    const PlatformDirectionData& Directions() const;
    void OnChangeDirection();
    void ShowBar(bool visible) const;

    Ref<EditMoveDirectionBar> _editMoveDirectionBar;
};

} // namespace Script
