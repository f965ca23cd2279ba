#include "levels/files/LevelHandlerBase.h"

#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/GameConfigData.h"

namespace Script {

void LevelHandlerBase::LoadLevel(const std::string& id) {
    LoadLevelData(id);
    LoadLevelObject(id);
}

void LevelHandlerBase::LoadLevelData(const std::string& id, Ptr<LevelStageData> stage) {
    LevelId = id;
    _levelStageData = std::move(stage);
    _levelPlayerData = GetLevelPlayerData(id);
    _levelInfo = GetLevelInfo(id);
    // Everyone who plays or edits a level reads its music record.
    if (_levelInfo && !_levelInfo->AudioSavedInfoData)
        _levelInfo->AudioSavedInfoData = Make<AudioSavedInfo>();
}

void LevelHandlerBase::LoadLevelObject(const std::string& id) {
    if (!_levelStageData) LoadLevelData(id);
    StopLoading();
    HasLoaded = false;
    _loading = GameApplication::Current().GetTaskExecutor()->StartTask(
        CreateObjects(_levelStageData, std::exchange(_releasesRecords, false)));
}

Task LevelHandlerBase::CreateObjects(Ptr<LevelStageData> stage, bool releasesRecords) {
    List<ObjectSaveData>& entries = stage->ObjectDataList;
    int created = 0;
    do {
        // The first batch has had this frame already.
        if (created > 0) co_await engine::NextFrame();
        LevelObjectLoadEvent();
        for (const int end = std::min(created + AsyncLoadCount, entries.Count()); created < end; ++created) {
            engine::Guarded("Loading an object", [&] {
                ObjectManager::GetInstance()->CreateObject(entries[created].SrcId,
                                                           entries[created].ObjectData);
            });
            if (releasesRecords) std::string().swap(entries[created].ObjectData);
        }
        LevelObjectLoadProgressEvent(entries.empty() ? 1 : static_cast<float>(created) / entries.Count());
        co_await engine::EndOfFrame();
    } while (created < entries.Count());

    GameApplication::Current().ObjectHolder()->UpdateAllLocation();
    HasLoaded = true;
    LoadLevelAudio();
    LevelObjectLoadedEvent();
}

void LevelHandlerBase::LoadLevelAudio() {
    AudioManager::GetInstance()->AudioLoadedEvent += {this, &LevelHandlerBase::OnAudioLoaded};
    AudioManager::GetInstance()->LoadAudio(_levelInfo->AudioSavedInfoData);
}

void LevelHandlerBase::OnAudioLoaded() {
    AudioManager::GetInstance()->AudioLoadedEvent -= {this, &LevelHandlerBase::OnAudioLoaded};
    AudioLoadedEvent();
    LevelLoadedEvent();
}

void LevelHandlerBase::StopLoading() {
    _loading.Stop();
    AudioManager::GetInstance()->AudioLoadedEvent -= {this, &LevelHandlerBase::OnAudioLoaded};
}

void LevelHandlerBase::Clear() {
    HasLoaded = false;
    _levelStageData = nullptr;
    _levelPlayerData = nullptr;
    _levelInfo = nullptr;
}

void InternalLevelHandler::OnLoginSuccess() { _root = GameConfigData::GetInternalLevelPath("adventure"); }

} // namespace Script
