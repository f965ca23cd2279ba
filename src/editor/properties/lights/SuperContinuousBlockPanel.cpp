/*
 * Fills the controls for a controller's two blinks from its record, and writes them back when the
 * player saves. SetObjectData binds each BlinkGroup to its share of the record through
 * BlinkGroup::Settings, a bundle of references, and OnSaveBtnClick builds the same bundles again
 * to store what the controls then show. The base panel runs the loading, the saving and the colour
 * sheet, while the two derived panels decide how the source id is found and whether the groups are
 * brief. Closing without a save goes through Discard.
 */
#include "editor/properties/lights/SuperContinuousBlockPanel.h"

#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "objects/logic/lights/SuperContinuousBlock.h"
#include "objects/model/records/BlockRecords.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/SuperContinuousControllerConfigData.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using Data = SuperContinuousBlockControllerData;
using Panel = SuperContinuousBlockPanelBase;

// Each entry is a reference into `data`, in the order in which Settings declares its members.
// Neighbours often share a type, so two swapped entries would still compile and store one setting
// in the other's place. The result must not outlive the record.
BlinkGroup::Settings BorderOf(Data& data) {
    return {data.enableBorderBlink,     data.borderEnableFirstColor, data.borderEnableAudioBlink,
            data.borderFirstColor,      data.borderSecondColor,      data.borderBlinkValueMin,
            data.borderBlinkValueMax,   data.borderBlinkDuration,    data.borderBlinkDelay,
            data.borderBlinkStartOffset};
}

BlinkGroup::Settings FaceOf(Data& data) {
    return {data.enableBgBlink, data.bgEnableFirstColor, data.bgEnableAudioBlink, data.bgFirstColor,
            data.bgSecondColor, data.bgBlinkValueMin,    data.bgBlinkValueMax,    data.bgBlinkDuration,
            data.bgBlinkDelay,  data.bgBlinkStartOffset};
}

/// Also where the object fits its content, which then has that much room.
void SetHeight(SceneObject& object, float height) {
    if (const auto fitter = object.GetComponent<engine::SizeToContent>())
        fitter->minSize.y = fitter->maxSize.y = height;
    engine::RectTransform::Of(object)->SetSize(engine::Axis::Y, height);
    engine::Layout::MarkStale(object);
}

} // namespace

void BlinkGroup::Describe(engine::Type<BlinkGroup>& type) {
    type.Field("enableToggle", &BlinkGroup::enableToggle)
        .Field("oneColorToggle", &BlinkGroup::oneColorToggle)
        .Field("audioToggle", &BlinkGroup::audioToggle)
        .Field("firstColor", &BlinkGroup::firstColor)
        .Field("secondColor", &BlinkGroup::secondColor)
        .Field("details", &BlinkGroup::details)
        .Field("valueField", &BlinkGroup::valueField)
        .Field("blinkField", &BlinkGroup::blinkField)
        .Field("valueMin", &BlinkGroup::valueMin)
        .Field("valueMax", &BlinkGroup::valueMax)
        .Field("duration", &BlinkGroup::duration)
        .Field("delay", &BlinkGroup::delay)
        .Field("startOffset", &BlinkGroup::startOffset);
}

// To be called once, before Load, since a further call would add the listeners again.
void BlinkGroup::Init(bool isBrief) {
    _isBrief = isBrief;
    oneColorToggle->Owner()->SetActive(!isBrief);
    for (const auto& row : {valueMin, valueMax, duration, delay, startOffset}) row->Init();
    for (const auto& toggle : {enableToggle, oneColorToggle, audioToggle})
        toggle->onValueChanged += {this, [this](bool) { ShowWhatApplies(); }};
    // The two sliders push each other, which keeps the least value at or below the greatest. With
    // 0.2 and 0.5 set, dragging the least to 0.7 takes the greatest to 0.7 as well; dragging the
    // greatest down to 0.1 then brings the least to 0.1.
    valueMin->slider->onValueChanged +=
        {this, [this](float least) { valueMax->SetValue(std::max(least, valueMax->Value())); }};
    valueMax->slider->onValueChanged +=
        {this, [this](float most) { valueMin->SetValue(std::min(most, valueMin->Value())); }};
}

