#pragma once

#include "core/camera/CameraControllerBase.h"

namespace engine {
class Material;
}

namespace ZemCore {

/// Follows a runner. It waits until the runner passes a line near the view's left edge, and from then on
/// scrolls at the running speed, wherever the runner is. Vertically it rests while the runner is between the
/// two inner of four lines, eases after it beyond them, and holds it on the outer ones.
class CameraController : public CameraControllerBase {
public:
    bool IsCameraMoving() const override { return _started; }
    bool IsCameraStarted() const { return _started; }
    void RefLineVisible() override { _linesShown = !_linesShown; }
    Vec2 GetSpeed() const override { return _speed; }
    float GetLeftViewLine() const override { return _leftLine; }
    float GetVOffsetRelativeOriginal() const { return _camera->LocalPosition().y - _startY; }
    void StartFollow(Link<IMove> target) override;
    void StopFollow() override;

protected:
    void OnInited() override;
    void OnLateFrame() override;
    void OnAfterCamera(engine::Camera& camera) override;

private:
    struct Bands {
        float lowerBottom = 0, lowerTop = 0, upperBottom = 0, upperTop = 0;
    };

    void OnCameraResize();
    void UpdateScreenLine(const Rect& view);
    /// Watches for the start, each physics step.
    void OnFixedUpdate();
    /// The camera's next height.
    float CheckVertical(const Rect& view, float y, float step) const;

    Bands _fractions;
    /// Above the view's bottom, and in the world.
    Bands _offsets, _lines;
    float _leftLine = 0;
    float _topLimit = 0;
    float _startY = 0;
    float _halfHeight = 0;
    Vec2 _speed{};
    Vec2 _newPosition{};
    bool _started = false;
    bool _linesShown = false;
    Ptr<engine::Material> _lineMaterial;
};

} // namespace ZemCore
