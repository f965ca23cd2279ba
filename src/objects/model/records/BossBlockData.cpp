/*
 * Describes key-frame bosses for JSON and keeps their frame list in step with a second form of it,
 * a text. `OnBeforeSerialize` writes the text from the list, and `OnAfterDeserialize` reads the
 * list back from it. `Save` brings an editor's working copy into the record and ends by renewing
 * the text.
 */
#include "objects/model/records/BossBlockData.h"

namespace Script {

void TriggerData::Describe(engine::Type<TriggerData>& type) {
    type.Field("Position", &TriggerData::Position).Field("Size", &TriggerData::Size);
}

void BossKeyFrame::Placement::Describe(engine::Type<Placement>& type) {
    type.Field("Position", &Placement::Position)
        .Field("Angle", &Placement::Angle)
        .Field("Scale", &Placement::Scale)
        .Field("IsFlipX", &Placement::IsFlipX)
        .Field("IsFlipY", &Placement::IsFlipY);
}

void BossKeyFrame::Behaviour::Describe(engine::Type<Behaviour>& type) {
    type.Field("ActionState", &Behaviour::ActionState)
        .Field("IsLoop", &Behaviour::IsLoop)
        .Field("LoopMode", &Behaviour::LoopMode)
        .Field("LoopCount", &Behaviour::LoopCount);
}

void BossKeyFrame::Route::Describe(engine::Type<Route>& type) {
    type.Field("PositionList", &Route::PositionList);
}

void BossKeyFrame::AxisLock::Describe(engine::Type<AxisLock>& type) {
    type.Field("IsLockX", &AxisLock::IsLockX).Field("IsLockY", &AxisLock::IsLockY);
}

void BossKeyFrame::Describe(engine::Type<BossKeyFrame>& type) {
    type.Field("Name", &BossKeyFrame::Name)
        .Field("Duration", &BossKeyFrame::Duration)
        .Field("Transform", &BossKeyFrame::Transform)
        .Field("Action", &BossKeyFrame::Action)
        .Field("Track", &BossKeyFrame::Track)
        .Field("Lock", &BossKeyFrame::Lock);
}

// `BossFrames` has no `Describe` of its own, so its members are entered here one by one; a member
// added there needs a line here to be stored.
void BossBlockData::Describe(engine::Type<BossBlockData>& type) {
    type.Base<EnemyData>()
        .Field("isEdited", &BossBlockData::isEdited)
        .Field("PositionIndex", &BossBlockData::PositionIndex)
        .Field("HP", &BossBlockData::HP)
        .Field("InitAnimation", &BossBlockData::InitAnimation)
        .Field("RewardCount", &BossBlockData::RewardCount)
        .Field("TriggerInfo", &BossBlockData::TriggerInfo)
        .Field("FrameList", &BossBlockData::FrameList)
        .Field("FrameListString", &BossBlockData::FrameListString)
        .Field("Loop", &BossBlockData::Loop)
        .Field("TriggerWay", &BossBlockData::TriggerWay)
        .Field("EnableBeHitEffect", &BossBlockData::EnableBeHitEffect);
}

// Has to run before the record is written. If a list grew from two frames to three and the text
// were left alone, loading would bring back the two.
void BossBlockData::OnBeforeSerialize() {
    FrameListString = engine::ToJsonText(FrameList);
    // Without frames there is nothing to index, so the position goes back to its default of 1. The
    // test for a missing list comes first because `empty` needs one.
    if (!FrameList || FrameList->empty()) PositionIndex = 1;
}

// The text wins over the `FrameList` field just read; an empty text leaves that field as it is.
void BossBlockData::OnAfterDeserialize() {
    if (!FrameListString.empty()) FrameList = engine::FromJsonText<decltype(FrameList)>(FrameListString);
}

void BossBlockData::Save(BossEditCopyData copy) {
    // The assignment below replaces the whole `BossFrames` part, so the record's own value goes
    // into the copy first: with 2 here and 5 in the copy, 2 stays.
    copy.InitAnimation = InitAnimation;
    // Only the shared base is assigned, which leaves `Position` and `isEdited` untouched.
    static_cast<BossFrames&>(*this) = copy;
    SrcId = copy.SrcId;
    OnBeforeSerialize();
}

} // namespace Script
