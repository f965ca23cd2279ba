#pragma once

#include "audio/ui/MusicItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Script {

/// A row of a music list. Its owner decides which row is being previewed.
class MusicItemBase : public engine::Component {
public:
    Ref<SceneObject> PlayIcon, MusicIcon;
    Ref<engine::Text> IndexText, NameText, DurationText;
    Ref<engine::Button> HotArea, ConfirmBtn;
    /// Optional.
    Ref<engine::Toggle> favoriteToggle;
    Ptr<MusicItemData> Data;

    Event<Ref<MusicItemBase>> MusicPlayEvent;
    Event<Ref<MusicItemBase>> MusicConfirmEvent;
    /// Only when the player flips the toggle.
    Event<Ref<MusicItemBase>, bool> MusicFavoriteEvent;

    static void Describe(engine::Type<MusicItemBase>& type);

    /// A copy of this pattern beside it, showing the record.
    Ref<MusicItemBase> Spawn(Ptr<MusicItemData> record);
    void SetData(Ptr<MusicItemData> record);
    void SetIndex(int index);
    void SetFavorite(bool favorite);
    void SetSelect() { MusicPlayEvent(this); }
    virtual void UpdateView();
    virtual void Play();
    virtual void Stop();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// A built-in track's in the player's language, which may change while the row is shown.
    void ShowName();
    /// Takes the look of the previewed row, or gives it up.
    virtual void Highlight(bool on);
    static Color TextColor(bool highlighted);
    Ptr<AudioSavedInfo> StoredRecord() const;
    /// Plays the stored track, and learns its length if that is not known.
    void Preview();

    bool _selected = false;

private:
    void ShowDuration();
    void StartMoveName();
    void StopMoveName();
    Task MoveName(float width);

    TaskHandle _nameMove;
};

class PCMusicItem : public MusicItemBase {};

/// A row of an imported track, which can be deleted while it is previewed.
class LocalMusicItem : public MusicItemBase {
public:
    Ref<engine::Button> Delete;
    /// After the player has agreed.
    Event<Ref<LocalMusicItem>> DeleteLevelEvent;

    static void Describe(engine::Type<LocalMusicItem>& type);

protected:
    void OnCreated() override;
    void Highlight(bool on) override;

private:
    void OnDeleteLevel();
};

/// A row of a file on the device, which plays from where it lies.
class MobileLocalMusicItem : public MusicItemBase {
public:
    void Play() override;
};

} // namespace Script
