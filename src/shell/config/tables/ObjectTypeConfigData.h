/*
 * Maps source ids to object types through an index built from the loaded rows, of which the first
 * wins if a SrcId repeats.
 */
#pragma once

#include "objects/model/ObjectType.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct ObjectTypeConfigDataItem : Counted {
    int SrcId = 0;
    ObjectType Type{};

    static void Describe(engine::Type<ObjectTypeConfigDataItem>& type);
};

/// The kind of each source id.
class ObjectTypeConfigData : public ConfigObject {
public:
    List<Ptr<ObjectTypeConfigDataItem>> ListItems;

    static void Describe(engine::Type<ObjectTypeConfigData>& type);
    void OnAfterDeserialize() override;

    /// `Other` for an unlisted id.
    ObjectType GeObjectType(int srcId) const;

private:
    RowIndex<int, ObjectTypeConfigDataItem> _index;
};

// Adds no members to its base and serves as a type of its own.
class CommonObjectConfigData : public ConfigObject {};

} // namespace Script