// The one-colour toggle decides between the value range and the second colour, the music toggle
// hides the timings, and only a brief group folds its details. Load calls this itself, so the view
// does not depend on a toggle having changed.
void BlinkGroup::ShowWhatApplies() const {
    details->SetActive(!_isBrief || enableToggle->IsOn());
    valueField->SetActive(oneColorToggle->IsOn());
    secondColor->Owner()->SetActive(!oneColorToggle->IsOn());
    blinkField->SetActive(!audioToggle->IsOn());
}

void BlinkGroup::Load(const Settings& settings) const {
    enableToggle->SetIsOn(settings.enabled);
    // A brief group has this toggle hidden, so it is held off here, and Save then stores false
    // even where the record had true.
    oneColorToggle->SetIsOn(settings.oneColor && !_isBrief);
    audioToggle->SetIsOn(settings.followsMusic);
    firstColor->SetColor(settings.firstColor);
    secondColor->SetColor(settings.secondColor);
    // For a record whose least is no more than its greatest, this order keeps both: over an old
    // pair of 0.2 and 0.4, loading 0.6 and 0.9 first pushes the greatest to 0.6, and the next line
    // raises it to 0.9.
    valueMin->SetValue(settings.valueMin);
    valueMax->SetValue(settings.valueMax);
    duration->SetValue(settings.duration);
    delay->SetValue(settings.delay);
    startOffset->SetValue(settings.startOffset);
    ShowWhatApplies();
}

void BlinkGroup::Save(const Settings& settings) const {
    settings.enabled = enableToggle->IsOn();
    settings.oneColor = oneColorToggle->IsOn();
    settings.followsMusic = audioToggle->IsOn();
    settings.firstColor = firstColor->GetColor();
    settings.secondColor = secondColor->GetColor();
    settings.duration = duration->Value();
    settings.delay = delay->Value();
    settings.startOffset = startOffset->Value();
    // A brief group never shows the value range, as its one-colour toggle is off, so the record
    // keeps the range it had.
    if (_isBrief) return;
    settings.valueMin = valueMin->Value();
    settings.valueMax = valueMax->Value();
}

void Panel::Describe(engine::Type<SuperContinuousBlockPanelBase>& type) {
    type.Base<CommonPanel>()
        .Field("border", &Panel::border)
        .Field("bg", &Panel::bg)
        .Field("saveBtn", &Panel::saveBtn)
        .Field("closeBtn", &Panel::closeBtn)
        .Field("comfirmColor", &Panel::comfirmColor)
        .Field("cancelColor", &Panel::cancelColor)
        .Field("colorPanel", &Panel::colorPanel)
        .Field("colorPicker", &Panel::colorPicker);
}

void Panel::OnInited() {
    EditCommonPanel::OnInited();
    for (const Ref<BlinkGroup>& group : {border, bg}) {
        group->Init(IsBrief());
        // The swatch is captured by value, because the list this loop runs over is gone by the
        // time of a click.
        for (const Ref<engine::Graphic>& swatch : {group->firstColor, group->secondColor})
            swatch->Owner()->GetComponent<engine::Button>()->onClick +=
                {this, [this, swatch] { OpenColorPanel(swatch); }};
    }
    saveBtn->onClick += {this, &Panel::OnSaveBtnClick};
    closeBtn->onClick += {this, [this] {
                              PlayUISound(UIAudioEvent::CLOSEWINDOW);
                              Discard();
                          }};
    cancelColor->onClick += {this, [this] { ShowColorPanel(false); }};
    // The colour goes only to the swatch. The record receives it in BlinkGroup::Save, so
    // discarding the panel afterwards drops it too.
    comfirmColor->onClick += {this, [this] {
                                  _currentSelectedImage->SetColor(colorPicker->GetColor());
                                  ShowColorPanel(false);
                              }};
}

void Panel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    Data& data = *_editData.Cast<Data>();
    OfferSources(*_editObject.Cast<SuperContinuousBlockController>(), data.sourceId);
    border->Load(BorderOf(data));
    bg->Load(FaceOf(data));
    ShowColorPanel(false);
}

