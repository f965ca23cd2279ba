/*
 * Edits the text, font size and colour of a text block. Each change goes into the record at once,
 * and UpdateData then refreshes the preview and hands the record to the block. Text that isn't
 * single-line is stored wrapped at a fixed display width, but shown in the field without the
 * breaks. Typed text must pass a check for room and one for banned words before it is stored.
 * SetObjectData has to come before OnShow, which reads the record. The mobile subclass overrides
 * SetFontSize to keep a slider in step, and puts the colour picker on a sheet whose changes can be
 * undone.
 */
#include "editor/properties/TextBlockSettingPanel.h"

#include "core/utils/InputLimitTool.h"
#include "core/widgets/PageToggle.h"
#include "editor/state/LevelRoom.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"
#include "objects/model/ObjectType.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

/// In display widths.
constexpr int kLineWidth = TextBlockData::kLineWidth;
constexpr int kPreviewLargerBy = 20;
/// Of the text field, in canvas units: one line, or the three that a multi-line text can fill.
constexpr float kOneLineHigh = 80, kSeveralLinesHigh = 176;

// Works byte by byte, which can't cut a character in UTF-8, as the bytes of longer sequences never
// equal these four. It also removes the breaks that Wrapped puts in.
std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
    return text;
}

// Drops all blanks and old breaks, then adds a break after the character that brings a line to
// kLineWidth or beyond. A wide character may overshoot: with a limit of 10, nine characters of
// width 1 and one of width 2 make a line of 11. Since old breaks go first, wrapping a wrapped text
// again gives the same text.
std::string Wrapped(const std::string& text) {
    std::string wrapped;
    int width = 0;
    for (const char32_t c : engine::unicode::Decode(WithoutBlanks(text))) {
        wrapped += engine::unicode::Encode(c);
        width += InputLimitTool::WidthOf(c);
        if (width < kLineWidth) continue;
        wrapped += '\n';
        width = 0;
    }
    return wrapped;
}

Color ColorOf(const SceneObject& swatch) { return swatch.GetComponent<engine::Graphic>()->GetColor(); }

} // namespace

void TextBlockSettingPanel::Describe(engine::Type<TextBlockSettingPanel>& type) {
    type.Base<CommonPanel>()
        .Field("btnParent", &TextBlockSettingPanel::btnParent)
        .Field("textInputField", &TextBlockSettingPanel::textInputField)
        .Field("enlargeBtn", &TextBlockSettingPanel::enlargeBtn)
        .Field("narrowBtn", &TextBlockSettingPanel::narrowBtn)
        .Field("closeBtn", &TextBlockSettingPanel::closeBtn)
        .Field("text", &TextBlockSettingPanel::text)
        .Field("textLevel", &TextBlockSettingPanel::textLevel)
        .Field("CumstomColor", &TextBlockSettingPanel::CumstomColor);
}

List<ObjectType> TextBlockSettingPanel::GetObjectTypes() const {
    return {ObjectType::TextBlock, ObjectType::BottomTextBlock, ObjectType::TriggerText};
}

// Refers to the record itself, so assignments through it are edits. It needs _editData to hold a
// text record, so call it only once SetObjectData has run.
TextBlockData& TextBlockSettingPanel::Record() const { return *_editData.Cast<TextBlockData>(); }

void TextBlockSettingPanel::OnInited() {
    EditCommonPanel::OnInited();
    // The width given here is only a start; SetObjectData sets the limit that fits each record.
    _inputLimitTool = Make<InputLimitTool>(textInputField, kLineWidth);
    _inputLimitTool->Install();
    textInputField->onValueChanged += {this, &TextBlockSettingPanel::OnTextChanged};
    textInputField->onEndEdit += {this, &TextBlockSettingPanel::OnInputEditEnd};
    textInputField->enterSubmits = true;
    enlargeBtn->onClick += {this, &TextBlockSettingPanel::OnEnlargeClick};
    narrowBtn->onClick += {this, &TextBlockSettingPanel::OnNarrowClick};
    closeBtn->onClick += {this, &TextBlockSettingPanel::Hide};
    CumstomColor->onValueChanged += {this, &TextBlockSettingPanel::SetColor};
    // The ids must follow the order of the children, because OnToggleClick uses the id as an index
    // into btnParent.
    for (int index = 0; const Ref<SceneObject>& swatch : btnParent->Children()) {
        swatch->GetComponent<PageToggle>()->id = index++;
        swatch->GetComponent<PageToggle>()->onClickEvent += {this, &TextBlockSettingPanel::OnToggleClick};
    }
}

