#pragma once

#include "objects/model/ObjectFactory.h"
#include "shell/game/ManagerBase.h"

namespace ZemCore {
class ObjectResourceItemData;
}

namespace Script {

class EditStartPoint;

/// Owns the objects of the open level, and tells them of every change between editing and play. The player
/// and the editor's start point are not among them, and last for the whole run.
class ObjectManager : public ManagerBase {
public:
    /// By run-time id, in the order of registration.
    template <class T>
    using Objects = Map<int, Ptr<T>>;

    static ObjectManager* GetInstance() { return &engine::Singleton<ObjectManager>(); }

    /// A new game's objects are all new to whatever counted the last one's.
    ObjectManager() { CoreObject::NoteAllPlacesChanged(); }

    Event<Ptr<EditObject>> CreateObjectEvent;
    /// Not raised when a whole level is cleared.
    Event<Ptr<EditObject>> ObjectRemovedEvent;
    /// The single selection of a level object has changed: raised after the object's own `SelectedEvent`.
    Event<bool, Ptr<EditObject>> ObjectSelectedEvent;
    Event<> PlayerCreatedEvent;
    Event<> AsyncDestroyObjectComplete;

    /// Both are made when they are first asked for.
    Ptr<Player> GetPlayer();
    Ptr<EditStartPoint> GetEditStartPoint();

    /// These build and register an object; empty for an unknown source or a broken record.
    Ptr<EditObject> CreateObject(int srcId, const std::string& dataString);
    Ptr<EditObject> CreateObject(int srcId, Ptr<EditObjectData> record);
    Ptr<EditObject> CreateObject(int srcId, Vec3 position);
    /// Builds one without registering it, as for the member of a group.
    Ptr<EditObject> GetObject(int srcId, const std::string& objectData, bool isBinding);
    template <class T>
    Ptr<T> CreateObjectData(ObjectType type, const std::string& dataString) const {
        return _objectFactory->GetObjectData(type, dataString).template As<T>();
    }
    Ptr<EditObject> AddEditObject(ObjectType type, Ptr<EditObject> object);
    /// Unregisters and destroys it, and its members when it is a group.
    void RemoveObject(Ptr<CoreObject> object);

    void DestroyEditObject();
    /// Nothing may use the manager's lists while `IsAsyncDeleting`.
    void DestroyEditObjectAsync(int countPerFrame);
    bool IsAsyncDeleting() const { return _isAsyncDeleting; }

    /// Play has set it off or changed it: the next replay puts it back. Each kind says so where that
    /// happens, so that a replay costs what the run changed and not what the level holds.
    void NoteChangedByPlay(const EditObject& object);
    /// For a replay: puts back the player, and what play has changed since it began or was last put back.
    void Restore();
    /// Revives the player, and puts back what play changed in that step of the level or later.
    void Revive(int minFrameCount);

    /// The source's size and template. Throws for an unknown one.
    Ptr<ObjectResourceItemData> GetObjectData(int srcId) const;
    const ObjectFactory& Factory() const { return _objectFactory.value(); }
    Ptr<EditObject> FindObjectById(int objId) const { return _editObject.ValueOr(objId); }
    auto GetEditObjects() const { return _editObject.Values(); }
    int GetEditObjectCount() const { return _editObject.Count(); }
    int GetCurrentObjectCountById(int sourceId) const { return _countBySource.ValueOr(sourceId); }
    /// Members of groups too, in the order in which they were listed. Every kind's list is kept as objects
    /// come and go, so that asking costs nothing.
    const Objects<EditObject>& GetObjectListByType(ObjectType type) const;
    /// The registered objects that are a `T`, not the members of groups.
    template <class T>
    Objects<T> GetObjectList() const {
        Objects<T> found;
        for (const Ptr<EditObject>& object : ListedThatAre(IsA<T>, false))
            found.Add(object->GetId(), object.Cast<T>());
        return found;
    }
    /// The same with the members of groups, each after its group, as if they had been placed alone.
    template <class T>
    List<Ptr<T>> GetObjectsWithMembers() const {
        List<Ptr<T>> found;
        for (const Ptr<EditObject>& object : ListedThatAre(IsA<T>, true)) found.push_back(object.Cast<T>());
        return found;
    }
    const Objects<IHorizontalTrigger>& GetHorizontalTriggers() const { return Listed<IHorizontalTrigger>(); }
    const Objects<IWeaponPoint>& GetWeaponPoints() const { return Listed<IWeaponPoint>(); }
    const Objects<ILootable>& GetLootBlocks() const { return Listed<ILootable>(); }
    const Objects<ICustomSkinBlock>& GetCustomSkinObjects() const { return Listed<ICustomSkinBlock>(); }

    /// Looks at no more than `maxSize` solid colliders.
    template <class T>
    List<Ptr<T>> GetAttackableObjectsInRangeExceptPlayer(Bounds bounds, int maxSize) const {
        List<Ptr<T>> found;
        for (const Ptr<CoreObject>& object : AttackChecksIn(bounds, maxSize))
            if (const Ptr<T> match = object.As<T>()) found.push_back(match);
        return found;
    }

protected:
    void OnGameLoaded() override;
    void OnGameApplicationInited() override { InitBlockCategory(); }

private:
    template <class T>
    static bool IsA(const EditObject& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
    /// The listed objects of the kinds whose objects pass `isOne`, in the order of listing. A kind's objects
    /// are all of one class, so one of each kind is asked.
    List<Ptr<EditObject>> ListedThatAre(bool (*isOne)(const EditObject&), bool withMembers) const;
    template <class T>
    const Objects<T>& Listed() const {
        return std::get<Objects<T>>(_sideLists);
    }
    /// Takes out of `_changedByPlay` the objects that pass `isOne`, in the order of listing.
    List<Ptr<EditObject>> TakeChangedByPlay(const std::function<bool(const EditObject&)>& isOne);
    void InitBlockCategory();
    void OnGameStateChangedEvent(GameStateDefine nowState);
    /// `Other`, with a log line, for an unknown source.
    ObjectType TypeOfSource(int srcId) const;
    /// Takes it out of every list but the one of registered objects.
    void Unlist(CoreObject& object);
    List<Ptr<CoreObject>> AttackChecksIn(Bounds bounds, int maxSize) const;
    Task DestroyInSteps(int countPerFrame);
    void FinishDestroying();
    void ClearObjectDictionary();

    std::optional<ObjectFactory> _objectFactory;
    Ptr<EditSourceListData> _editSourceList;
    Ptr<Player> _mainPlayer;
    Ptr<EditStartPoint> _editStartPoint;
    Objects<EditObject> _editObject;
    /// Of every kind that has been listed since the game began: a kind's list is emptied, never dropped, so
    /// that whoever holds it holds the kind's list still.
    Map<ObjectType, Objects<EditObject>> _objectTypeDictionary;
    std::int64_t _listings = 0;
    Map<int, int> _countBySource;
    std::tuple<Objects<IRestorable>, Objects<IReviveRestore>, Objects<ICustomSkinBlock>,
               Objects<IHorizontalTrigger>, Objects<IWeaponPoint>, Objects<ILootable>>
        _sideLists;
    /// Noted by `NoteChangedByPlay`, and forgotten as it is put back or as the game's state changes.
    Objects<EditObject> _changedByPlay;
    bool _isAsyncDeleting = false;
};

} // namespace Script
