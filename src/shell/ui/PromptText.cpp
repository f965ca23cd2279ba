/*
 * Shows one short message at a time on an element that the static calls find through
 * SharedElement. Each show sets the text, then ShowAt places the element, activates it and
 * restarts the tween, whose completion calls Hide. Hide also puts the layout's font size back, so
 * a size set for one message doesn't outlive it.
 */
#include "shell/ui/PromptText.h"

#include "core/ui/UICanvas.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/UText.h"

namespace Script {

namespace {
Ref<PromptText> Message() { return SharedElement<PromptText>(); }

/// Where the message's animation has faded in and not yet begun to fade out.
constexpr float kInFullView = 0.5f;

// The share of the screen's height, counted from the bottom: on a display 1000 pixels high, Up is
// at 800, Center at 500 and Down at 300.
float HeightOf(PromptTextPosition position) {
    if (position == PromptTextPosition::Up) return 0.8f;
    return position == PromptTextPosition::Center ? 0.5f : 0.3f;
}
} // namespace

void PromptText::Describe(engine::Type<PromptText>& type) {
    type.Field("ScreenText", &PromptText::ScreenText).Field("showTween", &PromptText::showTween);
}

void PromptText::OnInited() {
    GameUIMono::OnInited();
    SharedElement<PromptText>() = this;
    // Read before the Hide below, which writes this size back to the label; the other way round
    // the label would be set to 0.
    _originalFontSize = ScreenText->FontSize();
    showTween->onComplete += {this, &PromptText::Hide};
    Hide();
}

void PromptText::Show(const std::string& text, float screenPercent, float duration) {
    const Ref<PromptText> message = Message();
    if (!message) return;
    message->ScreenText->SetText(text);
    // Undoes a larger font left by a message that this one replaces while it is still in view,
    // since Hide has not run in between.
    message->ScreenText->SetFontSize(message->_originalFontSize);
    message->ShowAt(screenPercent, duration);
}

void PromptText::ShowWithKey(const std::string& textKey, float screenPercent, float duration,
                             const List<std::string>& keyParams) {
    const Ref<PromptText> message = Message();
    if (!message) return;
    message->ScreenText->SetText(textKey);
    message->ScreenText->SetTerm(textKey, keyParams);
    message->ShowAt(screenPercent, duration);
}

void PromptText::ShowWithKey(const std::string& textKey, PromptTextPosition position, float duration,
                             const List<std::string>& keyParams) {
    ShowWithKey(textKey, HeightOf(position), duration, keyParams);
}

void PromptText::ShowWithKey(const std::string& textKey, int addFontSize, PromptTextPosition position,
                             float duration, const List<std::string>& keyParams) {
    // The size is set after the show, and from the original size, not the current one, so repeated
    // calls don't add up: with an original 30 and 6 to add, the label is at 36 each time.
    ShowWithKey(textKey, position, duration, keyParams);
    if (const Ref<PromptText> message = Message())
        message->ScreenText->SetFontSize(message->_originalFontSize + addFontSize);
}

void PromptText::ShowAt(float screenPercent, float duration) {
    PlaceAt(screenPercent);
    Owner()->SetActive(true);
    // A new message is not held, even if it replaces a held one. Hold therefore sets the flag only
    // after its show has returned.
    _held = false;
    showTween->duration = duration;
    showTween->Restart();
}

void PromptText::PlaceAt(float screenPercent) {
    Vec2 point;
    // The x factor of 0.5 centres the message; a height outside 0 to 1 is brought to the nearer
    // edge, so 1.2 is placed as 1.
    _canvas->ScreenPointToUIPoint(Vec2(engine::Display::Size()) * Vec2(0.5f, engine::Clamp01(screenPercent)),
                                  point);
    GetRectTransform()->SetAnchoredPosition(point);
}

void PromptText::MoveTo(float screenPercent) {
    if (const Ref<PromptText> message = Message(); message && message->Owner()->IsActiveSelf())
        message->PlaceAt(screenPercent);
}

void PromptText::Hold(const std::string& textKey, PromptTextPosition position) {
    ShowWithKey(textKey, position);
    if (const Ref<PromptText> message = Message()) message->_held = true;
}

void PromptText::OnFrame() {
    const Ref<engine::Animator> animator = Owner()->GetComponent<engine::Animator>();
    if (_held && animator->Progress() >= kInFullView) animator->speed = 0;
}

void PromptText::Close() {
    if (const Ref<PromptText> message = Message()) message->Hide();
}

void PromptText::Hide() {
    Owner()->SetActive(false);
    _held = false;
    ScreenText->SetFontSize(_originalFontSize);
}

} // namespace Script
