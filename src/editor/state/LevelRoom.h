#pragma once

#include "editor/state/StateParams.h"
#include "objects/model/ObjectType.h"

namespace Script {

class EditObject;
struct LevelCost;

/// Keeps what a player makes within the bounds in which another player's game takes a level: its objects,
/// group members included, the cells that they cover, the bytes of their texts and records and the cells of
/// composite blocks' pieces, counted from the objects as the editor holds them. The reader counts the same of
/// their records, and refuses besides what the editor never writes: more values than a record of its kind
/// holds, objects on one cell of a layer. A member of a record that no kind reads it takes, counting its
/// texts and values within those bounds. Each check says that the level is full when it answers false.
class LevelRoom {
public:
    /// Whether the level takes that much more, in the place of what it replaces, if anything.
    static bool HasRoomFor(const LevelCost& added, const EditObject* replaced = nullptr);
    /// Whether the level takes that many more objects of that source, covering that many cells, in the place
    /// of what they replace, if anything.
    static bool HasRoomFor(int srcId, int objects, std::int64_t cells, const EditObject* replaced = nullptr);
    /// Whether it takes copies of these, and what placing them brings.
    static bool HasRoomFor(const List<Ptr<EditObject>>& objects);
    /// Whether a text of that member of the object's record may become another, within the object's bound
    /// and the level's.
    static bool HasRoomForText(const EditObject& object, std::string_view member, std::string_view was,
                               std::string_view becomes);
    /// Whether the level, with what has just been made in it and not yet placed, keeps within them.
    static bool Holds();
    /// What placing a group of these members brings, itself and its members; nothing if no level takes such
    /// a group, however empty: its record would hold more than an object's, or it costs more than a level.
    static std::optional<LevelCost> CostOfGroup(const BlockRecords& members);
    /// Whether the level takes a group of these members. Where it would hold more of a kind than a level
    /// holds, this and each check above say so as the drawing tool does.
    static bool HasRoomForGroup(const BlockRecords& members);
    /// Whether it holds fewer objects of that source than a level may, group members among them. Says
    /// nothing.
    static bool TakesAnotherOf(int srcId);

    /// The objects that placing one of that kind makes: a portal comes with its partner.
    static int ObjectsMadeWith(ObjectType kind);
    /// The cells that an object of this size covers at most.
    static std::int64_t CellsOf(Vec3 size);
};

} // namespace Script
