#pragma once

#include "audio/AudioEvents.h"
#include "shell/game/HotKeyActionDefine.h"
#include "shell/ui/MainUI.h"

namespace Script {

/// A widget of the editor that is one button, with a sound and perhaps a hot key. The key passes on.
class ToolButton : public MainUI {
public:
    bool OnKeyDown(const std::string& key) override;

protected:
    explicit ToolButton(std::optional<UIAudioEvent> sound, std::optional<HotKeyActionDefine> hotKey = {})
        : _sound(sound), _hotKey(hotKey) {}

    void OnInited() override;
    virtual void OnClick() = 0;

private:
    void Press();

    std::optional<UIAudioEvent> _sound;
    std::optional<HotKeyActionDefine> _hotKey;
};

} // namespace Script
