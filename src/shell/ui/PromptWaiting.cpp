/*
 * Covers the screen at once but turns the indicator on only when the delay has run out; disabling
 * the object stops the timer, so a wait that ends early never shows it.
 */
#include "shell/ui/PromptWaiting.h"

#include "core/timers/TimerDelay.h"

namespace Script {

void PromptWaiting::OnCreated() {
    _delay = Make<TimerDelay>(1.0f, Action<>(this, &PromptWaiting::OnDelayShow), true);
    // Set before Hide, which finds its object through this shared reference.
    SharedElement<PromptWaiting>() = this;
    Hide();
}

void PromptWaiting::OnDisabled() { _delay->Stop(); }

void PromptWaiting::Show(float showWaitingDelay) {
    const Ref<PromptWaiting> prompt = SharedElement<PromptWaiting>();
    if (!prompt) return;
    prompt->_delay->Reset(showWaitingDelay, {prompt, &PromptWaiting::OnDelayShow});
    prompt->_delay->Start();
    prompt->Waiting->SetActive(false);
    prompt->Owner()->SetActive(true);
}

void PromptWaiting::Hide() {
    if (const Ref<PromptWaiting> prompt = SharedElement<PromptWaiting>()) prompt->Owner()->SetActive(false);
}

} // namespace Script
