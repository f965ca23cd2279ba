#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
}

namespace Script {

/// An overlay that explains the editor's screen.
class EditHelpPanel : public CommonPanel {
public:
    /// The link to the manual, and the background, which closes the overlay.
    Ref<engine::Button> button, buttonBackground;
    /// They point at the desktop palette, wherever its tabs stand.
    Ref<engine::RectTransform> bottom, bottomRight;

    static void Describe(engine::Type<EditHelpPanel>& type);
    /// The whole of the editor's manual, in the game's own words.
    static void ShowManual();

protected:
    void OnInited() override;
    void OnShow() override;
};

} // namespace Script