void TextBlockSettingPanel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    // One panel serves several object types, so the limit, the line mode and the field's height
    // are all set anew for each object.
    const bool single = Record().SingleLine;
    _inputLimitTool->SetLimit(Record().Width());
    textInputField->multiline = !single;
    engine::RectTransform::Of(*textInputField->Owner())
        ->SetSize(engine::Axis::Y, single ? kOneLineHigh : kSeveralLinesHigh);
}

std::string TextBlockSettingPanel::Shown() const {
    return Record().SingleLine ? std::string(Record().BlockText) : WithoutBlanks(Record().BlockText);
}

void TextBlockSettingPanel::OnShow() {
    _orginalText = Shown();
    // Silent, so that filling the field doesn't pass through OnTextChanged as if the player had
    // typed.
    textInputField->SetTextSilently(_orginalText);
    CumstomColor->SetColorSilently(Record().TextColor);
    // The picker was set silently, so this colours the preview and marks the matching swatch. Like
    // SetFontSize below, it ends in UpdateData, so merely opening the panel already hands the
    // record to the block.
    SetColor(Record().TextColor);
    SetFontSize();
}

void TextBlockSettingPanel::UpdateData() {
    // The record may hold the text just as typed, so it is wrapped before the preview and the
    // block get it. After a change of colour or size the text is already wrapped, and this leaves
    // it the same.
    if (!Record().SingleLine) Record().BlockText = Wrapped(Record().BlockText);
    text->SetText(Record().BlockText);
    _editObject->EditComplete(_editData);
    if (const auto* object = dynamic_cast<const EditObject*>(_editObject.Get())) object->NotePlacesChanged();
}

bool TextBlockSettingPanel::HasRoomFor(const std::string& typed) {
    // Room is measured for the text as it would be stored: wrapping takes blanks out and puts
    // breaks in, so the typed length may differ.
    const std::string kept = Record().SingleLine ? typed : Wrapped(typed);
    const auto* object = dynamic_cast<const EditObject*>(_editObject.Get());
    // An object that isn't an EditObject isn't measured, and any text is accepted for it.
    if (!object || LevelRoom::HasRoomForText(*object, "BlockText", Record().BlockText, kept)) return true;
    textInputField->SetTextSilently(Shown());
    return false;
}

void TextBlockSettingPanel::OnTextChanged(const std::string& typed) {
    if (!HasRoomFor(typed)) return;
    const bool banned = IsBanned(typed);
    if (banned) {
        textInputField->SetTextSilently(_orginalText);
        Alert::ShowWithKey("sensitive_word");
    }
    // Earlier keystrokes are already in the record, so a banned word must reset the record and not
    // just the field. If the last finished text was "ab" and the player has typed on to "abc", a
    // banned word brings both back to "ab".
    Record().BlockText = banned ? _orginalText : typed;
    UpdateData();
}

bool TextBlockSettingPanel::IsBanned(const std::string& typed) const {
    // Wrapping drops blanks, which would join the halves of a banned word.
    return RestrictWordFilterModule::Validate(typed) ||
           (!Record().SingleLine && RestrictWordFilterModule::Validate(WithoutBlanks(typed)));
}

void TextBlockSettingPanel::OnInputEditEnd(const std::string& typed) {
    if (!HasRoomFor(typed)) return;
    if (IsBanned(typed)) {
        textInputField->SetTextSilently(_orginalText);
        Alert::ShowWithKey("sensitive_word");
        return;
    }
    // Only a finished edit moves the fallback, so a banned word typed later returns to this text
    // and not to a half-typed one.
    _orginalText = typed;
    Record().BlockText = typed;
    UpdateData();
}

void TextBlockSettingPanel::SetFontSize() {
    // The clamp and the extra 20 affect the preview alone: a stored size of 45 is previewed at 65,
    // and one above 150 at 170.
    text->SetFontSize(engine::Clamp(Record().FontSize, 0, 10 * kSizeStep) + kPreviewLargerBy);
    // The label counts steps of 15, so a size of 45 shows as 3.
    if (Record().FontSize % kSizeStep == 0) textLevel->SetText(std::to_string(Record().FontSize / kSizeStep));
    UpdateData();
}

