/*
 * Builds the stage's node tree and keeps the camera within a locked view area. InitModule sets the
 * size and that area, then makes the object container and the gizmos, on which calls such as
 * AddObject and Drag rely. A new column count moves the area's right edge, while drags and camera
 * resizes hold the view inside it. The remaining methods convert between screen points, world
 * positions and grid cells.
 */
#include "core/stage/Stage.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/Cells.h"
#include "core/objects/ObjectContainer.h"
#include "core/stage/StageGizmosMusicProgressBar.h"
#include "core/stage/StageGizmosPreLocate.h"
#include "core/stage/StageGizmosRefGrid.h"
#include "core/stage/StageGizmosTrack.h"

namespace ZemCore {

namespace {
struct Span {
    float start, length;
};

/// Where the view's centre must go along one axis, if moving by `delta` would take it out of the area.
std::optional<float> HeldCenter(Span area, Span view, float delta) {
    const float areaEnd = area.start + area.length;
    // An area no longer than the view is centred whatever the delta: start 0 and length 10 give 5.
    if (area.length <= view.length) return area.start + area.length * 0.5f;
    // For an area from 0 to 100 and a view from 2 to 22, a delta of -5 would start the view at -3,
    // so its centre is held at 10.
    if (delta <= 0 && area.start > view.start + delta) return area.start + view.length * 0.5f;
    // In the same area, a view from 78 to 98 with a delta of 5 would end at 103, so its centre is
    // held at 90. A delta of 0 is tested against both ends.
    if (delta >= 0 && areaEnd <= view.start + view.length + delta) return areaEnd - view.length * 0.5f;
    // Nothing means that the move fits and the delta can be applied as it is.
    return {};
}
} // namespace

const StageConfig& CurrentStageConfig() {
    return *GameApplication::Current().GameApplicationConfig()->StageConfigData;
}

Stage::Stage(GameApplication* application, Ptr<StageConfig> config, Ref<SceneObject> node)
    : GameApplicationModule(application, config), _stage(node), _stageConfig(config) {
    _gameApplication->AppCamera()->CameraResizeEvent += {this, &Stage::OnCameraResize};
}

void Stage::InitModule() {
    // A node handed to the constructor is kept; one is made only if there was none.
    if (!_stage) _stage = SceneObject::Create("Stage");
    _size = Vec2(_stageConfig->DefaultColumnCount, _stageConfig->RowCount());
    ResetViewArea(_stageConfig->ViewArea);
    InitContainer();
    InitGizmos();
}

void Stage::InitContainer() {
    _objectContainer = AddContainer<ObjectContainer>();
    _objectContainer->CreateLayers(_stageConfig->LayerDatas);
}

void Stage::InitGizmos() {
    const GameApplicationConfig& config = *_gameApplication->GameApplicationConfig();
    _gizmosContainer = SceneObject::Create("Gizmos", _stage);
    AddGizmos(Make<StageGizmosTrack>());
    AddGizmos(Make<StageGizmosRefGrid>(config.RefGridConfigData));
    AddGizmos(Make<StageGizmosMusicProgressBar>(config.MusicPlayProgressBarConfig));
    AddGizmos(Make<StageGizmosPreLocate>());
}

void Stage::Adopt(std::type_index type, Ptr<StageContainerBase> container) {
    // Init runs the container's own Inited hook, so the application must be set before it. The
    // hook runs while the container does not yet hang under the stage.
    container->SetInnerGameApplication(_gameApplication);
    container->Init();
    container->SetParent(_stage);
    _containers.Add(type, container);
}

void Stage::AddGizmos(Ptr<StageGizmosBase> gizmo) {
    const StageGizmosBase& concrete = *gizmo;
    // The key is the gizmo's concrete class, so a second one of the same class is dropped before
    // it gets a stage or a node.
    if (!_gizmos.TryAdd(typeid(concrete), gizmo)) return;
    // Comes before AddGizmosRenderer, so that the gizmo already knows its stage when it sets up
    // its renderer.
    gizmo->SetStage(this);
    const Ref<SceneObject> object = SceneObject::Create(gizmo->GetGizmosName());
    gizmo->AddGizmosRenderer(object);
    object->SetParent(_gizmosContainer, engine::Keep::Local);
}

void Stage::AddObject(Ptr<CoreObject> object) { _objectContainer->AddObject(std::move(object)); }

int Stage::GetLayerCount() const { return _objectContainer->GetLayerCount(); }

void Stage::ResetViewArea(Rect area) {
    // An area without width or height is ignored, and the former one stays in force.
    if (area.width > 0 && area.height > 0) _viewLockArea = area;
}

void Stage::SetColumnCount(int count) {
    // With a default of 20 and a maximum of 100, a count of 5 becomes 20 and one of 300 becomes
    // 100.
    _size.x = static_cast<float>(
        engine::Clamp(count, _stageConfig->DefaultColumnCount, _stageConfig->MaxColumnCount));
    SetViewRightEdge();
}

void Stage::SetViewRightEdge() {
    // The left edge stays put: 40 columns with the area's x at -2 make it 42 wide.
    _viewLockArea.width = _size.x - _viewLockArea.x;
    ViewRightEdgeChangedEvent();
}

Vec2 Stage::GetRefGridPointByWorldPosition(Vec2 position) const {
    return CellOf(position, _stageConfig->SideLength);
}

Vec3 Stage::GetRefGridPointAtScreenPoint(Vec2 screenPoint) const {
    return {GetRefGridPointByWorldPosition(
                _gameApplication->AppCamera()->GetPositionFromScreenPoint(screenPoint)),
            0};
}

Vec3 Stage::GetStagePositionAtRefGridPoint(Vec2 cell, bool needOffset) const {
    // The corner where the cell begins: with a side length of 2, cell (3, 2) starts at (6, 4).
    const Vec3 corner(cell * _stageConfig->SideLength, 0);
    return needOffset ? corner + StageConfig::HalfGridSize : corner;
}

Vec3 Stage::GetGridPositionAtPosition(Vec3 position) const {
    // Snaps x and y to the position's cell, with the offset added; z passes through unchanged.
    return {Vec2(GetStagePositionAtRefGridPoint(GetRefGridPointByWorldPosition(position), true)), position.z};
}

bool Stage::IsPointInRefGrid(Vec2 cell) const {
    // Measured against the maximum column count, not the current size, so cells past the present
    // right edge still count as inside.
    return Rect::FromMinMax({}, Vec2(_stageConfig->MaxColumnCount, _stageConfig->RowCount())).Contains(cell);
}

// Stricter than IsPointInRefGrid, as rows below the ground row are refused too.
bool Stage::IsPointInStageEditArea(Vec2 cell) const { return _stageConfig->Placing().Holds(cell); }

void Stage::Drag(Vec2 delta) {
    GameCamera& camera = *_gameApplication->AppCamera();
    Vec2 position = camera.GetPosition();
    for (const int axis : {0, 1}) {
        // Read again for each axis, because holding the first one may already have moved the
        // camera.
        const Rect view = camera.GetViewBounds();
        const auto held = HeldCenter({_viewLockArea.Min()[axis], _viewLockArea.Size()[axis]},
                                     {view.Min()[axis], view.Size()[axis]}, delta[axis]);
        if (!held) continue;
        position[axis] = *held;
        // MoveCamera settles a held axis, so the closing Move must not shift it again.
        delta[axis] = 0;
        MoveCamera(position);
    }
    GetGizmos<StageGizmosRefGrid>()->UpdateGrid();
    camera.Move(delta);
}

void Stage::MoveCamera(Vec2 point) { _gameApplication->AppCamera()->MoveTo(point); }

void Stage::OnCameraResize() {
    // A drag by zero adds no movement of its own, but brings a view that has outgrown the area's
    // edge back inside.
    Drag({});
    GetGizmos<StageGizmosRefGrid>()->UpdateGrid();
}

} // namespace ZemCore
