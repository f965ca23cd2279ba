/*
 * Edits a custom symbol block beside a preview of it. Symbol, colour, scale, offset and order go
 * into the record through Change, which then refreshes the block; the other settings wait in the
 * embedded CustomBlockInput until the save button calls its Save. _data tells whether edits count:
 * it is set once the controls are loaded and cleared on hiding, and Change does nothing without
 * it. Each opening gets its own preview camera, while the render texture is made once and kept.
 */
#include "editor/properties/lights/CustomSymbolBlockPanel.h"

#include "content_editors/PreviewCamera.h"
#include "engine/render/Camera.h"
#include "engine/text/Unicode.h"
#include "objects/logic/lights/CustomSymbolBlock.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/model/records/BlockRecords.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

using Panel = CustomSymbolBlockPanel;
using Data = CustomSymbolBlockData;

constexpr int kSymbolsPerPage = 12;
// The step is also the smallest scale that SetScale allows.
constexpr float kScaleStep = 0.25f, kLargestScale = 5;
// Counted in steps of CustomSymbolBlock::kOrderStep, to either side of zero.
constexpr int kFarthestOrder = 10;
constexpr engine::Vec2i kPreviewSize{512, 768};

} // namespace

void Panel::Describe(engine::Type<CustomSymbolBlockPanel>& type) {
    type.Base<CommonPanel>()
        .Field("graphToggle", &Panel::graphToggle)
        .Field("functionToggle", &Panel::functionToggle)
        .Field("graphPanel", &Panel::graphPanel)
        .Field("symbolPanel", &Panel::symbolPanel)
        .Field("symbolBtnPreset", &Panel::symbolBtnPreset)
        .Field("preview", &Panel::preview)
        .Field("pageNum", &Panel::pageNum)
        .Field("scaleText", &Panel::scaleText)
        .Field("offsetX", &Panel::offsetX)
        .Field("offsetY", &Panel::offsetY)
        .Field("zOrderInputField", &Panel::zOrderInputField)
        .Field("blockInput", &Panel::blockInput);
}

void Panel::OnInited() {
    EditCommonPanel::OnInited();
    // These buttons aren't fields in Describe but are found by name below the owner, so the names
    // must match the layout.
    const auto onClick = [this](const char* button, Action<> action) {
        Owner()->FindDeep(button)->GetComponent<engine::Button>()->onClick += action;
    };
    onClick("saveBtn", {this, &Panel::OnSaveBtnClick});
    onClick("closeBtn", HideWithSound(*this, UIAudioEvent::CLOSEWINDOW));
    onClick("prevBtn", {this, [this] { ShowPage(_currentPage - 1); }});
    onClick("nextBtn", {this, [this] { ShowPage(_currentPage + 1); }});
    onClick("smallerBtn", {this, [this] { SetScale(_data->scale - kScaleStep); }});
    onClick("biggerBtn", {this, [this] { SetScale(_data->scale + kScaleStep); }});
    onClick("zOrderLowerBtn", {this, [this] { SetOrder(Order() - 1); }});
    onClick("zOrderHigherBtn", {this, [this] { SetOrder(Order() + 1); }});
    // Order reads the record, hence the test of _data. Text that is no whole number puts the
    // present order back into the field.
    zOrderInputField->onEndEdit += {this, [this](const std::string& text) {
                                        if (_data)
                                            SetOrder(engine::unicode::ParseInt(text).value_or(Order()));
                                    }};
    graphToggle->onValueChanged += {this, [this](bool on) { graphPanel->SetActive(on); }};
    functionToggle->onValueChanged += {this, [this](bool on) { blockInput->Owner()->SetActive(on); }};

    offsetX->Init();
    offsetY->Init();
    // The slider runs against the stored x, and SetObjectData negates it again: a slider at 0.5 is
    // stored as -0.5 and loads as 0.5.
    offsetX->slider->onValueChanged +=
        {this, [this](float x) { Change([=](Data& data) { data.offset.x = -x; }); }};
    offsetY->slider->onValueChanged +=
        {this, [this](float y) { Change([=](Data& data) { data.offset.y = y; }); }};
    blockInput->OnInit();
    // The input has already stored the angle, so the edit is empty and only the refresh is wanted.
    blockInput->rotationEvent += {this, [this] { Change([](Data&) {}); }};
    blockInput->colorPicker->onValueChanged +=
        {this, [this](Color color) { Change([=](Data& data) { data.color = color; }); }};
}

