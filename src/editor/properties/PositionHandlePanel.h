#pragma once

#include "editor/panels/EditCommonPanel.h"

namespace engine {
class Button;
class InputField;
class Slider;
} // namespace engine

namespace Script {

/// Moves the mark of a beat block or a sound trigger away from its cell. Every change goes into the record at
/// once.
class PositionHandlePanel : public EditCommonPanel {
public:
    Ref<engine::InputField> inputField, inputFieldY;
    Ref<engine::Slider> slider, sliderY;
    Ref<engine::Button> closeBtn;

    static void Describe(engine::Type<PositionHandlePanel>& type);
    List<ObjectType> GetObjectTypes() const override;
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    void OnInited() override;

private:
    void ShowValues();
    void OnSliderSlide();
    void OnInputFieldValueChange();
};

} // namespace Script
