#pragma once

#include "shell/game/events/AccountEvents.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

/// Congratulates the player on a new level. A result screen that is due waits until it is closed.
class LevelUpPanel : public CommonPanel {
public:
    Ref<engine::Image> RoleIconImage;
    Ref<engine::Text> LevelText, RewardItemNum;
    Ref<engine::Button> ConfirmBtn;

    static void Describe(engine::Type<LevelUpPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnInited() override;
    void OnShow() override;
    void OnKeyClose() override { OnConfirm(); }

private:
    void OnAdventureLevel(const CoreEvent& event);
    void OnConfirm();

    LevelUpData _levelUpData;
};

} // namespace Script
