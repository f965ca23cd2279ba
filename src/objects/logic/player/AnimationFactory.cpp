/*
 * Maps a role id to the animation control for its model and holds the variants. They form a chain
 * in which each class calls its parent's step and then adjusts the model: the first adds nothing
 * to the base, the second shrinks the body in flight, and the third also handles props and combat
 * effects. Because SetAnimatorState is virtual, state changes made by the base class pass through
 * the third variant as well.
 */
#include "objects/logic/player/AnimationFactory.h"

#include "engine/render/ParticleSystem.h"

namespace Script {
namespace {

class AnimationControl1 : public AnimationControlBase {
public:
    using AnimationControlBase::AnimationControlBase;
};

/// Flies a little smaller than it runs.
class AnimationControl2 : public AnimationControlBase {
public:
    using AnimationControlBase::AnimationControlBase;

protected:
    void OnSetAsFlyState() override {
        AnimationControlBase::OnSetAsFlyState();
        // Computed from the stored scale and not the current one, so repeated calls do not add up:
        // a scale of 1 gives 0.8 each time, never 0.64.
        _body->SetLocalScale(_localScale * 0.8f);
    }
};

/// Also minds a weapon and a rope hook that are part of the model, and shows a weapon being taken and lost.
class AnimationControl3 : public AnimationControl2 {
public:
    using AnimationControl2::AnimationControl2;

    void ContentUpdated(Ref<SceneObject> content, Ref<engine::Animator> animator) override {
        AnimationControl2::ContentUpdated(content, animator);
        // Nodes are found by exact path, so renaming one in the model breaks the link. The search
        // must be repeated for each new content, since the old references belong to the previous
        // model.
        _weapon = content->Find("Bip001/Bip001 Prop2/Bone_weapon002/weapon003");
        _rope = content->Find("rope");
        _getWeaponEffect = ParticlesIn("get_weapon");
        _loseWeaponEffect = ParticlesIn("lost_weapon");
        PutAway();
    }
    void Start() override {
        AnimationControl2::Start();
        PutAway();
    }
    void Stop() override {
        AnimationControl2::Stop();
        PutAway();
    }
    void CauseOfDeath(Death death) override {
        AnimationControl2::CauseOfDeath(death);
        // Death can come in the middle of a slide, before EndSlide has put the rope away.
        Show(_rope, false);
    }

protected:
    void SetAnimatorState(State state) override {
        AnimationControl2::SetAnimatorState(state);
        // Ties the weapon to the state itself: GroundAttack1 shows it, and the change to Running
        // afterwards hides it, with no call needed from the attack code.
        Show(_weapon, IsAttack(state));
    }
    void OnSetAsFlyState() override {
        AnimationControl2::OnSetAsFlyState();
        _body->SetLocalPosition({0, -0.5f, -1});
    }
    void StartSlide() override {
        AnimationControl2::StartSlide();
        Show(_rope, true);
    }
    void EndSlide() override {
        AnimationControl2::EndSlide();
        Show(_rope, false);
    }
    void OnEnterCombat() override {
        if (_getWeaponEffect) _getWeaponEffect->Play();
    }
    void OnExitCombat() override {
        if (_loseWeaponEffect) _loseWeaponEffect->Play();
    }

private:
    void PutAway() {
        Show(_weapon, false);
        Show(_rope, false);
    }

    Ref<SceneObject> _weapon;
    Ref<SceneObject> _rope;
    Ref<engine::ParticleSystem> _getWeaponEffect;
    Ref<engine::ParticleSystem> _loseWeaponEffect;
};

} // namespace

// Ids other than 1 and 2 get the third variant, so an id of 7 is served by AnimationControl3. The
// `die` callback is handed on to the control.
Ptr<AnimationControlBase> AnimationFactory::GetAnimationControl(int id, Player* player, Action<> die) const {
    switch (id) {
    case 1: return Make<AnimationControl1>(id, player, die);
    case 2: return Make<AnimationControl2>(id, player, die);
    default: return Make<AnimationControl3>(id, player, die);
    }
}

} // namespace Script
