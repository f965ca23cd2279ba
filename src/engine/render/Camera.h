#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Looks along its object's z axis, and draws each frame while it is enabled. Screen points are pixels from
/// the lower left corner, with the distance from the camera as z.
class Camera : public Component {
public:
    /// The enabled camera whose object has the tag "MainCamera"; empty if there is none.
    static Ref<Camera> Main();
    /// The enabled ones, in drawing order.
    static List<Ref<Camera>> All();
    /// Whether the point lies within some enabled camera's view widened by half its height on every side,
    /// depth left out, as the views stood when first asked in this frame. A stage's objects beyond that are
    /// seen by no camera until they come nearer, so their looks and places may wait until then.
    static bool IsNearAView(Vec3 point);
    /// The views of `IsNearAView`, each widened; depth is left out of the test.
    static const std::vector<Bounds>& NearViews();
    static void Describe(Type<Camera>& type);

    bool orthographic = true;
    /// Half of the height that an orthographic camera sees.
    float size = 5;
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Cameras draw from the lowest depth to the highest.
    float depth = 0;
    LayerMask layerMask = Layers::kAll;
    bool clears = true;
    Color clearColor = Color::Black();
    /// Draws here in place of the screen.
    Ptr<RenderTarget> target;

    Event<> beforeCull;
    /// After the scene, before the image effects.
    Event<> afterRender;

    /// Takes every setting, the position and the rotation.
    void CopyFrom(const Camera& other);
    /// Draws once, now, also while disabled.
    void Render();

    Vec2i PixelSize() const;
    float Aspect() const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(Vec3(screen, 0)); }
    Vec3 WorldToScreen(Vec3 world) const;
    /// As `WorldToScreen`, with x and y from 0 to 1.
    Vec3 WorldToViewport(Vec3 world) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 screen) const;
    /// The upright box around all that it sees.
    Bounds ViewBounds() const;
    Mat4 WorldToView() const;
    Mat4 WorldToClip() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 HalfViewAt(float distance) const;

    /// How content takes layers out of the mask.
    List<std::string> _hiddenLayers;
};

/// Fills the picture of the camera on its object with an upright gradient, behind everything.
class Sky : public Component {
public:
    static void Describe(Type<Sky>& type);

    Color top = Color::Black();
    Color bottom = Color::Black();
};

} // namespace engine
