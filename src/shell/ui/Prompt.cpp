/*
 * Runs one shared toast through static calls: showing it fills in the text and starts a call each
 * second that lowers the number, until the toast hides itself.
 */
#include "shell/ui/Prompt.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"

namespace Script {

void Prompt::Describe(engine::Type<Prompt>& type) {
    type.Field("PromptText", &Prompt::PromptText).Field("CountDown", &Prompt::CountDown);
}

void Prompt::OnCreated() {
    // Must come before `Hide`, which finds the toast through this handle.
    SharedElement<Prompt>() = this;
    Hide();
}

void Prompt::Show(const std::string& promptText, float duration) {
    const Ref<Prompt> prompt = SharedElement<Prompt>();
    if (!prompt) return;
    prompt->PromptText->SetText(engine::unicode::Trim(promptText));
    prompt->SetDuration(duration);
    prompt->Owner()->SetActive(true);
    // Without this, the countdown of an earlier toast would go on beside the new one and lower the
    // same number.
    prompt->CancelAllCalls();
    prompt->CallLater({prompt, &Prompt::CountSecond}, 1, 1);
}

void Prompt::Hide() {
    const Ref<Prompt> prompt = SharedElement<Prompt>();
    if (!prompt) return;
    prompt->CancelAllCalls();
    prompt->Owner()->SetActive(false);
}

void Prompt::SetDuration(float seconds) {
    _duration = seconds;
    CountDown->SetText("(" + engine::unicode::FormatFloat(seconds) + "s)");
}

// From 3 the toast shows 3, 2, 1 and hides on the third call; from 2.5 it shows 2.5, 1.5, 0.5 and
// also hides on the third.
void Prompt::CountSecond() { _duration > 1 ? SetDuration(_duration - 1) : Hide(); }

} // namespace Script
