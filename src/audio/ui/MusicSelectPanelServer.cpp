/*
 * Links the music panel to the server: searches and favourite changes go out through
 * RemoteMusicModule, and the answers come back as events. FollowServer has to subscribe before
 * AskServer sends its first requests, or their replies would find no handler. Replies are turned
 * into AudioSavedInfo records and merged by resource id into the panel's record lists, which then
 * fill the visible lists. A favourite changes in the records only once the server confirms it, and
 * MarkFavorite passes the new state on.
 */
#include "audio/AudioManager.h"
#include "audio/RemoteAudioFileManager.h"
#include "audio/RemoteMusicModule.h"
#include "audio/ui/MusicSelectPanel.h"
#include "engine/text/Localization.h"
#include "shell/game/events/OnlineEvents.h"

namespace Script {

using Self = MusicSelectPanel;
using enum AudioFileInfoType;

namespace {

constexpr int kPageSize = 500;
// Sent as the type of a favourite. The reply handlers go by the id instead: above 0 is a server
// track, the rest count as built in.
constexpr int kServerTracks = 0, kBuiltInTracks = 1;

auto HasId(std::int64_t id) {
    return [id](const Ptr<AudioSavedInfo>& record) { return record->AudioResourceId == id; };
}

// Replaces a record of the same id where it stands, so repeated replies neither add duplicates nor
// change the order: with ids 5 and 8, another 5 takes the first place and a 9 goes to the end.
void Put(List<Ptr<AudioSavedInfo>>& records, const Ptr<AudioSavedInfo>& record) {
    const auto found = std::ranges::find_if(records, HasId(record->AudioResourceId));
    // Both branches must have the type void, as push_back has, hence the cast of the assignment.
    found == records.end() ? records.push_back(record) : void(*found = record);
}

/// The store's record of the track, or else a new one, with what the server says of it.
Ptr<AudioSavedInfo> RecordOf(const RemoteMusicData& track, AudioFileInfoType type) {
    Ptr<AudioSavedInfo> record = AudioManager::GetInstance()->GetAudioInfo(type, track.id);
    // Only a new record takes its name, length and MD5 from the reply. A stored one keeps its own,
    // while the fields below are refreshed in both cases.
    if (!record) {
        record = Make<AudioSavedInfo>();
        record->AudioFileType = type;
        record->Name = track.resourceName;
        record->Length = track.duration;
        record->Md5 = track.version;
    }
    record->accId = track.accId;
    record->AudioResourceId = track.id;
    record->resourceUrl_1 = track.resourceUrl_1;
    record->creator = track.creator;
    record->favorite = track.favorite;
    return record;
}

} // namespace

void MusicSelectPanel::FollowServer() {
    RemoteMusicModule& server = RequireModule<RemoteMusicModule>();
    server.OnSearchSuccess += {this, &Self::OnSearchSuccess};
    server.OnFavoriteListSuccess += {this, &Self::OnFavoriteListSuccess};
    server.OnAddFavoriteSuccess += {this, &Self::OnAddFavoriteSuccess};
    server.OnRemoveFavoriteSuccess += {this, &Self::OnRemoveFavoriteSuccess};
    SearchList->SearchEvent += {this, &Self::OnSearchMusic};
}

void MusicSelectPanel::AskServer() {
    RemoteMusicModule& server = RequireModule<RemoteMusicModule>();
    if (_playerListInfo.empty()) server.Search(0, kPageSize, nullptr);
    // Favourites that are already held are shown without asking again. Otherwise each type needs
    // its own request, and Put merges the two replies in whichever order they come.
    if (!_favoriteListInfo.empty()) return AddAudioDataToList(_favoriteListInfo, *FavoriteList, Remote);
    server.GetFavorites(kServerTracks);
    server.GetFavorites(kBuiltInTracks);
}

void MusicSelectPanel::OnSearchMusic(const std::string& text) {
    _searchListInfo.clear();
    SearchList->Clear();
    RequireModule<RemoteMusicModule>().Search(0, kPageSize, text);
}

void MusicSelectPanel::OnSearchSuccess(Ptr<RemoteMusicListCallbackMessage> reply) {
    // Answers both AskServer and a typed search. An empty reply leaves the lists as they are,
    // which after a typed search means cleared.
    if (reply->datas.empty()) return;
    const Ptr<RemoteAudioFileManager> builtIn = AudioManager::GetInstance()->GetAudioFileManager(Internal);
    for (const Ptr<RemoteMusicData>& track : reply->datas) {
        const Ptr<AudioSavedInfo> record = RecordOf(*track, Remote);
        // A track whose MD5 belongs to a built-in file is left out, so that it is not offered as a
        // server track.
        if (!builtIn->GetAudioFileNameByMd5(record->Md5).empty()) continue;
        Put(_playerListInfo, record);
        Put(_searchListInfo, record);
    }
    AddAudioDataToList(_playerListInfo, *PlayerList, Remote);
    if (SearchToggle->IsOn()) AddAudioDataToList(_searchListInfo, *SearchList, Remote);
}

void MusicSelectPanel::OnFavoriteMusic(Ref<MusicItemBase> row, bool isOn) {
    ShowTips(engine::Localization::Translate(isOn ? "music_favorite_add" : "music_favorite_remove"));
    const int type = row->Data->AudioType == Internal ? kBuiltInTracks : kServerTracks;
    RemoteMusicModule& server = RequireModule<RemoteMusicModule>();
    isOn ? server.AddFavorite(row->Data->ResourceId, type)
         : server.RemoveFavorite(row->Data->ResourceId, type);
}

// The search records need no pass of their own: OnSearchSuccess puts the same objects into the
// player list.
void MusicSelectPanel::MarkFavorite(std::int64_t resId, bool isFavorite) {
    _eventCenter->DispatchEvent(MusicFavoriteEvent(resId, isFavorite));
    for (const Records* records : {&_playerListInfo, &_favoriteListInfo})
        if (const Ptr<AudioSavedInfo> record = records->Find(HasId(resId))) record->favorite = isFavorite;
}

void MusicSelectPanel::OnFavoriteListSuccess(Ptr<FavoriteMusicListCallbackMessage> reply) {
    if (reply->datas.empty()) return;
    for (const Ptr<RemoteMusicData>& track : reply->datas) {
        Put(_favoriteListInfo, RecordOf(*track, track->id > 0 ? Remote : Internal));
        MarkFavorite(track->id, true);
    }
    AddAudioDataToList(_favoriteListInfo, *FavoriteList, Remote);
}

void MusicSelectPanel::OnAddFavoriteSuccess(Ptr<FavoriteCallbackMessage> reply) {
    const std::int64_t id = reply->resId;
    const Ptr<AudioSavedInfo> record =
        id > 0 ? _playerListInfo.Find(HasId(id)) : AudioManager::GetInstance()->GetAudioInfo(Internal, id);
    if (record) {
        // Put comes before MarkFavorite, which looks the record up in this list to set its flag.
        Put(_favoriteListInfo, record);
        FavoriteList->AddData(ToMusicItemData(*record, record->AudioFileType));
    }
    MarkFavorite(id, true);
}

void MusicSelectPanel::OnRemoveFavoriteSuccess(Ptr<FavoriteCallbackMessage> reply) {
    // Marked before it is erased, since a record that only the favourites hold could not be found
    // afterwards and would keep its flag.
    MarkFavorite(reply->resId, false);
    std::erase_if(_favoriteListInfo, HasId(reply->resId));
    FavoriteList->Remove(reply->resId);
}

} // namespace Script
