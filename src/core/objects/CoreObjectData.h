#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Holds the place of a key that stored records carry but that means nothing: written as null, never read.
struct UnstoredValue {};

/// The stored record of a placed object.
class CoreObjectData : public Counted {
public:
    /// Unique in the run, and never stored.
    int Id;
    /// The `Id` that the record had when it was first made.
    int OriId;
    /// The key of the object resource table.
    int SrcId = 0;
    /// The occupied cells, row by row from the lowest.
    List<Vec2> LocationPoints;
    List<Vec2> LocationRelativeCenter;
    /// The centre.
    Vec3 Position{};
    Vec3 Rotation{};
    /// The settings of the object's kind, which whoever makes the object takes from the tables.
    Ptr<Counted> ConfigData;

    static void Describe(engine::Type<CoreObjectData>& type);

    /// In cells. Throws for a source that the table lacks.
    virtual Vec3 Size() const;
    /// In cells, for a source of that size: the source's, unless the kind takes its size from its record.
    /// The reader of another player's level measures each object by it too.
    virtual Vec3 SizeFrom(Vec3 sourceSize) const { return sourceSize; }
    /// The lower left corner.
    Vec3 GetLocationOrigin() const { return OriginFrom(Size()); }
    /// The same for an object of that size.
    virtual Vec3 OriginFrom(Vec3 size) const { return Position - size * 0.5f; }
    /// The cells of its layer that an object of that size takes where it stands, row by row from the lowest:
    /// those of its box. A cell of a layer holds one object: the editor's grid and the reader of another
    /// player's level both ask this.
    virtual List<Vec2> CellsAt(Vec3 size) const;
    /// Whoever writes or reads a record calls these.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

    Vec3 HalfSize() const { return Size() * 0.5f; }
    Vec3 GetCenterPoint() const { return GetLocationOrigin() + HalfSize(); }
    Vec3 GetCenterOffset() const { return {Vec2(GetCenterPoint() - Position), 0}; }

protected:
    CoreObjectData();

private:
    UnstoredValue _storedConfigData;
};

class CommonObjectData : public CoreObjectData {
public:
    /// The key by which the settings of the object's kind are found.
    virtual int ConfigId() const { return SrcId; }
};

class GroundObjectData : public CommonObjectData {
public:
    explicit GroundObjectData(int srcId = 0) { SrcId = srcId; }
};

} // namespace ZemCore

template <>
struct engine::Codec<ZemCore::UnstoredValue> {
    static void Read(ZemCore::UnstoredValue&, const Json&, ReadContext&) {}
    static Json Write(ZemCore::UnstoredValue) { return {}; }
};
