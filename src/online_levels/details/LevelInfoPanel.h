/*
 * Declares the panel that joins the two tabs of an online level and the form for editing it. It is
 * also the network handler for level searches, so a link followed in a description returns to the
 * same panel.
 */
#pragma once

#include "net/protocol/NetManager.h"
#include "online_levels/Widgets.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

class LevelCommentPanel;
class LevelDetailInfo;
class ModifyInfoPanel;

/// One online level: its details and its comments.
class LevelInfoPanel : public CommonPanel, public INetCallbackHandler {
public:
    Ref<LevelDetailInfo> levelDetailInfo;
    Ref<LevelCommentPanel> levelCommentPanel;
    Ref<ModifyInfoPanel> ModLevelInfoPanel;
    Ref<engine::Toggle> intorToggle, commentToggle;
    Ref<engine::Button> CloseBtn;

    static void Describe(engine::Type<LevelInfoPanel>& type);

    // Ties the handler to the answers of the search that SearchLevel sends.
    CmdId GetCmdId() const override { return CmdId::SearchRemote; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnOpen(const CoreEvent& event);
    void ShowTab(bool details);
    void OnPlay();
    void OnPlayQuit();
    void OnShare() const;
    void OnComplete(const std::string& description, const std::optional<Bytes>& thumb);
    /// Follows a link in the description.
    void SearchLevel(const std::string& link);

    // The row that the panel was opened from, refreshed on hiding. It may be empty, or hold other
    // data than _info.
    Ref<RemoteLevelListItemBase> m_LevelItem;
    // Empty if the level may be played without asking.
    CheckPlayLevel m_CheckPlay;
    Ptr<RemoteLevelInfo> _info;
};

} // namespace Script
