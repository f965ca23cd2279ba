#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderIndex.h"
#include "engine/render/VisibilityDispatcher.h"
#include "engine/render/gpu/Device.h"

#include <deque>

namespace engine {

/// Triangles that no renderer owns.
struct LooseDrawing {
    Ptr<Mesh> mesh;
    Mat4 placement{1};
    Ptr<Material> material;
    int layer = 0;
};

/// Takes each camera from culling through sorting and batching to its image effects.
class Pipeline {
public:
    static Pipeline& Get();

    /// A frame of the game, with its visibility hooks.
    void RunFrame(const Graphics::Overlay& overlay, bool rasterise);
    Picture Capture(const Graphics::Overlay& overlay);
    void Render(Camera& camera);

    void AddForThisFrame(LooseDrawing drawing);
    /// An empty drawing for the camera whose hooks are running; none unless that camera is being rasterised.
    LooseDrawing* AddForThisCamera(Ptr<Material> material);
    int DrawCalls() const { return _drawCalls; }
    void DecodeAside(bool on, bool covered);
    bool AwaitsPictures() const { return _awaitsPictures; }
    bool WithholdsFrame() const { return _awaitsPictures && !_covered; }
    int PicturesDecoded() const { return _picturesDecoded; }
    std::int64_t PicturePixelsHanded() const { return _picturePixelsHanded; }
    void HideScene(bool hidden) { _sceneHidden = hidden; }
    int SceneDrawCalls() const { return _sceneDrawCalls; }

private:
    /// What the cameras that now run are doing.
    struct Pass {
        bool rasterises = true;
        bool decidesVisibility = false;
        bool decodesAside = false;
        /// Stands in for the window.
        Ptr<RenderTarget> screen;
        std::deque<LooseDrawing>* immediates = nullptr;
    };

    /// The cameras, drawn unless the scene is not, and the overlay, drawn if the pass rasterises.
    void RunCameras(const Graphics::Overlay& overlay, Pass pass, bool drawsScene);
    /// The picture that stands in for the window when there is none, or when the window is captured.
    const Ptr<RenderTarget>& StandIn();
    gpu::Surface SurfaceOf(const Ptr<RenderTarget>& target);
    void Rasterise(Camera& camera, std::span<const RenderIndex::Hit> hits,
                   const std::deque<LooseDrawing>& immediates);
    void ApplyEffects(Camera& camera);

    Pass _pass;
    VisibilityDispatcher _visibility;
    DrawList _list;
    Ptr<RenderTarget> _standIn;
    std::vector<LooseDrawing> _frameDrawings;
    int _frameOfDrawings = -1;
    int _drawCalls = 0;
    int _sceneDrawCalls = 0;
    int _picturesDecoded = 0;
    std::int64_t _picturePixelsHanded = 0;
    bool _decodesAside = false;
    /// Whether something covers the scene while it decodes aside.
    bool _covered = true;
    bool _sceneHidden = false;
    bool _awaitsPictures = false;
    /// Whether the last frame was drawn.
    bool _drawnLast = false;
};

} // namespace engine
