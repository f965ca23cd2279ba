#pragma once

#include "core/Prelude.h"
#include "core/utils/Containers.h"
#include "editor/BlockDrawMode.h"

namespace Script {

class EditObject;
class IBarEditObject;

/// Source ids, each with an object's record as JSON.
using BlockRecords = List<UTuple<int, std::string>>;

/// The player's picture for an object that is about to be drawn.
struct CustomSkinDrawParams {
    /// In cells.
    Vec2 Size{};
    std::string ImageRelativePath;
    /// The picture's id among the player's custom images, which is no source id.
    int ImageSrcID = 0;
};

struct StateDrawParams {
    BlockDrawMode DrawMode = BlockDrawMode::Single;
    int SrcId = 0;
    /// For `Multiple` and `Group`.
    BlockRecords DataList;
    /// A `CustomSkinDrawParams` for `CustomDraw`.
    std::any CustomParams;
};

struct StateEditObjectParams {
    Ptr<IBarEditObject> CurrentObject;
};

struct StateMutiChoiceParams {
    /// The screen point at which the frame starts.
    Vec2 StartPoint{};
};

struct StateSelectParams {
    Ptr<EditObject> SelectedObject;
};

/// What accompanies a change of operation state.
using StateParams = std::variant<std::monostate, StateDrawParams, StateEditObjectParams,
                                 StateMutiChoiceParams, StateSelectParams>;

} // namespace Script
