/*
 * Edits a camera zooming block's duration and zooming rate, each through a text field paired with
 * a slider. The sliders hold the pending values: typed text is parsed, clamped and pushed into its
 * slider, and a slider change rewrites its field. The record is written only in the save handler,
 * which reads the sliders; the close handler just hides the panel. No code here subscribes the
 * handlers, so Describe registers them by name for the layout to bind.
 */
#include "editor/properties/CameraZoomingPanel.h"

#include "editor/properties/NumberText.h"
#include "engine/ui/Slider.h"
#include "objects/model/ObjectType.h"
#include "objects/model/records/TriggerRecords.h"

namespace Script {

void CameraZoomingPanel::Describe(engine::Type<CameraZoomingPanel>& type) {
    type.Base<CommonPanel>()
        .Field("durationInputField", &CameraZoomingPanel::durationInputField)
        .Field("zoomingRateInputField", &CameraZoomingPanel::zoomingRateInputField)
        .Field("durationSlider", &CameraZoomingPanel::durationSlider)
        .Field("zoomingRateSlider", &CameraZoomingPanel::zoomingRateSlider)
        .Method("HandleOnDurationInputFieldEndEdit", &CameraZoomingPanel::HandleOnDurationInputFieldEndEdit)
        .Method("HandleOnZoomingRateInputFieldEndEdit",
                &CameraZoomingPanel::HandleOnZoomingRateInputFieldEndEdit)
        .Method("HandleOnDurationSliderValueChange", &CameraZoomingPanel::HandleOnDurationSliderValueChange)
        .Method("HandleOnZoomingRateSliderValueChange",
                &CameraZoomingPanel::HandleOnZoomingRateSliderValueChange)
        .Method("HandleOnSaveBtnClick", &CameraZoomingPanel::HandleOnSaveBtnClick)
        .Method("HandleOnCloseBtnClick", &CameraZoomingPanel::HandleOnCloseBtnClick);
}

List<ObjectType> CameraZoomingPanel::GetObjectTypes() const { return {ObjectType::CameraZoomingBlock}; }

void CameraZoomingPanel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    const CameraZoomingBlockData& data = *_editData.Cast<CameraZoomingBlockData>();
    // The record keeps a factor and the controls a percentage, so a rate of 1.5 is loaded as 150.
    zoomingRateInputField->SetText(engine::unicode::FormatFixed(data.zoomingRate * 100, 0));
    ShowTwoDecimals(durationInputField, data.duration);
    zoomingRateSlider->SetValue(data.zoomingRate * 100);
    durationSlider->SetValue(data.duration);
}

void CameraZoomingPanel::HandleOnDurationInputFieldEndEdit(const std::string& text) {
    const std::optional<float> typed = engine::unicode::ParseFloat(text);
    // Text that is no number leaves the slider, and so the value to be saved, as it was.
    if (!typed) return;
    // Typing 25 gives 10.00 and typing 0 gives 0.10, and the field is rewritten to show the
    // clamped number.
    const float seconds = engine::Clamp(*typed, 0.1f, 10);
    ShowTwoDecimals(durationInputField, seconds);
    durationSlider->SetValue(seconds);
}

void CameraZoomingPanel::HandleOnZoomingRateInputFieldEndEdit(const std::string& text) {
    const std::optional<int> typed = engine::unicode::ParseInt(text);
    if (!typed) return;
    // In percent, so the typed rate stays between the factors 0.5 and 2.
    const int percent = engine::Clamp(*typed, 50, 200);
    ShowPlainNumber(zoomingRateInputField, percent);
    zoomingRateSlider->SetValue(percent);
}

void CameraZoomingPanel::HandleOnDurationSliderValueChange(float value) {
    ShowTwoDecimals(durationInputField, value);
}
void CameraZoomingPanel::HandleOnZoomingRateSliderValueChange(float value) {
    ShowPlainNumber(zoomingRateInputField, value);
}

void CameraZoomingPanel::HandleOnSaveBtnClick() {
    CameraZoomingBlockData& data = *_editData.Cast<CameraZoomingBlockData>();
    data.duration = durationSlider->Value();
    // Undoes the scaling done on loading: a slider at 150 is stored as 1.5.
    data.zoomingRate = zoomingRateSlider->Value() * 0.01f;
    Hide();
}

} // namespace Script
