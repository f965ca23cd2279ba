#pragma once

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "objects/model/EditObject.h"

namespace Script {

/// The editor's marker of where the player starts. It can be dragged, and is not saved with the objects.
class EditStartPoint : public EditObject {
public:
    using EditObject::EditObject;

    /// To the cell of its lower left corner.
    void MoveTo(Vec2 point) {
        SetPosition(point + Vec2(GetHalfSize()));
        _gameApplication->GetObjectHolder()->UpdateLocation(this);
    }

    static constexpr int kLayerIndex = -2;
    int GetLayerIndex() const override { return kLayerIndex; }
    bool CanGroup() const override { return false; }
    bool CanCopy() const override { return false; }
    bool CanBeErased() const override { return false; }
    bool CanBePutIn() const override { return false; }

protected:
    std::string GetContainerName() const override { return "EditStartPoint"; }
};

} // namespace Script
