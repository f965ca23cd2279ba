#include "levels/files/LevelHandlerBase.h"

#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/BlockRecords.h"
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

namespace {

/// Members made for a group that has not taken them yet. A load given up half-way leaves none behind.
struct MadeMembers {
    MadeMembers() = default;
    MadeMembers(const MadeMembers&) = delete;
    ~MadeMembers() {
        for (const Ptr<EditObject>& member : list)
            if (member) member->Destroy();
    }

    List<Ptr<EditObject>> list;
};

/// The group's record, with its members' records in `members`; null when it cannot be read, which the
/// reader has reported.
Ptr<GroupBlockData> ReadGroup(const std::string& text, List<GroupBlock::MemberRecord>& members) {
    const ObjectManager& objects = *ObjectManager::GetInstance();
    const auto record = objects.CreateObjectData<GroupBlockData>(ObjectType::GroupBlock, text);
    if (!record) return {};
    members = GroupBlock::ReadMembers(record->BlockGroupData);
    objects.Factory().AddConfigData(*record);
    return record;
}

} // namespace

Task LevelHandlerBase::CreateObjects(Ptr<LevelStageData> stage, bool releasesRecords) {
    List<ObjectSaveData>& entries = stage->ObjectDataList;
    const auto share = [&](float created) { return entries.empty() ? 1 : created / entries.Count(); };
    ObjectManager& objects = *ObjectManager::GetInstance();
    // What this frame may still make. A group's members count among it, so that a group larger than a
    // frame's share is made across frames, and then takes its members at once.
    int room = AsyncLoadCount;
    LevelObjectLoadEvent();
    for (int created = 0; created < entries.Count(); ++created) {
        if (room == 0) {
            co_await NextBatch(share(created));
            room = AsyncLoadCount;
        }
        ObjectSaveData& entry = entries[created];
        // A group's members take their shares as they are made.
        int spent = 1;
        List<GroupBlock::MemberRecord> stored;
        Ptr<GroupBlockData> group;
        bool unreadable = false;
        if (entry.SrcId == GroupBlockData::kSrcId) {
            try {
                group = ReadGroup(entry.ObjectData, stored);
                unreadable = !group;
            } catch (const engine::Error&) {
                // Members that cannot be read are left to the group to refuse, as it does when made at once.
            }
        }
        if (group) {
            MadeMembers made;
            for (const GroupBlock::MemberRecord& member : stored) {
                if (room == 0) {
                    co_await NextBatch(share(created + static_cast<float>(made.list.size()) / stored.size()));
                    room = AsyncLoadCount;
                }
                engine::Guarded("Loading an object",
                                [&] { made.list.push_back(GroupBlock::MakeMember(member)); });
                --room;
            }
            if (room == 0) {
                co_await NextBatch(share(created + 1.0f));
                room = AsyncLoadCount;
            }
            group->MadeMembers = std::exchange(made.list, {});
            engine::Guarded("Loading an object", [&] {
                const Ptr<EditObject> made = objects.CreateObject(entry.SrcId, group);
                if (made && !releasesRecords) made->NoteReadFrom(entry.ObjectData);
            });
            // What a group that could not be built has left.
            if (group->MadeMembers) made.list = *std::exchange(group->MadeMembers, std::nullopt);
        } else if (!unreadable) {
            engine::Guarded("Loading an object", [&] {
                const Ptr<EditObject> made = objects.CreateObject(entry.SrcId, entry.ObjectData);
                if (made && !releasesRecords) made->NoteReadFrom(entry.ObjectData);
            });
            spent += static_cast<int>(
                std::min<std::size_t>(entry.ObjectData.size() / RecordBytesOfAnObject, AsyncLoadCount));
        }
        room = std::max(room - spent, 0);
        if (releasesRecords) std::string().swap(entry.ObjectData);
    }
    if (releasesRecords) List<ObjectSaveData>().swap(entries);
    LevelObjectLoadProgressEvent(1);
    co_await engine::EndOfFrame();

    // The grid takes the objects once they all exist, and so once each.
    co_await GameApplication::Current().ObjectHolder()->UpdateAllLocation();
    HasLoaded = true;
    LoadLevelAudio();
    LevelObjectLoadedEvent();
}

Task LevelHandlerBase::NextBatch(float share) {
    LevelObjectLoadProgressEvent(share);
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    LevelObjectLoadEvent();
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
