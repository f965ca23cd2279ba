/*
 * Fills toggles, number rows and a colour picker from a custom block's record and writes them back
 * on Save. Two tables pair each toggle and number row with its layout name and its record field,
 * and drive registration, loading and saving alike, so a new entry takes part in all three. In
 * live mode the angle and the direction also go to the record as they change. CustomBlockPanel
 * uses the controls without live mode and calls Save from its save button.
 */
#include "editor/properties/lights/CustomBlockPanel.h"

#include "objects/model/records/BlockRecords.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

using Input = CustomBlockInput;
using Data = CustomBlockData;

/// A control, its name in the layout, and what it edits.
template <class Control, class Value>
struct Binding {
    const char* name;
    // Pointers to members, so that one constant table serves any instance: the control is reached
    // through this and the value through the record.
    Ref<Control> Input::* control;
    Value Data::* value;
};

constexpr Binding<engine::Toggle, bool> kToggles[] = {
    {"enableBlinkToggle", &Input::enableBlinkToggle, &Data::enableBlink},
    {"enableAudioBlinkToggle", &Input::enableAudioBlinkToggle, &Data::enableAudioBlink},
    {"enableColliderBlinkToggle", &Input::enableColliderBlinkToggle, &Data::enableCollideBlink},
    {"enableRotateToggle", &Input::enableRotateToggle, &Data::enableRotate},
    {"isRightToggle", &Input::isRightToggle, &Data::isRight}};

constexpr Binding<NumberRow, float> kNumbers[] = {
    {"blinkMin", &Input::blinkMin, &Data::blinkMinValue},
    {"blinkMax", &Input::blinkMax, &Data::blinkMaxValue},
    {"blinkDuration", &Input::blinkDuration, &Data::blinkDuration},
    {"blinkDelay", &Input::blinkDelay, &Data::blinkDelay},
    {"blinkStartOffset", &Input::blinkStartOffset, &Data::blinkStartOffset},
    {"collideBlinkDuration", &Input::collideBlinkDuration, &Data::collideBlinkDuration},
    {"collideXOffset", &Input::collideXOffset, &Data::collideXOffset},
    {"rotateSpeed", &Input::rotateSpeed, &Data::rotateSpeed},
    {"angle", &Input::angle, &Data::angle}};

} // namespace

void Input::Describe(engine::Type<CustomBlockInput>& type) {
    type.Field("lightnessNormalField", &Input::lightnessNormalField)
        .Field("lightnessCollideField", &Input::lightnessCollideField)
        .Field("colorPicker", &Input::colorPicker);
    for (const auto& toggle : kToggles) type.Field(toggle.name, toggle.control);
    for (const auto& number : kNumbers) type.Field(number.name, number.control);
}

void Input::OnInit() {
    for (const auto& number : kNumbers) (this->*number.control)->Init();
    // Turning one toggle on turns the other off, but turning one off leaves the other alone, so
    // both may be off. The event caused by the nested SetIsOn carries false and goes no further
    // than the lightness fields.
    const auto exclude = [this](Ref<engine::Toggle> toggle, Ref<engine::Toggle> other) {
        toggle->onValueChanged += {this, [this, other](bool on) {
                                       if (on) other->SetIsOn(false);
                                       ShowLightnessFields();
                                   }};
    };
    exclude(enableAudioBlinkToggle, enableColliderBlinkToggle);
    exclude(enableColliderBlinkToggle, enableAudioBlinkToggle);
    isRightToggle->onValueChanged += {this, [this](bool on) {
                                          if (_isLive) _data->isRight = on;
                                      }};
    angle->slider->onValueChanged += {this, [this](float degrees) {
                                          if (!_isLive) return;
                                          // Stored before the event is raised, so that a listener
                                          // finds the new angle in the record.
                                          _data->angle = degrees;
                                          rotationEvent();
                                      }};
}

void Input::SetData(Ptr<CustomBlockData> data, bool isTmpLayout) {
    _data = std::move(data);
    // Live mode stays off while the controls are filled, or loading the angle would count as an
    // edit and raise rotationEvent.
    _isLive = false;
    for (const auto& toggle : kToggles) (this->*toggle.control)->SetIsOn((*_data).*toggle.value);
    for (const auto& number : kNumbers) (this->*number.control)->SetValue((*_data).*number.value);
    colorPicker->SetColor(_data->color);
    // Called outright, so the fields are right even if no toggle changed its state and raised an
    // event.
    ShowLightnessFields();
    _isLive = !isTmpLayout;
}

// Const only towards the controls: it writes through _data, so SetData must have supplied a record
// first.
void Input::Save() const {
    _data->color = colorPicker->GetColor();
    for (const auto& toggle : kToggles) (*_data).*toggle.value = (this->*toggle.control)->IsOn();
    for (const auto& number : kNumbers) (*_data).*number.value = (this->*number.control)->Value();
}

void Input::ShowLightnessFields() const {
    // Collider blink shows just the collide field, audio blink shows neither, and with both off
    // the normal field appears.
    lightnessCollideField->SetActive(enableColliderBlinkToggle->IsOn());
    lightnessNormalField->SetActive(!enableColliderBlinkToggle->IsOn() && !enableAudioBlinkToggle->IsOn());
}

void CustomBlockPanel::Describe(engine::Type<CustomBlockPanel>& type) {
    type.Base<CommonPanel>()
        .Field("saveBtn", &CustomBlockPanel::saveBtn)
        .Field("closeBtn", &CustomBlockPanel::closeBtn)
        .Field("blockInput", &CustomBlockPanel::blockInput);
}

void CustomBlockPanel::OnInited() {
    EditCommonPanel::OnInited();
    saveBtn->onClick += {this, &CustomBlockPanel::OnSave};
    closeBtn->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
    blockInput->OnInit();
}

void CustomBlockPanel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    // With true, live mode stays off and this panel's edits reach the record only in OnSave.
    blockInput->SetData(_editData.Cast<CustomBlockData>(), true);
}

void CustomBlockPanel::OnSave() {
    PlayUISound(UIAudioEvent::CLICK);
    blockInput->Save();
    Hide();
}

} // namespace Script
