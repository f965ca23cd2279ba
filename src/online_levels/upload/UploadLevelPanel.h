#pragma once

#include "levels/files/LevelInfo.h"
#include "net/messages/LevelMessages.h"
#include "online_levels/items/LevelTagItem.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

class SystemTagPage;
class UploadValidatePanel;
struct LevelValidateResult;

/// Takes a proven level's name, description and tags, and sends its music and then its package.
class UploadLevelPanel : public CommonPanel {
public:
    Ref<engine::InputField> LevelName, LevelDesc, LevelTag;
    /// The patterns of the player's own tags, the popular ones and the chosen system tags.
    Ref<LevelTagItem> MyTagItem, RecommendTagItem, tagItem;
    Ref<engine::Button> TagAddBtn, openSelectTag, UploadBtn, AgreeBtn, btnSuccessPanelConfrim, CloseBtn;
    Ref<SceneObject> baseInfoObj, objLoadingPanel, objSuccessPanel;
    Ref<SystemTagPage> tagParent;
    Ref<engine::Image> scrollbar;
    Ref<engine::Text> txtLevelID;
    Ref<UploadValidatePanel> ValidatePanel;

    static void Describe(engine::Type<UploadLevelPanel>& type);

protected:
    void OnInited() override;
    /// The replies of an upload need the level that it started with.
    void OnKeyClose() override {
        if (!objLoadingPanel->IsActiveSelf()) Hide();
    }

private:
    void OnOpen(const CoreEvent& event);
    void OnClose();
    void OnHotTags(Ptr<RemoteLevelHotTagCallbackMessage> reply);
    void OnTagAdd();
    void ShowOwnTags();
    void ShowMainPage(const List<std::string>& systemTags);

    void OnUpload();
    /// Whether the form holds what an upload needs; says what it lacks if not.
    bool IsFilledIn() const;
    void StartUpload();
    void OnMusicUploaded(const Bytes& reply);
    void OnLevelValidate(const LevelValidateResult& result);
    void OnLevelUploaded(const Bytes& reply);
    /// The reply's field as text. If the server refused, or cannot be understood, this says so and gives
    /// nothing.
    std::optional<std::string> ReadId(const Bytes& reply, std::string_view field,
                                      const std::string& failureTerm);
    void OnTransferError(const std::string& error);
    void Fail(const std::string& message);

    Ptr<LevelInfo> _levelInfo;
    std::string strOldName;
    List<std::string> TagTextList, lastTags;
    Copies<LevelTagItem> _own, _popular, _system;
};

} // namespace Script
