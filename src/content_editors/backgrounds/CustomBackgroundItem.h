#pragma once

#include "levels/stage/BackgroundInfo.h"

namespace engine {
class RawImage;
}

namespace Script {

/// A tile that shows one of the player's own backgrounds, repeated as it will be on the stage.
class CustomBackgroundItem : public engine::Component {
public:
    /// The source that draws any such background.
    static constexpr int kSourceId = 1009;

    Ptr<BackgroundInfo> Bginfo;
    Ref<engine::RawImage> ItemObj;

    static void Describe(engine::Type<CustomBackgroundItem>& type);
    /// The tile stays blank if the picture is missing, or has more pixels than a level's reader takes.
    void SetData(Ptr<BackgroundInfo> info);
    /// Gives it to the level that is open, unless its picture has more pixels than a level's reader takes,
    /// as one imported before that bound may: that the player is told. Says whether it gave it.
    bool OnClick();
};

} // namespace Script
