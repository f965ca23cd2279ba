#pragma once

#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

class GLDraw;

/// Fades the background to its colour, once a run, as the player passes. A played level does not show it.
class ColorBlock : public Decoration, public IRestorable, public IReviveRestore, public IPanelEditableObject {
public:
    using Decoration::Decoration;

    void ApplyColor() const;

    static constexpr int kLayerIndex = -1;
    int GetLayerIndex() const override { return kLayerIndex; }
    void Destroy() override;
    void RestoreToEdit() override { EnterEditState(); }
    void RestoreToPlay() override;
    Ptr<IPanelEditableData> GetEditData() override { return _objectData.As<IPanelEditableData>(); }
    void EditComplete(Ptr<IPanelEditableData> data) override;

protected:
    void EnterEditState() override;
    void EnterGamePlayState() override;
    void EnterPlayState() override { Arm(true); }
    void OnSelected() override;

private:
    void Arm(bool armed);
    void CheckCrossing(float runnerX);
    void ShowColor() const;

    bool _isArmed = false;
    Ref<GLDraw> _glDraw;
};

} // namespace Script
