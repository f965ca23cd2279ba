/*
 * Tells the author what the proof run of a level demands, and starts that run on OK. Show keeps
 * the level's id, scans its stage for stars and checkpoints and picks the matching text; OnOk then
 * plays the level of that id, so Show must come first.
 */
#include "levels/screens/LevelUploadPrompt.h"

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/RewardModule.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/game/GameManager.h"
#include "shell/ui/UText.h"

namespace Script {

void LevelUploadPrompt::Describe(engine::Type<LevelUploadPrompt>& type) {
    using Self = LevelUploadPrompt;
    type.Field("OkBtn", &Self::OkBtn)
        .Field("CancelBtn", &Self::CancelBtn)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("PassLevelText", &Self::PassLevelText)
        .Field("AllRevivePoint", &Self::AllRevivePoint);
}

void LevelUploadPrompt::OnCreated() {
    OkBtn->onClick += {this, &LevelUploadPrompt::OnOk};
    CancelBtn->onClick += {this, &LevelUploadPrompt::Hide};
    CloseBtn->onClick += {this, &LevelUploadPrompt::Hide};
}

void LevelUploadPrompt::Show(const std::string& levelId) {
    _levelId = levelId;
    Owner()->SetActive(true);
    const auto sources =
        DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>("edit_source_list_data");
    bool hasStars = false, hasCheckPoints = false;
    // Without stage data both flags stay false, and the text asks only for reaching the end.
    if (const auto stage = LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelStageData(levelId)) {
        for (const ObjectSaveData& object : stage->ObjectDataList) {
            const Ptr<EditSourceItemData> source = sources->GetEditSourceItemData(object.SrcId);
            // A source id that yields no entry counts as no checkpoint. With |= a single match is
            // enough, and later objects cannot undo it.
            hasCheckPoints |= source && source->Type == ObjectType::ReviveCheckPoint;
            // Stars are told by their source id alone, so they need no table entry.
            hasStars |= object.SrcId == RequireModule<RewardModule>().GetSpecialRewardId();
        }
    }
    AllRevivePoint->SetActive(hasCheckPoints);
    ShowTerm(*PassLevelText,
             hasStars ? (hasCheckPoints ? "从起点出发，搜集所有星星并穿过所有复活点通关"
                                        : "从起始点出发，搜集所有星星并通关")
                      : (hasCheckPoints ? "从起始点出发通关，碰到所有复活点" : "从起始点出发通关"));
}

void LevelUploadPrompt::OnOk() {
    // Hiding leaves `_levelId` as it was, so the next line can still use it.
    Hide();
    LevelManager::GetInstance()->PlayLevel(LevelType::Local, _levelId, Make<LevelPlayUploadTrick>());
}

} // namespace Script