void Panel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    _block = _editObject.Cast<CustomSymbolBlock>();
    const Ptr<Data> data = _editData.Cast<Data>();
    // Subtracting from 0 gives plain zero for a stored offset of zero, where a bare minus sign
    // could give negative zero.
    offsetX->SetValue(0 - data->offset.x);
    offsetY->SetValue(data->offset.y);
    blockInput->SetData(data, false);
    // Set only after the sliders and the picker are filled, so the events that loading raises find
    // no _data in Change and edit nothing.
    _data = data;
    _isSaved = false;
    scaleText->SetText(engine::unicode::FormatFloat(data->scale));
    zOrderInputField->SetText(std::to_string(Order()));
    ShowPage(1);
    graphToggle->SetIsOn(true);
    functionToggle->SetIsOn(false);

    if (!_renderTexture) preview->SetTexture(_renderTexture = Make<engine::RenderTarget>(kPreviewSize));
    if (!_previewCamera) _previewCamera = AddPreviewCamera({}, _block->GetPosition(), _renderTexture);
}

void Panel::Change(const std::function<void(Data&)>& edit) {
    if (!_data) return;
    edit(*_data);
    _block->Refresh();
}

void Panel::ShowPage(int page) {
    const auto& symbols = _block->Symbols();
    // Rounds up, so 25 symbols make (25 + 11) / 12 = 3 pages. The clamp below keeps the previous
    // and next buttons within them.
    const int pages = (symbols.Count() + kSymbolsPerPage - 1) / kSymbolsPerPage;
    _currentPage = engine::Clamp(page, 1, pages);
    pageNum->SetText(fmt::format("{} / {}", _currentPage, pages));

    for (const Ref<SceneObject>& button : std::exchange(_symbolButtons, {})) button->Destroy();
    // Page 2 skips 12 symbols and takes the next 12; the last page simply ends early.
    for (const Ptr<engine::Sprite>& symbol : symbols |
                                                 std::views::drop((_currentPage - 1) * kSymbolsPerPage) |
                                                 std::views::take(kSymbolsPerPage)) {
        const Ref<SceneObject> button = engine::Instantiate(symbolBtnPreset, symbolPanel);
        // The click handler copies the name because it outlives this loop, while the inner edit
        // may refer to it, as Change runs the edit at once.
        const std::string name = ZemBlock::SymbolName(*symbol);
        button->SetName(name);
        button->SetActive(true);
        button->Find("Image")->GetComponent<engine::Image>()->SetSprite(symbol);
        button->GetComponent<engine::Button>()->onClick +=
            {this, [this, name] { Change([&](Data& data) { data.spriteName = name; }); }};
        _symbolButtons.push_back(button);
    }
}

void Panel::SetScale(float scale) {
    Change([=](Data& data) { data.scale = engine::Clamp(scale, kScaleStep, kLargestScale); });
    // Reads the record back to show the clamped scale: one more step from 5 asks for 5.25 and
    // still shows 5.
    scaleText->SetText(engine::unicode::FormatFloat(_data->scale));
}

// The record keeps the order multiplied by kOrderStep. Rounding recovers the whole number when the
// division lands just beside it, as 2.9999 gives 3.
int Panel::Order() const { return engine::RoundToInt(_data->zOrder / CustomSymbolBlock::kOrderStep); }

void Panel::SetOrder(int order) {
    Change([=](Data& data) {
        data.zOrder = engine::Clamp(order, -kFarthestOrder, kFarthestOrder) * CustomSymbolBlock::kOrderStep;
    });
    // Shows the order after clamping, so typing 15 leaves 10 in the field.
    zOrderInputField->SetText(std::to_string(Order()));
}

void Panel::OnSaveBtnClick() {
    blockInput->Save();
    // Set before Hide, since OnHide uses it to decide whether to keep the edit data.
    _isSaved = true;
    Hide();
}

void Panel::OnHide() {
    // The member is emptied as well, so that the next opening makes a new camera at its own
    // block's position.
    if (_previewCamera) std::exchange(_previewCamera, nullptr)->Owner()->Destroy();
    // Must come before the base OnHide, which then finds no edit data unless the player saved.
    if (!_isSaved) _editData = nullptr;
    _data = nullptr;
    EditCommonPanel::OnHide();
}

} // namespace Script
