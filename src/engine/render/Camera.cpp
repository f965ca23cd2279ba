/*
 * Keeps the list of enabled cameras and converts points between world, view and screen. Enabling
 * and disabling maintain the list, which the static lookups read. The conversions, the bounds and
 * the projection all rest on `HalfViewAt`, so a change there moves drawing and picking together.
 */
#include "engine/render/Camera.h"

#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Pipeline.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

struct EnabledCameras : List<Ref<Camera>> {};

/// The cameras' views, each widened by half its height on every side, as of the frame counted.
struct NearViewsOfFrame {
    std::vector<Bounds> views;
    // Differs from a frame count of 0, so a first call in that frame still fills the views.
    int frame = -1;
};

} // namespace

Ref<Camera> Camera::Main() {
    return RunState<EnabledCameras>().Find(
        [](const Ref<Camera>& camera) { return camera->Owner()->Tag() == "MainCamera"; });
}

List<Ref<Camera>> Camera::All() {
    // Sorts a copy, which leaves the shared list in order of enabling; cameras of equal depth keep
    // that order.
    List<Ref<Camera>> cameras = RunState<EnabledCameras>();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

const std::vector<Bounds>& Camera::NearViews() {
    NearViewsOfFrame& near = RunState<NearViewsOfFrame>();
    // Stores the current count while comparing the old one, so the views are rebuilt once per
    // frame. A camera that moves or is enabled later in the frame counts from the next.
    if (std::exchange(near.frame, Time::FrameCount()) != Time::FrameCount()) {
        near.views.clear();
        for (const Ref<Camera>& camera : RunState<EnabledCameras>()) {
            Bounds view = camera->ViewBounds();
            // `extents` are half sizes: 10 by 5 becomes 15 by 10.
            view.extents += Vec3(view.extents.y, view.extents.y, 0);
            near.views.push_back(view);
        }
    }
    return near.views;
}

bool Camera::IsNearAView(Vec3 point) {
    return std::ranges::any_of(NearViews(), [&](const Bounds& view) {
        const Vec3 offset = glm::abs(point - view.center);
        return offset.x <= view.extents.x && offset.y <= view.extents.y;
    });
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("size", &Camera::size)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("layerMask", &Camera::layerMask)
        .Field("hiddenLayers", &Camera::_hiddenLayers)
        .Field("clears", &Camera::clears)
        .Field("clearColor", &Camera::clearColor);
}

void Camera::OnCreated() {
    // Emptying the list means that the names are applied once; layers put back into the mask later
    // stay there.
    for (const std::string& name : std::exchange(_hiddenLayers, {})) layerMask &= ~Layers::Mask({name});
}

void Camera::OnEnabled() { RunState<EnabledCameras>().push_back(this); }

void Camera::OnDisabled() { RunState<EnabledCameras>().Remove(Ref<Camera>(this)); }

void Camera::CopyFrom(const Camera& other) {
    TypeOf<Camera>().Copy(this, &other, {});
    // `target` is not a described field, so it is copied by hand. Event handlers are not copied.
    target = other.target;
    Owner()->SetPosition(other.Owner()->Position());
    Owner()->SetRotation(other.Owner()->Rotation());
}

void Camera::Render() { Pipeline::Get().Render(*this); }

Vec2i Camera::PixelSize() const { return target ? target->Size() : Display::Size(); }

float Camera::Aspect() const {
    // Converting to floats first keeps the fraction: 1920 by 1080 gives about 1.78, not 1.
    const Vec2 pixels = PixelSize();
    return pixels.x / pixels.y;
}

Vec2 Camera::HalfViewAt(float distance) const {
    // Half the width and height seen at a distance. An orthographic camera ignores the distance;
    // with a field of view of 60, a distance of 10 gives a half height of about 5.77.
    return Vec2(Aspect(), 1) * (orthographic ? size : distance * std::tan(fieldOfView * kDegToRad / 2));
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    // Maps pixels to -1 to 1: x of 1440 on a width of 1920 gives 0.5, halfway from the centre to
    // the right edge.
    const Vec2 fromCentre = Vec2(screen) / Vec2(PixelSize()) * 2.0f - 1.0f;
    return Owner()->Position() + Owner()->Rotation() * Vec3(fromCentre * HalfViewAt(screen.z), screen.z);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = WorldToView() * Vec4(world, 1);
    // Undoes `ScreenToWorld`. Behind a perspective camera z is negative and so is the half view,
    // which mirrors x and y; callers can tell by z.
    return {(Vec2(seen) / HalfViewAt(seen.z) + 1.0f) * 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld(Vec3(screen, nearPlane));
    // A second point one unit deeper gives the direction, which is the same for all pixels of an
    // orthographic camera and fans out in perspective.
    return {origin, Normalized(ScreenToWorld(Vec3(screen, nearPlane + 1)) - origin)};
}

Bounds Camera::ViewBounds() const {
    // The view is widest at the far plane, so its size there encloses the rest.
    const Vec2 half = glm::abs(HalfViewAt(farPlane));
    return Bounds::FromMinMax({-half, nearPlane}, {half, farPlane})
        .Transformed(Compose(Owner()->Position(), Owner()->Rotation(), Vec3(1)));
}

Mat4 Camera::WorldToView() const {
    // Inverts the object's placement by moving first, then turning back. The conjugate is the
    // inverse only for a rotation of unit length; the object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner()->Rotation())), -Owner()->Position());
}

Mat4 Camera::WorldToClip() const {
    // A frustum's edges are given at the near plane, so the half view must be taken there.
    const Vec2 half = HalfViewAt(nearPlane);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return projection * WorldToView();
}

void Sky::Describe(Type<Sky>& type) { type.Field("top", &Sky::top).Field("bottom", &Sky::bottom); }

} // namespace engine
