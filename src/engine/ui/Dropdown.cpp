/*
 * Shows the options as a popup list above the canvas and writes the picked index back. Open builds
 * the popup from a clear sheet and a copy of the template, FillList adds one row per option, and
 * PlaceList sizes and positions the result. A pick, a click on the sheet, disabling, new options
 * and CloseOpenList all lead to Close. The run-wide Lists record names the dropdown with the open
 * list, so the static functions need no instance. Value changes by code or by a pick go through
 * Set.
 */
#include "engine/ui/Dropdown.h"

#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

/// At most one list is open: opening one puts a sheet over everything else.
struct Lists {
    Ref<Dropdown> open;
    int closedFrame = -1;
};

Lists& TheLists() { return RunState<Lists>(); }

} // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("caption", &Dropdown::caption)
        .Field("listTemplate", &Dropdown::listTemplate)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

// The list is closed first because its rows carry indices into the old options. With value 5 and
// three new options, Set clamps the value to 2 and raises no event.
void Dropdown::SetOptions(List<std::string> options) {
    Close();
    _options = std::move(options);
    SetValueSilently(_value);
}

// The caption is refreshed because the first option added to an empty list makes the value 0 point
// at a text. An open list gains no row until it is opened again.
void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::Set(int index, bool report) {
    // The inner max keeps the range valid for an empty list, where the value becomes 0.
    index = Clamp(index, 0, std::max(_options.Count() - 1, 0));
    const bool changed = std::exchange(_value, index) != index;
    ShowCaption();
    if (changed && report) onValueChanged(index);
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(_options.HasIndex(_value) ? Localization::Translate(_options[_value]) : "");
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) Open();
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    Localization::LanguageChanged() += {this, &Dropdown::ShowCaption};
    ShowCaption();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Localization::LanguageChanged() -= {this, &Dropdown::ShowCaption};
    Close();
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Owner()->GetComponentInParent<Canvas>();
    if (IsOpen() || !canvas || _options.empty()) return;

    // A clear sheet over the whole canvas: the list escapes all masks, and a click beside it closes it.
    _popup = SceneObject::Create("DropdownPopup", canvas->Owner());
    const Ref<Image> sheet = _popup->AddComponent<Image>();
    sheet->SetColor({});
    sheet->Rectangle().Stretch();
    _popup->AddComponent<Button>()->onClick += {this, &Dropdown::Close};

    const Ref<SceneObject> list = Instantiate(listTemplate, _popup);
    list->SetActive(true);
    // The rows must exist before PlaceList, which measures the height of the content.
    FillList(*list);
    PlaceList(*RectTransform::Of(*list), sheet->Rectangle());
    TheLists().open = this;
}

int Dropdown::LastClosedFrame() { return TheLists().closedFrame; }

bool Dropdown::CloseOpenList() {
    const Ref<Dropdown> list = std::exchange(TheLists().open, nullptr);
    if (!list || !list->IsOpen()) return false;
    list->Close();
    return true;
}

void Dropdown::Close() {
    // Closing one dropdown must not erase the record of another whose list is open.
    if (TheLists().open.Get() == this) TheLists().open = nullptr;
    // Emptying _popup first makes a second call do nothing, so closedFrame keeps the frame of the
    // real closing.
    if (const Ref<SceneObject> popup = std::exchange(_popup, nullptr)) {
        TheLists().closedFrame = Time::FrameCount();
        popup->SetActive(false);
        popup->Destroy();
    }
}

void Dropdown::FillList(SceneObject& list) {
    const Ref<Toggle> pattern = list.GetComponentInChildren<Toggle>();
    for (int index = 0; index < _options.Count(); ++index) {
        const Ref<Toggle> item = Instantiate(pattern, pattern->Owner()->Parent());
        item->Owner()->SetName(fmt::format("Option{}", index));
        for (const Ref<Text>& label : item->Owner()->GetComponentsInChildren<Text>(Among::All))
            label->SetText(Localization::Translate(_options[index]));
        // Silent, since the handler that closes the list must answer only to the player.
        item->SetIsOnSilently(index == _value);
        // The list closes before the value is set, so listeners of onValueChanged find it gone.
        // Picking the current option just closes it.
        item->onValueChanged += {this, [this, index] {
                                     Close();
                                     SetValue(index);
                                 }};
    }
    // Removed before the layout is measured, or the pattern would count as an extra row.
    pattern->Owner()->DestroyNow();
}

void Dropdown::PlaceList(RectTransform& list, RectTransform& screen) const {
    constexpr float kGap = 8;
    const Ref<ScrollView> scroll = list.Owner()->GetComponent<ScrollView>();
    Layout::RebuildNow(*list.Owner());
    const Rect field = Rectangle().ScreenRect(), room = screen.LocalRect();
    const Vec2 low = screen.ScreenToLocal(field.Min()), high = screen.ScreenToLocal(field.Max());
    const Vec2 size(high.x - low.x, std::min(scroll->content->Size().y, list.SizeDelta().y));
    const float below = low.y - kGap - size.y;
    // Below the field if it fits, otherwise above, but never past the top of the sheet. With the
    // field from 100 to 130, a height of 150 and a room from 0 to 600, below is -58, so the list
    // starts at 138.
    const Vec2 corner(low.x, below >= room.y ? below : std::min(high.y + kGap, room.Max().y - size.y));
    list.SetAnchors(screen.Pivot(), screen.Pivot());
    list.SetOffsets(corner, corner + size);
    // Position 1 is the top. Value 1 of five options gives 1 - 1/4 = 0.75, which brings the
    // current option towards view.
    scroll->SetVerticalPosition(1 - InverseLerp(0, _options.Count() - 1, _value));
}

} // namespace engine
