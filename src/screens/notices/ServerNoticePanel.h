#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Script {

struct NoticeMessageCallBack;

/// Asks once whether the servers are down. If so it covers the game with that notice, and only lets it quit.
class ServerNoticePanel : public CommonPanel {
public:
    Ref<engine::Button> confirmBtn;
    Ref<engine::Text> title, text;

    static void Describe(engine::Type<ServerNoticePanel>& type);

    int GetLayerIndex() const override { return UILayerIndex::kTop; }
    bool OnKeyDown(const std::string& /*key*/) override { return false; }

protected:
    void OnInited() override;

private:
    void OnNotice(Ptr<NoticeMessageCallBack> reply);
};

} // namespace Script
