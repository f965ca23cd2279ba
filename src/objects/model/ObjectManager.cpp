/*
 * Keeps the level's objects under their ids in several indexes: the placed objects, a list for
 * each kind, a count for each source, a list for each interface, and the set that play has
 * changed. Creation finds the source's kind, has the factory build the object, lists it with its
 * group members and then raises an event; removal takes it out of the indexes and the holder.
 * State changes go to the player first and then to each placed object. `OnGameLoaded` must run
 * before objects are made, since it fetches the source table and builds the factory.
 */
#include "objects/model/ObjectManager.h"

#include "core/application/GameApplicationConfig.h"
#include "core/resources/GameResourceConfig.h"
#include "engine/physics/Physics.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/player/Player.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ViewComponents.h"
#include "objects/model/categories/ContinuousBlockCategory.h"
#include "objects/model/categories/PanelEditableBlockCategory.h"
#include "objects/model/categories/PlayCategories.h"
#include "objects/model/categories/PortalCategory.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/LevelConfigData.h"

namespace Script {
namespace {

// An object that has several of the interfaces lands in several lists, under the same id in each.
template <class T>
void ListIfItIsOne(ObjectManager::Objects<T>& list, const Ptr<EditObject>& object) {
    if (const Ptr<T> match = object.As<T>()) list.Add(object->GetId(), match);
}

/// The object, and each member of it when it is a group: the lists hold members as if they were placed alone.
List<Ptr<EditObject>> WithMembers(const Ptr<EditObject>& object) {
    // Grows while it is walked, so the loop goes by index rather than by iterator. A group G
    // holding A and a group H, which holds B, gives G, A, H, B.
    List<Ptr<EditObject>> listed{object};
    // A group's members are built as objects of their kinds are, a group among them with its own, at any
    // depth, as the reader counts them.
    for (std::size_t at = 0; at < listed.size(); ++at)
        if (const Ptr<GroupBlock> group = listed[at].As<GroupBlock>()) listed.Append(group->Members());
    return listed;
}

/// Visits the objects that are listed now and still are when their turn comes. One that fails spoils no
/// other.
template <class T, class F>
void ForEach(const ObjectManager::Objects<T>& list, F visit) {
    // The ids are copied first, so a visit may add or remove objects; one removed meanwhile is
    // found empty and skipped.
    const auto ids = list.Keys();
    for (const int id : std::vector<int>(ids.begin(), ids.end()))
        if (const Ptr<T> object = list.ValueOr(id)) engine::Guarded("level object", [&] { visit(*object); });
}

} // namespace

void ObjectManager::OnGameLoaded() {
    _editSourceList = DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>(
        ConfigDataName::EditSourceListData);
    _objectFactory.emplace();
    _gameManager->GameStateChangedEvent += {this, &ObjectManager::OnGameStateChangedEvent};
}

void ObjectManager::InitBlockCategory() {
    Make<ContinuousBlockCategory>();
    Make<PanelEditableBlockCategory>();
    Make<BackgroundBlockCategory>();
    Make<PortalCategory>();
    Make<WeaponPointCategory>();
    Make<LootBlockCategory>();
}

Ptr<Player> ObjectManager::GetPlayer() {
    if (!_mainPlayer) {
        // Stored before the event, so a handler that asks for the player gets this one and does
        // not start a second creation.
        _mainPlayer = Factory().GetPlayer();
        PlayerCreatedEvent();
    }
    return _mainPlayer;
}

Ptr<EditStartPoint> ObjectManager::GetEditStartPoint() {
    if (!_editStartPoint) {
        const auto record = Make<EditObjectData>();
        record->Id = -100;
        record->SrcId = DataConfigManager::GetInstance()
                            ->GetConfigData<LevelConfigData>(ConfigDataName::LevelData)
                            ->DefaultStartPointSrcId;
        // Made by the holder directly and never passed to `AddEditObject`, so the loops over the
        // placed objects do not meet it.
        _editStartPoint = _gameApplication->GetObjectHolder()->CreateObject<EditStartPoint>(record);
    }
    return _editStartPoint;
}

Ptr<ObjectResourceItemData> ObjectManager::GetObjectData(int srcId) const {
    return _gameApplication->GameApplicationConfig()->GameResourceConfigData->ObjectResourceData.At(srcId);
}

ObjectType ObjectManager::TypeOfSource(int srcId) const {
    if (const auto row = _editSourceList->GetEditSourceItemData(srcId)) return row->Type;
    engine::Log::Warning("there is no source {}", srcId);
    return ObjectType::Other;
}

// Builds and registers, but does not list: the object is in none of the indexes here, and no
// creation event is raised.
Ptr<EditObject> ObjectManager::GetObject(int srcId, const std::string& objectData, bool isBinding) {
    return Factory().CreateObject(TypeOfSource(srcId), objectData, isBinding);
}

Ptr<EditObject> ObjectManager::CreateObject(int srcId, const std::string& dataString) {
    const ObjectType type = TypeOfSource(srcId);
    return AddEditObject(type, Factory().CreateObject(type, dataString, false));
}

Ptr<EditObject> ObjectManager::CreateObject(int srcId, Ptr<EditObjectData> record) {
    const ObjectType type = TypeOfSource(srcId);
    return AddEditObject(type, Factory().CreateObject(type, std::move(record), false));
}

Ptr<EditObject> ObjectManager::CreateObject(int srcId, Vec3 position) {
    const ObjectType type = TypeOfSource(srcId);
    return AddEditObject(type, Factory().CreateObject(type, srcId, position));
}

// Gives the live list, not a copy, so a caller that adds or removes objects while walking it must
// copy the ids first.
const ObjectManager::Objects<EditObject>& ObjectManager::GetObjectListByType(ObjectType type) const {
    static const Objects<EditObject> kNone;
    const Objects<EditObject>* kept = _objectTypeDictionary.Find(type);
    return kept ? *kept : kNone;
}

List<Ptr<EditObject>> ObjectManager::ListedThatAre(bool (*isOne)(const EditObject&), bool withMembers) const {
    List<Ptr<EditObject>> found;
    int kinds = 0;
    for (const auto& [type, objects] : _objectTypeDictionary) {
        // Only the first object of each kind is asked, and its answer stands for the whole list.
        // `isOne` must therefore depend on the class, not on the state of one object.
        if (objects.empty() || !isOne(*objects.begin()->second)) continue;
        ++kinds;
        for (const auto& [id, object] : objects)
            if (withMembers || _editObject.Contains(id)) found.push_back(object);
    }
    // Each kind's list is in the order of listing already.
    if (kinds > 1)
        std::ranges::sort(found, {}, [](const Ptr<EditObject>& object) { return object->_listedOrder; });
    return found;
}

Ptr<EditObject> ObjectManager::AddEditObject(ObjectType type, Ptr<EditObject> object) {
    if (!object) return {};
    // Only the object itself goes in here; group members go into the other indexes alone. That is
    // how the rest of the code tells a placed object from a member.
    _editObject.Add(object->GetId(), object);
    object->NotePlacesChanged();
    for (const Ptr<EditObject>& listed : WithMembers(object)) {
        // Sets the flag and tests its old value in one step, so a second listing fails before it
        // can raise the source's count again.
        if (std::exchange(listed->_isListed, true))
            engine::Fail("object {} is listed already", listed->GetId());
        listed->_listedAs = listed == object ? type : TypeOfSource(listed->GetSrcId());
        // A group with two members takes three numbers in a row, its own first, so sorting by them
        // keeps a group ahead of its members.
        listed->_listedOrder = ++_listings;
        _objectTypeDictionary.GetOrAdd(listed->_listedAs).Add(listed->GetId(), listed);
        ++_countBySource.GetOrAdd(listed->GetSrcId());
        std::apply([&](auto&... lists) { (ListIfItIsOne(lists, listed), ...); }, _sideLists);
    }
    // Raised last, so that handlers find the object and its members in every index.
    CreateObjectEvent(object);
    return object;
}

void ObjectManager::RemoveObject(Ptr<CoreObject> object) {
    // An object whose source is not in the table is left alone, in the holder as well.
    if (!object || !_editSourceList->GetEditSourceItemData(object->GetSrcId())) return;
    const int id = object->GetId();
    if (const Ptr<EditObject> edited = object.As<EditObject>())
        for (const Ptr<EditObject>& listed : WithMembers(edited)) Unlist(*listed);
    else
        Unlist(*object);
    _gameApplication->GetObjectHolder()->RemoveObject(object);
    // A group member removed by itself stops here: it has been unlisted and has left the holder,
    // but it was never placed, so no event is raised.
    if (!_editObject.Remove(id)) return;
    CoreObject::NotePlacesChanged(id);
    ObjectRemovedEvent(object.Cast<EditObject>());
}

void ObjectManager::Unlist(CoreObject& object) {
    const int id = object.GetId();
    // Clearing the flag here keeps a second call from lowering the count again. The kind is the
    // one noted at listing, so it matches the list that holds the object.
    if (auto* edited = dynamic_cast<EditObject*>(&object);
        edited && std::exchange(edited->_isListed, false)) {
        if (Objects<EditObject>* kept = _objectTypeDictionary.Find(edited->_listedAs)) kept->Remove(id);
        --_countBySource.GetOrAdd(object.GetSrcId());
    }
    std::apply([id](auto&... lists) { (lists.Remove(id), ...); }, _sideLists);
    _changedByPlay.Remove(id);
}

void ObjectManager::DestroyEditObject() {
    ForEach(_editObject,
            [this](EditObject& object) { _gameApplication->GetObjectHolder()->RemoveObject(&object); });
    ClearObjectDictionary();
}

void ObjectManager::DestroyEditObjectAsync(int countPerFrame) {
    // Holds on both paths until `FinishDestroying`, so the flag and the completion event behave
    // alike whether the work takes one call or many frames.
    _isAsyncDeleting = true;
    _changedByPlay.clear();
    // With 50 a frame, 50 objects go at once and 51 take two frames. A count of 0 is raised to 1,
    // since the steps would otherwise never end.
    if (_editObject.Count() > countPerFrame) {
        _gameApplication->GetTaskExecutor()->StartTask(DestroyInSteps(std::max(1, countPerFrame)));
    } else {
        DestroyEditObject();
        FinishDestroying();
    }
}

Task ObjectManager::DestroyInSteps(int countPerFrame) {
    while (!_editObject.empty()) {
        for (int count = 0; count < countPerFrame && !_editObject.empty(); ++count) {
            // Copied out by value: the entry is erased on the next line, and the object must
            // outlive it until the holder has let go.
            const auto [id, object] = *_editObject.begin();
            _editObject.Remove(id);
            CoreObject::NotePlacesChanged(id);
            // With the flag down, `Unlist` would leave the kind's list and the count alone for
            // these. Both keep their entries until `ClearObjectDictionary` empties them after the
            // last step.
            for (const Ptr<EditObject>& listed : WithMembers(object)) listed->_isListed = false;
            engine::Guarded("level object",
                            [&] { _gameApplication->GetObjectHolder()->RemoveObject(object); });
        }
        // Waits after the last batch too, so completion is announced no earlier than the end of
        // that frame.
        co_await engine::EndOfFrame();
    }
    ClearObjectDictionary();
    FinishDestroying();
}

void ObjectManager::FinishDestroying() {
    // Lowered before the event, so a handler already sees the destruction as over.
    _isAsyncDeleting = false;
    AsyncDestroyObjectComplete();
}

void ObjectManager::ClearObjectDictionary() {
    // Must come before the placed objects are cleared, as they are the way to the members whose
    // flags are reset.
    for (const Ptr<EditObject>& object : _editObject.Values())
        for (const Ptr<EditObject>& listed : WithMembers(object)) listed->_isListed = false;
    _countBySource.clear();
    // Empties each kind's list but keeps its entry in the dictionary.
    for (auto& [type, objects] : _objectTypeDictionary) objects.clear();
    _editObject.clear();
    CoreObject::NoteAllPlacesChanged();
    _sideLists = {};
    _changedByPlay.clear();
}

void ObjectManager::OnGameStateChangedEvent(GameStateDefine nowState) {
    // Each state begins with every object as it sets it.
    _changedByPlay.clear();
    if (_mainPlayer) _mainPlayer->NotifyGameStateChanged(nowState);
    ForEach(_editObject, [nowState](EditObject& object) { object.NotifyGameStateChanged(nowState); });
}

void ObjectManager::NoteChangedByPlay(const EditObject& object) {
    const GameStateDefine state = _gameManager->GetCurrentState();
    if (!object._isListed || (state != GameStateDefine::EditPlay && state != GameStateDefine::GamePlay))
        return;
    // Finds the owning pointer for the plain reference. A second note of the same object changes
    // nothing.
    if (const Objects<EditObject>* kind = _objectTypeDictionary.Find(object._listedAs))
        if (const Ptr<EditObject> listed = kind->ValueOr(object.GetId()))
            _changedByPlay.TryAdd(listed->GetId(), listed);
}

List<Ptr<EditObject>> ObjectManager::TakeChangedByPlay(const std::function<bool(const EditObject&)>& isOne) {
    List<Ptr<EditObject>> taken;
    for (const auto& [id, object] : _changedByPlay)
        if (isOne(*object)) taken.push_back(object);
    // A separate loop, because removing during the walk above would disturb it. The objects leave
    // the set before any is put back, so a note made while restoring survives.
    for (const Ptr<EditObject>& object : taken) _changedByPlay.Remove(object->GetId());
    // In the order of listing, as a replay of the whole level would put them back.
    std::ranges::sort(taken, {}, [](const Ptr<EditObject>& object) { return object->_listedOrder; });
    return taken;
}

void ObjectManager::Restore() {
    const GameStateDefine state = _gameManager->GetCurrentState();
    if (state != GameStateDefine::EditPlay && state != GameStateDefine::GamePlay) return;
    const auto restore = std::mem_fn(state == GameStateDefine::EditPlay ? &IRestorable::RestoreToEdit
                                                                        : &IRestorable::RestoreToPlay);
    // The player is not among the listed objects, so he is restored every time, without having
    // been noted, and before the others.
    restore(*GetPlayer());
    // What one puts back may change another: that is noted for the next replay.
    for (const Ptr<EditObject>& object : TakeChangedByPlay(IsA<IRestorable>))
        if (const Ptr<IRestorable> listed = Listed<IRestorable>().ValueOr(object->GetId()))
            engine::Guarded("level object", [&] { restore(*listed); });
}

void ObjectManager::Revive(int minFrameCount) {
    GetPlayer()->Revive();
    // What play changed before the step revived from stays changed, for the next replay.
    const auto later = [minFrameCount](const EditObject& object) {
        // With a `minFrameCount` of 120, a block set off in step 150 is put back, and one set off
        // in step 90 stays noted. A kind that keeps the default step 0 is taken only when the
        // limit is 0 or less.
        const auto* revived = dynamic_cast<const IReviveRestore*>(&object);
        return revived && revived->GetTriggeredFrame() >= minFrameCount;
    };
    for (const Ptr<EditObject>& object : TakeChangedByPlay(later))
        if (const Ptr<IReviveRestore> listed = Listed<IReviveRestore>().ValueOr(object->GetId()))
            engine::Guarded("level object", [&] { listed->RestoreToPlay(); });
}

List<Ptr<CoreObject>> ObjectManager::AttackChecksIn(Bounds bounds, int maxSize) const {
    List<Ref<engine::Collider>> colliders(maxSize);
    // The list is first sized as room for the query, then cut to the number found; `maxSize` caps
    // the colliders looked at, not the objects returned.
    colliders.resize(engine::Physics::OverlapBox(bounds, colliders, {.triggers = engine::Triggers::Ignore}));
    List<Ptr<CoreObject>> found;
    // Works by collider, so an object with two of them in the box appears twice.
    for (const Ref<engine::Collider>& collider : colliders)
        if (const auto check = collider->Owner()->GetComponent<AttackCheckComponent>();
            check && check->GetCoreObject() != _mainPlayer)
            found.push_back(check->GetCoreObject());
    return found;
}

} // namespace Script
