#pragma once

#include "audio/AudioInfoBase.h"
#include "audio/ui/DragBars.h"
#include "engine/ui/Image.h"

namespace Script {

/// Shows a track as bars of its loudness between two handles, and plays the range between them. It also works
/// while hidden, as the previews of the music lists go through it.
class MusicTrack : public engine::UiComponent {
public:
    /// The hidden pattern of the bars.
    Ref<engine::Image> TrackItem;
    float MinHeight = 40, MaxHeight = 70, Gap = 2, Width = 5;
    /// The shortest range, in seconds.
    float MinTime = 30;
    Color PlayedColor, UnPlayedColor, UnUsedColor;
    Ref<engine::Text> DescLabel, MusicNameText;
    Ref<StartDragBar> BarStartDrag;
    Ref<EndDragBar> BarEndDrag;

    static void Describe(engine::Type<MusicTrack>& type);

    /// Loads the open level's music, and plays its range once.
    void Init();
    /// Loads another track and loops it. The callback gets its length in seconds.
    void Reflash(Ptr<AudioSavedInfo> record, Action<float> onLoaded = {});
    /// Also calls off a play that waits for its track.
    void StopPlay();
    void OnConfirmMusic();
    /// Writes the range into the record.
    void SaveInfo() const;
    void RestStartBarPostion() const;

protected:
    void OnCreated() override;
    void OnFrame() override { UpdateTrackColor(); }

private:
    float TotalWidth() const;
    void LoadMusic(Ptr<AudioSavedInfo> record, bool isLoop, Action<float> onLoaded);
    void OnAudioLoaded();
    /// Each bar takes the height of the loudest moment of its stretch of the track.
    void ShapeBars(const List<float>& loudness) const;
    void ReplayMusic() const;
    void UpdateDesc() const;
    void UpdateTrackColor() const;

    List<Ref<engine::Image>> ItemList;
    Ptr<AudioSavedInfo> _audioSavedInfo;
    Action<float> _onLoaded;
    bool _isLoop = false;
    /// The handles stand for the record's track.
    bool _isLoaded = false;
};

} // namespace Script
