/*
 * Turns a touch during play into a placed block, paid for with one dug-block item. OnDown checks
 * the stock, converts the touch to a grid cell, asks CanLocate and then creates the block. Placed
 * blocks are kept in `_list` until they are destroyed or ClearList removes them, which happens on
 * a replay, on quitting and at the end of a test run.
 */
#include "shell/game/GamePlayEditor.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "engine/text/Localization.h"
#include "levels/LevelManager.h"
#include "levels/items/GameItemDigBlock.h"
#include "levels/items/GameItemModule.h"
#include "objects/logic/CollectableBlock.h"
#include "objects/model/ObjectManager.h"
#include "shell/ui/PromptText.h"

namespace Script {

namespace {

constexpr int kBlockSrcId = 7000;
constexpr Vec2 kBlockSize{2, 2};

void Refuse(const char* reason) { PromptText::Show(engine::Localization::Translate(reason)); }

} // namespace

GamePlayEditor::GamePlayEditor() {
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelReplayEvent += {this, &GamePlayEditor::ClearList};
    levels.LevelPlayQuitEvent += {this, &GamePlayEditor::ClearList};
    levels.LevelEditPlayEvent += {this, [this](bool starts) {
                                      if (!starts) ClearList();
                                  }};
}

bool GamePlayEditor::HasBlocks() {
    return RequireModule<GameItemModule>().HasItem(GameItemDigBlock::kItemId);
}

void GamePlayEditor::OnDown(Vec2 point) {
    if (!HasBlocks()) {
        // Blocks are dug only in Free levels; elsewhere a touch means a jump or an attack, and nothing more.
        if (LevelManager::GetInstance()->GetLevelMode() == LevelMode::Free) Refuse("没有可以放置的砖块");
        return;
    }
    const GameApplication& application = GameApplication::Current();
    const Vec2 cell(application.AppStage()->GetRefGridPointAtScreenPoint(point));
    // Objects are positioned by their centre: a touch on cell (4, 6) puts the 2 by 2 block at (5,
    // 7).
    const Vec3 target(cell + kBlockSize / 2.0f, 0);
    if (!CanLocate(cell, target)) return Refuse("此区域不可放置");

    const auto block =
        ObjectManager::GetInstance()->CreateObject(kBlockSrcId, target).Cast<CollectableBlock>();
    block->MarkAsDynamicCreated();
    _list.push_back(block);
    // A block destroyed during play leaves the list, so ClearList does not remove it again.
    block->DestroyedEvent += {this, [this](const Ptr<CoreObject>& gone) { _list.Remove(gone); }};
    application.GetObjectHolder()->UpdateLocation(block);
    // The item is spent last, once the block stands, so a refused place costs nothing.
    RequireModule<GameItemModule>().UseItem(GameItemType::DigBlock, GameItemDigBlock::kItemId);
}

bool GamePlayEditor::CanLocate(Vec2 cell, Vec2 gridPosition) {
    const ZemCore::PlacingArea stage = CurrentStageConfig().Placing();
    // Checks the lowest and highest cells, such as (4, 6) and (5, 7), which is enough for a
    // rectangular area.
    return stage.Holds(cell) && stage.Holds(cell + kBlockSize - 1.0f) &&
           GameApplication::Current().GetObjectHolder()->GetCoverObjects(gridPosition, kBlockSize, 0).empty();
}

void GamePlayEditor::ClearList() {
    // The list is emptied before the loop, so a DestroyedEvent raised by a removal cannot alter
    // the list being walked.
    for (const Ptr<CoreObject>& block : std::exchange(_list, {}))
        ObjectManager::GetInstance()->RemoveObject(block);
}

} // namespace Script
