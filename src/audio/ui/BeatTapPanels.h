#pragma once

#include "audio/ui/BeatTapPanelBase.h"
#include "engine/ui/Button.h"
#include "shell/ui/UText.h"

namespace Script {

/// Takes taps from a button or the key B.
class PCAudioControllerPanel : public BeatTapPanelBase {
public:
    Ref<engine::Button> recordBtn, playBtn, stopBtn, clearLineBtn, recordLineBtn;
    Ref<UText> recordText;

    static void Describe(engine::Type<PCAudioControllerPanel>& type);

protected:
    void OnInited() override;
    bool WasTapped() const override;
    void ShowState() override;
    std::int64_t LimitOffset(std::int64_t offset) const override {
        return engine::Clamp(offset, -10000, 10000);
    }

private:
    void OnClearLine();
};

/// Takes taps from a finger on its tap area.
class AudioControllerPanel : public BeatTapPanelBase {
public:
    /// Asks before the taps are cleared.
    Ref<SceneObject> TipObj;

    static void Describe(engine::Type<AudioControllerPanel>& type);

    void ShowClearTaps() { TipObj->SetActive(true); }
    void CancelClearTaps() { TipObj->SetActive(false); }
    void ConfirmClearTaps();

protected:
    void OnInited() override;
    void OnEnabled() override { CancelClearTaps(); }
    bool WasTapped() const override;
};

} // namespace Script
