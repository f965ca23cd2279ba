#pragma once

#include "editor/panels/EditCommonPanel.h"

namespace engine {
class Button;
class InputField;
class Slider;
} // namespace engine

namespace Script {

/// Edits a super spring. Every change goes into its record at once.
class SuperSpringPanel : public EditCommonPanel {
public:
    Ref<engine::Slider> bounceHeightSlider, moveSpeedSlider, resetDelaySlider;
    Ref<engine::InputField> bounceHeightInputField, moveSpeedInputField, resetDelayInputField;
    Ref<engine::Button> closeBtn, closeArea;

    static void Describe(engine::Type<SuperSpringPanel>& type);
    List<ObjectType> GetObjectTypes() const override;
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    void OnInited() override;

private:
    void ShowValues();
    void OnSliderValueChange();
    void OnInputFieldEndEdit();
};

} // namespace Script
