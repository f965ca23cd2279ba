#pragma once

#include "core/utils/Containers.h"
#include "objects/model/EditObject.h"

namespace Script {

/// One object that stands for several. It builds them from its record. The object manager registers only the
/// group, and lists each member as if it were placed alone.
class GroupBlock : public EditObject {
public:
    using EditObject::EditObject;
    using EditObject::SetEnabled;
    using EditObject::SetVisible;

    /// What a group's record stores of each member: its source id and its record's text.
    using MemberRecord = UTuple<int, std::string>;

    /// Throws for text that is not such a list.
    static List<MemberRecord> ReadMembers(const std::string& text);
    /// Built and put on the stage but not yet in a group; empty when it cannot be built.
    static Ptr<EditObject> MakeMember(const MemberRecord& member);

    const List<Ptr<EditObject>>& Members() const { return _childrenList; }
    /// Its members' cells, not the whole box around them.
    void CalculateLocationList() override;
    bool CanGroup() const override { return false; }
    void Destroy() override;

protected:
    void LoadRealContent(int srcId) override;
    void OnLocated() override;
    void OnLifted() override;
    void OnGameStateChangedEvent(GameStateDefine state) override;
    void SetVisible() override;
    void SetEnabled() override;

private:
    List<Ptr<EditObject>> _childrenList;
    /// From the corner of the box around the members.
    List<Vec2> _cells;
};

} // namespace Script
