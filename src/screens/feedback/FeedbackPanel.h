#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Script {

/// A form that hands the player's message to the mail application, at most once in five minutes.
class FeedbackPanel : public CommonPanel {
public:
    Ref<engine::InputField> respondentInputField, contextInputField;
    Ref<engine::Button> submitBtn, closeBtn;

    static void Describe(engine::Type<FeedbackPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    static constexpr float kSendInterval = 300;

    void OnSubmit();
    void OnClose();

    float _lastTime = -kSendInterval;
};

/// The same, which comes to the front when it is shown.
class MobileFeedbackPanel : public FeedbackPanel {
protected:
    void OnShow() override;
};

} // namespace Script
