/*
 * Registers the daily stage components and panel with the engine's registry.
 */
#include "economy/daily_stage/DailyStagePanel.h"

void RegisterEconomyDailyStage(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<DailyStageItem, DailyStageRewardView, DailyStagePanel>();
}
