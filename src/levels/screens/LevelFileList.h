#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

class LevelFileListItem;
class LevelInfo;
class LevelUploadPrompt;
struct ProducerLevelDataCallbackMessage;

/// The player's own levels, newest first below the row that creates one, and the player's standing as a
/// creator.
class LevelFileList : public CommonPanel {
public:
    /// The pattern of the rows.
    Ref<LevelFileListItem> ListItem;
    Ref<SceneObject> Content;
    Ref<engine::Button> closeBtn, pcDownloadObj;
    /// Opens the creator's level screen.
    Ref<engine::Button> ProducerBtn;
    Ref<engine::Text> ProducerLevelNum;
    Ref<engine::Image> ProducerHeadIcon;
    /// The mark of a contractor.
    Ref<SceneObject> ProducerSignObj;
    Ref<LevelUploadPrompt> LevelUploadPromptPanel;

    static void Describe(engine::Type<LevelFileList>& type);
    void Refresh();

protected:
    void OnInited() override;
    void OnShow() override;
    void OnKeyClose() override { OnClose(); }

private:
    Ref<LevelFileListItem> AddEmptyItem();
    void ClearData();
    void ShowDeletePanel(Ref<LevelFileListItem> item);
    void OnDeleteFile(Ref<LevelFileListItem> item);
    void OnCopyLevel(Ptr<LevelInfo> level);
    void LevelCopyComplete(const std::string& oldId, const std::string& newId);
    void ProcessMessage(Ptr<ProducerLevelDataCallbackMessage> reply);

    void OnUploadLevel(const std::string& levelId, bool canBeUpload);
    /// As many columns as the list's width holds cards of the layout's width, each card widened to share
    /// what is left, so that no wide margin stands beside them on a wide screen.
    void FitColumns();
    void OnClose();
    void OnLink();
    void OnReturn();
    void OnStartGameButtonClick(const CoreEvent& event);
    void OnLevelInited();
    void OnPlayQuit();

    /// In the order of their making. The first is the one that creates a level, until the list is full.
    List<Ref<LevelFileListItem>> _listItems;
    int _index = 1;
    /// The layout's width of a card, the narrowest that its controls have room in.
    float _narrowestCard = 0;
    /// A level that has just passed its proof run.
    std::string _canUploadLevelId;
};

} // namespace Script
