#pragma once

#include "editor/panels/EditCommonPanel.h"
#include "editor/properties/lights/NumberRow.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Toggle.h"

namespace Script {

struct CustomBlockData;

/// The controls for the colour, blink and turning of a custom block.
class CustomBlockInput : public engine::Component {
public:
    Ref<SceneObject> lightnessNormalField, lightnessCollideField;
    Ref<engine::Toggle> enableBlinkToggle, enableAudioBlinkToggle, enableColliderBlinkToggle,
        enableRotateToggle, isRightToggle;
    Ref<NumberRow> blinkMin, blinkMax, blinkDuration, blinkDelay, blinkStartOffset, collideBlinkDuration,
        collideXOffset, rotateSpeed, angle;
    Ref<engine::ColorPicker> colorPicker;
    /// The record's angle has changed.
    Event<> rotationEvent;

    static void Describe(engine::Type<CustomBlockInput>& type);

    void OnInit();
    /// Unless `isTmpLayout`, the angle and the direction reach the record at once; the rest waits for `Save`.
    void SetData(Ptr<CustomBlockData> data, bool isTmpLayout);
    void Save() const;

private:
    void ShowLightnessFields() const;

    Ptr<CustomBlockData> _data;
    bool _isLive = false;
};

class CustomBlockPanel : public EditCommonPanel {
public:
    Ref<engine::Button> saveBtn, closeBtn;
    Ref<CustomBlockInput> blockInput;

    static void Describe(engine::Type<CustomBlockPanel>& type);
    List<ObjectType> GetObjectTypes() const override { return {ObjectType::CustomBlock}; }
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    void OnInited() override;

private:
    void OnSave();
};

} // namespace Script
