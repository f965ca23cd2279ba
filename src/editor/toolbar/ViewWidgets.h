#pragma once

#include "shell/ui/MainUI.h"

namespace engine {
class Button;
class Slider;
} // namespace engine

namespace Script {

// The widgets that move and zoom the editor's view.

/// The zoom buttons. `ZoomIn` lowers the view level, which shows more of the stage; each is lit while it
/// still changes the zoom.
class ScaleGridSlider : public MainUI {
public:
    Ref<engine::Button> ZoomIn, ZoomOut;

    static void Describe(engine::Type<ScaleGridSlider>& type);
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;

private:
    void LightWhatZooms() const;
};

/// Rings the zoom's toast for a moment when the zoom returns to its natural size. Like the toast, it is not
/// shown when the editor is entered, and stays while the editor's state comes back to Edit (as a finger
/// that drags the stage brings it back).
class ScalePercent : public MainUI {
protected:
    void OnInited() override;
    void OnEditState() override {}

private:
    void OnStageScale(const CoreEvent& event);
};

/// A slider whose value is the camera's x.
class MoveStageSlider : public MainUI {
public:
    Ref<engine::Slider> MoveSlider;

    static void Describe(engine::Type<MoveStageSlider>& type);

protected:
    void OnInited() override;
    void SetVisible() override;

private:
    void UpdateRange();
    void UpdateValue();
    void FollowCamera();
    void MoveCamera(float x);
};

/// A pad from which one finger drags the stage.
class MobileMoveBtn : public MainUI {
public:
    /// The first covers the screen during a drag; the second is the pad.
    Ref<SceneObject> TriggerArea, HotArea;

    static void Describe(engine::Type<MobileMoveBtn>& type);

protected:
    void OnInited() override;
    void OnFrame() override;
    void OnDisabled() override { StopDragging(); }

private:
    void StartDragging();
    void StopDragging();

    /// Where the finger last was, during a drag.
    std::optional<Vec2> _startPoint;
};

} // namespace Script
