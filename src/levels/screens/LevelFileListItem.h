#pragma once

#include "levels/files/LevelInfo.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

/// One row of the player's own levels. Without a level it offers to create one.
class LevelFileListItem : public engine::Component {
public:
    Ref<engine::Button> createLevelBtn, playBtn, deleteBtn, editBtn, renameBtn, copyLevelBtn, uploadBtn;
    /// All that concerns a level.
    Ref<SceneObject> levelControls;
    Ref<engine::Text> DateTxT, LevelNameTxt, UploadBtnText;
    /// Its parent shows only for a level that has been uploaded.
    Ref<engine::Text> remoteIdText;
    /// The word for the level's mode, so that a Runner and a Free level tell themselves apart.
    Ref<engine::Text> ModeText;
    Ref<engine::Image> levelIcon;
    std::array<Ref<engine::Image>, 3> rewardImages;
    List<Ref<SceneObject>> respawns;

    Action<Ref<LevelFileListItem>> DeleteHistoryFileAction, ClickFileListItemEvent;
    Action<Ptr<LevelInfo>> CopyLevelEvent;
    /// With the level's id, and whether it has passed its proof run.
    Action<const std::string&, bool> UploadEvent;

    static void Describe(engine::Type<LevelFileListItem>& type);

    void SetData(Ptr<LevelInfo> level);
    const Ptr<LevelInfo>& GetLevelInfo() const { return _levelInfo; }
    void SetRewardTotal(int total) { SetReward(total, total); }
    /// The stars beyond `current` are grey.
    void SetReward(int current, int total);
    void SetRespawn(int count);

protected:
    void OnCreated() override;

private:
    void SetFileName(const std::string& name);
    void EnableButton(bool hasLevel);
    /// Returns whether the level was ever saved, which gives it a picture of its own.
    bool ShowThumbnail();
    void UpdateBtnText();
    bool CanBeUpload() const;

    void OnPlay();
    void OnEdit();
    void DoEditLevel();
    void OnDel();
    void OnUploadLevel();
    void Rename();
    void OnCopyLevel() { CopyLevelEvent(_levelInfo); }
    void OnCreateLevel();
    void OnOption();

    Ptr<LevelInfo> _levelInfo;
    bool _isSaved = false;
};

} // namespace Script
