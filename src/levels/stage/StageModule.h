#pragma once

#include "shell/game/GameModuleBase.h"

namespace ZemCore {
class Stage;
}

namespace Script {

class LevelHandlerBase;
struct SettingUserData;

/// Dresses the stage for the level that is played or edited: background, ground, start wall and the editor's
/// guides.
class StageModule : public GameModuleBase {
public:
    /// The stage of a level that was opened for editing is ready.
    Event<> StageInitedEvent;

    /// With `needSave` the choice is also stored for the account.
    void HandleVisible(bool signToggleIsOn, bool needSave);
    void GridVisible(bool isVisible, bool needSave);
    bool GetHandleVisible() const { return _handleVisible; }
    bool GetGridVisible() const { return _gridVisible; }

protected:
    void OnInited() override;

private:
    void ReadSettings();
    void OnStageChanged(GameStateDefine state);
    void OnEditLevel();
    void OnLevelObjectLoadedComplete();
    void InitStage();
    void OnEditPlayLevel(bool isStart);
    void OnEditQuit();
    void OnLevelPlay();
    void OnPlayLevelInited();
    void OnLevelRevive();
    void ClearStage();
    void CreateBackground();
    void CreateGround();
    void CreateStartWall();
    void LoadTaps();

    Stage* _stage = nullptr;
    LevelHandlerBase* _levelHandler = nullptr;
    bool _handleVisible = true;
    bool _gridVisible = true;
};

} // namespace Script
