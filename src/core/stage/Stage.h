#pragma once

#include "core/objects/StageContainerBase.h"
#include "core/stage/StageConfig.h"
#include "core/stage/StageGizmosBase.h"

#include <typeindex>

namespace ZemCore {

class ObjectContainer;

/// The grid world: its containers and gizmos, its size, the area to which the view is held, and the
/// conversions between points and cells. Cell (c, r) covers x from c to c + 1 and y from r to r + 1.
class Stage : public GameApplicationModule {
public:
    /// Makes its own node if it is given none.
    Stage(GameApplication* application, Ptr<StageConfig> config, Ref<SceneObject> node);

    /// Raised whenever the column count is set.
    Event<> ViewRightEdgeChangedEvent;

    const Ptr<StageConfig>& GetStageConfig() const { return _stageConfig; }
    /// Columns and rows.
    Vec2 Size() const { return _size; }
    bool Visible() const { return _stage->IsActiveSelf(); }
    void SetVisible(bool visible) { _stage->SetActive(visible); }

    /// Empty if the stage has a `T` already.
    template <class T>
    Ptr<T> AddContainer() {
        if (_containers.Contains(typeid(T))) return {};
        const Ptr<T> container = Make<T>();
        Adopt(typeid(T), container);
        return container;
    }
    template <class T>
    Ptr<T> GetContainer() const {
        return _containers.ValueOr(typeid(T)).template As<T>();
    }
    /// Ignored if the stage has a gizmo of that class already.
    void AddGizmos(Ptr<StageGizmosBase> gizmo);
    template <class T>
    Ptr<T> GetGizmos() const {
        return _gizmos.ValueOr(typeid(T)).template As<T>();
    }
    void SuspendGizmosVisible() { _gizmosContainer->SetActive(false); }
    void ResumeGizmosVisible() { _gizmosContainer->SetActive(true); }

    void AddObject(Ptr<CoreObject> object);
    int GetLayerCount() const;

    /// An empty area is ignored.
    void ResetViewArea(Rect area);
    void ResetViewArea(float x, float y, float width, float height) { ResetViewArea({x, y, width, height}); }
    Rect GetViewArea() const { return _viewLockArea; }
    /// Clamped to the configured bounds; the view area's right edge follows.
    void SetColumnCount(int count);
    void SetViewRightEdge();
    void EnlargeColumn(int count) { SetColumnCount(engine::ToInt(_size.x) + count); }
    int GetEnlargeColumn() const { return std::min(engine::ToInt(_size.x), _stageConfig->MaxColumnCount); }

    /// Left of and below the origin, a point on a cell's edge belongs to the cell further out.
    Vec2 GetRefGridPointByWorldPosition(Vec2 position) const;
    Vec3 GetRefGridPointAtScreenPoint(Vec2 screenPoint) const;
    /// The cell's centre if `needOffset`, else its corner.
    Vec3 GetStagePositionAtRefGridPoint(Vec2 cell, bool needOffset) const;
    /// The centre of the position's cell, at the position's depth.
    Vec3 GetGridPositionAtPosition(Vec3 position) const;
    bool IsPointInRefGrid(Vec2 cell) const;
    /// Whether players place on the cell, as the reader takes a level's objects (`PlacingArea`).
    bool IsPointInStageEditArea(Vec2 cell) const;
    Vec3 WorldPositionToStagePoint(Vec3 position) const { return position - _stage->Position(); }

    /// Moves the view; where that would leave the view area, puts it against that edge.
    void Drag(Vec2 delta);
    void MoveCamera(Vec2 point);

private:
    void InitModule() override;
    void InitContainer();
    void InitGizmos();
    void Adopt(std::type_index type, Ptr<StageContainerBase> container);
    void OnCameraResize();

    Ref<SceneObject> _stage;
    Ptr<StageConfig> _stageConfig;
    Ptr<ObjectContainer> _objectContainer;
    Ref<SceneObject> _gizmosContainer;
    Map<std::type_index, Ptr<StageContainerBase>> _containers;
    Map<std::type_index, Ptr<StageGizmosBase>> _gizmos;
    Rect _viewLockArea;
    Vec2 _size{};
};

/// The stage settings of the current application, which can be read before its stage is built.
const StageConfig& CurrentStageConfig();

} // namespace ZemCore
