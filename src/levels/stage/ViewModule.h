#pragma once

#include "levels/LevelMode.h"
#include "shell/game/GameModuleBase.h"

namespace ZemCore {
class GameCamera;
}

namespace Script {

class GameCameraData;
class LevelInfo;

/// Chooses the camera's controller, zoom and bloom for the level at hand, and steps the editor's zoom.
class ViewModule : public GameModuleBase {
public:
    /// Half the view's height in play.
    float GetPlayCameraSize(LevelMode mode) const;
    float GetPlayCameraSize() const;

    void ZoomOut();
    void ZoomIn();
    /// Whether each of those still changes the zoom.
    bool CanZoomOut() const;
    bool CanZoomIn() const;
    /// 0 for a zoom level that has no percentage.
    int GetLevelPercent() const;
    void ShowScale() const;
    /// Back to the zoom at which the current level is played.
    void ResetScale();
    /// Sets the bloom and returns the camera to its start. Does nothing before the first level.
    void ResetView();
    void EnableCameraByMode(LevelMode mode);

protected:
    void OnInited() override;

private:
    void ZoomTo(int level);
    /// Zooms the editor's view about its zoom line (see `ZoomLine`): the row on that line stays on it, where
    /// the stage's edges allow.
    void ZoomAbout(int level);
    /// The height, as a share of the view's from its foot, of the floor line in a level's first view at the
    /// natural size, where the palette's top stands.
    float ZoomLine() const;
    void OnBeforePlay(const std::string& levelId);
    void OnLevelPlay();
    void OnEditLevel();
    void OnEditPlayLevel(bool isStart);
    /// After a test run, the builder goes on where they were building, and a cover taken then shows that.
    void ReturnToEditView();
    void OnGameStateChange(GameStateDefine state);

    GameCamera* _gameCamera = nullptr;
    Ptr<GameCameraData> _gameCameraData;
    Ptr<LevelInfo> _levelInfo;
    struct EditView {
        Vec2 position;
        int zoomLevel;
    };
    /// Kept for the length of a test run.
    std::optional<EditView> _editView;
    /// The editor's zoom as it was left, for as long as the game runs.
    std::optional<int> _editZoomLevel;
    /// The point that the last zoom kept on the zoom line, and where it left the camera. While the camera is
    /// still there, the next zoom keeps the same point, so that a zoom and its way back give back the view
    /// that the stage's edge held in between.
    struct ZoomAnchor {
        Vec2 point, camera;
    };
    std::optional<ZoomAnchor> _zoomAnchor;
};

} // namespace Script
