#pragma once

#include "core/objects/CoreObject.h"
#include "core/objects/StageContainerBase.h"
#include "levels/stage/BackgroundInfo.h"

#include <future>
#include <memory>

namespace engine {
class Sprite;
}

namespace Script {

/// What lies behind the grid: the template of a source id.
class Background : public CoreObject {
public:
    explicit Background(int srcId);

    Color GetBackgroundInitColor() const { return _initColor; }
    /// Whether all that it shows is in place.
    virtual bool IsLaid() const { return true; }
    int GetLayerIndex() const override { return -1; }

protected:
    std::string GetContainerName() const override { return "Background"; }
    void ContentUpdated() override;

    Color _initColor = Color::White();
};

/// A background tiled from a picture in the level's folder. Without that picture it is the bare template.
struct DecodedBackdrop;

class CustomBackground : public Background {
public:
    /// Starts decoding the picture of a backdrop that is to be built soon, as a level's objects are made,
    /// for the build of a backdrop of that picture to take; it lets go of any other.
    static void DecodeAhead(const Ptr<BackgroundInfo>& info);
    /// Whether a picture so started is still being decoded.
    static bool IsDecodingAhead();

    CustomBackground(int srcId, Ptr<BackgroundInfo> imageData)
        : Background(srcId), _imageData(std::move(imageData)) {}

    void Destroy() override;
    /// Not while its picture is decoded.
    bool IsLaid() const override { return !_decoding.IsRunning(); }

protected:
    void ContentUpdated() override;

private:
    /// A large picture takes long to decode, so that is done on a worker, and the layer laid once it is. One
    /// too large for a frame to hand to the card is laid as strips side by side, each handed in a frame.
    Task LayOnceDecoded(std::shared_ptr<std::future<DecodedBackdrop>> decoding);
    /// Once the view comes closer than the size held draws it, reads its file again at the larger size; its
    /// parts show the pixels that they hold until then.
    void HoldForTheView();
    void OnViewResized(float) { HoldForTheView(); }
    Task HoldAnew(std::shared_ptr<std::future<DecodedBackdrop>> decoding);

    Ptr<BackgroundInfo> _imageData;
    TaskHandle _decoding;
    TaskHandle _growing;
    /// Once laid: the picture's file, its own size and the size held, and its parts' sprites from the left.
    std::shared_ptr<const Bytes> _file;
    engine::Vec2i _drawnSize{};
    engine::Vec2i _held{};
    List<Ptr<engine::Sprite>> _parts;
};

/// Holds the one background, and brings back its first colour whenever a run is over.
class ForeBackgroundContainer : public StageContainerBase {
public:
    /// A new background is on the stage.
    Event<> BackgroundBuildEvent;

    /// Replaces the current one; with an `info`, by a custom one.
    Ptr<Background> BuildBackground(int srcId, Ptr<BackgroundInfo> info);
    const Ptr<Background>& GetBackground() const { return _background; }

protected:
    std::string GetContainerName() const override { return "ForeBackground"; }
    void Inited() override;

private:
    void RestoreColor();

    Ptr<Background> _background;
};

} // namespace Script
