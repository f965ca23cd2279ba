#pragma once

#include "engine/scene/Task.h"
#include "levels/stage/BackgroundInfo.h"

namespace engine {
class RawImage;
class Texture;
} // namespace engine

namespace Script {

/// A tile that shows one of the player's own backgrounds, repeated as it will be on the stage.
class CustomBackgroundItem : public engine::Component {
public:
    /// The source that draws any such background.
    static constexpr int kSourceId = 1009;

    Ptr<BackgroundInfo> Bginfo;
    Ref<engine::RawImage> ItemObj;

    static void Describe(engine::Type<CustomBackgroundItem>& type);
    /// The tile stays blank if the picture is missing, or has more pixels than a level's reader takes, and
    /// until it is read aside.
    void SetData(Ptr<BackgroundInfo> info);
    /// Gives it to the level that is open, unless its picture has more pixels than a level's reader takes,
    /// as one imported before that bound may: that the player is told. Says whether it gave it.
    bool OnClick();

private:
    void ShowPicture(const Ptr<engine::Texture>& picture, engine::Vec2i own);

    TaskHandle _showing;
};

} // namespace Script
