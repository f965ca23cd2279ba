#pragma once

#include "shell/ui/GameUIMono.h"

namespace engine {
class RawImage;
class Text;
} // namespace engine

namespace Script {

using ShareImageCallback = Action<const std::string&>;

/// Lays a caption over a picture and keeps the result as a JPEG as tall as the screen.
class ShareImageHandlerObject : public GameUIMono {
public:
    Ref<engine::RawImage> image;
    Ref<engine::Text> text;
    std::string imagePath;

    static void Describe(engine::Type<ShareImageHandlerObject>& type);
    /// Calls exactly one of the two, with the path of the JPEG or with the reason.
    void Handler(const std::string& path, const std::string& caption, ShareImageCallback onCompelte,
                 ShareImageCallback onError);

    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnInited() override;
};

class ShareImageHandler {
public:
    /// Reports an error while the composition has not been loaded.
    static void HandlerShareImage(const std::string& imagePath, const std::string& text,
                                  ShareImageCallback onCompelte, ShareImageCallback onError);
    /// "temp.jpg" in the data root.
    static std::filesystem::path ComposedPath();
};

} // namespace Script
