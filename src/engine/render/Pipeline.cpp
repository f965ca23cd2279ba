/*
 * Runs the cameras and the overlay for a frame or a capture. RunCameras installs a Pass that says
 * whether to rasterise and where. For each camera, Render runs the hooks and finds the renderers
 * in view; Rasterise sorts them into one draw list, and the image effects come last. Hooks reach
 * the Pass through AddForThisCamera, so it is swapped in and put back around them. Culling and
 * hooks also run in frames that draw nothing.
 */
#include "engine/render/Pipeline.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

/// Depths closer than one of these steps count as equal, so that rounding in a transform cannot swap them.
constexpr float kDepthSteps = 8192;

// Either `renderer` or `loose` is set, not both. Keys compare from left to right, smallest first.
struct Item {
    /// Queue, nearness, order and age.
    std::tuple<int, int, int, std::uint64_t> key;
    Renderer* renderer = nullptr;
    const LooseDrawing* loose = nullptr;

    void Draw(DrawList& list) const {
        if (renderer) return renderer->Draw(list);
        AppendMesh(list, *loose->mesh, loose->placement, loose->material,
                   loose->material->color * loose->material->Tint());
    }
};

void DrawSky(const Sky& sky, const gpu::Surface& surface) {
    const Rgba top = Rgba::From(sky.top), bottom = Rgba::From(sky.bottom);
    DrawList list;
    // Drawn with the identity matrix, corners at -1 and 1 span the whole surface.
    list.AddQuad(
        {{{{-1, -1, 0}, {}, bottom}, {{-1, 1, 0}, {}, top}, {{1, 1, 0}, {}, top}, {{1, -1, 0}, {}, bottom}}});
    gpu::Device::Get().Draw(surface, list, Mat4(1));
}

} // namespace

Pipeline& Pipeline::Get() { return RunState<Pipeline>(); }

void Pipeline::RunFrame(const Graphics::Overlay& overlay, bool rasterise) {
    const bool needsStandIn = rasterise && Display::IsHeadless();
    RunCameras(overlay, {rasterise, true, _decodesAside, needsStandIn ? StandIn() : nullptr}, !_sceneHidden);
    _drawnLast = rasterise;
    _awaitsPictures = _decodesAside && rasterise && gpu::Device::Get().batchesLeftOut > 0;
    _visibility.Deliver();
}

void Pipeline::DecodeAside(bool on, bool covered) {
    _decodesAside = on;
    _covered = covered;
    _awaitsPictures = on && _drawnLast;
    gpu::Device* device = gpu::Device::IfOpen();
    if (device && !on) device->LetGoOfDecodedAside();
}

