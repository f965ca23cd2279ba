#pragma once

#include "core/objects/CoreRenderer.h"

namespace Script {

class CollidableObject;

/// "Exist" is the leaving.
enum class TriggerPhase { Enter, Exist };
using CollisionPhase = TriggerPhase;

/// Makes the collider beside it a zone that reports each visit of the player once. Switching it off switches
/// the collider off.
class PlayerEnterComponent : public CoreRenderer {
public:
    Event<> PlayerEnterEvent;
    Event<> PlayerLeaveEvent;

protected:
    void OnEnabled() override { Arm(true); }
    void OnDisabled() override { Arm(false); }
    void OnDestroyed() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Arm(bool armed);

    bool _isTriggered = false;
};

/// Reports the level objects that begin and end a contact. It is on while it has a listener.
template <class Contact>
class ContactReporter : public CoreRenderer {
public:
    using Callback = Action<Ptr<CollidableObject>, Contact&>;

protected:
    /// A callback is in a phase's list at most once.
    void Listen(TriggerPhase phase, const Callback& callback, bool listening) {
        auto& listeners = _listeners[static_cast<int>(phase)];
        listeners -= callback;
        if (listening) listeners += callback;
        SetEnabled(_listeners[0] || _listeners[1]);
    }
    void Report(TriggerPhase phase, const SceneObject& other, Contact& contact) const;

private:
    std::array<Event<Ptr<CollidableObject>, Contact&>, 2> _listeners;
};

class TriggerComponent : public ContactReporter<engine::Collider> {
public:
    void AddTriggerEvent(TriggerPhase phase, const Callback& callback) { Listen(phase, callback, true); }
    void RemoveTriggerEvent(TriggerPhase phase, const Callback& callback) { Listen(phase, callback, false); }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class CollidableComponent : public ContactReporter<const engine::Collision> {
public:
    void AddCollisionEvent(CollisionPhase phase, const Callback& callback) { Listen(phase, callback, true); }
    void RemoveCollisionEvent(CollisionPhase phase, const Callback& callback) {
        Listen(phase, callback, false);
    }

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

} // namespace Script
