#pragma once

#include "online_levels/Widgets.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
struct HttpResponse;
}

namespace Script {

class UText;
struct RemoteLevelInfo;

/// Withdraws an uploaded level, or takes a level off the list of those played, once the player has confirmed.
class DeleteRemoteLevelPanel : public CommonPanel {
public:
    Ref<engine::Text> textTitle, textId;
    Ref<engine::Button> btnDelete, btnCancel, btnReturn;
    Ref<UText> textResultInfo;
    Ref<SceneObject> objInfo, objDeleting, objResult;

    static void Describe(engine::Type<DeleteRemoteLevelPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    bool GetAtive() const { return Owner()->IsActiveSelf(); }

protected:
    void OnInited() override;
    void OnShow() override { ShowOnly(objInfo); }

private:
    void Ask(const CoreEvent& event, bool local);
    void OnDelete();
    void ShowResult(bool succeeded);
    void ShowOnly(Ref<SceneObject> view);

    Ptr<RemoteLevelInfo> remoteLevelInfo;
    bool isLocal = false;
};

} // namespace Script