Picture Pipeline::Capture(const Graphics::Overlay& overlay) {
    // Decides no visibility, so a capture does not disturb what RunFrame delivers, and draws the
    // scene even while it is hidden.
    RunCameras(overlay, {true, false, false, StandIn()}, true);
    Picture picture = _standIn->ReadBack();
    for (Rgba& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void Pipeline::RunCameras(const Graphics::Overlay& overlay, Pass pass, bool drawsScene) {
    const DrawList* painted = &overlay();
    // Read after the overlay is painted, so that a change found later comes from the cameras.
    const int generation = GlyphAtlas::Generation();
    gpu::Device* device = pass.rasterises ? &gpu::Device::Get() : nullptr;
    const gpu::Surface screen{pass.screen, Display::Size()};
    if (device) {
        device->StartFrame();
        device->decodesAside = pass.decodesAside;
        device->drawCalls = 0;
        device->Clear(screen, Color::Black());
    }

    // Kept to be put back, so that a capture started from a camera's hook does not leave its own
    // Pass behind. `pass` is spent from here on.
    const Pass outer = std::exchange(_pass, std::move(pass));
    // The cameras of a hidden scene still cull and run their hooks. The overlay is drawn
    // regardless, as it goes by `device`.
    _pass.rasterises = _pass.rasterises && drawsScene;
    for (const Ref<Camera>& camera : Camera::All())
        if (camera) Guarded("a camera", [&] { Render(*camera); });
    _pass = outer;

    // Taken before the overlay is drawn, so that it counts the cameras' calls alone.
    _sceneDrawCalls = device ? device->drawCalls : 0;
    if (!device) return;
    // A text of the world that brought new glyphs may have moved those that the overlay was painted with.
    if (GlyphAtlas::Generation() != generation) painted = &overlay();
    const Vec2 size = screen.size;
    Guarded("the overlay", [&] { device->Draw(screen, *painted, glm::ortho(0.0f, size.x, 0.0f, size.y)); });
    _drawCalls = device->drawCalls;
    _picturesDecoded = device->picturesDecoded;
    _picturePixelsHanded = device->picturePixelsHanded;
}

void Pipeline::Render(Camera& camera) {
    camera.beforeCull();

    // With no depth buffer, what the hooks draw must be sorted in with the rest, so they come first.
    std::deque<LooseDrawing> immediates;
    // Set only while the hooks run; AddForThisCamera then adds to this deque, which keeps earlier
    // pointers valid as it grows.
    auto* const outer = std::exchange(_pass.immediates, _pass.rasterises ? &immediates : nullptr);
    Scene::RunAfterCameraHooks(camera);
    _pass.immediates = outer;

    const std::vector<RenderIndex::Hit> hits = RenderIndex::Get().Find(camera.ViewBounds(), camera.layerMask);
    if (_pass.decidesVisibility)
        for (const RenderIndex::Hit& hit : hits) _visibility.MarkSeen(*hit.renderer);
    if (_pass.rasterises) Rasterise(camera, hits, immediates);

    camera.afterRender();
    if (_pass.rasterises) ApplyEffects(camera);
}

const Ptr<RenderTarget>& Pipeline::StandIn() {
    if (!(_standIn && _standIn->Size() == Display::Size())) _standIn = Make<RenderTarget>(Display::Size());
    return _standIn;
}

gpu::Surface Pipeline::SurfaceOf(const Ptr<RenderTarget>& target) {
    return target ? gpu::Surface::Of(target) : gpu::Surface{_pass.screen, Display::Size()};
}

void Pipeline::Rasterise(Camera& camera, std::span<const RenderIndex::Hit> hits,
                         const std::deque<LooseDrawing>& immediates) {
    const Mat4 toView = camera.WorldToView();
    // Depth becomes a whole number of steps, and the key grows as view z falls: z 10 gives -81920
    // and z 2 gives -16384, so the first is drawn first. An int holds depths up to about 262144.
    const auto nearness = [&](Vec3 point) { return RoundToInt(-(toView * Vec4(point, 1)).z * kDepthSteps); };

    std::vector<Item> items;
    items.reserve(hits.size() + immediates.size());
    for (const auto& [renderer, center, serial] : hits)
        items.push_back(
            {{renderer->SharedMaterial()->queue, nearness(center), renderer->order, serial}, renderer});
    const auto addLoose = [&](const LooseDrawing& loose) {
        // An empty mesh has no first vertex to measure.
        if (loose.mesh->vertices.empty()) return;
        const Vec3 first = loose.placement * Vec4(loose.mesh->vertices.front(), 1);
        // INT_MAX puts a loose drawing after renderers of the same queue and depth with a lower
        // order. The growing item count keeps loose ones in the order they were added.
        items.push_back({{loose.material->queue, nearness(first), INT_MAX, items.size()}, nullptr, &loose});
    };
    std::ranges::for_each(immediates, addLoose);
    // Drawings of an older frame stay in the list until a new one is added, so the frame number
    // decides whether they count.
    if (_frameOfDrawings == Time::FrameCount())
        for (const LooseDrawing& loose : _frameDrawings)
            if (camera.layerMask >> loose.layer & 1) addLoose(loose);
    std::ranges::sort(items, {}, &Item::key);

    // A text that brings glyphs enough to grow the atlas moves those of the texts drawn before it.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass finds the glyphs already in the atlas. A renderer's Draw may thus run
        // twice for one camera and must bear repeating.
        const int generation = GlyphAtlas::Generation();
        _list.Clear();
        for (const Item& item : items) Guarded("a renderer", [&] { item.Draw(_list); });
        if (GlyphAtlas::Generation() == generation) break;
    }

    const gpu::Surface surface = SurfaceOf(camera.target);
    gpu::Device& device = gpu::Device::Get();
    if (camera.clears)
        device.Clear(surface, camera.target ? camera.clearColor : camera.clearColor.WithAlpha(1));
    if (const Ref<Sky> sky = camera.Owner()->GetComponent<Sky>(); sky && sky->IsEnabled())
        DrawSky(*sky, surface);
    device.Draw(surface, _list, camera.WorldToClip());
}

void Pipeline::ApplyEffects(Camera& camera) {
    const gpu::Surface surface = SurfaceOf(camera.target);
    CameraImage image(surface.target, surface.size);
    for (const Ref<ImageEffect>& effect : camera.Owner()->GetComponents<ImageEffect>())
        if (effect && effect->IsEnabled()) effect->Apply(image);
}

void Pipeline::AddForThisFrame(LooseDrawing drawing) {
    // The first drawing of a new frame clears out those of the last.
    if (std::exchange(_frameOfDrawings, Time::FrameCount()) != Time::FrameCount()) _frameDrawings.clear();
    _frameDrawings.push_back(std::move(drawing));
}

LooseDrawing* Pipeline::AddForThisCamera(Ptr<Material> material) {
    if (!_pass.immediates) return nullptr;
    // The mesh starts empty for the caller to fill through the pointer, which is valid until
    // Render returns.
    _pass.immediates->push_back({Make<Mesh>(), Mat4(1), material ? material : Material::Default()});
    return &_pass.immediates->back();
}

} // namespace engine
