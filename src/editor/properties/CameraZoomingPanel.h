#pragma once

#include "editor/panels/EditCommonPanel.h"

namespace engine {
class InputField;
class Slider;
} // namespace engine

namespace Script {

/// Edits the block that zooms the camera, with the rate in percent. Its layout binds the controls.
class CameraZoomingPanel : public EditCommonPanel {
public:
    Ref<engine::InputField> durationInputField, zoomingRateInputField;
    Ref<engine::Slider> durationSlider, zoomingRateSlider;

    static void Describe(engine::Type<CameraZoomingPanel>& type);
    List<ObjectType> GetObjectTypes() const override;
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

private:
    void HandleOnDurationInputFieldEndEdit(const std::string& text);
    void HandleOnZoomingRateInputFieldEndEdit(const std::string& text);
    void HandleOnDurationSliderValueChange(float value);
    void HandleOnZoomingRateSliderValueChange(float value);
    void HandleOnSaveBtnClick();
    void HandleOnCloseBtnClick() { Hide(); }
};

} // namespace Script
