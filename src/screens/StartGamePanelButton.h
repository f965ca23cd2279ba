/*
 * Names the menu entry that a StartGamePanelEvent reports to its listeners.
 */
#pragma once

namespace Script {

enum class StartGamePanelButton {
    Account,
    Adventure,
    LevelLib,
    MyLevel,
    DailyStage,
    Shop,
    PlayerShop,
    CreateLevel,
    Setting
};

} // namespace Script
