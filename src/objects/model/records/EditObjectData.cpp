/*
 * Reads records from JSON and copies them by writing one out and reading it back, with the load
 * and save hooks run on the way.
 */
#include "objects/model/records/EditObjectData.h"

namespace Script {

void EditObjectData::Describe(engine::Type<EditObjectData>& type) {
    type.Base<CommonObjectData>().Field("IsBinding", &EditObjectData::IsBinding);
}

void CollidableObjectData::Describe(engine::Type<CollidableObjectData>& type) {
    type.Base<EditObjectData>()
        .Field("ColliderSize", &CollidableObjectData::ColliderSize)
        .Field("ColliderCenter", &CollidableObjectData::ColliderCenter);
}

Ptr<EditObjectData> ReadObjectRecord(const engine::TypeInfo& type, const engine::Json& json) {
    engine::ReadContext plain;
    const auto record = engine::detail::ReadRecord(type, json, plain).Cast<EditObjectData>();
    record->OnAfterDeserialize();
    return record;
}

// `typeid` gives the class of the actual object, so a copy made through a base pointer keeps its
// derived fields.
Ptr<EditObjectData> EditObjectData::Copy() { return CopyAs(engine::TypeRegistry::Get().Of(typeid(*this))); }

Ptr<EditObjectData> EditObjectData::CopyAs(const engine::TypeInfo& type) try {
    // This runs on the source, so copying can change it, as with a boss's `PositionIndex`.
    OnBeforeSerialize();
    const Ptr<EditObjectData> copy = ReadObjectRecord(type, engine::ToJson(Ptr<EditObjectData>(this)));
    // Handed over directly, apart from the JSON.
    copy->ConfigData = ConfigData;
    return copy;
} catch (const engine::Error&) {
    return {};
}

} // namespace Script
