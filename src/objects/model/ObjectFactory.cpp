/*
 * Turns a kind and its saved text into a registered level object, or into nothing with a message
 * to the player. The text is parsed into the kind's record, the tables add the collider and
 * physics settings, and the record is checked before the kind's builder runs and the holder
 * registers the result. Steps that may fail run inside `OrNothing`, which turns an engine error
 * into an empty answer. The player takes a separate path, without the kinds or that guard.
 */
#include "objects/model/ObjectFactory.h"

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "levels/files/LevelLimits.h"
#include "objects/logic/player/Player.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/CollidableObjectConfigData.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/PhysicConfigData.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

/// Records come from other players too. One that could fit on no stage would stall the grid.
void CheckPlausible(const EditObjectData& record) {
    // Compares each component by magnitude. A NaN fails too, since it compares false with any
    // limit.
    const auto within = [](Vec3 value, Vec3 limit) {
        return glm::all(glm::lessThanEqual(glm::abs(value), limit));
    };
    const Vec3 kFarthest(100'000), kLargest(4'000, 128, 128);
    const auto* collidable = dynamic_cast<const CollidableObjectData*>(&record);
    // `within` drops the sign, so a width of -1 would pass it; hence the separate tests for x and
    // y.
    if (!within(record.Size(), kLargest) || record.Size().x < 0 || record.Size().y < 0 ||
        !within(record.GetLocationOrigin(), kFarthest) || !within(record.Position, kFarthest) ||
        (collidable &&
         (!within(collidable->ColliderSize, kLargest) || !within(collidable->ColliderCenter, kLargest))))
        engine::Fail("its place or size is impossible");
}

/// Long enough to be read once a long level has loaded behind it.
constexpr float kDroppedMessageSeconds = 5;

/// What cannot be built is left out, and the player is told so.
template <class F>
auto OrNothing(ObjectType type, F attempt) -> decltype(attempt()) {
    // Catches engine errors alone; any other exception goes on to the caller.
    try {
        return attempt();
    } catch (const engine::Error& error) {
        engine::Log::Warning("dropped an object of kind {}: {}", static_cast<int>(type), error.what());
        PromptText::ShowWithKey("level_object_dropped", PromptTextPosition::Up, kDroppedMessageSeconds);
        return {};
    }
}

} // namespace

ObjectFactory::ObjectFactory() {
    DataConfigManager* tables = DataConfigManager::GetInstance();
    _collidableObjectConfig = tables->GetConfigData<CollidableObjectConfigData>(ConfigDataName::ColliderData);
    _editSourceList = tables->GetConfigData<EditSourceListData>(ConfigDataName::EditSourceListData);
    _physicConfig = tables->GetConfigData<PhysicConfigData>(ConfigDataName::PhysicConfigData);
    RegisterObject();
}

const engine::TypeInfo* ObjectFactory::RecordTypeOf(ObjectType type) {
    // Made once, on the first call, and the language guards that against other threads. Its tables
    // are never fetched, so only the registered kinds may be asked of it.
    static const ObjectFactory kinds{KindsOnly{}};
    return kinds.GetObjectDataType(type);
}

std::optional<int> ObjectFactory::LayerOf(ObjectType type) {
    static const ObjectFactory kinds{KindsOnly{}};
    const Kind* kind = kinds._kinds.Find(type);
    // 0 is a possible layer, so a missing kind needs an answer of its own.
    return kind ? std::optional(kind->layer) : std::nullopt;
}

const ObjectFactory::Kind& ObjectFactory::KindOf(ObjectType type) const {
    if (!_kinds.Contains(type)) engine::Fail("there is no such kind");
    return _kinds.At(type);
}

Ptr<EditObjectData> ObjectFactory::GetObjectData(ObjectType type, const std::string& dataString) const {
    return OrNothing(type, [&] {
        return ReadObjectRecord(*KindOf(type).record, engine::Json::Parse(dataString, LevelLimits::kObject));
    });
}

Ptr<EditObject> ObjectFactory::CreateObject(ObjectType type, const std::string& dataString,
                                            bool isBinding) const {
    const Ptr<EditObjectData> record = GetObjectData(type, dataString);
    if (!record) return {};
    // The overload that takes a record does not do this: whoever calls it directly must have
    // filled the record already.
    AddConfigData(*record);
    return CreateObject(type, record, isBinding);
}

Ptr<EditObject> ObjectFactory::CreateObject(ObjectType type, int srcId, Vec3 position) const {
    // Goes through text, so a new object is read and configured just as a saved one is.
    const engine::Json fresh =
        engine::Json::Members{{"SrcId", srcId}, {"Position", engine::ToJson(position)}};
    return CreateObject(type, fresh.Dump(), false);
}

Ptr<EditObject> ObjectFactory::CreateObject(ObjectType type, Ptr<EditObjectData> record,
                                            bool isBinding) const {
    Ptr<EditObject> object;
    // `object` is declared outside the attempt so that one which was built, but then failed to
    // register, can still be destroyed below.
    const bool built = OrNothing(type, [&] {
        CheckPlausible(*record);
        record->IsBinding = isBinding;
        object = KindOf(type).build(record);
        GameApplication::Current().GetObjectHolder()->AddObject(object);
        return true;
    });
    if (built) return object;
    if (object) object->Destroy();
    return {};
}

void ObjectFactory::AddConfigData(CommonObjectData& record) const {
    const auto collider = _collidableObjectConfig->GetColliderData(record.SrcId);
    if (auto* collidable = dynamic_cast<CollidableObjectData*>(&record); collidable && collider) {
        collidable->ColliderSize = collider->ColliderSize;
        collidable->ColliderCenter = collider->ColliderCenter;
    }
    if (_editSourceList->GetEditSourceItemData(record.SrcId))
        record.ConfigData = GetConfigData(record.ConfigId());
}

Ptr<engine::Asset> ObjectFactory::GetConfigData(int srcId) const {
    return _physicConfig->GetConfigData(srcId);
}

Ptr<Player> ObjectFactory::GetPlayer() const {
    const auto record = Make<PlayerObjectData>();
    record->PhysicsPlayerSettingsData =
        DataConfigManager::GetInstance()->GetDefaultPlayerData(LevelMode::None);
    // Must come before `AddConfigData`, which looks up the tables by this source.
    record->SrcId = record->PhysicsPlayerSettingsData->SrcId;
    record->Id = -1;
    AddConfigData(*record);
    return GameApplication::Current().GetObjectHolder()->CreateObject<Player>(record);
}

} // namespace Script