void Panel::ShowColorPanel(bool shown) { colorPanel->SetActive(shown); }

void Panel::OpenColorPanel(Ref<engine::Graphic> swatch) {
    _currentSelectedImage = swatch;
    ShowColorPanel(true);
    colorPicker->SetColor(swatch->GetColor());
}

void Panel::OnSaveBtnClick() {
    Data& data = *_editData.Cast<Data>();
    data.sourceId = ChosenSource(data.sourceId);
    border->Save(BorderOf(data));
    bg->Save(FaceOf(data));
    Hide();
}

// Goes through the virtual ShowColorPanel, so that the mobile panel gets its body back when the
// sheet closes.
void Panel::CloseTopLayer() { colorPanel->IsActiveSelf() ? ShowColorPanel(false) : Discard(); }

// The data is dropped first, so Hide finds none; a save hides with the data still in place.
void Panel::Discard() {
    _editData = nullptr;
    Hide();
}

void SuperContinuousBlockPanel::Describe(engine::Type<SuperContinuousBlockPanel>& type) {
    type.Base<Panel>().Field("sourceIdDropdown", &SuperContinuousBlockPanel::sourceIdDropdown);
}

void SuperContinuousBlockPanel::OfferSources(const SuperContinuousBlockController& controller, int stored) {
    _sources = SuperContinuousBlock::SourcesInLevel();
    sourceIdDropdown->ClearOptions();
    for (const int source : _sources) sourceIdDropdown->AddOption(controller.NameOf(source));
    // A stored id that is not among the level's sources has no index, so the first entry is shown
    // instead, and a save stores that one.
    sourceIdDropdown->SetValue(std::max(0, _sources.IndexOf(stored)));
}

// The dropdown's value is an index into `_sources`, as OfferSources fills both in the same order.
// With no source in the level, the stored id stays.
int SuperContinuousBlockPanel::ChosenSource(int stored) const {
    return _sources.empty() ? stored : _sources[sourceIdDropdown->Value()];
}

void MobileSuperContinuousBlockPanel::Describe(engine::Type<MobileSuperContinuousBlockPanel>& type) {
    type.Base<Panel>()
        .Field("title", &MobileSuperContinuousBlockPanel::title)
        .Field("areaCloseBtn", &MobileSuperContinuousBlockPanel::areaCloseBtn)
        .Field("colorAreaCloseBtn", &MobileSuperContinuousBlockPanel::colorAreaCloseBtn)
        .Field("contextObj", &MobileSuperContinuousBlockPanel::contextObj);
}

void MobileSuperContinuousBlockPanel::OnInited() {
    Panel::OnInited();
    for (const Ref<engine::Button>& area : {areaCloseBtn, colorAreaCloseBtn})
        area->onClick += {this, [this] { CloseTopLayer(); }};
    for (const Ref<BlinkGroup>& group : {border, bg}) {
        // Each group keeps its own height, which the row would otherwise make that of the taller one.
        group->Owner()->GetOrAddComponent<engine::LayoutItem>()->keepsSize = true;
        group->audioToggle->onValueChanged +=
            {this, [group](bool withMusic) {
                 SetHeight(*group->Owner(), withMusic ? kGroupWithMusic : kGroupWithTimings);
             }};
    }
}

void MobileSuperContinuousBlockPanel::ShowColorPanel(bool shown) {
    Panel::ShowColorPanel(shown);
    contextObj->SetActive(!shown);
}

void MobileSuperContinuousBlockPanel::OfferSources(const SuperContinuousBlockController& controller,
                                                   int /*stored*/) {
    using engine::Localization;
    const auto row =
        DataConfigManager::GetInstance()->GetSuperContinuousControllerConfigData()->GetDataByController(
            controller.GetSrcId());
    // A controller without a row gets 0, which ChosenSource then returns, and the title keeps the
    // text it had.
    _sourceId = row ? row->BlockSrcID : 0;
    if (row)
        ShowTerm(*title, "超级连续块{0}变色设置", Localization::TermsOf({"0", row->ControllerName}));
    else
        engine::Log::Error("No find this controller, id -> {}", controller.GetSrcId());
}

} // namespace Script
