/*
 * Drives the one shared spinner through static calls, which find it by its handle. Showing it can
 * also schedule work or a timed hide, and `Hide` undoes all of that: it stops pending work and the
 * timer, forgets the way back and restores the dim and the scene. Late frames turn the icon while
 * the object is active.
 */
#include "shell/ui/PromptRotation.h"

#include "core/timers/TimerDelay.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "net/resources/LoadPrompt.h"

namespace Script {

namespace {
constexpr float kFrameTime = 0.03f;
constexpr float kTimeToAppear = 0.02f;

Ref<PromptRotation> Spinner() { return SharedElement<PromptRotation>(); }
} // namespace

void PromptRotation::Describe(engine::Type<PromptRotation>& type) {
    type.Field("LoadPrompt", &PromptRotation::LoadPrompt)
        .Field("SpriteList", &PromptRotation::SpriteList)
        .Field("Icon", &PromptRotation::Icon);
}

void PromptRotation::OnCreated() {
    SharedElement<PromptRotation>() = this;
    // The lantern turns at the very start of every wait, however busy its frames.
    for (const Ptr<engine::Sprite>& sprite : SpriteList)
        if (sprite && sprite->texture) sprite->texture->KeepReady();
    Hide();
}

void PromptRotation::OnEnabled() {
    _index = 0;
    _currentTime = 0;
}

void PromptRotation::OnFirstFrame() { LoadPrompt->Init(); }

void PromptRotation::OnLateFrame() {
    // The test comes before the time is added, so the first frame after enabling never steps. At
    // most one sprite is taken a frame, and the remainder is kept: of 0.05 s, 0.02 s carry over.
    if (_currentTime > kFrameTime && !SpriteList.empty()) {
        _index %= SpriteList.Count();
        Icon->SetSprite(SpriteList[_index++]);
        _currentTime -= kFrameTime;
    }
    _currentTime += engine::Time::Delta();
}

bool PromptRotation::IsShow() { return Spinner() && Spinner()->_isShow; }

void PromptRotation::Show() {
    const Ref<PromptRotation> spinner = Spinner();
    if (!spinner) return;
    spinner->_isShow = true;
    spinner->Owner()->SetActive(true);
    spinner->LoadPrompt->Show();
}

void PromptRotation::Show(Action<> delayExe) {
    const Ref<PromptRotation> spinner = Spinner();
    // Without a spinner the work still runs, at once and inside this call.
    if (!spinner) return delayExe();
    Show();
    // Work that is still waiting from an earlier call is dropped, not run early.
    spinner->_pending.Stop();
    spinner->_pending = spinner->StartTask(spinner->RunDelayed(std::move(delayExe)));
}

// The work is taken by value, so the coroutine owns it across the wait.
Task PromptRotation::RunDelayed(Action<> work) {
    co_await engine::Seconds(kTimeToAppear);
    work();
}

void PromptRotation::Show(float duration) {
    const Ref<PromptRotation> spinner = Spinner();
    if (spinner && duration > 0) {
        // A spinner that is already up keeps its present timer, or none, so a short request cannot
        // cut a longer wait short. A duration of 0 or less skips this block and shows it without a
        // time limit.
        if (spinner->Owner()->IsActiveSelf()) return;
        spinner->_delay = Make<TimerDelay>(duration, &PromptRotation::Hide, false);
        spinner->_delay->Start();
    }
    Show();
}

void PromptRotation::Hide() {
    const Ref<PromptRotation> spinner = Spinner();
    if (!spinner) return;
    spinner->_pending.Stop();
    spinner->_back = {};
    spinner->_isShow = false;
    // A colour is stored only while the dim is opaque. Taking it out here restores the dim once
    // and lets a later `HideWhatIsBehind` work again.
    if (const std::optional<Color> dim = std::exchange(spinner->_dim, std::nullopt)) {
        spinner->Dim().SetColor(*dim);
        engine::Graphics::HideScene(false);
    }
    spinner->Owner()->SetActive(false);
    // A timer left running would hide a later showing too soon.
    if (spinner->_delay) spinner->_delay->Stop();
    spinner->LoadPrompt->Hide();
}

void PromptRotation::ComeForward() {
    if (IsShow()) Spinner()->Owner()->SetAsLastSibling();
}

void PromptRotation::HideWhatIsBehind() {
    const Ref<PromptRotation> spinner = Spinner();
    // A second call would store the opaque colour as the dim's own, and `Hide` could not bring the
    // real one back.
    if (!IsShow() || spinner->_dim) return;
    spinner->_dim = spinner->Dim().GetColor();
    spinner->Dim().SetColor(spinner->_dim->WithAlpha(1));
    engine::Graphics::HideScene(true);
}

// Leaves `_dim` set, so the dim stays opaque and `Hide` still restores its colour.
void PromptRotation::DrawWhatIsBehind() { engine::Graphics::HideScene(false); }

engine::Image& PromptRotation::Dim() { return *Owner()->GetComponent<engine::Image>(); }

void PromptRotation::SetWayBack(Action<> back) {
    if (const Ref<PromptRotation> spinner = Spinner()) spinner->_back = std::move(back);
}

bool PromptRotation::GoBack() {
    const Ref<PromptRotation> spinner = Spinner();
    if (!spinner || !spinner->_isShow || !spinner->_back) return false;
    // Taken out before it runs, so it is used at most once, and the callback may itself call
    // `Hide` or set a new way back.
    const Action<> back = std::exchange(spinner->_back, {});
    back();
    return true;
}

} // namespace Script
