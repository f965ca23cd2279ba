#pragma once

#include "core/objects/CoreObjectData.h"

namespace Script {

/// What a property panel edits: an object's record, or something made for the occasion.
class IPanelEditableData {
public:
    virtual ~IPanelEditableData() = default;
};

/// The record of a level object. Records are the format in which levels, clipboards and block groups keep
/// objects.
struct EditObjectData : CommonObjectData {
    /// It is a member of a group. Whoever builds the object decides that, whatever was stored.
    bool IsBinding = false;

    static void Describe(engine::Type<EditObjectData>& type);

    /// An independent record of the same class, with an `Id` of its own.
    Ptr<EditObjectData> Copy();
    /// The same, read back as a `T`; empty if that fails.
    template <class T>
    Ptr<T> Copy() {
        return CopyAs(engine::TypeOf<T>()).template As<T>();
    }

protected:
    /// The lower left corner of the cell whose centre lies at that offset from `Position`.
    Vec3 OriginOfCell(Vec2 offset) const { return Position + Vec3(offset - 0.5f, 0); }

private:
    Ptr<EditObjectData> CopyAs(const engine::TypeInfo& type);
};

struct CollidableObjectData : EditObjectData {
    /// The collider table's values replace these two.
    Vec3 ColliderSize{1};
    Vec3 ColliderCenter;

    static void Describe(engine::Type<CollidableObjectData>& type);
};

/// Reads a record of that class and runs its after-load hook. Throws for text that is none.
Ptr<EditObjectData> ReadObjectRecord(const engine::TypeInfo& type, const engine::Json& json);

} // namespace Script
