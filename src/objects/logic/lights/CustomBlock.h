#pragma once

#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

class PhysicsRotate;

/// A picture, its content's child "target", in a colour of the author's choice. In play it can turn and
/// blink. The colour is the renderer's own, so any number of them are drawn in one batch.
class CustomBlock : public Decoration, public IRestorable, public IPanelEditableObject {
public:
    using Decoration::Decoration;

    void RestoreToEdit() override;
    /// Its flash waits in the runner's queue, which a replay rewinds.
    void RestoreToPlay() override {}
    Ptr<IPanelEditableData> GetEditData() override { return _objectData.As<IPanelEditableData>(); }
    void EditComplete(Ptr<IPanelEditableData> /*data*/) override { Rest(); }

protected:
    void ContentUpdated() override;
    void EnterPlayState() override;
    virtual Ref<PhysicsRotate> AddRotationComponent();
    /// Shows the record's colour and angle, and stands still.
    void Rest() const;

    Ref<engine::Renderer> _target;

private:
    void QueueFlash() const;
    void JoinBlink() const;

    Ref<PhysicsRotate> _physicsRotate;
};

} // namespace Script
