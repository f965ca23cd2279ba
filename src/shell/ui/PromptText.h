#pragma once

#include "shell/ui/GameUIMono.h"

namespace engine {
class TweenPlayer;
}

namespace Script {

class UText;

enum class PromptTextPosition { Up, Center, Down };

/// The shared short-lived message; each call replaces the last. `screenPercent` is its height on the screen,
/// from 0 to 1. The calls do nothing until it has been loaded.
class PromptText : public GameUIMono {
public:
    static constexpr float kDuration = 1.5f;
    /// At the foot of the screen, below a dialog whose content it would cover.
    static constexpr float kBelowDialog = 0.07f;

    Ref<UText> ScreenText;
    Ref<engine::TweenPlayer> showTween;

    static void Describe(engine::Type<PromptText>& type);

    static void Show(const std::string& text, float screenPercent = 0.8f, float duration = kDuration);
    static void ShowWithKey(const std::string& textKey, float screenPercent = 0.8f,
                            float duration = kDuration, const List<std::string>& keyParams = {});
    static void ShowWithKey(const std::string& textKey, PromptTextPosition position,
                            float duration = kDuration, const List<std::string>& keyParams = {});
    /// The larger font stays until the message is hidden, or replaced by a plain text.
    static void ShowWithKey(const std::string& textKey, int addFontSize, PromptTextPosition position,
                            float duration = kDuration, const List<std::string>& keyParams = {});
    /// Shows the message and keeps it in full view until it is closed or replaced.
    static void Hold(const std::string& textKey, PromptTextPosition position);
    /// Moves the message in view, if there is one, to that height, for a screen whose controls lie where
    /// the caller put it.
    static void MoveTo(float screenPercent);
    static void Close();
    void Hide();

    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnInited() override;
    void OnFrame() override;

private:
    void ShowAt(float screenPercent, float duration);
    void PlaceAt(float screenPercent);

    int _originalFontSize = 0;
    bool _held = false;
};

} // namespace Script
