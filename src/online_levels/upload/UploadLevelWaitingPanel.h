#pragma once

#include "online_levels/Widgets.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

/// Says what a phase of the proof run asks for, while its start is held back.
class UploadLevelWaitingPanel : public CommonPanel {
public:
    Ref<engine::Text> Info;

    static void Describe(engine::Type<UploadLevelWaitingPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kTop; }
    bool OnKeyDown(const std::string& /*key*/) override { return false; }

protected:
    void OnInited() override;
    void OnFrame() override;

private:
    void OnTestStart(const CoreEvent& event);

    float _secondsLeft = 0;
};

} // namespace Script
