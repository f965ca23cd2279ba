/*
 * Picks the ground's content from a four-bit mask of open sides. AddSide and RemoveSide go through
 * SetSide, which looks up the content id and reloads; LoadRealContent then uses that id instead of
 * its argument.
 */
#include "objects/logic/ContinuousBlock.h"

#include "objects/model/records/BlockRecords.h"
#include "physics/settings/BlockSettings.h"

namespace Script {

ContinuousBlock::ContinuousBlock(Ptr<ContinuousBlockData> data) : Block(data), _data(*data) {
    _data.ContentId = GetContentIdBySide(_data.SideFlag);
}

int ContinuousBlock::GetContentIdBySide(std::uint8_t sides) const {
    if (sides > kAllSides) engine::Fail("there are no sides {}", sides);
    return GetConfigData<PhysicsContinuousSettings>()->PositionList()[sides];
}

void ContinuousBlock::SetSide(std::uint8_t sides) {
    // Stores the new mask and compares the old one, so an unchanged mask causes no reload.
    if (std::exchange(_data.SideFlag, sides) == sides) return;
    _data.ContentId = GetContentIdBySide(sides);
    LoadContent();
}

void ContinuousBlock::AddSide(std::uint8_t sides) { SetSide(_data.SideFlag | sides); }

// Clears just the given bits: 5 without 1 leaves 4.
void ContinuousBlock::RemoveSide(std::uint8_t sides) { SetSide(_data.SideFlag & ~sides); }

void ContinuousBlock::LoadRealContent(int /*srcId*/) { Block::LoadRealContent(_data.ContentId); }

} // namespace Script
