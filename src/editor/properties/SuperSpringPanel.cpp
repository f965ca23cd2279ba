/*
 * Edits a super spring's bounce height, move speed and reset delay, with a slider and a text field
 * for each. One handler serves all three sliders: it rewrites the texts and copies all three
 * values into the record. Typed input sets the sliders silently and then calls that same handler,
 * so both ways of editing end in one place.
 */
#include "editor/properties/SuperSpringPanel.h"

#include "editor/properties/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "objects/model/ObjectType.h"
#include "objects/model/records/ParkourRecords.h"
#include "shell/ui/UISound.h"

namespace Script {

void SuperSpringPanel::Describe(engine::Type<SuperSpringPanel>& type) {
    type.Base<CommonPanel>()
        .Field("bounceHeightSlider", &SuperSpringPanel::bounceHeightSlider)
        .Field("moveSpeedSlider", &SuperSpringPanel::moveSpeedSlider)
        .Field("resetDelaySlider", &SuperSpringPanel::resetDelaySlider)
        .Field("bounceHeightInputField", &SuperSpringPanel::bounceHeightInputField)
        .Field("moveSpeedInputField", &SuperSpringPanel::moveSpeedInputField)
        .Field("resetDelayInputField", &SuperSpringPanel::resetDelayInputField)
        .Field("closeBtn", &SuperSpringPanel::closeBtn)
        .Field("closeArea", &SuperSpringPanel::closeArea);
}

List<ObjectType> SuperSpringPanel::GetObjectTypes() const { return {ObjectType::SuperSpring}; }

void SuperSpringPanel::OnInited() {
    EditCommonPanel::OnInited();
    for (const auto& slider : {bounceHeightSlider, moveSpeedSlider, resetDelaySlider})
        slider->onValueChanged += {this, &SuperSpringPanel::OnSliderValueChange};
    for (const auto& field : {bounceHeightInputField, moveSpeedInputField, resetDelayInputField})
        field->onEndEdit += {this, &SuperSpringPanel::OnInputFieldEndEdit};
    closeBtn->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
    closeArea->onClick += {this, &SuperSpringPanel::Hide};
}

void SuperSpringPanel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    const SuperSpringData& data = *_editData.Cast<SuperSpringData>();
    // Silent, since an event from the first slider would copy the other two, still holding the
    // values of the object edited before, into this record.
    bounceHeightSlider->SetValueSilently(data.bounceHeight);
    moveSpeedSlider->SetValueSilently(data.moveSpeed);
    resetDelaySlider->SetValueSilently(data.resetDelay);
    ShowValues();
}

void SuperSpringPanel::ShowValues() {
    ShowTwoDecimals(bounceHeightInputField, bounceHeightSlider->Value());
    ShowPlainNumber(moveSpeedInputField, moveSpeedSlider->Value());
    ShowTwoDecimals(resetDelayInputField, resetDelaySlider->Value());
}

void SuperSpringPanel::OnSliderValueChange() {
    ShowValues();
    SuperSpringData& data = *_editData.Cast<SuperSpringData>();
    data.bounceHeight = bounceHeightSlider->Value();
    // Only the speed goes through an integer conversion on its way to the record.
    data.moveSpeed = engine::ToInt(moveSpeedSlider->Value());
    data.resetDelay = resetDelaySlider->Value();
}

void SuperSpringPanel::OnInputFieldEndEdit() {
    const auto height = NumberIn(bounceHeightInputField), speed = NumberIn(moveSpeedInputField),
               delay = NumberIn(resetDelayInputField);
    // One field without a number rejects the whole edit: the texts go back to the sliders' values
    // and the record isn't touched.
    if (!height || !speed || !delay) return ShowValues();
    bounceHeightSlider->SetValueSilently(*height);
    moveSpeedSlider->SetValueSilently(*speed);
    resetDelaySlider->SetValueSilently(*delay);
    // Called by hand because the silent setters raise no event. It runs once, after all three
    // sliders are set, and stores what the sliders then hold.
    OnSliderValueChange();
}

} // namespace Script
