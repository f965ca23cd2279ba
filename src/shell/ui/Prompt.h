#pragma once

#include "shell/ui/GameUIMono.h"

namespace engine {
class Text;
}

namespace Script {

/// A toast that counts its seconds down. The calls do nothing until it has been loaded.
class Prompt : public GameUIMono {
public:
    Ref<engine::Text> PromptText, CountDown;

    static void Describe(engine::Type<Prompt>& type);
    static void Show(const std::string& promptText, float duration);
    static void Hide();

    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnCreated() override;

private:
    void SetDuration(float seconds);
    void CountSecond();

    float _duration = 0;
};

} // namespace Script
