#pragma once

#include "core/Prelude.h"
#include "objects/model/Direction4x.h"

namespace Script {

/// A door that stops only what comes against its direction. The player's step opens it; it closes behind the
/// player, and also when the player only came near.
class PhysicsItemOnewayDoor : public engine::Component {
public:
    /// The owner repeats this when the door is turned.
    void Init(Direction4x passDirection) { _passDirection = passDirection; }
    Direction4x getPassDirection() const { return _passDirection; }
    bool canPassDoor(Direction4x dir) const {
        return std::abs(static_cast<int>(dir) - static_cast<int>(_passDirection)) != 2;
    }
    void open() { SetOpen(true); }
    void close() { SetOpen(false); }

protected:
    void OnStep() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetOpen(bool isOpen);

    Direction4x _passDirection = Direction4x::UP;
    /// Until an open door that nobody stands in closes.
    int _stepsLeft = 0;
};

} // namespace Script
