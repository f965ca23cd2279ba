/*
 * Leaves fading after-images of an object's meshes. OnFrame counts frames to decide when a
 * snapshot is due, and TakeSnapshot gathers meshes, placements and materials of their own into one
 * frame object. A tween then calls that object's Draw with an alpha that falls to 0 over the
 * duration.
 */
#include "physics/player/MotionTrail.h"

#include "engine/anim/Tween.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedRenderer.h"

namespace Script {

namespace {

/// One after-image.
struct MotionTrailFrame : Counted {
    struct Part {
        Ptr<engine::Mesh> mesh;
        engine::Mat4 placement;
        Ptr<engine::Material> material;
    };
    List<Part> parts;

    void Draw(float alpha) const {
        for (const Part& part : parts) {
            part.material->color.a = alpha;
            engine::Graphics::DrawMesh(part.mesh, part.placement, part.material);
        }
    }
};

} // namespace

void MotionTrail::SetParams(float fadeTime, float spacing, float opacity, float offset, bool behind) {
    duration = fadeTime;
    interval = spacing;
    alpha = opacity;
    xOffset = offset;
    isBackground = behind;
}

void MotionTrail::OnFrame() {
    constexpr float kFrameTime = 0.0166f;
    // The interval is turned into a count of frames: 0.1328 / 0.0166 makes every 8th. The spacing
    // therefore stretches in time when frames take longer. The lower bound of 1 keeps a very short
    // interval from dividing by zero.
    if (engine::Time::FrameCount() % std::max(1, engine::RoundToInt(interval / kFrameTime)) == 0)
        TakeSnapshot();
}

void MotionTrail::TakeSnapshot() {
    const auto frame = Make<MotionTrailFrame>();
    const Ptr<engine::Shader> shader = engine::Shader::Find("DuridazIrivoze/MotionTrail");
    const auto add = [&](const engine::Renderer& renderer, Ptr<engine::Mesh> mesh) {
        engine::Mat4 placement = renderer.Owner()->LocalToWorld();
        // Column 3 is the translation, so the shift is along the world's axes, whatever the
        // object's rotation.
        placement[3] += engine::Vec4(xOffset, 0, isBackground ? 1 : -1, 0);
        // Draw changes the alpha and the next line the shader; on the shared material both would
        // show on the object itself.
        const Ptr<engine::Material> material = renderer.SharedMaterial()->Clone();
        material->shader = shader;
        frame->parts.push_back({std::move(mesh), placement, material});
    };
    // Skinned meshes are baked to hold the pose of this moment; plain ones are used as they are.
    for (const auto& skin : Owner()->GetComponentsInChildren<engine::SkinnedRenderer>())
        add(*skin, skin->Bake());
    for (const auto& plain : Owner()->GetComponentsInChildren<engine::MeshRenderer>())
        add(*plain, plain->GetMesh());
    engine::Tween::Value<float>(frame.Get(), alpha, 0, duration, {frame, &MotionTrailFrame::Draw});
}

} // namespace Script
