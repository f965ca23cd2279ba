#pragma once

#include "core/objects/ObjectLayerData.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "shell/config/ConfigObject.h"

namespace Script {

/// The indexes of the stage's object layers, front to back.
enum class ObjectLayerDefine { Top = -2, Text, Objects, Decoration, Bottom };

/// The play field.
class StageConfigData : public ConfigObject {
public:
    int MaxColumn = 300;
    int Row = 20;
    int DefaultColumnCount = 210;
    int DefaultGroundNumber = 50;
    Rect ViewArea;
    Color RefGridColor = Color::Black();
    Vec2 GridSize{1, 1};
    int GroundLineRow = 2;
    Color GroundLineColor = Color::FromBytes(255, 235, 4);
    Color MusicProgressBarColor{0, 1, 1, 1};
    Color ObjectSelectionColor{0, 1, 0, 1};
    float MusicProgressBarWidth = 0.14f;
    /// The free columns behind the right-most object.
    int ExtendCount = 43;
    float StageLeftPad = 0;
    float StageBottomPad = -2;
    /// By `LevelMode`.
    List<Ptr<PhysicsPlayerSettings>> DefaultPlayerConfigs;
    /// How far from the view's left edge the following camera keeps the player.
    float TriggerCameraMoveOffset = 6.5f;
    List<ObjectLayerData> LayerDatas{
        {2, "Bottom", 15}, {1, "Decoration", 10}, {0, "Objects", 5}, {-1, "Text", 0}, {-2, "Top", 0}};

    static void Describe(engine::Type<StageConfigData>& type);
};

} // namespace Script
