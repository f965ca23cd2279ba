/*
 * Draws one track of a music list and plays its preview through the player of MusicEditPanel,
 * which the rows share. A click only raises MusicPlayEvent; the owner answers by stopping the old
 * row and calling Play on the new one. Play and Stop both go through the virtual Highlight, which
 * sets _selected, the look and the running name, so that derived rows can add their own parts. New
 * rows come from Spawn, called on a hidden pattern.
 */
#include "audio/ui/MusicItemBase.h"

#include "audio/ui/MusicEditPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "core/utils/TimeUtil.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

namespace {
/// A name wider than its area runs through it, and comes in again from the right.
constexpr float kNameArea = 583, kNameEntry = 590, kNameOverrun = 10, kNameSpeed = 200;

Ref<MusicEditPanel> Player() { return UIEventDispatcher::GetInstance()->GetMainUI<MusicEditPanel>(); }
} // namespace

void MusicItemBase::Describe(engine::Type<MusicItemBase>& type) {
    using T = MusicItemBase;
    type.Field("PlayIcon", &T::PlayIcon)
        .Field("MusicIcon", &T::MusicIcon)
        .Field("IndexText", &T::IndexText)
        .Field("NameText", &T::NameText)
        .Field("DurationText", &T::DurationText)
        .Field("HotArea", &T::HotArea)
        .Field("ConfirmBtn", &T::ConfirmBtn)
        .Field("favoriteToggle", &T::favoriteToggle);
}

void MusicItemBase::OnCreated() {
    HotArea->onClick += {this, [this] {
                             PlayUISound(UIAudioEvent::CLICK);
                             SetSelect();
                         }};
    ConfirmBtn->onClick += {this, [this] {
                                PlayUISound(UIAudioEvent::CLICK);
                                MusicConfirmEvent(this);
                            }};
    if (favoriteToggle)
        favoriteToggle->onValueChanged += {this, [this](bool isOn) { MusicFavoriteEvent(this, isOn); }};
    engine::Localization::LanguageChanged() += {this, &MusicItemBase::ShowName};
}

// The language event is shared by the whole game and outlives the row, so the row must take itself
// off.
void MusicItemBase::OnDestroyed() {
    engine::Localization::LanguageChanged() -= {this, &MusicItemBase::ShowName};
}

void MusicItemBase::ShowName() {
    if (Data)
        NameText->SetText(Data->AudioType == AudioFileInfoType::Internal
                              ? AudioInfoBase::BuiltInTitle(Data->Name)
                              : Data->Name);
}

// Call this on the pattern, not on a row in use. The copy starts out as inactive as its pattern,
// so it is switched on before it gets its data.
Ref<MusicItemBase> MusicItemBase::Spawn(Ptr<MusicItemData> record) {
    const Ref<MusicItemBase> row = engine::Instantiate(Ref<MusicItemBase>(this), Owner()->Parent());
    row->Owner()->SetName(std::to_string(record->ResourceId));
    row->Owner()->SetActive(true);
    row->SetData(std::move(record));
    return row;
}

void MusicItemBase::SetData(Ptr<MusicItemData> record) {
    Data = std::move(record);
    UpdateView();
    // Resets the look. On a fresh row _selected is false, so this does not interrupt a preview
    // that another row has started.
    Stop();
}

void MusicItemBase::UpdateView() {
    SetIndex(Data->Index);
    NameText->SetText(Data->AudioType == AudioFileInfoType::Internal ? AudioInfoBase::BuiltInTitle(Data->Name)
                                                                     : Data->Name);
    ShowDuration();
    SetFavorite(Data->favorite);
}

void MusicItemBase::ShowDuration() {
    // Whole seconds, rounded down: 61,900 ms is shown as 61 seconds.
    DurationText->SetText(TimeUtil::GetTimeFormat(static_cast<int>(Data->Duration / 1000)));
}

void MusicItemBase::SetIndex(int index) {
    Data->Index = index;
    // At least three digits: 7 becomes "007", while 1000 stays as it is.
    IndexText->SetText(fmt::format("{:03}", index));
}

void MusicItemBase::SetFavorite(bool favorite) {
    Data->favorite = favorite;
    // Set silently, or a change made by code would raise MusicFavoriteEvent as though the player
    // had asked for it.
    if (favoriteToggle) favoriteToggle->SetIsOnSilently(favorite);
}

