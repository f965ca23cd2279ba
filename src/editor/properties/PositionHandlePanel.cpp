/*
 * Edits the horizontal and vertical offset of a beat block or sound trigger through two sliders,
 * each mirrored by a text field. The sliders are the working state: a typed number goes into its
 * slider, whose change event rewrites both texts, stores both offsets and moves the target.
 */
#include "editor/properties/PositionHandlePanel.h"

#include "editor/properties/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "objects/logic/BeatBlock.h"
#include "objects/model/records/ParkourRecords.h"

namespace Script {

void PositionHandlePanel::Describe(engine::Type<PositionHandlePanel>& type) {
    type.Base<CommonPanel>()
        .Field("inputField", &PositionHandlePanel::inputField)
        .Field("slider", &PositionHandlePanel::slider)
        .Field("inputFieldY", &PositionHandlePanel::inputFieldY)
        .Field("sliderY", &PositionHandlePanel::sliderY)
        .Field("closeBtn", &PositionHandlePanel::closeBtn);
}

List<ObjectType> PositionHandlePanel::GetObjectTypes() const {
    return {ObjectType::BeatBlock, ObjectType::SoundTrigger};
}

void PositionHandlePanel::OnInited() {
    EditCommonPanel::OnInited();
    for (const auto& field : {inputField, inputFieldY})
        field->onEndEdit += {this, &PositionHandlePanel::OnInputFieldValueChange};
    for (const auto& axis : {slider, sliderY})
        axis->onValueChanged += {this, &PositionHandlePanel::OnSliderSlide};
    closeBtn->onClick += {this, &PositionHandlePanel::Hide};
}

void PositionHandlePanel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    const BeatData& record = *_editData.Cast<HandlePositionEditData>()->BeatData;
    // Set silently, because an event from the first slider would store the second one's value,
    // still that of the object edited before, as this record's offsetY.
    slider->SetValueSilently(record.offset);
    sliderY->SetValueSilently(record.offsetY);
    ShowValues();
}

void PositionHandlePanel::ShowValues() {
    ShowTwoDecimals(inputField, slider->Value());
    ShowTwoDecimals(inputFieldY, sliderY->Value());
}

void PositionHandlePanel::OnSliderSlide() {
    ShowValues();
    const HandlePositionEditData& data = *_editData.Cast<HandlePositionEditData>();
    data.BeatData->offset = slider->Value();
    data.BeatData->offsetY = sliderY->Value();
    // Added to the origin and not to the current position, so repeated slides don't add up: an
    // origin x of 3 and a slider at 0.5 give 3.5 each time.
    data.Target->SetPosition(data.OriginPos + Vec3(slider->Value(), sliderY->Value(), 0));
}

void PositionHandlePanel::OnInputFieldValueChange() {
    // Both are read first, since a change of either slider rewrites both texts.
    const std::optional<float> x = NumberIn(inputField), y = NumberIn(inputFieldY);
    if (x) slider->SetValue(*x);
    if (y) sliderY->SetValue(*y);
    // Puts the sliders' values back into the fields when a text was no number and so changed no
    // slider.
    ShowValues();
}

} // namespace Script
