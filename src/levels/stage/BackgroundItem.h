#pragma once

#include "levels/stage/IBackgroundItem.h"

namespace engine {
class Renderer;
}

namespace Script {

/// A layer that follows the camera with parallax. Its pictures become a strip of copies, of which the one
/// that drops behind the view is moved to the front.
class BackgroundItem : public engine::Component, public IBackgroundItem {
public:
    bool IsFllowCameraHeight = false;
    /// How far it lags behind the camera on each axis: 0 stays with the camera, 1 with the stage.
    float VerticalSpeed = 0;
    float speedMutil = 0;
    bool IsLoopX = true;
    bool IsLoopY = false;
    /// The gap between copies; without one they overlap by the seam values.
    float HorizontalSpacing = 0;
    float VerticalSpacing = 0;
    /// Moves the strip so that it does not begin below, or left of, the view at the start.
    bool isBottomJustify = false;
    bool isLeftJustify = true;
    /// Both by speed level.
    List<float> additionalSpeed;
    List<bool> LevelSpeedIsShow;
    float seamErrorValueHorizontal = 0.01f;
    float seamErrorValueVertical = 0.01f;
    bool EnableChangeBackgroundColor = true;

    static void Describe(engine::Type<BackgroundItem>& type);

    void Init() override;
    void ResetPosition() override;
    void PlayMove(Vec3 move, bool isCompensate) override;
    void EidtMove(Vec3 offset) override;
    void ResetCalculationGroup() override;
    void UpdateSpeed(const CoreEvent& event) override;
    void OnBackgroundColorChanged(Color color) override;
    void OnRepeatInit() override;

    Rect Bounds() const override { return _bounds; }
    void SetBounds(Rect bounds) override { _bounds = bounds; }
    bool IsVerticalLoop() const override { return IsLoopY; }
    bool IsBottomJustify() const override { return isBottomJustify; }
    Ref<SceneObject> GetObject() const override { return Owner(); }

private:
    void InitHorizontalLoopItem();
    Ref<SceneObject> GetLoopParent();
    /// Fills the group with copies of itself until it is as wide as the view, and measures it.
    Rect Widen(const Ref<SceneObject>& group, Rect rect, float viewWidth);
    void FinishSetUp();
    void InstantiateLoop();
    Vec3 SlotOf(int index) const;
    void CheckPosition(bool rightMove);
    void Move(Vec3 move);
    void EidtResetPosition();
    void InitColor();
    void GiveUp(std::string_view reason);
    Rect GetRect(const SceneObject& object);
    static Rect GetDefaultCameraRect();

    /// From left to right.
    List<Ref<SceneObject>> _groundList;
    List<Ref<engine::Renderer>> _meshList;
    Ref<SceneObject> _loopItem;
    Vec3 _loopStartPosition{};
    Vec3 _originPosition{};
    Rect _bounds;
    float _lastCameraWidth = 0;
    float _extraSpeed = 0;
};

/// A far layer that only slides with the moves that its controller reports.
class BackgroundFarItem : public engine::Component {
public:
    float VerticalSpeed = 0;
    float HorizontalSpeed = 0;

    static void Describe(engine::Type<BackgroundFarItem>& type);

    void OnCameraChange(Vec3 move, bool isCompensate);

protected:
    void OnCreated() override { Init(); }
    virtual void Init();
};

} // namespace Script
