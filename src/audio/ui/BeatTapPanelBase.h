#pragma once

#include "core/widgets/XSlider.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

/// What the two beat-tap panels share: the author taps along with the level's music, and hears the taps back.
class BeatTapPanelBase : public CommonPanel {
public:
    /// Flashes at each tap.
    Ref<engine::Image> tapArea;
    Ref<engine::Text> currentTimeLable, totalTimeLable;
    Ref<XSlider> slider;
    Ref<engine::InputField> offsetInputField;
    Ref<engine::Image> playImage, tapRecordImage;
    Ptr<engine::Sprite> startPlaySprite, pausePlaySprite, startRecordSprite, stopRecordSprite;

    static void Describe(engine::Type<BeatTapPanelBase>& type);

    /// Plays, pauses or goes on. Like `Stop`, it is ignored while taps are being recorded.
    void CheckPlay();
    void Stop();
    void OnRecordTapClick();
    void Close();

protected:
    enum class State { Idle, Playing, Paused, Recording };

    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

    /// Whether the author tapped in this frame.
    virtual bool WasTapped() const = 0;
    virtual void ShowState();
    virtual std::int64_t LimitOffset(std::int64_t offset) const { return offset; }
    void Tap();
    /// Keeps the taps of a recording that is under way.
    void ClearTaps();
    void Enter(State state);

    State _state = State::Idle;

private:
    void PlayRange(State state);
    void ShowClock() const;
    void Flash() { _flash = 1; }
    void OnBeat();
    void OnSliderUp();
    void OnOffsetEditEnd(const std::string& text) const;

    /// From 1 at a tap down to 0.
    float _flash = 0;
    Color _restColor;
    bool _isSliderHeld = false;
    bool _isOpen = false;
};

} // namespace Script
