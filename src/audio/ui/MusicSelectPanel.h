#pragma once

#include "audio/ui/LocalMusicList.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

enum class LevelCreateType;
struct FavoriteCallbackMessage;
struct FavoriteMusicListCallbackMessage;
struct RemoteMusicListCallbackMessage;

/// Chooses the music of the level being edited. It opens by itself for a new level that has none of its own.
class MusicSelectPanel : public CommonPanel {
public:
    Ref<PCSelectedList> SelectedList;
    Ref<PCSearchList> SearchList;
    Ref<PCRemoteList> PlayerList;
    Ref<PCFavoriteList> FavoriteList;
    Ref<LocalMusicList> LocalList;
    Ref<engine::Toggle> SelectedToggle, LocalToggle, SearchToggle, PlayerToggle, FavoriteToggle;
    /// A short notice, with a label below it.
    Ref<SceneObject> tips;
    Ref<engine::Button> CloseBtn, DirectEditBtn, linkBtn;

    static void Describe(engine::Type<MusicSelectPanel>& type);

    void Hide() override;

protected:
    void OnInited() override;
    void OnShow() override;
    void OnKeyClose() override { OnReturnClick(); }

private:
    using Records = List<Ptr<AudioSavedInfo>>;

    void OnCreateShow(LevelCreateType type);
    void OnSelected();
    void UpdateList();
    void ParseLocal();
    static void AddAudioDataToList(const Records& records, MusicListBase& list, AudioFileInfoType type);
    void OnPlayMusic(Ref<MusicItemBase> row);
    void StopMusic();
    void OnConfirmMusic(AudioFileInfoType fileType, Ptr<MusicItemData> row);
    void OnResetMusic();
    void OnReturnClick();
    void OnDeleteLocal(Ref<LocalMusicItem> row);
    void ShowTips(const std::string& text);
    void HideTips();

    // The server's side.
    void FollowServer();
    void AskServer();
    void OnSearchMusic(const std::string& text);
    void OnSearchSuccess(Ptr<RemoteMusicListCallbackMessage> reply);
    void OnFavoriteMusic(Ref<MusicItemBase> row, bool isOn);
    void OnFavoriteListSuccess(Ptr<FavoriteMusicListCallbackMessage> reply);
    void OnAddFavoriteSuccess(Ptr<FavoriteCallbackMessage> reply);
    void OnRemoveFavoriteSuccess(Ptr<FavoriteCallbackMessage> reply);
    void MarkFavorite(std::int64_t resId, bool isFavorite);
    void OnLoginSuccess();

    Ref<MusicItemBase> _currentItem;
    bool _isCreate = false;
    /// Every track that any search has found; those of the latest; the favourites.
    Records _playerListInfo, _searchListInfo, _favoriteListInfo;
};

} // namespace Script
