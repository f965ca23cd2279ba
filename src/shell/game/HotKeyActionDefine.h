/*
 * Lists the actions that keys can trigger and gives each its text name for storage. The
 * enumerators and the names are two parallel lists, so a change to one needs the same change in
 * the other.
 */
#pragma once

#include <array>

namespace Script {

/// What a key can be bound to. Stored bindings hold these names.
enum class HotKeyActionDefine {
    CameraMoveUp,
    CameraMoveLeft,
    CameraMoveRight,
    CameraMoveDown,
    ZoomIn,
    ZoomOut,
    Copy,
    Erase,
    ScreenRefLine,
    BlockOriginalPosition,
    EmptyState,
    Setting,
    EditPlay,
    ReturnEdit,
    Jump,
    Attack,
    ContinueGame,
    PauseGame,
    ClosePanel,
    LevelShotLarge,
    SaveLevel,
    QuitEditLevel,
    DeleteBlock,
    PropertyEdit,
    DigUp,
    DigDown,
    MoveLeft,
    MoveRight
};

// Position equals value: ZoomIn is 4 and so is the index of its name. Renaming an entry cuts it
// off from bindings stored under the old name.
constexpr auto EnumNames(HotKeyActionDefine) {
    return std::array{
        "CameraMoveUp", "CameraMoveLeft", "CameraMoveRight", "CameraMoveDown", "ZoomIn",
        "ZoomOut",      "Copy",           "Erase",           "ScreenRefLine",  "BlockOriginalPosition",
        "EmptyState",   "Setting",        "EditPlay",        "ReturnEdit",     "Jump",
        "Attack",       "ContinueGame",   "PauseGame",       "ClosePanel",     "LevelShotLarge",
        "SaveLevel",    "QuitEditLevel",  "DeleteBlock",     "PropertyEdit",   "DigUp",
        "DigDown",      "MoveLeft",       "MoveRight"};
}

} // namespace Script
