#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
}

namespace Script {

/// An overlay that explains the editor's screen.
class EditHelpPanel : public CommonPanel {
public:
    /// The link to the help page, if the layout has one, and the background, which closes the overlay.
    Ref<engine::Button> button, buttonBackground, closeBtn;
    /// They point at the desktop palette, wherever its tabs stand.
    Ref<engine::RectTransform> bottom, bottomRight;

    static void Describe(engine::Type<EditHelpPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;
};

} // namespace Script
