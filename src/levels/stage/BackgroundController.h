#pragma once

#include "levels/stage/IBackgroundItem.h"
#include "shell/game/GameStateDefine.h"

namespace Script {

/// Drives the layers below it: it keeps them with the view in the editor, and in play passes them the
/// camera's moves, the level's colour and the runner's speed.
class BackgroundController : public engine::Component {
public:
    Color InitColor = Color::White();
    /// Where the camera starts as the layers are laid out, and where it does in a run.
    Vec3 playRunOriginStartPosition{8.7f, 5, -10};
    Vec3 playRunRealityStartPosition{10.7f, 6, -10};

    Event<> ResetPosition;
    Event<Vec3, bool> PlayMove;
    Event<> ResetCalculationGroup;
    Event<const CoreEvent&> UpdateSpeed;
    Event<Color> OnColorChanged;

    static void Describe(engine::Type<BackgroundController>& type);

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void Wire(const Ref<IBackgroundItem>& layer);
    void StackCopies(const Ref<IBackgroundItem>& layer);
    void Listen(bool joining);
    void Reset();
    void ResetForEditing();
    void OnGameStateChanged(GameStateDefine state);
    void OnCameraResize();
    void ChangeColor(Color color) const { OnColorChanged(color); }
    void ChangeSpeed(const CoreEvent& event) const { UpdateSpeed(event); }
    void FollowPlay();

    GameStateDefine _gameState{};
    Vec3 _lastPos{};
    /// The first frame of play has made up for the camera's start.
    bool _isInit = false;
};

/// Sizes its object, once, to fill the lower half of the view.
class BackgroundBottomController : public engine::Component {
protected:
    void OnFirstFrame() override;
};

/// Starts the state "Play" at a random point, so that copies of one template do not move in step.
class RandomStartAnimtion : public engine::Component {
protected:
    void OnFirstFrame() override;
};

} // namespace Script
