#pragma once

#include "shell/ui/GameUIMono.h"

namespace ZemCore {
class TimerDelay;
}

namespace Script {

/// Covers the screen while a request is under way. Its indicator shows only if the wait lasts, by real time.
/// The calls do nothing until it has been loaded.
class PromptWaiting : public GameUIMono {
public:
    Ref<SceneObject> Waiting;

    static void Describe(engine::Type<PromptWaiting>& type) {
        type.Field("Waiting", &PromptWaiting::Waiting);
    }
    static void Show(float showWaitingDelay);
    static void Hide();

    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnDelayShow() { Waiting->SetActive(true); }

    Ptr<TimerDelay> _delay;
};

} // namespace Script
