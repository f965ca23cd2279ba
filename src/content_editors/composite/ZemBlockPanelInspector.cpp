/*
 * Connects the inspector's controls to the selected piece. A changed control goes through Edit,
 * which alters the piece, checks the room, applies the piece and calls RefreshInspector. That
 * writes the values back to the sliders, fields and dropdowns with silent setters, so the round
 * ends there. The colour sheet also edits this way, with _pickedColor telling which colour it
 * works on.
 */
#include "content_editors/composite/ZemBlockPanel.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"

namespace Script {

// Each getter returns a reference into the piece, so one function serves for both reading and
// writing a row. The names must match objects below _inspector.
void ZemBlockPanel::WireInspector() {
    AddRow("X", [](PieceData& p) -> float& { return p.transformComponentData.localPosition.x; });
    AddRow("Y", [](PieceData& p) -> float& { return p.transformComponentData.localPosition.y; });
    AddRow("Width", [](PieceData& p) -> float& { return p.transformComponentData.scale.x; });
    AddRow("Height", [](PieceData& p) -> float& { return p.transformComponentData.scale.y; });
    AddRow("Rotation", [](PieceData& p) -> float& { return p.transformComponentData.rotation; });
    AddRow("Spin", [](PieceData& p) -> float& { return p.rotateComponentData.rotateSpeed; });
    AddRow("BrightnessA", [](PieceData& p) -> float& { return p.colorComponentData.brightnessA; });
    AddRow("BrightnessB", [](PieceData& p) -> float& { return p.colorComponentData.brightnessB; });
    AddRow("BlinkDuration", [](PieceData& p) -> float& { return p.blinkComponentData.blinkDuration; });
    AddRow("BlinkInterval", [](PieceData& p) -> float& { return p.blinkComponentData.blinkDelay; });
    AddRow("BlinkStart", [](PieceData& p) -> float& { return p.blinkComponentData.blinkStartOffset; });
    AddRow("FlashDuration", [](PieceData& p) -> float& { return p.blinkComponentData.collideBlinkDuration; });
    AddRow("FlashOffset", [](PieceData& p) -> float& { return p.blinkComponentData.collideXOffset; });

    // The position in the list is cast straight to the enum, so the entries must follow the order
    // of its values.
    _colorModeDropdown->onValueChanged += {this, [this](int mode) {
                                               Edit([=](PieceData& piece) {
                                                   piece.colorComponentData.colorMode =
                                                       static_cast<ColorMode>(mode);
                                               });
                                           }};
    _blinkModeDropdown->onValueChanged += {this, [this](int mode) {
                                               Edit([=](PieceData& piece) {
                                                   piece.blinkComponentData.blinkMode =
                                                       static_cast<BlinkMode>(mode);
                                               });
                                           }};
    _colorA->Owner()->GetComponent<engine::Button>()->onClick +=
        {this, [this] { PickColor(&ColorComponentData::colorA); }};
    _colorB->Owner()->GetComponent<engine::Button>()->onClick +=
        {this, [this] { PickColor(&ColorComponentData::colorB); }};
    _colorPicker->onValueChanged +=
        {this, [this](Color color) {
             // Does nothing while no colour is picked, which PickColor relies on.
             if (_pickedColor)
                 Edit([&](PieceData& piece) { piece.colorComponentData.*_pickedColor = color; });
         }};
}

void ZemBlockPanel::AddRow(const char* name, float& (*value)(PieceData&)) {
    const Ref<SceneObject> object = _inspector->FindDeep(name);
    // A copy, not a reference: _rows grows with later calls and may move its elements, while the
    // handlers keep using the row.
    const NumberRow row =
        _rows.emplace_back(object->GetComponentInChildren<engine::Slider>(engine::Among::All),
                           object->GetComponentInChildren<engine::InputField>(engine::Among::All), value);
    const auto set = [=, this](std::optional<float> number) {
        Edit([&](PieceData& piece) {
            // Text that is no number changes nothing, but Edit still runs and its refresh puts the
            // old value back in the field. Numbers are held to the slider's range: on one from 0
            // to 10, a typed 12 becomes 10.
            if (number) value(piece) = std::clamp(*number, row.slider->MinValue(), row.slider->MaxValue());
        });
    };
    row.slider->onValueChanged += {this, [=](float number) { set(number); }};
    row.field->onEndEdit += {this, [=](const std::string& text) { set(engine::unicode::ParseFloat(text)); }};
}

void ZemBlockPanel::Edit(const std::function<void(PieceData&)>& change) {
    if (!_selected) return;
    // A piece made larger covers more of the level's cells, and one written longer takes more of its texts.
    const PieceData was = _selected->blockData;
    // The change is made first because HasRoomFor measures the pieces as they are. If it does not
    // fit, the whole piece goes back, and Apply and the refresh then show the old values again.
    change(_selected->blockData);
    if (!HasRoomFor()) _selected->blockData = was;
    _selected->Apply();
    RefreshInspector();
}

void ZemBlockPanel::RefreshInspector() {
    // Runs without a selection too, as order and outlines concern the whole block.
    _block->ResortAllByZOrder();
    RefreshOutlines();
    _helpPanel->SetActive(!_selected);
    _inspector->SetActive(static_cast<bool>(_selected));
    if (!_selected) return;

    PieceData& piece = _selected->blockData;
    for (const NumberRow& row : _rows) {
        // Setters that raise the event would call Edit and come back here. The field repeats the
        // slider's number with two decimals: 1.23456 shows as 1.23, and the piece itself is not
        // rounded.
        row.slider->SetValueSilently(row.value(piece));
        row.field->SetTextSilently(fmt::format("{:.2f}", row.slider->Value()));
    }
    _zOrderText->SetText(std::to_string(piece.transformComponentData.zOrder));
    const ColorComponentData& colors = piece.colorComponentData;
    const BlinkMode blink = piece.blinkComponentData.blinkMode;
    _colorA->SetColor(colors.colorA);
    _colorB->SetColor(colors.colorB);
    _colorModeDropdown->SetValueSilently(static_cast<int>(colors.colorMode));
    _blinkModeDropdown->SetValueSilently(static_cast<int>(blink));
    _singleColorPanel->SetActive(colors.colorMode == ColorMode::SingleColor);
    _multiColorPanel->SetActive(colors.colorMode == ColorMode::MultiColor);
    _blinkPanel->SetActive(colors.colorMode != ColorMode::None);
    _blinkFixedTimePanel->SetActive(blink == BlinkMode::FixedTime);
    _blinkFollowCharacterPanel->SetActive(blink == BlinkMode::Character);
}

void ZemBlockPanel::PickColor(Color ColorComponentData::* color) {
    // Cleared first, so that loading the picker cannot write into the piece, not even into the
    // other colour if the sheet was already open for it.
    _pickedColor = nullptr;
    _pickerPanel->SetActive(true);
    _colorAtPick = _selected->blockData.colorComponentData.*color;
    _colorPicker->SetColor(_colorAtPick);
    _pickedColor = color;
}

void ZemBlockPanel::ClosePicker() {
    _pickedColor = nullptr;
    _pickerPanel->SetActive(false);
}

void ZemBlockPanel::CancelPicker() {
    // Restored through Edit before ClosePicker clears _pickedColor, which the change reads.
    if (_pickedColor) Edit([&](PieceData& piece) { piece.colorComponentData.*_pickedColor = _colorAtPick; });
    ClosePicker();
}

} // namespace Script
