/*
 * Loads a track through the shared AudioManager, draws its loudness as bars and plays the range
 * between two handles. Init and Reflash both go through LoadMusic, which subscribes to the
 * manager's loaded event; OnAudioLoaded then scales the handles, shapes the bars and starts to
 * play. Until that has happened _isLoaded is false, and replaying, saving and resetting do
 * nothing. Each frame the bars are coloured by the handles and the playing time.
 */
#include "audio/ui/MusicTrack.h"

#include "audio/AudioManager.h"
#include "core/utils/TimeUtil.h"
#include "engine/base/Random.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelManager.h"

namespace Script {

namespace {
constexpr float kMargin = DragBarBase::kMargin;
AudioManager& Music() { return *AudioManager::GetInstance(); }
} // namespace

void MusicTrack::Describe(engine::Type<MusicTrack>& type) {
    using T = MusicTrack;
    type.Field("TrackItem", &T::TrackItem)
        .Field("MinHeight", &T::MinHeight)
        .Field("MaxHeight", &T::MaxHeight)
        .Field("PlayedColor", &T::PlayedColor)
        .Field("UnPlayedColor", &T::UnPlayedColor)
        .Field("UnUsedColor", &T::UnUsedColor)
        .Field("DescLabel", &T::DescLabel)
        .Field("MusicNameText", &T::MusicNameText)
        .Field("BarStartDrag", &T::BarStartDrag)
        .Field("BarEndDrag", &T::BarEndDrag);
}

// The length that stands for the whole track, with a margin left free on both sides for the
// handles.
float MusicTrack::TotalWidth() const { return Rectangle().Size().x - 2 * kMargin; }

void MusicTrack::OnCreated() {
    for (const Ref<DragBarBase>& handle : List<Ref<DragBarBase>>{BarStartDrag, BarEndDrag}) {
        // While a handle moves only the label follows; the new range is played once the handle is
        // let go.
        handle->ProcessDragEvent += {this, &MusicTrack::UpdateDesc};
        handle->DragEndEvent += {this, &MusicTrack::ReplayMusic};
    }
    BarEndDrag->DragStartEvent += {&Music(), &AudioManager::StopPlay};

    // The number of bars is fixed here from the width at creation. With a Gap of 2 and a Width of
    // 5 a bar starts every 7 units, so a total width of 700 gives 101 bars, the last one starting
    // at the right end.
    for (float x = 0; x <= TotalWidth(); x += Gap + Width) {
        const Ref<engine::Image> bar = engine::Instantiate(TrackItem, TrackItem->Owner()->Parent());
        bar->Owner()->SetName(std::to_string(ItemList.Count()));
        bar->Owner()->SetActive(true);
        bar->Rectangle().SetSize({Width, engine::Random::Range(MinHeight, MaxHeight)});
        bar->Rectangle().SetAnchoredPosition({x + kMargin, 0});
        ItemList.push_back(bar);
    }
}

void MusicTrack::Init() {
    LoadMusic(LevelManager::GetInstance()->GetCurrentLevelInfo()->AudioSavedInfoData, false, {});
}

void MusicTrack::Reflash(Ptr<AudioSavedInfo> record, Action<float> onLoaded) {
    LoadMusic(std::move(record), true, std::move(onLoaded));
}

void MusicTrack::LoadMusic(Ptr<AudioSavedInfo> record, bool isLoop, Action<float> onLoaded) {
    // Takes away the subscription of a load that is still pending. The event does not say which
    // track was loaded, so an old subscription would make the handler run twice.
    StopPlay();
    _audioSavedInfo = std::move(record);
    _isLoop = isLoop;
    // The handles still show the previous track, and SaveInfo must not write their range into the
    // new record.
    _isLoaded = false;
    _onLoaded = std::move(onLoaded);
    MusicNameText->SetText(_audioSavedInfo->GetTitle());
    // Subscribed before the load starts, so that a track which is ready at once is noticed too.
    Music().AudioLoadedEvent += {this, &MusicTrack::OnAudioLoaded};
    Music().LoadAudio(_audioSavedInfo);
}

void MusicTrack::OnAudioLoaded() {
    // The manager is shared, so the handler listens for one load only and not for those that
    // others start later.
    Music().AudioLoadedEvent -= {this, &MusicTrack::OnAudioLoaded};
    const float length = Music().GetLoadedAudioLength();
    // A track without a length stays unloaded, which also keeps the division below from a zero.
    // The callback is not called then.
    if (length <= 0) return;
    _isLoaded = true;
    for (const Ref<DragBarBase>& handle : List<Ref<DragBarBase>>{BarStartDrag, BarEndDrag}) {
        handle->SetRange(kMargin, TotalWidth() + kMargin);
        // In spite of its name this is distance per second. A total width of 600 and a track of
        // 120 seconds give 5, and a MinTime of 30 then keeps the handles 150 apart.
        handle->TimePerDis = TotalWidth() / length;
        handle->Space = handle->TimePerDis * MinTime;
    }
    // An EndTime of 0 stands for the end of the track. The real length goes into the record
    // itself, even if SaveInfo is never called.
    if (_audioSavedInfo->EndTime == 0) _audioSavedInfo->EndTime = length;
    ShapeBars(Music().GetAudioData().value_or(List<float>()));
    BarStartDrag->SetTime(_audioSavedInfo->StartTime);
    BarEndDrag->SetTime(_audioSavedInfo->EndTime);
    UpdateDesc();
    ReplayMusic();
    // The member is emptied before the call, so a callback that starts another load can set a new
    // one without losing it.
    std::exchange(_onLoaded, {})(length);
}

void MusicTrack::ShapeBars(const List<float>& loudness) const {
    const float peak = loudness.empty() ? 0 : *std::ranges::max_element(loudness);
    // A silent track keeps the pattern that the bars were made with.
    if (peak <= 0 || ItemList.empty()) return;
    const std::size_t values = loudness.size(), bars = ItemList.size();
    for (std::size_t i = 0; i < bars; ++i) {
        const std::size_t from = std::min(i * values / bars, values - 1);
        // Each stretch holds at least one value, even with fewer values than bars. With 3 values
        // and 10 bars, bar 4 has from = 1 and (5 * 3) / 10 = 1, which would be empty, so to
        // becomes 2.
        const std::size_t to = std::max(from + 1, (i + 1) * values / bars);
        const float loudest = *std::max_element(loudness.begin() + from, loudness.begin() + to);
        // Heights are relative to the track's own peak, so a quiet track uses the full span too.
        // Between 40 and 70, half the peak gives 55.
        ItemList[i]->Rectangle().SetSize({Width, engine::Lerp(MinHeight, MaxHeight, loudest / peak)});
    }
}

void MusicTrack::ReplayMusic() const {
    if (_isLoaded) Music().PlayCurrentAudio(BarStartDrag->GetTime(), BarEndDrag->GetTime(), _isLoop);
}

void MusicTrack::StopPlay() {
    Music().AudioLoadedEvent -= {this, &MusicTrack::OnAudioLoaded};
    Music().StopPlay();
}

// Changes the sound that is playing now and, through the member, later replays as well.
void MusicTrack::OnConfirmMusic() { Music().SetLooping(_isLoop = false); }

void MusicTrack::SaveInfo() const {
    if (!_isLoaded) return;
    _audioSavedInfo->StartTime = BarStartDrag->GetTime();
    _audioSavedInfo->EndTime = BarEndDrag->GetTime();
}

// Only the start handle goes back to the record's value; the end handle stays where it is.
void MusicTrack::RestStartBarPostion() const {
    if (_isLoaded) BarStartDrag->SetTime(_audioSavedInfo->StartTime);
}

void MusicTrack::UpdateDesc() const {
    // The handles' places are rounded, which must not make 30 seconds read as 29.
    DescLabel->SetText(TimeUtil::GetMinuteTimeFormat(
        engine::ToInt(BarEndDrag->GetTime() - BarStartDrag->GetTime() + 0.001f)));
}

void MusicTrack::UpdateTrackColor() const {
    // Bars and handles are placed with the margin included, so it is added here too. At 5 units
    // per second, 20 seconds lie at 100 plus the margin.
    const float played = Music().GetCurrentAudioTime() * BarStartDrag->TimePerDis + kMargin;
    for (const Ref<engine::Image>& bar : ItemList) {
        const float x = bar->Rectangle().AnchoredPosition().x;
        const bool isUsed = x >= BarStartDrag->GetPosition() && x <= BarEndDrag->GetPosition();
        bar->SetColor(!isUsed ? UnUsedColor : x < played ? PlayedColor : UnPlayedColor);
    }
}

} // namespace Script
