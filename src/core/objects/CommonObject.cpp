#include "core/objects/CommonObject.h"

#include "engine/anim/Animator.h"

namespace ZemCore {

void CommonObject::ContentUpdated() {
    _animator = _content ? _content->GetComponent<engine::Animator>() : nullptr;
    // A stage holds tens of thousands of objects, of which a few hundred are in view.
    if (_animator) _animator->culling = engine::AnimationCulling::BeyondView;
}

void CommonObject::Destroy() {
    const Ptr<CommonObject> self = this;
    CoreObject::Destroy();
    EnableAnimator(false);
}

void CommonObject::SetAnimatorState(int state) {
    if (!_animator || state == _actionState) return;
    _animator->SetInteger("action", state);
    _actionState = state;
}

void CommonObject::SetAnimatorState(const std::string& triggerName) {
    if (_animator) _animator->SetTrigger(triggerName);
}

void CommonObject::EnableAnimator(bool enabled) {
    if (_animator) _animator->SetEnabled(enabled);
}

} // namespace ZemCore
