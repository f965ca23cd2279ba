/*
 * Lets the player choose a colour block's colour and fade length. `SetObjectData` fills the
 * controls from the block's data, and the handlers then change only the controls and swatches.
 * `OnSave` puts a new record into `_editData` and `OnClose` puts null there; hiding then hands
 * that value to the object through the base class. The mobile variant adds step buttons that work
 * through the same slider.
 */
#include "editor/properties/BackgroundDiscolorationBlockPanel.h"

#include "editor/properties/NumberText.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "levels/LevelManager.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/ui/UISound.h"

namespace Script {

using Panel = BackgroundDiscolorationBlockPanel;

void Panel::Describe(engine::Type<Panel>& type) {
    type.Base<CommonPanel>()
        .Field("colorPicker", &Panel::colorPicker)
        .Field("slider", &Panel::slider)
        .Field("prevColorImage", &Panel::prevColorImage)
        .Field("inputField", &Panel::inputField)
        .Field("saveBtn", &Panel::saveBtn)
        .Field("closeBtn", &Panel::closeBtn)
        .Field("randomBtn", &Panel::randomBtn)
        .Field("currentColorShowImage", &Panel::currentColorShowImage)
        .Field("targetColorShowImage", &Panel::targetColorShowImage)
        .Field("revertBtn", &Panel::revertBtn)
        .Method("OnCopy", &Panel::OnCopy)
        .Method("OnPaste", &Panel::OnPaste);
}

List<ObjectType> Panel::GetObjectTypes() const { return {ObjectType::ColorBlock}; }

void Panel::OnInited() {
    EditCommonPanel::OnInited();
    saveBtn->onClick += {this, &Panel::OnSave};
    closeBtn->onClick += {this, &Panel::OnClose};
    randomBtn->onClick += {this, &Panel::OnRandom};
    revertBtn->onClick += {this, &Panel::OnRevert};
    slider->onValueChanged += {this, &Panel::OnFadeSliderValueChange};
    inputField->onEndEdit += {this, &Panel::OnFadeOutTextfieldEndEdit};
    colorPicker->onValueChanged += {this, &Panel::OnChanged};
}

void Panel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    const ColorBlockData& data = *_editData.Cast<ColorBlockData>();
    slider->SetValue(data.fadeOutLength);
    OnFadeSliderValueChange();
    prevColorImage->SetColor(data.currentColor);
    // The silent setter does not notify, so `OnChanged` is called by hand to paint the target
    // swatch.
    colorPicker->SetColorSilently(data.currentColor);
    OnChanged(data.currentColor);
    currentColorShowImage->SetColor(ColorBeforeBlock());
}

// Finds the colour in force just before this block by ordering the colour blocks by x. With blocks
// at 10, 4 and 7, the order is 4, 7, 10, so the block at 7 gets the colour of the one at 4. The
// first block, or one not in the list, gets the level's background colour. Blocks at the same x
// keep their order in the list.
Color Panel::ColorBeforeBlock() const {
    List<Ptr<EditObject>> blocks;
    blocks.Append(ObjectManager::GetInstance()->GetObjectListByType(ObjectType::ColorBlock).Values());
    std::ranges::stable_sort(blocks, {},
                             [](const Ptr<EditObject>& block) { return block->GetWorldPosition().x; });
    const int index = blocks.IndexOf(_editObject.As<EditObject>());
    return index > 0 ? blocks[index - 1]->Record<ColorBlockData>().currentColor
                     : LevelManager::GetInstance()->BackgroundColor;
}

void Panel::OnChanged(Color color) { targetColorShowImage->SetColor(color); }

void Panel::OnRandom() {
    PlayUISound(UIAudioEvent::CLICK);
    const auto channel = [] { return engine::Random::Range(0.0f, 1.0f); };
    // Only red, green and blue are random; the alpha already chosen is kept.
    colorPicker->SetColor({channel(), channel(), channel(), colorPicker->GetColor().a});
}

void Panel::OnRevert() {
    PlayUISound(UIAudioEvent::CLICK);
    colorPicker->SetColor(prevColorImage->GetColor());
}

void Panel::OnCopy() {
    PlayUISound(UIAudioEvent::CLICK);
    _savedColor = colorPicker->GetColor();
}

void Panel::OnPaste() {
    PlayUISound(UIAudioEvent::CLICK);
    // A default colour stands for nothing copied yet, so pasting then leaves the picker as it is.
    if (_savedColor != Color()) colorPicker->SetColor(_savedColor);
}

void Panel::OnFadeSliderValueChange() { ShowTwoDecimals(inputField, slider->Value()); }

void Panel::OnFadeOutTextfieldEndEdit() {
    const std::optional<float> seconds = NumberIn(inputField);
    // Text that is no number leaves the slider, and so the value to be saved, unchanged.
    if (!seconds) return engine::Log::Error("value invaild");
    slider->SetValue(*seconds);
    // The text is rewritten from the slider, so the field shows the value the slider really holds,
    // with two decimals.
    OnFadeSliderValueChange();
}

void Panel::OnSave() {
    // A separate record is filled, so the data handed out at opening stays untouched.
    const auto edited = Make<ColorBlockData>();
    edited->currentColor = colorPicker->GetColor();
    edited->fadeOutLength = slider->Value();
    // Must be set before `Hide`, because `OnHide` passes `_editData` to the object.
    _editData = edited;
    Hide();
    PlayUISound(UIAudioEvent::CLICK);
}

void Panel::OnClose() {
    // Null tells the object to change nothing; it too has to be in place before `Hide`.
    _editData = nullptr;
    Hide();
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
}

void MobileBackgroundDiscolorationBlockPanel::Describe(
    engine::Type<MobileBackgroundDiscolorationBlockPanel>& type) {
    type.Base<Panel>()
        .Field("addBtn", &MobileBackgroundDiscolorationBlockPanel::addBtn)
        .Field("subtractBtn", &MobileBackgroundDiscolorationBlockPanel::subtractBtn);
}

void MobileBackgroundDiscolorationBlockPanel::OnInited() {
    Panel::OnInited();
    // Only the slider is moved, for example from 2.5 to 3.5; the text follows through the slider's
    // own change handler.
    addBtn->onClick += {this, [this] { slider->SetValue(slider->Value() + 1); }};
    subtractBtn->onClick += {this, [this] { slider->SetValue(slider->Value() - 1); }};
}

} // namespace Script
