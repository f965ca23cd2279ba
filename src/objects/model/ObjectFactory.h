#pragma once

#include "objects/model/EditObject.h"
#include "objects/model/ObjectType.h"

namespace Script {

class CollidableObjectConfigData;
class EditSourceListData;
class PhysicConfigData;
class Player;

/// The one place where level objects are built. What it cannot build it reports in the log and answers with
/// nothing, leaving no trace in the registry.
class ObjectFactory {
public:
    /// The tables must have been loaded.
    ObjectFactory();

    /// The first registration of a kind wins.
    template <class Logic, class Data>
    void AddObjectFactory(ObjectType type) {
        _kinds.TryAdd(type, {&engine::TypeOf<Data>(), Logic::kLayerIndex,
                             [](const Ptr<EditObjectData>& record) -> Ptr<EditObject> {
                                 return Make<Logic>(record.Cast<Data>());
                             }});
    }
    /// Null for a kind that is not registered.
    const engine::TypeInfo* GetObjectDataType(ObjectType type) const { return _kinds.ValueOr(type).record; }
    /// The same without a factory or the tables, for a reader that runs without the game. Usable on any
    /// thread.
    static const engine::TypeInfo* RecordTypeOf(ObjectType type);
    /// The layer of the stage in which the objects of that kind lie, or nothing for a kind that is not
    /// registered. Usable on any thread.
    static std::optional<int> LayerOf(ObjectType type);

    Ptr<EditObject> CreateObject(ObjectType type, const std::string& dataString, bool isBinding) const;
    Ptr<EditObject> CreateObject(ObjectType type, Ptr<EditObjectData> record, bool isBinding) const;
    Ptr<EditObject> CreateObject(ObjectType type, int srcId, Vec3 position) const;
    /// Reads a record, and builds nothing.
    Ptr<EditObjectData> GetObjectData(ObjectType type, const std::string& dataString) const;
    Ptr<Player> GetPlayer() const;

    /// Gives the record its source's collider, and its physics settings for the open level's mode.
    void AddConfigData(CommonObjectData& record) const;
    Ptr<engine::Asset> GetConfigData(int srcId) const;

private:
    /// Knows the kinds alone.
    struct KindsOnly {};
    explicit ObjectFactory(KindsOnly) { RegisterObject(); }

    struct Kind {
        const engine::TypeInfo* record = nullptr;
        /// As the kind's `GetLayerIndex` gives it.
        int layer = 0;
        Ptr<EditObject> (*build)(const Ptr<EditObjectData>&) = nullptr;
    };

    void RegisterObject();
    const Kind& KindOf(ObjectType type) const;

    Map<ObjectType, Kind> _kinds;
    Ptr<CollidableObjectConfigData> _collidableObjectConfig;
    Ptr<EditSourceListData> _editSourceList;
    Ptr<PhysicConfigData> _physicConfig;
};

} // namespace Script
