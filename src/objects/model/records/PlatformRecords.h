#pragma once

#include "objects/model/records/EditObjectData.h"

namespace Script {

struct PlatformData : CollidableObjectData {};

struct UpDownPlatformData : PlatformData {
    int DirectionIndex = 0;

    static void Describe(engine::Type<UpDownPlatformData>& type);
};

struct FloatingPlatformData : PlatformData {
    int direction = 0;

    static void Describe(engine::Type<FloatingPlatformData>& type);
};

struct EditablePlatformData : PlatformData {
    /// The left end, from `Position`.
    Vec2 StartPoint{-1, 0};
    /// Cells beyond the first.
    int Length = 2;

    static void Describe(engine::Type<EditablePlatformData>& type);
    Vec3 SizeFrom(Vec3 sourceSize) const override { return {Length + 1.0f, sourceSize.y, sourceSize.z}; }
    Vec3 OriginFrom(Vec3 /*size*/) const override { return OriginOfCell({StartPoint.x, 0}); }
};

struct StretchableWallData : PlatformData {
    /// Cells beyond the first, upwards and to the right.
    int Row = 2;
    int Column = 2;
    /// The lower left cell, from `Position`.
    Vec2 StartPoint{-1, -1};

    static void Describe(engine::Type<StretchableWallData>& type);
    Vec3 SizeFrom(Vec3 sourceSize) const override { return {Column + 1.0f, Row + 1.0f, sourceSize.z}; }
    Vec3 OriginFrom(Vec3 /*size*/) const override { return OriginOfCell(StartPoint); }
};

struct RopeData : CollidableObjectData {
    /// The two ends, from `Position`.
    Vec2 StartPoint{-1, 0};
    Vec2 EndPoint{1, 0};

    static void Describe(engine::Type<RopeData>& type);
    Vec3 SizeFrom(Vec3 /*sourceSize*/) const override { return {glm::abs(EndPoint - StartPoint) + 1.0f, 0}; }
    Vec3 OriginFrom(Vec3 /*size*/) const override {
        return OriginOfCell({StartPoint.x, std::min(StartPoint.y, EndPoint.y)});
    }
    /// Those of the line between its ends, which covers a cell in each column or row that it crosses.
    List<Vec2> CellsAt(Vec3 size) const override;
};

struct OnewayDoorData : CollidableObjectData {
    /// A `Direction4x`.
    int passDirection = 1;

    static void Describe(engine::Type<OnewayDoorData>& type);
};

} // namespace Script