// A remote track is only highlighted here; its sound is left to whoever owns the list.
void MusicItemBase::Play() {
    Highlight(true);
    if (Data->AudioType != AudioFileInfoType::Remote) Preview();
}

void MusicItemBase::Stop() {
    // The player is shared, so only the row that holds the preview may stop it. This has to be
    // asked before Highlight clears _selected.
    if (_selected && Player()) Player()->StopPreview();
    Highlight(false);
}

Ptr<AudioSavedInfo> MusicItemBase::StoredRecord() const {
    return AudioManager::GetInstance()->GetAudioInfo(Data->AudioType, Data->Key);
}

// Does nothing when the store has no record under the row's key; the row then stays highlighted
// without sound.
void MusicItemBase::Preview() {
    const Ptr<AudioSavedInfo> record = StoredRecord();
    if (!record) return;
    const auto learnLength = [this, record](float seconds) {
        // Whole seconds in milliseconds: 215.0 gives 215000. Only a length of 0, meaning unknown,
        // is replaced, so a more exact stored value is kept.
        const int whole = engine::ToInt(seconds) * 1000;
        if (record->Length == 0) record->Length = whole;
        if (Data->Duration == 0) Data->Duration = whole;
        // Loading may finish after the list has been rebuilt, when the row has no label left to
        // write to.
        if (IsAlive()) ShowDuration();
    };
    Player()->Reflash(record, {this, learnLength});
}

Color MusicItemBase::TextColor(bool highlighted) {
    return highlighted ? Color{0.99609375f, 0.8359375f, 0.08984375f, 1} : Color::White();
}

void MusicItemBase::Highlight(bool on) {
    _selected = on;
    PlayIcon->SetActive(on);
    MusicIcon->SetActive(on);
    IndexText->Owner()->SetActive(!on);
    ConfirmBtn->Owner()->SetActive(on);
    // The colour and weight are set before the name starts to move, because bold type can change
    // the width that is measured there.
    for (const Ref<engine::Text>& text : {IndexText, NameText, DurationText}) {
        text->SetColor(TextColor(on));
        text->SetBold(on);
    }
    on ? StartMoveName() : StopMoveName();
}

void MusicItemBase::StartMoveName() {
    // Ends an earlier run first, so that two tasks never move the same label. A name that fits its
    // area stays at rest.
    StopMoveName();
    const float width = NameText->PreferredWidth();
    if (width > kNameArea && Owner()->IsActiveInHierarchy()) _nameMove = StartTask(MoveName(width));
}

void MusicItemBase::StopMoveName() {
    _nameMove.Stop();
    NameText->Rectangle().SetAnchoredPosition({});
}

Task MusicItemBase::MoveName(float width) {
    // A name 700 wide slides left from 0 at 200 a second. Once past -710 it is put back at 590,
    // and each later pass covers 1300 in about 6.5 seconds. The loop has no end of its own;
    // StopMoveName ends it.
    for (float x = 0;; x -= kNameSpeed * engine::Time::Delta()) {
        if (x < -(width + kNameOverrun)) x = kNameEntry;
        NameText->Rectangle().SetAnchoredPosition({x, 0});
        co_await engine::NextFrame();
    }
}

void LocalMusicItem::Describe(engine::Type<LocalMusicItem>& type) {
    type.Base<MusicItemBase>().Field("Delete", &LocalMusicItem::Delete);
}

void LocalMusicItem::OnCreated() {
    MusicItemBase::OnCreated();
    Delete->onClick += {this, &LocalMusicItem::OnDeleteLevel};
}

void LocalMusicItem::Highlight(bool on) {
    MusicItemBase::Highlight(on);
    // The delete button shows only on the highlighted row.
    Delete->Owner()->SetActive(on);
}

// Deletes nothing itself: on OK it raises an event, and the owner removes both the file and the
// row.
void LocalMusicItem::OnDeleteLevel() {
    Alert::ShowWithKey("music_select_confirm_delete", AlertShowType::OK_Cancel, {},
                       {this, [this](AlertCloseType answer) {
                            if (answer == AlertCloseType::OK) DeleteLevelEvent(this);
                        }});
}

// Uses the path instead of the store, since a found file has no stored record yet. Stop is
// inherited and goes through the shared player.
void MobileLocalMusicItem::Play() {
    Highlight(true);
    AudioManager::GetInstance()->PlayAbsolutePathAudio(Data->Path, true);
}

} // namespace Script
