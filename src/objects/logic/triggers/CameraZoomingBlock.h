#pragma once

#include "objects/model/CollidableObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace engine {
class Tween;
}

namespace Script {

struct CameraZoomingBlockData;

/// Eases the view to a new size when the player enters its object. It cuts off any other block's zoom.
class CameraZoomingBehaviour : public engine::Component {
public:
    /// It has begun to zoom the view.
    Event<> onZoom;

    /// Fixes the size to reach. A rate that no panel could have given does nothing.
    void SetData(const CameraZoomingBlockData& data);
    void Process();
    /// Stops whichever block is zooming.
    static void StopTweening();

protected:
    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::optional<float> _targetOrthographicSize;
    float _duration = 0;
    Ptr<engine::Tween> _tween;
};

/// Zooms the view until the level is replayed or left. A played level does not show it.
class CameraZoomingBlock : public CollidableObject, public IRestorable, public IPanelEditableObject {
public:
    using CollidableObject::CollidableObject;

    void ResetCamera() const;
    void RestoreToEdit() override { ResetCamera(); }
    void RestoreToPlay() override { ResetCamera(); }
    Ptr<IPanelEditableData> GetEditData() override { return _objectData.As<IPanelEditableData>(); }

protected:
    void ContentUpdated() override;
    void EnterPlayState() override;
    void EnterGamePlayState() override;
    void OnGameStateChangedEvent(GameStateDefine state) override;

private:
    Ref<CameraZoomingBehaviour> _cameraZoomingBehaviour;
};

} // namespace Script
