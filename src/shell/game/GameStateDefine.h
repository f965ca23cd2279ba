#pragma once

namespace Script {

enum class GameStateDefine {
    /// No level is open.
    Empty,
    Edit,
    /// The editor's test run.
    EditPlay,
    /// The editor, with drags moving the view.
    MoveStage,
    GamePlay,
};

} // namespace Script
