#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Script {

/// A small prompt that offers a replay, or a revive for a point.
class ReviveLogic : public CommonPanel {
public:
    Ref<engine::Button> ReplayBtn, ReviveBtn, GetReviveBtn;
    Ref<engine::Text> ReviveCount;

    static void Describe(engine::Type<ReviveLogic>& type);

protected:
    void OnInited() override;
    void OnShow() override;
};

} // namespace Script
