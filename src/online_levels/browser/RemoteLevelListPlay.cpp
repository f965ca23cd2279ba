/*
 * Carries a listed level from the play event to its end. Adopt reads the downloaded record; if the
 * level or its music is absent, a download is requested, and its completion event leads back here.
 * The server is then asked for leave to play, and only its consent starts the level. For levels
 * other than the daily one, passing and quitting store the collected rewards and refresh the row.
 * `_currentItem` and `_playedLevelInfo` are replaced by each play event, while
 * `_playedRemoteLevel` is set when play begins.
 */
#include "core/events/UIEventDispatcher.h"
#include "engine/text/Unicode.h"
#include "levels/LevelManager.h"
#include "levels/LevelPlayRequest.h"
#include "levels/RewardModule.h"
#include "levels/play/LevelPlayRemoteTrick.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/details/LevelInfoPanel.h"
#include "online_levels/download/DownloadedLevels.h"
#include "online_levels/items/IRemoteLevelListItem.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/ui/Alert.h"

namespace Script {

void RemoteLevelList::ListenForPlay() {
    _eventCenter->AddEventListener(PlayRemoteLevelEvent::PlayRemoteLevel,
                                   {this, [this](const CoreEvent& event) { PlayRemoteLevel(event, false); }});
    _eventCenter->AddEventListener(PlayRemoteLevelEvent::PlayDailyLevel,
                                   {this, [this](const CoreEvent& event) { PlayRemoteLevel(event, true); }});
    _eventCenter->AddEventListener(PlayRemoteLevelEvent::RemoteLevelDownloaded,
                                   {this, &RemoteLevelList::OnDownloadComplete});
}

// Sets `_currentItem` even when it returns false, since PlayRemoteLevel needs it for the download
// request. `_playedLevelInfo` is null in that case.
bool RemoteLevelList::Adopt(const CoreEvent& playEvent) {
    _currentItem = playEvent.Cast<PlayRemoteLevelEvent>().RemoteLevelItem;
    const Ptr<RemoteLevelInfo> level = _currentItem->GetRemoteLevelInfo();
    _playedLevelInfo = ReadDownloadedLevel(*level);
    if (!_playedLevelInfo) return false;
    _playedLevelInfo->RemoteId = std::to_string(level->id);
    // The reward totals come from the listing, not from the downloaded record, and decide later
    // whether there is anything to store.
    if (const Ptr<LevelExtraInfo> counts = level->GetCommonData()) {
        _playedLevelInfo->RewardCount = counts->RewardCount;
        _playedLevelInfo->SpecialRewardCount = counts->SpecialRewardCount;
    }
    return true;
}

void RemoteLevelList::PlayRemoteLevel(const CoreEvent& event, bool isDaily) {
    isDailyLevel = isDaily;
    if (!Adopt(event))
        Raise(DownLoadRemoteLevelEvent(DownLoadRemoteLevelEvent::DownloadRemoteLevel, _currentItem));
    else if (!LevelMusicExist(*_playedLevelInfo))
        Raise(DownLoadRemoteLevelEvent(DownLoadRemoteLevelEvent::DownloadRemoteMusic, _currentItem));
    else
        PlayRemote();
}

void RemoteLevelList::OnDownloadComplete(const CoreEvent& event) {
    // If the record still cannot be read, the attempt ends here and no second download is
    // requested.
    if (Adopt(event)) PlayRemote();
}

void RemoteLevelList::PlayRemote() {
    // The id is kept as text, but the request takes a number; text that does not parse stops the
    // play with an alert.
    const std::optional<int> id = engine::unicode::ParseInt(_playedLevelInfo->RemoteId);
    if (!id) return void(Alert::ShowWithKey("system_exception"));
    Make<LevelPlayRequest>(*id)->Send({this, &RemoteLevelList::OnPlayAnswer});
}

void RemoteLevelList::OnPlayAnswer(bool allowed, int errorCode) {
    // A refusal with error code 0 is passed over without an alert.
    if (!allowed && errorCode != 0) Alert::ShowWithKey(NetError::GetErrorMessageKey(errorCode));
    // The record is checked again because another play event may have replaced it with null while
    // the answer was on its way.
    if (!allowed || !_playedLevelInfo) return;
    const Ptr<RemoteLevelInfo> level = _currentItem->GetRemoteLevelInfo();
    // Held apart from the row, so that rewards can be stored after the row has been reused.
    _playedRemoteLevel = level;
    // Raises the count in the local record, so that the list can show this play without being
    // fetched again.
    if (level->userSchedule < 1) ++level->gameNum;
    LevelManager& levels = *LevelManager::GetInstance();
    levels.PlayLevel(LevelType::Remote, _playedLevelInfo->RemoteId,
                     Make<LevelPlayRemoteTrick>(level, isDailyLevel));

    // A level that was refused as damaged has left its listeners.
    levels.LevelPlayQuitEvent -= {this, &RemoteLevelList::OnQuitLevel};
    // Removing both listeners before adding them keeps a single subscription of each, so one
    // ending is not handled twice.
    levels.LevelPassEvent -= {this, &RemoteLevelList::OnLevelPass};
    // A daily level gets neither listener, so its end stores no rewards here and does not reopen
    // the library.
    if (isDailyLevel) return;
    levels.LevelPlayQuitEvent += {this, &RemoteLevelList::OnQuitLevel};
    levels.LevelPassEvent += {this, &RemoteLevelList::OnLevelPass};
}

void RemoteLevelList::OnLevelPass(const LevelPassInfo& /*info*/) {
    // Handles one pass for each start; the quit listener stays, as the player has yet to leave the
    // level.
    LevelManager::GetInstance()->LevelPassEvent -= {this, &RemoteLevelList::OnLevelPass};
    if (_playedLevelInfo->SpecialRewardCount != 0)
        StoreRewards(&RemoteLevelUserData::GotSpecialRewardCount,
                     RequireModule<RewardModule>().GetSpecialRewardCount());
    if (_currentItem) _currentItem->Refresh();
}

void RemoteLevelList::OnQuitLevel() {
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &RemoteLevelList::OnQuitLevel};
    LevelManager::GetInstance()->LevelPassEvent -= {this, &RemoteLevelList::OnLevelPass};
    // Ordinary rewards are stored on quitting, whether or not the level was passed; special ones
    // need a pass. A level that has none sends nothing.
    if (_playedLevelInfo->RewardCount != 0)
        StoreRewards(&RemoteLevelUserData::GetRewardCount,
                     RequireModule<RewardModule>().GetRewardCountWithoutSpecial());
    // The row may be gone by now, and the link is then empty.
    if (_currentItem) _currentItem->Refresh();
    Show();
    // The level's details come back too, and keep the front and the keys.
    const auto details = UIEventDispatcher::GetInstance()->GetPanel<LevelInfoPanel>();
    if (details->IsActiveAndEnabled()) details->Show();
}

// `stored` picks which of the two counts to compare. With 3 stored, collecting 5 writes 5 and
// sends it, while collecting 3 or fewer returns without a request.
void RemoteLevelList::StoreRewards(int RemoteLevelUserData::* stored, int collected) const {
    const Ptr<RemoteLevelInfo> level = _playedRemoteLevel;
    const Ptr<RemoteLevelUserData> counts = level->GetUserLevelData();
    if (*counts.*stored >= collected) return;
    *counts.*stored = collected;
    // The updated counts go back into the local record as well, so the next comparison starts from
    // the new best. The request carries the whole set of counts, not just the changed one.
    level->SetRemoteLevelUserData(counts);
    NetManager::GetInstance()->SendGetRequest(
        "/game/saveGameLevelCommon",
        {{"gameId", _playedLevelInfo->RemoteId}, {"str", engine::ToJsonText(counts)}});
}

} // namespace Script
