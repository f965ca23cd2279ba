#include "core/utils/RenderUtil.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"

namespace ZemCore {

namespace {
Vec3 ClosestOnBox(const engine::BoxCollider& box, Vec3 to) {
    const Vec3 half = box.Size() * 0.5f;
    Vec3 local = glm::clamp(box.Owner()->InverseTransformPoint(to) - box.Center(), -half, half);
    const Vec3 reach = glm::abs(local);
    for (int axis = 0; axis < 3; ++axis)
        if (reach[axis] > reach[(axis + 1) % 3] && reach[axis] > reach[(axis + 2) % 3])
            local[axis] = engine::Sign(local[axis]) * half[axis];
    return box.Owner()->TransformPoint(local + box.Center());
}
} // namespace

bool RenderUtil::LinePath(int x1, int y1, int x2, int y2, List<Vec2>& paths) {
    paths.clear();
    engine::Vec2i cell(x1, y1);
    const engine::Vec2i way(x2 - x1, y2 - y1), length = glm::abs(way), step = glm::sign(way);
    const int major = length.y < length.x ? 0 : 1, minor = 1 - major;
    for (int walked = 0, error = 0; walked <= length[major]; ++walked) {
        paths.emplace_back(cell);
        cell[major] += step[major];
        error += length[minor];
        if (2 * error < length[major]) continue;
        cell[minor] += step[minor];
        error -= length[major];
    }
    return true;
}

bool RenderUtil::LinePath(Vec2 start, Vec2 end, List<Vec2>& paths) {
    using engine::ToInt;
    return LinePath(ToInt(start.x), ToInt(start.y), ToInt(end.x), ToInt(end.y), paths);
}

Bounds RenderUtil::CalculateCombinedMesh(Ref<SceneObject> object) {
    std::optional<Bounds> combined;
    for (const SceneObject* child : object->ChildNodes()) {
        const Ref<engine::Renderer> renderer = child->GetComponent<engine::Renderer>();
        if (!renderer) continue;
        if (combined)
            combined->Encapsulate(renderer->WorldBounds());
        else
            combined = renderer->WorldBounds();
    }
    return combined.value_or(Bounds());
}

Vec3 CollideUtil::ClosestPointOnSurface(Ref<engine::Collider> collider, Vec3 to) {
    if (const auto box = collider.As<engine::BoxCollider>()) return ClosestOnBox(*box, to);
    const auto ball = collider.As<engine::CapsuleCollider>();
    if (!ball || ball->Height() > 2 * ball->Radius()) return {};
    const SceneObject& object = *ball->Owner();
    return object.Position() +
           engine::Normalized(to - object.Position()) * ball->Radius() * object.LocalScale().x;
}

} // namespace ZemCore
