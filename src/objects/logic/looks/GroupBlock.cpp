#include "objects/logic/looks/GroupBlock.h"

#include "core/application/GameApplication.h"
#include "core/objects/Cells.h"
#include "core/stage/Stage.h"
#include "core/utils/Containers.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/BlockRecords.h"

namespace Script {

List<GroupBlock::MemberRecord> GroupBlock::ReadMembers(const std::string& text) {
    return engine::FromJsonText<List<MemberRecord>>(text.empty() ? "[]" : text);
}

Ptr<EditObject> GroupBlock::MakeMember(const MemberRecord& member) {
    return ObjectManager::GetInstance()->GetObject(member.Item1, member.Item2, true);
}

void GroupBlock::LoadRealContent(int /*srcId*/) {
    GroupBlockData& record = Record<GroupBlockData>();
    List<Ptr<EditObject>> members;
    if (record.MadeMembers)
        members = *std::exchange(record.MadeMembers, std::nullopt);
    else
        for (const MemberRecord& stored : ReadMembers(record.BlockGroupData))
            members.push_back(MakeMember(stored));
    std::optional<Bounds> box;
    for (const Ptr<EditObject>& member : members) {
        if (!member) continue;
        member->SetParent(Ptr<CoreObject>(this));
        _childrenList.push_back(member);
        const Bounds own{{Vec2(member->GetCenterPoint()), 0}, member->GetHalfSize()};
        box ? box->Encapsulate(own) : void(box = own);
    }

    const Bounds bounds = box.value_or(Bounds());
    record.SetSize(2.0f * bounds.extents);
    record.LocationRelativeCenter.clear();
    List<Rect> boxes;
    for (const Ptr<EditObject>& member : _childrenList) {
        member->SetPosition(member->GetPosition() - bounds.center);
        for (const Vec2& cell : member->GetLocationRelativeCenter())
            record.LocationRelativeCenter.push_back(cell + Vec2(member->GetCenterPoint()));
        boxes.push_back(Rect::FromCenter(Vec2(member->GetCenterPoint()), Vec2(member->GetSize())));
    }
    _cells = CellsOfGroup(boxes);
    if (CurrentGameState() == GameStateDefine::Edit) return AddObjectRenderer();
    // A level that is played is never saved from its objects, so the members' text, which they have been
    // built from, need not be held for the whole run.
    std::string().swap(record.BlockGroupData);
}

void GroupBlock::CalculateLocationList() {
    const Vec2 corner = _gameApplication->AppStage()->GetRefGridPointByWorldPosition(
        GetLocationOrigin() + StageConfig::HalfGridSize);
    _objectData->LocationPoints = _cells;
    for (Vec2& cell : _objectData->LocationPoints) cell += corner;
}

void GroupBlock::OnLocated() {
    EditObject::OnLocated();
    for (const Ptr<EditObject>& member : _childrenList) member->Locate();
}

void GroupBlock::OnLifted() {
    EditObject::OnLifted();
    for (const Ptr<EditObject>& member : _childrenList) member->Lift();
}

void GroupBlock::OnGameStateChangedEvent(GameStateDefine state) {
    // The object manager registers only the group, so its members hear of the game through it and each
    // enters and leaves editing and play as it would alone, its own restoring included.
    for (const Ptr<EditObject>& member : _childrenList) member->NotifyGameStateChanged(state);
}

void GroupBlock::SetVisible() {
    EditObject::SetVisible();
    for (const Ptr<EditObject>& member : _childrenList) member->SetVisible(_visible);
}

void GroupBlock::SetEnabled() {
    EditObject::SetEnabled();
    for (const Ptr<EditObject>& member : _childrenList) member->SetEnabled(_enabled);
}

void GroupBlock::Destroy() {
    for (const Ptr<EditObject>& member : std::exchange(_childrenList, {})) member->Destroy();
    EditObject::Destroy();
}

} // namespace Script
