#pragma once

#include "core/Prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace Script {

/// Shows the effects of the runner's hands during an attack. It lies on the model.
class PlayerEffect : public engine::Component {
public:
    Ref<engine::ParticleSystem> leftHandParticleSystem;
    /// One for each phase of the combo.
    List<Ref<engine::Animator>> RightHandParticleSystem;

    static void Describe(engine::Type<PlayerEffect>& type);

    void ShowLeftHand(float closeTime);
    /// Phases count from 1.
    void ShowRightHand(float closeTime, int phase);
    void CloseLeftHand();
    void CloseRightHand();
    void CloseAll();

private:
    void CloseAfter(float seconds, void (PlayerEffect::*close)());
};

} // namespace Script