void TextBlockSettingPanel::OnNarrowClick() {
    PlayUISound(UIAudioEvent::CLICK);
    if (Record().FontSize > kSizeStep) Record().FontSize -= kSizeStep;
    SetFontSize();
}

void TextBlockSettingPanel::OnEnlargeClick() {
    PlayUISound(UIAudioEvent::CLICK);
    // The upper bound comes from the record, while the lower one in OnNarrowClick is a single
    // step.
    if (Record().FontSize < Record().LargestFontSize()) Record().FontSize += kSizeStep;
    SetFontSize();
}

void TextBlockSettingPanel::SetColor(Color color) {
    text->SetColor(Record().TextColor = color);
    // Swatches are matched by colour and not by the last click, so a colour from the picker that
    // equals no swatch clears them all.
    for (const Ref<SceneObject>& swatch : btnParent->Children())
        swatch->GetComponent<PageToggle>()->OnlyChangeState(ColorOf(*swatch) == color);
    UpdateData();
}

void TextBlockSettingPanel::OnToggleClick(int index) {
    const Color color = ColorOf(*btnParent->Child(index));
    if (color != Record().TextColor) PlayUISound(UIAudioEvent::CLICK);
    // Silent because SetColor follows; an event from the picker would run it twice.
    CumstomColor->SetColorSilently(color);
    SetColor(color);
}

void MobileTextBlockSettingPanel::Describe(engine::Type<MobileTextBlockSettingPanel>& type) {
    type.Base<TextBlockSettingPanel>()
        .Field("moreColorBtn", &MobileTextBlockSettingPanel::moreColorBtn)
        .Field("sliderColor", &MobileTextBlockSettingPanel::sliderColor)
        .Field("colorSelectParent", &MobileTextBlockSettingPanel::colorSelectParent)
        .Field("confirmBtn", &MobileTextBlockSettingPanel::confirmBtn)
        .Field("colorPanelCloseBtn", &MobileTextBlockSettingPanel::colorPanelCloseBtn)
        .Field("colorPanelAround", &MobileTextBlockSettingPanel::colorPanelAround);
}

void MobileTextBlockSettingPanel::OnInited() {
    TextBlockSettingPanel::OnInited();
    sliderColor->onValueChanged += {this, &MobileTextBlockSettingPanel::OnSizeChanged};
    moreColorBtn->onClick += {this, &MobileTextBlockSettingPanel::OnMoreColor};
    confirmBtn->onClick += {this, &MobileTextBlockSettingPanel::OnConfirm};
    for (const Ref<engine::Button>& close : {colorPanelCloseBtn, colorPanelAround})
        close->onClick += {this, &MobileTextBlockSettingPanel::OnCloseColorPanel};
}

void MobileTextBlockSettingPanel::OnShow() {
    colorSelectParent->SetActive(false);
    // The new range may move the value that the last block left, which must not reach this one.
    _opening = true;
    // In levels of 15, so sizes run from 15 to 150 for a single line and from 15 to 60 otherwise.
    sliderColor->SetRange(1, Record().SingleLine ? 10 : 4);
    _opening = false;
    // Comes after the range is set, because the base calls SetFontSize, whose override here moves
    // the slider to this block's level.
    TextBlockSettingPanel::OnShow();
}

void MobileTextBlockSettingPanel::SetFontSize() {
    TextBlockSettingPanel::SetFontSize();
    // An event would pass through OnSizeChanged and store the level back as a size: 50 / 15 gives
    // level 3, which would turn the 50 into 45.
    sliderColor->SetValueSilently(Record().FontSize / kSizeStep);
}

void MobileTextBlockSettingPanel::OnSizeChanged(float level) {
    if (_opening) return;
    Record().FontSize = engine::ToInt(level) * kSizeStep;
    SetFontSize();
}

void MobileTextBlockSettingPanel::OnMoreColor() {
    // The picker changes the record while the sheet is open, so the colour is kept here for
    // closing without confirming.
    _orginalColor = Record().TextColor;
    colorSelectParent->SetActive(true);
}

void MobileTextBlockSettingPanel::OnCloseColorPanel() {
    colorSelectParent->SetActive(false);
    // Not the silent setter: the picker's event runs SetColor, which brings the record, the
    // preview and the swatches back to the old colour.
    CumstomColor->SetColor(_orginalColor);
}

} // namespace Script
