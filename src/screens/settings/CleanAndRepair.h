#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace Script {

/// Shows how much room four kinds of stored data take, and deletes those that are selected.
class CleanAndRepair : public CommonPanel {
public:
    Ref<engine::Text> LevelSizeText, ImageSizeText, AudioSizeText, UserAudioText;
    Ref<engine::Toggle> LevelToggle, ImageToggle, AudioToggle, UserAudioToggle;
    Ref<engine::Button> CleanBtn, CloseBtn;

    static void Describe(engine::Type<CleanAndRepair>& type);

    /// "4.77 M".
    static std::string GetSizeString(std::int64_t size);

protected:
    void OnInited() override;
    void OnShow() override { ShowSizes(); }

private:
    void ShowSizes();
    void OnClean();
    static void OnUserValueChanged(bool on);
};

} // namespace Script
